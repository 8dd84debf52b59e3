#include "ui/framework/TopViewModule.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "framework/RoutineSlots.h"
#include "run/GameMusicPlayer.h"

namespace {

using game::GameMusicPlayer;
using game::TopViewModule;

// The overlay's bar over a downloadable level, whose music comes as a bundle: the bar waits for
// the music load past 0.9 and finishes once when it is done or has failed.
class TopViewModuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        TopViewModule::ResetForTests();
        TopViewModule::IsBaseLevel = [](int32_t n) { return n != kDownloadLevel; };
        GameMusicPlayer::ResetForTests();
        music = GameMusicPlayer::init();
    }
    void TearDown() override {
        GameMusicPlayer::ResetForTests();
        TopViewModule::ResetForTests();
        engine::Engine::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    static constexpr int32_t kDownloadLevel = 40;
    static void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) {
            engine::Engine::Step(0.05f);
        }
    }
    void Show() {
        TopViewModule::ShowLoadingBar(true, level, [this] { ++finished; });
    }

    int32_t level = kDownloadLevel;
    int finished = 0;
    GameMusicPlayer* music = nullptr;
};

TEST_F(TopViewModuleTest, ASlowMusicLoadHoldsTheBarUntilItIsDone) {
    music->mAssetsLoadProcess = 0.0f;
    Show();
    Seconds(3.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_GT(TopViewModule::progress, 0.9f);
    EXPECT_LE(std::stoi(TopViewModule::label), 99);
    music->assetBundleProcess(0.6f);
    Seconds(0.5f);
    EXPECT_EQ(finished, 0);
    music->assetBundleProcess(1.0f);
    Seconds(0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(TopViewModule::progress, 1.0f);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::ENTER_GAME_LOADING));
    Seconds(1.0f);
    EXPECT_EQ(finished, 1);  // once
}

TEST_F(TopViewModuleTest, AFailedLoadEndsTheWaitInsteadOfHoldingForEver) {
    music->loadGameMusic(99);  // no level has track 99: no bundle, no built-in clip, the load fails at once
    EXPECT_TRUE(music->mAssetsLoadFailed);
    Show();
    Seconds(1.5f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TopViewModuleTest, ARepeatedLoadStartsFromZeroAndDoesNotFinishOnTheLastFigure) {
    music->assetBundleProcess(1.0f);  // the previous load's end
    music->loadGameMusic(level);
    music->mAssetsLoadFailed = false;  // as a bundle load still under way would stand
    music->mAssetsLoadProcess = 0.0f;
    Show();
    Seconds(2.0f);
    EXPECT_EQ(finished, 0);
    // A second show while the first still waits replaces it and finishes once.
    Show();
    music->assetBundleProcess(1.0f);
    Seconds(1.5f);
    EXPECT_EQ(finished, 1);
}

}  // namespace
