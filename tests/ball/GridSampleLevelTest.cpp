#include <gtest/gtest.h>

#include "BallFixture.h"
#include "ball/GridBallTrack.h"
#include "engine/assets/Resources.h"
#include "foundation/Randomizer.h"
#include "level/LevelLoader.h"
#include "level/animation/TileAnimator.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/Tile.h"
#include "level/track/LevelConstructor.h"
#include "level/track/LevelDesigner.h"
#include "level/track/SegmentTracker.h"

namespace game {
namespace {

// The shipped sample world built by the track construction on the shipped pools, row by row
// ahead of the ball as a run builds it, and the ball rolling on it through the grid's adapter.
class GridSampleLevelTest : public BallFixture {
protected:
    void SetUp() override {
        BallFixture::SetUp();
        LevelDesigner::InitWorldRhythms();
        LevelDesigner::Reset();
        engine::Resources::ResetForTests();
        BufferManager::ResetForTests();
        LevelConstructor::ResetForTests();
        LevelLoader::ClearForTests();
        SegmentTracker::Reset();
        GridBallTrack::contacts = {};
        engine::GameObject::Create("Pools")->AddComponent<BufferManager>();
        BufferManager::Initialize();
        BufferManager::mergeBuffers();
        BufferManager::Initialize();
        ASSERT_TRUE(LevelLoader::ReadLevelBuckets());
        GameManagerState::SetWorldEnd = [this](int32_t rows, int32_t) { endRows = rows; };
    }
    void TearDown() override {
        GameManagerState::SetWorldEnd = nullptr;
        GameManagerState::BallTilePosition = {};
        BufferManager::ResetForTests();
        LevelConstructor::ResetForTests();
        LevelLoader::ClearForTests();
        LevelDesigner::Reset();
        BallFixture::TearDown();
    }

    void StartRun(int32_t seed) {
        Randomizer::SeedRandom(seed);
        LevelDesigner::Reset();
        LevelLoader::LoadLevelBuckets();
        GameManagerState::BallTilePosition = {2, 2};
        GameManagerState::TileBoard.ResetState();
    }

    // As the run does on each new row of the ball.
    static void NewRow(int32_t row) {
        GameManagerState::BallTilePosition.y = row;
        BufferManager::DisplayRow();
        GameManagerState::TileBoard.UpdateForBallRow(row);
        SegmentTracker::OnMoveForward();
    }

    int32_t endRows = 0;
};

TEST_F(GridSampleLevelTest, BallRollsAndJumpsThroughTheBuiltSampleWorld) {
    StartRun(1);
    GridBallTrack grid(GameManagerState::TileBoard);
    auto* go = engine::GameObject::Create("Ball");
    ball = go->AddComponent<Ball>();
    ball->track = &grid;
    ball->Initialize(2.5f, 2.0f, 0.0f);
    run = std::make_unique<MiniRun>(*ball, grid);
    run->shouldKill = nullptr;  // the tiles' kill test is not the ball's to answer
    run->followVelocity = true;
    int ends = 0;
    BallExternals::OnWorldEnd = [&ends] { ++ends; };
    BallExternals::SetGameNotDeath = [this](bool on) { run->gameNotDeath = on; };
    int jumps = 0;
    GridBallTrack::contacts.Jump = [&jumps](Tile&) { ++jumps; };
    EXPECT_FLOAT_EQ(ball->Velocity(), LevelDesigner::VelocityMin());

    // Steers to the middle of a lane with a tile ahead, as a player who sees the track does.
    const auto steer = [&] {
        const int32_t ahead = ball->RowNum() + 2;
        for (const int32_t lane : {2, 1, 3, 0, 4}) {
            if (grid.TileIsSolid(ahead, lane, false)) {
                ball->SetTargetHorizontalWorldXPos(static_cast<float>(lane) + 0.5f);
                return;
            }
        }
    };
    run->Press();
    int32_t lastRow = 2;
    bool runOut = false;
    for (int frame = 0; frame < 60 * 240 && ends == 0 && !run->over; ++frame) {
        steer();
        run->Frame();
        while (lastRow < ball->RowNum()) {
            NewRow(++lastRow);
        }
        EXPECT_EQ(TileAnimator::BallPos.y, Ball::Position.y);
        const int32_t last = GameManagerState::TileBoard.GetLastWorldRow();
        if (!runOut && endRows > 0 && ball->RowNum() >= last - endRows + 1 && !ball->IsJumping()) {
            ball->StartWorldEnd(endRows);
            runOut = true;
        }
    }
    EXPECT_FALSE(run->over) << "lost at row " << ball->RowNum();
    EXPECT_EQ(ends, 1);
    EXPECT_GT(ball->RowNum(), 100);
    EXPECT_EQ(ball->RowNum(), GameManagerState::TileBoard.GetLastWorldRow());
    EXPECT_GT(jumps, 0);
}

}  // namespace
}  // namespace game
