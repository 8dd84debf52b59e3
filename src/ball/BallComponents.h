#pragma once

namespace game {

// The ball's component types under their class names, for object templates: "Ball",
// "DisplayBallMono" and "AnimationCurveForBall" (with its "keys" field).
struct BallComponents {
    static void EnsureRegistered();  // once; again after a test cleared the registries
};

}  // namespace game
