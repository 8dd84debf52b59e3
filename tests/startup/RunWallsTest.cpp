#include <string>

#include "HeadlessRunFixture.h"
#include "ball/Ball.h"
#include "ball/props/PropUtil.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/device/AdMediation.h"
#include "engine/scene/AudioSource.h"
#include "engine/ui/UITweener.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelInformationDataModule.h"
#include "level/UnlockDataModule.h"
#include "level/tiles/LevelFragWalls.h"
#include "level/tiles/TileTrackLink.h"
#include "run/ArchivingController.h"

namespace startup_tests {

using game::Ball;
using game::LevelFragWalls;

// While the fragment levels are locked, level 1 stands two fragment walls across its track; the
// pilot passes both, and the result page hands the two fragments to the player's count.
TEST_F(HeadlessRunTest, AnOrdinaryLevelsFragmentWallsArePassedAndTheirFragmentsReachThePlayer) {
    ASSERT_TRUE(InMenu());
    using Lock = game::UnlockDataModule::eLockState;
    const Lock lockBefore = game::UnlockDataModule::GetLockState(46);
    game::UnlockDataModule::SetLockState(46, Lock::LOCK);  // earlier tests may have opened them all
    const int32_t before = game::PropUtil::getPropCount(game::PropUtil::ID_LEVEL_FRAG);
    LaunchToPrompt();
    EXPECT_TRUE(game::LevelInformationDataModule::m_levelFragWallsApply);
    const int32_t length = game::TileTrackLink::LevelLength();
    if (LevelFragWalls::s_entries.size() == 2u) {
        EXPECT_FLOAT_EQ(LevelFragWalls::s_entries[0].m_row,
                        static_cast<float>(static_cast<int32_t>(length * 0.4f)) + 0.5f);
        EXPECT_TRUE(LevelFragWalls::s_wallObjects[1]->activeInHierarchy());
    } else {
        ADD_FAILURE() << LevelFragWalls::s_entries.size() << " walls stand instead of two";
    }
    run->PressEscape();
    BackToMenu();

    run->SetPilotActive(true);
    run->ResetResult();
    const HeadlessRun::Result result = run->Play(nullptr);
    ASSERT_TRUE(result.handedOver);
    EXPECT_EQ(result.percent, 100);
    for (const LevelFragWalls::FragWallEntry& wall : LevelFragWalls::s_entries) {
        EXPECT_TRUE(wall.m_passed) << wall.m_row;
    }
    run->SetPilotActive(false);
    run->StepUntil([] { return false; }, 60);
    EXPECT_TRUE(game::Singleton<game::ViewModuleManager>::GetInstance().IsViewOpen(
        "ReceiveUnlockLevelFragViewModule"));
    EXPECT_EQ(game::PropUtil::getPropCount(game::PropUtil::ID_LEVEL_FRAG), before + 2);
    // The popup's video reaches it through the ad policy and doubles them, once.
    const bool videoReady = engine::AdMediation::IsRewardedVideoReady();
    engine::AdMediation::SetRewardedVideoReady(true);
    run->LiftPilot();
    run->StepFrame();
    EXPECT_TRUE(run->TapObject("ReceiveUnlockLevelFragUI/btn_double"));
    run->StepUntil([] { return false; }, 30);
    EXPECT_EQ(game::PropUtil::getPropCount(game::PropUtil::ID_LEVEL_FRAG), before + 4);
    engine::AdMediation::SetRewardedVideoReady(videoReady);
    LeaveResultPagesToMenu();
    EXPECT_TRUE(InMenu());
    EXPECT_TRUE(LevelFragWalls::s_wallObjects.empty()) << "leaving the level returned the walls";
    game::UnlockDataModule::SetLockState(46, lockBefore);
}

// A checkpoint wall's line markers wait at their start until the ball is 8 rows before the wall,
// then play forward from their start, wherever an earlier play left them; the next wall's still
// wait. (They advance while the toolkit runs, which the in-game overlay holds still during play.)
// The wall sounds as the ball reaches it.
TEST_F(HeadlessRunTest, ACheckpointWallsLinesPlayWhenTheBallIsEightRowsBeforeIt) {
    ASSERT_TRUE(InMenu());
    PlayLevel(1);
    ASSERT_TRUE(GameManager::GameStarted);
    const game::ArchivingController* controller = GameManager::m_archivingController.get();
    ASSERT_NE(controller, nullptr);
    ASSERT_GE(game::ArchivingController::m_objects.size(), 2u);
    const auto tween = [](size_t wall, const char* name) {
        engine::Transform* line = game::ArchivingController::m_objects[wall]->transform()->Find(name);
        return line != nullptr ? line->gameObject()->GetComponent<engine::TweenScale>() : nullptr;
    };
    engine::TweenScale* first = tween(0, "line (1)");
    engine::TweenScale* second = tween(0, "line (2)");
    engine::TweenScale* next = tween(1, "line (1)");
    ASSERT_TRUE(first != nullptr && second != nullptr && next != nullptr);
    EXPECT_FALSE(first->enabled());
    EXPECT_FLOAT_EQ(first->tweenFactor(), 0.0f);
    // Not idle: one played to its end, one stopped halfway.
    first->SetTweenFactor(1.0f);
    second->SetTweenFactor(0.5f);
    const float checkpointY = controller->m_nextArchivingData->m_position.y;
    run->StepUntil([first] { return first->enabled() || GameManager::GameOver; }, 60 * 120);
    EXPECT_GE(Ball::Position.y + 8.5f, checkpointY);
    EXPECT_LT(Ball::Position.y + 7.5f, checkpointY);
    for (engine::TweenScale* line : {first, second}) {
        EXPECT_TRUE(line->enabled());
        EXPECT_TRUE(line->isForward());
        EXPECT_FLOAT_EQ(line->tweenFactor(), 0.0f);
    }
    EXPECT_FALSE(next->enabled());
    // Passing the wall sounds its own clip.
    engine::Transform* sound = game::ArchivingController::m_objects[0]->transform()->Find("sound");
    ASSERT_NE(sound, nullptr);
    const auto* source = sound->gameObject()->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip, engine::Resources::Load<engine::AudioClip>("Base/Sound/WallSound"));
    const int32_t plays = source->playCount();  // the pool lends the same walls to every run
    run->StepUntil([controller] { return controller->m_currentArchivingIndex >= 0 || GameManager::GameOver; },
                   60 * 10);
    ASSERT_EQ(controller->m_currentArchivingIndex, 0);
    EXPECT_EQ(source->playCount(), plays + 1);
    EXPECT_TRUE(source->isPlaying());
    LeaveLevel();
    EXPECT_TRUE(InMenu());
}

}  // namespace startup_tests
