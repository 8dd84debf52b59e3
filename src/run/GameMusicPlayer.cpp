/*
 * Plays menu music, run music and level previews through one Player, taking each clip from a base
 * or a pack path. Run music needs two calls in order: loadGameMusic fills mGameMusic and reports
 * through the progress and failure fields, then PlayScencGameMusic starts the clip. Menu music and
 * previews load and start in one call. mLastComeInNumber decides whether a track is replayed,
 * loaded or released, so the point at which each method updates it matters.
 */
#include "run/GameMusicPlayer.h"

#include <string>

#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/AssetBundleCache.h"
#include "framework/DataModuleManager.h"
#include "framework/ResourceCache.h"
#include "level/LevelInformationDataModule.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "render/materials/MaterialManager.h"

namespace game {
namespace {

constexpr int32_t kMenuTrack = 36;
constexpr float kClipVolume = 0.9f;
const std::string kBasePrefix = "Base/Music/Music";
const std::string kPackPrefix = "Pack/Music/Music";

std::string BasePath(int32_t track) {
    return kBasePrefix + std::to_string(track);
}

std::string PackPath(int32_t track) {
    return kPackPrefix + std::to_string(track);
}

}  // namespace

// Later calls return the first channel. The host component owns the channel and s_instance is only
// a plain pointer to it. Install comes last, so that nobody reaches the channel through
// MusicPlayer before its audio player is created.
GameMusicPlayer* GameMusicPlayer::init() {
    if (s_instance != nullptr) {
        return s_instance;
    }
    engine::GameObject* object = engine::GameObject::Create("MusicPlayer");
    auto* host = object->AddComponent<MusicPlayerHost>();
    host->channel = std::make_unique<GameMusicPlayer>();
    s_instance = host->channel.get();
    s_instance->pitch = 1.0f;
    s_instance->player.createAudioPlayer(object);
    engine::DontDestroyOnLoad(object);
    MusicPlayer::Install(s_instance);
    return s_instance;
}

void MusicPlayerHost::OnDestroy() {
    // The comparison keeps a host whose channel is no longer the current one from dropping a newer
    // instance.
    if (GameMusicPlayer::Instance() == channel.get()) {
        GameMusicPlayer::ResetForTests();
    }
}

void GameMusicPlayer::ResetForTests() {
    if (s_instance != nullptr) {
        MusicPlayer::Install(nullptr);
    }
    s_instance = nullptr;
}

bool GameMusicPlayer::IsReadQtx() {
    const MaterialManager* materials = MaterialManager::m_materialManager();
    return materials != nullptr && materials->IsReadQtx();
}

// Without the level module every level counts as built in.
bool GameMusicPlayer::IsBaseLevel(int32_t track) {
    const auto* login = Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
    return login == nullptr || login->IsBaseLevel(track);
}

bool GameMusicPlayer::isPlayAssetBundle(int32_t track) const {
    return !IsBaseLevel(track);
}

bool GameMusicPlayer::ifAssetMusicExists(int32_t track) const {
    if (!IsReadQtx()) {
        return true;
    }
    const bool exists = AssetBundleCache::Exists(PackPath(track));
    GameLog::Log("res = " + std::string(exists ? "True" : "False") + "number = " + std::to_string(track));
    return exists;
}

const std::shared_ptr<engine::AudioClip>& GameMusicPlayer::DefaultMusic() {
    // A failed load leaves the field null, so the next call tries again.
    if (mDefaultMusic == nullptr) {
        mDefaultMusic = ResourceCache::Load<engine::AudioClip>(BasePath(kMenuTrack));
    }
    return mDefaultMusic;
}

void GameMusicPlayer::PlaySceneMenuMusic(int32_t track, std::optional<float> skip) {
    if (!isEnabled) {
        return;
    }
    mTryPlayMusic = -1;
    GameLog::Log("PlaySceneMenuMusic = " + std::to_string(track));
    GameLog::Log("mLastComeInNumber = " + std::to_string(mLastComeInNumber));
    // For a track with a level record or a trial world, every state but UNLOCK, temporary unlocks
    // included, falls back to the menu track. This must come before the comparison below: with 36
    // current, a locked level 12 turns into 36 and counts as already current.
    const bool hasInfo = LevelInformationDataModule::GetRecord(track) != nullptr || UnlockDataModule::IsTrialWorld(track);
    if (hasInfo && UnlockDataModule::GetLockState(track) != UnlockDataModule::eLockState::UNLOCK) {
        track = kMenuTrack;
    }
    if (track != mLastComeInNumber) {
        LoadAndPlayMenuMusic(track, skip.value_or(0.0f));
    } else if (isPlayAssetBundle(mLastComeInNumber)) {
        player.play(DefaultMusic(), kClipVolume, pitch, skip.value_or(0.0f));
    } else {
        player.RePlayMusic();
    }
}

void GameMusicPlayer::LoadAndPlayMenuMusic(int32_t track, float skip) {
    GameLog::Log("PlaySceneMenuMusic load Menu");
    std::shared_ptr<engine::AudioClip> clip;
    if (track != kMenuTrack && !isPlayAssetBundle(track)) {
        clip = ResourceCache::Load<engine::AudioClip>(BasePath(track));
    } else {
        clip = DefaultMusic();
    }
    const engine::AudioSource* source = player.GetAudioSource();
    // Different tracks can share a clip: 36 and any pack track both resolve to the default one. If
    // the source already holds a clip of that name, it is left undisturbed, skip is ignored and
    // mLastComeInNumber keeps its value.
    if (source != nullptr && source->clip != nullptr && clip != nullptr && source->clip->name == clip->name) {
        return;
    }
    player.play(clip, kClipVolume, pitch, skip);
    // The old track is unloaded only after the new clip went to the player, and its number is
    // overwritten last because the path is built from it. The initial -1 and tracks 0 and 1 are
    // not unloaded.
    if (mLastComeInNumber >= 2) {
        GameLog::Log("UNLOAD music for menu  " + std::to_string(mLastComeInNumber));
        ResourceCache::Unload({BasePath(mLastComeInNumber)});
        ResourceCache::ReleaseUnused();
    }
    mLastComeInNumber = track;
}

void GameMusicPlayer::loadGameMusic(int32_t track) {
    engine::Debug::Log("loadGameMusic Number= " + std::to_string(track));  // in every build
    // Reset ahead of every branch, so that a loading bar cannot take the previous load's result
    // for this one. isEnabled is not tested here, so loading also runs with music switched off.
    mAssetsLoadProcess = 0.0f;
    mAssetsLoadFailed = false;
    if (isPlayAssetBundle(track)) {
        if (IsReadQtx()) {
            // On this path OnGameMusicLoaded reports the end, not the lines below. An asset of
            // another type becomes null in the cast and so counts as a failed load.
            AssetBundleCache::LoadAsync<engine::AudioClip>(
                PackPath(track),
                [this, track](const std::string&, std::shared_ptr<engine::Asset> loaded) {
                    GameLog::Log(" AssetBundleManager  LoadAsync obj = " + std::string(loaded ? loaded->name : "null"));
                    OnGameMusicLoaded(track, std::dynamic_pointer_cast<engine::AudioClip>(loaded));
                },
                [this](float progress) { assetBundleProcess(progress); }, track);
            return;
        }
        mGameMusic = ResourceCache::Load<engine::AudioClip>(PackPath(track));
    } else {
        // The current base track is not loaded again and mGameMusic stays as it was;
        // PlayScencGameMusic makes the same comparison and replays instead of playing mGameMusic.
        if (track == mLastComeInNumber) {
            mAssetsLoadProcess = 1.0f;
            return;
        }
        GameLog::Log("reloadGameMusic Number= " + std::to_string(track));
        mGameMusic = ResourceCache::Load<engine::AudioClip>(BasePath(track));
    }
    mAssetsLoadFailed = mGameMusic == nullptr;
    mAssetsLoadProcess = 1.0f;
}

void GameMusicPlayer::OnGameMusicLoaded(int32_t track, std::shared_ptr<engine::AudioClip> clip) {
    // Must be read before the next line moves the clip away.
    mAssetsLoadFailed = clip == nullptr;
    mGameMusic = clip != nullptr ? std::move(clip) : mDefaultMusic;
    // With 12 current and 15 arriving, 12 is released and 15 becomes current. When the current
    // track itself was loaded again nothing is released, as that would drop the new clip.
    if (track != mLastComeInNumber && mLastComeInNumber >= 2) {
        ReleaseGameMusic(mLastComeInNumber);
    }
    mLastComeInNumber = track;
    mAssetsLoadProcess = 1.0f;
}

void GameMusicPlayer::ReleaseGameMusic(int32_t track) {
    GameLog::Log("unloadGameMusic Number= " + std::to_string(track));
    if (IsReadQtx()) {
        AssetBundleCache::Unload(PackPath(track));
        AssetBundleCache::StopLoad(track);
    } else {
        ResourceCache::Unload({PackPath(track)});
        ResourceCache::StopLoad(track);
    }
}

void GameMusicPlayer::PlayScencGameMusic(int32_t track, std::optional<float> skip) {
    if (!isEnabled) {
        return;
    }
    mTryPlayMusic = -1;
    GameLog::Log("PlayScencGameMusic = " + std::to_string(track));
    // After a bundle load OnGameMusicLoaded has already stored this number, so the first test
    // alone would choose a replay; the second makes the newly loaded pack clip start.
    if (track != mLastComeInNumber || isPlayAssetBundle(track)) {
        GameLog::Log("PlayScencGameMusic load");
        mLastComeInNumber = track;
        player.play(mGameMusic, kClipVolume, pitch, skip.value_or(0.0f));
        return;
    }
    player.RePlayMusic();
}

void GameMusicPlayer::PlaySceneTryMusic(int32_t track, std::optional<float> skip) {
    // Only pack tracks have previews, and asking again for the one in mTryPlayMusic does nothing.
    // A preview leaves mLastComeInNumber unchanged.
    if (!isEnabled || track == mTryPlayMusic || !isPlayAssetBundle(track)) {
        return;
    }
    GameLog::Log("PlaySceneTryMusic = " + std::to_string(track));
    const float from = skip.value_or(0.0f);
    if (IsReadQtx()) {
        AssetBundleCache::LoadAsync<engine::AudioClip>(
            PackPath(track),
            [this, track, from](const std::string&, std::shared_ptr<engine::Asset> loaded) {
                GameLog::Log("AssetBundleManager = " + std::string(loaded ? loaded->name : "null"));
                auto clip = std::dynamic_pointer_cast<engine::AudioClip>(loaded);
                player.StopMusic();
                player.play(clip != nullptr ? clip : mDefaultMusic, kClipVolume, pitch, from);
                if (track != mTryPlayMusic && mTryPlayMusic >= 2) {
                    AssetBundleCache::Unload(PackPath(mTryPlayMusic));
                    AssetBundleCache::StopLoad(mLastComeInNumber);
                }
                mTryPlayMusic = track;
            },
            nullptr, track);
        return;
    }
    auto clip = ResourceCache::Load<engine::AudioClip>(PackPath(track));
    mTryPlayMusic = track;
    player.StopMusic();
    player.play(clip, kClipVolume, pitch, from);
}

void GameMusicPlayer::Pause() {
    if (isEnabled) {
        player.PauseMusic();
    }
}

void GameMusicPlayer::Unpause() {
    if (isEnabled) {
        player.UnPause();
    }
}

void GameMusicPlayer::Stop() {
    if (isEnabled) {
        player.StopMusic();
    }
}

void GameMusicPlayer::setVolume(float volume) {
    if (isEnabled) {
        player.SetVolume(volume);
    }
}

void GameMusicPlayer::setPitch(float value) {
    if (isEnabled) {
        player.SetPitch(value);
    }
}

void GameMusicPlayer::setMute(bool mute) {
    if (isEnabled) {
        player.mute(mute);
    }
}

float GameMusicPlayer::SetCurrentTime(float seconds) {
    engine::AudioSource* source = player.GetAudioSource();
    // Without a source that holds a clip there is nothing to seek in, and the call has no effect.
    if (source != nullptr && source->clip != nullptr) {
        source->SetTime(seconds);
    }
    return 0.0f;
}

float GameMusicPlayer::GetCurrentTime() const {
    const engine::AudioSource* source = player.GetAudioSource();
    return source != nullptr && source->clip != nullptr ? source->time() : 0.0f;
}

bool GameMusicPlayer::IsPlaying() const {
    return player.mState == Player::State::Playing;
}

void GameMusicPlayer::assetBundleProcess(float progress) {
    GameLog::Log("assetBundleProcess f= " + std::to_string(progress));
    mAssetsLoadProcess = progress;
}

}  // namespace game
