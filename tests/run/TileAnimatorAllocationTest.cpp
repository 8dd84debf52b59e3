// A tile the ball hops off while its own animation is still queued (a button that stays in the
// floor): the animator keeps the queued entry, and with the log off it builds no warning text.
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "foundation/GameLog.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/TrackTileFixture.h"

namespace game {
namespace {

using IntTrio = mathutils::IntTrio;

class TileAnimatorAllocationTest : public TrackTileFixture {};

TEST_F(TileAnimatorAllocationTest, HoppingOffATileWhoseAnimationIsQueuedAllocatesNothing) {
    TileAnimator::PrepareRows();
    const IntTrio at(0, 5, 2);
    NewTile(at, TileVal::BeanLv40ShowButton, TileType::Bean);
    TileAnimator::Add(at, TileAnimType::BeanLv40ShowButton);
    const bool logging = GameLog::m_enabled;
    GameLog::m_enabled = false;

    const int64_t before = testing::AllocationCount();
    TileAnimator::Add(at, TileAnimType::Jump);
    EXPECT_EQ(testing::AllocationCount() - before, 0);
    GameLog::m_enabled = logging;
    const AnimatedRow& row = TileAnimator::GetRow(0);
    ASSERT_EQ(row.GetEntryCount(), 1);
    EXPECT_EQ(row.GetEntry(0).animType, TileAnimType::BeanLv40ShowButton);
}

}  // namespace
}  // namespace game
