/*
 * Starts a group of tweens together and reports once when none of them is still enabled. Play()
 * collects the tweens, starts them and sets waiting_; Update() then polls the remembered ones
 * while the toolkit runs and at the end calls the onFinished handlers. Setting or adding a handler
 * also passes this player to the ContentWatch::awaited hook when one is set.
 */
#include "engine/ui/UIPlayTween.h"

#include <utility>

#include "engine/scene/ContentWatch.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UITweener.h"

namespace engine {

UIPlayTween* UIPlayTween::current = nullptr;

// A copy plays nothing yet.
UIPlayTween::UIPlayTween(const UIPlayTween& other)
    : ComponentOf<UIPlayTween>(other),
      tweenTarget(other.tweenTarget),
      tweenGroup(other.tweenGroup),
      includeChildren(other.includeChildren),
      resetOnPlay(other.resetOnPlay),
      onFinished(other.onFinished) {}

std::vector<UITweener*> UIPlayTween::Tweens() const {
    GameObject* target = tweenTarget ? tweenTarget.Get() : gameObject();
    std::vector<UITweener*> found = includeChildren ? target->GetComponentsInChildren<UITweener>(true)
                                                    : target->GetComponents<UITweener>();
    std::erase_if(found, [this](const UITweener* tween) { return tween->tweenGroup != tweenGroup; });
    return found;
}

void UIPlayTween::Play(bool forward) {
    playing_.clear();
    for (UITweener* tween : Tweens()) {
        tween->Play(forward);
        if (resetOnPlay) {
            tween->ResetToBeginning();
        }
        playing_.emplace_back(tween);
    }
    // Set even when no tween matched, so the handlers still run, at the next Update() that gets
    // through.
    waiting_ = true;
    SetEnabled(true);
}

void UIPlayTween::SetOnFinished(std::function<void()> handler) {
    onFinished.clear();
    onFinished.push_back(std::move(handler));
    if (ContentWatch::awaited != nullptr) {
        ContentWatch::awaited(*this);
    }
}

void UIPlayTween::AddOnFinished(std::function<void()> handler) {
    onFinished.push_back(std::move(handler));
    if (ContentWatch::awaited != nullptr) {
        ContentWatch::awaited(*this);
    }
}

// A tween that has ended switches itself off; one destroyed meanwhile counts as ended.
void UIPlayTween::Update() {
    if (!waiting_ || !UIToolkit::Running()) {
        return;
    }
    for (const Ref<UITweener>& tween : playing_) {
        if (tween && tween->enabled()) {
            return;
        }
    }
    // The play is closed before the handlers run, so a handler may call Play() on this player and
    // the new play is kept.
    playing_.clear();
    waiting_ = false;
    // A player that finishes inside another's handler gives current back to the outer one.
    UIPlayTween* previous = current;
    current = this;
    InvokeHandlers(onFinished, "UIPlayTween finished handler", this);
    current = previous;
}

}  // namespace engine
