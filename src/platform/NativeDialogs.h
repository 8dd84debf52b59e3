#pragma once
#include <cstdint>
#include <functional>

namespace game {

// The native dialogs, reached through Singleton<NativeDialogs>: the storage warning shown after
// a failed file operation.
class NativeDialogs {
public:
    // Nothing while the one-button dialog is open; with the storage permission, the dialog of
    // code 1000 and the free size only when the free storage is below the download minimum;
    // without it, the dialog of code 1001.
    void ShowStorageDialog();
    int32_t StorageDialogRequests() const { return storageDialogRequests_; }

    static constexpr int32_t kCodeStorageFull = 1000;
    static constexpr int32_t kCodeNoPermission = 1001;
    static constexpr int32_t kTextNoPermission = 101;  // the message of dialog 1001
    static constexpr int64_t kDownloadMinimum = 50LL * 1024 * 1024;  // bytes
    // Set at start-up: the level data updater's free storage in bytes; the dialog page.
    static inline std::function<int64_t()> FreeStorage;
    static inline std::function<void(int32_t code, int64_t freeBytes)> ShowDialog;
    static inline const char* kDialogView = "DialogYesViewModule";

private:
    int32_t storageDialogRequests_ = 0;
};

}  // namespace game
