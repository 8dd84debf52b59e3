#include <string>

#include "HeadlessRunFixture.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "level/tiles/TileTrackLink.h"
#include "ball/props/PropUtil.h"
#include "meta/events/ClimbTowerWalls.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "startup/TowerWiring.h"
#include "pages/result/ResultNeighbours.h"

namespace startup_tests {

using game::ClimbingTowerDataModule;
using game::ClimbTowerWalls;

// A floor started from the tower page is a tower run: the wall stands at half the level and
// the pilot meets it; leaving the paused run costs a tower health point, not a life, and ends
// the tower run.
TEST_F(HeadlessRunTest, ATowerRunPlacesItsHalfWallAndThePilotPassesIt) {
    ASSERT_TRUE(InMenu());
    auto* tower = game::Singleton<game::DataModuleManager>::GetInstance().GetModule<ClimbingTowerDataModule>(
        "ClimbingTowerDataModule");
    ASSERT_NE(tower, nullptr);
    ASSERT_EQ(tower->GetCurrentTowerLevel(), 1);
    const int32_t level = tower->GetCurrentFloorLevel();
    game::PropUtil::Set_health(5);

    run->ResetResult();
    run->SetPilotActive(false);
    game::Singleton<game::ViewModuleManager>::GetInstance().OpenView("ClimbingTowerViewModule");
    run->StepFrame();
    run->TapObject("ClimbingTowerUI/texture_level_1");  // the page goes with the tap
    EXPECT_TRUE(ClimbingTowerDataModule::isTowerRun);
    run->StepUntil([] { return LevelSetUp() && GameManager::backKeyEnabled; }, 900);
    ASSERT_TRUE(LevelSetUp());
    EXPECT_EQ(GameManager::WorldNum(), level);
    EXPECT_TRUE(game::LevelExternals::TowerRun());

    ASSERT_NE(game::CurrentTowerWalls(), nullptr);
    ASSERT_EQ(ClimbTowerWalls::PlacedWalls().size(), 1u);
    const int32_t length = game::TileTrackLink::LevelLength();
    const float height = ClimbTowerWalls::PlacedWalls()[0].height;
    EXPECT_FLOAT_EQ(height, static_cast<float>(length / 2) + 0.5f);
    ASSERT_GT(length, 100) << "a level long enough to meet the wall in";
    EXPECT_FALSE(ClimbTowerWalls::PlacedWalls()[0].passed);

    // The floor's prompt shows once, before the start; the pilot starts once it has gone.
    auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    EXPECT_TRUE(views.IsViewOpen("ToastViewModule"));
    run->StepUntil([&views] { return !views.IsViewOpen("ToastViewModule"); }, 600);
    run->SetPilotActive(true);
    const int32_t wallRow = static_cast<int32_t>(height);
    run->StepUntil([wallRow] { return GameManager::BallRowNum() > wallRow || (GameManager::GameStarted && GameManager::GameOver); }, 60 * 600);
    ASSERT_GT(GameManager::BallRowNum(), wallRow) << "the pilot reached the wall's row";
    EXPECT_TRUE(ClimbTowerWalls::PlacedWalls()[0].passed);

    const int32_t lives = game::PropUtil::health();
    run->SetPilotActive(false);
    run->PressEscape();  // pause
    run->StepFrame();
    run->PressEscape();  // leave
    BackToMenu();
    EXPECT_TRUE(InMenu());
    EXPECT_EQ(game::PropUtil::health(), lives - 1);
    EXPECT_FALSE(game::LevelExternals::TowerRun());
    EXPECT_TRUE(ClimbTowerWalls::PlacedWalls().empty()) << "the walls went back to the pool";
}

// In a tower run, keys bought in the fill popup refill the health and mark the tower page, so
// that closing the page then leaves the run for the menu instead of going back to it.
TEST_F(HeadlessRunTest, ARefillBoughtInATowerRunLeavesTheRunWhenTheTowerPageCloses) {
    ASSERT_TRUE(InMenu());
    auto* tower = game::Singleton<game::DataModuleManager>::GetInstance().GetModule<ClimbingTowerDataModule>(
        "ClimbingTowerDataModule");
    ASSERT_NE(tower, nullptr);
    tower->SetCurrentTowerLevel(1);
    tower->SetTowerPhase(static_cast<int32_t>(ClimbingTowerDataModule::EPhase::Play));
    game::PropUtil::Set_health(5);
    auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();

    run->ResetResult();
    run->SetPilotActive(false);
    run->LiftPilot();  // a finger left down by an earlier run would make the tap a move
    views.OpenView("ClimbingTowerViewModule");
    run->StepFrame();
    ASSERT_TRUE(run->TapObject("ClimbingTowerUI/texture_level_1"));
    run->StepUntil([] { return LevelSetUp() && GameManager::backKeyEnabled; }, 900);
    ASSERT_TRUE(LevelSetUp());
    run->StepUntil([&views] { return !views.IsViewOpen("ToastViewModule"); }, 600);

    game::PropUtil::Set_YaoShi(0);
    game::PropUtil::Set_health(0);  // the refill button shows only on an empty health
    views.OpenView("ClimbingTowerViewModule");
    run->StepFrame();
    ASSERT_TRUE(views.IsViewOpen("ClimbingTowerViewModule"));
    ASSERT_TRUE(run->TapObject("ClimbingTowerUI/btn_fill"));
    ASSERT_TRUE(views.IsViewOpen("FillHealthViewModule"));
    run->TapObject("FillHealthUI/btn_item");
    run->StepUntil([&views] { return !views.IsViewOpen("FillHealthViewModule"); }, 120);
    EXPECT_EQ(game::PropUtil::health(), 5);
    EXPECT_EQ(game::PropUtil::Get_YaoShi(), 1);  // three bought, two spent

    run->TapObject("ClimbingTowerUI/close");
    BackToMenu();
    EXPECT_TRUE(InMenu());
    EXPECT_FALSE(game::LevelExternals::TowerRun());
}

// A tower run's half reported by the result page leaves the floor's reward waiting; the tower
// page fills the floor's mask and hands the reward to the level reward popup, which grants it.
TEST_F(HeadlessRunTest, TheTowerPageHandsAWaitingRewardToTheRewardPopup) {
    ASSERT_TRUE(InMenu());
    auto* tower = game::Singleton<game::DataModuleManager>::GetInstance().GetModule<ClimbingTowerDataModule>(
        "ClimbingTowerDataModule");
    ASSERT_NE(tower, nullptr);
    tower->SetCurrentTowerLevel(1);
    tower->SetTowerPhase(1);
    tower->WriteFloorProgress(0);
    game::EncodeConfig::SetConfigUnecode("KEY_CLIMB_TOWER_LEVEL_REWARD_STATE1", "3");
    game::PropUtil::Set_health(5);
    game::ResultNeighbours::SetFloorProgress(70);
    ASSERT_TRUE(tower->IsTowerIdle());
    const int32_t fragments = game::PropUtil::getPropCount(1014);
    const int32_t expected = tower->floors.at(1).rewards[0].roleFragments;

    auto& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    views.OpenView("ClimbingTowerViewModule");
    run->StepUntil([&views] { return views.IsViewOpen("LevelRewardViewModule"); }, 60 * 4);
    EXPECT_TRUE(views.IsViewOpen("LevelRewardViewModule"));
    EXPECT_EQ(game::PropUtil::getPropCount(1014), fragments + expected);
    EXPECT_EQ(tower->GetTowerPhase(), 1);
    EXPECT_EQ(tower->GetCurrentTowerLevel(), 1) << "the half reward keeps the floor";
    views.CloseAllViews();
    run->StepUntil(InMenu, 120);
    EXPECT_TRUE(InMenu());
}

}  // namespace startup_tests
