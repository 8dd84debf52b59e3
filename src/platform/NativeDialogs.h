#pragma once
#include <cstdint>

namespace game {

// The native dialogs, reached through Singleton<NativeDialogs>. Only the storage warning is
// here so far; the platform bridges subsystem shows the real dialog.
class NativeDialogs {
public:
    void ShowStorageDialog();  // warns the player about storage trouble
    int32_t StorageDialogRequests() const { return storageDialogRequests_; }

private:
    int32_t storageDialogRequests_ = 0;
};

}  // namespace game
