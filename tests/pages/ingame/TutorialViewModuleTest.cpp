#include "pages/ingame/TutorialViewModule.h"

#include <gtest/gtest.h>

#include "pages/ingame/IngameFixture.h"
#include "run/GameManager.h"

namespace {

using game::GameHud;
constexpr const char* kTutorial = "TutorialViewModule";

// A profiler that has counted a given number of games and no tutorial yet.
struct Games final : game::IPlayerProfiler {
    int32_t games = 0;
    int32_t tutorials = 0;
    void OnGameplayStart() override {}
    void OnGameplayEnd() override {}
    void OnDeath() override {}
    void OnRecordingStart() override {}
    void OnTutorial() override { ++tutorials; }
    int32_t TutorialNumber() const override { return tutorials; }
    int32_t GameNumber() const override { return games; }
    bool HavePurchasedPremium() const override { return false; }
};

class TutorialViewModuleTest : public uitest::IngameFixture {
protected:
    void SetUp() override {
        IngameFixture::SetUp();
        game::RunExternals::SetProfiler(&profiler);
        GameHud::Initialize(Parts());
    }
    bool YesShown() const {
        engine::GameObject* yes = Object(kTutorial, "btn_yes");
        return yes != nullptr && yes->activeInHierarchy();
    }
    Games profiler;
};

// The prompt comes with the set number of games played, once; its yes shows 1.5 s later and
// restarts the run from its start.
TEST_F(TutorialViewModuleTest, ThePromptShowsAfterTheSetNumberOfGamesAndItsYesRestartsTheRun) {
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<game::GameManager>();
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
    EXPECT_EQ(LabelText(kTutorial, "label_yes"), Text(58));
    EXPECT_FALSE(YesShown());
    Frames(60);
    EXPECT_FALSE(YesShown());
    Frames(31);
    ASSERT_TRUE(YesShown());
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

}  // namespace
