#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {

class UITweener;

// Plays every tween of one group on its target together, forward or in reverse, and runs its
// finished handlers once the last of them has ended. A tween that loops never ends, so a group
// with one never finishes.
class UIPlayTween : public ComponentOf<UIPlayTween> {
public:
    Ref<GameObject> tweenTarget;    // none: its own object
    int32_t tweenGroup = 0;         // the tweens of this group only
    bool includeChildren = false;   // the target's descendants' tweens too
    bool resetOnPlay = false;       // each play starts the tweens from their beginning
    std::vector<std::function<void()>> onFinished;  // run in order; may be cleared or added to
    static UIPlayTween* current;                    // the player whose finished handlers are running

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void SetOnFinished(std::function<void()> handler);  // replaces every handler
    void AddOnFinished(std::function<void()> handler);
    bool isPlaying() const { return waiting_; }  // played and not yet finished
    std::vector<UITweener*> Tweens() const;  // the group's tweens on the target, in tree order

    UIPlayTween() = default;
    UIPlayTween(const UIPlayTween& other);
    void Update() override;

private:
    std::vector<Ref<UITweener>> playing_;
    bool waiting_ = false;  // a play in progress, even of no tweens
};

}  // namespace engine
