/*
 * Drives TileMovement on a small track built by hand, one scenario to a test. The set-up replaces
 * two TileTrackLink hooks with lambdas, so a test decides which tiles form a section and can see
 * which cells had to be created. A test places its tiles, lists any sections, and only then
 * triggers a move, a fall or a danger mark. Results are read back from the tiles' own fields and
 * from the entries waiting in TileAnimator's rows.
 */
#include "level/tiles/TileMovement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TrackTileFixture.h"

namespace game {
namespace {

using IntTrio = mathutils::IntTrio;

class TileMovementTest : public TrackTileFixture {
protected:
    void SetUp() override {
        TrackTileFixture::SetUp();
        // The lookup runs when the hook is called, so sections added after the set-up still count.
        // The result holds the asked tile itself too, and a tile in no listed section comes back
        // as a section of one.
        TileTrackLink::FillTileSection = [this](IntTrio index, std::vector<IntTrio>& out) {
            for (const auto& section : sections) {
                if (std::find(section.begin(), section.end(), index) != section.end()) {
                    out = section;
                    return;
                }
            }
            out.assign(1, index);
        };
        // Copies just the type and danger type, and reads the source without a null check, so a
        // tile must already stand at `from`.
        TileTrackLink::CreateFakeTile = [this](IntTrio from, IntTrio to) {
            Tile* copy = NewTile(to);
            Tile* original = TileExternals::TileAt(from);
            copy->type = original->type;
            copy->dangerType = original->dangerType;
            fakes.push_back(to);
            return copy;
        };
    }

    // The tile starts neither isolated nor in a section; the test must choose by setting
    // IsIsolated or adding to `sections`.
    Tile* Mover(IntTrio index, Direction direction, bool autoMover = false) {
        Tile* tile = NewTile(index);
        tile->type = TileType::Mover;
        tile->direction = direction;
        tile->IsMobileTrigger = true;
        tile->IsMoverAuto = autoMover;
        tile->m_GeoTransform = Child(tile->RootTransform.Get(), "geo");
        return tile;
    }

    // Entries queued under `type`, as (tile index, start value).
    std::vector<std::pair<IntTrio, float>> Queued(TileAnimType type) {
        std::vector<std::pair<IntTrio, float>> found;
        // Results come out row by row, then in entry order, and tests that index into them depend
        // on that.
        for (int32_t r = 0; r < TileAnimator::RowCount(); ++r) {
            AnimatedRow& row = TileAnimator::GetRow(r);
            for (int32_t e = 0; e < row.GetEntryCount(); ++e) {
                if (row.GetEntry(e).animType == type) {
                    found.emplace_back(row.GetEntry(e).tileIndex, row.GetValue(e));
                }
            }
        }
        return found;
    }

    std::vector<std::vector<IntTrio>> sections;
    // Target cells in the order they were created; a move onto an existing tile adds nothing here.
    std::vector<IntTrio> fakes;
};

TEST_F(TileMovementTest, IsolatedMoverPatchesItsTargetCell) {
    Tile* mover = Mover(IntTrio(0, 5, 1), Direction::Right);
    mover->IsIsolated = true;
    mover->HasPickup = true;
    TileMovement::Move(*mover, 3.0f);
    ASSERT_EQ(fakes, std::vector<IntTrio>({IntTrio(0, 5, 2)}));
    Tile* target = TileExternals::TileAt(IntTrio(0, 5, 2));
    EXPECT_TRUE(target->IsMoved);
    EXPECT_TRUE(target->HasFakePickup);
    // The offset puts the lane step first, while an index has the row before the lane: Right from
    // (0, 5, 1) reaches (0, 5, 2) and gives (1, 0).
    EXPECT_EQ(target->movedOffset, mathutils::IntPair(1, 0));
    EXPECT_TRUE(mover->IsActivated);
    EXPECT_EQ(Queued(TileAnimType::Mover), (std::vector<std::pair<IntTrio, float>>{{IntTrio(0, 5, 1), 3.0f}}));

    Tile* occupied = Mover(IntTrio(0, 8, 2), Direction::Top);
    occupied->IsIsolated = true;
    occupied->dangerType = TileDangerType::Heat;
    // With a real tile already in the target cell, the mover's kind goes into that tile's fake
    // fields and no cell is created.
    Tile* ahead = NewTile(IntTrio(0, 9, 2));
    TileMovement::Move(*occupied, 6.0f);
    EXPECT_EQ(ahead->fakeType, TileType::Mover);
    EXPECT_EQ(ahead->fakeDangerType, TileDangerType::Heat);
    EXPECT_EQ(fakes.size(), 1u);

    Tile* edge = Mover(IntTrio(0, 12, 4), Direction::Right);
    edge->IsIsolated = true;
    TileMovement::Move(*edge, 9.0f);  // off the grid: animated, nothing patched
    EXPECT_EQ(fakes.size(), 1u);
    EXPECT_EQ(Queued(TileAnimType::Mover).size(), 3u);
}

TEST_F(TileMovementTest, SectionMovesAsOneAndTakesTypesFromBeforeTheMove) {
    Tile* a = Mover(IntTrio(0, 5, 1), Direction::Right);
    Tile* b = Mover(IntTrio(0, 5, 2), Direction::Right);
    a->dangerType = TileDangerType::Riser;
    b->dangerType = TileDangerType::Heat;
    sections.push_back({a->Index, b->Index});
    TileMovement::Move(*a, 2.0f);
    // b's cell takes a's kind, the new cell b's kind; b is read before it is overwritten.
    EXPECT_EQ(b->fakeDangerType, TileDangerType::Riser);
    Tile* beyond = TileExternals::TileAt(IntTrio(0, 5, 3));
    ASSERT_NE(beyond, nullptr);
    // The created cell carries Heat in dangerType itself, whereas the existing tile b received
    // Riser in fakeDangerType.
    EXPECT_EQ(beyond->dangerType, TileDangerType::Heat);
    // Hanging b's geometry under a's lets one animation carry both, so a's child list counts b but
    // not a.
    EXPECT_EQ(b->m_GeoTransform->parent(), a->m_GeoTransform.Get());
    ASSERT_TRUE(a->childrenTileGeos.has_value());
    EXPECT_EQ(a->childrenTileGeos->size(), 1u);

    TileMovement::FinishMove(*a);
    EXPECT_TRUE(a->IsAirbourne);  // the cell it left is air
    EXPECT_FALSE(b->IsAirbourne);  // a member moved onto it
    EXPECT_TRUE(!a->tileSection || a->tileSection->empty());  // no section moving any more
}

TEST_F(TileMovementTest, AutoMoversFollowInACascadeOnce) {
    Tile* mover = Mover(IntTrio(0, 5, 1), Direction::Top);
    mover->IsIsolated = true;
    // An automatic section of two beside the target cell, and an isolated one already moved.
    Tile* s1 = Mover(IntTrio(0, 6, 2), Direction::Top, true);
    Tile* s2 = Mover(IntTrio(0, 7, 2), Direction::Top, true);
    sections.push_back({s1->Index, s2->Index});
    Tile* done = Mover(IntTrio(0, 6, 0), Direction::Top, true);
    done->IsIsolated = true;
    // Activated in advance, this tile beside the target cell (0, 6, 1) must not start again, which
    // keeps the queue at two entries.
    done->IsActivated = true;
    TileMovement::Move(*mover, 1.0f);
    auto movers = Queued(TileAnimType::Mover);
    // One entry is for the first mover and one for the whole section of two.
    ASSERT_EQ(movers.size(), 2u);
    // The follower starts 0.7 after the mover that set it off: 1.0 + 0.7.
    EXPECT_EQ(movers[1].second, 1.7f);
    EXPECT_TRUE(s1->IsActivated);
    EXPECT_TRUE(s2->IsActivated);
    EXPECT_FALSE(done->IsMoved);
}

TEST_F(TileMovementTest, FragileSectionFallsAsOnePiece) {
    Tile* first = NewTile(IntTrio(0, 5, 1));
    Tile* second = NewTile(IntTrio(0, 5, 2));
    first->m_GeoTransform = Child(first->RootTransform.Get(), "geo");
    second->m_GeoTransform = Child(second->RootTransform.Get(), "geo");
    sections.push_back({first->Index, second->Index});
    TileMovement::Fragment(*first, 2.0f, false);  // the ball is still before the tile
    EXPECT_TRUE(first->IsActivated);
    EXPECT_TRUE(second->IsActivated);
    EXPECT_EQ(second->m_GeoTransform->parent(), first->m_GeoTransform.Get());
    auto fallers = Queued(TileAnimType::Faller);
    ASSERT_EQ(fallers.size(), 1u);
    // The start is the tile's row plus a little, 5 + 0.01, and not the 2.0 passed in, so the fall
    // waits until the ball gets there.
    EXPECT_NEAR(fallers[0].second, 5.01f, 1e-5f);
    // Called on one member, this marks the whole section as fallen.
    TileMovement::FallSection(*first);
    EXPECT_TRUE(first->IsFallen);
    EXPECT_TRUE(second->IsFallen);

    Tile* lone = NewTile(IntTrio(0, 9, 1));
    lone->IsIsolated = true;
    TileMovement::Fragment(*lone, 10.0f, false);  // the ball is already on it: the offset stays
    // Index 1 is the lone tile, because the section's entry is still queued ahead of it.
    EXPECT_NEAR(Queued(TileAnimType::Faller)[1].second, 10.0f, 1e-5f);
}

TEST_F(TileMovementTest, AppointedDangerSkipsCellsOutsideOrEmptyOrHidden) {
    Tile* enemy = NewTile(IntTrio(0, 5, 4));
    Tile* hidden = NewTile(IntTrio(0, 6, 4));
    hidden->IsHidden = true;
    Tile* target = NewTile(IntTrio(0, 5, 3));
    // Row and lane are absolute, not relative to the enemy. The four calls try a lane past the
    // edge, a negative row, a hidden tile and a cell with no tile; the last must simply return.
    TileMovement::SetAppointTileDanger(*enemy, 5, 5, TileDangerType::Heat);
    TileMovement::SetAppointTileDanger(*enemy, -1, 4, TileDangerType::Heat);
    TileMovement::SetAppointTileDanger(*enemy, 6, 4, TileDangerType::Heat);
    TileMovement::SetAppointTileDanger(*enemy, 7, 4, TileDangerType::Heat);
    // Still Danger and not Heat, so the call left the tile alone. That value alone does not make a
    // tile deadly here, as IsDangerous stays false beside it.
    EXPECT_EQ(hidden->dangerType, TileDangerType::Danger);
    EXPECT_FALSE(hidden->IsDangerous);
    TileMovement::SetAppointTileDanger(*enemy, 5, 3, TileDangerType::TallTree);
    EXPECT_EQ(target->dangerType, TileDangerType::TallTree);
    EXPECT_TRUE(target->IsDangerous);
    TileMovement::SetAppointSecondTileDanger(*enemy, 5, 3, TileSecondDangerType::NotJumpToDeath);
    EXPECT_EQ(target->secondDangerType, TileSecondDangerType::NotJumpToDeath);
}

}  // namespace
}  // namespace game
