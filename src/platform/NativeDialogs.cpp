#include "platform/NativeDialogs.h"

namespace game {

void NativeDialogs::ShowStorageDialog() {
    ++storageDialogRequests_;
}

}  // namespace game
