#include <gtest/gtest.h>

#include "RunFixture.h"
#include "level/tiles/TileBallLink.h"
#include "level/track/WorldData.h"
#include "level/track/WorldTheme.h"

namespace game {
namespace {

// The handmade level of 90 rows with the checkpoints of world 7 at rows 20 and 40, played
// straight down the middle lane.
class FrameLoopEdgesTest : public RunFixture {
protected:
    // Frames until the ball is a little into that row.
    void RollInto(int32_t row) {
        FramesUntil([row] { return Ball::Position.y >= static_cast<float>(row) + 0.2f || GameManager::GameOver; });
    }
    static const ArchivingInSituData* Snapshot() {
        return GameManager::m_archivingController ? GameManager::m_archivingController->m_archivingInSituData()
                                                  : nullptr;
    }
};

// On the themes where the ball may come back a row, only a move forward runs the new-row step;
// on the others a move back runs it too.
TEST_F(FrameLoopEdgesTest, ARowChangeBackRunsTheNewRowStepOnlyOutsideTheForwardOnlyThemes) {
    struct Case {
        int32_t theme;
        bool backCounts;
    };
    const Case cases[] = {{45, false}, {46, false}, {47, false}, {48, false}, {49, false}, {52, false},
                          {53, false}, {62, false}, {63, false}, {44, true},  {50, true},  {51, true},
                          {54, true},  {61, true},  {64, true}};
    StartRun();
    int32_t row = GameManager::BallRowNum();
    for (const Case& c : cases) {
        RollInto(++row);
        ASSERT_EQ(row, GameManager::BallRowNum());
        ASSERT_EQ(row, GameManager::lastRowNum);
        LevelDesigner::WorldTheme& world = LevelDesigner::CurrentWorldTheme();
        LevelDesigner::Theme& theme = world.themes[static_cast<size_t>(world.themeIndexCurrent)];
        const int32_t own = theme.WorldThemeNumber;
        theme.WorldThemeNumber = c.theme;
        const int32_t steps = level.segmentSteps;

        GameManager::lastRowNum = row + 1;  // as if the ball had come back from the next row
        Frame();
        ASSERT_EQ(row, GameManager::BallRowNum());
        EXPECT_EQ(c.backCounts ? 1 : 0, level.segmentSteps - steps) << c.theme;
        EXPECT_EQ(c.backCounts ? row : row + 1, GameManager::lastRowNum) << c.theme;

        GameManager::lastRowNum = row - 1;  // forward counts on every theme
        Frame();
        ASSERT_EQ(row, GameManager::BallRowNum());
        EXPECT_EQ(c.backCounts ? 2 : 1, level.segmentSteps - steps) << c.theme;
        EXPECT_EQ(row, GameManager::lastRowNum) << c.theme;
        theme.WorldThemeNumber = own;
    }
}

// The in-place snapshot waits for 10 % of the level or a checkpoint reached. A hidden tile under
// the ball counts as none: the ball falls, and while the no-death switch keeps it rolling the
// snapshot stays on the tile before.
TEST_F(FrameLoopEdgesTest, TheSnapshotWaitsForTenPercentOrACheckpointAndSkipsAHiddenTileThatDropsTheBall) {
    struct Case {
        const char* what;
        int32_t length;       // the level's length in rows; 0: world 7's own, far longer than 90
        int32_t row;          // the ball is rolled into it
        bool hiddenRow;       // the tiles of that row are hidden
        bool noDeath;         // the debug panel's switch
        int32_t snapshotRow;  // -1: no snapshot
    };
    const Case cases[] = {
        {"below 10 %, before any checkpoint", 0, 18, false, false, -1},
        {"below 10 %, after the checkpoint of row 20", 0, 22, false, false, 22},
        {"before 10 % of 90 rows", 90, 7, false, false, -1},
        {"past 10 % of 90 rows", 90, 14, false, false, 14},
        {"a hidden row past 10 % of 90 rows", 90, 14, true, false, 13},
        {"a hidden row crossed without death", 90, 14, true, true, 13},
    };
    LevelDesigner::WorldData& world = LevelDesigner::CurrentWorldData();
    const int32_t ownLength = world.Length;
    ASSERT_GT(ownLength, 1000);
    for (const Case& c : cases) {
        Restart();
        world.Length = c.length > 0 ? c.length : ownLength;
        StartRun();
        world.Length = ownLength;  // read by the set-up only
        if (c.hiddenRow) {
            RollInto(c.row - 1);
            for (int32_t lane = 0; lane < RunLevel::kLanes; ++lane) {
                Tile* tile = level.TileAt(c.row, lane);
                ASSERT_NE(nullptr, tile) << c.what;
                tile->IsHidden = true;
            }
        }
        GameManager::Not_Death = c.noDeath;
        RollInto(c.row);
        Frames(2);
        GameManager::Not_Death = false;
        EXPECT_EQ(c.hiddenRow && !c.noDeath, GameManager::GameOver) << c.what;
        const ArchivingInSituData* snapshot = Snapshot();
        if (c.snapshotRow < 0) {
            EXPECT_EQ(nullptr, snapshot) << c.what;
        } else {
            ASSERT_NE(nullptr, snapshot) << c.what;
            EXPECT_EQ(c.snapshotRow, snapshot->m_rowNumber) << c.what;
        }
    }
}

// An in-place revive from a snapshot taken on the second floor puts the ball at z -6.5 and the
// camera back to local z -6; one from the first floor puts the ball on the main floor and
// leaves the camera where a run starts it.
TEST_F(FrameLoopEdgesTest, AnInPlaceReviveFromTheSecondFloorResumesThereWithTheCameraBack) {
    struct Case {
        EFloor floor;
        float ballZ;
        bool cameraBack;
    };
    for (const Case& c : {Case{EFloor::One, Ball::MainFloorZ, false}, Case{EFloor::Two, -6.5f, true}}) {
        Restart();
        StartRun();
        const float cameraZ = camera->transform()->localPosition().z;
        ASSERT_NE(-6.0f, cameraZ);
        RollInto(22);  // past the checkpoint of row 20: the snapshot follows the ball
        GameManager::KillBall(TileDangerType::Danger, false);
        ASSERT_TRUE(GameManager::GameOver);
        ArchivingInSituData* snapshot = GameManager::m_archivingController->m_archivingInSituData();
        ASSERT_NE(nullptr, snapshot);
        snapshot->m_floor = c.floor;

        GameManager::archivingType = EArchivingType::InSitu;
        GameManager::ArchivingEndGame(false);
        ASSERT_TRUE(GameManager::runReady);
        EXPECT_FLOAT_EQ(c.ballZ, GameManager::BallPosition().z) << static_cast<int>(c.floor);
        EXPECT_NEAR(snapshot->m_position.y, GameManager::BallPosition().y, 1e-4f);
        EXPECT_FLOAT_EQ(c.cameraBack ? -6.0f : cameraZ, camera->transform()->localPosition().z)
            << static_cast<int>(c.floor);
    }
}

// The tile test covers the ball and, in clone mode, the clone on the mirrored lane: a dangerous
// tile under the ball costs a life, one under the clone ends the run without one.
TEST_F(FrameLoopEdgesTest, ADangerousTileKillsTheBallOrItsCloneOnTheMirroredLane) {
    struct Case {
        const char* what;
        int32_t lane;  // of the dangerous tile at row 16
        bool clone;
        bool dies;
        int32_t livesTaken;
    };
    const Case cases[] = {
        {"under the ball", 1, false, true, 1},
        {"under the clone", 3, true, true, 0},
        {"on the clone's lane without a clone", 3, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        level.Danger(16, c.lane);
        BuildScene();
        Frame();
        FramesUntil([] { return GameInput::m_isListen; });
        Frame(engine::TouchPhase::Began, 360.0f);
        for (int i = 0; i < 30; ++i) {
            Frame(engine::TouchPhase::Moved, 280.0f);  // steer to lane 1
        }
        ASSERT_EQ(GameManager::BallTileNum(), 1);
        ASSERT_LT(Ball::Position.y, 15.0f);
        Ball* ball = GameManager::theBall();
        ASSERT_NE(nullptr, ball);
        if (c.clone) {
            TileBallLink::ShowEffect("CloneBall", true);
        }
        const int32_t lives = PropUtil::Get_Ball();
        FramesUntil([] { return GameManager::GameOver || Ball::Position.y > 18.0f; }, 300);
        EXPECT_EQ(GameManager::GameOver, c.dies);
        EXPECT_EQ(lives - PropUtil::Get_Ball(), c.livesTaken);
        if (c.dies) {
            EXPECT_EQ(GameManager::BallRowNum(), 16);
            EXPECT_TRUE(RunCallLog::Contains("Music.Stop"));
        }
    }
}

// A hidden row drops the ball; in the hidden mode of level 4 each new row shows the hidden tiles
// six rows ahead, so the ball rolls over them.
TEST_F(FrameLoopEdgesTest, TheHiddenModeShowsHiddenTilesSixRowsAhead) {
    for (const bool hiddenMode : {false, true}) {
        SCOPED_TRACE(hiddenMode ? "hidden mode" : "normal");
        Restart();
        for (int32_t lane = 0; lane < RunLevel::kLanes; ++lane) {
            level.Hidden(24, lane);
        }
        StartRun();
        TileBallLink::IsLv4OHiddenMode = hiddenMode;
        FramesUntil([] { return GameManager::GameOver || Ball::Position.y > 26.0f; }, 600);
        EXPECT_EQ(GameManager::GameOver, !hiddenMode);
        EXPECT_EQ(level.TileAt(24, 2) != nullptr && !level.TileAt(24, 2)->IsHidden, hiddenMode);
        TileBallLink::IsLv4OHiddenMode = false;
    }
}

}  // namespace
}  // namespace game
