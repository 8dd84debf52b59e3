/*
 * Advances tweens frame by frame and applies the eased result to a widget, panel or transform.
 * Update moves factor_ between 0 and 1, handles delay and repeat style, and calls Sample, which
 * eases the factor and passes it to the subclass's OnUpdate. The static Begin methods set from to
 * the present value and to to the goal. When a Once tween arrives, Finish disables it and runs its
 * handlers with current pointing at it.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/runtime/Numeric.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UITweener* UITweener::current = nullptr;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabola pieces that meet close to 1, each later one dipping less. For v = 0.5 the second
// piece applies: 0.5 - 0.545454 is about -0.0455, and its square times 7.5625 plus 0.75 gives
// about 0.766.
float Bounce(float v) {
    if (v < 0.363636f) {
        return 7.5625f * v * v;
    }
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.90909f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}

// Every curve takes 0 to 0 and 1 to 1, up to rounding, so easing never shifts the end points. At
// 0.5 EaseIn gives about 0.29 and EaseOut about 0.71; the In curves are the Out curves mirrored.
float Ease(UITweener::Method method, float v) {
    switch (method) {
        case UITweener::Method::Linear: return v;
        case UITweener::Method::EaseIn: return 1.0f - std::sin(0.5f * kPi * (1.0f - v));
        case UITweener::Method::EaseOut: return std::sin(0.5f * kPi * v);
        case UITweener::Method::EaseInOut: return v - std::sin(v * 2.0f * kPi) / (2.0f * kPi);
        case UITweener::Method::BounceIn: return 1.0f - Bounce(1.0f - v);
        case UITweener::Method::BounceOut: return Bounce(v);
    }
    return v;
}

}  // namespace

float UITweener::amountPerDelta() const {
    const float rate = duration > 0.0f ? 1.0f / duration : 1000.0f;
    return reverse_ ? -rate : rate;
}

// Applies the value at once but never as finished, so even a factor of 1 does not run the
// handlers.
void UITweener::SetTweenFactor(float value) {
    factor_ = std::clamp(value, 0.0f, 1.0f);
    Sample(factor_, false);
}

// Replaces every handler, including those added through AddOnFinished.
void UITweener::SetOnFinished(std::function<void()> handler) {
    onFinished.clear();
    onFinished.push_back(std::move(handler));
    if (ContentWatch::awaited != nullptr) {
        ContentWatch::awaited(*this);
    }
}

void UITweener::AddOnFinished(std::function<void()> handler) {
    onFinished.push_back(std::move(handler));
    if (ContentWatch::awaited != nullptr) {
        ContentWatch::awaited(*this);
    }
}

// The frame loop steps it from here; a step of its own would count the frame twice.
void UITweener::Play(bool forward) {
    // factor_ is not touched, so a tween reversed halfway runs back from where it is. Call
    // ResetToBeginning for a fresh start.
    reverse_ = !forward;
    SetEnabled(true);
    if (ContentWatch::played != nullptr) {
        ContentWatch::played(*this);
    }
}

void UITweener::Toggle() {
    // reverse_ true means the tween runs backwards, so passing it as forward flips the direction.
    Play(reverse_);
}

void UITweener::ResetToBeginning() {
    // Clearing started_ makes the delay count again. The starting end depends on reverse_, so set
    // the direction before calling this.
    started_ = false;
    factor_ = reverse_ ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    const float clamped = std::clamp(factor, 0.0f, 1.0f);
    OnUpdate(Ease(method, clamped), isFinished);
}

void UITweener::Update() {
    if (!UIToolkit::Running() || !isActiveAndEnabled()) {
        return;
    }
    const float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!started_) {
        started_ = true;
        delayLeft_ = delay;
        if (delay > 0.0f) {
            return;  // the delay counts from the next frame
        }
    }
    // With a delay of 0.25 and frames of 0.1, the first frame only arms the delay, the next two
    // leave 0.15 and 0.05, and the fourth passes zero and moves on.
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= delta;
        if (delayLeft_ > 0.0f) {
            return;
        }
    }
    factor_ += amountPerDelta() * delta;
    if (style == Style::Loop) {
        // Wraps and keeps the overshoot: 1.25 becomes 0.25, and -0.25 becomes 0.75 because floor
        // gives -1.
        if (factor_ > 1.0f) {
            factor_ -= std::floor(factor_);
        } else if (factor_ < 0.0f) {
            factor_ -= std::floor(factor_);
        }
    } else if (style == Style::PingPong) {
        // Reflects at the end and turns round: 1.25 becomes 0.75 going back, and -0.25 becomes
        // 0.25 going forward.
        if (factor_ > 1.0f) {
            factor_ = 1.0f - (factor_ - std::floor(factor_));
            reverse_ = !reverse_;
        } else if (factor_ < 0.0f) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            reverse_ = !reverse_;
        }
    }
    // Once ends on the frame that reaches its end, not on the one after.
    const bool atEnd = reverse_ ? factor_ <= 0.0f : factor_ >= 1.0f;
    if (style == Style::Once && (duration <= 0.0f || atEnd)) {
        // The clamp makes the last sample land on the end point, and sampling before Finish lets
        // handlers see the final value.
        factor_ = std::clamp(factor_, 0.0f, 1.0f);
        Sample(factor_, true);
        Finish();
        return;
    }
    Sample(factor_, false);
}

void UITweener::Finish() {
    // Disabled before the handlers run, so one that calls Play leaves the tween enabled. current
    // is restored rather than cleared because a handler may finish another tween inside this one.
    SetEnabled(false);
    UITweener* previous = current;
    current = this;
    InvokeHandlers(onFinished, "UITweener finished handler", this);
    current = previous;
}

// A widget takes precedence over a panel, in the same order as SetValue, so the alpha read is the
// one that will be written.
float TweenAlpha::value() const {
    if (const auto* widget = gameObject()->GetComponent<UIWidget>()) {
        return widget->alpha();
    }
    if (const auto* panel = gameObject()->GetComponent<UIPanel>()) {
        return panel->alpha;
    }
    return 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
    if (auto* widget = gameObject()->GetComponent<UIWidget>()) {
        widget->SetAlpha(alpha);
    } else if (auto* panel = gameObject()->GetComponent<UIPanel>()) {
        panel->alpha = alpha;
    }
}

void TweenAlpha::OnUpdate(float v, bool) {
    SetValue(from + (to - from) * v);
}

TweenAlpha* TweenAlpha::Begin(GameObject* go, float tweenDuration, float alpha) {
    auto* tween = UITweener::Begin<TweenAlpha>(go, tweenDuration);
    tween->from = tween->value();
    tween->to = alpha;
    // Without a duration the goal is applied immediately and Finish is not called, so no finished
    // handlers run from here. The other Begin methods do the same.
    if (tweenDuration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
    return tween;
}

void TweenPosition::OnUpdate(float v, bool) {
    const Vector3 value = Vector3::LerpUnclamped(from, to, v);
    if (worldSpace) {
        transform()->SetPosition(value);
    } else {
        transform()->SetLocalPosition(value);
    }
}

TweenPosition* TweenPosition::Begin(GameObject* go, float tweenDuration, Vector3 position) {
    auto* tween = UITweener::Begin<TweenPosition>(go, tweenDuration);
    // Read in the space that OnUpdate writes, so position has to be given in that space too.
    tween->from = tween->worldSpace ? go->transform()->position() : go->transform()->localPosition();
    tween->to = position;
    if (tweenDuration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
    return tween;
}

void TweenScale::OnUpdate(float v, bool) {
    transform()->SetLocalScale(Vector3::LerpUnclamped(from, to, v));
}

TweenScale* TweenScale::Begin(GameObject* go, float tweenDuration, Vector3 scale) {
    auto* tween = UITweener::Begin<TweenScale>(go, tweenDuration);
    tween->from = go->transform()->localScale();
    tween->to = scale;
    if (tweenDuration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
    return tween;
}

void TweenRotation::OnUpdate(float v, bool) {
    // Interpolates the angles themselves, so going from 0 to 360 makes a full turn, where blending
    // quaternions would not move.
    transform()->SetLocalRotation(Quaternion::Euler(Vector3::LerpUnclamped(from, to, v)));
}

TweenRotation* TweenRotation::Begin(GameObject* go, float tweenDuration, Vector3 euler) {
    auto* tween = UITweener::Begin<TweenRotation>(go, tweenDuration);
    tween->from = go->transform()->localEulerAngles();
    tween->to = euler;
    if (tweenDuration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
    return tween;
}

void TweenWidth::OnUpdate(float v, bool) {
    if (auto* widget = gameObject()->GetComponent<UIWidget>()) {
        const float value = static_cast<float>(from) + static_cast<float>(to - from) * v;
        widget->SetWidth(FloatToInt(std::nearbyint(value)));  // halves to even
    }
}

TweenWidth* TweenWidth::Begin(GameObject* go, float tweenDuration, int32_t width) {
    auto* tween = UITweener::Begin<TweenWidth>(go, tweenDuration);
    const auto* widget = go->GetComponent<UIWidget>();
    // Without a widget from equals to, and OnUpdate has nothing to resize.
    tween->from = widget != nullptr ? widget->width() : width;
    tween->to = width;
    if (tweenDuration <= 0.0f) {
        tween->Sample(1.0f, true);
        tween->SetEnabled(false);
    }
    return tween;
}

}  // namespace engine
