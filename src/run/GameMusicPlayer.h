#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AudioClip.h"
#include "engine/scene/Component.h"
#include "run/MusicPlayer.h"
#include "run/Player.h"

namespace game {

// The game's one music channel: menu music, the run's music and the previews of a level's
// music, from built-in resources or downloaded bundles, keyed by track (level) number; track 36
// is the default menu track. Installed as the run's music player by init.
class GameMusicPlayer : public MusicPlayer {
public:
    static GameMusicPlayer* init();  // once per process: the "MusicPlayer" object kept across loads
    static GameMusicPlayer* Instance() { return s_instance; }

    void PlaySceneMenuMusic(int32_t track, std::optional<float> skip = std::nullopt);
    void loadGameMusic(int32_t track);
    void PlayScencGameMusic(int32_t track, std::optional<float> skip) override;
    void PlaySceneTryMusic(int32_t track, std::optional<float> skip = std::nullopt);
    bool ifAssetMusicExists(int32_t track) const;
    bool isPlayAssetBundle(int32_t track) const;
    void Pause() override;
    void Unpause() override;
    void Stop() override;
    void SetVolume(float volume) override { setVolume(volume); }
    void setVolume(float volume);
    void setPitch(float pitch);
    void setMute(bool mute);
    float SetCurrentTime(float seconds);
    float GetCurrentTime() const;
    float GetTime() const override { return GetCurrentTime(); }
    void SetTime(float seconds) override { SetCurrentTime(seconds); }
    bool IsPlaying() const override;
    void assetBundleProcess(float progress);

    // Progress of the latest game-music load: 0 when it starts, 1 when it is done. A load that
    // ended without a clip sets the failure flag, so a waiting loading bar goes on.
    float mAssetsLoadProcess = 0.0f;
    bool mAssetsLoadFailed = false;

    Player player;
    float pitch = 1.0f;
    bool isEnabled = true;
    int32_t mLastComeInNumber = -1;
    int32_t mTryPlayMusic = -1;
    std::shared_ptr<engine::AudioClip> mDefaultMusic;
    std::shared_ptr<engine::AudioClip> mGameMusic;

    static void ResetForTests();  // drops the instance; the run's stand-in answers again

private:
    void LoadAndPlayMenuMusic(int32_t track, float skip);
    void OnGameMusicLoaded(int32_t track, std::shared_ptr<engine::AudioClip> clip);
    void ReleaseGameMusic(int32_t track);
    const std::shared_ptr<engine::AudioClip>& DefaultMusic();
    static bool IsReadQtx();
    static bool IsBaseLevel(int32_t track);

    static inline GameMusicPlayer* s_instance = nullptr;
};

// The component on the "MusicPlayer" object: owns the channel for the life of the process.
class MusicPlayerHost : public engine::ComponentOf<MusicPlayerHost> {
public:
    std::unique_ptr<GameMusicPlayer> channel;
    void OnDestroy() override;
};

}  // namespace game
