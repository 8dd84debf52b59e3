/*
 * Tests the tutorial prompt by two routes: GameManager::showTutorial, which decides from the
 * profiler's counts whether to open it, and GameHud::ShowTutorial, which opens it outright. Both
 * tests wait for the yes button, tap it and read from GameManager's statics which restart was
 * asked for: pendingEndGame for a run from its start, restartInPlace for one from a kept
 * checkpoint. pendingEndGame is cleared before each tap, since these statics keep their value from
 * one tap to the next.
 */
#include "pages/ingame/TutorialViewModule.h"

#include <gtest/gtest.h>

#include "pages/ingame/IngameFixture.h"
#include "run/ArchivingController.h"
#include "run/GameManager.h"

namespace {

using game::GameHud;
constexpr const char* kTutorial = "TutorialViewModule";

// A profiler that has counted a given number of games and no tutorial yet.
struct Games final : game::IPlayerProfiler {
    // Written by the tests; the gameplay callbacks leave it alone, so the count stands still while
    // the manager runs.
    int32_t games = 0;
    int32_t tutorials = 0;
    void OnGameplayStart() override {}
    void OnGameplayEnd() override {}
    void OnDeath() override {}
    void OnRecordingStart() override {}
    // Feeds TutorialNumber, through which the next showTutorial call learns that a prompt has
    // already been counted.
    void OnTutorial() override { ++tutorials; }
    int32_t TutorialNumber() const override { return tutorials; }
    int32_t GameNumber() const override { return games; }
    bool HavePurchasedPremium() const override { return false; }
};

class TutorialViewModuleTest : public uitest::IngameFixture {
protected:
    void SetUp() override {
        IngameFixture::SetUp();
        // The hook gets the address of a member, so it is good just as long as this fixture lives.
        game::RunExternals::SetProfiler(&profiler);
        GameHud::Initialize(Parts());
    }
    bool YesShown() const {
        // The hierarchy is asked, so a button under a hidden parent counts as hidden, and a
        // missing object reads as not shown.
        engine::GameObject* yes = Object(kTutorial, "btn_yes");
        return yes != nullptr && yes->activeInHierarchy();
    }
    Games profiler;
};

// The prompt comes with the set number of games played, once; its yes shows 1.5 s later and
// restarts the run from its start.
TEST_F(TutorialViewModuleTest, ThePromptShowsAfterTheSetNumberOfGamesAndItsYesRestartsTheRun) {
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
    // One game short of the threshold must not open the prompt; the exact number, set next, must.
    profiler.games = game::RunTuning::GamesBeforeFirstTutorial - 1;
    manager->showTutorial();
    EXPECT_FALSE(views->IsViewOpen(kTutorial));
    profiler.games = game::RunTuning::GamesBeforeFirstTutorial;
    views->OpenView("MainViewModule");
    manager->showTutorial();
    ASSERT_TRUE(views->IsViewOpen(kTutorial));
    EXPECT_FALSE(views->IsViewOpen("MainViewModule"));  // the tutorial closes the overlay
    EXPECT_EQ(LabelText(kTutorial, "Label_prompt"), Text(27));
    EXPECT_EQ(LabelText(kTutorial, "Label_info"), Text(282));
    EXPECT_EQ(LabelText(kTutorial, "btn_yes/label_yes"), Text(58));
    EXPECT_FALSE(YesShown());
    // At 60 frames a second the 1.5 s wait is 90 frames: 60 are too few, and 60 + 31 = 91 are just
    // past it.
    Frames(60);
    EXPECT_FALSE(YesShown());
    Frames(31);
    ASSERT_TRUE(YesShown());
    // Without a controller there is no checkpoint to return to, so yes has to take the way from
    // the start.
    game::GameManager::m_archivingController.reset();
    game::GameManager::pendingEndGame = false;
    TapOn(kTutorial, "btn_yes");
    EXPECT_TRUE(game::GameManager::pendingEndGame);
    EXPECT_FALSE(views->IsViewOpen(kTutorial));
    profiler.games = 10;
    game::GameManager::PausedStart = false;
    manager->showTutorial();  // counted once: never again
    EXPECT_FALSE(views->IsViewOpen(kTutorial));
}

// With a checkpoint or an in-place snapshot in the run, yes restarts there; without, from the start.
TEST_F(TutorialViewModuleTest, YesRestartsAtTheRunsCheckpointWhenItHasOne) {
    // The second row matters most: a controller that exists but holds nothing must not pass for a
    // checkpoint.
    const struct {
        const char* name;
        bool controller, checkpoint, snapshot;
        bool fromCheckpoint;
    } cases[] = {{"no checkpoint controller", false, false, false, false},
                 {"a controller with nothing kept", true, false, false, false},
                 {"a reached checkpoint", true, true, false, true},
                 {"an in-place snapshot", true, false, true, true}};
    game::GameManager::reclaimPools = [](bool) {};  // no track to take back
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        game::GameManager::m_archivingController.reset();
        if (c.controller) {
            auto controller = std::make_unique<game::ArchivingController>(3);
            if (c.checkpoint) {
                // Default figures will do, because the case turns on whether a checkpoint was
                // reached and not on where.
                game::ArchivingController::figures = [] { return game::ArchivingController::RunFigures{}; };
                controller->m_nextArchivingData = game::ArchivingData{};
                controller->Reach();
                game::ArchivingController::figures = nullptr;
            }
            if (c.snapshot) {
                controller->CreateInSituData();
            }
            game::GameManager::m_archivingController = std::move(controller);
        }
        game::GameManager::pendingEndGame = false;
        game::GameManager::restartInPlace = false;
        // Opens the prompt without going through showTutorial, so these cases need no game count.
        GameHud::ShowTutorial();
        Frames(91);
        ASSERT_TRUE(YesShown());
        TapOn(kTutorial, "btn_yes");
        EXPECT_EQ(game::GameManager::restartInPlace, c.fromCheckpoint);
        // The two requests exclude each other: each case must raise one flag and leave the other
        // down.
        EXPECT_EQ(game::GameManager::pendingEndGame, !c.fromCheckpoint);
        EXPECT_FALSE(views->IsViewOpen(kTutorial));
    }
    game::GameManager::m_archivingController.reset();
    game::GameManager::reclaimPools = nullptr;
    game::GameManager::pendingEndGame = false;
    game::GameManager::restartInPlace = false;
}

}  // namespace
