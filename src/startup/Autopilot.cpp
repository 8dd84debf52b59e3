#include "startup/Autopilot.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "run/GameInput.h"
#include "run/GameManager.h"

namespace game {
namespace {

constexpr int32_t kLanes = 5;

void Touch(engine::TouchPhase phase, float x) {
    engine::Touch touch;
    touch.position = engine::Vector2{x, 100.0f};
    touch.phase = phase;
    engine::Input::SetTouch(touch);
}

}  // namespace

Autopilot::Autopilot(float skill, uint32_t seed, bool failing)
    : skill_(failing ? 1.0f : skill), failing_(failing), state_(seed * 2654435761u + 1u) {}

float Autopilot::Draw() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

// The lane nearest to the ball's that carries it on the first row ahead where its own does not.
int32_t Autopilot::ChooseLane(int32_t row, int32_t lane) const {
    const int32_t lookAhead = 1 + static_cast<int32_t>(skill_ * 6.0f);
    for (int32_t ahead = 1; ahead <= lookAhead; ++ahead) {
        if (GameManager::TileIsSolid(row + ahead, lane)) {
            continue;
        }
        for (int32_t step = 1; step < kLanes; ++step) {
            for (int32_t candidate : {lane - step, lane + step}) {
                if (candidate >= 0 && candidate < kLanes && GameManager::TileIsSolid(row + ahead, candidate)) {
                    return candidate;
                }
            }
        }
        return lane;
    }
    return lane;
}

void Autopilot::Step() {
    if (!GameManager::runReady || GameManager::GameOver || !GameManager::backKeyEnabled) {
        if (down_) {
            Touch(engine::TouchPhase::Ended, GameInput::screenWidth / 2.0f);
            down_ = false;
        } else {
            engine::Input::ClearTouches();
        }
        return;
    }
    if (!down_) {
        Touch(engine::TouchPhase::Began, GameInput::screenWidth / 2.0f);
        down_ = true;
        ++presses_;
        played_ = 0.0f;
        return;
    }
    played_ += engine::Time::smoothDeltaTime();
    if (failing_ && played_ > kFailAfterSeconds) {
        Touch(engine::TouchPhase::Moved, GameInput::ScreenX(-2.0f) + GameInput::inputOffset);
        return;
    }
    const engine::Vector3 ball = GameManager::BallPosition();
    const int32_t lane = std::clamp(static_cast<int32_t>(std::floor(ball.x)), 0, kLanes - 1);
    if (Draw() < skill_) {
        targetLane_ = ChooseLane(GameManager::BallRowNum(), lane);
    }
    const float target = static_cast<float>(targetLane_) + 0.5f;
    Touch(engine::TouchPhase::Moved, GameInput::ScreenX(target) + GameInput::inputOffset);
}

}  // namespace game
