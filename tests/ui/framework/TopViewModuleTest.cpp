/*
 * Checks the cover view that hides a level entry: its loading bar, its fade and the callbacks that
 * follow them. A test opens the cover, starts a bar with a level and a callback, and steps frames
 * while the music player's load state decides whether the bar may finish. The bar's progress, its
 * percent label, the callback counter and the routine slot are then compared. The music player and
 * the preferences are shared static state, so the fixture renews them around the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UIPanel.h"
#include "framework/EventMessage.h"
#include "run/GameMusicPlayer.h"
#include "ui/framework/CommonPagesFixture.h"

namespace {

using game::GameMusicPlayer;
using game::TopViewModule;
constexpr const char* kTop = "TopViewModule";
// A bar for this level ends after about a second without any music progress, while one for
// kDownloadLevel waits for the music load to finish or fail.
constexpr int32_t kBaseLevel = 3;
constexpr int32_t kDownloadLevel = 40;

class TopViewModuleTest : public uitest::CommonPagesFixture {
protected:
    // The preferences get a fresh in-memory store before the music player is built again, so
    // values written by one test do not reach the next. The two load fields are then set to a load
    // that has neither failed nor advanced.
    void SetUp() override {
        CommonPagesFixture::SetUp();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        GameMusicPlayer::ResetForTests();
        music = GameMusicPlayer::init();
        music->mAssetsLoadFailed = false;
        music->mAssetsLoadProcess = 0.0f;
    }
    // The music player is reset while the in-memory store is still in place; the store is taken
    // away last.
    void TearDown() override {
        GameMusicPlayer::ResetForTests();
        CommonPagesFixture::TearDown();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    TopViewModule* Cover() const { return View<TopViewModule>(kTop); }
    // As a level entry does it: open the cover, then start its bar.
    void Enter(int32_t level) {
        // The view must be opened first, because opening resets the bar's level and callback and
        // would discard a bar started earlier.
        views->OpenView(kTop);
        Cover()->ShowLoadingBar(true, level, [this] { ++finished; });
    }
    std::string Percent() const { return LabelText(kTop, "Label_process"); }
    bool LoadingShown() const { return Object(kTop, "Loading")->activeSelf(); }

    int finished = 0;
    GameMusicPlayer* music = nullptr;
};

// The callback comes on the tenth 0.1 s tick, at either frame rate.
TEST_F(TopViewModuleTest, ABuiltInLevelFinishesOnceAfterTenTicks) {
    for (const float dt : {1.0f / 60.0f, 1.0f / 30.0f}) {
        finished = 0;
        Enter(kBaseLevel);
        EXPECT_TRUE(LoadingShown());
        std::set<int> seen;
        int frames = 0;
        // The frame limit ends the loop if the callback does not come: 600 frames are 10 s at 60
        // frames per second and 20 s at 30.
        while (finished == 0 && frames < 600) {
            engine::Engine::Step(dt);
            ++frames;
            // The label ends in a percent sign; stoi reads the leading digits and stops there.
            const int shown = std::stoi(Percent());
            EXPECT_LE(shown, 99);
            // Integer division groups the values by tens, so 47 counts as 4 and both 90 and 99
            // count as 9.
            seen.insert(shown / 10);
        }
        EXPECT_EQ(finished, 1) << dt;
        // The tolerance grows with the frame length: at 1/60 s it allows 58 to 62 frames, at 1/30
        // s 28 to 32.
        EXPECT_NEAR(frames * dt, 1.0f, 2.5f * dt) << dt;
        EXPECT_EQ(Percent(), "99%");
        EXPECT_FLOAT_EQ(Cover()->progress(), 1.0f);
        EXPECT_EQ(seen.size(), 10u);  // 10 % to 90 %, then 99 %
        Seconds(1.0f, dt);
        EXPECT_EQ(finished, 1) << dt;
        views->CloseView(kTop);
    }
}

TEST_F(TopViewModuleTest, ASlowMusicLoadHoldsTheBarAndAFailedOneEndsTheWait) {
    Enter(kDownloadLevel);
    // Three times what a built-in level needs, so it is the missing music that holds the bar,
    // below 99 %.
    Seconds(3.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_GT(Cover()->progress(), 0.9f);
    const int held = std::stoi(Percent());
    EXPECT_GE(held, 90);
    EXPECT_LE(held, 98);
    music->assetBundleProcess(0.6f);
    Seconds(0.5f);
    EXPECT_EQ(finished, 0);
    music->assetBundleProcess(1.0f);
    // Slightly more than one 0.1 s tick, enough for the waiting bar to notice the finished load.
    Seconds(0.12f);
    EXPECT_EQ(finished, 1);
    views->CloseView(kTop);

    music->loadGameMusic(99);  // no level has track 99: the load fails at once
    ASSERT_TRUE(music->mAssetsLoadFailed);
    finished = 0;
    Enter(kDownloadLevel);
    Seconds(1.1f);
    EXPECT_EQ(finished, 1);
}

TEST_F(TopViewModuleTest, AMusicLoadThatNeverEndsTimesOutAndClosesTheCoverWithoutTheSceneChange) {
    Enter(kDownloadLevel);
    // The wait ends at 20 s: the cover is still open at 19.9 s and closed at 20.1 s.
    Seconds(19.9f);
    EXPECT_TRUE(views->IsViewOpen(kTop));
    Seconds(0.2f);
    EXPECT_FALSE(views->IsViewOpen(kTop));
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::ENTER_GAME_LOADING));
    // A load that completes after the timeout must not bring the callback back.
    music->assetBundleProcess(1.0f);
    Seconds(1.0f);
    EXPECT_EQ(finished, 0);
}

TEST_F(TopViewModuleTest, ClosingEveryViewStopsABarSoItsSceneChangeNeverRuns) {
    Enter(kBaseLevel);
    Seconds(0.5f);
    views->CloseAllViews();
    Seconds(2.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::ENTER_GAME_LOADING));
}

TEST_F(TopViewModuleTest, ARepeatedLoadCountsFromZeroAndFinishesOnceWithTheLastCallback) {
    Enter(kDownloadLevel);
    Seconds(2.0f);
    int second = 0;
    Cover()->ShowLoadingBar(true, kBaseLevel, [&] { ++second; });  // a new load while the first waits
    EXPECT_FLOAT_EQ(Cover()->progress(), 0.0f);
    EXPECT_LE(std::stoi(Percent()), 8);
    Seconds(0.5f);
    EXPECT_EQ(second, 0);
    // 1.05 s after the second call, which is enough for its ten ticks counted from zero. The 2 s
    // spent on the first load do not count, and the first callback has been replaced.
    Seconds(0.55f);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(finished, 0);
    // Reopening forgets the bar's level and callback and hides the loading group.
    views->OpenView(kTop);
    EXPECT_EQ(Cover()->targetLevel(), -1);
    EXPECT_FLOAT_EQ(Cover()->progress(), 0.0f);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(TopViewModuleTest, HidingTheBarStoresTheLevelAndStartsNoTick) {
    views->OpenView(kTop);
    const std::string before = Percent();
    Cover()->ShowLoadingBar(false, kBaseLevel, [this] { ++finished; });
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(Cover()->targetLevel(), kBaseLevel);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::ENTER_GAME_LOADING));
    Seconds(2.0f);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Percent(), before);
}

TEST_F(TopViewModuleTest, TheFadeBringsTheCoverToFullAlphaAndOnlyTheLastCallbackRuns) {
    views->OpenView(kTop);
    int first = 0;
    int second = 0;
    Cover()->PlayProgressTween([&] { ++first; }, 0.4f, 0.0f, 1.0f);
    // Halfway through the first fade, so an alpha below 0.2 after the second call shows a restart
    // from 0 and not a continuation.
    Seconds(0.2f);
    Cover()->PlayProgressTween([&] { ++second; }, 0.4f, 0.0f, 1.0f);
    auto* panel = pool->m_topView->GetComponent<engine::UIPanel>();
    EXPECT_LT(panel->alpha, 0.2f);  // started over
    // Past the second fade's 0.4 s, with a little room for the frame step.
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Seconds(0.5f);
    EXPECT_EQ(second, 1);
}

}  // namespace
