#pragma once
#include <cstdint>
#include <optional>

namespace game {

// The process-wide music player, as far as the run drives it: every play, pause and stop of the
// run goes through here. Until the music work fills it in, the player loads no clip: it keeps
// the position a playing track would have (in unscaled time) and notes each call in RunCallLog.
class MusicPlayer {
public:
    virtual ~MusicPlayer() = default;

    static MusicPlayer& mInstance();        // the installed player, else the stand-in
    static void Install(MusicPlayer* player);  // nullptr: the stand-in again

    virtual void PlayScencGameMusic(int32_t level, std::optional<float> startTime);
    virtual void Stop();
    virtual void Pause();
    virtual void Unpause();
    virtual void SetVolume(float volume);
    virtual float GetTime() const;         // the track position in seconds
    virtual void SetTime(float seconds);  // moves the track there
    virtual bool IsPlaying() const { return playing_; }

    static void ResetForTests();  // the stand-in, stopped at 0

private:
    bool playing_ = false;
    bool paused_ = false;
    float startPosition_ = 0.0f;
    double startedAt_ = 0.0;  // unscaled time of the last start or resume
};

}  // namespace game
