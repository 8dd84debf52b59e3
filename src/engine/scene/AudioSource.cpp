/*
 * Simulates playback without producing sound: play calls set flags and a position, and the
 * per-frame step moves that position by unscaled time up to the clip's length, where it wraps or
 * stops. playing_ stays true through a pause or a start delay, so Pause and UnPause only touch
 * paused_. One-shots are recorded but leave the position and the playing state alone.
 */
#include "engine/scene/AudioSource.h"

#include "engine/scene/ContentWatch.h"
#include <cmath>

#include "engine/scene/Time.h"

namespace engine {

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    ++playCount_;
    lastPlayVolume_ = volume;
    lastPlayPitch_ = pitch;
    paused_ = false;
    time_ = 0.0f;
    delay_ = delay > 0.0f ? delay : 0.0f;
    playing_ = clip != nullptr && clip->IsAlive();
    if (!playing_ && ContentWatch::soundWithoutClip != nullptr) {
        ContentWatch::soundWithoutClip(*this);
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    ++oneShotCount_;
    if (oneShot == nullptr && ContentWatch::soundWithoutClip != nullptr) {
        ContentWatch::soundWithoutClip(*this);
    }
    lastOneShot_ = oneShot;
    lastOneShotScale_ = volumeScale;
}

void AudioSource::Stop() {
    ++stopCount_;
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    paused_ = playing_;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::SetTime(float value) {
    const float length = clip != nullptr ? clip->length() : 0.0f;
    time_ = value < 0.0f ? 0.0f : (value > length ? length : value);
}

void AudioSource::Advance(float dt) {
    if (!playing_ || paused_) {
        return;
    }
    if (delay_ > 0.0f) {
        delay_ -= dt;
        if (delay_ > 0.0f) {
            return;
        }
        // The part of the step left over after the delay goes to the clip: with 0.5 s of delay
        // left and a step of 0.7, delay_ becomes -0.2 and playback moves on by 0.2.
        dt = -delay_;
        delay_ = 0.0f;
    }
    // A missing or dead clip has length 0, so a playing source stops below even with loop set, and
    // fmod is not given a zero divisor.
    const float length = clip != nullptr && clip->IsAlive() ? clip->length() : 0.0f;
    time_ += dt * std::fabs(pitch);
    if (time_ < length) {
        return;
    }
    if (loop && length > 0.0f) {
        time_ = std::fmod(time_, length);
    } else {
        playing_ = false;
        time_ = 0.0f;
    }
}

// A source set to play on awake plays whenever it becomes enabled and active.
void AudioSource::OnEnable() {
    if (playOnAwake && clip != nullptr) {
        Play();
    }
}

void AudioSource::OnDisable() {
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Update() {
    Advance(Time::unscaledDeltaTime());
}

}  // namespace engine
