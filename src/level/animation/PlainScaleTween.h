#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

// The scale tween the templates' tween parts stand for, until the toolkit's tweens are used:
// from nothing to the part's own scale, evenly over the given time. The first reset records the
// part's own scale.
class PlainScaleTween : public engine::ComponentOf<PlainScaleTween> {
public:
    static constexpr float kDefaultSeconds = 0.5f;  // for a part without a clip to keep time with

    static PlainScaleTween* Reset(engine::Transform* part);  // to its start, stopped
    static PlainScaleTween* PlayForward(engine::Transform* part, float seconds);  // from its start

    bool IsPlaying() const { return playing_; }
    float Seconds() const { return seconds_; }
    engine::Vector3 Target() const { return target_; }

    void Update() override;

private:
    static PlainScaleTween* On(engine::Transform* part);
    void Pose(float fraction);

    engine::Vector3 target_{1.0f, 1.0f, 1.0f};
    float seconds_ = kDefaultSeconds;
    float elapsed_ = 0.0f;
    bool playing_ = false;
};

}  // namespace game
