/*
 * Checks how a tile answers the ball: whether it kills, counts as safe, gives its pickup, jumps,
 * clears lasers or teleports. The tests create tiles in the fixture's grid, set their fields by
 * hand, place the fixture's ball and call TileContact; the answer is then read from the return
 * value, the tile, the ball's records, the log or the TileAnimator queue. Hazard puts the ball
 * onto a deadly tile and Kills asks about it, so a test that moves the ball or edits the tile must
 * do so between the two. Loops that reuse one cell clear the grid for each round.
 */
#include "level/tiles/TileContact.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "TrackTileFixture.h"
#include "engine/scene/Animation.h"
#include "level/animation/TileAnimator.h"

namespace game {
namespace {

using D = TileDangerType;
using R = KillRule;

class TileContactTest : public TrackTileFixture {
protected:
    // A hazard at (0, 10, 2) whose root, geometry and animated part all stand where the ball is.
    Tile* Hazard(D danger) {
        // The trio is segment, row and column. Row 10 and column 2 match the root position set
        // below, x 2 and y 10.
        Tile* tile = NewTile(mathutils::IntTrio(0, 10, 2));
        tile->type = TileType::Enemy;
        tile->dangerType = danger;
        tile->RootTransform->SetPosition(engine::Vector3(2.0f, 10.0f, 0.0f));
        tile->m_GeoTransform = Child(tile->RootTransform.Get(), "geo");
        tile->AnimTransform = Child(tile->RootTransform.Get(), "anim");
        // The animated part stands half a unit to the right of the root, exactly at the ball's x.
        // Cases that measure from the root therefore see a distance of 0.5, and cases that measure
        // from this part see 0.
        tile->AnimTransform->SetPosition(engine::Vector3(2.5f, 10.0f, 0.0f));
        // Height runs along negative z in these tests: -0.5 is a ball on the ground floor, and
        // about -6.5 is one on the second floor.
        ball.position = engine::Vector3(2.5f, 10.0f, -0.5f);
        return tile;
    }

    // Asks with the ball's position at the moment of the call, so changes made after Hazard count.
    // The danger type the decision was based on is handed out through used when the caller wants
    // it.
    bool Kills(Tile& tile, bool jumping, D* used = nullptr) {
        // Starts at Null, so whatever reaches used comes from this call and not from an earlier
        // value of the caller's variable.
        D d = D::Null;
        bool result = TileContact::ShouldKillBall(tile, jumping, ball.position, d);
        if (used != nullptr) {
            *used = d;
        }
        return result;
    }
};

TEST_F(TileContactTest, EveryDangerTypeHasExactlyOneKillRule) {
    std::map<R, int> perRule;
    // 451 values are visited. The seven positive counts below add up to 408, so the other 43
    // values belong to rules that have no count of their own here; moving a danger type between
    // two counted rules changes two of the numbers.
    for (int32_t i = 0; i <= 450; ++i) {
        auto d = static_cast<D>(i);
        // A count of 0 means the type was bound to no rule and 2 means it was bound twice; either
        // fails here with the type's name.
        EXPECT_EQ(TileContact::BindingsOf(d), 1) << engine::EnumToString(d);
        perRule[TileContact::RuleOf(d)] += 1;
    }
    // Indexing the map creates a zero for a rule that was not met, so this line passes when no
    // type was left without a rule.
    EXPECT_EQ(perRule[R::Unset], 0);
    EXPECT_EQ(perRule[R::StrikeUnlessJumping], 132);
    EXPECT_EQ(perRule[R::Strike], 103);
    EXPECT_EQ(perRule[R::Never], 81);
    EXPECT_EQ(perRule[R::NotEnemy], 43);
    EXPECT_EQ(perRule[R::StrikeWhenJumping], 25);
    EXPECT_EQ(perRule[R::SecondFloorHeat], 13);
    EXPECT_EQ(perRule[R::SecondFloorRollOn], 11);
    EXPECT_EQ(TileContact::RuleOf(D::Null), R::NotEnemy);
    // 460 lies past the range walked above; a value from outside the table is expected to answer
    // like a tile that is no enemy instead of failing.
    EXPECT_EQ(TileContact::RuleOf(static_cast<D>(460)), R::NotEnemy);
}

// Every danger type once, with a rolling and a jumping ball standing on the hazard.
TEST_F(TileContactTest, KillRulesOverEveryDangerType) {
    // Whether the hazard kills, first for a rolling and then for a jumping ball.
    struct Outcome {
        bool rolling;
        bool jumping;
    };
    // The expected answer for each rule with the ball standing on the hazard as Hazard places it.
    // A rule without a row makes at() throw below, so a newly added rule needs its row here.
    const std::map<R, Outcome> byRule = {
        {R::StrikeUnlessJumping, {true, false}},
        {R::Strike, {true, true}},
        {R::Never, {false, false}},
        {R::NotEnemy, {false, false}},
        {R::StrikeWhenJumping, {false, true}},
        {R::HitMargin, {true, false}},
        {R::SecondFloorHeat, {true, false}},
        {R::Floater, {false, true}},
        {R::Roller, {true, false}},
        {R::TallTree, {true, true}},
        {R::FloaterAirFallGround, {false, false}},
        {R::ChristmasManRoller, {true, false}},
        {R::Destroy, {true, false}},
        {R::Destroy3, {true, false}},
        {R::Bridge, {true, true}},  // the root's local x 2 is 0.5 off the ball
        {R::FallAway, {false, false}},
        {R::Wall2, {true, true}},
        {R::Lv32Door, {true, false}},
        {R::SecondFloorRollOn, {true, true}},
        {R::SecondFloorJumpTo, {false, true}},
    };
    // Types whose answer is given by value. This table is asked before byRule, so an entry here
    // wins over the row of the type's rule.
    const std::map<D, Outcome> byType = {
        {D::Crusher, {true, false}},    {D::CrusherSafe, {false, false}}, {D::Pillar, {true, false}},
        {D::PillarSlider, {true, false}}, {D::PillarLaser, {true, false}}, {D::EnemyLeaningGeneralCube3, {true, false}},
        {D::PillarSafe, {false, false}}, {D::PillarSafeSlider, {false, false}},
    };
    // Goes one value further than the counting test, so a number just behind the last one counted
    // there is asked as well.
    for (int32_t i = 0; i <= 451; ++i) {
        auto d = static_cast<D>(i);
        R rule = TileContact::RuleOf(d);
        Outcome expected = byType.contains(d) ? byType.at(d) : byRule.at(rule);
        for (bool jumping : {false, true}) {
            // Each round builds its hazard in the same cell, so the last one has to go first. A
            // fresh tile is needed because asking can change a tile, for example by making it
            // fall. The log is emptied so the error check below sees this call alone.
            grid.clear();
            log.Clear();
            Tile* tile = Hazard(d);
            D used = D::Danger;
            EXPECT_EQ(Kills(*tile, jumping, &used), jumping ? expected.jumping : expected.rolling)
                << engine::EnumToString(d) << (jumping ? " jumping" : " rolling");
            // No fake danger is set here, so the type that decided must be the tile's own.
            EXPECT_EQ(used, d);
            // Compares two booleans: the error has to appear for the NotEnemy rule and has to stay
            // away for every other one.
            EXPECT_EQ(Logged("Error CEH_UAT - attempt to check enemy hit against non-enemy tile Root of type"),
                      rule == R::NotEnemy)
                << engine::EnumToString(d);
        }
    }
}

TEST_F(TileContactTest, KillRuleDetails) {
    // One situation: setup edits the hazard and the ball before the question, and after looks at
    // what the question did to the tile.
    struct Case {
        const char* name;
        D danger;
        std::function<void(Tile&, FakeBall&)> setup;
        bool jumping;
        bool kills;
        std::function<void(const Tile&)> after;
    };
    auto nothing = [](const Tile&) {};
    // In the x margin cases the ball is at 2.5 and the root at 2.0, so a margin of 0.6 covers the
    // distance of 0.5 and one of 0.4 does not.
    const std::vector<Case> cases = {
        {"hidden never kills and falls", D::EnemyUFO,
         [](Tile& t, FakeBall&) { t.IsHidden = true; }, false, false, [](const Tile& t) { EXPECT_TRUE(t.IsFallen); }},
        {"fake danger is used", D::EnemyUFO, [](Tile& t, FakeBall&) { t.fakeDangerType = D::EnemyBatSwarm; }, false,
         false, nothing},
        {"x margin hit", D::Danger, [](Tile& t, FakeBall&) { t.hitMarginX = 0.6f; }, false, true, nothing},
        {"x margin miss", D::Danger, [](Tile& t, FakeBall&) { t.hitMarginX = 0.4f; }, false, false, nothing},
        {"y margin wins over x", D::Danger,
         [](Tile& t, FakeBall& b) {
             // With the ball 0.5 away in x, a margin of 0.1 alone would miss. The ball is 0.2 off
             // in y, inside the 0.3 allowed there, so the expected kill shows that a y margin
             // replaces the x margin.
             t.hitMarginX = 0.1f;
             t.hitMarginY = 0.3f;
             b.position.y = 10.2f;
         },
         false, true, nothing},
        {"y margin miss", D::Danger,
         [](Tile& t, FakeBall& b) {
             // The same 0.2 offset in y now lies outside a margin of 0.1.
             t.hitMarginY = 0.1f;
             b.position.y = 10.2f;
         },
         false, false, nothing},
        {"pillar laser value kills a jumping ball", D::Danger,
         [](Tile& t, FakeBall&) { t.TypeVal = static_cast<int32_t>(TileVal::EnemyPillarLaser); }, true, true, nothing},
        {"plane kills a jumping ball", D::Danger,
         [](Tile& t, FakeBall&) { t.AdditionPrefabID = PrefabID(PrefabType::Enemy, PrefabName::EnemyPlane); }, true,
         true, nothing},
        {"slider misses beside its part", D::Riser,
         [](Tile& t, FakeBall&) {
             t.IsSlider = true;
             // Moves the part 0.6 away from the ball while root and geometry stay put, so a slider
             // is judged by where its moving part is.
             t.AnimTransform->SetPosition(engine::Vector3(3.1f, 10.0f, 0.0f));
         },
         false, false, nothing},
        {"tall tree spares a jumping ball away from it", D::TallTree,
         [](Tile&, FakeBall& b) { b.position.y = 10.3f; }, true, false, nothing},
        {"roller misses beside its body", D::Roller,
         [](Tile& t, FakeBall&) { t.AnimTransform->SetPosition(engine::Vector3(3.1f, 10.0f, 0.0f)); }, false, false,
         nothing},
        {"second-floor heat marks the second danger", D::SecondHeat, [](Tile& t, FakeBall&) { t.IsSecondFloor = true; },
         false, false,
         [](const Tile& t) { EXPECT_EQ(t.secondDangerType, TileSecondDangerType::NotJumpToDeath); }},
        {"kulou on the second floor", D::Enemy_641_Level52_Kulou1, [](Tile& t, FakeBall&) { t.IsSecondFloor = true; },
         true, false, [](const Tile& t) { EXPECT_EQ(t.secondDangerType, TileSecondDangerType::JumpToDeath); }},
        {"break hazard spared by the big bean", D::EnemyDestroy1Left, [](Tile&, FakeBall&) { TileBallLink::breakEnable = true; },
         false, false, nothing},
        {"pillar 3 safe needs a jump", D::Pillar,
         [](Tile& t, FakeBall&) { t.TypeVal = static_cast<int32_t>(TileVal::EnemyPillar3Safe); }, false, false,
         nothing},
        {"pillar 3 always", D::PillarSafe,
         [](Tile& t, FakeBall&) { t.TypeVal = static_cast<int32_t>(TileVal::EnemyPillar3); }, true, true, nothing},
        {"bridge holds the ball on it", D::EnemyLv25Brigde, [](Tile&, FakeBall& b) { b.position.x = 2.1f; }, false,
         false, nothing},
        {"floater air fall ground value falls", D::EnemyFloaterAirFallGround,
         [](Tile& t, FakeBall&) { t.TypeVal = static_cast<int32_t>(TileVal::EnemyFloaterAirFallGround); }, false, false,
         [](const Tile& t) { EXPECT_TRUE(t.IsFallen); }},
        {"floater air fall ground otherwise lands", D::EnemyFloaterAirFallGround,
         [](Tile& t, FakeBall&) { t.IsAirbourne = true; }, false, false,
         [](const Tile& t) { EXPECT_FALSE(t.IsAirbourne); }},
        {"shot ball passes the wall", D::EnemyLv28Wall2, [](Tile& t, FakeBall&) { t.IsShootBall = true; }, false, false,
         nothing},
        {"upper floor: no second danger never kills", D::EnemyUFO, [](Tile&, FakeBall& b) { b.position.z = -6.5f; },
         false, false, nothing},
        {"upper floor: roll on death", D::EnemyBatSwarm,
         [](Tile& t, FakeBall& b) {
             // The fake danger case above shows that a bat swarm spares a rolling ball on the
             // ground. The kill expected here can thus come only from the second danger, which
             // decides once the ball is on the upper floor.
             b.position.z = -6.6f;
             t.secondDangerType = TileSecondDangerType::RollOnDeath;
         },
         false, true, nothing},
        {"upper floor: jump to death spares a rolling ball", D::EnemyUFO,
         [](Tile& t, FakeBall& b) {
             b.position.z = -6.6f;
             t.secondDangerType = TileSecondDangerType::JumpToDeath;
         },
         false, false, nothing},
        {"upper floor: jump to death kills a second jump", D::EnemyUFO,
         [](Tile& t, FakeBall& b) {
             b.position.z = -6.6f;
             // The jumping argument stays false in this case; on the upper floor the ball's own
             // state tells a jump from a roll.
             b.state = TileBallState::SecondJumping;
             t.secondDangerType = TileSecondDangerType::JumpToDeath;
         },
         false, true, nothing},
        {"upper floor: not-jump to death kills a rolling ball", D::EnemyUFO,
         [](Tile& t, FakeBall& b) {
             b.position.z = -6.6f;
             // The mirror of JumpToDeath: it strikes a ball that stays down and, in the next case,
             // spares one in SecondJumping.
             t.secondDangerType = TileSecondDangerType::NotJumpToDeath;
         },
         false, true, nothing},
        {"upper floor: not-jump to death spares a second jump", D::EnemyUFO,
         [](Tile& t, FakeBall& b) {
             b.position.z = -6.6f;
             b.state = TileBallState::SecondJumping;
             t.secondDangerType = TileSecondDangerType::NotJumpToDeath;
         },
         false, false, nothing},
        {"upper floor: no second danger spares", D::EnemyUFO, [](Tile&, FakeBall& b) { b.position.z = -6.6f; },
         false, false, nothing},
        {"a rolling ball under a second-floor tile makes it fall", D::EnemyBatSwarm,
         [](Tile& t, FakeBall&) { t.IsSecondFloor = true; }, false, false,
         [](const Tile& t) { EXPECT_TRUE(t.IsFallen); }},
        {"falling down from the second floor kills only above -2.5", D::EnemyUFO,
         [](Tile&, FakeBall& b) {
             b.state = TileBallState::SecondFloorFallDown;
             // -3.0 is smaller than -2.5, so the falling ball is still too high to be hit. The
             // limit is compared on z, where a larger value means lower down.
             b.position.z = -3.0f;
         },
         false, false, nothing},
    };
    for (const Case& c : cases) {
        grid.clear();
        // A static flag that one of the cases switches on; without this line it would spare the
        // ball in the cases that follow.
        TileBallLink::breakEnable = false;
        // The order matters: the ball is reset first, Hazard then places it, and setup may move it
        // afterwards.
        ball = FakeBall{};
        Tile* tile = Hazard(c.danger);
        c.setup(*tile, ball);
        EXPECT_EQ(Kills(*tile, c.jumping), c.kills) << c.name;
        c.after(*tile);
    }
}

TEST_F(TileContactTest, StrikeSwitchesTheBeam) {
    Tile* tile = Hazard(D::Laser);
    // The tile's pointer takes ownership of the switch; the raw pointer is kept to read the
    // counter and is valid as long as the tile holds it.
    auto* beam = new CountingSwitch(3);
    tile->tileBeamSwitch.reset(beam);
    tile->IsBeamSwitchable = true;
    EXPECT_TRUE(Kills(*tile, false));
    EXPECT_EQ(beam->nexts, 1);
    // The jumping ball is spared, so the beam must not move on and the counter stays at 1.
    EXPECT_FALSE(Kills(*tile, true));
    EXPECT_EQ(beam->nexts, 1);
}

TEST_F(TileContactTest, CanKillBallPrefersFakeThenSecondDanger) {
    Tile* tile = NewTile();
    tile->dangerType = D::Null;
    EXPECT_FALSE(TileContact::CanKillBall(*tile));
    tile->secondDangerType = TileSecondDangerType::RollOnDeath;
    EXPECT_TRUE(TileContact::CanKillBall(*tile));
    // A fake danger of Null still counts as set: it hides the RollOnDeath that made the previous
    // answer true.
    tile->fakeDangerType = D::Null;
    EXPECT_FALSE(TileContact::CanKillBall(*tile));
    tile->fakeDangerType = D::Danger;
    tile->secondDangerType = TileSecondDangerType::Null;
    EXPECT_TRUE(TileContact::CanKillBall(*tile));
}

// One tile is carried through all steps, and each step keeps the fields set before it. Reordering
// them changes what the later answers are based on.
TEST_F(TileContactTest, SafetyAnswers) {
    Tile* tile = NewTile();
    tile->type = TileType::Air;
    EXPECT_FALSE(TileContact::IsSafe(*tile));
    tile->HasPickup = true;
    // An air tile has no ground, yet a Big pickup makes it safe; a StarFloater does not.
    tile->pickupType = TilePickupType::Big;
    EXPECT_TRUE(TileContact::IsSafe(*tile));
    tile->pickupType = TilePickupType::StarFloater;
    EXPECT_FALSE(TileContact::IsSafe(*tile));
    tile->IsDangerous = true;
    tile->dangerType = D::CrusherSafe;
    EXPECT_TRUE(TileContact::IsMaybeSafe(*tile));
    tile->dangerType = D::FloaterGround;
    EXPECT_TRUE(TileContact::IsMaybeSafe(*tile));
    tile->dangerType = D::Crusher;
    EXPECT_FALSE(TileContact::IsMaybeSafe(*tile));
    // Switching the danger off lets the fragile ground decide: a FragileRow may be safe, a
    // Fragile0 is not.
    tile->IsDangerous = false;
    tile->IsFragile = true;
    tile->groundType = TileGroundType::FragileRow;
    EXPECT_TRUE(TileContact::IsMaybeSafe(*tile));
    tile->groundType = TileGroundType::Fragile0;
    EXPECT_FALSE(TileContact::IsMaybeSafe(*tile));
}

TEST_F(TileContactTest, PickupNeedsTheRightBall) {
    // The height is used as the ball's z. State and the two flags are given separately, so a row
    // has to keep them in agreement.
    struct Case {
        TileType type;
        TileAnimType anim;
        bool secondFloor;
        TileBallState state;
        float height;
        bool rolling;
        bool jumping;
        bool can;
    };
    // A pickup over air needs a jump, and so does an air pickup over ground, which is taken even
    // at -3.0. A plain pickup is out of reach for a jump at -1.1. On the second floor the ball's
    // state counts, since that row passes both flags as false.
    const std::vector<Case> cases = {
        {TileType::Ground, TileAnimType::Pickup, false, TileBallState::Rolling, -0.5f, true, false, true},
        {TileType::Jump, TileAnimType::Pickup, false, TileBallState::Rolling, -0.5f, true, false, true},
        {TileType::Air, TileAnimType::Pickup, false, TileBallState::Rolling, -0.5f, true, false, false},
        {TileType::Air, TileAnimType::Pickup, false, TileBallState::Jumping, -0.5f, false, true, true},
        {TileType::Ground, TileAnimType::PickupFloater, false, TileBallState::Jumping, -0.9f, false, true, true},
        {TileType::Ground, TileAnimType::Pickup, false, TileBallState::Jumping, -1.1f, false, true, false},
        {TileType::Ground, TileAnimType::PickupAirBig, false, TileBallState::Rolling, -0.5f, true, false, false},
        {TileType::Ground, TileAnimType::PickupAirBig, false, TileBallState::Jumping, -3.0f, false, true, true},
        {TileType::Ground, TileAnimType::Pickup, true, TileBallState::SecondFloorRolling, -6.5f, false, false, true},
        {TileType::Ground, TileAnimType::Pickup, true, TileBallState::Rolling, -0.5f, true, false, false},
    };
    for (const Case& c : cases) {
        Tile* tile = NewTile();
        tile->type = c.type;
        tile->animType = c.anim;
        tile->IsSecondFloor = c.secondFloor;
        ball.state = c.state;
        ball.position.z = c.height;
        EXPECT_EQ(TileContact::CanPickup(*tile, c.rolling, c.jumping), c.can)
            << engine::EnumToString(c.type) << " " << engine::EnumToString(c.anim) << " " << c.height;
    }
}

TEST_F(TileContactTest, PickupsScoreOnceAndFakePickupsScoreTheirHolder) {
    std::vector<int32_t> scored;
    // Records the crown index of each score. The hook refers to a local vector, so it may be
    // called only while this test runs.
    TileExternals::ApplyScoreFor = [&scored](TilePickupType, int32_t crown) { scored.push_back(crown); };
    Tile* holder = NewTile(mathutils::IntTrio(0, 5, 1));
    holder->HasPickup = true;
    holder->animType = TileAnimType::Jump;
    holder->CrownIndex = 4;
    Tile* moved = NewTile(mathutils::IntTrio(0, 6, 2));
    moved->HasFakePickup = true;
    // The offset leads back to the holder: row 6 - 1 = 5 and column 2 - 1 = 1. Touching the moved
    // tile therefore scores crown 4 of the tile at (5, 1).
    moved->movedOffset = mathutils::IntPair(1, 1);
    EXPECT_TRUE(TileContact::TryPickup(*moved, true, false));
    EXPECT_TRUE(holder->IsScored);
    // The holder still answers that the pickup was taken, but IsScored keeps the score from being
    // given again.
    EXPECT_TRUE(TileContact::TryPickup(*holder, true, false));
    EXPECT_EQ(scored, std::vector<int32_t>({4}));
    holder->ScorePickup();  // asked again, as queueing its collect does: no second score
    EXPECT_EQ(scored, std::vector<int32_t>({4}));

    Tile* gem = NewTile(mathutils::IntTrio(0, 8, 2));
    gem->HasPickup = true;
    gem->animType = TileAnimType::Pickup;
    // Queues the gem as a displayed pickup would be. The touch then has an entry to turn from
    // Pickup into PickupCollect.
    TileAnimator::Add(gem->Index, TileAnimType::Pickup);
    EXPECT_FALSE(TileContact::TryPickup(*gem, true, false));  // it flies first
    EXPECT_EQ(TileAnimator::GetRow(0).GetEntry(0).animType, TileAnimType::PickupCollect);

    Tile* odd = NewTile(mathutils::IntTrio(0, 9, 2));
    odd->HasPickup = true;
    odd->animType = TileAnimType::StarFloater;
    // An animation type with no pickup handling is reported, yet the pickup still counts as taken.
    EXPECT_TRUE(TileContact::TryPickup(*odd, true, false));
    EXPECT_TRUE(Logged("TILE: ERROR: Unhandled Pickup case for tile.AnimType of StarFloater"));

    Tile* fallen = NewTile(mathutils::IntTrio(0, 12, 2));
    fallen->HasPickup = true;
    fallen->IsFallen = true;
    EXPECT_FALSE(TileContact::TryPickup(*fallen, true, false));
}

TEST_F(TileContactTest, JumpTilesSwitchOrQueueTheirJump) {
    Tile* pad = NewTile(mathutils::IntTrio(0, 4, 1));
    auto* ground = new CountingSwitch(2);
    pad->tileGroundSwitch.reset(ground);
    pad->IsGroundSwitchable = true;
    TileContact::Jump(*pad);
    // The switch has two frames, so the single step made by the jump already reaches the last.
    EXPECT_TRUE(ground->IsAtLast());
    ASSERT_EQ(TileAnimator::ActiveRowCount(), 1);
    EXPECT_EQ(TileAnimator::GetRow(0).GetEntry(0).animType, TileAnimType::Jump);

    Tile* super = NewTile(mathutils::IntTrio(0, 6, 1));
    super->IsSuperJump = true;
    auto* addition = new CountingSwitch(2);
    super->tileAdditionSwitch.reset(addition);
    super->IsAdditionSwitchable = true;
    TileContact::Jump(*super);
    EXPECT_EQ(addition->nexts, 1);
    EXPECT_EQ(ball.detonated, std::vector<PrefabName>({PrefabName::Particles_PickupBig}));
    // The super jump tile is in another row, so a queued jump of its own would have raised the
    // count to 2. It switches its addition and sets off particles instead.
    EXPECT_EQ(TileAnimator::ActiveRowCount(), 1);
}

TEST_F(TileContactTest, RedTriggerRemovesOnlyRedLasersInItsReach) {
    // The trigger stands at row 5, column 2 and has a range of 3.
    Tile* trigger = NewTile(mathutils::IntTrio(0, 5, 2), TileVal::TriggerRedLaser, TileType::LaserTrigger);
    trigger->rangeRow = 3;
    struct Cell {
        int32_t row;
        int32_t column;
        TileVal value;
        bool removed;
    };
    // Lasers one step away go, such as (5, 1) and (4, 3), and in the trigger's own column the
    // reach extends to row 5 + 3 = 8. Outside it are (8, 1) beside that column, (9, 2) beyond it,
    // (3, 2) two rows behind and (5, 4) two columns aside. The green laser is within reach but has
    // the wrong value.
    const std::vector<Cell> cells = {
        {5, 1, TileVal::EnemyRedLaserH, true},   {4, 3, TileVal::EnemyRedLaserV, true},
        {7, 2, TileVal::EnemyRedLaserV, true},   {8, 2, TileVal::EnemyRedLaserH, true},
        {8, 1, TileVal::EnemyRedLaserH, false},  {9, 2, TileVal::EnemyRedLaserH, false},
        {3, 2, TileVal::EnemyRedLaserH, false},  {6, 2, TileVal::EnemyGreenLaserH, false},
        {5, 4, TileVal::EnemyRedLaserH, false},
    };
    std::vector<Tile*> lasers;
    for (const Cell& c : cells) {
        Tile* laser = NewTile(mathutils::IntTrio(0, c.row, c.column), c.value, TileType::Enemy);
        // The green laser gets the red danger type too, so the test shows that the tile value
        // selects what is removed. Removal then shows as a change to Null.
        laser->dangerType = D::EnemyRedLaserH;
        laser->m_AdditionTransform = Child(laser->RootTransform.Get(), "beam");
        lasers.push_back(laser);
    }
    trigger->IsAdditionSwitchable = true;
    auto pressed = std::make_shared<CountingSwitch>(2);
    trigger->tileAdditionSwitch = pressed;
    TileContact::CheckTileUnderBall(trigger, false);
    TileContact::CheckTileUnderBall(trigger, false);  // the ball stays on it: pressed once only
    EXPECT_TRUE(trigger->isTrigger);
    EXPECT_EQ(pressed->nexts, 1);
    for (size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(lasers[i]->dangerType == D::Null, cells[i].removed) << cells[i].row << ", " << cells[i].column;
        // A removed laser's beam is moved to z 10000, out of view, rather than destroyed.
        EXPECT_EQ(lasers[i]->m_AdditionTransform->localPosition().z == 10000.0f, cells[i].removed);
    }
}

TEST_F(TileContactTest, BackQueriesScanTenRowsAhead) {
    Tile* from = NewTile(mathutils::IntTrio(0, 2, 0));
    EXPECT_EQ(TileContact::QueryBackTile(*from, static_cast<int32_t>(TileVal::EnemyLv28Wall2)), nullptr);
    // Row 12 is ten rows ahead of row 2 and is not found, while row 11, nine ahead, is: the ten
    // rows scanned count from the tile's own row. The column plays no part.
    Tile* far = NewTile(mathutils::IntTrio(0, 12, 3), TileVal::EnemyLv28Wall2, TileType::Enemy);
    EXPECT_EQ(TileContact::QueryBackTile(*from, static_cast<int32_t>(TileVal::EnemyLv28Wall2)), nullptr);
    Tile* near = NewTile(mathutils::IntTrio(0, 11, 4), TileVal::EnemyLv28Wall2, TileType::Enemy);
    EXPECT_EQ(TileContact::QueryBackTile(*from, static_cast<int32_t>(TileVal::EnemyLv28Wall2)), near);
    (void)far;

    // The clip form opens every matching door of the first row that has one.
    std::vector<Tile*> doors;
    for (int32_t column : {1, 3}) {
        Tile* door = NewTile(mathutils::IntTrio(0, 6, column), TileVal::EnemyLv32Door, TileType::Enemy);
        door->newAnimTrasFromAnimation = door->gameObject()->AddComponent<engine::Animation>();
        door->newAnimTrasFromAnimation->AddClip("anim2", 1.0f);
        doors.push_back(door);
    }
    // Has the same value and clip as the two doors but stands one row further on, so it must stay
    // closed.
    Tile* later = NewTile(mathutils::IntTrio(0, 7, 1), TileVal::EnemyLv32Door, TileType::Enemy);
    later->newAnimTrasFromAnimation = later->gameObject()->AddComponent<engine::Animation>();
    later->newAnimTrasFromAnimation->AddClip("anim2", 1.0f);
    TileContact::QueryBackTile(*from, static_cast<int32_t>(TileVal::EnemyLv32Door), "anim2");
    EXPECT_TRUE(doors[0]->IsShootBall);
    EXPECT_TRUE(doors[1]->IsShootBall);
    EXPECT_FALSE(later->IsShootBall);
    EXPECT_TRUE(doors[0]->newAnimTrasFromAnimation->IsPlaying("anim2"));
}

TEST_F(TileContactTest, TeleportQueriesMoveOrKillTheBall) {
    Tile* start = NewTile(mathutils::IntTrio(0, 3, 2), TileVal::BackwardQueryLv26shunyiStart, TileType::BackwardQuery);
    // Without a danger the tile cannot kill, which leaves the teleport as its one effect.
    start->dangerType = D::Null;
    TileContact::CheckTileUnderBall(start, false);
    EXPECT_TRUE(start->isQuery);
    EXPECT_EQ(ball.state, TileBallState::TeleportingStart);
    EXPECT_FLOAT_EQ(ball.fields[TileBallField::mChangeBallYPostion], 3.0f + 5.0f);  // its local y + 5
    EXPECT_EQ(ball.sounds, std::vector<TileBallSound>({TileBallSound::TeleportingSound}));

    Tile* end = NewTile(mathutils::IntTrio(0, 8, 2), TileVal::BackwardQueryLv26shunyiEnd, TileType::BackwardQuery);
    ball.state = TileBallState::Teleportinging;
    TileContact::QueryEnd(*end);
    EXPECT_EQ(ball.state, TileBallState::TeleportingEnd);
    // The first question has marked the tile as asked; the mark is taken off so that it answers
    // again. This time the ball is not in a teleport, and reaching the end tile kills it.
    end->isQuery = false;
    ball.state = TileBallState::Rolling;
    TileContact::QueryEnd(*end);
    ASSERT_EQ(ball.kills.size(), 1u);
    EXPECT_EQ(ball.kills[0].first, D::BackwardQueryLv26shunyiEnd);
}

TEST_F(TileContactTest, TileUnderBallKillsOnceAskedAndReportsTheDanger) {
    Tile* tile = Hazard(D::EnemyUFO);
    TileContact::CheckTileUnderBall(tile, true);
    ASSERT_EQ(ball.kills.size(), 1u);
    // The flag given to CheckTileUnderBall is recorded together with the danger type.
    EXPECT_EQ(ball.kills[0], std::make_pair(D::EnemyUFO, true));
    EXPECT_TRUE(TileExternals::debugBallKilled);
    tile->IsHidden = true;
    TileContact::CheckTileUnderBall(tile, false);
    EXPECT_EQ(ball.kills.size(), 1u);
    // There may be no tile under the ball; getting past this call is the whole check.
    TileContact::CheckTileUnderBall(nullptr, false);
}

}  // namespace
}  // namespace game
