#include <algorithm>
#include <map>
#include <string>

#include "HeadlessRunFixture.h"
#include "level/GameManagerState.h"
#include "level/tiles/Tile.h"

namespace startup_tests {
namespace {

using game::GameManagerState;
using game::Tile;

// Every piece a tile from the ball's row on holds, against the tiles holding it: a piece held twice, or a
// ground held by a tile that shows none, is a piece left over from a root's earlier use.
std::string SharedPieces() {
    const game::TileGrid& grid = GameManagerState::TileBoard;
    std::map<const engine::Transform*, const Tile*> holders;
    std::string faults;
    for (int32_t row = std::max(grid.FirstRow(), GameManager::BallRowNum()); row < grid.GetEndRow(); ++row) {
        for (int32_t lane = 0; lane < 5; ++lane) {
            const Tile* tile = grid.Get(row, lane);
            if (tile == nullptr || !tile->IsInUse || !tile->IsGeoDisplayed) {
                continue;
            }
            if (tile->m_GeoTransform && (tile->PrefabID.IsNull || tile->IsGeoHidden)) {
                faults += tile->ToString() + " holds a ground it does not show; ";
            }
            for (const auto* piece :
                 {&tile->m_GeoTransform, &tile->m_AdditionTransform, &tile->AnimTransform,
                  &tile->AltAnimTransform, &tile->ShadowTransform, &tile->PickupTransform}) {
                const bool scoredPickup =
                    tile->IsScored && piece != &tile->m_GeoTransform;  // given back when collected
                if (!*piece || scoredPickup) {
                    continue;
                }
                const auto [at, added] = holders.emplace(piece->Get(), tile);
                if (!added && at->second != tile) {
                    faults += tile->ToString() + " and " + at->second->ToString() + " hold " +
                              (*piece)->gameObject()->name + "; ";
                }
            }
        }
    }
    return faults;
}

}  // namespace

// Over a whole level the pools lend every root and piece many times: each shown tile holds only
// the pieces of its own use.
TEST_F(HeadlessRunTest, TilesReusedOverALongLevelHoldOnlyThePiecesOfTheirOwnUse) {
    ASSERT_TRUE(InMenu());
    PlayLevel(4);
    ASSERT_TRUE(GameManager::GameStarted);
    std::string faults;
    int32_t checks = 0;
    while (faults.empty() && !GameManager::GameOver && checks < 400) {
        run->StepUntil([] { return false; }, 20);
        faults = SharedPieces();
        ++checks;
    }
    EXPECT_EQ(faults, "");
    EXPECT_GT(GameManager::BallRowNum(), 600) << "the level was played far enough for its pools to wrap";
    LeaveLevel();
    EXPECT_TRUE(InMenu());
}

}  // namespace startup_tests
