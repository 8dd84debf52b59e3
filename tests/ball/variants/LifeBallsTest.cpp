/*
 * Plays whole runs with balls that can survive one mishap, and checks what spends that protection,
 * what is shown and heard, and what is stored. Most tests place hazards or gaps, make the ball
 * with Play, press to start and roll to a row just past the obstacle; others call HandleProp or
 * the jump and rolling handlers directly, to reach one reaction without an obstacle. The wait
 * before the press matters: the outcome is revealed there, and the press sets the stored one back
 * to "0". The snow ball and the plain balls are checked for their death and trial count.
 */
#include <gtest/gtest.h>

#include "VariantFixture.h"
#include "ball/variants/FloatBall.h"
#include "ball/variants/MummyBall.h"
#include "ball/variants/NanguaBall.h"
#include "ball/variants/PlainBalls.h"
#include "ball/variants/SnowBall.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "persistence/UserSettings.h"

// The balls that survive one mishap of their own (mummy, pumpkin, float), the snow ball's death
// and the plain balls' trial count.
namespace game {
namespace {

using State = Ball::State;

class LifeBallsTest : public VariantFixture {
protected:
    // Frames of the run with the engine's own step, so that the effects play out as they do.
    void Seconds(float seconds) {
        // Counting in kDt keeps this loop and the engine's clock together, so a length in seconds
        // holds whatever the step size.
        for (float t = 0.0f; t < seconds; t += kDt) {
            run->Frame();
            engine::Engine::Step(kDt);
        }
    }
};

TEST_F(LifeBallsTest, MummyLifeTakesOneContactAndTurnsTheLookDead) {
    // Row 9 spends the life and row 40 ends the run. They lie far apart, so the second contact
    // cannot fall into the protection that follows the first.
    Hazard(9);
    Hazard(40);
    MummyBall& mummy = Play<MummyBall>(BallType::MummyBall);
    EXPECT_TRUE(mummy.m_hasLife);
    EXPECT_TRUE(Aside(mummy.m_roleLife.Get()));  // dead look until the draw is revealed
    EXPECT_TRUE(Aside(PartObject("tx_hit")));
    EXPECT_TRUE(Aside(PartObject("tx_run")));
    // After 70 frames the reveal is complete: the bandage has scrolled to an offset near 1 and the
    // life look has taken the place of the dead one.
    run->Frames(70);
    EXPECT_FALSE(Aside(mummy.m_roleLife.Get()));
    EXPECT_TRUE(Aside(mummy.m_roleDie.Get()));
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_start_success")->playCount(), 1);
    EXPECT_NEAR(mummy.m_bandageMaterial->mainTextureOffset().x, 1.0f, 0.05f);
    const int32_t runPlays = Part<engine::ParticleSystem>("tx_run")->playCount();  // it emits from its waking
    run->Press();
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_run")->playCount(), runPlays + 1);  // High quality
    EXPECT_FALSE(Aside(PartObject("tx_run")));
    RollTo(12);
    EXPECT_FALSE(run->over);
    EXPECT_FALSE(mummy.m_hasLife);
    EXPECT_EQ(vibrations, 1);
    EXPECT_FALSE(Aside(PartObject("tx_hit")));
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_hit")->playCount(), 1);
    EXPECT_TRUE(Aside(mummy.m_roleLife.Get()));
    RollTo(41);
    EXPECT_TRUE(run->over);
    // The swap to the death effect is checked one frame after the run has ended, not in the step
    // that ended it.
    run->Frame();
    EXPECT_TRUE(Aside(ball->Behaviour()->Poly()));  // the death effect replaces the model
    EXPECT_EQ(BallPart<engine::ParticleSystem>("tx_dead")->playCount(), 1);
    // Further frames after the death must not start the effect again, so its count has to stay at
    // 1.
    run->Frames(5);
    EXPECT_EQ(BallPart<engine::ParticleSystem>("tx_dead")->playCount(), 1);
    // Only the death counts as a trial; the contact that took the life at row 9 adds nothing.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_BALL_TRIAL_4", "0"), "1");
}

TEST_F(LifeBallsTest, MummyDrawsOnceAfterATrialAndForgetsTheOutcomeAtThePress) {
    constexpr auto pending = EncodeConfig::Key::KEY_MUMMYBALL_PROBABILITY;
    // With no trial stored the life would be certain, so one trial is needed to reach the draw at
    // all.
    EncodeConfig::SetConfigUnecode("KEY_BALL_TRIAL_4", "1");
    // The draw of 31 lies above 30, so the life is refused and "1" is stored as the pending
    // outcome.
    variant::BallRandom::ForceNext({31});  // the row gives 30 percent
    EXPECT_FALSE(Play<MummyBall>(BallType::MummyBall).m_hasLife);
    EXPECT_EQ(Stored(pending), "1");
    variant::BallRandom::ForceNext({0});  // a second draw would give the life
    ball->ChangeBall();
    // The behaviour is fetched again after ChangeBall instead of keeping the reference from
    // before. The stored "1" decides for it, so the queued 0 has no effect.
    auto* again = dynamic_cast<MummyBall*>(ball->Behaviour());
    EXPECT_FALSE(again->m_hasLife);
    run->Frames(70);
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_start_fail")->playCount(), 1);
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_start_success")->playCount(), 0);
    EXPECT_NEAR(again->m_bandageFailMaterial->mainTextureOffset().x, 1.0f, 0.05f);  // the failed bandage scrolls
    EXPECT_FLOAT_EQ(again->m_bandageMaterial->mainTextureOffset().x, 0.0f);
    // The baseline is taken just before the press, so the later comparison shows that a mummy
    // without its life does not start the run effect.
    const int32_t runPlays = Part<engine::ParticleSystem>("tx_run")->playCount();
    run->Press();
    // The stored "0" means that nothing is pending, so a later set-up may draw afresh.
    EXPECT_EQ(Stored(pending), "0");
    EXPECT_TRUE(Aside(again->m_roleLife.Get()));
    EXPECT_FALSE(Aside(again->m_roleDie.Get()));
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_run")->playCount(), runPlays);
    EXPECT_TRUE(Aside(PartObject("tx_run")));
}

TEST_F(LifeBallsTest, MummyWithoutLivesLeftWaitsWithoutItsStartEffect) {
    BallExternals::OutOfLives = [] { return true; };
    MummyBall& mummy = Play<MummyBall>(BallType::MummyBall);
    // 90 frames are more than the 70 that complete the reveal elsewhere, yet the bandage time has
    // not left zero. The press shows the life look all the same.
    run->Frames(90);
    EXPECT_EQ(mummy.m_bandageTime, 0.0f);
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_start_success")->playCount(), 0);
    run->Press();
    EXPECT_FALSE(Aside(mummy.m_roleLife.Get()));
}

TEST_F(LifeBallsTest, MummyCloneWearsTheLookOfTheLifeAndLosesItAtTheHit) {
    MummyBall& mummy = Play<MummyBall>(BallType::MummyBall);
    run->Press();
    ball->ShowCloneBall();
    ASSERT_TRUE(mummy.m_cloneRoleLife);
    EXPECT_FALSE(Aside(mummy.m_cloneRoleLife.Get()));
    EXPECT_TRUE(Aside(mummy.m_cloneRoleDie.Get()));
    // Entering the passive shield stands for the hit, so no hazard is needed. Ball and clone share
    // one life, and the clone's look has to change with it.
    mummy.HandleProp(PropPassiveShield::kName, PropState::TriggerEnter);
    EXPECT_TRUE(Aside(mummy.m_cloneRoleLife.Get()));
    EXPECT_FALSE(Aside(mummy.m_cloneRoleDie.Get()));
    EXPECT_TRUE(Aside(mummy.m_cloneRunObject.Get()));
    ball->DestroyCloneBall();
    // The references into the clone must be empty once it is destroyed; the next ShowCloneBall
    // fills them again.
    EXPECT_FALSE(mummy.m_cloneRoleLife);
    ball->ShowCloneBall();  // a clone made after the hit shows the dead look
    EXPECT_TRUE(Aside(mummy.m_cloneRoleLife.Get()));
    EXPECT_FALSE(Aside(mummy.m_cloneRoleDie.Get()));
}

TEST_F(LifeBallsTest, PumpkinShellBreaksOnceAndAFallStillKills) {
    Hazard(9);
    // This hazard comes so soon after the break that the protection started at row 9 still covers
    // it, so reaching row 12 proves that both contacts were survived.
    Hazard(11);
    NanguaBall& pumpkin = Play<NanguaBall>(BallType::NanguaBall);
    EXPECT_FLOAT_EQ(pumpkin.m_rotationSpeed, 1.5f);
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_run")->playCount(), 1);
    run->Press();
    RollTo(12);
    EXPECT_FALSE(run->over);
    EXPECT_FALSE(pumpkin.m_hasShield);
    EXPECT_EQ(Part<engine::Animation>("level_52_juesegua01")->lastPlayed(), "NanguaBall_Death");
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_hit")->playCount(), 1);
    ball->ShowCloneBall();  // a clone made after the break shows the broken shell
    ASSERT_TRUE(pumpkin.m_cloneAnimation);
    EXPECT_EQ(pumpkin.m_cloneAnimation->lastPlayed(), "NanguaBall_Death");

    // The gap is opened only after the shell has broken, so the ball has nothing left to use when
    // it reaches row 20.
    track.Clear(20);
    RollTo(21);
    EXPECT_EQ(ball->state, State::Falling);
}

TEST_F(LifeBallsTest, PumpkinCloneBreaksWithTheShellUntilClosed) {
    NanguaBall& pumpkin = Play<NanguaBall>(BallType::NanguaBall);
    run->Press();
    ball->ShowCloneBall();
    ASSERT_TRUE(pumpkin.m_cloneAnimation);
    EXPECT_NE(pumpkin.m_cloneAnimation->lastPlayed(), "NanguaBall_Death");
    // The clone's rotation is compared by the angle between the two, so rounding in the single
    // components does not matter.
    const engine::Quaternion turned = ball->Behaviour()->m_CloneBall->transform()->rotation();
    EXPECT_LT(engine::Quaternion::Angle(turned, engine::Quaternion::Euler(40.0f, 180.0f, 0.0f)), 0.01f);
    // Staying in the shield must not break the shell; only entering it does. If both counted, the
    // shell could go without a new contact.
    pumpkin.HandleProp(PropPassiveShield::kName, PropState::TriggerStay);
    EXPECT_TRUE(pumpkin.m_hasShield);
    pumpkin.HandleProp(PropPassiveShield::kName, PropState::TriggerEnter);
    EXPECT_EQ(pumpkin.m_cloneAnimation->lastPlayed(), "NanguaBall_Death");
    EXPECT_EQ(pumpkin.m_cloneHitParticles->playCount(), 1);
    EXPECT_TRUE(Aside(pumpkin.m_cloneRunParticles->gameObject()));
    ball->DestroyCloneBall();
    EXPECT_FALSE(pumpkin.m_cloneAnimation);
}

TEST_F(LifeBallsTest, PumpkinCollisionAfterTheBreakShowsItsDeathWhereItHit) {
    Hazard(9);
    Hazard(30);
    Play<NanguaBall>(BallType::NanguaBall);
    run->Press();
    // The target row is never reached: RollTo also stops when the run is over, which leaves the
    // ball on row 30.
    RollTo(31);
    EXPECT_TRUE(run->over);
    EXPECT_EQ(ball->RowNum(), 30);
    // The position is kept from the moment the run ended and compared exactly five frames later,
    // so a dead pumpkin may not slide on while its effect plays.
    const engine::Vector3 at = Ball::Position;
    run->Frames(5);
    EXPECT_TRUE(Aside(ball->Behaviour()->Poly()));
    EXPECT_EQ(BallPart<engine::ParticleSystem>("tx_dead")->playCount(), 1);
    EXPECT_EQ(Ball::Position, at);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_BALL_TRIAL_13", "0"), "1");
}

// The run effect is no burst: it goes on through a long wait and a long roll, and only the shell's
// break ends it.
TEST_F(LifeBallsTest, PumpkinRunEffectStaysOnUntilTheShellBreaks) {
    NanguaBall& pumpkin = Play<NanguaBall>(BallType::NanguaBall);
    auto* effect = Part<engine::ParticleSystem>("tx_run");
    // The wait and the roll get four seconds each, with the engine stepped along, since a short
    // burst would still look alive after a few frames.
    Seconds(4.0f);
    EXPECT_TRUE(effect->isEmitting());
    run->Press();
    Seconds(4.0f);
    EXPECT_TRUE(effect->isEmitting());
    // Live particles are counted as well, because an effect can be set to emit and still bring
    // nothing out.
    EXPECT_GT(effect->particleCount(), 0);
    pumpkin.HandleProp(PropPassiveShield::kName, PropState::TriggerEnter);
    EXPECT_FALSE(effect->isEmitting());
}

TEST_F(LifeBallsTest, PumpkinLowQualityLeavesTheRunEffectAlone) {
    // The quality is set before Play, so the ball is made with the low geometry. Part searches
    // that geometry, and the count of 0 belongs to its own run effect.
    DeviceQualityChecker::SetDeviceQuality(DeviceQuality::Low);
    Play<NanguaBall>(BallType::NanguaBall);
    EXPECT_EQ(ball->Behaviour()->Poly()->name, "BallGeo_LowPoly");
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_run")->playCount(), 0);
}

TEST_F(LifeBallsTest, FloatLiftCatchesTheFirstFallOnly) {
    // Two equal gaps show that the lift is used up: the first is crossed, the second ends the run.
    track.Clear(10);
    track.Clear(30);
    FloatBall& lift = Play<FloatBall>(BallType::FloatBall);
    EXPECT_TRUE(lift.m_canFloat);
    run->Frame();
    EXPECT_EQ(Part<engine::ParticleSystem>("lv40_glow_05")->playCount(), 1);
    // The start effect belongs to one moment of the wait, so more waiting frames must not play it
    // again.
    run->Frames(5);
    EXPECT_EQ(Part<engine::ParticleSystem>("lv40_glow_05")->playCount(), 1);
    EXPECT_EQ(Part<engine::AudioSource>("xing_Sound")->playCount(), 1);
    EXPECT_TRUE(Part<engine::AudioSource>("xing_Sound")->isPlaying());
    run->Press();
    RollTo(12);
    EXPECT_FALSE(run->over);  // lifted over the gap
    EXPECT_FALSE(lift.m_canFloat);
    EXPECT_EQ(Part<engine::AudioSource>("Broken_Sound")->playCount(), 1);
    EXPECT_TRUE(Part<engine::AudioSource>("Broken_Sound")->isPlaying());
    EXPECT_EQ(Part<engine::Animation>("level40_shengjiachong")->lastPlayed(), "FloatBall02");
    // The run ends at the second gap, so the row stays at 30 although 31 was asked for.
    RollTo(31);
    EXPECT_TRUE(run->over);
    EXPECT_EQ(ball->RowNum(), 30);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_BALL_TRIAL_9", "0"), "1");
}

TEST_F(LifeBallsTest, FloatRefusedShowsItsMissAndACollisionBurstsTheModel) {
    // One trial and a pending "1" give a refusal without any draw, so no random value has to be
    // forced here.
    EncodeConfig::SetConfigUnecode("KEY_BALL_TRIAL_9", "1");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_FLOATBALL_PROBABILITY, "1");
    Hazard(9);
    FloatBall& lift = Play<FloatBall>(BallType::FloatBall);
    EXPECT_FALSE(lift.m_canFloat);
    run->Frames(3);
    EXPECT_EQ(Part<engine::ParticleSystem>("lv40_glow_14")->playCount(), 1);
    EXPECT_EQ(Part<engine::AudioSource>("Fail_Sound")->playCount(), 1);
    EXPECT_TRUE(Part<engine::AudioSource>("Fail_Sound")->isPlaying());
    EXPECT_EQ(Part<engine::ParticleSystem>("lv40_glow_05")->playCount(), 0);
    EXPECT_EQ(Part<engine::AudioSource>("xing_Sound")->playCount(), 0);
    run->Press();
    EXPECT_EQ(Stored(EncodeConfig::Key::KEY_FLOATBALL_PROBABILITY), "0");
    RollTo(10);
    EXPECT_TRUE(run->over);
    EXPECT_TRUE(Aside(ball->Behaviour()->Poly()));
    EXPECT_EQ(BallPart<engine::ParticleSystem>("lv40_glow_02_1")->playCount(), 1);
    // The count started at "1", so this death makes it "2".
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_BALL_TRIAL_9", "0"), "2");
}

TEST_F(LifeBallsTest, FloatJumpClipsAndTheCloneFollowTheCreature) {
    FloatBall& lift = Play<FloatBall>(BallType::FloatBall);
    run->Press();
    engine::Animation* creature = Part<engine::Animation>("level40_shengjiachong");
    auto* smoke = Part<engine::ParticleSystem>("lv40_smoke_04");
    ball->ShowCloneBall();
    ASSERT_TRUE(lift.m_cloneAnimation);
    // The second ordinary jump finds its clip already chosen and leaves it running, so the play
    // count stays at 1. Super jumps start theirs each time, which gives 2 for the same two calls.
    lift.OnJumpEnter(nullptr, false);
    lift.OnJumpEnter(nullptr, false);
    EXPECT_EQ(creature->PlayCount("FloatBall03"), 1);
    EXPECT_EQ(lift.m_cloneAnimation->lastPlayed(), "FloatBall03");
    EXPECT_EQ(lift.m_cloneAnimation->wrapMode(), engine::WrapMode::Once);
    EXPECT_FALSE(smoke->isPlaying());
    lift.OnJumpEnter(nullptr, true);
    lift.OnJumpEnter(nullptr, true);
    EXPECT_EQ(creature->PlayCount("FloatBall06"), 2);
    // Back in the rolling state, the creature and its clone return to the looping clip, and the
    // smoke that the jump had stopped starts again.
    lift.OnRollingUpdate({}, static_cast<int32_t>(State::Rolling), nullptr);
    EXPECT_EQ(creature->lastPlayed(), "FloatBall01");
    EXPECT_EQ(lift.m_cloneAnimation->lastPlayed(), "FloatBall01");
    EXPECT_EQ(lift.m_cloneAnimation->wrapMode(), engine::WrapMode::Loop);
    EXPECT_TRUE(smoke->isPlaying());
    lift.HandleProp(PropPassiveFloating::kName, PropState::TriggerEnter);
    EXPECT_EQ(creature->wrapMode(), engine::WrapMode::Once);
    EXPECT_EQ(lift.m_cloneAnimation->lastPlayed(), "FloatBall02");
    EXPECT_EQ(lift.m_cloneAnimation->wrapMode(), engine::WrapMode::Loop);  // the clone loops the lift
    // This repeats the call that brought back the rolling clip after the jumps; during the lift it
    // must change nothing.
    lift.OnRollingUpdate({}, static_cast<int32_t>(State::Rolling), nullptr);
    EXPECT_EQ(creature->lastPlayed(), "FloatBall02");  // the lift clip stays while lifting
    ball->DestroyCloneBall();
    EXPECT_FALSE(lift.m_cloneAnimation);
}

// The smoke goes on for as long as the ball rolls, and a jump ends it.
TEST_F(LifeBallsTest, FloatSmokeLastsWhileTheBallRolls) {
    FloatBall& lift = Play<FloatBall>(BallType::FloatBall);
    auto* smoke = Part<engine::ParticleSystem>("lv40_smoke_04");
    run->Press();
    // Four seconds are long enough to tell steady smoke from a single burst; the state is asserted
    // first, because the smoke is only expected while the ball rolls.
    Seconds(4.0f);
    ASSERT_EQ(ball->state, State::Rolling);
    EXPECT_TRUE(smoke->isEmitting());
    EXPECT_GT(smoke->particleCount(), 0);
    lift.OnJumpEnter(nullptr, false);
    EXPECT_FALSE(smoke->isEmitting());
}

TEST_F(LifeBallsTest, FloatSoundsStaySilentWhileSwitchedOffOrMutedByTheRun) {
    for (const bool switchedOff : {true, false}) {
        // SetUp and TearDown are called by hand so that each pass gets a run of its own, in
        // addition to the calls gtest makes around the test.
        SetUp();
        if (switchedOff) {
            UserSettings::SetSoundTo(false);
        } else {
            BallExternals::DisableSounds = [] { return true; };
        }
        track.Clear(10);
        FloatBall& lift = Play<FloatBall>(BallType::FloatBall);
        run->Frame();
        // The visible effect still plays, which shows that the start was reached and that only the
        // sound was held back.
        EXPECT_EQ(Part<engine::ParticleSystem>("lv40_glow_05")->playCount(), 1);
        EXPECT_EQ(Part<engine::AudioSource>("xing_Sound")->playCount(), 0);
        run->Press();
        RollTo(12);
        EXPECT_FALSE(lift.m_canFloat);  // lifted all the same
        EXPECT_EQ(Part<engine::AudioSource>("Broken_Sound")->playCount(), 0);
        // The setting is switched on again before the next pass, so that there the silence comes
        // from DisableSounds alone.
        UserSettings::SetSoundTo(true);
        TearDown();
    }
}

TEST_F(LifeBallsTest, FloatDebugSwitchCatchesEveryFallAndContact) {
    std::vector<int32_t> notices;
    BallExternals::SetGUIShowText = [&](int32_t n) { notices.push_back(n); };
    DebugSettings::m_changeRole = true;
    track.Clear(10);
    // The second gap and the hazard at row 50 would both end a normal run, since the lift is spent
    // at row 10.
    track.Clear(30);
    Hazard(50);
    Play<FloatBall>(BallType::FloatBall);
    run->Press();
    RollTo(60);
#ifdef NDEBUG
    EXPECT_TRUE(run->over);  // the cheat is off in a release build
#else
    EXPECT_FALSE(run->over);
    // The two gaps at rows 10 and 30 give 2 and 0 each, and the contact at row 50 gives 1 and 0. A
    // catch thus shows a number for its kind and then clears it with 0.
    EXPECT_EQ(notices, (std::vector<int32_t>{2, 0, 2, 0, 1, 0}));
#endif
}

TEST_F(LifeBallsTest, FloatTextureFollowsThemesFiftyEightAndFiftyNine) {
    FloatBall& lift = Play<FloatBall>(BallType::FloatBall);
    // The shared material is fetched once and kept: the themes must change the texture on this
    // same material, not put another material in its place.
    auto material = Part<engine::MeshRenderer>("shengjiaqiu08")->sharedMaterial();
    track.theme = 58;
    run->Frame();
    EXPECT_EQ(material->mainTexture(), lift.m_theme58Texture);
    // A theme without a texture of its own leaves the last one on, so 12 after 58 still shows the
    // texture of 58.
    track.theme = 12;
    run->Frame();
    EXPECT_EQ(material->mainTexture(), lift.m_theme58Texture);
    track.theme = 59;
    run->Frame();
    EXPECT_EQ(material->mainTexture(), lift.m_theme59Texture);
    EXPECT_EQ(lift.m_appliedThemeNumber, 59);
}

TEST_F(LifeBallsTest, SnowBallSwapsItsModelForTheBurstOnCollisionOnly) {
    for (const bool collide : {true, false}) {
        SetUp();
        if (collide) {
            Hazard(9);
        } else {
            track.Clear(9);
        }
        SnowBall& snow = Play<SnowBall>(BallType::SnowBall);
        EXPECT_FLOAT_EQ(snow.m_rotationSpeed, 2.0f);
        run->Press();
        RollTo(10);
        // The height is read when the roll stops and compared three frames later, but only after a
        // collision; in the gap the ball goes on falling.
        const float y = Ball::Position.y;
        run->Frames(3);
        auto* burst = BallPart<engine::ParticleSystem>("Tx_Dead");
        EXPECT_EQ(burst->playCount(), collide ? 1 : 0);
        EXPECT_EQ(Aside(burst->gameObject()), !collide);  // hidden from set-up until it plays
        EXPECT_EQ(Aside(ball->Behaviour()->Poly()), collide);
        if (collide) {
            EXPECT_FLOAT_EQ(Ball::Position.y, y);  // stays where it died
        }
        // Both kinds of death count as one trial, although only the collision shows the burst.
        EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_BALL_TRIAL_7", "0"), "1");
        TearDown();
    }
}

TEST_F(LifeBallsTest, SnowCloneIsDrawnAtThreeQuarters) {
    Play<SnowBall>(BallType::SnowBall);
    ball->ShowCloneBall();
    EXPECT_FLOAT_EQ(ball->Behaviour()->m_CloneBall->transform()->localScale().x, 0.75f);
}

// One plain ball type with the storage key of its trial count.
struct PlainCase {
    BallType type;
    const char* stateKey;
};

class PlainBallTest : public VariantFixture, public ::testing::WithParamInterface<PlainCase> {};

TEST_P(PlainBallTest, RollsWithItsRowAndCountsATrialAtEveryDeath) {
    const PlainCase& c = GetParam();
    Play<PlainBall>(c.type);
    EXPECT_EQ(ball->Behaviour()->m_data.m_ballType, c.type);
    // The expected speed is read from the ball's own data row, so a changed row does not break the
    // test.
    EXPECT_FLOAT_EQ(ball->Behaviour()->m_rotationSpeed, ball->Behaviour()->m_data.m_ballRow->GetRotationSpeed());
    // Destroying the ball directly gives a death without a press or a hazard, so the trial count
    // cannot depend on a run having started.
    ball->Destroy(static_cast<int32_t>(TileDangerType::Riser));
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(c.stateKey, "0"), "1");
}

// The types share the PlainBall class, so the key is what tells them apart in storage. A death
// counted under another type's key would leave the expected one at its default "0".
INSTANTIATE_TEST_SUITE_P(Types, PlainBallTest,
                         ::testing::Values(PlainCase{BallType::Basketball, "KEY_BALL_TRIAL_3"},
                                           PlainCase{BallType::EyeBall, "KEY_BALL_TRIAL_5"},
                                           PlainCase{BallType::MechanicsBall, "KEY_BALL_TRIAL_6"},
                                           PlainCase{BallType::SoundBall, "KEY_BALL_TRIAL_8"},
                                           PlainCase{BallType::ClownBall, "KEY_BALL_TRIAL_10"},
                                           PlainCase{BallType::FootBall, "KEY_BALL_TRIAL_11"}));

}  // namespace
}  // namespace game
