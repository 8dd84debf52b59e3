// What the run benchmarks count as steady play: the ball rolling, before the frame that reaches
// the goal wall or the finish (the run's end saves and opens the result pages; it is counted apart).
#pragma once
#include "ball/Ball.h"
#include "level/tiles/FinishManager.h"
#include "run/GameManager.h"

namespace bench {

inline bool SteadyPlay() {
    const game::Ball* ball = game::GameManager::theBall();
    return game::GameManager::GameStarted && !game::GameManager::GameOver &&
           game::FinishManager::ProgressPercentage() < 100 &&
           (ball == nullptr || ball->state != game::BallState::WorldEnd);
}

}  // namespace bench
