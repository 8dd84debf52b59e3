/*
 * Tests which tiles LevelConstructor treats as joined and what its later passes do to a segment.
 * The first two tests ask about joins and the sections grown from them; the next two build
 * segments with the passes on and look at movers and merged risers. The last two turn plain ground
 * tiles into danger spreaders by writing their fields, run TrySpreadDangers() and compare the
 * marked cells with expected ones. A new table replaces the current segment, so spreaders and
 * checks belong to the Decided() call before them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "level/track/ConstructionFixture.h"

namespace game {
namespace {

using testing::E;
using testing::G;
using D = TileDangerType;
using Spread = TileDangerSpreadType;

class SectionsAndPassesTest : public testing::ConstructionFixture {
protected:
    // A spreader made of the ground tile at the cell, with the rule under test.
    static Tile& Spreader(int32_t row, int32_t column, Spread type, int32_t length,
                          Direction facing = Direction::Null, bool heat = false) {
        // The cell must hold a tile already, so Decided() has to come first, and the cell must not
        // be an empty one.
        Tile& tile = *At(row, column);
        tile.IsDangerSpreader = true;
        tile.IsDangerHeatSpreader = heat;
        tile.dangerSpreadType = type;
        tile.dangerSpreadLength = length;
        tile.direction = facing;
        // Decided() lowers this flag for each new segment, so a spreader made by hand has to raise
        // it again before the pass runs.
        LevelConstructor::segmentHasDangerSpreaders = true;
        return tile;
    }
    // Listed cells must be dangerous and the other tiles must not be, so an extra mark fails just
    // as a missing one does. Cells without a tile are skipped, even when listed. The danger type
    // is not compared here.
    static void ExpectDangerous(std::initializer_list<std::pair<int32_t, int32_t>> cells, int32_t rows,
                                int32_t columns) {
        for (int32_t r = 0; r < rows; ++r) {
            for (int32_t c = 0; c < columns; ++c) {
                bool listed = false;
                for (const auto& cell : cells) {
                    listed = listed || (cell.first == r && cell.second == c);
                }
                if (At(r, c) != nullptr) {
                    EXPECT_EQ(listed, At(r, c)->IsDangerous) << r << "," << c;
                }
            }
        }
    }
};

TEST_F(SectionsAndPassesTest, JoinsFollowEdgesFragilityRowsColumnsAndFloors) {
    struct Case {
        const char* what;
        TileVal query;
        TileVal adjacent;
        bool sideBySide;  // else the adjacent tile lies one row ahead (Top)
        bool joined;
    };
    // An edge counts on the border that the two tiles share: a top edge leaves side neighbours
    // joined and cuts off the row ahead, and a right edge does the reverse. Fragile rows and
    // sliders join along a row, fragile columns join across rows, and two checker tiles side by
    // side stay apart.
    const Case cases[] = {
        {"plain ground", G, G, true, true},
        {"right edge", TileVal::GroundEdgedRight, G, true, false},
        {"left edge of the neighbour", G, TileVal::GroundEdgedLeft, true, false},
        {"top edge side by side", TileVal::GroundEdgedTop, G, true, true},
        {"plain ground ahead", G, G, false, true},
        {"top edge before the row ahead", TileVal::GroundEdgedTop, G, false, false},
        {"bottom edge of the tile ahead", G, TileVal::GroundEdgedBottom, false, false},
        {"right edge ahead", TileVal::GroundEdgedRight, G, false, true},
        {"fragile kinds apart", TileVal::GroundFragile0, TileVal::GroundFragile1, true, false},
        {"one fragile kind", TileVal::GroundFragile0, TileVal::GroundFragile0, true, true},
        {"fragile beside ground", TileVal::GroundFragile0, G, true, false},
        {"fragile rows in a row", TileVal::GroundFragileRow, TileVal::GroundFragileRow, true, true},
        {"fragile rows across rows", TileVal::GroundFragileRow, TileVal::GroundFragileRow, false, false},
        {"fragile columns across rows", TileVal::GroundFragileColumn, TileVal::GroundFragileColumn, false,
         true},
        {"fragile columns side by side", TileVal::GroundFragileColumn, TileVal::GroundFragileColumn, true,
         false},
        {"fragile checker", TileVal::GroundFragileChecker, TileVal::GroundFragileChecker, true, false},
        {"sliders in a row", TileVal::SliderLeft, TileVal::SliderLeft, true, true},
        {"sliders across rows", TileVal::SliderLeft, TileVal::SliderLeft, false, false},
        {"ground beside a slider", G, TileVal::SliderRight, true, false},
        {"floors apart", TileVal::SecondGroundTile, G, true, false},
        {"jump", TileVal::Jump, G, true, false},
        {"switcher", TileVal::SwitcherLeft, G, true, false},
    };
    for (const Case& c : cases) {
        // Side by side means one row of two columns. Otherwise there are two rows of one column,
        // where row 1 lies ahead of row 0 and is its Top neighbour.
        if (c.sideBySide) {
            Decided({{c.query, c.adjacent}});
        } else {
            Decided({{c.query}, {c.adjacent}});
        }
        const Tile* query = At(0, 0);
        const Tile* adjacent = c.sideBySide ? At(0, 1) : At(1, 0);
        const Direction side = c.sideBySide ? Direction::Right : Direction::Top;
        const Direction back = c.sideBySide ? Direction::Left : Direction::Bottom;
        EXPECT_EQ(c.joined, LevelConstructor::AreConnected(query, adjacent, side)) << c.what;
        // Asks again from the other tile with the opposite side, so a join has to hold in both
        // directions or in neither.
        EXPECT_EQ(c.joined, LevelConstructor::AreConnected(adjacent, query, back)) << c.what << " (back)";
    }
    // A missing neighbour joins nothing. The tile used here is left over from the last case.
    EXPECT_FALSE(LevelConstructor::AreConnected(nullptr, At(0, 0), Direction::Top));
}

TEST_F(SectionsAndPassesTest, SectionsFillSideNeighboursInsideTheSegment) {
    // From (0, 0) the section grows right to (0, 1) and then ahead to (1, 1). It stops there,
    // because (1, 2) is fragile ground, and it does not reach (2, 0), which touches (1, 1) only at
    // a corner. The indexes below read segment, row, column.
    TileSegment& segment = Decided({{G, G, E}, {E, G, TileVal::GroundFragile0}, {G, E, E}});
    LevelConstructor::Section section;
    LevelConstructor::ConnectTiles(section, At(0, 0), segment);
    EXPECT_EQ((LevelConstructor::Section{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}}), section);
    At(2, 0)->SetAsIsolated(true);
    // Emptied so that the count below covers the new section alone. The count of 1 is the start
    // tile itself, which belongs to its section even when it joins nothing.
    section.clear();
    LevelConstructor::ConnectTiles(section, At(2, 0), segment);
    EXPECT_EQ(1u, section.size());
    // The left neighbour of column 0 would be column -1, outside the segment, and comes back as
    // null.
    EXPECT_EQ(nullptr, LevelConstructor::AdjacentTile(Direction::Left, At(0, 0), segment));
    EXPECT_EQ(At(0, 1), LevelConstructor::AdjacentTile(Direction::Right, At(0, 0), segment));
}

TEST_F(SectionsAndPassesTest, AMoverDragsItsJoinedSectionAlong) {
    // The mover in column 0 passes its state and material on through two joined ground tiles. The
    // tile at (1, 2) lies directly ahead of (0, 2), but it is isolated, so neither side takes on
    // the other's kind of movement.
    TileSegment& row =
        Build({{TileVal::MoverForwards, G, G}, {E, E, TileVal::MoverAutoForwardsIsolated}}, true);
    for (int32_t column = 0; column < 3; ++column) {
        EXPECT_TRUE(row.Get(0, column)->IsMover) << column;
        EXPECT_EQ(MaterialName::Mover, row.Get(0, column)->MaterialName) << column;
        EXPECT_EQ(PrefabType::Ground, row.Get(0, column)->PrefabID.prefabType);
    }
    EXPECT_TRUE(row.Get(1, 2)->IsMoverAuto);
    EXPECT_FALSE(row.Get(1, 2)->IsMover);
    EXPECT_EQ(MaterialName::MoverAuto, row.Get(1, 2)->MaterialName);
    // The world is switched before the next Build(), so the new tiles are made under it. That call
    // also replaces the segment, and row must not be used after it.
    GameManagerState::WorldNum = 34;  // theme 52: alt ground, whose movers move alone
    TileSegment& alt = Build({{TileVal::MoverForwards, G, G}}, true);
    EXPECT_FALSE(alt.Get(0, 1)->IsMover);
    EXPECT_NE(MaterialName::Mover, alt.Get(0, 1)->MaterialName);
}

TEST_F(SectionsAndPassesTest, FourRisersInASquareMergeIntoOneLargeRiser) {
    constexpr TileVal R = TileVal::EnemyRiser;
    GameManagerState::WorldNum = 9;  // theme 15: pyramids
    // Nine risers go in. The block with its corner at (0, 0) becomes one large riser there, and
    // its other three cells stop counting, which leaves 9 - 3 = 6. The five outside the block lie
    // along row 2 and column 2, where no full two by two square remains.
    TileSegment& square = Build({{R, R, R}, {R, R, R}, {R, R, R}}, true);
    int32_t risers = 0;
    for (int32_t r = 0; r < 3; ++r) {
        for (int32_t c = 0; c < 3; ++c) {
            risers += LevelConstructor::IsRiser(square.Get(r, c)) ? 1 : 0;
        }
    }
    EXPECT_EQ(6, risers);  // the large one and five that fit no second block
    EXPECT_EQ(D::Danger, square.Get(0, 1)->dangerType);
    EXPECT_EQ(D::Danger, square.Get(1, 1)->dangerType);
    EXPECT_EQ(D::Riser, square.Get(0, 0)->dangerType);
    // Three risers and an empty cell do not make a square, so nothing merges.
    TileSegment& corner = Build({{R, R}, {R, E}}, true);
    EXPECT_TRUE(LevelConstructor::IsRiser(corner.Get(0, 1)));
    GameManagerState::WorldNum = 1;  // no pyramids: the square stays four risers
    TileSegment& plain = Build({{R, R}, {R, R}}, true);
    EXPECT_TRUE(LevelConstructor::IsRiser(plain.Get(1, 1)));
}

TEST_F(SectionsAndPassesTest, SpreadersMarkTheirPatterns) {
    Decided({{G, G, G, G, G}, {G, G, G, G, G}, {G, G, G, G, G}});
    // A cross of length 1 marks the four direct neighbours and leaves out the spreader's own cell.
    // The heat flag turns the marks into Heat.
    Spreader(1, 2, Spread::Cross, 1, Direction::Null, true);
    LevelConstructor::TrySpreadDangers();
    ExpectDangerous({{0, 2}, {2, 2}, {1, 1}, {1, 3}}, 3, 5);
    EXPECT_EQ(D::Heat, At(0, 2)->dangerType);

    Decided({{G, G, G}, {G, G, G}});
    // The cell at (0, 0) touches the spreader at a corner and gets another type beforehand, to
    // show that the pass overwrites it. The cell at (0, 1) lies straight behind the spreader and
    // is no corner.
    At(0, 0)->SetAsDangerous(std::nullopt, std::nullopt, D::Riser);
    Spreader(1, 1, Spread::Corners, 1, Direction::Null, true);
    LevelConstructor::TrySpreadDangers();
    EXPECT_EQ(D::Heat, At(0, 0)->dangerType);  // an area's cells are forced whatever they were
    EXPECT_FALSE(At(0, 1)->IsDangerous);

    Decided({{G, G, G, G, G}});
    // Length 3 from column 3 would cover columns 4, 5 and 6; the row ends at 4, so one cell is
    // marked.
    Spreader(0, 3, Spread::OneSide, 3, Direction::Right);
    LevelConstructor::TrySpreadDangers();
    ExpectDangerous({{0, 4}}, 1, 5);
    EXPECT_EQ(0.125f, At(0, 4)->hitMarginY);

    Decided({{G, G, G, G, G}});
    Tile& laser = Spreader(0, 1, Spread::Connected, 1, Direction::Right);
    // Writing the type alone leaves IsDangerous false, so the turret can end the beam without
    // showing up among the dangerous cells.
    At(0, 4)->dangerType = D::Turret;
    LevelConstructor::TrySpreadDangers();
    // The scale is the distance in columns from the spreader to the turret, 4 - 1 = 3. The beam
    // marks the two cells between them, although the spread length is 1.
    EXPECT_EQ(3.0f, laser.turret_laser_z_scale);
    ExpectDangerous({{0, 2}, {0, 3}}, 1, 5);

    Decided({{G, G, G, G, G}});
    Tile& open = Spreader(0, 1, Spread::Connected, 1, Direction::Right);
    // A riser does not end the beam as a turret does. With no turret in the row the scale goes to
    // 100.
    At(0, 3)->SetAsDangerous(std::nullopt, std::nullopt, D::Riser);
    LevelConstructor::TrySpreadDangers();
    EXPECT_EQ(100.0f, open.turret_laser_z_scale);
    EXPECT_EQ(D::Danger, At(0, 3)->dangerType);  // forced whatever it was

    Decided({{G, G, G, G, G}});
    Tile& back = Spreader(0, 3, Spread::Connected, 1, Direction::Left);
    At(0, 1)->SetAsDangerous(std::nullopt, std::nullopt, D::Riser);
    LevelConstructor::TrySpreadDangers();
    EXPECT_EQ(100.0f, back.turret_laser_z_scale);
    ExpectDangerous({{0, 0}, {0, 1}, {0, 2}}, 1, 5);
    EXPECT_EQ(D::Riser, At(0, 1)->dangerType);  // to the left only marked: kept as it was

    Decided({{G, G, G, G, G}});
    // Columns 0, -1 and -2 are asked for, and the part outside the segment is dropped.
    Spreader(0, 1, Spread::OneSide, 3, Direction::Left);
    LevelConstructor::TrySpreadDangers();
    ExpectDangerous({{0, 0}}, 1, 5);

    Decided({{G, G, G, G, E}});
    // Two spreaders in a row form one run facing left, with column 3 at its back and column 1 just
    // past its front. Length 1 keeps the marks from reaching column 0.
    Spreader(0, 2, Spread::Offset, 1, Direction::Left);
    Spreader(0, 3, Spread::Offset, 1, Direction::Left);
    LevelConstructor::TrySpreadDangers();
    EXPECT_EQ(D::Null, At(0, 3)->dangerType);  // the back end of the run
    EXPECT_TRUE(At(0, 2)->IsDangerous);        // marked by the tile behind it
    EXPECT_TRUE(At(0, 1)->IsDangerous);
    EXPECT_FALSE(At(0, 0)->IsDangerous);

    Decided({{E, G, G, G, G}});  // the mirror image, facing right
    Spreader(0, 1, Spread::Offset, 1, Direction::Right);
    Spreader(0, 2, Spread::Offset, 1, Direction::Right);
    LevelConstructor::TrySpreadDangers();
    // The back end counts as dangerous although its type is Null, as the next check shows, so
    // IsDangerous cannot be worked out from dangerType.
    EXPECT_EQ(D::Null, At(0, 1)->dangerType);
    ExpectDangerous({{0, 1}, {0, 2}, {0, 3}}, 1, 5);

    Decided({{G, G, G, G, G}});
    // A roller facing left marks its own cell, the one to the right and the one two to the left.
    // From column 0 the last would be column -1 and falls away, leaving columns 0 and 1.
    Spreader(0, 0, Spread::Roller, 1, Direction::Left);
    LevelConstructor::TrySpreadDangers();
    ExpectDangerous({{0, 0}, {0, 1}}, 1, 5);

    Decided({{G, G, G}});
    // A length of 0 marks nothing, not even the spreader's own cell.
    Spreader(0, 1, Spread::Area, 0);
    LevelConstructor::TrySpreadDangers();
    ExpectDangerous({}, 1, 3);

    Decided({{G, G, G}});
    Spreader(0, 1, Spread::BothSides, 1);
    // This spread type has no pattern to compare, so the check is on the log message.
    LevelConstructor::TrySpreadDangers();
    EXPECT_TRUE(log.Contains("which has a spread type of BothSides, which has not yet been set up!"));
}

// The fixed patterns, each from one spreader on plain ground: every dangerous cell and its type.
TEST_F(SectionsAndPassesTest, FixedPatternsMarkTheirCells) {
    struct Cell {
        int32_t r;
        int32_t c;
        D type;
    };
    struct Case {
        const char* what;
        Spread type;
        int32_t row;
        int32_t column;
        Direction facing;
        std::vector<Cell> cells;
    };
    // Offsets follow from the spreader's cell, and those outside the segment are left out, as with
    // the cube of nine at column 0. The cube of six also reaches one and two rows back, but from
    // row 1 neither of these is marked, although row 0 exists. The cube of four reaches one row
    // ahead, which row 3 does not have. Turning a roller round mirrors its cells: -1 and +2
    // columns become +1 and -2.
    const std::vector<Case> cases = {
        {"top left right", Spread::TopLeftRight, 2, 2, Direction::Null,
         {{2, 2, D::FloaterAir}, {2, 1, D::TallTree}, {2, 3, D::TallTree}}},
        {"bottom left right", Spread::BottomLeftRight, 2, 2, Direction::Null,
         {{2, 2, D::Danger}, {2, 1, D::Danger}, {2, 3, D::Danger}}},
        {"triangle", Spread::Triangle, 2, 2, Direction::Null,
         {{2, 2, D::FloaterAir}, {2, 1, D::Riser}, {2, 3, D::Riser}}},
        {"cube of six", Spread::Cube6, 2, 2, Direction::Null,
         {{2, 2, D::FloaterAir}, {2, 1, D::Riser}, {2, 3, D::Riser}, {1, 2, D::FloaterAir}, {0, 2, D::Riser}}},
        {"cube of six near the start", Spread::Cube6, 1, 2, Direction::Null,
         {{1, 2, D::FloaterAir}, {1, 1, D::Riser}, {1, 3, D::Riser}}},
        {"cube of nine", Spread::Cube9, 2, 2, Direction::Null,
         {{2, 2, D::TallTree}, {2, 1, D::FloaterAir}, {2, 3, D::FloaterAir}, {2, 0, D::TallTree},
          {2, 4, D::TallTree}}},
        {"cube of nine at the edge", Spread::Cube9, 2, 0, Direction::Null,
         {{2, 0, D::TallTree}, {2, 1, D::FloaterAir}, {2, 2, D::TallTree}}},
        {"half round", Spread::Halfround, 2, 2, Direction::Null,
         {{2, 2, D::TallTree}, {2, 1, D::TallTree}, {2, 3, D::TallTree}, {2, 0, D::Riser}, {2, 4, D::Riser}}},
        {"cube of four", Spread::Cube4, 2, 2, Direction::Null,
         {{2, 2, D::TallTree}, {2, 1, D::Riser}, {3, 1, D::Riser}}},
        {"cube of four in the last row", Spread::Cube4, 3, 2, Direction::Null,
         {{3, 2, D::TallTree}, {3, 1, D::Riser}}},
        {"roller to the right", Spread::Roller, 2, 2, Direction::Right,
         {{2, 2, D::Riser}, {2, 1, D::Riser}, {2, 4, D::Riser}}},
        {"roller to the left", Spread::Roller, 2, 2, Direction::Left,
         {{2, 2, D::Riser}, {2, 0, D::Riser}, {2, 3, D::Riser}}},
        {"offset facing ahead", Spread::Offset, 2, 2, Direction::Top, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh segment per case keeps the marks of one pattern out of the next.
        Decided({{G, G, G, G, G}, {G, G, G, G, G}, {G, G, G, G, G}, {G, G, G, G, G}});
        Spreader(c.row, c.column, c.type, 1, c.facing);
        LevelConstructor::TrySpreadDangers();
        for (int32_t r = 0; r < 4; ++r) {
            for (int32_t col = 0; col < 5; ++col) {
                // Stays null for a cell that the pattern does not list. Such a cell must not be
                // dangerous, so a pattern that marks too much fails too.
                const Cell* listed = nullptr;
                for (const Cell& cell : c.cells) {
                    listed = cell.r == r && cell.c == col ? &cell : listed;
                }
                EXPECT_EQ(listed != nullptr, At(r, col)->IsDangerous) << r << "," << col;
                // A type is compared for listed cells alone, as there is none to expect for the
                // others.
                if (listed != nullptr) {
                    EXPECT_EQ(listed->type, At(r, col)->dangerType) << r << "," << col;
                }
            }
        }
    }
}

}  // namespace
}  // namespace game
