// What the run benchmarks count as steady play: the ball rolling, before the frame that reaches
// the finish (the run's end saves and opens the result pages; it is counted apart).
#pragma once
#include "level/tiles/FinishManager.h"
#include "run/GameManager.h"

namespace bench {

inline bool SteadyPlay() {
    return game::GameManager::GameStarted && !game::GameManager::GameOver &&
           game::FinishManager::ProgressPercentage() < 100;
}

}  // namespace bench
