/*
 * Runs named clips as timers: Play enables one state and resets the others, Update passes the
 * frame step to Advance, and Advance ends, holds or loops each enabled state by its effective wrap
 * mode. The enabled flag is what every playing query reads. states_ and playCounts_ are matched by
 * index, so whatever adds or removes a clip must change both.
 */
#include "engine/scene/Animation.h"

#include <cmath>
#include <utility>

#include "engine/scene/Debug.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/Time.h"

namespace engine {

// A negative or NaN length fails the comparison and is stored as 0.
AnimationState::AnimationState(std::string clipName, float clipLength, WrapMode clipWrapMode)
    : wrapMode(clipWrapMode), name_(std::move(clipName)), length_(clipLength > 0.0f ? clipLength : 0.0f) {}

// The result is not wrapped: a looping 2-second clip at time 5 reports 2.5.
float AnimationState::normalizedTime() const {
    return length_ > 0.0f ? time / length_ : 0.0f;
}

void AnimationState::SetNormalizedTime(float value) {
    time = value * length_;
}

// Overwrites the clips' own modes. A clip added later keeps the mode it was given and follows the
// player only if that is Default.
void Animation::SetWrapMode(WrapMode value) {
    wrapMode_ = value;
    for (AnimationState& state : states_) {
        state.wrapMode = value;
    }
}

AnimationState* Animation::AddClip(std::string clipName, float length, WrapMode clipWrapMode) {
    // Replacing in place keeps the clip's index, its play count and pointers to it, while time,
    // speed, weight and enabled return to their defaults.
    if (AnimationState* existing = GetState(clipName); existing != nullptr) {
        *existing = AnimationState(std::move(clipName), length, clipWrapMode);
        return existing;
    }
    states_.emplace_back(std::move(clipName), length, clipWrapMode);
    playCounts_.push_back(0);
    return &states_.back();
}

// Erasing from a deque can invalidate pointers to the remaining states, so callers must fetch
// theirs again afterwards. The total play count and lastPlayed_ are left alone.
void Animation::RemoveClip(std::string_view clipName) {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name() == clipName) {
            states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(i));
            playCounts_.erase(playCounts_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

AnimationState* Animation::GetState(std::string_view clipName) {
    for (AnimationState& state : states_) {
        if (state.name() == clipName) {
            return &state;
        }
    }
    return nullptr;
}

const AnimationState* Animation::GetState(std::string_view clipName) const {
    // The non-const overload only searches, so casting const away here modifies nothing.
    return const_cast<Animation*>(this)->GetState(clipName);
}

AnimationState* Animation::GetStateAt(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= states_.size()) {
        return nullptr;
    }
    return &states_[static_cast<size_t>(index)];
}

bool Animation::Play() {
    // A default clip that is named but absent fails with a warning; there is no fall back to the
    // first clip.
    if (!clip.empty()) {
        return Play(clip);
    }
    return !states_.empty() && Play(states_.front().name());
}

bool Animation::Play(std::string_view clipName) {
    // The lookup comes before any change, so an unknown name leaves the current clip playing.
    AnimationState* target = GetState(clipName);
    if (target == nullptr) {
        Debug::LogWarning("Clip player: no clip named \"" + std::string(clipName) + "\"", gameObject());
        return false;
    }
    for (AnimationState& state : states_) {
        if (&state != target && state.enabled) {
            state.enabled = false;
            state.weight = 0.0f;
            state.time = 0.0f;
        }
    }
    // The target's time is kept: playing a clip that is already running does not restart it, and
    // one held at its end stays there until rewound.
    target->enabled = true;
    target->weight = 1.0f;
    // The state holds no index of its own, so its counter is found by comparing addresses.
    for (size_t i = 0; i < states_.size(); ++i) {
        if (&states_[i] == target) {
            ++playCounts_[i];
            break;
        }
    }
    ++playCount_;
    lastPlayed_ = target->name();
    // Called last, so that the hook sees the new state, counts and lastPlayed_.
    if (ContentWatch::played != nullptr) {
        ContentWatch::played(*this);
    }
    return true;
}

void Animation::CrossFade(std::string_view clipName, float fadeLength) {
    (void)fadeLength;
    // The result is dropped, so an unknown name shows only as the logged warning.
    Play(clipName);
}

void Animation::Stop() {
    for (AnimationState& state : states_) {
        state.enabled = false;
        state.weight = 0.0f;
        state.time = 0.0f;
    }
}

void Animation::Stop(std::string_view clipName) {
    if (AnimationState* state = GetState(clipName); state != nullptr) {
        state->enabled = false;
        state->weight = 0.0f;
        state->time = 0.0f;
    }
}

void Animation::Rewind() {
    for (AnimationState& state : states_) {
        state.time = 0.0f;
    }
}

void Animation::Rewind(std::string_view clipName) {
    if (AnimationState* state = GetState(clipName); state != nullptr) {
        state->time = 0.0f;
    }
}

void Animation::Sample() {
    ++sampleCount_;
}

bool Animation::isPlaying() const {
    for (const AnimationState& state : states_) {
        if (state.enabled) {
            return true;
        }
    }
    return false;
}

bool Animation::IsPlaying(std::string_view clipName) const {
    const AnimationState* state = GetState(clipName);
    return state != nullptr && state->enabled;
}

// The clip's own mode wins, then the player's, then Once: a Default clip in a Loop player loops.
WrapMode Animation::EffectiveWrap(const AnimationState& state) const {
    if (state.wrapMode != WrapMode::Default) {
        return state.wrapMode;
    }
    return wrapMode_ != WrapMode::Default ? wrapMode_ : WrapMode::Once;
}

void Animation::Advance(float dt) {
    for (AnimationState& state : states_) {
        if (!state.enabled) {
            continue;
        }
        state.time += dt * state.speed;
        // The end depends on direction: the length going forward, zero going backward. A Once clip
        // with negative speed therefore needs a time above zero before it plays, or its first step
        // ends it. A speed of 0 counts as forward.
        const bool pastEnd = state.speed >= 0.0f ? state.time >= state.length() : state.time <= 0.0f;
        if (!pastEnd) {
            continue;
        }
        switch (EffectiveWrap(state)) {
            case WrapMode::Loop:
            case WrapMode::PingPong:
                // A clip without length has no pose to repeat, so its time is pinned to 0 instead
                // of growing.
                if (state.length() <= 0.0f) {
                    state.time = 0.0f;
                }
                break;  // time runs on; the pose repeats
            case WrapMode::ClampForever:
                state.time = state.speed >= 0.0f ? state.length() : 0.0f;
                break;  // holds the last pose and stays playing
            default:
                state.enabled = false;  // once: the clip ends and rewinds
                state.weight = 0.0f;
                state.time = 0.0f;
                break;
        }
    }
}

int32_t Animation::PlayCount(std::string_view clipName) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name() == clipName) {
            return playCounts_[i];
        }
    }
    return 0;
}

void Animation::OnEnable() {
    // A clip that is already playing is not replaced when the component is enabled.
    if (playAutomatically && !isPlaying()) {
        // Checks that the default clip exists first, as Play would log a warning for a missing
        // one.
        if (!clip.empty() ? GetState(clip) != nullptr : !states_.empty()) {
            Play();
        }
    }
}

void Animation::Update() {
    Advance(Time::deltaTime());
}

}  // namespace engine
