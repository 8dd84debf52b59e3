#include <string>
#include <vector>

#include "HeadlessRunFixture.h"
#include "level/GameManagerState.h"
#include "level/tiles/Tile.h"

namespace startup_tests {

// What the pilot sees on the real track: a cell on the ball's lane a few rows ahead is shown
// as an enemy or as gone, and the ball is on another lane when it gets there.
TEST_F(HeadlessRunTest, ThePilotSteersAroundWhatItSeesOnItsLaneAhead) {
    struct Case {
        const char* what;
        void (*show)(game::Tile&);
        void (*restore)(game::Tile&);
    };
    const std::vector<Case> cases = {
        {"an enemy", [](game::Tile& t) { t.type = game::TileType::Enemy; t.dangerType = game::TileDangerType::Riser; },
         [](game::Tile& t) { t.type = game::TileType::Ground; t.dangerType = game::TileDangerType::Null; }},
        {"a tile gone", [](game::Tile& t) { t.IsFallen = true; }, [](game::Tile& t) { t.IsFallen = false; }},
    };
    ASSERT_TRUE(InMenu());
    LaunchToPrompt();
    run->SetPilotActive(true);
    int32_t after = 20;
    for (const Case& c : cases) {
        run->StepUntil([after] { return GameManager::BallRowNum() > after; }, 1200);
        const int32_t row = GameManager::BallRowNum() + 8;
        const int32_t lane = GameManager::BallTilePosition().x;
        game::Tile* tile = game::GameManagerState::TileBoard.Get(row, lane);
        ASSERT_NE(tile, nullptr) << c.what;
        const game::TileType type = tile->type;
        const game::TileDangerType danger = tile->dangerType;
        ASSERT_EQ(type, game::TileType::Ground) << c.what << ": the test needs a plain floor ahead";
        c.show(*tile);
        run->StepUntil([row] { return GameManager::BallRowNum() >= row; }, 600);
        EXPECT_NE(GameManager::BallTilePosition().x, lane) << c.what << " on lane " << lane << ", row " << row;
        c.restore(*tile);
        tile->type = type;
        tile->dangerType = danger;
        after = row + 10;
    }
    run->SetPilotActive(false);
    run->PressEscape();
    run->PressEscape();
    BackToMenu();
    EXPECT_TRUE(InMenu());
}

}  // namespace startup_tests
