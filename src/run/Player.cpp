/*
 * Drives one audio source through play, pause, resume and stop, keeping the pause position outside
 * the source. A pause is a full stop: the position is read first, and resuming starts the source
 * again and seeks back to it. The source is fetched through the reference on each use; when there
 * is none, play does nothing, while the transport methods still update the state.
 */
#include "run/Player.h"

#include "engine/scene/GameObject.h"

namespace game {

void Player::createAudioPlayer(engine::GameObject* object) {
    engine::AudioSource* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = true;
    m_Player = source;
}

void Player::play(const std::shared_ptr<engine::AudioClip>& clip, float volume, float pitch, float skip) {
    engine::AudioSource* source = m_Player.Get();
    if (source == nullptr) {
        return;
    }
    source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    // The seek has to come before PlayMusic, which reads the position back from the source: a skip
    // of 12.5 is carried over its restart.
    source->SetTime(skip);
    PlayMusic();
}

// The clip's position is the one play set; only the kept pause position starts again at 0.
void Player::PlayMusic() {
    m_AudioPlayerTime = 0.0f;
    if (engine::AudioSource* source = m_Player.Get()) {
        const float at = source->time();
        source->Play();
        source->SetTime(at);
    }
    mState = State::Playing;
}

void Player::PauseMusic() {
    // A second pause would read the stopped source and overwrite the kept position.
    if (mState == State::Paused) {
        return;
    }
    if (engine::AudioSource* source = m_Player.Get()) {
        // Read before Stop, so the kept position does not depend on what Stop does to it.
        m_AudioPlayerTime = source->time();
        source->Stop();
    }
    mState = State::Paused;
}

void Player::UnPause() {
    // A kept position of 0, as PlayMusic and StopMusic leave it, means there is nothing to return
    // to, so the clip starts over.
    if (m_AudioPlayerTime <= 0.0f) {
        RePlayMusic();
        return;
    }
    if (engine::AudioSource* source = m_Player.Get()) {
        source->Play();
        source->SetTime(m_AudioPlayerTime);
    }
    mState = State::Playing;
}

void Player::RePlayMusic() {
    if (engine::AudioSource* source = m_Player.Get()) {
        source->Play();
        source->SetTime(0.0f);
    }
    mState = State::Playing;
}

void Player::StopMusic() {
    if (engine::AudioSource* source = m_Player.Get()) {
        source->Stop();
        source->SetTime(0.0f);
    }
    m_AudioPlayerTime = 0.0f;
    mState = State::Ready;
}

void Player::mute(bool flag) {
    if (engine::AudioSource* source = m_Player.Get()) {
        source->mute = flag;
    }
}

void Player::SetVolume(float volume) {
    if (engine::AudioSource* source = m_Player.Get()) {
        source->volume = volume;
    }
}

void Player::SetPitch(float pitch) {
    if (engine::AudioSource* source = m_Player.Get()) {
        source->pitch = pitch;
    }
}

// Gives up this source's share of the clip; unlike StopMusic it leaves mState and the kept
// position alone.
void Player::clear() {
    if (engine::AudioSource* source = m_Player.Get()) {
        source->Stop();
        source->clip.reset();
    }
}

}  // namespace game
