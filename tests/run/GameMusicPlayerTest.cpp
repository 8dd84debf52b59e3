#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "framework/ResourceCache.h"
#include "run/GameMusicPlayer.h"
#include "run/MusicPlayer.h"
#include "BuildPaths.h"

namespace {

using game::GameMusicPlayer;
using game::Player;

// Built-in clips Music1, Music2 and Music36 of 120 s; without the level module every level is
// built in.
class GameMusicPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        engine::Resources::AddRoot(std::filesystem::path(GAME_SOURCE_DIR) / "tests/run/data");
        GameMusicPlayer::ResetForTests();
        music = GameMusicPlayer::init();
    }
    void TearDown() override {
        GameMusicPlayer::ResetForTests();
        game::MusicPlayer::ResetForTests();
        engine::Engine::Reset();
    }
    void Frames(int count, float dt = 0.1f) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Step(dt);
        }
    }
    engine::AudioSource& Source() { return *music->player.GetAudioSource(); }

    GameMusicPlayer* music = nullptr;
};

TEST_F(GameMusicPlayerTest, InitIsOncePerProcessAndBecomesTheRunsPlayer) {
    EXPECT_EQ(GameMusicPlayer::init(), music);
    EXPECT_EQ(&game::MusicPlayer::mInstance(), music);
    EXPECT_FALSE(Source().playOnAwake);
    EXPECT_TRUE(Source().loop);
}

TEST_F(GameMusicPlayerTest, MenuTrackAskedAgainKeepsPlayingAndARunOnItRestartsFromZero) {
    music->PlaySceneMenuMusic(2);
    Frames(30);
    EXPECT_NEAR(music->GetCurrentTime(), 3.0f, 0.01f);
    EXPECT_EQ(music->mLastComeInNumber, 2);
    const int32_t plays = Source().playCount();

    music->mLastComeInNumber = -1;  // another caller asked for another track meanwhile
    music->PlaySceneMenuMusic(2);   // same clip in the source: nothing restarts
    EXPECT_EQ(Source().playCount(), plays);
    EXPECT_EQ(music->mLastComeInNumber, -1);

    music->mLastComeInNumber = 2;
    music->loadGameMusic(2);  // already in the source
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 1.0f);
    music->setVolume(1.0f);
    music->PlayScencGameMusic(2, 7.0f);  // the start time is ignored on a restart
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 0.0f);
    EXPECT_FLOAT_EQ(Source().volume, 1.0f);
    Frames(10);
    EXPECT_NEAR(music->GetCurrentTime(), 1.0f, 0.01f);
}

TEST_F(GameMusicPlayerTest, AnotherLevelsRunPlaysItsClipFromTheStartTimeAtTheClipVolume) {
    music->PlaySceneMenuMusic(36);
    music->loadGameMusic(1);
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 1.0f);
    EXPECT_FALSE(music->mAssetsLoadFailed);
    music->PlayScencGameMusic(1, 4.0f);
    EXPECT_EQ(Source().clip->name, "Music1");
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 4.0f);
    EXPECT_FLOAT_EQ(Source().volume, 0.9f);
    EXPECT_EQ(music->player.mState, Player::State::Playing);
}

TEST_F(GameMusicPlayerTest, PauseKeepsTheFirstPositionAndUnpauseAtZeroRestarts) {
    music->loadGameMusic(1);
    music->PlayScencGameMusic(1, std::nullopt);
    Frames(20);
    music->Pause();
    Frames(10);
    music->Pause();
    EXPECT_NEAR(music->player.m_AudioPlayerTime, 2.0f, 0.01f);
    music->Unpause();
    EXPECT_NEAR(music->GetCurrentTime(), 2.0f, 0.01f);
    music->Stop();
    EXPECT_EQ(music->player.mState, Player::State::Ready);
    music->Pause();
    music->Unpause();  // remembered position 0: from the start
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 0.0f);
    EXPECT_EQ(music->player.mState, Player::State::Playing);
    music->SetCurrentTime(33.0f);
    EXPECT_FLOAT_EQ(music->GetCurrentTime(), 33.0f);
}

TEST_F(GameMusicPlayerTest, DisabledPlayerAndBuiltInPreviewsDoNothing) {
    music->PlaySceneTryMusic(1);  // a built-in level has no preview
    EXPECT_EQ(music->mTryPlayMusic, -1);
    EXPECT_EQ(Source().playCount(), 0);
    music->isEnabled = false;
    music->PlaySceneMenuMusic(1);
    music->PlayScencGameMusic(1, std::nullopt);
    EXPECT_EQ(Source().playCount(), 0);
}

// A load starts from 0 and a load that yields no clip says so, so a loading bar waiting on it
// neither keeps the last load's figure nor waits for ever.
TEST_F(GameMusicPlayerTest, EachLoadStartsFromZeroAndAMissingClipIsReportedAsFailed) {
    music->loadGameMusic(1);
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 1.0f);
    music->assetBundleProcess(0.4f);
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 0.4f);
    music->loadGameMusic(99);  // every level has a clip; no level has track 99
    EXPECT_FLOAT_EQ(music->mAssetsLoadProcess, 1.0f);
    EXPECT_TRUE(music->mAssetsLoadFailed);
    EXPECT_EQ(music->mGameMusic, nullptr);
    music->loadGameMusic(2);
    EXPECT_FALSE(music->mAssetsLoadFailed);
}

}  // namespace
