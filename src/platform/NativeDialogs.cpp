#include "platform/NativeDialogs.h"

#include <string>

#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "platform/NativeUtils.h"

namespace game {

void NativeDialogs::ShowStorageDialog() {
    ++storageDialogRequests_;
    if (Singleton<ViewModuleManager>::GetInstance().IsViewOpen(kDialogView)) {
        return;
    }
    // A bridge that is off or does not answer: the app has the permission (the headless data
    // folder is always writable).
    NativeUtils& bridge = NativeUtils::Instance();
    const bool permission = !bridge.m_enabled || bridge.Call_string("hasStoragePermission") != "false";
    if (!permission) {
        if (ShowDialog) {
            ShowDialog(kCodeNoPermission, 0);
        }
        return;
    }
    const int64_t freeBytes = FreeStorage ? FreeStorage() : kDownloadMinimum;
    if (freeBytes >= kDownloadMinimum) {
        return;
    }
    GameLog::Log("Storage is full: " + std::to_string(freeBytes) + " bytes free");
    if (ShowDialog) {
        ShowDialog(kCodeStorageFull, freeBytes);
    }
}

}  // namespace game
