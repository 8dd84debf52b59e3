#pragma once
#include <functional>
#include <string_view>

namespace game {

// The pages the shell of the game opens and closes by name: through the run's view calls, plus
// the close-all and the UI input switch of the view registry.
struct ViewCalls {
    static void CloseAllViews();
    static void SetUIInputEnabled(bool enabled);
    static inline std::function<void()> CloseAllViewsHook;  // unset: the view registry
};

}  // namespace game
