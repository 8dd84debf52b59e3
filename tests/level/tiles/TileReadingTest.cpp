#include "level/tiles/TileReading.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "foundation/EnumUtils.h"
#include "level/TileVal.h"
#include "level/tiles/ButtonShownTiles.h"
#include "level/track/LevelConstructor.h"

namespace game {
namespace {

using Kind = TileReading::Kind;
using Shape = HazardReach::Shape;

// The cells a reading reaches, as (rows on, lanes right).
std::vector<std::pair<int32_t, int32_t>> ReachOf(const TileReading& reading) {
    std::vector<std::pair<int32_t, int32_t>> reach;
    for (const TileReading::Cell& cell : reading.reach) {
        reach.emplace_back(cell.rows, cell.lanes);
    }
    return reach;
}

TEST(TileReading, HoldsEveryTileValueOnceAndAReasonForEachLeftOut) {
    const std::vector<TileReading>& all = TileReading::All();
    EXPECT_EQ(static_cast<int32_t>(all.size()), kTileValCount);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(EnumUtils::CanParseToEnum<TileVal>(all[i].value));
        EXPECT_EQ(&TileReading::Of(all[i].value), &all[i]);
        if (i > 0) {
            EXPECT_LT(all[i - 1].value, all[i].value);
        }
        if (all[i].Placeable()) {
            EXPECT_NE(all[i].kind, Kind::Other) << all[i].value;  // the path check follows it
        }
    }
    EXPECT_FALSE(TileReading::Of(48).Placeable());  // no tile value
}

TEST(TileReading, ReadsEachFamilyAsThePathCheckAndThePilotNeedIt) {
    struct Case {
        TileVal value;
        Kind kind;
        bool placeable;
        Shape sweep;
    };
    const std::vector<Case> cases = {
        {TileVal::Empty, Kind::Hole, true, Shape::Own},
        {TileVal::Ground, Kind::Floor, true, Shape::Own},
        {TileVal::GroundEdgedLeft, Kind::Floor, true, Shape::Own},
        {TileVal::GroundFragile2, Kind::Floor, true, Shape::Own},
        {TileVal::GroundFragileRow, Kind::Floor, true, Shape::Own},
        {TileVal::PickupFragileChecker, Kind::Floor, true, Shape::Own},
        {TileVal::PickupJump, Kind::Jump, true, Shape::Own},
        {TileVal::MoveJumpLeft, Kind::Jump, true, Shape::Own},
        {TileVal::GroundTileBefore, Kind::Floor, true, Shape::Own},
        {TileVal::EnemyBinaryLeft, Kind::Hazard, true, Shape::Side},
        {TileVal::EnemyTurretRight, Kind::Hazard, true, Shape::Side},
        {TileVal::EnemyRollerRight, Kind::Hazard, true, Shape::Row},
        {TileVal::EnemyLaser, Kind::Hazard, true, Shape::LaneBefore},
        {TileVal::EnemyRadioTower, Kind::Hazard, true, Shape::Around},
        {TileVal::EnemyPillar2, Kind::Hazard, true, Shape::Around},
        {TileVal::EnemyPoker3Left, Kind::Hazard, true, Shape::Around},
        {TileVal::SwitcherRight, Kind::Hazard, true, Shape::Side},
        {TileVal::EnemyGreenLaserV, Kind::Hazard, true, Shape::Own},
        {TileVal::TriggerRedLaser, Kind::Floor, true, Shape::Own},
        {TileVal::SliderLeft, Kind::Floor, true, Shape::Own},
        {TileVal::MoverAutoLeftIsolated, Kind::Shifting, true, Shape::Own},
        {TileVal::GroundFragileColumn, Kind::Floor, true, Shape::Own},
        {TileVal::MoverForwards, Kind::Shifting, true, Shape::Own},
        {TileVal::MoverAutoLeft, Kind::Shifting, true, Shape::Own},
        {TileVal::MoverAutoRightEdgedTopBottomLeft, Kind::Shifting, true, Shape::Own},
        // A crown place stands on its cell as a gem does: on ground, a pad, a slider, a swinging
        // pad, hidden in world 40, up on the second floor, or in the air over ground.
        {TileVal::PickupStarGround, Kind::Floor, true, Shape::Own},
        {TileVal::PickupStarJump, Kind::Jump, true, Shape::Own},
        {TileVal::PickupStarSliderRight, Kind::Floor, true, Shape::Own},
        {TileVal::PickupStarJumpLeft, Kind::Jump, true, Shape::Own},
        {TileVal::EnemyLv40DownPickupStarGround, Kind::Floor, true, Shape::Own},
        {TileVal::EnemyLv40DownPickupStarJump, Kind::Jump, true, Shape::Own},
        {TileVal::Second_Crown, Kind::Floor, true, Shape::Own},
        {TileVal::PickupCrownAirBig, Kind::Floor, true, Shape::Own},
        // The goal's cells: kept off, or a gap only a bounce plate's arc flies over.
        {TileVal::SimulationAirKillBall, Kind::Hazard, true, Shape::Own},
        {TileVal::SimulationGoal, Kind::Hole, true, Shape::Own},
        {TileVal::PickupSliderLeft, Kind::Floor, true, Shape::Own},
        {TileVal::PickupFloater, Kind::Floor, true, Shape::Own},
        {TileVal::PickupFloaterFragile, Kind::Floor, true, Shape::Own},
        {TileVal::PickupAirBig, Kind::Floor, true, Shape::Own},
        {TileVal::EnemySuperJumper, Kind::Jump, true, Shape::Own},
        {TileVal::EnemySuperJumperFictitious, Kind::Jump, true, Shape::Own},
        {TileVal::EnemySuccessiveJump, Kind::Jump, true, Shape::Own},
        {TileVal::BeanLv32StartReverse, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv48Fly, Kind::Jump, true, Shape::Own},
        {TileVal::BeanLv42ClownDown, Kind::Jump, true, Shape::Own},
        {TileVal::BeanLv44ShootBall, Kind::Jump, true, Shape::Own},
        {TileVal::BeanLv44_Net, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv28BouncePlate, Kind::Jump, true, Shape::Own},
        {TileVal::BeanLv28BasketballStandsLeft, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv28BasketballStandsCenter, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv28BasketballStandsRight, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv28Net, Kind::Hole, true, Shape::Own},  // only under a plate's arc
        {TileVal::BeanSimulationNet, Kind::Hole, true, Shape::Own},
        {TileVal::BeanLv28Button, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv44_Hand, Kind::Hole, true, Shape::Own},  // only under a shot's arc
        {TileVal::EnemyLv46door2, Kind::Floor, true, Shape::Own},
        {TileVal::EnemyLv46door2MergeBall, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv32EndReverse, Kind::Floor, true, Shape::Own},
        // Left out, each for its own reason.
        {TileVal::EnemyLv40DownRotationTile, Kind::Floor, true, Shape::Own},  // upright as the ball comes
        {TileVal::EnemyLv40DownJumpFromL1, Kind::Hazard, true, Shape::Own},
        {TileVal::TurnTileCenter, Kind::Floor, true, Shape::Own},
        {TileVal::BackwardQueryLv26shunyiStart, Kind::Floor, true, Shape::Own},
        {TileVal::BackwardQueryLv26shunyiEnd, Kind::Hazard, true, Shape::Own},
        {TileVal::BackwardQueryLv26shangpoLeft, Kind::Other, false, Shape::Own},
        {TileVal::Lv10RotationTile, Kind::Floor, true, Shape::Own},
        {TileVal::BeanJump10Tile, Kind::Jump, true, Shape::Own},
        {TileVal::BeanLv30Cobweb, Kind::Floor, true, Shape::Own},
        {TileVal::BeanSimulationDeceleration, Kind::Floor, true, Shape::Own},
        {TileVal::BeanBack6Tile, Kind::Floor, true, Shape::Own},
        {TileVal::BeanDouableJumpTile, Kind::Hole, true, Shape::Own},
        {TileVal::BeanLv34Jump1Tile, Kind::Jump, true, Shape::Own},
        {TileVal::BeanLv25Accelerate, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv25Deceleration, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv25BrigdeUp, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv25BrigdeDown, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv34GiftBox, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv34FatherChristmaShow, Kind::Floor, true, Shape::Own},
        {TileVal::BeanLv34FatherChristmaHide, Kind::Floor, true, Shape::Own},
        {TileVal::Second_Jump, Kind::Jump, true, Shape::Own},
        {TileVal::SecondGroundTile, Kind::Floor, true, Shape::Own},
        {TileVal::Second_Pickup, Kind::Floor, true, Shape::Own},
        {TileVal::Bean_603_Level50_PipeIn, Kind::Floor, true, Shape::Own},
        {TileVal::Second_Bean_627_Level50_PipeOut, Kind::Jump, true, Shape::Own},
        {TileVal::Second_SliderLeft, Kind::Floor, true, Shape::Own},
        {TileVal::Second_MoverForwards, Kind::Shifting, true, Shape::Own},
        {TileVal::SecondFloor_594_Laser, Kind::Hazard, true, Shape::LaneBefore},
        {TileVal::Second_EnemyDestroy3, Kind::Hazard, true, Shape::Around},
        {TileVal::Enemy_586_Level50GunlunLeft, Kind::Hazard, true, Shape::Row},
        {TileVal::EnemyLaserSliderLeft, Kind::Hazard, true, Shape::LaneBefore},
        {TileVal::EnemyTallTreeSliderRight, Kind::Hazard, true, Shape::LaneBefore},
        {TileVal::EnemySnakerFrontMove, Kind::Hazard, true, Shape::Around},
        {TileVal::EnemyBinaryMiniRightOffset, Kind::Hazard, true, Shape::Side},
        {TileVal::EnemyTurretRightOffsetLeft, Kind::Hazard, true, Shape::Side},
        {TileVal::EnemyFloaterAir, Kind::Hazard, true, Shape::Own},
        {TileVal::EnemyFloaterAirFallGround, Kind::Hazard, true, Shape::Own},
        {TileVal::EnemyPillarLaser, Kind::Hazard, true, Shape::LaneBefore},
        // World 40's hidden tiles, as what its show buttons show.
        {TileVal::EnemyLv40DownTile, Kind::Floor, true, Shape::Own},
        {TileVal::EnemyLv40DownAlphaTile, Kind::Floor, true, Shape::Own},
        {TileVal::EnemyLv40DownMoverForwards, Kind::Shifting, true, Shape::Own},
        {TileVal::EnemyLv40DownMoverAutoLeft, Kind::Shifting, true, Shape::Own},
        {TileVal::EnemyLv40DownLaserFragile, Kind::Hazard, true, Shape::LaneBefore},
        {TileVal::EnemyLv40DownPillar2, Kind::Hazard, true, Shape::Around},
        {TileVal::EnemyLv40DownPillar1Safe, Kind::Hazard, true, Shape::Around},
        {TileVal::EnemyLv40DownSnake, Kind::Hazard, true, Shape::Own},
        {TileVal::EnemyLv40DownPickupJump, Kind::Jump, true, Shape::Own},
        {TileVal::EnemeyLaserBlock, Kind::Hazard, true, Shape::Own},
        {TileVal::EndGround, Kind::Floor, false, Shape::Own},  // a bucket mark
    };
    for (const Case& c : cases) {
        const TileReading& reading = TileReading::Of(static_cast<int32_t>(c.value));
        const std::string name = engine::EnumToString(c.value);
        EXPECT_EQ(reading.kind, c.kind) << name;
        EXPECT_EQ(reading.Placeable(), c.placeable) << name << ": " << reading.notPlaceable;
        EXPECT_EQ(reading.sweep.shape, c.sweep) << name;
    }
    // A turn's parts stand side by side, left to right; only a teleport's start begins a pass.
    const TileVal turn[] = {TileVal::TurnTileLeft2, TileVal::TurnTileLeft1, TileVal::TurnTileCenter,
                            TileVal::TurnTileRight1, TileVal::TurnTileRight2};
    for (int32_t lane = 0; lane < 5; ++lane) {
        EXPECT_EQ(TileReading::Of(static_cast<int32_t>(turn[lane])).rowLane, lane);
    }
    EXPECT_EQ(TileReading::Of(static_cast<int32_t>(TileVal::Ground)).rowLane, -1);
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::BackwardQueryLv26shunyiStart)).passStart);
    EXPECT_FALSE(TileReading::Of(static_cast<int32_t>(TileVal::BackwardQueryLv26shunyiEnd)).passStart);
    // The long jumps carry their own distance: a super jump's arc, the fictitious one's, a
    // successive chain's four arcs; a pad the normal one. A sliding gem slides as a sliding floor.
    const auto rowsOf = [](TileVal value) { return TileReading::Of(static_cast<int32_t>(value)).jumpRows; };
    EXPECT_EQ(rowsOf(TileVal::EnemySuperJumper), 8);
    EXPECT_EQ(rowsOf(TileVal::EnemySuperJumperFictitious), 6);
    EXPECT_EQ(rowsOf(TileVal::EnemySuccessiveJump), 4 + 5 + 4 + 5);
    EXPECT_EQ(rowsOf(TileVal::Jump), 0);
    EXPECT_EQ(rowsOf(TileVal::BeanLv48Fly), 2 + 16 + 2);  // up, level to 18 rows on, down
    EXPECT_EQ(rowsOf(TileVal::BeanJump10Tile), 10);
    EXPECT_EQ(rowsOf(TileVal::BeanLv34Jump1Tile), 2);  // a short hop
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::BeanLv34GiftBox)).gift);
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::BeanLv34FatherChristmaShow)).edgesStretch);
    EXPECT_FALSE(TileReading::Of(static_cast<int32_t>(TileVal::BeanLv34FatherChristmaHide)).reverses);
    // World 46's door starts the mirrored ball and its merge ends it; neither both.
    const TileReading& door = TileReading::Of(static_cast<int32_t>(TileVal::EnemyLv46door2));
    const TileReading& merge = TileReading::Of(static_cast<int32_t>(TileVal::EnemyLv46door2MergeBall));
    EXPECT_TRUE(door.clonesBall && !door.mergesBall);
    EXPECT_TRUE(merge.mergesBall && !merge.clonesBall);
    // A web slows the ball to half for good; plain ground leaves the speed alone.
    EXPECT_FLOAT_EQ(TileReading::Of(static_cast<int32_t>(TileVal::BeanLv30Cobweb)).speedFactor, 0.5f);
    EXPECT_FLOAT_EQ(TileReading::Of(static_cast<int32_t>(TileVal::Ground)).speedFactor, 0.0f);
    EXPECT_FLOAT_EQ(TileReading::Of(static_cast<int32_t>(TileVal::BeanLv25Accelerate)).speedFactor, 2.0f);
    EXPECT_FLOAT_EQ(TileReading::Of(static_cast<int32_t>(TileVal::BeanLv25Deceleration)).speedFactor, 0.5f);
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::BeanLv25BrigdeDown)).edgesStretch);
    EXPECT_EQ(rowsOf(TileVal::BeanLv42ClownDown), 6);
    EXPECT_EQ(rowsOf(TileVal::BeanLv44ShootBall), 8);  // a super jump's
    EXPECT_EQ(rowsOf(TileVal::BeanLv28BouncePlate), 4 + 1);  // a jump's arc, then the hoop's shot
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::PickupSliderRight)).slides);
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::PickupSliderRight)).pickup);
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::PickupAirBig)).pickup);
    EXPECT_FALSE(TileReading::Of(static_cast<int32_t>(TileVal::PickupFloater)).slides);
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::BeanLv32EndReverse)).reverses);
    EXPECT_FALSE(TileReading::Of(static_cast<int32_t>(TileVal::BeanLv30Cobweb)).reverses);
    // World 40's buttons edge a stretch as the reversing beans do, but leave the steering alone.
    for (TileVal button : {TileVal::BeanLv40ShowButton, TileVal::BeanLv40HideButton}) {
        const TileReading& reading = TileReading::Of(static_cast<int32_t>(button));
        EXPECT_TRUE(reading.edgesStretch && reading.Placeable() && !reading.reverses) << reading.notPlaceable;
        EXPECT_EQ(reading.kind, TileReading::Kind::Floor);
    }
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::BeanLv32StartReverse)).edgesStretch);
    // Only a mover joined to its neighbours drags a section.
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::MoverForwards)).drags);
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::MoverAutoLeftEdgedTopBottomRight)).drags);
    EXPECT_FALSE(TileReading::Of(static_cast<int32_t>(TileVal::MoverAutoLeftIsolated)).drags);
    EXPECT_FALSE(TileReading::Of(static_cast<int32_t>(TileVal::Ground)).drags);
    // Up on the second floor as well, where it drags the island of its own floor.
    EXPECT_TRUE(TileReading::Of(static_cast<int32_t>(TileVal::Second_MoverForwards)).drags);
    // The second floor: its values, its pipes' entries and exits, and a reason for each left out.
    const auto of = [](TileVal value) -> const TileReading& { return TileReading::Of(static_cast<int32_t>(value)); };
    EXPECT_TRUE(of(TileVal::SecondGroundTile).secondFloor);
    EXPECT_TRUE(of(TileVal::Second_Crown).secondFloor);
    EXPECT_FALSE(of(TileVal::Second_EnemyFloaterAirFallGround).secondFloor);  // the main floor's, despite its name
    // The falling grounds come down (up there, rise) to their floor as the ball comes and carry it.
    EXPECT_TRUE(of(TileVal::Second_EnemyFloaterAirFallGround).Placeable() &&
                of(TileVal::Second_EnemyFloaterAirFallGround).kind == Kind::Floor);
    EXPECT_TRUE(of(TileVal::Second_AirFallGround).Placeable() && of(TileVal::Second_AirFallGround).kind == Kind::Floor &&
                of(TileVal::Second_AirFallGround).secondFloor);
    EXPECT_FALSE(of(TileVal::Bean_603_Level50_PipeIn).secondFloor);
    EXPECT_TRUE(of(TileVal::Bean_603_Level50_PipeIn).carryIn);
    EXPECT_TRUE(of(TileVal::Second_Bean_626_Level50_PipeIn).carryIn);
    EXPECT_TRUE(of(TileVal::Second_Bean_627_Level50_PipeOut).carryOut);
    EXPECT_TRUE(of(TileVal::Bean_604_Level50_PipeOut).carryOut);
    EXPECT_FALSE(of(TileVal::Ground).carryIn || of(TileVal::Ground).carryOut || of(TileVal::Ground).secondFloor);
    EXPECT_TRUE(of(TileVal::Second_SliderRight).slides && of(TileVal::Second_SliderRight).secondFloor);
    // The packs' own enemies of the second floor stand up there, kept off as hazards.
    for (TileVal value : {TileVal::SecondFloor_590_Level50_Monster, TileVal::Second_Enemy_628_Level52_Dapao}) {
        EXPECT_TRUE(of(value).secondFloor && of(value).Placeable() && of(value).kind == Kind::Hazard)
            << engine::EnumToString(value);
    }
}

// The joins of built tiles that movers drag and fragile tiles fall along, from the tile values.
TEST(TileReading, JoinsNeighboursAsTheTrackJoinsItsTiles) {
    using D = Direction;
    struct Case {
        TileVal value;
        TileVal neighbour;
        D side;
        bool joined;
    };
    const std::vector<Case> cases = {
        {TileVal::Ground, TileVal::Ground, D::Top, true},
        {TileVal::MoverLeft, TileVal::Pickup, D::Right, true},
        {TileVal::Ground, TileVal::Empty, D::Left, false},
        {TileVal::Ground, TileVal::Jump, D::Top, false},
        {TileVal::Ground, TileVal::MoverAutoLeftIsolated, D::Top, false},
        {TileVal::Ground, TileVal::SwitcherLeft, D::Right, false},
        {TileVal::GroundEdgedRight, TileVal::Ground, D::Right, false},
        {TileVal::Ground, TileVal::GroundEdgedRight, D::Left, false},  // the same join asked from the other side
        {TileVal::GroundEdgedRight, TileVal::Ground, D::Top, true},
        {TileVal::MoverAutoRightEdgedTopBottomLeft, TileVal::MoverAutoLeftEdgedTopBottomRight, D::Right, true},
        {TileVal::MoverAutoLeftEdgedTopBottomRight, TileVal::Ground, D::Right, false},
        {TileVal::GroundFragile0, TileVal::Ground, D::Top, false},
        {TileVal::GroundFragile0, TileVal::GroundFragile0, D::Top, true},
        {TileVal::GroundFragile0, TileVal::GroundFragile1, D::Right, false},
        {TileVal::GroundFragileColumn, TileVal::GroundFragileColumn, D::Top, true},
        {TileVal::GroundFragileColumn, TileVal::GroundFragileColumn, D::Right, false},
        {TileVal::GroundFragileRow, TileVal::GroundFragileRow, D::Left, true},
        {TileVal::GroundFragileRow, TileVal::GroundFragileRow, D::Bottom, false},
        {TileVal::GroundFragileChecker, TileVal::GroundFragileChecker, D::Right, false},
        {TileVal::SliderLeft, TileVal::SliderRight, D::Right, true},
        {TileVal::SliderLeft, TileVal::SliderLeft, D::Top, false},
        {TileVal::Ground, TileVal::SliderLeft, D::Right, false},
        {TileVal::PickupSliderLeft, TileVal::SliderRight, D::Right, true},  // a sliding gem's tile slides
        {TileVal::Ground, TileVal::PickupSliderRight, D::Left, false},
        {TileVal::PickupFloater, TileVal::Ground, D::Top, true},
        {TileVal::Ground, TileVal::EnemySuperJumper, D::Top, false},  // a jump stands apart
        {TileVal::Ground, TileVal::BeanLv48Fly, D::Top, true},        // a flight's bean is ground
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileReading::Joins(static_cast<int32_t>(c.value), static_cast<int32_t>(c.neighbour), c.side), c.joined)
            << engine::EnumToString(c.value) << " / " << engine::EnumToString(c.neighbour) << " on "
            << static_cast<int32_t>(c.side);
    }
}


// A later world's own enemy is kept off on its cell and on the cells its set-up marks deadly.
TEST(TileReading, ReadsAThemesOwnEnemiesByTheCellsTheirSetUpMarks) {
    struct Case {
        TileVal value;
        int32_t world;
        bool scenery;
        std::vector<std::pair<int32_t, int32_t>> reach;  // (rows on, lanes right)
        const char* notPlaced;  // a part of the reason, or "" where it is placed
    };
    const std::vector<Case> cases = {
        {TileVal::EnemyLv42ThreeGlass, 42, true, {{0, -1}, {0, 1}, {2, 0}}, ""},
        {TileVal::EnemyLv25Spring, 25, false, {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}, ""},
        {TileVal::EnemyLv20RollerLeft, 20, false, {{0, 1}, {0, -2}}, ""},
        {TileVal::EnemyLv32Cannon, 32, false, {{-1, 0}, {-2, 0}, {-3, 0}}, ""},
        {TileVal::Enemy_600_Level50_Door, 50, false, {{0, -1}, {0, 1}}, ""},
        // Up there a mark gives its cell the enemy's second-floor danger, whatever its type.
        {TileVal::Second_Enemy_656_Level52_Door1, 52, false, {{0, -1}, {0, 1}}, ""},
        // A door is rolled through: it stands on the middle lane, its marks closing the lanes beside it.
        {TileVal::EnemyLv37Door, 37, false, {{0, -1}, {0, 1}, {0, -2}, {0, 2}}, ""},
        {TileVal::EnemyLv30Door, 30, false, {{0, -2}, {0, 2}}, ""},
        {TileVal::EnemyLv42Door, 42, false, {{0, -1}, {0, 1}, {0, -2}, {0, 2}}, ""},
        {TileVal::EnemyLv26God1, 26, false, {{-1, -1}, {-1, 1}}, ""},
        {TileVal::EnemyLv26DaDiShuLife, 26, true, {}, ""},
    };
    for (const Case& c : cases) {
        const TileReading& reading = TileReading::Of(static_cast<int32_t>(c.value));
        const std::string name = engine::EnumToString(c.value);
        const bool door = c.value == TileVal::EnemyLv30Door || c.value == TileVal::EnemyLv37Door ||
                          c.value == TileVal::EnemyLv42Door;
        EXPECT_EQ(reading.kind, door ? Kind::Floor : Kind::Hazard) << name;
        EXPECT_EQ(reading.gate, door) << name;
        EXPECT_EQ(reading.themeWorld, c.world) << name;
        EXPECT_EQ(reading.scenery, c.scenery) << name;
        EXPECT_EQ(ReachOf(reading), c.reach) << name;
        EXPECT_NE(reading.notPlaceable.find(c.notPlaced), std::string::npos) << name << ": " << reading.notPlaceable;
        EXPECT_EQ(reading.Placeable(), std::string(c.notPlaced).empty()) << name;
    }
}

// An enemy whose routines drive only what it shows is read by where it kills: its own cell, the
// cells its footprint spreads to and the cells its set-up marks, whatever its name; a name that
// carries a world's number gives it that world. A bean reads as what it does in a level.
TEST(TileReading, ReadsEnemiesOfAnyNameByTheirOwnCellFootprintAndMarks) {
    struct Case {
        TileVal value;
        Kind kind;
        int32_t world;
        std::vector<std::pair<int32_t, int32_t>> reach;  // (rows on, lanes right)
        bool gate;
        bool scenery;
        const char* notPlaced;  // a part of the reason, or "" where it is placed
        bool leavesSpine = false;  // its reach closes the middle lane: it stands on an outer lane
    };
    // The coiled snake's ring: the rows before and three rows on across five lanes, two lanes out
    // on the rows between.
    std::vector<std::pair<int32_t, int32_t>> ring;
    for (int32_t lanes = -2; lanes <= 2; ++lanes) {
        ring.insert(ring.end(), {{-1, lanes}, {3, lanes}});
    }
    for (int32_t rows = 0; rows <= 2; ++rows) {
        ring.insert(ring.end(), {{rows, -2}, {rows, 2}});
    }
    const std::vector<Case> cases = {
        {TileVal::Lv10Tower, Kind::Hazard, 10, {}, false, false, ""},
        {TileVal::Lv10JumpFromR2, Kind::Hazard, 10, {}, false, false, ""},
        {TileVal::LV10FallHammerL, Kind::Hazard, 10, {{0, -1}}, false, false, ""},  // and the cell it faces
        {TileVal::Lv10FallHammerR, Kind::Hazard, 10, {{0, 1}}, false, false, ""},
        {TileVal::Lv10Roadup, Kind::Floor, 10, {}, false, false, ""},
        {TileVal::EnemyLv9TakeBack, Kind::Floor, 9, {}, false, false, ""},
        {TileVal::EnemyLevel23TileDown, Kind::Hazard, 23, {}, false, true, ""},
        {TileVal::ParticlesLv44Lihua, Kind::Hazard, 44, {}, false, true, ""},
        {TileVal::EnemyLv34Snow, Kind::Floor, 34, {}, false, false, ""},
        {TileVal::EnemySkeleton1, Kind::Hazard, 0, {}, false, false, ""},
        {TileVal::EnemyGhostFormation1, Kind::Hazard, 0, {{3, 0}, {4, -1}, {4, 1}, {5, 0}}, false, true, ""},
        // Doors the ball rolls through on the middle lane, closing the lanes beside it.
        {TileVal::EnemyDoorOpen, Kind::Floor, 0, {{0, -2}, {0, 2}, {1, -1}, {1, 1}}, true, false, ""},
        {TileVal::EnemyChrisCard_Spirit, Kind::Floor, 0, {{0, -1}, {0, 1}, {0, -2}, {0, 2}}, true, false, ""},
        // Footprints: the cube of three rolls a ball over its own cell, the sides kill.
        {TileVal::EnemyCube3, Kind::Hazard, 0, {{0, -1}, {0, 1}}, false, false, ""},
        {TileVal::EnemyCube6, Kind::Hazard, 0, {{0, -1}, {0, 1}, {-1, 0}, {-2, 0}}, false, false, ""},
        {TileVal::EnemyCube4, Kind::Hazard, 0, {{0, -1}, {1, -1}}, false, false, ""},
        {TileVal::EnemyRotateFourBlock, Kind::Hazard, 0, {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}, false, true, ""},
        {TileVal::JingleDoor, Kind::Hazard, 0, {{0, -1}, {0, 1}}, false, false, ""},
        // Footprints and rings that cross the middle lane from every side lane: an outer lane,
        // whose far side they leave clear.
        {TileVal::EnemyHalfround, Kind::Hazard, 0, {{0, -1}, {0, -2}, {0, 1}, {0, 2}}, false, false, "", true},
        {TileVal::EnemyCube9, Kind::Hazard, 0, {{0, -1}, {0, -2}, {0, 1}, {0, 2}}, false, false, "", true},
        {TileVal::EnemySnakerCoiled01, Kind::Hazard, 0, ring, false, true, "", true},
        {TileVal::EnemyDestroy1Left, Kind::Hazard, 0, {}, false, false, ""},
        {TileVal::EnemyExtendTile1, Kind::Hazard, 0, {}, false, true, ""},
        {TileVal::EnemyBigBean, Kind::Floor, 0, {}, false, false, ""},
        {TileVal::Enemy_578_Level48ClockLeft, Kind::Hazard, 0, {}, false, false, "clock"},
        {TileVal::EnemySimulationDie, Kind::Other, 0, {}, false, false, "template"},
    };
    for (const Case& c : cases) {
        const TileReading& reading = TileReading::Of(static_cast<int32_t>(c.value));
        const std::string name = engine::EnumToString(c.value);
        EXPECT_EQ(reading.kind, c.kind) << name;
        EXPECT_EQ(reading.themeWorld, c.world) << name;
        EXPECT_EQ(ReachOf(reading), c.reach) << name;
        EXPECT_EQ(reading.gate, c.gate) << name;
        EXPECT_EQ(reading.scenery, c.scenery) << name;
        EXPECT_EQ(reading.leavesSpine, c.leavesSpine) << name;
        EXPECT_NE(reading.notPlaceable.find(c.notPlaced), std::string::npos) << name << ": " << reading.notPlaceable;
        EXPECT_EQ(reading.Placeable(), std::string(c.notPlaced).empty()) << name << ": " << reading.notPlaceable;
    }
    // The poker pack's sliding trees sweep their row as the other sliding hazards do.
    const TileReading& tree = TileReading::Of(static_cast<int32_t>(TileVal::EnemyPokerTreeLeft));
    EXPECT_TRUE(tree.slides && tree.Placeable() && tree.sweep.shape == Shape::Row) << tree.notPlaceable;
}

// Each of world 40's hidden values is built with the attributes of the tile it shows, and reads as
// that tile, marked as shown by the buttons; a star's crown and what the generator leaves out
// anyway stay out, with their reasons.
TEST(TileReading, ReadsWorld40sHiddenTilesAsTheTilesTheyShow) {
    int32_t hidden = 0;
    for (const TileReading& reading : TileReading::All()) {
        const std::string name = engine::EnumToString(static_cast<TileVal>(reading.value));
        const bool down = name.rfind("EnemyLv40Dow", 0) == 0;
        EXPECT_EQ(reading.shownByButton, down) << name;
        if (!down) {
            continue;
        }
        ++hidden;
        const int32_t shown = ButtonShownFormOf(reading.value);
        const auto own = LevelConstructor::AttributesOf(reading.value);
        const auto its = LevelConstructor::AttributesOf(shown);
        ASSERT_TRUE(own && its) << name;
        EXPECT_EQ(own->type, its->type) << name;
        EXPECT_EQ(own->groundType, its->groundType) << name;
        EXPECT_EQ(own->pickupType, its->pickupType) << name;
        EXPECT_EQ(own->dangerType, its->dangerType) << name;
        EXPECT_EQ(own->animType, its->animType) << name;
        EXPECT_EQ(own->direction, its->direction) << name;
        EXPECT_EQ(own->edge, its->edge) << name;
        EXPECT_EQ(own->animValue, its->animValue) << name;
        const TileReading& as = TileReading::Of(shown);
        EXPECT_EQ(reading.kind, as.kind) << name;
        EXPECT_EQ(reading.themeWorld, as.themeWorld) << name;
        EXPECT_EQ(reading.reach.size(), as.reach.size()) << name;
        if (!reading.Placeable()) {
            EXPECT_NE(reading.notPlaceable.find("hidden until"), std::string::npos) << name << ": " << reading.notPlaceable;
        }
    }
    EXPECT_EQ(hidden, 21);
    EXPECT_EQ(ButtonShownFormOf(static_cast<int32_t>(TileVal::Ground)), 0);
}

}  // namespace
}  // namespace game
