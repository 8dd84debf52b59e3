#include "startup/LayerHooks.h"

#include "ball/BallComponents.h"
#include "ball/BallLevelHooks.h"
#include "content/LevelDataUpdater.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/TileComponents.h"
#include "level/track/LevelDesigner.h"
#include "level/track/TrackHooks.h"
#include "platform/NativeDialogs.h"
#include "render/effects/ParticleRecycler.h"
#include "render/materials/MaterialExternals.h"
#include "render/materials/MaterialManagerFields.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

void InstallLayerHooks() {
    FoundationHooks::ShowStorageDialog = [] { Singleton<NativeDialogs>::GetInstance().ShowStorageDialog(); };
    FoundationHooks::GetFreeStorage = [] { return Singleton<LevelDataUpdater>::GetInstance().GetFreeStorage(); };
    FoundationHooks::GetText = [](int32_t textId) { return Singleton<LanguageManager>::GetInstance().GetText(textId); };

    MaterialExternals::GetStartingThemeIndexFor = [](int32_t world) {
        return LevelDesigner::GetStartingThemeIndexFor(world);
    };
    MaterialExternals::GetStartingThemeNumberFor = [](int32_t world) {
        return LevelDesigner::GetStartingThemeNumberFor(world);
    };
    MaterialExternals::CurrentWorldThemeIndex = [] { return LevelDesigner::CurrentWorldThemeIndex(); };
    MaterialExternals::NextWorldThemeIndex = [] { return LevelDesigner::NextWorldThemeIndex(); };
    MaterialExternals::GetNextWorldIndex = [] { return GameManagerState::NextWorldIndex(); };
    ParticleRecycler::GiveGeo = [](engine::Transform* instance, int32_t type, int32_t name, bool hide) {
        BufferManager::GiveGeo(instance,
                               PrefabID(static_cast<PrefabType>(type), static_cast<PrefabName>(name)), hide);
    };
    InstallTrackHooks();
    // Object templates name the tile and ball components; the tiles ask the ball through hooks.
    RegisterTileComponents();
    BallComponents::EnsureRegistered();
    MaterialManagerFields::Register();
    BallLevelHooks::Install();
}

}  // namespace game
