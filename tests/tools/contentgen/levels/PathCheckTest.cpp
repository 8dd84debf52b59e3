#include "contentgen/levels/PathCheck.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "contentgen/levels/CloneKinds.h"
#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/TileClass.h"
#include "level/TileVal.h"

namespace contentgen::levels {
namespace {

// Rows near end first: '.' hole, 'F' floor, 'J' jump, 'X' deadly, 'I' a pipe's entry, 'O' its
// exit, 'B' a back-jump bean, 'L' a double-jump bean; in lower case, on the second floor.
CellGrid Grid(const std::vector<std::string>& rows) {
    CellGrid grid;
    for (const std::string& text : rows) {
        LaneRow row{};
        for (size_t lane = 0; lane < kLanes; ++lane) {
            switch (std::toupper(static_cast<unsigned char>(text.at(lane)))) {
                case '.': row[lane] = CellKind::Hole; break;
                case 'J': row[lane] = CellKind::Jump; break;
                case 'X': row[lane] = CellKind::Deadly; break;
                case 'I': row[lane] = CellKind::CarryIn; break;
                case 'O': row[lane] = CellKind::CarryOut; break;
                case 'B': row[lane] = CellKind::BackJump; break;
                case 'L': row[lane] = CellKind::Lift; break;
                default: row[lane] = CellKind::Floor; break;
            }
        }
        grid.push_back(row);
    }
    return grid;
}

FloorGrid Floors(const std::vector<std::string>& rows) {
    FloorGrid floors;
    for (const std::string& text : rows) {
        std::array<bool, kLanes> row{};
        for (size_t lane = 0; lane < kLanes; ++lane) {
            row[lane] = std::islower(static_cast<unsigned char>(text.at(lane))) != 0;
        }
        floors.push_back(row);
    }
    return floors;
}

// A pipe of the generator's shape: its entry across the track, its exit on the middle lane four
// rows on, in the case of the entry's and exit's letters.
std::vector<std::string> Pipe(char entry, char exit) {
    const std::string in(5, entry);
    return {in, ".....", ".....", ".....", std::string("..") + exit + ".."};
}

std::vector<std::string> Rows(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> rows;
    for (const auto& part : parts) {
        rows.insert(rows.end(), part.begin(), part.end());
    }
    return rows;
}

struct PathCase {
    const char* name;
    std::vector<std::string> rows;
    bool passable;
    int32_t failingLane;
};

class PathCheckCases : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathCheckCases, FollowsTheBallsReach) {
    const PathCase& c = GetParam();
    const PathVerdict verdict = CheckPath(Grid(c.rows), Reach::OfBall(), Floors(c.rows));
    EXPECT_EQ(verdict.passable, c.passable) << verdict.reason;
    EXPECT_EQ(verdict.lane, c.failingLane);
}

INSTANTIATE_TEST_SUITE_P(
    Segments, PathCheckCases,
    ::testing::Values(
        PathCase{"open", {"FFFFF", "FFFFF", "FFFFF"}, true, -1},
        PathCase{"holeAcross", {"FFFFF", ".....", "FFFFF"}, false, 0},
        // Two lanes over takes two rows, the second lane change sweeping the row it ends on.
        PathCase{"sideHolesLeaveTheMiddle", {"FFFFF", "FFFFF", "FFFFF", "..F..", "..F..", "FFFFF"}, true, -1},
        PathCase{"sideHolesWithoutRunUp", {"FFFFF", "..F..", "..F..", "FFFFF"}, false, 0},
        PathCase{"jumpGapWithinReach", {"FFFFF", "JJJJJ", ".....", ".....", ".....", "FFFFF"}, true, -1},
        PathCase{"jumpGapOverReach", {"FFFFF", "JJJJJ", ".....", ".....", ".....", ".....", "FFFFF"}, false, 0},
        PathCase{"jumpLandsPastTheEnd", {"FFFFF", "JJJJJ", ".....", "....."}, true, -1},
        PathCase{"landingOnAHazard", {"FFFFF", "JJJJJ", ".....", ".....", ".....", "XXXXX", "FFFFF"}, false, 0},
        PathCase{"hazardInTheArc", {"FFFFF", "JJJJJ", "XXXXX", ".....", ".....", "FFFFF"}, false, 0},
        PathCase{"deadlyRowAcross", {"FFFFF", "XXXXX", "FFFFF"}, false, 0},
        PathCase{"oneHazardIsPassedBeside", {"FFFFF", "FFFFF", "FFXFF", "FFFFF"}, true, -1},
        // One lane a row: the ball on lane 0 cannot reach lane 2 within one row.
        PathCase{"laneChangeTooFar", {"F....", "..F..", "..F.."}, false, 0},
        PathCase{"laneChangeWithRunUp", {"F....", "FF...", ".FF..", "..F.."}, true, -1},
        // Sliding across a hole is falling into it.
        PathCase{"noSlideOverAHole", {"F.F..", "F.F..", "..F.."}, false, 0},
        PathCase{"firstRowWithoutFloor", {".....", "FFFFF"}, false, -1},
        PathCase{"boxedInEntryLane", {"FFFFF", "X.FFF", "FFFFF"}, false, 0},
        // A back-jump bean throws the ball six rows back, steering meanwhile, and is a hole when
        // it comes again: a lane it only reaches through the back jump gets it through.
        PathCase{"backJumpLandsOnALaneBeside",
                 {".F...", ".F.F.", ".F.F.", ".F.F.", ".F.F.", ".F.F.", ".F.F.", ".B.F.", "...F.", "FFFFF"}, true, -1},
        PathCase{"backJumpComesAgainOverItsEmptyCell",
                 {".F...", ".F...", ".F...", ".F...", ".F...", ".F...", ".F...", ".B...", ".F...", "FFFFF"}, false, 1},
        PathCase{"backJumpLandsSixRowsBack",
                 {".F...", ".F...", ".F.F.", ".F.F.", ".F.F.", ".F.F.", ".F.F.", ".B.F.", "...F.", "FFFFF"}, false, 1},
        PathCase{"backJumpArcOverAHazard",
                 {".F...", ".F.F.", ".F.F.", ".FXF.", ".F.F.", ".F.F.", ".F.F.", ".B.F.", "...F.", "FFFFF"}, false, 1},
        PathCase{"backJumpOntoTheSegmentBefore", {".F...", ".B.F.", "...F.", "FFFFF"}, false, 1},
        // A double-jump bean lifts a ball in the air over it eight rows on, onto the second floor;
        // a rolling ball falls through its cell.
        PathCase{"jumpOverALiftOntoTheSecondFloor",
                 Rows({{"FFFFF", "JJJJJ", "LLLLL"}, std::vector<std::string>(7, "....."), {"fffff", "fffff"},
                       Pipe('i', 'O'), {"FFFFF", "FFFFF", "FFFFF", "FFFFF", "FFFFF"}}),
                 true, -1},
        PathCase{"liftRolledOnto",
                 Rows({{"FFFFF", "FFFFF", "LLLLL"}, std::vector<std::string>(7, "....."), {"fffff", "fffff"},
                       Pipe('i', 'O'), {"FFFFF", "FFFFF", "FFFFF", "FFFFF", "FFFFF"}}),
                 false, 0},
        PathCase{"liftShortOfTheSecondFloor",
                 Rows({{"FFFFF", "JJJJJ", "LLLLL"}, std::vector<std::string>(8, "....."), {"fffff"},
                       Pipe('i', 'O'), {"FFFFF", "FFFFF", "FFFFF", "FFFFF", "FFFFF"}}),
                 false, 0},
        PathCase{"liftOnTheMainFloorsRows",
                 Rows({{"FFFFF", "JJJJJ", "LLLLL"}, std::vector<std::string>(7, "....."),
                       {"FFFFF", "FFFFF", "FFFFF", "FFFFF", "FFFFF"}}),
                 false, 0},
        // The second floor: reached and left by its pipes only, whose exits throw the ball.
        PathCase{"pipesUpAndDown",
                 Rows({{"FFFFF"}, Pipe('I', 'o'), {"fffff", "fffff", "fffff", "fffff"}, Pipe('i', 'O'),
                       {"FFFFF", "FFFFF", "FFFFF", "FFFFF", "FFFFF"}}),
                 true, -1},
        PathCase{"secondFloorWithoutAPipeUp", {"FFFFF", "FFFFF", "fffff", "FFFFF"}, false, 0},
        PathCase{"secondFloorDroppedOffOntoTheMainFloor",
                 Rows({{"FFFFF"}, Pipe('I', 'o'), {"fffff", "fffff", "fffff", "fffff", "FFFFF", "FFFFF"}}), false, 0},
        PathCase{"secondFloorToTheSegmentsEnd", Rows({{"FFFFF"}, Pipe('I', 'o'), {"fffff", "fffff", "fffff", "fffff"}}),
                 false, 0},
        PathCase{"exitThrowsShortOfTheSecondFloor",
                 Rows({{"FFFFF"}, Pipe('I', 'o'), {".....", ".....", ".....", ".....", "fffff"}, Pipe('i', 'O'),
                       {"FFFFF", "FFFFF", "FFFFF", "FFFFF", "FFFFF"}}),
                 false, 0},
        PathCase{"exitBeyondTheEntrysScanLeavesItFloor",
                 Rows({{"FFFFF", "IIIII", ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", "..o..",
                        "fffff", "fffff", "fffff", "fffff"},
                       Pipe('i', 'O'), {"FFFFF", "FFFFF", "FFFFF", "FFFFF", "FFFFF"}}),
                 false, 0},
        PathCase{"entryWithoutAnExitIsFloor", {"FFFFF", "IIIII", "FFFFF"}, true, -1},
        PathCase{"downPipeFromTheMainFloorIsNoWayUp",
                 Rows({{"FFFFF"}, Pipe('i', 'o'), {"fffff", "fffff", "fffff", "fffff"}, Pipe('i', 'O'),
                       {"FFFFF", "FFFFF", "FFFFF", "FFFFF", "FFFFF"}}),
                 false, 0}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// A long jump (a super jump, a successive chain) lands the ball its own rows on, and nothing
// deadly may stand under any of its arcs.
TEST(PathCheck, LongJumpsLandTheirOwnRowsOn) {
    struct Case {
        const char* name;
        int32_t padRows;
        std::vector<std::string> between;  // the rows after the pad's, up to the last
        bool passable;
    };
    const std::vector<std::string> seven(7, ".....");
    const std::vector<std::string> seventeen(17, ".....");
    std::vector<std::string> guarded = seventeen;
    guarded[9] = "XXXXX";
    const std::vector<Case> cases = {
        {"superJumpOverSeven", 8, Rows({seven, {"FFFFF"}}), true},
        {"normalPadOverSeven", 0, Rows({seven, {"FFFFF"}}), false},
        {"superJumpShortOfEight", 8, Rows({seven, {".....", "FFFFF"}}), false},
        {"fictitiousSuperJumpOverFive", 6, Rows({{".....", ".....", ".....", ".....", ".....", "FFFFF"}}), true},
        {"chainOverSeventeen", 18, Rows({seventeen, {"FFFFF"}}), true},
        {"chainOverAHazard", 18, Rows({guarded, {"FFFFF"}}), false},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> rows = Rows({{"FFFFF", "JJJJJ"}, c.between});
        JumpGrid jumps(rows.size());
        jumps[1].fill(c.padRows);
        EXPECT_EQ(CheckPath(Grid(rows), Reach::OfBall(), Floors(rows), jumps).passable, c.passable) << c.name;
    }
}

TEST(PathCheck, SpreadsEndangerTheirFootprint) {
    CellGrid cells = Grid({"FFFFF", "FFFFF", "FFFFF", "F.FFF"});
    std::vector<std::array<Spread, kLanes>> spreads(cells.size());
    cells[1][1] = CellKind::Deadly;
    spreads[1][1] = {Spread::Shape::Right, 1};
    cells[3][0] = CellKind::Deadly;
    spreads[3][0] = {Spread::Shape::RowSpan, 0};
    const CellGrid spread = ApplySpreads(cells, spreads);
    EXPECT_EQ(spread[1][2], CellKind::Deadly);  // one lane to the right
    EXPECT_EQ(spread[1][0], CellKind::Floor);
    EXPECT_EQ(spread[1][3], CellKind::Floor);
    EXPECT_EQ(spread[3][1], CellKind::Hole);   // the roller stops at the hole
    EXPECT_EQ(spread[3][2], CellKind::Floor);

    CellGrid area = Grid({"FFFFF", "FFFFF", "FFFFF"});
    std::vector<std::array<Spread, kLanes>> areaSpreads(area.size());
    area[1][2] = CellKind::Deadly;
    areaSpreads[1][2] = {Spread::Shape::Area, 1};
    const CellGrid around = ApplySpreads(area, areaSpreads);
    for (int32_t row = 0; row < 3; ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            const bool inside = lane >= 1 && lane <= 3;
            EXPECT_EQ(around[row][lane], inside ? CellKind::Deadly : CellKind::Floor) << row << "," << lane;
        }
    }
    EXPECT_TRUE(CheckPath(around, Reach::OfBall()).passable);  // the outer lanes stay open
}

TEST(TileClass, FollowsTheGamesDecisionAndKillRules) {
    using game::TileVal;
    struct Case {
        TileVal value;
        CellKind kind;
    };
    for (const Case& c : {Case{TileVal::Empty, CellKind::Hole}, Case{TileVal::Ground, CellKind::Floor},
                          Case{TileVal::Pickup, CellKind::Floor}, Case{TileVal::GroundFragile0, CellKind::Floor},
                          Case{TileVal::EndGround, CellKind::Floor}, Case{TileVal::EndEmpty, CellKind::Hole},
                          Case{TileVal::Jump, CellKind::Jump}, Case{TileVal::EnemyCrusher, CellKind::Deadly},
                          Case{TileVal::EnemyRiser, CellKind::Deadly}, Case{TileVal::EnemyRollerLeft, CellKind::Deadly},
                          Case{TileVal::SwitcherLeft, CellKind::Deadly}, Case{TileVal::TriggerGreenLaser, CellKind::Floor},
                          Case{TileVal::SliderLeft, CellKind::Floor}, Case{TileVal::MoverForwards, CellKind::Deadly},
                          Case{TileVal::Lv10RotationTile, CellKind::Floor}, Case{TileVal::Second_MoverForwards, CellKind::Deadly},
                          Case{TileVal::Bean_603_Level50_PipeIn, CellKind::CarryIn},
                          Case{TileVal::Second_Bean_627_Level50_PipeOut, CellKind::CarryOut},
                          Case{TileVal::SecondGroundTile, CellKind::Floor}}) {
        const auto tile = ClassifyTile(static_cast<int32_t>(c.value));
        ASSERT_TRUE(tile.has_value()) << static_cast<int32_t>(c.value);
        EXPECT_EQ(tile->kind, c.kind) << static_cast<int32_t>(c.value);
    }
    EXPECT_FALSE(ClassifyTile(48).has_value());  // no tile value
    EXPECT_EQ(ClassifyTile(static_cast<int32_t>(TileVal::EnemyBinaryMiniLeft))->spread.shape, Spread::Shape::Left);
}

}  // namespace
}  // namespace contentgen::levels

namespace contentgen::levels {
namespace {

// A turn's parts by lane.
const game::TileVal kTurn[kLanes] = {game::TileVal::TurnTileLeft2, game::TileVal::TurnTileLeft1,
                                     game::TileVal::TurnTileCenter, game::TileVal::TurnTileRight1,
                                     game::TileVal::TurnTileRight2};

// Small segments of real tile values, one per sweep shape: each family's own sweep closes the
// way, and the same family set where it leaves a way open passes. Rows nearest the ball first,
// after a run-up of full rows: '.' hole, 'F' ground, 'J' jump, 'T' the turn's part of that lane,
// 'S' and 'E' a teleport's start and end, 'f' second-floor ground, 'U' and 'u' the entry and exit
// of the pipe up to it, 'D' and 'd' those of the pipe down, 'L' and 'R' the left and right of a
// pair of edged movers, 'C' fragile column ground, 'W' fragile row ground, '0' fragile ground, or
// the named value at 'H'.
SegmentValues Segment(std::vector<std::string> rows, game::TileVal hazard) {
    rows.insert(rows.begin(), kRunUpRows, "FFFFF");
    SegmentValues values;
    for (const std::string& text : rows) {
        ValueRow row{};
        for (size_t lane = 0; lane < kLanes; ++lane) {
            game::TileVal v = game::TileVal::Ground;
            switch (text.at(lane)) {
                case '.': v = game::TileVal::Empty; break;
                case 'J': v = game::TileVal::Jump; break;
                case 'H': v = hazard; break;
                case 'T': v = kTurn[lane]; break;
                case 'S': v = game::TileVal::BackwardQueryLv26shunyiStart; break;
                case 'E': v = game::TileVal::BackwardQueryLv26shunyiEnd; break;
                case 'f': v = game::TileVal::SecondGroundTile; break;
                case 'U': v = game::TileVal::Bean_603_Level50_PipeIn; break;
                case 'u': v = game::TileVal::Second_Bean_627_Level50_PipeOut; break;
                case 'D': v = game::TileVal::Second_Bean_626_Level50_PipeIn; break;
                case 'd': v = game::TileVal::Bean_604_Level50_PipeOut; break;
                case 'L': v = game::TileVal::MoverAutoRightEdgedTopBottomLeft; break;
                case 'R': v = game::TileVal::MoverAutoLeftEdgedTopBottomRight; break;
                case 'C': v = game::TileVal::GroundFragileColumn; break;
                case 'W': v = game::TileVal::GroundFragileRow; break;
                case '0': v = game::TileVal::GroundFragile0; break;
                default: break;
            }
            row[lane] = static_cast<int32_t>(v);
        }
        values.push_back(row);
    }
    return values;
}

struct SweepCase {
    const char* name;
    game::TileVal hazard;
    std::vector<std::string> rows;
    bool passable;
};

class SweepCases : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweepCases, TheFamilysSweepDecidesThePath) {
    const SweepCase& c = GetParam();
    const SegmentValues values = Segment(c.rows, c.hazard);
    const PathVerdict verdict = CheckPath(CellsOf(values), Reach::OfBall(), FloorsOf(values));
    EXPECT_EQ(verdict.passable, c.passable) << verdict.reason;
}

using game::TileVal;
INSTANTIATE_TEST_SUITE_P(
    Families, SweepCases,
    ::testing::Values(
        // Own cell: a riser beside a gap leaves the cell past it.
        SweepCase{"ownCellLeavesItsNeighbour", TileVal::EnemyRiser, {"FFFFF", "FFFFF", "..H.F", "FFFFF"}, true},
        // The second floor: its pipes take the ball up and down; without them it is no way.
        SweepCase{"secondFloorByItsPipes", TileVal::EnemyRiser,
                  {"UUUUU", ".....", ".....", ".....", "..u..", "fffff", "fffff", "fffff", "fffff", "DDDDD", ".....",
                   ".....", ".....", "..d..", "FFFFF", "FFFFF", "FFFFF", "FFFFF", "FFFFF"},
                  true},
        SweepCase{"secondFloorWithoutItsPipeUp", TileVal::EnemyRiser, {"FFFFF", "fffff", "fffff", "FFFFF"}, false},
        SweepCase{"secondFloorDroppedOffWithoutItsPipeDown", TileVal::EnemyRiser,
                  {"UUUUU", ".....", ".....", ".....", "..u..", "fffff", "fffff", "fffff", "fffff", "fffff", "FFFFF",
                   "FFFFF", "FFFFF"},
                  false},
        SweepCase{"secondFloorGapPastTheExitsThrow", TileVal::EnemyRiser,
                  {"UUUUU", ".....", ".....", ".....", "..u..", ".....", ".....", ".....", ".....", "fffff", "DDDDD",
                   ".....", ".....", ".....", "..d..", "FFFFF", "FFFFF", "FFFFF", "FFFFF", "FFFFF"},
                  false},
        SweepCase{"ownCellInTheOnlyLane", TileVal::EnemyRiser, {"FFFFF", "FFFFF", "..H..", "FFFFF"}, false},
        // Side: a hammer swinging right closes the lane beside it.
        SweepCase{"sideSwingClosesTheLaneBeside", TileVal::EnemyBinaryRight, {"FFFFF", "FFFFF", "..HF.", "FFFFF"}, false},
        SweepCase{"sideSwingAwayFromTheLane", TileVal::EnemyBinaryLeft, {"FFFFF", "FFFFF", "..HF.", "FFFFF"}, true},
        // Turret: its beam crosses the row to the edge.
        SweepCase{"turretBeamCrossesTheRow", TileVal::EnemyTurretLeft, {"FFFFF", "FFFFF", "FFFFH", "FFFFF"}, false},
        SweepCase{"turretBeamFacingTheEdge", TileVal::EnemyTurretLeft, {"FFFFF", "FFFFF", "HFFFF", "FFFFF"}, true},
        // Row: a roller sweeps its row up to a gap.
        SweepCase{"rollerSweepsItsRow", TileVal::EnemyRollerLeft, {"FFFFF", "FFFFF", "FFFFH", "FFFFF"}, false},
        SweepCase{"rollerStopsAtAGap", TileVal::EnemyRollerLeft, {"FFFFF", "FFFFF", "FFF.H", "FFFFF"}, true},
        // Around: a hazard that reaches its eight neighbours.
        SweepCase{"aroundClosesTheNeighbours", TileVal::EnemyRadioTower, {"FFFFF", "FFFFF", "..FH.", "FFFFF"}, false},
        SweepCase{"aroundLeavesTheFarLanes", TileVal::EnemyRadioTower, {"FFFFF", "FFFFF", "FFFFF", "H.FFF", "FFFFF"}, true},
        // Lane before: a laser burns its lane towards the ball, over the gap a jump clears.
        SweepCase{"laserBurnsTheOnlyLaneBeforeIt", TileVal::EnemyLaser,
                  {"FFFFF", "....F", "....F", "....F", "FFFFF", "FFFFH", "FFFFF"}, false},
        SweepCase{"theSameLaneWithoutTheLaser", TileVal::Ground,
                  {"FFFFF", "....F", "....F", "....F", "FFFFF", "FFFFH", "FFFFF"}, true},
        SweepCase{"laserLaneLeftAside", TileVal::EnemyLaser,
                  {"FFFFF", "FFFFF", "FFFFF", "FFFFH", "FFFFF"}, true},
        // Switcher: its top swings over the lane it faces as the ball comes.
        SweepCase{"switcherSwingsOverTheLaneItFaces", TileVal::SwitcherRight, {"FFFFF", "FFFFF", "..HF.", "FFFFF"}, false},
        SweepCase{"switcherFacingAway", TileVal::SwitcherLeft, {"FFFFF", "FFFFF", "..HF.", "FFFFF"}, true},
        // A trigger's laser holds its own cell; the trigger beside it is floor.
        SweepCase{"triggeredLaserHoldsItsCell", TileVal::EnemyRedLaserV, {"FFFFF", "FFFFF", "..H..", "FFFFF"}, false},
        SweepCase{"triggeredLaserBesideTheWay", TileVal::EnemyRedLaserV, {"FFFFF", "FFFFF", "..HF.", "FFFFF"}, true},
        SweepCase{"triggerIsFloor", TileVal::TriggerRedLaser, {"FFFFF", "FFFFF", "..H..", "FFFFF"}, true},
        // A slider stands in its own cell over the gap it swings across.
        SweepCase{"sliderIsFloorOverItsGap", TileVal::SliderRight, {"FFFFF", "FFFFF", "..H..", "FFFFF"}, true},
        // A turn's parts are floor, each in its own lane only.
        SweepCase{"turnRowIsFloor", TileVal::Ground, {"FFFFF", "TTTTT", "TTTTT", "FFFFF"}, true},
        SweepCase{"turnPartsBesideAGap", TileVal::Ground, {"FFFFF", "..T..", "FFFFF"}, true},
        SweepCase{"turnPartOutOfItsLaneIsNoFloor", TileVal::TurnTileCenter, {"FFFFF", "H....", "FFFFF"}, false},
        // A teleport's end kills a ball that rolls onto it: across the track it closes the way.
        SweepCase{"teleportEndsBesideTheSpine", TileVal::Ground,
                  {"FFFFF", "SSSSS", "..F..", "..F..", "..F..", "EEFEE", "FFFFF", "FFFFF"}, true},
        SweepCase{"teleportEndAcrossTheTrack", TileVal::Ground,
                  {"FFFFF", "SSSSS", "FFFFF", "FFFFF", "FFFFF", "EEEEE", "FFFFF", "FFFFF"}, false},
        // An offset mini hammer swings over the lane it faces; an offset turret fires across its row.
        SweepCase{"offsetMiniHammerSwingsOverTheLaneItFaces", TileVal::EnemyBinaryMiniRightOffset,
                  {"FFFFF", "FFFFF", "..HF.", "FFFFF"}, false},
        SweepCase{"offsetTurretFiresAcrossItsRow", TileVal::EnemyTurretLeftOffsetLeft, {"FFFFF", "FFFFF", "FFFFH", "FFFFF"}, false},
        // A floater in the air holds its own cell, which carries no ball, and no more.
        SweepCase{"airFloaterHoldsItsCell", TileVal::EnemyFloaterAir, {"FFFFF", "FFFFF", "..H..", "FFFFF"}, false},
        SweepCase{"airFloaterBesideTheWay", TileVal::EnemyFloaterAir, {"FFFFF", "FFFFF", "..HF.", "FFFFF"}, true},
        SweepCase{"fallingFloaterHoldsItsCell", TileVal::EnemyFloaterAirFallGround, {"FFFFF", "FFFFF", "..H..", "FFFFF"}, false},
        // A heat pillar turns its lane into heat over the rows before it, gaps included.
        SweepCase{"heatPillarBurnsTheOnlyLaneBeforeIt", TileVal::EnemyPillarLaser,
                  {"FFFFF", "....F", "....F", "....F", "FFFFF", "FFFFH", "FFFFF"}, false},
        SweepCase{"laserBlockBesideTheWay", TileVal::EnemeyLaserBlock, {"FFFFF", "FFFFF", "..HF.", "FFFFF"}, true},
        // A sliding tree or laser sweeps its row up to a gap and burns the lane of its cell.
        SweepCase{"slidingLaserSweepsItsRow", TileVal::EnemyLaserSliderLeft, {"FFFFF", "FFFFF", "FFFFH", "FFFFF"}, false},
        SweepCase{"slidingTreeBurnsTheLaneBeforeIt", TileVal::EnemyTallTreeSliderLeft,
                  {"FFFFF", "....F", "....F", "....F", "FFFFF", "FFF.H", "FFFFF"}, false},
        SweepCase{"slidingTreeLeftAside", TileVal::EnemyTallTreeSliderLeft, {"FFFFF", "FFFFF", "FFFFF", "FFF.H", "FFFFF"}, true},
        // A joined mover drags every tile joined to it: a path keeps off its whole section.
        SweepCase{"moverDragsTheGroundJoinedToIt", TileVal::MoverLeft, {"FFFFF", "....F", "...HF", "....F", "FFFFF"}, false},
        SweepCase{"theSameLaneBesideAPlainTile", TileVal::Ground, {"FFFFF", "....F", "...HF", "....F", "FFFFF"}, true},
        SweepCase{"moverIslandApartFromTheWay", TileVal::MoverForwards,
                  {"FFFFF", "..FFF", "H.FFF", "F.FFF", "..FFF", "FFFFF"}, true},
        SweepCase{"moverJoinedToTheWayDragsIt", TileVal::MoverAutoRight,
                  {"FFFFF", "F.F..", "H.F..", "F.F..", "FFFFF"}, false},
        // Edged movers side by side make a section of two that their edges cut from the spine.
        SweepCase{"edgedMoverPairLeavesTheSpine", TileVal::Ground, {"FFFFF", "LRF..", "FFFFF"}, true},
        SweepCase{"edgedMoverPairIsKeptOff", TileVal::Ground, {"FFFFF", "LR...", "FFFFF"}, false},
        // A fragile section falls whole a row after the ball touches it, ahead of the ball too.
        SweepCase{"fragileColumnFallsAheadOfTheBall", TileVal::Ground, {"FFFFF", "C....", "C....", "FFFFF"}, false},
        SweepCase{"aLoneFragileColumnTile", TileVal::Ground, {"FFFFF", "C....", "FFFFF"}, true},
        SweepCase{"fragileRowFallsOnceTheBallIsPast", TileVal::Ground, {"FFFFF", "WWWWW", "WWWWW", "FFFFF"}, true},
        SweepCase{"fragileGroundJoinedAcrossRows", TileVal::Ground, {"FFFFF", "00...", ".00..", "..FFF", "FFFFF"}, false},
        SweepCase{"fragileColumnBesideTheWay", TileVal::Ground, {"FFFFF", "C.FFF", "C.FFF", "FFFFF"}, true}),
    [](const ::testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

// The rows a teleport carries the ball over out of sight, steered into any lane: no hazard but its
// own ends, and floor across the row where it comes back to sight.
TEST(PathCheck, ATeleportsRowsHoldNothingThatKillsTheHiddenBall) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        bool sound;
    };
    const std::vector<Case> cases = {
        {"the generator's teleport", {"FFFFF", "SSSSS", "..F..", "..F..", "..F..", "EEFEE", "FFFFF", "FFFFF", "FFFFF"}, true},
        {"a hazard on a side lane it passes", {"FFFFF", "SSSSS", "..F..", "..F.H", "..F..", "EEFEE", "FFFFF", "FFFFF", "FFFFF"}, false},
        {"a gap where it comes back to sight", {"FFFFF", "SSSSS", "..F..", "..F..", "..F..", "EEFEE", "FFFFF", ".FFFF", "FFFFF"}, false},
        {"its rows past the segment's end", {"FFFFF", "SSSSS", "..F..", "..F..", "FFFFF"}, false},
    };
    WorldPlan plan;
    for (game::TileVal v : {game::TileVal::Empty, game::TileVal::Ground, game::TileVal::EnemyRiser,
                            game::TileVal::BackwardQueryLv26shunyiStart, game::TileVal::BackwardQueryLv26shunyiEnd}) {
        plan.vocabulary.push_back(static_cast<int32_t>(v));
    }
    for (const Case& c : cases) {
        const std::string fault = FaultOf(Segment(c.rows, game::TileVal::EnemyRiser), plan, true);
        EXPECT_EQ(fault.empty(), c.sound) << c.what << ": " << fault;
    }
}

// From a clone door to its merge the second ball rolls on the mirrored lane: a way through on
// one side is none when its mirror is a gap.
TEST(CloneLanes, AreFollowedFromTheDoorToTheMerge) {
    using V = game::TileVal;
    const int32_t ground = static_cast<int32_t>(V::Ground);
    const int32_t empty = static_cast<int32_t>(V::Empty);
    const auto row = [](int32_t value) {
        ValueRow r;
        r.fill(value);
        return r;
    };
    for (bool cloned : {false, true}) {
        SCOPED_TRACE(cloned ? "after a door" : "no door");
        SegmentValues values(10, row(ground));
        values[1] = {ground, ground, cloned ? static_cast<int32_t>(V::EnemyLv46door2) : ground, ground, ground};
        values[5] = {empty, empty, empty, empty, ground};  // only lane 4 goes on: its mirror is a gap
        values[8] = {ground, ground, cloned ? static_cast<int32_t>(V::EnemyLv46door2MergeBall) : ground, ground, ground};
        const CellGrid followed = FollowClone(values, CellsOf(values));
        EXPECT_EQ(CheckPath(followed, Reach::OfBall()).passable, !cloned);
        // Past the merge only the ball is followed.
        values[9] = {empty, empty, empty, empty, ground};
        EXPECT_EQ(FollowClone(values, CellsOf(values))[9][4], CellKind::Floor);
        // The door's walls beside it kill.
        EXPECT_EQ(FollowClone(values, CellsOf(values))[1][1], cloned ? CellKind::Deadly : CellKind::Floor);
    }
}

}  // namespace
}  // namespace contentgen::levels
