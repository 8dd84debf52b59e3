#pragma once
#include <cstdint>
#include <memory>

#include "engine/assets/AudioClip.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

// The one music audio source with its play state and the position kept at a pause.
class Player {
public:
    enum class State : int32_t { Ready = 0, Playing = 1, FadingIn = 2, FadingOut = 3, Paused = 4 };

    void createAudioPlayer(engine::GameObject* object);  // play-on-start off, looping on
    void play(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch, float skip);
    void PlayMusic();
    void PauseMusic();
    void UnPause();
    void RePlayMusic();
    void StopMusic();
    void mute(bool flag);
    void SetVolume(float volume);
    void SetPitch(float pitch);
    void clear();
    engine::AudioSource* GetAudioSource() const { return m_Player.Get(); }

    State mState = State::Ready;
    float m_AudioPlayerTime = 0.0f;

private:
    engine::Ref<engine::AudioSource> m_Player;
};

}  // namespace game
