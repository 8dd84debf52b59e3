#include "level/tiles/TileReading.h"

#include <gtest/gtest.h>

#include "engine/runtime/EnumNames.h"
#include "level/TileVal.h"

namespace game {
namespace {

using Kind = TileReading::Kind;
using Shape = HazardReach::Shape;

TEST(TileReading, HoldsEveryTileValueOnceAndAReasonForEachLeftOut) {
    const std::vector<TileReading>& all = TileReading::All();
    EXPECT_EQ(static_cast<int32_t>(all.size()), kTileValCount);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_TRUE(IsTileVal(all[i].value));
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
        // Left out, each for its own reason.
        {TileVal::GroundFragileColumn, Kind::Other, false, Shape::Own},
        {TileVal::MoverForwards, Kind::Other, false, Shape::Own},
        {TileVal::MoverAutoLeft, Kind::Other, false, Shape::Own},
        {TileVal::PickupSliderLeft, Kind::Floor, false, Shape::Own},
        {TileVal::TurnTileCenter, Kind::Floor, true, Shape::Own},
        {TileVal::BackwardQueryLv26shunyiStart, Kind::Floor, true, Shape::Own},
        {TileVal::BackwardQueryLv26shunyiEnd, Kind::Hazard, true, Shape::Own},
        {TileVal::BackwardQueryLv26shangpoLeft, Kind::Other, false, Shape::Own},
        {TileVal::Lv10RotationTile, Kind::Other, false, Shape::Own},
        {TileVal::BeanJump10Tile, Kind::Other, false, Shape::Own},
        {TileVal::Second_Jump, Kind::Jump, true, Shape::Own},
        {TileVal::SecondGroundTile, Kind::Floor, true, Shape::Own},
        {TileVal::Second_Pickup, Kind::Floor, true, Shape::Own},
        {TileVal::Bean_603_Level50_PipeIn, Kind::Floor, true, Shape::Own},
        {TileVal::Second_Bean_627_Level50_PipeOut, Kind::Jump, true, Shape::Own},
        {TileVal::Second_SliderLeft, Kind::Floor, false, Shape::Own},
        {TileVal::Second_MoverForwards, Kind::Other, false, Shape::Own},
        {TileVal::SecondFloor_594_Laser, Kind::Hazard, false, Shape::LaneBefore},
        {TileVal::EnemyLaserSliderLeft, Kind::Hazard, false, Shape::Around},
        {TileVal::EnemySnakerFrontMove, Kind::Hazard, true, Shape::Around},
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
    EXPECT_NE(TileReading::Of(static_cast<int32_t>(TileVal::MoverForwards)).notPlaceable.find("mover"), std::string::npos);
    // The second floor: its values, its pipes' entries and exits, and a reason for each left out.
    const auto of = [](TileVal value) -> const TileReading& { return TileReading::Of(static_cast<int32_t>(value)); };
    EXPECT_TRUE(of(TileVal::SecondGroundTile).secondFloor);
    EXPECT_TRUE(of(TileVal::Second_Crown).secondFloor);
    EXPECT_FALSE(of(TileVal::Second_EnemyFloaterAirFallGround).secondFloor);  // the main floor's, despite its name
    EXPECT_FALSE(of(TileVal::Second_EnemyFloaterAirFallGround).Placeable());
    EXPECT_FALSE(of(TileVal::Bean_603_Level50_PipeIn).secondFloor);
    EXPECT_TRUE(of(TileVal::Bean_603_Level50_PipeIn).carryIn);
    EXPECT_TRUE(of(TileVal::Second_Bean_626_Level50_PipeIn).carryIn);
    EXPECT_TRUE(of(TileVal::Second_Bean_627_Level50_PipeOut).carryOut);
    EXPECT_TRUE(of(TileVal::Bean_604_Level50_PipeOut).carryOut);
    EXPECT_FALSE(of(TileVal::Ground).carryIn || of(TileVal::Ground).carryOut || of(TileVal::Ground).secondFloor);
    for (TileVal value : {TileVal::SecondFloor_590_Level50_Monster, TileVal::Second_Enemy_628_Level52_Dapao,
                          TileVal::Second_MoverForwards, TileVal::Second_Crown, TileVal::SecondFloor_594_Laser}) {
        EXPECT_EQ(of(value).notPlaceable.rfind("second floor: ", 0), 0u) << engine::EnumToString(value);
    }
}

}  // namespace
}  // namespace game
