/*
 * Asks the frame-time buffer for its average only when it holds something.
 */
#include "run/RunState.h"

namespace game {

float RunState::SmoothedDeltaTime() {
    if (InGameSmoothDeltaTime.IsEmpty) {
        return 0.0f;
    }
    return InGameSmoothDeltaTime.GetAverage();
}

}  // namespace game
