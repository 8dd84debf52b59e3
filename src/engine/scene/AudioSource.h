#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

// A sound source. Headless: nothing is heard; a played clip counts as playing for its length
// (scaled by pitch, in unscaled frame time) unless it loops. Every play is counted for tests.
class AudioSource : public ComponentOf<AudioSource> {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;
    float panStereo = 0.0f;  // -1 left .. 1 right
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    void Play();
    void PlayDelayed(float delay);
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return time_; }  // position in the clip, seconds
    void SetTime(float value);

    // What tests read.
    int32_t playCount() const { return playCount_; }  // Play and PlayDelayed calls, with or without a clip
    int32_t oneShotCount() const { return oneShotCount_; }
    float lastPlayVolume() const { return lastPlayVolume_; }  // volume at the last Play
    float lastPlayPitch() const { return lastPlayPitch_; }
    const std::shared_ptr<AudioClip>& lastOneShotClip() const { return lastOneShot_; }
    float lastOneShotVolumeScale() const { return lastOneShotScale_; }
    int32_t stopCount() const { return stopCount_; }

    void Advance(float dt);  // moves the play position on (Update does this with the unscaled step)

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float delay_ = 0.0f;
    int32_t playCount_ = 0;
    int32_t oneShotCount_ = 0;
    int32_t stopCount_ = 0;
    float lastPlayVolume_ = 0.0f;
    float lastPlayPitch_ = 0.0f;
    std::shared_ptr<AudioClip> lastOneShot_;
    float lastOneShotScale_ = 0.0f;
};

}  // namespace engine
