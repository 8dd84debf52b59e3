#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Routine.h"

namespace game {

// The loading overlay's bar while a level is entered: the least the run asks of the overlay
// page. The bar fills by 0.1 every 0.1 s and, past 0.9, waits until
// the level is built in or its music load has ended (done or failed), then finishes once.
class TopViewModule {
public:
    static void ShowLoadingBar(bool show, int32_t level, std::function<void()> onFinished);

    static inline float progress = 0.0f;
    static inline std::string label;  // per cent plus 0 to 8, at most 99, then "%"
    static inline bool showing = false;
    static inline int32_t level = 0;
    static inline std::function<bool(int32_t)> IsBaseLevel;  // unset: the level module answers

    static void ResetForTests();

private:
    static engine::Routine LoadingRoutine();
    static bool LevelReady();
    static inline std::function<void()> finished_;
};

}  // namespace game
