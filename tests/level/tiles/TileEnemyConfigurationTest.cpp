/*
 * Builds one enemy tile at a time through the fixture and compares the fields it ends up with
 * against tables of expected values. A danger type goes into a Cell, the fixture hands that to
 * Tile::SetAttributes, and the tests read back prefab, animation, flags and spread. The outcome
 * can also depend on the world theme, the TileExternals switches and forced random draws, so these
 * have to be set before the tile is made. Rejected types are recognised by the text in the
 * captured log, not by a return value.
 */
#include <gtest/gtest.h>

#include <set>

#include "TileFixture.h"

namespace game {
namespace {

using DT = TileDangerType;
using AT = TileAnimType;
using PN = PrefabName;
using ST = TileDangerSpreadType;

// Adds two shorthands to the fixture. The theme, switches, grid and log all come from TileFixture
// and start fresh for each test, but they persist between the rows of a table inside one test.
class TileEnemyConfigurationTest : public TileFixture {
protected:
    // Uses the default cell index (0, 0, 0), so each new enemy replaces the previous one in the
    // fixture's grid. The pointer returned earlier still refers to its own tile.
    Tile* MakeEnemy(DT danger, Direction direction = Direction::Null) {
        return Make(Enemy(danger, direction));
    }

    // A prefab is identified by type and name together, so comparing with this also checks that
    // the addition belongs to the Enemy group.
    static PrefabID Addition(PN name) { return PrefabID(PrefabType::Enemy, name); }
};

// Every danger type is either set up as a hazard or reported as no standing hazard; the reported
// ones are exactly these.
TEST_F(TileEnemyConfigurationTest, ExactlyTheNonHazardsAreReported) {
    // Types that must trigger the error message. When a danger type gains a setup of its own, its
    // entry has to leave this list and the count below has to drop by one.
    const std::set<DT> expected = {DT::Danger,
                                   DT::Heat,
                                   DT::SecondHeat,
                                   DT::Wyrm,
                                   DT::Turbine,
                                   DT::TurbineSlider,
                                   DT::BeanLv25Accelerate,
                                   DT::BeanLv25Deceleration,
                                   DT::BackwardQueryLv26shunyiStart,
                                   DT::BackwardQueryLv26shunyiEnd,
                                   DT::BackwardQueryLv26shangpoLeft,
                                   DT::BackwardQueryLv26shangpoRight,
                                   DT::EnemyLv26FirePlace,
                                   DT::EnemyLv34Snow,
                                   DT::BeanLv28BasketballStandsLeft,
                                   DT::BeanLv28BasketballStandsRight,
                                   DT::BeanLv28BasketballStandsCenter,
                                   DT::BeanLv28BouncePlate,
                                   DT::EnemySimulationDie,
                                   DT::BeanLv28Button,
                                   DT::BeanJump10Tile,
                                   DT::BeanBack6Tile,
                                   DT::BeanLv30Cobweb,
                                   DT::BeanLv32StartReverse,
                                   DT::BeanLv32EndReverse,
                                   DT::BeanLv34Jump1Tile,
                                   DT::BeanLv34GiftBox,
                                   DT::BeanLv34FatherChristmaShow,
                                   DT::BeanLv34FatherChristmaHide,
                                   DT::EnemyLv37GunLun,
                                   DT::BeanLv40ShowButton,
                                   DT::BeanLv40HideButton,
                                   DT::BeanLv42ClownDown,
                                   DT::SimulationAirKillBall,
                                   DT::BeanLv44_Net,
                                   DT::BeanLv44_Hand,
                                   DT::SimulationGoal,
                                   DT::BeanLv44ShootBall,
                                   DT::EnemyLv46door2,
                                   DT::BeanLv48Fly,
                                   DT::BeanDouableJumpTile,
                                   DT::SecondGroundTile,
                                   DT::Bean_603_Level50_PipeIn,
                                   DT::Bean_604_Level50_PipeOut,
                                   DT::Null};
    // A set silently drops repeated entries, so this stops the test if one type was listed twice
    // in place of another. ASSERT ends the test here, since the comparison further down would mean
    // little with a wrong list.
    ASSERT_EQ(expected.size(), 45u);
    std::set<DT> reported;
    // Walks the raw integers from 0 up to, but not including, kDangerTypeCount, so a new danger
    // type is covered without touching the loop as long as it lies within that range.
    for (int32_t value = 0; value < kDangerTypeCount; ++value) {
        auto danger = static_cast<DT>(value);
        // Restricts the search below to messages from this one tile.
        log.Clear();
        Tile* tile = MakeEnemy(danger);
        // The match covers the whole message, including the object name Root that NewTile gives,
        // so changing either the wording or that name makes the reported set come out empty.
        if (log.Contains("Error CEN_UET - unexpected enemyType of " + TileDangerTypeName(danger) +
                         " for enemy tile Root")) {
            reported.insert(danger);
            // Being reported does not leave the tile inert: it is still dangerous and keeps its
            // audio, its addition and the switchable flag.
            EXPECT_TRUE(tile->IsDangerous);
            EXPECT_TRUE(tile->HasAudio && tile->IsAdditionSwitchable && tile->HasAddition);
        }
        // Runs for reported and accepted types alike, so every danger type also goes through a
        // reset before the next tile is made.
        tile->ResetTile();
    }
    // Comparing whole sets catches both directions: a type that lost its setup appears as an extra
    // entry, and a listed type that gained one appears as missing.
    EXPECT_EQ(reported, expected);
}

// ---- the classic hazards, by theme and design switch ----

enum Switch { kNone, kTrees, kPyramids, kHammers, kSlashers, kTowers, kTeslas, kBuildings, kFloodLights };

// One row of inputs (danger, theme, switch) followed by the expected tile. The rows are filled by
// position, so a field added or moved here shifts the meaning of every row in the table.
struct ClassicCase {
    DT danger;
    int32_t theme;
    // At most one switch is on per row; kNone turns off all the switches that the loop sets.
    Switch designSwitch;
    PN addition;
    AT anim;
    // Expected IsSlider, HasAdditionShadow, HasAdditionBase and IsAdditionSwitchable, in that
    // order. Four bare bools in a row are easy to swap when adding a case.
    bool slider, shadow, base, switchable;
};

// Checks that the same danger type changes its model with the theme and its whole look with a
// switch. TallTree in theme 5 is TreeTall with a shadow and the Tree animation, while in theme 40
// with towers on it becomes Tower, without a shadow and with the Tower animation.
TEST_F(TileEnemyConfigurationTest, ClassicHazardsFollowThemeAndSwitches) {
    // Theme and switch can act on different fields of one tile. Laser in theme 30 with flood
    // lights takes the prefab LV17Laser from the theme but the animation FloodLaser from the
    // switch, whereas LaserSlider in theme 0 without a switch gets Laser and LaserSlider.
    const ClassicCase cases[] = {
        {DT::Riser, 0, kNone, PN::Riser, AT::Riser, false, false, true, true},
        {DT::RiserSlider, 29, kNone, PN::Lv10Riser, AT::RiserSlider, true, false, true, true},
        {DT::Riser, 67, kNone, PN::EnemyLv32ColumnSlider, AT::Riser, false, false, true, true},
        {DT::RiserSlider, 10, kPyramids, PN::PyramidSmall, AT::PyramidSlider, true, true, false, false},
        {DT::FloaterGround, 16, kNone, PN::LV9_Floater, AT::Floater, false, true, false, true},
        {DT::Crusher, 21, kNone, PN::Lv10Crusher, AT::Crusher, false, true, false, true},
        {DT::Roller, 46, kNone, PN::EnemyLv28GunLun, AT::Roller, false, true, false, true},
        {DT::Roller, 70, kNone, PN::Enemy_579_Level48ClockRight, AT::Roller, false, true, false, true},
        {DT::Roller, 74, kNone, PN::Roller, AT::Roller, false, true, false, true},
        {DT::Roller, 30, kNone, PN::LV14EnemyRoller, AT::Roller, false, true, false, true},
        {DT::Roller, 33, kNone, PN::ChristmasManRoller, AT::Roller, false, true, false, true},
        {DT::Roller, 41, kNone, PN::EnemyLv25GunLun, AT::Roller, false, true, false, true},
        {DT::Roller, 50, kNone, PN::EnemyLv32GunLun, AT::Roller, false, true, false, true},
        {DT::Roller, 53, kNone, PN::EnemyLv34GunLun, AT::Roller, false, true, false, true},
        {DT::Roller, 56, kNone, PN::EnemyLv37GunLun, AT::Roller, false, true, false, true},
        {DT::Roller, 62, kNone, PN::EnemyLv44GunLun, AT::Roller, false, true, false, true},
        {DT::Roller, 65, kNone, PN::EnemyLv46GunLun, AT::Roller, false, true, false, true},
        {DT::Roller, 72, kNone, PN::EnemyLv50GunLun, AT::Roller, false, true, false, true},
        {DT::TallTree, 40, kTowers, PN::Tower, AT::Tower, false, false, true, false},
        {DT::TallTreeSlider, 0, kTeslas, PN::TeslaTower, AT::TeslaSlider, true, false, true, false},
        {DT::TallTree, 0, kBuildings, PN::Building, AT::Building, false, false, true, false},
        {DT::TallTree, 26, kNone, PN::LV14EnemyBuilding, AT::Tree, false, true, true, false},
        {DT::TallTreeSlider, 33, kNone, PN::Lv8TreeTall, AT::TreeSlider, true, true, true, false},
        {DT::TallTree, 13, kNone, PN::Lv8TreeTall, AT::Tree, false, true, true, false},
        {DT::TallTree, 14, kNone, PN::Them14TreeTall, AT::Tree, false, true, true, false},
        {DT::TallTree, 23, kNone, PN::LV11TreeTall, AT::Tree, false, true, true, false},
        {DT::TallTree, 27, kNone, PN::Lv15Talltree, AT::Tree, false, true, true, false},
        {DT::TallTree, 67, kNone, PN::EnemyLv32LongColumnSlider, AT::Tree, false, true, true, false},
        {DT::TallTree, 52, kNone, PN::EnemyLv34Tree2, AT::Tree, false, true, true, false},
        {DT::TallTree, 5, kNone, PN::TreeTall, AT::Tree, false, true, true, false},
        {DT::PalmTreeSlider, 0, kNone, PN::TreePalm, AT::PalmTreeSlider, true, true, true, false},
        {DT::Pillar, 59, kNone, PN::Lv9Pillar, AT::Pillar, false, false, false, false},
        {DT::PillarSafeSlider, 75, kNone, PN::Lv10Pillar, AT::PillarSlider, true, false, false, false},
        {DT::EnemyLeaningGeneralCube3, 20, kNone, PN::Lv10PillarLaser, AT::LeaningGeneralCube3, false, false,
         false, false},
        {DT::EnemyLeaningGeneralCube3, 24, kNone, PN::Lv10Pillar, AT::LeaningGeneralCube3, false, false,
         false, false},
        {DT::PillarLaser, 19, kNone, PN::Lv9PillarLaser, AT::Pillar, false, false, false, true},
        {DT::PillarLaser, 24, kNone, PN::Lv11EnemyPillarLaser, AT::Pillar, false, false, false, true},
        {DT::SpotlightSlider, 0, kFloodLights, PN::FloodLight, AT::SpotlightSlider, true, false, false, true},
        {DT::Laser, 30, kFloodLights, PN::LV17Laser, AT::FloodLaser, false, false, false, true},
        {DT::LaserSlider, 0, kNone, PN::Laser, AT::LaserSlider, true, false, false, true},
        {DT::RadioTower, 28, kNone, PN::Lv15Bigtree, AT::RadioTower, false, false, true, true},
        {DT::RadioTower, 25, kNone, PN::LV14RadioTower, AT::RadioTower, false, false, true, true},
        {DT::RadioTower, 3, kNone, PN::RadioTower, AT::RadioTower, false, false, true, true},
        {DT::ShintoSafe, 13, kNone, PN::Lv8Shinto, AT::ShintoRise, false, false, true, true},
        {DT::ShintoUnsafe, 26, kNone, PN::LV14Shinto, AT::ShintoFall, false, false, true, true},
        {DT::ShintoSafe, 31, kNone, PN::LV17Shinto, AT::ShintoRise, false, false, true, true},
        {DT::ShintoSafe, 5, kNone, PN::Shinto, AT::ShintoRise, false, false, true, true},
        {DT::Switcher, 13, kNone, PN::Lv8Switcher, AT::Switcher, false, false, false, true},
        {DT::Switcher, 5, kNone, PN::Switcher, AT::Switcher, false, false, false, true},
        {DT::Riser, 25, kNone, PN::LV14EnemyRiser, AT::Riser, false, false, true, true},
        {DT::Riser, 28, kNone, PN::Lv15Riser, AT::Riser, false, false, true, true},
        {DT::Riser, 53, kNone, PN::EnemyLv34ColumnSlider, AT::Riser, false, false, true, true},
        {DT::Pillar, 13, kNone, PN::Lv8Pillar, AT::Pillar, false, false, false, false},
        {DT::Pillar, 5, kNone, PN::Pillar, AT::Pillar, false, false, false, false},
        {DT::ShintoSafe, 2, kNone, PN::Lv10Shinto, AT::ShintoRise, false, false, true, true},
        {DT::ShintoUnsafe, 33, kNone, PN::Them14Shinto, AT::ShintoFall, false, false, true, true},
        {DT::Switcher, 57, kNone, PN::Lv10Pillar, AT::Switcher, false, false, false, true},
        {DT::Switcher, 66, kNone, PN::Lv9Switcher, AT::Switcher, false, false, false, true},
        {DT::EnemyLv9TakeBack, 38, kNone, PN::EnemyLv10TakeBack, AT::EnemyLv9TakeBack, false, false, false,
         true},
        {DT::EnemyJumpFromR1, 0, kNone, PN::EnemyJumpRtoL1, AT::EnemyJumpFromR1, false, false, false, true},
        {DT::EnemyJumpFromL1, 59, kNone, PN::EnemyLv40DownJumpFromL1, AT::EnemyJumpFromL1, false, false,
         false, true},
        {DT::EnemySkeletonHand, 48, kNone, PN::EnemyLv30SkeletonHand, AT::EnemySkeletonHand, false, false,
         false, true},
        {DT::EnemyBee, 37, kNone, PN::EnemyLv20FlyCube, AT::EnemyBee, false, false, false, true},
        {DT::EnemyDestroy3, 38, kNone, PN::EnemyLv20CubeDes, AT::EnemyDestroyUp, false, false, false, true},
    };
    for (const ClassicCase& c : cases) {
        // Adds the danger name and theme to any failure message, since a failed check in the loop
        // would otherwise not tell which row it came from.
        SCOPED_TRACE(TileDangerTypeName(c.danger) + " theme " + std::to_string(c.theme));
        // The theme hook installed by the fixture reads this member at the moment of the call, so
        // assigning it is enough, provided it happens before MakeEnemy.
        theme = c.theme;
        // Each switch is written on every pass, on or off, so that one turned on by an earlier row
        // cannot carry over into the next.
        SetSwitch(TileExternals::GenerateTrees, c.designSwitch == kTrees);
        SetSwitch(TileExternals::GeneratePyramids, c.designSwitch == kPyramids);
        SetSwitch(TileExternals::GenerateTowers, c.designSwitch == kTowers);
        SetSwitch(TileExternals::GenerateTeslas, c.designSwitch == kTeslas);
        SetSwitch(TileExternals::GenerateBuildings, c.designSwitch == kBuildings);
        SetSwitch(TileExternals::GenerateFloodLights, c.designSwitch == kFloodLights);
        Tile* tile = MakeEnemy(c.danger);
        EXPECT_EQ(tile->AdditionPrefabID, Addition(c.addition));
        EXPECT_EQ(tile->animType, c.anim);
        EXPECT_EQ(tile->IsSlider, c.slider);
        EXPECT_EQ(tile->HasAdditionShadow, c.shadow);
        EXPECT_EQ(tile->HasAdditionBase, c.base);
        EXPECT_EQ(tile->IsAdditionSwitchable, c.switchable);
        EXPECT_TRUE(tile->IsDangerous);
        // The log is not cleared between rows, so once one row has been reported, this check fails
        // for the following rows too. The first failure is the one to look at.
        EXPECT_FALSE(log.Contains("CEN_UET"));
    }
}

// Covers flags that have no column in the table above. No switch is set and the theme stays at 0,
// so these are the results for a plain world.
TEST_F(TileEnemyConfigurationTest, ClassicHazardFlagsAndSounds) {
    Tile* crusherSafe = MakeEnemy(DT::CrusherSafe);
    EXPECT_TRUE(crusherSafe->alternateAnim.IsTrue());
    EXPECT_TRUE(crusherSafe->hasLimitedAudioPlay);

    // Airborne floaters have both the ground geometry hidden and the airborne flag set; the
    // combined check fails if either is missing.
    Tile* floater = Make(Enemy(DT::FloaterAir, Direction::Null));
    EXPECT_TRUE(floater->IsGeoHidden && floater->IsAirbourne);

    Tile* tallTree = MakeEnemy(DT::TallTree);  // no design switch: the tall tree, in its variant
    EXPECT_TRUE(tallTree->alternateAnim.IsTrue());

    // The variant marker has separate queries, IsTrue and IsSpecialTrue. The laser pillar is
    // checked for the special one, the safe crusher and the tall tree for the ordinary one.
    Tile* pillarLaser = MakeEnemy(DT::PillarLaser);
    EXPECT_TRUE(pillarLaser->alternateAnim.IsSpecialTrue());
    EXPECT_TRUE(pillarLaser->HasAudio && pillarLaser->HasAltAudio);

    // The offset turret must set the spread shape and the heat flag along with IsTurret.
    Tile* turret = MakeEnemy(DT::TurretOffset);
    EXPECT_TRUE(turret->IsTurret);
    EXPECT_EQ(turret->dangerSpreadType, ST::Connected);
    EXPECT_TRUE(turret->IsDangerHeatSpreader);

    Tile* roller = MakeEnemy(DT::Roller);
    EXPECT_TRUE(roller->IsRoller);
    EXPECT_FALSE(roller->HasAudio);

    // The super jumper follows the raw value and is not dangerous.
    Cell fictitious = Enemy(DT::SuperJumper);
    // Replaces the value 9 that Enemy() fills in. This must happen before Make, because
    // configuration reads the cell once.
    fictitious.typeVal = static_cast<int32_t>(TileVal::EnemySuperJumperFictitious);
    Tile* jumper = Make(fictitious);
    EXPECT_EQ(jumper->AdditionPrefabID, Addition(PN::SuperJumperFictitious));
    EXPECT_FALSE(jumper->IsDangerous);
    EXPECT_TRUE(jumper->IsSuperJump && jumper->IsJump);
    // The reverse case: the danger type says fictitious but the raw value is still 9, and the tile
    // gets the ordinary SuperJumper prefab.
    EXPECT_EQ(MakeEnemy(DT::SuperJumperFictitious)->AdditionPrefabID, Addition(PN::SuperJumper));

    // The left and right jumpers are not mirror images here: EnemyJumpFromL2 spreads danger while
    // EnemyJumpFromR2 does not.
    EXPECT_TRUE(MakeEnemy(DT::EnemyJumpFromL2)->IsDangerSpreader);
    EXPECT_FALSE(MakeEnemy(DT::EnemyJumpFromR2)->IsDangerSpreader);
}

// ---- the choices drawn by a coin toss ----

TEST_F(TileEnemyConfigurationTest, RiserAmongTreesTakesAModelByToss) {
    // With trees on, a Riser turns into a small tree, and the draw picks between two models.
    SetSwitch(TileExternals::GenerateTrees, true);
    // Columns are the forced draw, the theme, the expected model and whether the special variant
    // is expected. In theme 0 a draw of 0.2 gives TreeSmall1 without the variant and 0.8 gives
    // TreeSmall2 with it.
    const std::tuple<float, int32_t, PN, bool> cases[] = {
        {0.2f, 0, PN::TreeSmall1, false},
        {0.8f, 0, PN::TreeSmall2, true},
        {0.2f, 13, PN::Lv8TreeSmall1, false},
        {0.8f, 14, PN::Them14TreeSmall2, true},
        {0.2f, 23, PN::Lv11TreeSmall, false},
        {0.2f, 32, PN::Lv8TreeSmall2, true},  // theme 32 overrides the toss
    };
    for (const auto& [draw, t, model, special] : cases) {
        theme = t;
        // Has to come before MakeEnemy, since the draw is consumed while the tile is being
        // configured.
        engine::Random::ForceNext({draw});
        Tile* tile = MakeEnemy(DT::Riser);
        EXPECT_EQ(tile->AdditionPrefabID, Addition(model)) << t << " " << draw;
        // The special variant goes with the second model, so theme 32 expects it even though its
        // draw is 0.2.
        EXPECT_EQ(tile->alternateAnim.IsSpecialTrue(), special);
        // The danger type stays Riser, yet the animation is Tree and not Riser, matching the model
        // that was chosen.
        EXPECT_EQ(tile->animType, AT::Tree);
        EXPECT_TRUE(tile->HasAdditionShadow && tile->HasAdditionBase);
    }
}

TEST_F(TileEnemyConfigurationTest, TombstoneModelByToss) {
    // Two draws are queued and each tombstone takes one, in order. The pair sits right at the
    // limit: exactly 0.5 still gives the first model and 0.51 already gives the second.
    engine::Random::ForceNext({0.5f, 0.51f});
    EXPECT_EQ(MakeEnemy(DT::EnemyTombstone)->AdditionPrefabID, Addition(PN::EnemyTombstone1));
    EXPECT_EQ(MakeEnemy(DT::EnemyTombstone)->AdditionPrefabID, Addition(PN::EnemyTombstone2));
}

// A row for the hazards that strike to one side, where the direction decides the variant and the
// sign of the offset.
struct BinaryCase {
    DT danger;
    Direction direction;
    Switch designSwitch;
    float draw;
    int32_t theme;
    PN addition;
    AT anim;
    // Expected dangerSpreadLength, which may be 0 while the tile still counts as a spreader.
    int32_t length;
    bool alternate;
    // Left empty when the tile must have no margin at all, which is different from a margin of
    // zero. The same holds for the offset below.
    std::optional<float> marginY;
    std::optional<int32_t> offset;
};

// Right sets the alternate variant and Left leaves it off. The offset versions reach one tile
// less, 2 becoming 1 and the mini's 1 becoming 0. Binary offsets also store a shift of -1 for
// Right and 1 for Left, while the mini offset stores none.
TEST_F(TileEnemyConfigurationTest, BinaryHammersAndSlashers) {
    const BinaryCase cases[] = {
        {DT::Binary, Direction::Left, kHammers, 0.0f, 0, PN::Pounder, AT::BinaryHammer, 2, false, {}, {}},
        {DT::Binary,
         Direction::Right,
         kSlashers,
         0.0f,
         28,
         PN::Lv15Slasher,
         AT::BinarySlasher,
         2,
         true,
         {},
         {}},
        {DT::BinaryOffset, Direction::Right, kHammers, 0.0f, 0, PN::Pounder, AT::BinaryHammer, 1, true,
         0.125f, -1},
        {DT::BinaryOffset, Direction::Left, kSlashers, 0.0f, 0, PN::Slasher, AT::BinarySlasher, 1, false,
         0.125f, 1},
        {DT::BinaryMini,
         Direction::Right,
         kNone,
         0.0f,
         0,
         PN::BinaryMini,
         AT::BinarySlasherMini,
         1,
         true,
         {},
         {}},
        {DT::BinaryMiniOffset,
         Direction::Left,
         kNone,
         0.0f,
         0,
         PN::BinaryMini,
         AT::BinarySlasherMini,
         0,
         false,
         {},
         {}},
    };
    for (const BinaryCase& c : cases) {
        SCOPED_TRACE(TileDangerTypeName(c.danger));
        TileExternals::GenerateHammers = nullptr;
        TileExternals::GenerateSlashers = nullptr;
        SetSwitch(TileExternals::GenerateHammers, c.designSwitch == kHammers);
        SetSwitch(TileExternals::GenerateSlashers, c.designSwitch == kSlashers);
        theme = c.theme;
        // Both the type and the direction matter here, unlike in the tables above, where the
        // direction stays Null.
        Tile* tile = MakeEnemy(c.danger, c.direction);
        EXPECT_EQ(tile->AdditionPrefabID, Addition(c.addition));
        EXPECT_EQ(tile->animType, c.anim);
        EXPECT_TRUE(tile->IsDangerSpreader);
        EXPECT_EQ(tile->dangerSpreadType, ST::OneSide);
        EXPECT_EQ(tile->dangerSpreadLength, c.length);
        EXPECT_EQ(tile->alternateAnim.IsTrue(), c.alternate);
        // Checked on every row because the ordinary variant, which Right turns on, must not
        // register as the special one.
        EXPECT_FALSE(tile->alternateAnim.IsSpecialTrue());
        // Exact comparison works for this float because 0.125 is a power of two and has an exact
        // binary form.
        EXPECT_EQ(tile->hitMarginY, c.marginY);
        EXPECT_EQ(tile->AdditionOffset, c.offset);
        EXPECT_TRUE(tile->HasAdditionBase && tile->hasLimitedAudioPlay && tile->HasAudio);
        // Negating the disjunction demands that both flags are off, so either one being set fails
        // the row.
        EXPECT_FALSE(tile->IsAdditionSwitchable || tile->HasAltAudio);
    }
}

// Covers the two cases where no single switch names the kind: both kinds allowed, and neither.
TEST_F(TileEnemyConfigurationTest, BinaryWithBothKindsTossesAndWithNoneReportsAHammer) {
    SetSwitch(TileExternals::GenerateHammersAndSlashers, true);
    // One draw per tile: 0.1 makes the first a hammer and 0.9 makes the second a slasher.
    engine::Random::ForceNext({0.1f, 0.9f});
    EXPECT_EQ(MakeEnemy(DT::Binary)->animType, AT::BinaryHammer);
    EXPECT_EQ(MakeEnemy(DT::Binary)->animType, AT::BinarySlasher);

    // Removes the hook altogether instead of making it return false, so configuration also has to
    // cope with an unset switch.
    TileExternals::GenerateHammersAndSlashers = nullptr;
    // With nothing to decide the kind, the tile still gets a usable hammer prefab, and the problem
    // shows up only as the log message checked next.
    EXPECT_EQ(MakeEnemy(DT::Binary)->AdditionPrefabID, Addition(PN::Pounder));
    EXPECT_TRUE(log.Contains("TILE: ERROR: Unable to determine Binary type for Enemy Binary"));
}

// ---- the spread footprints ----

TEST_F(TileEnemyConfigurationTest, SpreadingHazardsStoreShapeReachAndHeat) {
    // Columns are danger type, shape, reach, heat flag and animation. Heat does not follow from
    // the others: TetrisDownOneLine03 and TetrisDownOneLine07 share OneSide and reach 0, but only
    // the first spreads heat.
    const std::tuple<DT, ST, int32_t, bool, AT> cases[] = {
        {DT::EnemyFallHammerR, ST::OneSide, 1, false, AT::EnemyFallHammerR},
        {DT::TetrisDownOneLine03, ST::OneSide, 0, true, AT::TetrisDownOneLine03},
        {DT::TetrisDownOneLine07, ST::OneSide, 0, false, AT::TetrisDownOneLine07},
        {DT::TetrisDownOneLine08, ST::OneSide, 1, false, AT::TetrisDownOneLine08},
        {DT::EnemyPoker3Left, ST::BottomLeftRight, 1, false, AT::EnemyPoker3Left},
        {DT::EnemyRotateFourBlock, ST::Corners, 1, false, AT::EnemyRotateFourBlock},
        {DT::JingleDoorSafe, ST::TopLeftRight, 1, false, AT::JingleDoorRing},
        {DT::EnemyPlane, ST::Cross, 1, true, AT::EnemyPlane},
        {DT::EnemyCube3, ST::Triangle, 1, true, AT::EnemyCube3},
        {DT::EnemyCube9, ST::Cube9, 2, true, AT::EnemyCube9},
        {DT::EnemyLv20Rollerright, ST::Roller, 2, true, AT::EnemyLv20Roller},
        {DT::RadioTower, ST::Cross, 1, true, AT::RadioTower},
        {DT::ShintoSafe, ST::TopLeftRight, 1, false, AT::ShintoRise},
        {DT::Switcher, ST::Offset, 1, false, AT::Switcher},
    };
    for (const auto& [danger, shape, length, heat, anim] : cases) {
        SCOPED_TRACE(TileDangerTypeName(danger));
        Tile* tile = MakeEnemy(danger);
        // Checked apart from the reach, because the rows with reach 0 must be spreaders as well.
        EXPECT_TRUE(tile->IsDangerSpreader);
        EXPECT_EQ(tile->dangerSpreadType, shape);
        EXPECT_EQ(tile->dangerSpreadLength, length);
        EXPECT_EQ(tile->IsDangerHeatSpreader, heat);
        // Some types share an animation under another name, such as JingleDoorSafe with
        // JingleDoorRing and EnemyLv20Rollerright with EnemyLv20Roller.
        EXPECT_EQ(tile->animType, anim);
    }
    EXPECT_EQ(MakeEnemy(DT::JingleDoorSafe)->AdditionPrefabID, Addition(PN::JingleDoor));
    // A counterexample, so that a setup marking every enemy as a spreader would not pass.
    EXPECT_FALSE(MakeEnemy(DT::EnemyGhost)->IsDangerSpreader);
}

// ---- the named obstacles ----

struct NamedCase {
    DT danger;
    // When false, the prefab is not compared and additionName is only a filler; the rows use TileX
    // for it.
    bool addition;
    PN additionName;
    AT anim;  // Rotation: the given animation was kept
    // Expected HasAudio, HasAltAudio, IsGeoHidden and IsDangerous, in that order.
    bool audio, altAudio, geoHidden, dangerous;
};

// Most types use a prefab and animation carrying their own name; the later rows hold borrowers.
// EnemyLv37Forward4Tile takes the prefab of EnemyLv37Forward1Tile but keeps its own animation, and
// SecondFloor_592_Level50_ShanziLeft takes both from Enemy_599_Level50_ShanziLeft.
TEST_F(TileEnemyConfigurationTest, NamedObstaclesOwnOrBorrowTheirParts) {
    const NamedCase cases[] = {
        {DT::EnemyMiracle, true, PN::EnemyMiracle, AT::EnemyMiracle, false, false, false, true},
        {DT::Enemy_669_Level52_Nanguaguai_Forword, true, PN::Enemy_669_Level52_Nanguaguai_Forword,
         AT::Enemy_669_Level52_Nanguaguai_Forword, false, false, false, true},
        {DT::EnemyCubeTurn, true, PN::EnemyCubeTurn, AT::EnemyCubeTurn, true, false, false, true},
        {DT::Enemy_655_Level52_Dianju_Right, true, PN::Enemy_655_Level52_Dianju_Right,
         AT::Enemy_655_Level52_Dianju_Right, true, false, false, true},
        {DT::EnemyLv44_LeftTop, true, PN::EnemyLv44_LeftTop, AT::EnemyLv44_LeftTop, false, false, true, true},
        {DT::EnemyLv42ClownUp, true, PN::EnemyLv42ClownUp, AT::EnemyLv42ClownUp, true, true, false, true},
        {DT::EnemyLv34BigCane, true, PN::EnemyLv34BigCane, AT::EnemyLv34BigCane, true, true, true, true},
        {DT::EnemyLv26DaDiShuLife, true, PN::EnemyLv26DaDiShuLife, AT::EnemyLv26DaDiShuLife, false, false,
         true, false},
        {DT::EnemyLv37Pan, true, PN::EnemyLv37Pan, AT::EnemyLv37Pan, false, false, false, false},
        {DT::EnemyGreenLaserV, true, PN::EnemyGreenLaserV, AT::EnemyLaser, false, false, false, true},
        {DT::EnemyUFO, true, PN::Lv14UFO, AT::EnemyUFO, true, false, false, true},
        {DT::EnemyExtendTile3, true, PN::EnemyExtendTile3, AT::EnemyExtendTile, true, false, true, true},
        {DT::EnemyExtendFictitious, false, PN::TileX, AT::Rotation, false, false, true, true},
        {DT::EnemyDestroy2Left, true, PN::EnemyDestroy2Left, AT::EnemyDestroyMove, true, false, false, true},
        {DT::TurnTile, true, PN::TurnTile, AT::Rotation, true, false, true, true},
        {DT::EnemySuccessiveJump, true, PN::EnemySuccessiveJump, AT::Rotation, false, false, false, false},
        {DT::SimulationJumpTitle, false, PN::TileX, AT::Rotation, false, false, true, false},
        {DT::EnemyLv37Forward4Tile, true, PN::EnemyLv37Forward1Tile, AT::EnemyLv37Forward4Tile, false, false,
         true, true},
        {DT::EnemyLv44QuicklyPlayer, true, PN::EnemyLv44SlowPlayer, AT::EnemyLv44QuicklyPlayer, false, false,
         false, true},
        {DT::EnemyLv46ClubMoveBack, true, PN::EnemyLv46Light1, AT::EnemyLv46ClubMoveBack, false, false, false,
         true},
        {DT::EnemyLv46TileMoveForword, true, PN::EnemyLv37Forward1Tile, AT::EnemyLv46TileMoveForword, false,
         false, true, true},
        {DT::Enemy_560_Level48ClubRight, true, PN::Enemy_560_Level48Club, AT::Enemy_560_Level48ClubRight,
         false, false, false, true},
        {DT::SecondFloor_592_Level50_ShanziLeft, true, PN::Enemy_599_Level50_ShanziLeft,
         AT::Enemy_599_Level50_ShanziLeft, false, false, false, true},
    };
    for (const NamedCase& c : cases) {
        SCOPED_TRACE(TileDangerTypeName(c.danger));
        Cell cell = Enemy(c.danger);
        // Plants a known animation in the cell. If Rotation survives, the setup left the animation
        // alone, as for TurnTile; any other result shows that the setup replaced it.
        cell.anim = AT::Rotation;
        Tile* tile = Make(cell);
        EXPECT_EQ(tile->HasAddition, c.addition);
        if (c.addition) {
            EXPECT_EQ(tile->AdditionPrefabID, Addition(c.additionName));
        }
        EXPECT_EQ(tile->animType, c.anim);
        EXPECT_EQ(tile->HasAudio, c.audio);
        EXPECT_EQ(tile->HasAltAudio, c.altAudio);
        EXPECT_EQ(tile->IsGeoHidden, c.geoHidden);
        EXPECT_EQ(tile->IsDangerous, c.dangerous);
    }
}

TEST_F(TileEnemyConfigurationTest, NamedObstacleKindFlags) {
    // Built in two steps because the flag has to be set before configuration; Make would configure
    // the tile at once. The road must then clear the flag, not merely leave it unset.
    Tile* road = NewTile();
    road->IsAirbourne = true;
    Configure(*road, Enemy(DT::RoadUp));
    EXPECT_FALSE(road->IsAirbourne);

    Tile* christmas = MakeEnemy(DT::ChristmasManRoller);
    EXPECT_TRUE(christmas->IsRoller && christmas->HasAdditionShadow);

    Tile* successive = MakeEnemy(DT::EnemySuccessiveJump);
    EXPECT_TRUE(successive->IsJump && successive->IsSuccessiveJump);

    Tile* simulated = MakeEnemy(DT::SimulationJumpTitle);
    EXPECT_TRUE(simulated->IsSimulationJump && simulated->IsJump);

    // The slider form shares the prefab of the standing poker tree and differs by its flag.
    Tile* pokerTree = MakeEnemy(DT::EnemyPokerTreeSlider);
    EXPECT_TRUE(pokerTree->IsSlider);
    EXPECT_EQ(pokerTree->AdditionPrefabID, Addition(PN::EnemyPokerTree));

    // The table above expects this type to be harmless; here it must also launch a super jump.
    Tile* pan = MakeEnemy(DT::EnemyLv37Pan);
    EXPECT_TRUE(pan->IsSuperJump);
}

}  // namespace
}  // namespace game
