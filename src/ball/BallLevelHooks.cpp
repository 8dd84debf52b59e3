/*
 * Lets tile code ask whether the current ball is rolling on the second floor; without a ball the
 * answer is false.
 */
#include "ball/BallLevelHooks.h"

#include "ball/Ball.h"
#include "level/tiles/TileExternals.h"

namespace game {

void BallLevelHooks::Install() {
    TileExternals::BallIsSecondFloorRolling = [] {
        const Ball* ball = Ball::Current();
        return ball != nullptr && ball->state == Ball::State::SecondFloorRolling;
    };
}

}  // namespace game
