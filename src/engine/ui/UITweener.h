#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"

namespace engine {

// A value moving from one end to the other over a duration, stepped by the frame loop while the
// tween is enabled and the toolkit runs. The factor runs 0..1 forward or 1..0 in reverse; playing
// starts from the current factor. A tween that plays once stops at its end and runs its finished
// handlers; a loop starts over, a ping-pong turns round.
class UITweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };

    Style style = Style::Once;
    Method method = Method::Linear;
    float duration = 1.0f;
    float delay = 0.0f;
    bool ignoreTimeScale = true;
    int32_t tweenGroup = 0;
    std::vector<std::function<void()>> onFinished;  // run in order; may be cleared or added to
    static UITweener* current;                      // the tween whose finished handlers are running

    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float value);  // clamped to 0..1; samples at once
    bool isForward() const { return amountPerDelta() >= 0.0f; }
    float amountPerDelta() const;

    void SetOnFinished(std::function<void()> handler);  // replaces every handler
    void AddOnFinished(std::function<void()> handler);

    void Play(bool forward);  // from the current factor
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();             // the other way, from where it is
    void ResetToBeginning();   // factor back to the start of the current direction, sampled
    void Sample(float factor, bool isFinished);  // applies the eased value of a factor

    template <class T>
    static T* Begin(GameObject* go, float duration);  // the object's tween of that kind, restarted forward

    void Update() override;

protected:
    UITweener() = default;
    UITweener(const UITweener&) = default;
    virtual void OnUpdate(float value, bool isFinished) = 0;  // value: the eased factor

private:
    void Finish();
    float factor_ = 0.0f;
    bool reverse_ = false;
    bool started_ = false;
    float delayLeft_ = 0.0f;
};

template <class T, class Base = UITweener>
class UITweenerOf : public Base {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }

protected:
    UITweenerOf() = default;
    UITweenerOf(const UITweenerOf&) = default;
};

// The alpha of the widget or panel on the object.
class TweenAlpha : public UITweenerOf<TweenAlpha> {
public:
    float from = 1.0f;
    float to = 1.0f;
    float value() const;
    void SetValue(float alpha);
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);  // from the current alpha

protected:
    void OnUpdate(float v, bool isFinished) override;
};

class TweenPosition : public UITweenerOf<TweenPosition> {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 position);

protected:
    void OnUpdate(float v, bool isFinished) override;
};

class TweenScale : public UITweenerOf<TweenScale> {
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);

protected:
    void OnUpdate(float v, bool isFinished) override;
};

// Local rotation between two sets of Euler angles.
class TweenRotation : public UITweenerOf<TweenRotation> {
public:
    Vector3 from;
    Vector3 to;
    static TweenRotation* Begin(GameObject* go, float duration, Vector3 euler);

protected:
    void OnUpdate(float v, bool isFinished) override;
};

// The width of the widget on the object, in whole units.
class TweenWidth : public UITweenerOf<TweenWidth> {
public:
    int32_t from = 100;
    int32_t to = 100;
    static TweenWidth* Begin(GameObject* go, float duration, int32_t width);

protected:
    void OnUpdate(float v, bool isFinished) override;
};

template <class T>
T* UITweener::Begin(GameObject* go, float tweenDuration) {
    T* tween = go->GetComponent<T>();
    if (tween == nullptr) {
        tween = go->AddComponent<T>();
    }
    tween->started_ = false;
    tween->reverse_ = false;
    tween->factor_ = 0.0f;
    tween->duration = tweenDuration;
    tween->style = Style::Once;
    tween->SetEnabled(true);
    return tween;
}

}  // namespace engine

ENGINE_ENUM_NAMES(engine::UITweener::Style, Once, Loop, PingPong)
ENGINE_ENUM_NAMES(engine::UITweener::Method, Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut)
