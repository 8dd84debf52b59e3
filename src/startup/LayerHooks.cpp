#include "startup/LayerHooks.h"

#include "content/LevelDataUpdater.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "level/track/TrackHooks.h"
#include "platform/NativeDialogs.h"
#include "ui/LanguageManager.h"

namespace game {

void InstallLayerHooks() {
    FoundationHooks::ShowStorageDialog = [] { Singleton<NativeDialogs>::GetInstance().ShowStorageDialog(); };
    FoundationHooks::GetFreeStorage = [] { return Singleton<LevelDataUpdater>::GetInstance().GetFreeStorage(); };
    FoundationHooks::GetText = [](int32_t textId) { return Singleton<LanguageManager>::GetInstance().GetText(textId); };
    InstallTrackHooks();
}

}  // namespace game
