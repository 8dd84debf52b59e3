/*
 * Computes the track position on demand as a stored position plus the unscaled time since a mark,
 * so no frame update is needed. Starting, pausing, resuming and seeking each rewrite one or both
 * of these values.
 */
#include "run/MusicPlayer.h"

#include "engine/scene/Time.h"
#include "run/RunCallLog.h"

namespace game {
namespace {

MusicPlayer s_standIn;
MusicPlayer* s_player = nullptr;

double Now() {
    return static_cast<double>(engine::Time::unscaledTime());
}

}  // namespace

MusicPlayer& MusicPlayer::mInstance() {
    return s_player != nullptr ? *s_player : s_standIn;
}

// Only the pointer is kept, so the caller must keep the player alive until another is installed.
void MusicPlayer::Install(MusicPlayer* player) {
    s_player = player;
}

void MusicPlayer::PlayScencGameMusic(int32_t level, std::optional<float> startTime) {
    RunCallLog::Add("Music.PlayScencGameMusic", level);
    playing_ = true;
    paused_ = false;
    startPosition_ = startTime.value_or(0.0f);
    startedAt_ = Now();
}

void MusicPlayer::Stop() {
    RunCallLog::Add("Music.Stop");
    playing_ = false;
    paused_ = false;
    startPosition_ = 0.0f;
}

void MusicPlayer::Pause() {
    RunCallLog::Add("Music.Pause");
    if (playing_ && !paused_) {
        // Read before paused_ is set, because GetTime returns the stored position once paused.
        startPosition_ = GetTime();
        paused_ = true;
    }
}

void MusicPlayer::Unpause() {
    RunCallLog::Add("Music.Unpause");
    if (playing_ && paused_) {
        paused_ = false;
        // A new mark leaves out the pause: paused at 12 s and resumed 5 s later, the position goes
        // on from 12.
        startedAt_ = Now();
    }
}

void MusicPlayer::SetVolume(float volume) {
    (void)volume;
}

float MusicPlayer::GetTime() const {
    if (!playing_ || paused_) {
        return startPosition_;
    }
    return startPosition_ + static_cast<float>(Now() - startedAt_);
}

void MusicPlayer::SetTime(float seconds) {
    RunCallLog::Add("Music.SetTime");
    startPosition_ = seconds;
    startedAt_ = Now();
}

void MusicPlayer::ResetForTests() {
    s_player = nullptr;
    s_standIn = MusicPlayer();
}

}  // namespace game
