// A mover that sets off the automatic movers beside it, in play: the chain's lists are kept, so
// once a run has prepared them no move allocates.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/TileMovement.h"
#include "level/tiles/TrackTileFixture.h"

namespace game {
namespace {

using IntTrio = mathutils::IntTrio;

class MoverChainAllocationTest : public TrackTileFixture {
protected:
    Tile* Mover(IntTrio index, bool autoMover) {
        Tile* tile = NewTile(index);
        tile->type = TileType::Mover;
        tile->direction = Direction::Top;
        tile->IsMobileTrigger = true;
        tile->IsMoverAuto = autoMover;
        tile->IsIsolated = true;
        return tile;
    }
    // A mover in lane 1 with a chain of two automatic movers beside the cell it moves into, each
    // with ground ahead; in segment `segment`, rows 5 to 8.
    Tile* Chain(int32_t segment) {
        Tile* mover = Mover(IntTrio(segment, 5, 1), false);
        NewTile(IntTrio(segment, 6, 1), TileVal::Ground);
        Mover(IntTrio(segment, 6, 2), true);
        NewTile(IntTrio(segment, 7, 2), TileVal::Ground);
        Mover(IntTrio(segment, 7, 3), true);
        NewTile(IntTrio(segment, 8, 3), TileVal::Ground);
        return mover;
    }
};

TEST_F(MoverChainAllocationTest, SettingOffAChainOfAutomaticMoversAllocatesNothing) {
    // What a run's set-up makes ahead.
    TileAnimator::PrepareRows();
    TileMovement::PrepareSections(64);
    Tile* mover = Chain(0);

    const int64_t before = testing::AllocationCount();
    TileMovement::Move(*mover, 1.0f);
    EXPECT_EQ(testing::AllocationCount() - before, 0);
    EXPECT_TRUE(TileExternals::TileAt(IntTrio(0, 6, 2))->IsActivated);
    EXPECT_TRUE(TileExternals::TileAt(IntTrio(0, 7, 3))->IsActivated);
}

}  // namespace
}  // namespace game
