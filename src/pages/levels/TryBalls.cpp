/*
 * Sets a floor under the ball count instead of adding to it, so repeated calls don't stack.
 */
#include "pages/levels/TryBalls.h"

#include "ball/props/PropUtil.h"
#include "platform/PlayerProfiler.h"

namespace game {

void TopUpBallsForTry() {
    if (!PlayerProfiler::HavePurchasedPremium() && PropUtil::Get_Ball() < kTryBallsTopUp) {
        PropUtil::Set_Ball(kTryBallsTopUp);
    }
}

}  // namespace game
