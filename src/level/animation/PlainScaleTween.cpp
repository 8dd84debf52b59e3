/*
 * Grows a part from zero to its recorded scale: PlayForward resets and starts the component, and
 * Update poses it until the time is up.
 */
#include "level/animation/PlainScaleTween.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace game {

PlainScaleTween* PlainScaleTween::On(engine::Transform* part) {
    if (part == nullptr) {
        return nullptr;
    }
    if (auto* tween = part->gameObject()->GetComponent<PlainScaleTween>()) {
        return tween;
    }
    auto* tween = part->gameObject()->AddComponent<PlainScaleTween>();
    // Recorded only when the component is added, before Reset poses the part at zero; reading it
    // again later could capture a shrunken scale.
    tween->target_ = part->localScale();
    return tween;
}

PlainScaleTween* PlainScaleTween::Reset(engine::Transform* part) {
    PlainScaleTween* tween = On(part);
    if (tween != nullptr) {
        tween->playing_ = false;
        tween->elapsed_ = 0.0f;
        tween->Pose(0.0f);
    }
    return tween;
}

PlainScaleTween* PlainScaleTween::PlayForward(engine::Transform* part, float seconds) {
    PlainScaleTween* tween = Reset(part);
    if (tween == nullptr) {
        return nullptr;
    }
    tween->seconds_ = seconds;
    // Without a positive duration the part goes straight to full scale and playing_ stays false,
    // so Update never divides by zero.
    if (seconds <= 0.0f) {
        tween->Pose(1.0f);
        return tween;
    }
    tween->playing_ = true;
    return tween;
}

void PlainScaleTween::Update() {
    if (!playing_) {
        return;
    }
    elapsed_ += engine::Time::deltaTime();
    // The cap stops a long frame from overshooting the target.
    const float fraction = std::min(elapsed_ / seconds_, 1.0f);
    Pose(fraction);
    if (fraction >= 1.0f) {
        playing_ = false;
    }
}

void PlainScaleTween::Pose(float fraction) {
    transform()->SetLocalScale(target_ * fraction);
}

}  // namespace game
