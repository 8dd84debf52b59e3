#include <gtest/gtest.h>

#include <string>

#include "BallFixture.h"
#include "engine/assets/TextAsset.h"
#include "framework/ResourceCache.h"
#include "level/LevelLoader.h"

namespace game {
namespace {

using SegmentType = SegmentTracker::SegmentType;

// The shipped sample world, its segments laid one after the other on a handmade track: every
// tile number a tile, jump tiles jump, empty cells are gaps.
class SampleLevelTest : public BallFixture {
protected:
    // Lays the first segment of a bucket from `row` on; answers the rows laid.
    int32_t Lay(SegmentType type, int32_t row) {
        const auto text = ResourceCache::Load<engine::TextAsset>(LevelLoader::BucketPath(1, type));
        if (!text) {
            return 0;
        }
        const auto bucket = LevelLoader::ReadBucketText(text->text(), 1, type);
        if (!bucket || bucket->Length() == 0) {
            return 0;
        }
        const SegmentTiles& tiles = bucket->Get(0).tiles;
        const int32_t rows = tiles.GetLength(0);
        for (int32_t r = 0; r < rows; ++r) {
            for (int32_t lane = 0; lane < tiles.GetLength(1); ++lane) {
                const int32_t value = LevelBucket::MapMark(tiles(rows - 1 - r, lane));  // row 0 is the far end
                if (value == 0) {
                    continue;
                }
                HandCell cell;
                cell.val = static_cast<TileVal>(value);
                cell.isJump = cell.val == TileVal::Jump;
                track.Put(row + r, lane, cell);
            }
        }
        return rows;
    }
};

TEST_F(SampleLevelTest, BallRollsThroughTheSampleWorldToItsEnd) {
    int ends = 0;
    BallExternals::OnWorldEnd = [&ends] { ++ends; };
    int32_t row = Lay(SegmentType::Start, 0);
    row += Lay(SegmentType::Level, row);
    const int32_t endStart = row;
    EXPECT_GT(endStart, 4);  // the Level bucket was read and deciphered
    const int32_t endLength = Lay(SegmentType::End, row);
    ASSERT_GT(endLength, 0);
    track.lastWorldRow = endStart + endLength - 1;
    Ball& b = MakeBall();
    run->Press();
    StepUntil([&] { return b.RowNum() >= endStart || run->over; }, 20000);
    ASSERT_FALSE(run->over) << "lost at row " << b.RowNum();
    b.StartWorldEnd(endLength);  // the finish wall breaks as the ball enters the end
    StepUntil([&] { return ends > 0 || run->over; }, 2000);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(run->over);
    EXPECT_EQ(b.state, Ball::State::Stopped);
    EXPECT_EQ(b.RowNum(), track.lastWorldRow);  // the ball's row stops at the world's last row
}

}  // namespace
}  // namespace game
