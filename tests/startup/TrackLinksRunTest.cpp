#include <string>

#include "HeadlessRunFixture.h"
#include "level/GameManagerState.h"
#include "level/TileVal.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileContact.h"
#include "run/TrackAdapter.h"

namespace startup_tests {
namespace {

using game::GameManagerState;
using game::Tile;
using game::TileVal;

bool Is(const Tile* tile, TileVal value) {
    return tile != nullptr && tile->TypeVal == static_cast<int32_t>(value);
}

// The first row ahead of the ball whose five tiles are fragile ground, or -1.
int32_t FragileRowAhead() {
    const game::TileGrid& grid = GameManagerState::TileBoard;
    for (int32_t row = GameManager::BallRowNum() + 2; row < grid.GetEndRow(); ++row) {
        int32_t fragile = 0;
        for (int32_t lane = 0; lane < 5; ++lane) {
            const Tile* tile = grid.Get(row, lane);
            fragile += tile != nullptr && tile->IsFragile ? 1 : 0;
        }
        if (fragile == 5) {
            return row;
        }
    }
    return -1;
}

// A red trigger ahead of the ball with a red laser in the rows it reaches, or none.
Tile* TriggerAhead(Tile*& laser) {
    const game::TileGrid& grid = GameManagerState::TileBoard;
    for (int32_t row = GameManager::BallRowNum() + 2; row < grid.GetEndRow(); ++row) {
        for (int32_t lane = 0; lane < 5; ++lane) {
            Tile* trigger = grid.Get(row, lane);
            if (!Is(trigger, TileVal::TriggerRedLaser) || trigger->isTrigger) {
                continue;
            }
            for (int32_t r = row - 1; r <= row + trigger->rangeRow; ++r) {
                for (int32_t l = lane - 1; l <= lane + 1; ++l) {
                    Tile* there = grid.Get(r, l);
                    if ((Is(there, TileVal::EnemyRedLaserH) || Is(there, TileVal::EnemyRedLaserV)) &&
                        there->Index.x == trigger->Index.x) {
                        laser = there;
                        return trigger;
                    }
                }
            }
        }
    }
    return nullptr;
}

}  // namespace

// World 1's rows of fragile ground are sections: the ball touches one tile, the whole row falls.
TEST_F(HeadlessRunTest, AFragileRowFallsWholeOnceTheBallHasCrossedIt) {
    ASSERT_TRUE(InMenu());
    PlayLevel(1);
    ASSERT_TRUE(GameManager::GameStarted);
    int32_t row = -1;
    run->StepUntil([&row] { return (row = FragileRowAhead()) >= 0; }, 3000);
    ASSERT_GE(row, 0) << "no whole fragile row came into view";
    run->StepUntil([row] { return GameManager::BallRowNum() >= row + 3 || GameManager::GameOver; }, 600);
    ASSERT_FALSE(GameManager::GameOver) << "the ball died on row " << GameManager::BallRowNum();
    for (int32_t lane = 0; lane < 5; ++lane) {
        const Tile* tile = GameManagerState::TileBoard.Get(row, lane);
        ASSERT_NE(tile, nullptr);
        EXPECT_TRUE(tile->IsFallen) << "lane " << lane;
    }
    LeaveLevel();
    EXPECT_TRUE(InMenu());
}

// A trigger the ball touches in the run turns off the lasers of its rows on the run's grid, and
// only once: the row count it checks them against comes from the track.
TEST_F(HeadlessRunTest, ATriggerTurnsOffTheLasersOfItsRowsOnTheRunsGrid) {
    ASSERT_TRUE(InMenu());
    PlayLevel(31);
    ASSERT_TRUE(GameManager::GameStarted);
    Tile* trigger = nullptr;
    Tile* laser = nullptr;
    run->StepUntil([&] { return (trigger = TriggerAhead(laser)) != nullptr || GameManager::GameOver; }, 6000);
    ASSERT_NE(trigger, nullptr) << "no red trigger came into view";
    ASSERT_NE(laser->dangerType, game::TileDangerType::Null);
    game::TrackAdapter& track = game::TrackAdapter::Instance();
    EXPECT_TRUE(track.IsLaserTriggerPending(*trigger));
    track.TriggerLaser(*trigger);  // what the run does when the ball touches it
    EXPECT_TRUE(trigger->isTrigger);
    EXPECT_FALSE(track.IsLaserTriggerPending(*trigger));
    EXPECT_EQ(laser->dangerType, game::TileDangerType::Null);
    LeaveLevel();
    EXPECT_TRUE(InMenu());
}

}  // namespace startup_tests
