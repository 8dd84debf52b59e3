/*
 * Rolls a ball into hazards, deadly pads, fallen tiles and the track's end, and checks the state
 * it ends in, which hooks ran and what is shown. The usual course is to lay the track, make the
 * ball, press to start and let StepUntil run frames until the run is over or a row is reached; its
 * frame limit ends the wait when the awaited event doesn't come. Tests that loop over variants
 * call SetUp and TearDown in each pass, so that one pass's death doesn't carry into the next.
 * Hooks and material tables are static and are filled before the run starts.
 */
#include <gtest/gtest.h>

#include "BallFixture.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "render/DisplayExternals.h"
#include "render/ParticleManager.h"
#include "render/materials/MaterialManager.h"

namespace game {
namespace {

using State = Ball::State;

// Makes a colour comparable as text, so that colours and texture names can go into the same list.
// std::to_string keeps six decimals, so smaller differences count as the same look.
std::string Text(engine::Color c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b) + " " + std::to_string(c.a);
}

class BallDeathTest : public BallFixture {
protected:
    // Ground rows with a hazard at row 9, lane 2, and optionally a pad at row 6 to cross it mid-air.
    void Hazard(DangerClass danger, bool padBefore) {
        track.Ground(0, 60);
        HandCell hazard;
        // The tile value is the same for every danger class, so differences between the cases come
        // from the class alone.
        hazard.val = TileVal::EnemyRiser;
        hazard.danger = danger;
        track.Put(9, 2, hazard);
        if (padBefore) {
            HandCell pad;
            pad.val = TileVal::Jump;
            pad.isJump = true;
            track.Put(7, 2, pad);
        }
    }
};

// One danger class with the outcome expected on the ground and in the air. The name becomes part
// of the test's name, so googletest requires it to be unique and made of letters, digits and
// underscores.
struct DangerCase {
    const char* name;
    DangerClass danger;
    bool killsRolling;
    bool killsJumping;
};

// The fixture already derives from testing::Test through BallFixture, so the parameter comes in
// through WithParamInterface; TestWithParam would bring in a second Test base.
class DangerClassTest : public BallDeathTest, public ::testing::WithParamInterface<DangerCase> {};

TEST_P(DangerClassTest, KillsByItsRuleWhileRollingAndWhileJumping) {
    const DangerCase& c = GetParam();
    for (const bool jumping : {false, true}) {
        SetUp();
        Hazard(c.danger, jumping);
        MakeBall();
        run->Press();
        // A ball that survives never sets run->over, so the wait also ends once it is past the
        // hazard.
        StepUntil([&] { return run->over || Ball::Position.y > 14.0f; }, 800);
        EXPECT_EQ(run->over, jumping ? c.killsJumping : c.killsRolling) << (jumping ? "jumping" : "rolling");
        if (run->over) {
            EXPECT_EQ(ball->state, State::Exploding);
            // The row shows that the hazard killed the ball, and not something further along the
            // track.
            EXPECT_EQ(ball->RowNum(), 9);
        }
        TearDown();
    }
}

// The four classes cover the four possible pairs of outcomes. NotJumping, for example, is true and
// false: the rolling pass must end the run and the jumping pass must not.
INSTANTIATE_TEST_SUITE_P(Groups, DangerClassTest,
                         ::testing::Values(DangerCase{"KillsWhenNotJumping", DangerClass::NotJumping, true, false},
                                           DangerCase{"KillsAlways", DangerClass::Always, true, true},
                                           DangerCase{"KillsNever", DangerClass::Never, false, false},
                                           DangerCase{"KillsWhenJumping", DangerClass::Jumping, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallDeathTest, CollisionExplodesOnceAndDriftsOnForFiveSeconds) {
    int shakes = 0;
    float force = 0.0f;
    BallExternals::ShakeCamera = [&](float f, bool effect) {
        ++shakes;
        force = f;
        EXPECT_TRUE(effect);
    };
    Hazard(DangerClass::NotJumping, false);
    Ball& b = MakeBall();
    // Set up before the press, so the list of hooks covers the whole run up to the death.
    RecordingBall& rec = Record();
    run->Press();
    StepUntil([&] { return run->over; }, 800);
    ASSERT_EQ(b.state, State::Exploding);
    EXPECT_EQ(rec.hooks.back(), "DeathEnter COLLIDE");
    EXPECT_EQ(shakes, 1);
    EXPECT_FLOAT_EQ(force, 0.5f);
    EXPECT_FALSE(Ball::IsTrackable);
    EXPECT_FLOAT_EQ(b.GeoHighPoly->localPosition().x, -100000.0f);  // the geometry shown is hidden

    const float y = Ball::Position.y;
    run->Frame();
    EXPECT_GT(Ball::Position.y, y);  // the plain ball drifts on
    EXPECT_EQ(rec.Count("DeathUpdate COLLIDE"), 1);
    // Three more ways to end a run are tried on a ball that is already exploding. The counts after
    // them must stay at one collision and no fall, or the death would be entered twice.
    b.Destroy(static_cast<int32_t>(TileDangerType::Riser));
    b.Fall();
    b.StartWorldEnd(8);  // nor does a dead ball run out into the world's end
    EXPECT_EQ(rec.Count("DeathEnter COLLIDE"), 1);
    EXPECT_EQ(rec.Count("DeathEnter FALLING"), 0);
    // One frame has run since the death, so 298 more make 299, just short of five seconds at 60
    // frames a second. The two after that make 301, just past it, which leaves a frame of room on
    // either side for rounding.
    run->Frames(5 * 60 - 2);
    EXPECT_EQ(b.state, State::Exploding);
    run->Frames(2);
    EXPECT_EQ(b.state, State::Exploded);
}

// The default ball bursts where it hits something; a fall, or another ball's death, sets off
// nothing.
TEST_F(BallDeathTest, TheDefaultBallBurstsWhereItDiesByCollision) {
    struct Case {
        BallType type;
        bool collides;  // else it falls off the track's end
        bool bursts;
    };
    for (const Case c : {Case{BallType::DefaultBall, true, true}, Case{BallType::DefaultBall, false, false},
                         Case{BallType::Basketball, true, false}, Case{BallType::EyeBall, true, false}}) {
        SetUp();
        std::vector<int32_t> detonated;
        DisplayExternals::HasTemplate = [](int32_t, int32_t) { return true; };
        // Notes which effect is asked for and hands back an empty object, so detonated lists the
        // bursts of this pass in order.
        DisplayExternals::GetGeo = [&detonated](int32_t type, int32_t name) {
            EXPECT_EQ(type, DisplayPrefabType::Particles);
            detonated.push_back(name);
            return engine::GameObject::Create("effect")->transform();
        };
        if (c.collides) {
            Hazard(DangerClass::NotJumping, false);
        } else {
            // The ground is short and has no hazard, so the ball rolls off its end and dies by
            // falling.
            track.Ground(0, 8);
        }
        Own(c.type);
        SetCurrentBall(c.type);
        Ball& b = MakeBall();
        // Needs the ball's transform, so it comes after MakeBall, and before the press so that it
        // is ready when the ball dies.
        ParticleManager::Initialize(b.transform());
        run->Press();
        StepUntil([&] { return run->over; }, 800);
        ASSERT_TRUE(run->over);
        EXPECT_EQ(b.state == State::Exploding, c.collides);
        // The whole list is compared, so a second burst or one of another kind fails as well as a
        // missing one.
        EXPECT_EQ(detonated, c.bursts ? std::vector<int32_t>{ParticleManager::Kind::Particles_PickupBig}
                                      : std::vector<int32_t>{})
            << static_cast<int32_t>(c.type) << (c.collides ? " collides" : " falls");
        // The GetGeo hook refers to detonated, a local of this pass, so it has to be dropped
        // before the pass ends.
        DisplayExternals::ResetForTests();
        ParticleManager::ResetForTests();
        TearDown();
    }
}

// The shipped ball's death shows its fragments, each drawn, and sounds its explosion.
TEST_F(BallDeathTest, ACollisionShowsTheShippedBallsFragmentsAndSoundsItsExplosion) {
    Hazard(DangerClass::NotJumping, false);
    Ball& b = MakeShippedBall();
    engine::Transform* fragments = b.FragmentsGroup.Get();
    ASSERT_NE(fragments, nullptr);
    EXPECT_LT(fragments->localPosition().x, -50000.0f);  // out of view while the ball lives
    run->Press();
    StepUntil([&] { return run->over; }, 800);
    ASSERT_EQ(b.state, State::Exploding);
    EXPECT_GT(fragments->localPosition().x, -50000.0f);
    int drawn = 0;
    for (int32_t i = 0; i < fragments->childCount(); ++i) {
        // Looks at the group's direct children, and counts a fragment when it has a renderer with
        // a material in view.
        auto* renderer = fragments->GetChild(i)->gameObject()->GetComponent<engine::Renderer>();
        drawn += renderer != nullptr && renderer->sharedMaterial() != nullptr && renderer->isVisible() ? 1 : 0;
    }
    EXPECT_GE(drawn, 2);
    ASSERT_NE(b.explosionSound, nullptr);
    // An exact count, so an explosion that is started again on later frames of the death would
    // fail.
    EXPECT_EQ(b.explosionSound->playCount(), 1);
    EXPECT_TRUE(b.explosionSound->isPlaying());
}

TEST_F(BallDeathTest, BehaviourThatDoesNotDropKeepsTheBallInPlace) {
    Hazard(DangerClass::NotJumping, false);
    Ball& b = MakeBall();
    RecordingBall& rec = Record();
    // Set before the run starts, so the death already finds it. The collision is the same as for
    // the plain ball, but neither the drift nor the hiding of the geometry may follow.
    rec.deadToNotDrop = true;
    run->Press();
    StepUntil([&] { return run->over; }, 800);
    const float y = Ball::Position.y;
    run->Frames(10);
    EXPECT_FLOAT_EQ(Ball::Position.y, y);
    EXPECT_EQ(b.state, State::Exploding);
    EXPECT_NE(b.GeoHighPoly->localPosition().x, -100000.0f);  // nor does its geometry go
}

TEST_F(BallDeathTest, ShieldAbsorbsOneContactForHalfASecond) {
    Hazard(DangerClass::NotJumping, false);
    HandCell second;
    second.val = TileVal::EnemyRiser;
    second.danger = DangerClass::NotJumping;
    // The same kind of hazard further on. It must kill, which proves that the shield is used up
    // and that the first hazard was deadly too.
    track.Put(20, 2, second);
    Ball& b = MakeBall();
    const int32_t shields = PropUtil::Get_Shield();
    PropsShield::UseShield();
    run->Press();
    // Row 10 lies just behind the hazard at row 9, so arriving there alive means that the contact
    // was absorbed.
    StepUntil([&] { return b.RowNum() == 10; }, 800);
    EXPECT_FALSE(run->over);
    EXPECT_EQ(PropUtil::Get_Shield(), shields - 1);
    EXPECT_EQ(PropsShield::m_state, 2);
    // 31 frames are just over half a second at 60 frames a second, enough for the state to go from
    // 2 back to 0 wherever in the window the count starts.
    run->Frames(31);
    EXPECT_EQ(PropsShield::m_state, 0);
    StepUntil([&] { return run->over; }, 800);
    EXPECT_EQ(b.RowNum(), 20);
    EXPECT_EQ(b.state, State::Exploding);
}

// While the shield absorbs a contact the ball blinks: the next colour every fourth frame, on the
// lowest quality the next world's ball texture; then, or when the shield is reset mid-blink, the
// ball's own look is back.
TEST_F(BallDeathTest, TheShieldBlinksTheBallWhileItAbsorbsThenItsOwnLookReturns) {
    for (const DeviceQuality quality : {DeviceQuality::High, DeviceQuality::Pour}) {
        for (const bool resetMidway : {false, true}) {
            SetUp();
            DeviceQualityChecker::SetDeviceQuality(quality);
            auto body = std::make_shared<engine::Material>("Ball", nullptr);
            auto quad = std::make_shared<engine::Material>("BallQuad", nullptr);
            MaterialManager::Materials().Add(MaterialName::Ball, body);
            MaterialManager::Materials().Add(MaterialName::BallQuad, quad);
            std::vector<std::shared_ptr<engine::Texture2D>> textures;
            for (int i = 0; i < 8; ++i) {
                textures.push_back(std::make_shared<engine::Texture2D>("ball" + std::to_string(i), 4, 4));
                // Each world gets 15 entries of one and the same texture, so the texture's name
                // tells which world is shown, whichever entry is picked.
                MaterialManager::WorldTextures().emplace_back(
                    std::vector<std::shared_ptr<engine::Texture2D>>(15, textures.back()));
            }
            // Guards the lookups below, which use this index on a list of eight textures.
            ASSERT_LT(MaterialManager::GetCurrentBallIndex(), 8);
            // Both materials start with the ball's own look, so that own() holds before the
            // contact and has something to return to afterwards.
            quad->SetMainTexture(textures[static_cast<size_t>(MaterialManager::GetCurrentBallIndex())]);
            body->SetColor("_ColorD", MaterialManager::GetCurrentBallColor());
            auto own = [&] {
                return quality == DeviceQuality::Pour
                           ? quad->mainTexture() ==
                                 textures[static_cast<size_t>(MaterialManager::GetCurrentBallIndex())]
                           : body->GetColor("_ColorD") == MaterialManager::GetCurrentBallColor();
            };
            std::vector<std::string> looks;
            // Adds a look only when it differs from the last one, so the length of the list counts
            // the steps of the blink and not the frames.
            auto seen = [&] {
                const std::string look = quality == DeviceQuality::Pour
                                             ? (quad->mainTexture() ? quad->mainTexture()->name : "none")
                                             : Text(body->GetColor("_ColorD"));
                if (looks.empty() || looks.back() != look) {
                    looks.push_back(look);
                }
            };
            Hazard(DangerClass::NotJumping, false);
            MakeBall();
            PropsShield::UseShield();
            run->Press();
            StepUntil([&] { return PropsShield::m_state == 2 || run->over; }, 800);
            ASSERT_EQ(PropsShield::m_state, 2);
            EXPECT_TRUE(own()) << "no blink before the contact";
            for (int frame = 0; frame < 40 && PropsShield::m_state == 2; ++frame) {
                run->Frame();
                seen();
                // The look is noted before the reset, and the reset ends the loop, so the restored
                // look isn't counted as a step of the blink.
                if (resetMidway && frame == 9) {
                    PropsShield::resetShield();
                }
            }
            EXPECT_EQ(PropsShield::m_state, 0);
            // Ten frames with a change every fourth give at least three looks, as in 4 + 4 + 2.
            // The full half second has about 30 frames, and 30 / 4 gives at least seven.
            EXPECT_GE(looks.size(), resetMidway ? 3u : 7u) << "the blink steps every fourth frame";
            EXPECT_TRUE(own()) << (quality == DeviceQuality::Pour ? "Pour" : "High") << (resetMidway ? " reset" : "");
            MaterialManager::Materials().Clear();
            // The textures are appended, so without clearing, the next pass would find this pass's
            // textures at the first eight indices.
            MaterialManager::WorldTextures().clear();
            TearDown();
        }
    }
}

TEST_F(BallDeathTest, DeadlyPadKillsAtTakeOffUnlessAShieldIsInUse) {
    for (const bool shielded : {false, true}) {
        SetUp();
        track.Ground(0, 40);
        HandCell pad;
        pad.val = TileVal::Jump;
        pad.isJump = true;
        pad.danger = DangerClass::NotJumping;
        track.Put(6, 2, pad);
        Ball& b = MakeBall();
        if (shielded) {
            PropsShield::UseShield();
        }
        run->Press();
        // Waits for the middle of the pad's row, where the ball takes off.
        StepUntil([&] { return b.RowPercent() >= 0.5f && b.RowNum() == 6; }, 400);
        // The kill is asked for in both passes; with a shield in use it is the kill that has no
        // effect, not the danger check that is left out.
        EXPECT_GE(run->killCalls, 1);
        if (shielded) {
            EXPECT_EQ(b.state, State::Jumping);
            EXPECT_FALSE(run->over);
        } else {
            EXPECT_EQ(b.state, State::Exploding);
            // No jump was counted on the pad, so the death came before the take-off and not during
            // the jump.
            EXPECT_EQ(track.Cell(6, 2)->jumps, 0);
        }
        TearDown();
    }
}

TEST_F(BallDeathTest, FragileAndMoverTilesStartOnceUnderARollingBall) {
    track.Ground(0, 40);
    HandCell fragile;
    fragile.fragile = true;
    track.Put(5, 2, fragile);
    track.Put(8, 2, fragile);  // jumped over
    HandCell mover;
    mover.mover = true;
    track.Put(12, 2, mover);
    HandCell pad;
    pad.val = TileVal::Jump;
    pad.isJump = true;
    track.Put(6, 2, pad);
    Ball& b = MakeBall();
    run->Press();
    StepUntil([&] { return b.RowNum() == 14; }, 800);
    // The ball spends several frames on the row, yet the tile must be started once.
    EXPECT_EQ(track.Cell(5, 2)->fragileTouches, 1);
    EXPECT_EQ(track.Cell(8, 2)->fragileTouches, 0);
    EXPECT_EQ(track.Cell(12, 2)->moverTouches, 1);
    EXPECT_GT(track.Cell(8, 2)->pickups, 0);  // pickups are tried in the air too

    // Changed in the middle of the run, well ahead of the ball, which must notice the missing
    // floor when it reaches row 20 and fall there.
    track.Cell(20, 2)->fallen = true;
    StepUntil([&] { return run->over; }, 400);
    EXPECT_EQ(b.state, State::Falling);
    EXPECT_EQ(b.RowNum(), 20);
}

TEST_F(BallDeathTest, DeathNoticesShowOnlyInADebugBuild) {
    // Starts at a value that the hook isn't expected to send, so -1 at the end means that no
    // notice was shown. Which outcome is expected depends on NDEBUG, the macro that also switches
    // off assert.
    int notice = -1;
    BallExternals::SetGUIShowText = [&notice](int32_t n) { notice = n; };
    track.Ground(0, 10);
    Ball& b = MakeBall();
    b.Fall();
#ifdef NDEBUG
    EXPECT_EQ(notice, -1);
#else
    EXPECT_EQ(notice, 2);
#endif
}

}  // namespace
}  // namespace game
