#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

// What a clip does when its time runs past its end. Default defers to the player's wrap mode,
// and a player's Default means Once.
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// One named clip of a clip player and its playback state.
class AnimationState {
public:
    AnimationState(std::string clipName, float clipLength, WrapMode clipWrapMode = WrapMode::Default);

    const std::string& name() const { return name_; }
    float length() const { return length_; }  // seconds
    float time = 0.0f;                        // seconds; grows past length while looping
    float speed = 1.0f;
    float weight = 0.0f;
    bool enabled = false;  // advancing; a player's playing states are its enabled ones
    WrapMode wrapMode = WrapMode::Default;

    float normalizedTime() const;  // time / length; 0 for a clip without length
    void SetNormalizedTime(float value);

private:
    std::string name_;
    float length_;
};

// The clip player: named clips with a length, played one at a time. Headless: nothing is posed;
// playing states advance with the scaled frame step and end, loop or hold by their wrap mode.
// A cross-fade is a plain switch. Every play and sample is counted for tests.
class Animation : public ComponentOf<Animation> {
public:
    std::string clip;               // the default clip's name; empty: the first clip
    bool playAutomatically = true;  // plays the default clip when enabled

    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode value);  // also given to every clip

    AnimationState* AddClip(std::string clipName, float length,
                            WrapMode clipWrapMode = WrapMode::Default);  // replaces one of that name
    void RemoveClip(std::string_view clipName);
    int32_t GetClipCount() const { return static_cast<int32_t>(states_.size()); }
    AnimationState* GetState(std::string_view clipName);  // none when absent
    const AnimationState* GetState(std::string_view clipName) const;
    AnimationState* operator[](std::string_view clipName) { return GetState(clipName); }
    AnimationState* GetStateAt(int32_t index);  // in the order added; none outside the range

    bool Play();                           // the default clip; false when there is none
    bool Play(std::string_view clipName);  // stops the others; false (logged) for an unknown clip
    void CrossFade(std::string_view clipName, float fadeLength = 0.3f);  // a plain Play here
    void Stop();                                                         // every clip stops and rewinds
    void Stop(std::string_view clipName);
    void Rewind();
    void Rewind(std::string_view clipName);
    void Sample();  // poses the object at the current times (headless: counted only)
    bool isPlaying() const;
    bool IsPlaying(std::string_view clipName) const;

    void Advance(float dt);  // moves every playing clip on by dt seconds (Update does this)

    int32_t PlayCount(std::string_view clipName) const;  // successful Play calls for that clip
    int32_t playCount() const { return playCount_; }
    int32_t sampleCount() const { return sampleCount_; }
    const std::string& lastPlayed() const { return lastPlayed_; }

    void OnEnable() override;
    void Update() override;

private:
    WrapMode EffectiveWrap(const AnimationState& state) const;

    std::deque<AnimationState> states_;  // a deque keeps handed-out states in place
    std::deque<int32_t> playCounts_;     // per state, same order
    WrapMode wrapMode_ = WrapMode::Default;
    int32_t playCount_ = 0;
    int32_t sampleCount_ = 0;
    std::string lastPlayed_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::WrapMode, Default, Once, Loop, PingPong, ClampForever)
