/*
 * Closes all views through the hook if one is set, otherwise through the view registry, which also
 * receives the input switch.
 */
#include "run/ViewCalls.h"

#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"

namespace game {

void ViewCalls::CloseAllViews() {
    if (CloseAllViewsHook) {
        CloseAllViewsHook();
        return;
    }
    Singleton<ViewModuleManager>::GetInstance().CloseAllViews();
}

void ViewCalls::SetUIInputEnabled(bool enabled) {
    Singleton<ViewModuleManager>::GetInstance().SetUIInputEnabled(enabled);
}

}  // namespace game
