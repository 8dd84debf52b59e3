/*
 * Builds tiles from small cell descriptions and compares the tile's public fields with expected
 * values. Most tests walk a table: each row fills a Cell, Make or Configure turns it into a Tile,
 * and a block of EXPECT checks reads the flags, animation and addition model back. Other tests
 * call setters on a finished tile to pin down how later changes combine with the first set-up. The
 * fixture's theme and log are shared by the rows of a test, so theme has to be set before a tile
 * is built and log has to be cleared where messages are counted.
 */
#include <gtest/gtest.h>

#include "TileFixture.h"

namespace game {
namespace {

using TT = TileType;
using GT = TileGroundType;
using PK = TilePickupType;
using AT = TileAnimType;
using PT = PrefabType;
using PN = PrefabName;

// Adds nothing to TileFixture; it gives these tests a suite name of their own. Make, NewTile,
// Configure, theme and log are all used through this base.
class TileConfigurationTest : public TileFixture {};

// ---- ConfigureType by tile type ----

struct TypeCase {
    // Used only for the trace text, so a failed check in the loop names its row.
    const char* name;
    Cell cell;
    GT ground;
    // Rows fill these nine flags by position. A flag inserted in the middle would shift the values
    // after it, and bools would take them without a type error, so change the rows and this list
    // together.
    bool jump, groundSwitchable, miniPickup, mover, moverAuto, trigger, audio, limited, addition;
    PrefabID additionId;
};

// Only the plain ground row may hold a mini pickup. Movers and triggers carry an addition, and
// only the two mover kinds limit how often their audio plays.
TEST_F(TileConfigurationTest, EachTileTypeGetsItsSetUp) {
    // A default PrefabID stands for no model chosen. The "other trigger" row expects it together
    // with HasAddition true, so the flag alone does not prove that a model id was set.
    const PrefabID none;
    const TypeCase cases[] = {
        {"ground", Cell{}, GT::Standard, false, false, true, false, false, false, false, false, false, none},
        {"air", WithValue(TT::Air, TileVal::Ground), GT::Standard, false, false, false, false, false, false,
         false, false, false, none},
        {"rotation", WithValue(TT::Rotation, TileVal::Ground), GT::Standard, false, false, false, false,
         false, false, false, false, false, none},
        {"jump", WithValue(TT::Jump, TileVal::Jump), GT::Jump, true, true, false, false, false, false, false,
         false, false, none},
        {"super jump", WithValue(TT::SuperJump, TileVal::Jump), GT::Jump, true, true, false, false, false,
         false, false, false, false, none},
        {"mover", WithValue(TT::Mover, TileVal::Ground), GT::Standard, false, false, false, true, false, true,
         true, true, true, PrefabID(PT::Arrow, PN::ArrowMover)},
        {"auto mover", WithValue(TT::MoverAuto, TileVal::Ground), GT::Standard, false, false, false, false,
         true, true, true, true, true, PrefabID(PT::Arrow, PN::ArrowMoverAuto)},
        {"red trigger", WithValue(TT::LaserTrigger, TileVal::TriggerRedLaser), GT::Standard, false, false,
         false, false, false, false, true, false, true, PrefabID(PT::LaserTrigger, PN::TrrigerRedLaser)},
        {"green trigger", WithValue(TT::LaserTrigger, TileVal::TriggerGreenLaser), GT::Standard, false, false,
         false, false, false, false, true, false, true, PrefabID(PT::LaserTrigger, PN::TrrigerGreenLaser)},
        {"other trigger", WithValue(TT::LaserTrigger, TileVal::Ground), GT::Standard, false, false, false,
         false, false, false, true, false, true, none},
    };
    for (const TypeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tile* tile = Make(c.cell);
        // Both jump rows end with the Jump ground although their cells name no ground, because the
        // tile type decides it.
        EXPECT_EQ(tile->groundType, c.ground);
        EXPECT_EQ(tile->IsJump, c.jump);
        // Expected false even in the super jump row: that tile type sets IsJump only. The super
        // flag comes from certain bean values, tested further down.
        EXPECT_FALSE(tile->IsSuperJump);
        EXPECT_EQ(tile->IsGroundSwitchable, c.groundSwitchable);
        EXPECT_EQ(tile->CanHaveMiniPickup, c.miniPickup);
        EXPECT_EQ(tile->IsMover, c.mover);
        EXPECT_EQ(tile->IsMoverAuto, c.moverAuto);
        EXPECT_EQ(tile->IsMobileTrigger, c.trigger);
        EXPECT_EQ(tile->HasAudio, c.audio);
        EXPECT_FALSE(tile->HasAltAudio);
        EXPECT_EQ(tile->hasLimitedAudioPlay, c.limited);
        EXPECT_EQ(tile->HasAddition, c.addition);
        EXPECT_EQ(tile->AdditionPrefabID, c.additionId);
        EXPECT_TRUE(tile->IsInUse);
    }
}

// Index (3, 4, 2) must put the tile at x 2.5, y 4.5 and z 0. The tile's own position and its root
// transform are both checked, because they have to agree.
TEST_F(TileConfigurationTest, SetAttributesStoresTheCellAndPlacesTheRoot) {
    Cell cell;
    cell.index = mathutils::IntTrio(3, 4, 2);
    cell.value = 2.5f;
    cell.anim = AT::Rotation;
    Tile* tile = Make(cell);
    EXPECT_EQ(tile->Index, mathutils::IntTrio(3, 4, 2));
    EXPECT_EQ(tile->SegmentOffset, 2.0f);
    EXPECT_EQ(tile->animValue, 2.5f);
    EXPECT_TRUE(tile->IsNeedRotation);
    EXPECT_EQ(tile->GetPosition(), engine::Vector3(2.5f, 4.5f, 0.0f));
    EXPECT_EQ(tile->RootTransform->position(), engine::Vector3(2.5f, 4.5f, 0.0f));
}

// Configuring a tile that is still in use must log an error, clear the old set-up and then apply
// the new one. Without the clearing step the mover flag would survive into a plain ground tile.
TEST_F(TileConfigurationTest, ReuseWithoutResetIsReportedAndResetFirst) {
    Tile* tile = Make(WithValue(TT::Mover, TileVal::Ground));
    // Adds an animator row by hand so that the reset has something to remove. TileAnimator is
    // reached through static calls, so a row left behind would outlast the tile's set-up.
    TileAnimator::Add(tile->Index, AT::Mover);
    Configure(*tile, Cell{});
    EXPECT_TRUE(log.Contains(
        "TILE: ERROR: Attempting to reuse Tile script that had not been reset!  Resetting now: "));
    EXPECT_FALSE(tile->IsMover);
    EXPECT_TRUE(tile->CanHaveMiniPickup);
    EXPECT_EQ(TileAnimator::ActiveRowCount(), 0);
}

// A null root is reported once but does not stop the set-up: the tile still ends up in use. Code
// that receives a configured tile therefore cannot take a root for granted.
TEST_F(TileConfigurationTest, MissingRootIsAnErrorAndTheTileIsStillConfigured) {
    Tile* tile = NewTile();
    // Calls SetAttributes directly with every argument spelled out, since the test has to pass a
    // null root itself.
    tile->SetAttributes(nullptr, 0.0f, 0, 0, 0, 0.5f, 0.5f, 0.0f, 1, false, TT::Ground, GT::Standard,
                        PK::Null, TileDangerType::Danger, AT::Null, Direction::Null, TileEdge::Null,
                        std::nullopt);
    EXPECT_EQ(log.Count(engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("TILE: ERROR: Received NULL RootTransform for tile"));
    EXPECT_TRUE(tile->IsInUse);
}

// ---- edges and mirroring ----

struct EdgeCase {
    // The edge as the level gives it, before any mirroring.
    TileEdge edge;
    bool flipped;
    // The edge the tile should keep after mirroring. The side flags in the row describe this edge,
    // not the given one.
    TileEdge stored;
    bool hasEdge, top, bottom, left, right, isolated;
};

// A flipped level swaps left and right and leaves top and bottom alone. TopBottomRight flipped is
// stored as TopBottomLeft, so HasLeftEdge is true and HasRightEdge false. Edges that are
// symmetric, such as LeftRight or TopBottom, come out unchanged.
TEST_F(TileConfigurationTest, EdgesSetTheirSidesAndMirrorWithTheLevel) {
    const EdgeCase cases[] = {
        {TileEdge::Null, false, TileEdge::Null, false, false, false, false, false, false},
        {TileEdge::Null, true, TileEdge::Null, false, false, false, false, false, false},
        {TileEdge::All, true, TileEdge::All, false, false, false, false, false, true},
        {TileEdge::Top, true, TileEdge::Top, true, true, false, false, false, false},
        {TileEdge::Left, false, TileEdge::Left, true, false, false, true, false, false},
        {TileEdge::Left, true, TileEdge::Right, true, false, false, false, true, false},
        {TileEdge::TopLeft, true, TileEdge::TopRight, true, true, false, false, true, false},
        {TileEdge::BottomRight, true, TileEdge::BottomLeft, true, false, true, true, false, false},
        {TileEdge::TopBottomRight, true, TileEdge::TopBottomLeft, true, true, true, true, false, false},
        {TileEdge::TopBottomLeft, false, TileEdge::TopBottomLeft, true, true, true, true, false, false},
        {TileEdge::BottomLeftRight, true, TileEdge::BottomLeftRight, true, false, true, true, true, false},
        {TileEdge::TopLeftRight, false, TileEdge::TopLeftRight, true, true, false, true, true, false},
        {TileEdge::TopBottom, true, TileEdge::TopBottom, true, true, true, false, false, false},
        {TileEdge::LeftRight, true, TileEdge::LeftRight, true, false, false, true, true, false},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.edge) + (c.flipped ? " flipped" : ""));
        Cell cell;
        cell.edge = c.edge;
        cell.flipped = c.flipped;
        Tile* tile = Make(cell);
        EXPECT_EQ(tile->edge, c.stored);
        // TileEdge::All does not count as having an edge: it gives HasEdge false, no side flags
        // and IsIsolated true.
        EXPECT_EQ(tile->HasEdge, c.hasEdge);
        EXPECT_EQ(tile->HasTopEdge, c.top);
        EXPECT_EQ(tile->HasBottomEdge, c.bottom);
        EXPECT_EQ(tile->HasLeftEdge, c.left);
        EXPECT_EQ(tile->HasRightEdge, c.right);
        EXPECT_EQ(tile->IsIsolated, c.isolated);
    }
}

// An edge value without a case still sets HasEdge, but none of the four sides. HasEdge being true
// is thus no promise that a side flag is set as well.
TEST_F(TileConfigurationTest, UnknownEdgeIsReportedAndSetsNoSide) {
    Cell cell;
    // The cast produces a value that the edge switch does not handle, to reach its error branch.
    cell.edge = static_cast<TileEdge>(40);
    Tile* tile = Make(cell);
    EXPECT_TRUE(tile->HasEdge);
    EXPECT_FALSE(tile->HasTopEdge || tile->HasBottomEdge || tile->HasLeftEdge || tile->HasRightEdge);
    EXPECT_TRUE(
        log.Contains("TILE: ERROR: Tile.ConfigureEdge() encountered unhandled Tile.Edge type of 40 "
                     "(Flipped: False, Tile: "));
}

// Only the horizontal part of a direction is mirrored: TopLeft becomes TopRight, while Top and
// Null have no such part and stay as they are. Without the flip TopLeft is kept.
TEST_F(TileConfigurationTest, DirectionMirrorsOnlyOnAFlippedLevel) {
    const std::tuple<Direction, bool, Direction> cases[] = {
        {Direction::TopLeft, true, Direction::TopRight}, {Direction::Right, true, Direction::Left},
        {Direction::Top, true, Direction::Top},          {Direction::Null, true, Direction::Null},
        {Direction::TopLeft, false, Direction::TopLeft},
    };
    for (const auto& [given, flipped, stored] : cases) {
        Cell cell;
        cell.direction = given;
        cell.flipped = flipped;
        EXPECT_EQ(Make(cell)->direction, stored);
    }
}

// ---- pickups ----

struct PickupCase {
    PK pickup;
    AT anim;
    // Expected HasStar. In this table it goes together with the crown model, while the other rows
    // use PickupBig.
    bool star;
    PN addition;
    bool slider;
};

// The pickup kind picks animation and model separately. AirBig and AirCrown share the PickupAirBig
// animation and differ in model and star flag, so the animation cannot tell them apart.
TEST_F(TileConfigurationTest, PickupKindsChooseAnimationAndModel) {
    const PickupCase cases[] = {
        {PK::Big, AT::Pickup, false, PN::PickupBig, false},
        {PK::BigFloater, AT::PickupFloater, false, PN::PickupBig, false},
        {PK::BigSlider, AT::PickupSlider, false, PN::PickupBig, true},
        {PK::Star, AT::Star, true, PN::pickupCrown, false},
        {PK::StarFloater, AT::StarFloater, true, PN::pickupCrown, false},
        {PK::StarSlider, AT::StarSlider, true, PN::pickupCrown, true},
        {PK::AirBig, AT::PickupAirBig, false, PN::PickupBig, false},
        {PK::AirCrown, AT::PickupAirBig, true, PN::pickupCrown, false},
    };
    for (const PickupCase& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.pickup));
        Cell cell;
        cell.pickup = c.pickup;
        Tile* tile = Make(cell);
        EXPECT_TRUE(tile->HasPickup);
        EXPECT_FALSE(tile->CanHaveMiniPickup);  // the ground step allowed one; the pickup takes it back
        EXPECT_EQ(tile->Value, 1);
        EXPECT_EQ(tile->animType, c.anim);
        EXPECT_EQ(tile->HasStar, c.star);
        EXPECT_EQ(tile->AdditionPrefabID, PrefabID(PT::Pickup, c.addition));
        EXPECT_EQ(tile->IsSlider, c.slider);
        EXPECT_TRUE(tile->HasAddition);
    }
}

// Three cases outside the plain table: a star whose tile value makes it a jump slider, a pickup
// number without a case, and a pickup placed on an enemy tile.
TEST_F(TileConfigurationTest, PickupEdgeCases) {
    Cell star = WithValue(TT::Ground, TileVal::PickupStarJumpLeft);
    star.pickup = PK::Star;
    EXPECT_TRUE(Make(star)->IsStarJumpSlider);

    // An unhandled pickup is logged and then treated like PK::Big, with the same animation and
    // model, so the tile still gets a usable pickup.
    Cell unknown;
    unknown.pickup = static_cast<PK>(42);
    Tile* fallback = Make(unknown);
    EXPECT_EQ(fallback->animType, AT::Pickup);
    EXPECT_EQ(fallback->AdditionPrefabID, PrefabID(PT::Pickup, PN::PickupBig));
    EXPECT_TRUE(
        log.Contains("TILE: ERROR: Encountered unhandled pickup type of 42 in Tile.ConfigurePickup()'s "
                     "case statement.  Check logic"));

    // The danger type wins over the pickup: the crusher keeps its own animation and HasPickup
    // stays false, even though the cell asks for PK::Big.
    Cell hazard = Enemy(TileDangerType::Crusher);
    hazard.pickup = PK::Big;
    Tile* crusher = Make(hazard);
    EXPECT_FALSE(crusher->HasPickup);
    EXPECT_EQ(crusher->animType, AT::Crusher);
}

// ---- fragile grounds ----

TEST_F(TileConfigurationTest, FragileGroundsAreRecolorableAndTakeNoMiniPickupUnlessIsolated) {
    const std::tuple<GT, TileEdge, bool, bool> cases[] = {
        {GT::Fragile0, TileEdge::Null, true, false},     {GT::FragileColumn, TileEdge::Null, true, false},
        {GT::FragileChecker, TileEdge::All, true, true}, {GT::Speed, TileEdge::Null, false, true},
        {GT::Standard, TileEdge::Null, false, true},
    };
    // The edge column is not copied into the cell. It only decides whether the tile is marked
    // isolated beforehand.
    for (const auto& [ground, edge, fragile, miniPickup] : cases) {
        SCOPED_TRACE(engine::EnumToString(ground));
        Cell cell;
        cell.ground = ground;
        // Uses NewTile and Configure rather than Make, because the isolated flag has to be set
        // between creating the tile and configuring it.
        Tile* tile = NewTile();
        tile->IsIsolated = edge == TileEdge::All;  // isolated before the fragile step runs
        Configure(*tile, cell);
        EXPECT_EQ(tile->IsFragile, fragile);
        EXPECT_EQ(tile->IsGroundRecolorable, fragile);
        // A fragile ground normally refuses mini pickups, but the FragileChecker row is isolated
        // and keeps the permission. Speed and Standard are not fragile and keep it too.
        EXPECT_EQ(tile->CanHaveMiniPickup, miniPickup);
    }
}

// ---- beans and backward queries ----

struct BeanCase {
    TileVal value;
    // Set as the fixture's theme before the tile is built; two bean values choose their model by
    // it.
    int32_t theme;
    bool addition;
    PrefabID additionId;
    AT anim;  // Null: the given animation (Rotation) is kept
    bool audio, altAudio;
    bool switchable;  // starts false; rows that leave it keep false
    bool jump, superJump, geoHidden;
};

// The theme swaps the model of two values: BeanLv28BouncePlate uses the Lv44 model in theme 62 but
// its own in 61, and BeanLv28Button uses the Lv32 model in theme 51 but its own in 52. The
// animation stays the same in both themes. A value with no bean case, such as Ground, still
// reports an addition, with an empty id.
TEST_F(TileConfigurationTest, BeanValuesChooseTheirAddition) {
    const BeanCase cases[] = {
        {TileVal::EnemySmallBean, 0, true, PrefabID(PT::Bean, PN::EnemySmallBean), AT::Null, true, false,
         true, false, false, false},
        {TileVal::EnemyBigBean, 0, true, PrefabID(PT::Bean, PN::EnemyBigBean), AT::BigBean, true, false, true,
         false, false, false},
        {TileVal::BeanLv25Accelerate, 0, true, PrefabID(PT::Bean, PN::BeanLv25Accelerate), AT::BigBean, false,
         false, false, false, false, false},
        {TileVal::BackwardQueryLv26shangpoLeft, 0, true,
         PrefabID(PT::Enemy, PN::BackwardQueryLv26shangpoLeft), AT::BackwardQueryLv26shangpoLeft, false,
         false, false, false, false, false},
        {TileVal::BeanLv28BouncePlate, 62, true, PrefabID(PT::Bean, PN::BeanLv44BouncePlate),
         AT::BeanLv28BouncePlate, false, false, false, true, true, false},
        {TileVal::BeanLv28BouncePlate, 61, true, PrefabID(PT::Bean, PN::BeanLv28BouncePlate),
         AT::BeanLv28BouncePlate, false, false, false, true, true, false},
        {TileVal::BeanLv28Button, 51, true, PrefabID(PT::Bean, PN::BeanLv32Button), AT::BeanLv28Button, false,
         false, false, false, false, false},
        {TileVal::BeanLv28Button, 52, true, PrefabID(PT::Bean, PN::BeanLv28Button), AT::BeanLv28Button, false,
         false, false, false, false, false},
        {TileVal::EnemySimulationDie, 0, false, PrefabID(), AT::Null, false, false, false, false, false,
         true},
        {TileVal::BeanBack6Tile, 0, true, PrefabID(PT::Bean, PN::BeanBack6Tile), AT::BeanBack6Tile, false,
         false, false, false, false, true},
        {TileVal::BeanLv34GiftBox, 0, true, PrefabID(PT::Bean, PN::BeanLv34GiftBox), AT::BeanLv34GiftBox,
         true, true, false, false, false, false},
        {TileVal::BeanLv42ClownDown, 0, true, PrefabID(PT::Bean, PN::BeanLv42ClownDown),
         AT::BeanLv42ClownDown, true, false, false, true, false, true},
        {TileVal::SimulationGoal, 0, true, PrefabID(PT::Bean, PN::SimulationAirKillBall), AT::Null, true,
         false, false, false, false, false},
        {TileVal::BeanLv44ShootBall, 0, true, PrefabID(PT::Bean, PN::BeanLv44ShootBall),
         AT::BeanLv44ShootBall, false, false, false, true, true, false},
        {TileVal::EnemyLv46door2MergeBall, 0, true, PrefabID(PT::Bean, PN::EnemyLv46door2),
         AT::EnemyLv46door2, false, false, false, false, false, false},
        {TileVal::BeanDouableJumpTile, 0, true, PrefabID(PT::Bean, PN::BeanDouableJumpTile), AT::Null, false,
         false, true, false, false, true},
        {TileVal::Second_Bean_627_Level50_PipeOut, 0, true, PrefabID(PT::Bean, PN::Bean_604_Level50_PipeOut),
         AT::Bean_604_Level50_PipeOut, false, false, false, false, false, false},
        {TileVal::Ground, 0, true, PrefabID(), AT::Null, false, false, false, false, false, false},
    };
    for (const BeanCase& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.value) + " theme " + std::to_string(c.theme));
        // Has to come before Make, since the model is chosen while the tile is configured.
        theme = c.theme;
        Cell cell = WithValue(TT::Bean, c.value);
        // Starting from Rotation rather than Null shows whether a bean value leaves the animation
        // alone or overwrites it.
        cell.anim = AT::Rotation;
        Tile* tile = Make(cell);
        EXPECT_EQ(tile->HasAddition, c.addition);
        EXPECT_EQ(tile->AdditionPrefabID, c.additionId);
        EXPECT_EQ(tile->animType, c.anim == AT::Null ? AT::Rotation : c.anim);
        EXPECT_EQ(tile->HasAudio, c.audio);
        EXPECT_EQ(tile->HasAltAudio, c.altAudio);
        EXPECT_EQ(tile->IsAdditionSwitchable, c.switchable);
        EXPECT_EQ(tile->IsJump, c.jump);
        // The bounce plate and shoot ball rows set both jump flags, while the clown row sets
        // IsJump alone. The double jump tile sets neither, so its name is no guide to these flags.
        EXPECT_EQ(tile->IsSuperJump, c.superJump);
        EXPECT_EQ(tile->IsGeoHidden, c.geoHidden);
    }
}

// The start and end values pick different models but share the start animation, and both switch
// audio off. Another value leaves audio and animation untouched and gets an empty model id, yet
// HasAddition is true in all three rows.
TEST_F(TileConfigurationTest, BackwardQueriesOfTheTwoTeleportValuesOnly) {
    const std::tuple<TileVal, bool, PrefabID, AT> cases[] = {
        {TileVal::BackwardQueryLv26shunyiStart, false,
         PrefabID(PT::BackwardQuery, PN::BackwardQueryLv26shunyiStart), AT::BackwardQueryLv26shunyiStart},
        {TileVal::BackwardQueryLv26shunyiEnd, false,
         PrefabID(PT::BackwardQuery, PN::BackwardQueryLv26shunyiEnd), AT::BackwardQueryLv26shunyiStart},
        {TileVal::Ground, true, PrefabID(), AT::Rotation},
    };
    for (const auto& [value, audio, addition, anim] : cases) {
        Cell cell = WithValue(TT::BackwardQuery, value);
        cell.anim = AT::Rotation;
        Tile* tile = NewTile();
        // Turned on first, so that the two values that clear the audio flag can be told from the
        // one that leaves it.
        tile->HasAudio = true;
        Configure(*tile, cell);
        EXPECT_TRUE(tile->HasAddition);
        EXPECT_EQ(tile->HasAudio, audio);
        EXPECT_EQ(tile->AdditionPrefabID, addition);
        EXPECT_EQ(tile->animType, anim);
    }
}

// ---- setters used by construction and the run ----

TEST_F(TileConfigurationTest, MovedTileDropsItsPickupOnlyForASubstitute) {
    Cell cell;
    cell.pickup = PK::Big;
    Tile* substitute = Make(cell);
    substitute->SetAsMoved(mathutils::IntPair(1, 2), true);
    // Moves add up instead of replacing each other: (1, 2) followed by (-1, 1) gives an offset of
    // (0, 3).
    substitute->SetAsMoved(mathutils::IntPair(-1, 1), true);
    EXPECT_FALSE(substitute->HasPickup);
    EXPECT_TRUE(substitute->IsMoved);
    EXPECT_TRUE(substitute->IsMoveReplaced);
    EXPECT_EQ(substitute->movedOffset, mathutils::IntPair(0, 3));

    cell.index = mathutils::IntTrio(0, 0, 1);
    Tile* kept = Make(cell);
    kept->SetAsMoved(mathutils::IntPair(1, 0), false);
    EXPECT_TRUE(kept->HasPickup);
}

TEST_F(TileConfigurationTest, DangerFallAndRiserSetters) {
    Tile* tile = Make(Cell{});
    // The two hit margins are independent: an empty x margin stays empty while y takes 0.125.
    // Marking the tile dangerous also withdraws the mini pickup permission that plain ground had.
    tile->SetAsDangerous(std::nullopt, 0.125f, TileDangerType::Heat);
    EXPECT_TRUE(tile->IsDangerous);
    EXPECT_EQ(tile->dangerType, TileDangerType::Heat);
    EXPECT_FALSE(tile->CanHaveMiniPickup);
    EXPECT_FALSE(tile->hitMarginX.has_value());
    EXPECT_EQ(tile->hitMarginY, 0.125f);

    tile->SetAsFallen();
    EXPECT_TRUE(tile->IsFallen);
    EXPECT_EQ(tile->fakeDangerType, TileDangerType::Null);

    // Fills the fake type and the fake danger type only; the checks after it read those two
    // fields, not the real ones.
    tile->SetFakeType(TT::Jump, TileDangerType::Riser);
    EXPECT_EQ(tile->fakeType, TT::Jump);
    EXPECT_EQ(tile->fakeDangerType, TileDangerType::Riser);

    Tile* riser = Make(Enemy(TileDangerType::Riser));
    // Hiding drops the riser's animation and addition and changes its danger type from Riser to
    // plain Danger, so the danger type does not become Null.
    riser->HideRiser();
    EXPECT_EQ(riser->animType, AT::Null);
    EXPECT_FALSE(riser->HasAddition);
    EXPECT_FALSE(riser->IsAdditionSwitchable);
    EXPECT_EQ(riser->dangerType, TileDangerType::Danger);

    riser->SetAsFragile();
    EXPECT_EQ(riser->groundType, GT::Fragile0);
    EXPECT_TRUE(riser->IsFragile && riser->IsGroundSwitchable);
}

struct SuperRiserCase {
    int32_t size;
    int32_t theme;
    PN addition;
    bool alternate, special;
    // Expected number of log entries naming the size. One call with an unhandled size logs the
    // message twice.
    int32_t messages;
};

// Size 2 takes the middle pyramid and size 3 the big one, which is also marked special. Other
// sizes are reported and fall back to a riser model chosen by theme: Riser in 0, Lv10Riser in 29
// and Lv15Riser in 28.
TEST_F(TileConfigurationTest, SuperRisersBySize) {
    const SuperRiserCase cases[] = {
        {2, 0, PN::PyramidMid, true, false, 0},  {3, 0, PN::PyramidBig, true, true, 0},
        {4, 0, PN::Riser, false, false, 2},      {4, 29, PN::Lv10Riser, false, false, 2},
        {1, 28, PN::Lv15Riser, false, false, 2},
    };
    for (const SuperRiserCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.size) + " in theme " + std::to_string(c.theme));
        theme = c.theme;
        // Without this the counts would add up across rows: the second row of size 4 would find 4
        // messages instead of 2.
        log.Clear();
        Tile* tile = NewTile();
        tile->MakeSuperRiser(c.size);
        EXPECT_EQ(tile->AdditionPrefabID, PrefabID(PT::Enemy, c.addition));
        EXPECT_EQ(tile->alternateAnim.IsTrue(), c.alternate);
        // Special includes true: size 3 expects both queries to hold, while size 2 answers only
        // IsTrue.
        EXPECT_EQ(tile->alternateAnim.IsSpecialTrue(), c.special);
        EXPECT_EQ(log.CountContaining("TILE: ERROR: Received unhandled superRiserSize of " +
                                      std::to_string(c.size)),
                  c.messages);
    }
}

// Activation selects a frame rather than stepping to the next one, so repeating it has no further
// effect.
TEST_F(TileConfigurationTest, ActivatingAMoverTriggerSwitchesItsAdditionOnce) {
    Tile* tile = Make(WithValue(TT::Mover, TileVal::Ground));
    // Two frames are enough here: 0 for off and 1 for on.
    auto frames = std::make_shared<FakeSwitch>(2);
    tile->tileAdditionSwitch = frames;
    tile->IsAdditionSwitchable = true;
    tile->Activate(true);
    EXPECT_EQ(frames->current, 1);
    // A second activation must leave frame 1 showing.
    tile->Activate(true);
    EXPECT_EQ(frames->current, 1);
    tile->Activate(false);  // the first frame stands for off again
    EXPECT_EQ(frames->current, 0);
    EXPECT_FALSE(tile->IsActivated);

    tile->SwitchAddition(true);
    EXPECT_EQ(frames->current, 1);
    EXPECT_EQ(frames->hideOthers, 1);
}

// IsHidden and the object's active state are opposites and have to change together in both
// directions.
TEST_F(TileConfigurationTest, HideRootSwitchesTheObject) {
    Tile* tile = Make(Cell{});
    tile->HideRoot(true);
    EXPECT_TRUE(tile->IsHidden);
    EXPECT_FALSE(tile->gameObject()->activeSelf());
    tile->HideRoot(false);
    EXPECT_FALSE(tile->IsHidden);
    EXPECT_TRUE(tile->gameObject()->activeSelf());
}

// ---- what construction calls while it chooses geometry ----

TEST_F(TileConfigurationTest, GeometryChoiceAndChildLinks) {
    Tile* tile = Make(Cell{});
    tile->CreateTile(PT::Jump, PN::MoveJumpLeft, MaterialName::Fragile, 2.0f);
    EXPECT_EQ(tile->PrefabID, PrefabID(PT::Jump, PN::MoveJumpLeft));
    EXPECT_EQ(tile->animType, AT::MoveJumpLeft);
    EXPECT_EQ(tile->geoRotations, 2.0f);
    // The jump and turning ground pieces set their own kind of animation; other pieces keep it.
    for (const auto& [piece, anim] : std::vector<std::pair<PN, AT>>{{PN::MoveJumpRight, AT::MoveJumpRight},
                                                                     {PN::GroundTileLeft, AT::GroundTileLeft},
                                                                     {PN::GroundTileRight, AT::GroundTileRight},
                                                                     {PN::GroundTileBefore, AT::GroundTileBefore},
                                                                     {PN::GroundTileAfter, AT::GroundTileAfter}}) {
        Tile* other = Make(Cell{});
        // Preset to a kind that none of these pieces uses, so the check proves that CreateTile
        // replaced it.
        other->animType = AT::Riser;
        other->CreateTile(PT::Ground, piece, MaterialName::General, 0.0f);
        EXPECT_EQ(other->animType, anim) << engine::EnumToString(piece);
    }
    Tile* plain = Make(Cell{});
    plain->animType = AT::Riser;
    plain->CreateTile(PT::Ground, PN::TileX, MaterialName::General, 0.0f);
    EXPECT_EQ(plain->animType, AT::Riser);
    // Replaces the prefab type and the material but keeps the name, so MoveJumpLeft remains under
    // the Ground type.
    tile->ChangePrefabTypeTo(PT::Ground, MaterialName::Mover);
    EXPECT_EQ(tile->PrefabID, PrefabID(PT::Ground, PN::MoveJumpLeft));
    EXPECT_EQ(tile->MaterialName, MaterialName::Mover);

    tile->AddToTile(PT::Pickup, PN::PickupBig);
    EXPECT_TRUE(tile->HasPickup);
    // A midground block is not an accepted addition, and the error names both its type and its
    // prefab name.
    tile->AddToTile(PT::Midground, PN::Block1);
    EXPECT_TRUE(log.Contains("TILE: ERROR: Attempt to add unexpected addition of Midground.Block1 to Tile"));

    // A child of a sliding group takes the plain kind; a few kinds keep theirs; a roller child
    // rolls the other way.
    const std::vector<std::pair<AT, AT>> children = {
        {AT::RiserSlider, AT::Riser},         {AT::TowerSlider, AT::Tower},
        {AT::TreeSlider, AT::Tree},           {AT::PalmTreeSlider, AT::PalmTree},
        {AT::PyramidSlider, AT::Pyramid},     {AT::PillarSlider, AT::Pillar},
        {AT::LaserSlider, AT::Laser},         {AT::SpotlightSlider, AT::Spotlight},
        {AT::PickupSlider, AT::Pickup},       {AT::StarSlider, AT::Star},
        {AT::EnemyPokerTreeSlider, AT::EnemyPokerTree}, {AT::Rotation, AT::Rotation},
        {AT::EnemyLeaningTower, AT::EnemyLeaningTower}, {AT::ChristmasManRoller, AT::ChristmasManRoller},
    };
    for (const auto& [from, to] : children) {
        Cell slider;
        slider.anim = from;
        Tile* child = Make(slider);
        child->ConfigureAnimChild(2);
        EXPECT_EQ(child->animType, to) << engine::EnumToString(from);
        EXPECT_TRUE(child->IsAnimChild);
        EXPECT_EQ(child->AnimParentTileNum, 2);
        EXPECT_FALSE(child->IsAnimSkipped) << engine::EnumToString(from);
        // Only the roller sets the alternate flag, which is how its opposite rolling direction is
        // recorded. The other kinds leave it unset.
        EXPECT_EQ(child->alternateAnim.IsTrue(), from == AT::ChristmasManRoller) << engine::EnumToString(from);
    }
    // Jump has no child form, so the tile is marked as skipped.
    Cell jump;
    jump.anim = AT::Jump;
    Tile* skipped = Make(jump);
    skipped->ConfigureAnimChild(0);
    EXPECT_TRUE(skipped->IsAnimSkipped);

    Tile* parent = NewTile();
    parent->ConfigureAnimParent(3);
    // A later, smaller count must not lower the total: 3 followed by 1 stays 3.
    parent->ConfigureAnimParent(1);
    EXPECT_EQ(parent->animChildrenTotal, 3);

    Tile* limited = NewTile();
    limited->ConfigureMovementLimits(1, 4, 2, 3);
    // Limits only tighten here: left stays 1 when 0 is offered, and right drops from 4 to 3.
    // Queues take the newest values instead, so left goes from 2 to 5 and right becomes empty.
    limited->ConfigureMovementLimits(0, 3, 5, std::nullopt);
    EXPECT_EQ(limited->leftAnimLimit, 1);
    EXPECT_EQ(limited->rightAnimLimit, 3);
    EXPECT_EQ(limited->leftAnimQueue, 5);
    EXPECT_FALSE(limited->rightAnimQueue.has_value());
    // An empty limit means no change: right stays at 3 while left rises from 1 to 2.
    limited->ConfigureMovementLimits(2, std::nullopt, std::nullopt, std::nullopt);  // the left limit grows
    EXPECT_EQ(limited->leftAnimLimit, 2);
    EXPECT_EQ(limited->rightAnimLimit, 3);
    // For a roller the two queue values are stored crosswise, so passing 7 for left and 8 for
    // right gives left 8 and right 7. The flag has to be set before the call, as the swap happens
    // when the values are stored.
    limited->IsRoller = true;
    limited->ConfigureMovementLimits(std::nullopt, std::nullopt, 7, 8);
    EXPECT_EQ(limited->leftAnimQueue, 8);
    EXPECT_EQ(limited->rightAnimQueue, 7);
}

}  // namespace
}  // namespace game
