/*
 * Registers the ball's component types, checking each name first, so that BallManager can call it
 * before every model load without registering Ball or DisplayBallMono twice.
 */
#include "ball/BallComponents.h"

#include "ball/Ball.h"
#include "ball/display/AnimationCurveForBall.h"
#include "ball/display/DisplayBallMono.h"
#include "engine/scene/ComponentFactory.h"

namespace game {

void BallComponents::EnsureRegistered() {
    if (!engine::ComponentFactory::IsRegistered("Ball")) {
        engine::RegisterComponentType<Ball>("Ball");
    }
    if (!engine::ComponentFactory::IsRegistered("DisplayBallMono")) {
        engine::RegisterComponentType<DisplayBallMono>("DisplayBallMono");
    }
    AnimationCurveForBall::EnsureRegistered();
}

}  // namespace game
