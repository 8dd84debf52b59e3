#pragma once
#include "ball/BallBase.h"

namespace game {

// The behaviour of the ball types that only roll and die as the plain ball does, each with its
// own type and model: the ball's six groups, the row's rolling factor, and a trial run counted
// at every death.
class PlainBall : public BallBase {
public:
    void Initialize() override;
    void OnDeathEnter(DeathType deathType) override;
    void HandleProp(std::string_view /*name*/, PropState /*state*/) override {}
};

// The default ball bursts where it hits something.
class DefaultBall final : public PlainBall {
public:
    void OnDeathEnter(DeathType deathType) override;
};
class Basketball final : public PlainBall {};
class EyeBall final : public PlainBall {};
class MechanicsBall final : public PlainBall {};
class SoundBall final : public PlainBall {};
class ClownBall final : public PlainBall {};
class FootBall final : public PlainBall {};

}  // namespace game
