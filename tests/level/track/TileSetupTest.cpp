/*
 * Checks how LevelConstructor turns small blocks of tile values into tiles: the ground piece and
 * its turns, the leaders and limits of moving tiles, and the flags kept for the segment. The shape
 * and side-count tests lay out a block with Decided, point currentRow and currentCol at one tile
 * and ask about that tile alone. The other tests run Build and read the finished tiles from the
 * segment it returns. Position, current tile and segment flags are static state shared by all
 * these calls, so a test reads them before it lays out another block.
 */
#include <gtest/gtest.h>

#include <utility>

#include "level/track/ConstructionFixture.h"

namespace game {
namespace {

using testing::E;
using testing::G;

// Rows are written from the first row the ball reaches: in a 3 x 3 block the last row is Top.
class TileSetupTest : public testing::ConstructionFixture {
protected:
    struct Shape {
        PrefabName name;
        // Quarter turns, clockwise when Top is drawn upwards: TileL joins Bottom and Left at 0
        // turns, Left and Top at 1, Top and Right at 2, Right and Bottom at 3.
        int32_t turns;
    };
    // Gives the choice for the middle of a 3 x 3 block, the one cell whose eight neighbours all
    // lie inside the block.
    static Shape ShapeOfCentre(std::initializer_list<std::initializer_list<TileVal>> rows) {
        Decided(rows);
        // The choice takes no position argument: it works on the tile these two statics point at,
        // so they have to be set before the call.
        LevelConstructor::currentRow = 1;
        LevelConstructor::currentCol = 1;
        // No case expects -1, so a choice that left the turns unwritten would fail its case.
        float turns = -1.0f;
        const PrefabName name = LevelConstructor::ChooseCurrentPrefabName(turns);
        return {name, static_cast<int32_t>(turns)};
    }
};

TEST_F(TileSetupTest, GroundShapesFollowTheJoinedNeighbours) {
    struct Case {
        const char* what;
        std::initializer_list<std::initializer_list<TileVal>> rows;
        PrefabName name;
        int32_t turns;
    };
    // Columns run from Left to Right, so in "TopRight open" the E is the last value of the last
    // row. That hole is TileX1 unturned; three clockwise turns carry it over BottomRight and
    // BottomLeft to TopLeft, the next case. TileT1a and TileT1b both have Top open and differ in
    // which far corner is open; being mirror images, neither can be turned into the other.
    // GroundEdgedTop counts as open on Top even with ground there, which gives the same TileT as a
    // missing neighbour.
    const Case cases[] = {
        {"all joined", {{G, G, G}, {G, G, G}, {G, G, G}}, PrefabName::TileX, 0},
        {"TopRight open", {{G, G, G}, {G, G, G}, {G, G, E}}, PrefabName::TileX1, 0},
        {"TopLeft open", {{G, G, G}, {G, G, G}, {E, G, G}}, PrefabName::TileX1, 3},
        {"two right corners", {{G, G, E}, {G, G, G}, {G, G, E}}, PrefabName::TileX2a, 0},
        {"two bottom corners", {{E, G, E}, {G, G, G}, {G, G, G}}, PrefabName::TileX2a, 1},
        {"opposite corners", {{E, G, G}, {G, G, G}, {G, G, E}}, PrefabName::TileX2b, 0},
        {"only TopRight joined", {{E, G, E}, {G, G, G}, {E, G, G}}, PrefabName::TileX3, 0},
        {"only BottomRight joined", {{E, G, G}, {G, G, G}, {E, G, E}}, PrefabName::TileX3, 1},
        {"all corners open", {{E, G, E}, {G, G, G}, {E, G, E}}, PrefabName::TileX4, 0},
        {"Top open", {{G, G, G}, {G, G, G}, {G, E, G}}, PrefabName::TileT, 0},
        {"Top and BottomLeft open", {{E, G, G}, {G, G, G}, {G, E, G}}, PrefabName::TileT1b, 0},
        {"edged on top", {{G, G, G}, {G, TileVal::GroundEdgedTop, G}, {G, G, G}}, PrefabName::TileT, 0},
        {"Top and BottomRight open", {{G, G, E}, {G, G, G}, {G, E, G}}, PrefabName::TileT1a, 0},
        {"Top and both far corners open", {{E, G, E}, {G, G, G}, {G, E, G}}, PrefabName::TileT2, 0},
        {"Top and Bottom joined", {{E, G, E}, {E, G, E}, {E, G, E}}, PrefabName::TileI, 1},
        {"Left and Right joined", {{E, E, E}, {G, G, G}, {E, E, E}}, PrefabName::TileI, 0},
        {"Top and Right joined", {{E, E, E}, {E, G, G}, {E, G, G}}, PrefabName::TileL, 2},
        {"Top and Right joined, corner open", {{E, E, E}, {E, G, G}, {E, G, E}}, PrefabName::TileL1, 2},
        {"Bottom and Left joined", {{G, G, E}, {G, G, E}, {E, E, E}}, PrefabName::TileL, 0},
        {"Right and Bottom joined", {{E, G, G}, {E, G, G}, {E, E, E}}, PrefabName::TileL, 3},
        {"Left and Top joined", {{E, E, E}, {G, G, E}, {G, G, E}}, PrefabName::TileL, 1},
        {"only Top joined", {{E, E, E}, {E, G, E}, {E, G, E}}, PrefabName::TileD, 0},
        {"only Left joined", {{E, E, E}, {G, G, E}, {E, E, E}}, PrefabName::TileD, 3},
        {"alone", {{E, E, E}, {E, G, E}, {E, E, E}}, PrefabName::TileO, 0},
    };
    // Each pass replaces the block and with it the current tile, so "alone" has to stay the last
    // case for the check after the loop.
    for (const Case& c : cases) {
        const Shape shape = ShapeOfCentre(c.rows);
        EXPECT_EQ(c.name, shape.name) << c.what;
        EXPECT_EQ(c.turns, shape.turns) << c.what;
    }
    EXPECT_TRUE(LevelConstructor::currentTile()->IsIsolated);  // the lone tile of the last case
}

TEST_F(TileSetupTest, OpenSidesAndCornersAreCountedWithCornersBesideOpenSidesFilled) {
    struct Case {
        std::initializer_list<std::initializer_list<TileVal>> rows;
        int32_t sides;
        int32_t corners;
    };
    // A corner is counted only when both sides next to it are joined. In the last block Top and
    // Right are open, so the empty TopRight and BottomRight are left out; the empty BottomLeft
    // lies between the joined Bottom and Left and is the one corner counted.
    for (const Case& c :
         {Case{{{E, G, E}, {G, G, G}, {E, G, E}}, 0, 4}, Case{{{G, G, G}, {G, G, G}, {E, E, E}}, 1, 0},
          Case{{{G, G, E}, {G, G, E}, {G, E, E}}, 2, 0}, Case{{{E, G, E}, {G, G, E}, {G, E, E}}, 2, 1}}) {
        Decided(c.rows);
        LevelConstructor::currentRow = 1;
        LevelConstructor::currentCol = 1;
        int32_t sides = -1;
        int32_t corners = -1;
        LevelConstructor::CalculateCurrentSides(sides, corners);
        EXPECT_EQ(c.sides, sides);
        EXPECT_EQ(c.corners, corners);
    }
    // From row 0, column 0 the Bottom and Left neighbours fall outside, which makes two open
    // sides. The three corners outside each touch one of those sides, and TopRight is ground, so
    // no corner is left to count.
    Decided({{G, G, G}, {G, G, G}, {G, G, G}});
    LevelConstructor::currentRow = 0;  // the corner of the segment: outside counts as open
    LevelConstructor::currentCol = 0;
    int32_t sides = 0;
    int32_t corners = 0;
    LevelConstructor::CalculateCurrentSides(sides, corners);
    EXPECT_EQ(2, sides);
    EXPECT_EQ(0, corners);
}

TEST_F(TileSetupTest, RotatingTilesTurnAboutTheMiddleOfTheirRun) {
    constexpr TileVal R = TileVal::Lv10RotationTile;
    // The run covers columns 1 to 3, and the parent is column 2. Start plus half the length,
    // rounded down, fits both runs here: 1 + 3 / 2 = 2 and, for the four tiles from column 0, 0 +
    // 4 / 2 = 2.
    TileSegment& three = Build({{E, R, R, R, E}});
    EXPECT_TRUE(three.Get(0, 2)->IsAnimParent);
    EXPECT_EQ(2, three.Get(0, 1)->AnimParentTileNum);
    EXPECT_EQ(2, three.Get(0, 3)->AnimParentTileNum);
    EXPECT_TRUE(three.Get(0, 1)->IsAnimChild && three.Get(0, 3)->IsAnimChild);
    EXPECT_EQ(PrefabName::TileLv10, three.Get(0, 1)->PrefabID.prefabName);
    TileSegment& four = Build({{R, R, R, R, E}});
    EXPECT_TRUE(four.Get(0, 2)->IsAnimParent);  // the upper of the two middle columns
    EXPECT_FALSE(four.Get(0, 2)->IsAnimChild);
    EXPECT_EQ(2, four.Get(0, 0)->AnimParentTileNum);
}

TEST_F(TileSetupTest, TheLeftmostSliderOfARowLeadsTheOthers) {
    constexpr TileVal S = TileVal::SliderLeft;
    // Neither the gap in column 1 nor the ground in column 3 splits the group: all the sliders of
    // the row follow column 0.
    TileSegment& row = Build({{S, E, S, G, S}});
    EXPECT_FALSE(row.Get(0, 0)->IsAnimChild);
    EXPECT_TRUE(row.Get(0, 0)->IsAnimParent);
    EXPECT_EQ(0, row.Get(0, 2)->AnimParentTileNum);
    EXPECT_EQ(0, row.Get(0, 4)->AnimParentTileNum);
    EXPECT_EQ(3, row.Get(0, 2)->rightAnimLimit);  // the ground tile blocks it
    // Column 3 lies to the right of the leader, so this left limit cannot come from its own path;
    // it is the ground tile that the slider in column 4 has on its left.
    EXPECT_EQ(3, row.Get(0, 0)->leftAnimLimit);   // the leader takes what its followers meet
}

TEST_F(TileSetupTest, RollersAreBoundByRisersAndGapsAndTakeTheMiniPickupsOfTheirRow) {
    // Unlike for a slider, plain ground is no limit for a roller: the right limit skips the ground
    // in column 3 and lands on the riser in column 4. To the left there is only ground, so that
    // limit stays without a value.
    TileSegment& row = Build({{G, G, TileVal::EnemyRollerLeft, G, TileVal::EnemyRiser}});
    Tile* roller = row.Get(0, 2);
    ASSERT_TRUE(roller->IsRoller);
    EXPECT_EQ(4, roller->rightAnimLimit);
    EXPECT_FALSE(roller->leftAnimLimit.has_value());
    // The roller's own column 2 is left out; the loop covers the other four tiles of its row, the
    // riser included.
    for (int32_t column : {0, 1, 3, 4}) {
        EXPECT_FALSE(row.Get(0, column)->CanHaveMiniPickup) << column;
    }
    TileSegment& gaps = Build({{E, G, TileVal::EnemyRollerLeft, G, E}});
    EXPECT_EQ(0, gaps.Get(0, 2)->leftAnimLimit);
    EXPECT_EQ(4, gaps.Get(0, 2)->rightAnimLimit);
    // The nearest gap on the right bounds it; of the rollers on its left it queues behind the
    // farther one (a roller keeps its queues crosswise) and the second only logs.
    constexpr TileVal R = TileVal::EnemyRollerLeft;
    TileSegment& queue = Build({{R, R, R, E, E}});
    EXPECT_EQ(3, queue.Get(0, 2)->rightAnimLimit);
    // Column 0 lies to the left of this roller, yet it is stored as the right queue, and the left
    // queue stays empty.
    EXPECT_EQ(0, queue.Get(0, 2)->rightAnimQueue);
    EXPECT_FALSE(queue.Get(0, 2)->leftAnimQueue.has_value());
    EXPECT_TRUE(log.Contains("LNCN: ERROR: Attempt to queue multiple anims for "));
}

TEST_F(TileSetupTest, GeometryKindsAndSegmentFlags) {
    TileSegment& row = Build({{TileVal::Jump, TileVal::MoveJumpLeft, TileVal::EnemyFloaterAir,
                               TileVal::GroundFragile0, TileVal::MoverForwards}});
    EXPECT_EQ(PrefabID(PrefabType::Jump, PrefabName::Normal), row.Get(0, 0)->PrefabID);
    EXPECT_EQ(PrefabName::MoveJumpLeft, row.Get(0, 1)->PrefabID.prefabName);
    EXPECT_TRUE(row.Get(0, 2)->PrefabID.IsNull);  // shown without ground
    EXPECT_EQ(MaterialName::Fragile, row.Get(0, 3)->MaterialName);
    EXPECT_FALSE(row.Get(0, 0)->IsIsolated);  // jumps never reach the shape choice
    // The flags describe the latest build only: the next one, with a riser and no mobile tile,
    // turns both of them round.
    EXPECT_TRUE(LevelConstructor::segmentHasMobiles);
    EXPECT_FALSE(LevelConstructor::segmentHasRisers);
    Build({{G, TileVal::EnemyRiser, G}});
    EXPECT_TRUE(LevelConstructor::segmentHasRisers);
    EXPECT_FALSE(LevelConstructor::segmentHasMobiles);
    // A tower set up from its value marks the segment, which alone lets the spreading pass run.
    Build({{G, G, G}, {G, TileVal::EnemyRadioTower, G}, {G, G, G}}, true);
    EXPECT_TRUE(LevelConstructor::segmentHasDangerSpreaders);
    // The heat reaches the four tiles that share a side with the tower at row 1, column 1; the
    // diagonal tile checked after the loop stays free of danger.
    for (const auto& [r, c] : {std::pair{0, 1}, std::pair{2, 1}, std::pair{1, 0}, std::pair{1, 2}}) {
        EXPECT_EQ(TileDangerType::Heat, At(r, c)->dangerType) << r << "," << c;
    }
    EXPECT_FALSE(At(0, 0)->IsDangerous);

    // Beans the generated worlds never place: three stand without ground, the others on it; the
    // one-tile jump bean and the right move-jump take their own jump pieces.
    TileSegment& beans = Build({{TileVal::BeanBack6Tile, TileVal::BeanDouableJumpTile, TileVal::BeanLv42ClownDown,
                                 TileVal::BeanLv30Cobweb, G}});
    for (int32_t column = 0; column < 3; ++column) {
        EXPECT_TRUE(beans.Get(0, column)->PrefabID.IsNull) << column;
    }
    EXPECT_EQ(PrefabType::Ground, beans.Get(0, 3)->PrefabID.prefabType);
    TileSegment& jumps = Build({{TileVal::BeanLv34Jump1Tile, TileVal::MoveJumpRight, G}});
    EXPECT_EQ(PrefabID(PrefabType::Jump, PrefabName::BeanLv34Jump1Tile), jumps.Get(0, 0)->PrefabID);
    EXPECT_EQ(PrefabID(PrefabType::Jump, PrefabName::MoveJumpRight), jumps.Get(0, 1)->PrefabID);
    // Ground that slides off to a side shows the lone piece whatever joins it.
    TileSegment& sliding = Build({{G, TileVal::GroundTileLeft, G}});
    EXPECT_EQ(PrefabName::TileO, sliding.Get(0, 1)->PrefabID.prefabName);
}

TEST_F(TileSetupTest, AltGroundTurnsEveryNonFragileGroundAtRandom) {
    GameManagerState::WorldNum = 34;  // theme 52: alt ground
    // World and forced values must be in place before Build, which uses them while it sets up the
    // tiles. There is one value for each of the two plain ground tiles, in column order: 0.5 gives
    // 1.7 and so 1 turn, 0.0 gives none.
    Force({0.5f, 0.0f});
    TileSegment& row = Build({{G, G, TileVal::GroundFragile0}});
    EXPECT_EQ(PrefabName::TileOD, row.Get(0, 0)->PrefabID.prefabName);
    EXPECT_EQ(1.0f, row.Get(0, 0)->geoRotations);  // (3 + 0.4) * 0.5 truncated
    EXPECT_EQ(0.0f, row.Get(0, 1)->geoRotations);
    EXPECT_EQ(MaterialName::General, row.Get(0, 1)->MaterialName);
    EXPECT_NE(PrefabName::TileOD, row.Get(0, 2)->PrefabID.prefabName);
}

}  // namespace
}  // namespace game
