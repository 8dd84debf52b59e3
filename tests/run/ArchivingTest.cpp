/*
 * Tests the checkpoints of a run from the stored asset to the colours shown after a resume.
 * ArchivingManager turns a level's nodes into track positions; ArchivingController takes that
 * list, tells when the ball is in the next checkpoint's row, records the run's figures on reaching
 * it and manages the walls. ArchivingInSituData replays remembered ball states, and
 * ArchivingCushion runs a timed colour cycle frame by frame. Much of this state and many hooks are
 * static, so each test has to set them up and clear them again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/assets/Resources.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ParticleSystem.h"
#include "level/LevelExternals.h"
#include "run/ArchivingController.h"
#include "run/ArchivingCushion.h"
#include "run/ArchivingManager.h"
#include "run/GameInput.h"
#include "run/RunState.h"
#include "BuildPaths.h"

namespace {

using game::ArchivingController;
using game::ArchivingInSituData;
using game::ArchivingManager;
using game::EBallState;

std::filesystem::path TestData() {
    return std::filesystem::path(GAME_SOURCE_DIR) / "tests/run/data";
}

// The checkpoint asset of tests/run/data: level 1 with two nodes, level 46 with one, level 7
// twice (the first entry counts).
class ArchivingTest : public ::testing::Test {
protected:
    // Whatever an earlier test loaded or created is dropped before the test's own asset folder is
    // added, because the checkpoint list, the walls and the figures hook are static and outlive a
    // controller.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        engine::Resources::AddRoot(TestData());
        ArchivingManager::UnLoadArchivingDatas();
        ArchivingController::m_objects.clear();
        ArchivingController::figures = nullptr;
        game::LevelExternals::ResetForTests();
    }
    void TearDown() override {
        ArchivingController::m_objects.clear();
        ArchivingController::figures = nullptr;
        ArchivingManager::UnLoadArchivingDatas();
        game::LevelExternals::ResetForTests();
        engine::Resources::ResetForTests();
        engine::Engine::Reset();
    }
};

TEST_F(ArchivingTest, NodesBecomeTrackPositionsOnTheSheetOfTheirLevel) {
    struct Case {
        int32_t level;
        size_t count;
        engine::Vector3 first;
    };
    for (const Case c : {Case{1, 2, {2.0f, 1199.5f, 0.0f}}, Case{46, 1, {2.0f, 1699.5f, 0.0f}},
                         Case{7, 2, {3.0f, 20.5f, 0.0f}}}) {
        const auto* list = ArchivingManager::GetArchivingDatasByLevelNumber(c.level);
        ASSERT_NE(nullptr, list) << c.level;
        ASSERT_EQ(c.count, list->size()) << c.level;
        EXPECT_EQ(c.first, list->front().m_position) << c.level;
        // The row is not filled in by loading; it becomes 20 for level 7 once the checkpoint is
        // reached, as a later test shows.
        EXPECT_EQ(0, list->front().m_rowNumber);
    }
    // A level without an entry gives null rather than an empty list, so callers have to check the
    // pointer.
    EXPECT_EQ(nullptr, ArchivingManager::GetArchivingDatasByLevelNumber(2));
    // Both long sheets, and only they, count from 1699.
    for (const auto& [level, y] : {std::pair{46, 1699.5f}, std::pair{47, 1199.5f}, std::pair{48, 1699.5f}}) {
        EXPECT_EQ((engine::Vector3{2.0f, y, 0.0f}), ArchivingManager::Convert(level, {}).m_position) << level;
    }
    EXPECT_EQ("ArchivingData{ m_position=(2.0, 1199.5, 0.0),m_rowNumber=0,m_time=0,m_progress=0,"
              "m_startingDistance=0,m_speed=0,m_themeIndexCurrent=0,m_themeIndexGenerating=0 }",
              ArchivingManager::GetArchivingDatasByLevelNumber(1)->front().ToString());
}

TEST_F(ArchivingTest, ACheckpointIsReachedWhileTheBallIsInItsRow) {
    ArchivingController controller(7);  // next checkpoint at y 20.5: row 20
    struct Case {
        float y;
        bool on;
    };
    // The row is the whole part of y, closed below and open above: 20.0 and 20.999 both give row
    // 20, while 19.99 gives 19 and 21.0 gives 21.
    for (const Case c : {Case{19.99f, false}, Case{20.0f, true}, Case{20.999f, true}, Case{21.0f, false}}) {
        EXPECT_EQ(c.on, controller.IsArchiving({0.0f, c.y, 0.0f})) << c.y;
    }
    EXPECT_TRUE(controller.IsArchiving({0.0f, 12.0f + 8.0f, 0.0f}));  // the approach window, 8 rows earlier
}

TEST_F(ArchivingTest, LevelsWithoutCheckpointsAndTowerRunsHaveNone) {
    // Level 1 has two nodes in the asset, so a count of 0 can come only from the tower hook.
    game::LevelExternals::IsTowerRun = [] { return true; };
    ArchivingController tower(1);
    EXPECT_EQ(0, tower.CheckpointCount());
    tower.CreateArchivingObjects();
    EXPECT_TRUE(ArchivingController::m_objects.empty());
    // The hook has to go before the next controllers are built, or they would be empty for the
    // tower's reason and the ignore list would not be tested.
    game::LevelExternals::IsTowerRun = nullptr;
    const std::vector<int32_t> ignore = {1};
    EXPECT_EQ(0, ArchivingController(1, &ignore).CheckpointCount());
    ArchivingController none(2);
    // The ball stands in row 0 here, so a missing next checkpoint must not be taken for one at row
    // 0.
    EXPECT_FALSE(none.IsArchiving({2.5f, 0.0f, 0.0f}));
    none.Reach();  // nothing to record, nothing fails
    EXPECT_EQ(nullptr, none.m_currentArchivingData());
}

TEST_F(ArchivingTest, ReachingRecordsTheRunAndPlaysTheWallsEffect) {
    struct Case {
        float ballX;
        float effectX;
        bool sounds;
    };
    // Both results fit the middle of the ball's column less the wall's own x of 2.5: for 3.7 that
    // is 3.5 - 2.5 = 1.0. For -0.3 the column is 0 and not -1, which gives 0.5 - 2.5 = -2.0.
    for (const Case c : {Case{3.7f, 1.0f, true}, Case{-0.3f, -2.0f, false}}) {
        ArchivingController controller(7);
        controller.CreateArchivingObjects();
        ASSERT_EQ(2u, ArchivingController::m_objects.size());
        // The wall stands one row past its checkpoint, at y 21.5 for 20.5, and at x 2.5 although
        // the checkpoint's own x is 3.0.
        EXPECT_EQ(engine::Vector3(2.5f, 21.5f, 0.0f), ArchivingController::m_objects[0]->transform()->position());
        // In order: time, progress, starting distance, current theme, generating theme, ball x and
        // whether sounds are on. The hook must be in place before Reach, which takes the figures
        // from it.
        ArchivingController::figures = [&c] {
            return ArchivingController::RunFigures{12.5f, 0.25f, 500, 2, 3, c.ballX, c.sounds};
        };
        engine::Transform* wall = ArchivingController::m_objects[0]->transform();
        auto* sparks = wall->Find("tx_chenkpoint_after/lizi")->gameObject()->GetComponent<engine::ParticleSystem>();
        auto* sound = wall->Find("sound")->gameObject()->GetComponent<engine::AudioSource>();
        // Counts are taken beforehand and compared as differences, so a play during creation would
        // not disturb the result.
        const int32_t sparksBefore = sparks->playCount();
        const int32_t soundBefore = sound->playCount();
        controller.ReachBefore();
        controller.Reach();
        const game::ArchivingData* reached = controller.m_currentArchivingData();
        ASSERT_NE(nullptr, reached);
        EXPECT_EQ(20, reached->m_rowNumber);
        EXPECT_FLOAT_EQ(12.5f, reached->m_time);
        EXPECT_FLOAT_EQ(0.25f, reached->m_progress);
        EXPECT_FLOAT_EQ(500.0f, reached->m_startingDistance);
        EXPECT_EQ(2, reached->m_themeIndexCurrent);
        EXPECT_EQ(3, reached->m_themeIndexGenerating);
        // The first reach makes entry 0 the current one and moves the next one on to the second
        // checkpoint, at y 40.5.
        EXPECT_EQ(0, controller.m_currentArchivingIndex);
        ASSERT_TRUE(controller.m_nextArchivingData.has_value());
        EXPECT_FLOAT_EQ(40.5f, controller.m_nextArchivingData->m_position.y);

        EXPECT_FLOAT_EQ(c.effectX, wall->Find("tx_chenkpoint_after")->localPosition().x);
        EXPECT_EQ(sparksBefore + 1, sparks->playCount());
        EXPECT_EQ(soundBefore + (c.sounds ? 1 : 0), sound->playCount());

        // The second reach uses up the last of the two checkpoints. With no next one left, even a
        // ball exactly at y 40.5 is no longer at a checkpoint.
        controller.Reach();
        EXPECT_FALSE(controller.m_nextArchivingData.has_value());  // past the last one
        EXPECT_FALSE(controller.IsArchiving({2.5f, 40.5f, 0.0f}));
        controller.DestroyArchivingObjects();
    }
}

TEST_F(ArchivingTest, AResumeHidesTheWallOfItsCheckpointAndShowsTheOthers) {
    ArchivingController controller(7);
    controller.CreateArchivingObjects();
    // No figures hook is set in this test, so Reach must also manage without one.
    controller.Reach();
    controller.CreateArchivingObjects();  // the resume puts every wall back
    controller.CloseArchiving();
    // Still two walls after creating them twice: the second call replaces the list and does not
    // add to it.
    ASSERT_EQ(2u, ArchivingController::m_objects.size());
    // The hidden wall is that of the current checkpoint, entry 0. The next one stays at 40.5, so
    // the run goes on towards the wall still shown.
    EXPECT_FALSE(ArchivingController::m_objects[0]->activeSelf());
    EXPECT_TRUE(ArchivingController::m_objects[1]->activeSelf());
    EXPECT_FLOAT_EQ(40.5f, controller.m_nextArchivingData->m_position.y);
    controller.DestroyArchivingObjects();
    EXPECT_TRUE(ArchivingController::m_objects.empty());
}

TEST(ArchivingInSituData, TheReplayedStatesToggleTheSteeringUnlessExcepted) {
    // There is no fixture here, so the static list is emptied by hand before use.
    ArchivingInSituData::stateList.clear();
    std::vector<bool> effects;
    ArchivingInSituData::showReverseEffect = [&effects](bool shown) { effects.push_back(shown); };
    ArchivingInSituData::AddState(EBallState::reverse);
    // The start tile stands for the reverse state, so this is a duplicate and the list stays at
    // one entry. The end tile, checked below, maps to None.
    ArchivingInSituData::AddState(game::TileVal::BeanLv32StartReverse);  // already there
    EXPECT_EQ(1u, ArchivingInSituData::stateList.size());
    ArchivingInSituData::RemoveState(EBallState::None);  // absent: nothing
    EXPECT_EQ(1u, ArchivingInSituData::stateList.size());
    EXPECT_EQ(EBallState::reverse, ArchivingInSituData::GetBallState(game::TileVal::BeanLv32StartReverse));
    EXPECT_EQ(EBallState::None, ArchivingInSituData::GetBallState(game::TileVal::BeanLv32EndReverse));

    game::GameInput::m_IsReverse = false;
    // None excepts nothing, so the stored reverse state flips the steering from false to true. The
    // effect hook has been called exactly once by then, which also shows that adding a state does
    // not call it.
    ArchivingInSituData::EatBean(EBallState::None);
    EXPECT_TRUE(game::GameInput::m_IsReverse);
    EXPECT_EQ(std::vector<bool>{true}, effects);
    // Put back by hand because the state toggles: without this, a skipped replay could not be told
    // from a steering value left over from above.
    game::GameInput::m_IsReverse = false;
    ArchivingInSituData::EatBean(EBallState::reverse);  // the tile it starts on toggles it itself
    EXPECT_FALSE(game::GameInput::m_IsReverse);

    ArchivingInSituData::RemoveState(game::TileVal::BeanLv32StartReverse);
    EXPECT_TRUE(ArchivingInSituData::stateList.empty());
    // The hook holds a reference to the local effects vector and must not outlive this test.
    ArchivingInSituData::showReverseEffect = nullptr;

    const ArchivingInSituData fresh;
    EXPECT_EQ(engine::Vector3::zero(), fresh.m_position);
    EXPECT_EQ(game::EFloor::One, fresh.m_floor);
    EXPECT_FLOAT_EQ(0.0f, fresh.m_animationTime[6][4]);
}

// At 30 frames per second the sum of 90 float steps stays just below 3 s, so the cushion runs
// a 91st frame; the colour changes on every frame whose running count is a multiple of 4.
TEST(ArchivingCushion, ThreeSecondsCycleTheColoursEveryFourthFrameAndRestoreTheBall) {
    engine::Engine::Reset();
    struct Case {
        game::DeviceQuality quality;
        int32_t intervalBefore;
        int32_t changes;  // multiples of 4 among the running counts
    };
    // The count is tested before it goes up, so 91 frames see the starting value up to that value
    // plus 90. From 0 the multiples of 4 are 0 to 88, which is 23; from 1 they are 4 to 88, only
    // 22; from 2 and 3 they are 4 to 92, again 23.
    for (const Case c : {Case{game::DeviceQuality::High, 0, 23}, Case{game::DeviceQuality::High, 1, 22},
                         Case{game::DeviceQuality::High, 2, 23}, Case{game::DeviceQuality::High, 3, 23},
                         Case{game::DeviceQuality::Pour, 0, 23}}) {
        game::DeviceQualityChecker::SetDeviceQuality(c.quality);
        game::RunState::archivingType = game::EArchivingType::InSitu;
        std::vector<engine::Color> colours;
        std::vector<int32_t> indexes;
        int breaths = 0;
        std::vector<bool> effects;
        // In order: the breath, called once a frame; the effect switch, called once in the whole
        // run, with false; the colour; and the colour index.
        game::ArchivingCushion::ballLook = {[&breaths](float) { ++breaths; },
                                            [&effects](bool on) { effects.push_back(on); },
                                            [&colours](engine::Color colour) { colours.push_back(colour); },
                                            [&indexes](int32_t index) { indexes.push_back(index); }};
        game::ArchivingCushion cushion;
        cushion.m_interval = c.intervalBefore;
        cushion.OnStart(3.0f);
        EXPECT_TRUE(cushion.IsOpen());
        int frames = 0;
        while (cushion.IsOpen()) {
            // OnUpdate is given no time, so the engine's frame has to advance before it is called.
            engine::Engine::Step(1.0f / 30.0f);
            cushion.OnUpdate();
            ++frames;
        }
        EXPECT_EQ(91, frames);
        EXPECT_EQ(91, breaths);
        EXPECT_EQ(std::vector<bool>{false}, effects);
        if (c.quality == game::DeviceQuality::Pour) {
            EXPECT_TRUE(colours.empty());  // indexes only, and the own index at the end
            // One more than the changes, because the last entry puts the ball's own look back: 23
            // changes give 24 entries. The cycle has seven steps, 0 to 6, so entry 7 is 0 again.
            ASSERT_EQ(static_cast<size_t>(c.changes + 1), indexes.size());
            EXPECT_EQ(0, indexes[0]);
            EXPECT_EQ(6, indexes[6]);
            EXPECT_EQ(0, indexes[7]);
        } else {
            ASSERT_EQ(static_cast<size_t>(c.changes + 1), colours.size());
            EXPECT_EQ(engine::Color(0.0f, 0.0f, 1.0f, 1.0f), colours[0]);
            EXPECT_EQ(engine::Color(1.0f, 0.0f, 0.0f, 1.0f), colours[6]);
        }
        cushion.OnUpdate();  // closed: nothing
        EXPECT_EQ(91, breaths);
    }
    // The hooks refer to variables of the loop body that are gone by now, and the run type and
    // quality are static, so all of them are reset for later tests.
    game::ArchivingCushion::ballLook = {};
    game::RunState::archivingType = game::EArchivingType::None;
    game::DeviceQualityChecker::SetDeviceQuality(game::DeviceQuality::High);
    engine::Engine::Reset();
}

}  // namespace
