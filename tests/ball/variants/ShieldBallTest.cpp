/*
 * Checks the two balls that carry a bubble: how the shield is granted, shown, spent and stored.
 * The shield is certain while the trial count is zero and depends on a draw afterwards; the wait
 * grows the bubble and then sparkles or breaks it, and the press shows it only if it was granted.
 * A contact spends it for good, with a short protection after it, while a fall passes it by. For
 * ShieldBall the death counter doubles as the trial count and also decides when a ball that is not
 * owned gets replaced. Clones must follow the shield whether they are made before or after it
 * breaks.
 */
#include <gtest/gtest.h>

#include "VariantFixture.h"
#include "ball/variants/AloneBall.h"
#include "ball/variants/ShieldBall.h"

namespace game {
namespace {

using State = Ball::State;
// This is both the count of ShieldBall's deaths and the switch from a certain shield to a drawn
// one; tests store "1" here to leave the certain case.
constexpr auto kDeaths = EncodeConfig::Key::KEY_SHEILD_BALL_TEST_THREE;
constexpr auto kShieldPending = EncodeConfig::Key::KEY_SHIELDBALL_PROBABILITY;

class ShieldBallTest : public VariantFixture {};

TEST_F(ShieldBallTest, ShieldIsCertainUntilTheFirstDeathAndDrawnAfter) {
    ShieldBall& first = Play<ShieldBall>(BallType::ShieldBall);
    EXPECT_TRUE(first.m_hasShield);
    // A certain shield leaves no pending outcome behind, so the key does not even exist yet.
    EXPECT_EQ(Stored(kShieldPending), "absent");

    EncodeConfig::SetConfigUnecode(kDeaths, "1");
    variant::BallRandom::ForceNext({31});  // the row gives 30 percent
    // The shield is decided at set-up, so the changed death count takes effect only once the ball
    // is initialized again.
    ball->Initialize(2.5f, 2.0f, 0.0f);
    auto* drawn = dynamic_cast<ShieldBall*>(ball->Behaviour());
    EXPECT_FALSE(drawn->m_hasShield);
    EXPECT_EQ(Stored(kShieldPending), "1");
    ball->ChangeBall();  // set up again before the press: the same outcome, no draw
    EXPECT_FALSE(dynamic_cast<ShieldBall*>(ball->Behaviour())->m_hasShield);
    // The press uses up the pending outcome and stores "0", so the next set-up draws again.
    run->Press();
    EXPECT_EQ(Stored(kShieldPending), "0");
}

TEST_F(ShieldBallTest, WaitingGrowsTheShieldThenSparklesOrBreaksIt) {
    for (const bool granted : {true, false}) {
        SetUp();
        if (!granted) {
            EncodeConfig::SetConfigUnecode(kDeaths, "1");
            // A pending "1" refuses the shield without a draw, which makes the denied pass
            // repeatable.
            EncodeConfig::SetConfigUnecode(kShieldPending, "1");
        }
        ShieldBall& shield = Play<ShieldBall>(BallType::ShieldBall);
        // The three waits follow the phases: the bubble is at half size after 30 frames and fully
        // grown before frame 70, where it sparkles or starts to break. By frame 130 a refused
        // bubble has shrunk to nothing.
        run->Frames(30);
        EXPECT_NEAR(shield.m_shieldScale.x, 0.5f, 0.05f);  // the scale curve halfway
        run->Frames(40);
        EXPECT_EQ(Part<engine::ParticleSystem>("tx_xing")->playCount(), granted ? 1 : 0);
        EXPECT_EQ(Part<engine::AudioSource>("tx_xing")->playCount(), granted ? 1 : 0);
        EXPECT_EQ(Part<engine::AudioSource>("HuDunBall")->playCount(), granted ? 0 : 1);
        // The one played sounds its clip.
        EXPECT_EQ(Part<engine::AudioSource>("tx_xing")->isPlaying(), granted);
        EXPECT_EQ(Part<engine::AudioSource>("HuDunBall")->isPlaying(), !granted);
        run->Frames(60);
        EXPECT_NEAR(shield.m_shieldScale.x, granted ? 1.0f : 0.0f, 0.05f);
        run->Press();
        EXPECT_EQ(Aside(PartObject("HuDunBall")), !granted);
        TearDown();
    }
}

TEST_F(ShieldBallTest, PressShowsTheBubbleOfTheShownGeometryOnlyWithTheShield) {
    // In view: neither the node nor any of its parents up to the ball's model is moved aside.
    const auto inView = [this](engine::Transform* node) {
        // Parents are checked too, because moving a whole geometry aside leaves the local
        // positions of its children unchanged. A walk that ends without meeting the ball's model
        // counts as not in view.
        for (; node != nullptr; node = node->parent()) {
            if (Aside(node->gameObject())) {
                return false;
            }
            if (node->gameObject() == ball->Behaviour()->m_ballObject.Get()) {
                return true;
            }
        }
        return false;
    };
    for (const DeviceQuality quality : {DeviceQuality::Pour, DeviceQuality::Low, DeviceQuality::High}) {
        for (const bool granted : {true, false}) {
            SetUp();
            DeviceQualityChecker::SetDeviceQuality(quality);
            if (!granted) {
                EncodeConfig::SetConfigUnecode(kDeaths, "1");
                EncodeConfig::SetConfigUnecode(kShieldPending, "1");
            }
            Play<ShieldBall>(BallType::ShieldBall);
            // 130 frames take the wait past its growth and past the breaking of a refused bubble,
            // so the press finds the outcome settled.
            run->Frames(130);
            run->Press();
            run->Frames(5);
            int32_t shown = 0;
            // The search covers the whole ball model, not just the current geometry, so a bubble
            // shown in the geometry of another quality would be counted as well.
            for (engine::Transform* node : ball->Behaviour()->m_ballObject->transform()->Walk(true)) {
                shown += node->gameObject()->name == "HuDunBall" && inView(node) ? 1 : 0;
            }
            // Exactly one bubble is required, since two at once would be as wrong as none. The
            // message names the quality and the outcome, because the loops run six combinations.
            EXPECT_EQ(shown, granted ? 1 : 0) << static_cast<int>(quality) << (granted ? " granted" : " denied");
            TearDown();
        }
    }
}

TEST_F(ShieldBallTest, ShieldTakesTheFirstContactForThePropsDuration) {
    Hazard(9);
    Hazard(11);  // a third of a second later: still absorbed
    Hazard(20);  // past the 0.7 s of the passive shield
    ShieldBall& shield = Play<ShieldBall>(BallType::ShieldBall);
    run->Press();
    RollTo(14);  // half a second of hit effect after row 9
    EXPECT_FALSE(run->over);
    EXPECT_FALSE(shield.m_hasShield);
    // One vibration for two contacts shows that the hazard at row 11 was absorbed without counting
    // as a new hit.
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(Part<engine::AudioSource>("Broken_Sound")->playCount(), 1);
    EXPECT_TRUE(Part<engine::AudioSource>("Broken_Sound")->isPlaying());
    EXPECT_TRUE(Aside(PartObject("HuDunBall")));  // the hit effect is over
    RollTo(21);
    EXPECT_TRUE(run->over);
    EXPECT_EQ(ball->RowNum(), 20);
    EXPECT_EQ(Part<engine::Animation>("juese001_qiche")->lastPlayed(), "Shieldball02");
}

TEST_F(ShieldBallTest, FallIsNeverAbsorbedAndPlaysNoDeathClip) {
    track.Clear(8);
    Play<ShieldBall>(BallType::ShieldBall);
    // The shield is still unspent when the ball reaches the gap, so the fall happens in spite of
    // it.
    run->Press();
    RollTo(9);
    EXPECT_EQ(ball->state, State::Falling);
    EXPECT_EQ(Part<engine::Animation>("juese001_qiche")->PlayCount("Shieldball02"), 0);
    // A fall counts as a death just as a collision does, though it plays no death clip.
    EXPECT_EQ(Stored(kDeaths), "1");
}

TEST_F(ShieldBallTest, ThirdDeathSwitchesANonOwnerToTheDefaultBall) {
    for (const bool owner : {false, true}) {
        SetUp();
        Play<ShieldBall>(BallType::ShieldBall, owner);
        std::vector<std::string> counts;
        // The fourth round shows that the counter stays put once the limit is reached.
        for (int death = 0; death < 4; ++death) {
            // Each round sets the ball up anew, so that every Destroy counts as a separate death.
            ball->Initialize(2.5f, 2.0f, 0.0f);
            ball->Destroy(static_cast<int32_t>(TileDangerType::Riser));
            counts.push_back(Stored(kDeaths));
        }
        // The third death stores "4" instead of "3", and the fourth leaves it there. The counter
        // runs the same way for an owner; only the choice of ball differs.
        EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "4", "4"}));
        // The owner keeps the current ball, stored as "2", while a non-owner is moved to the
        // default one, stored as "1".
        EXPECT_EQ(Stored(EncodeConfig::Key::KEY_CURRENT_USER_BALL), owner ? "2" : "1");
        // The death counter is the row's trial count: no trials are left for a non-owner.
        EXPECT_EQ(BallManager::Get().IsCanTestBall(BallType::ShieldBall),
                  owner ? BallTestType::OWN : BallTestType::NOT_TEST);
        TearDown();
    }
}

TEST_F(ShieldBallTest, JumpClipsRestartOnlyForSuperJumps) {
    ShieldBall& shield = Play<ShieldBall>(BallType::ShieldBall);
    engine::Animation* vehicle = Part<engine::Animation>("juese001_qiche");
    // Two ordinary jumps in a row play their clip once, while two super jumps play theirs twice,
    // so a new super jump is seen from its first frame.
    shield.OnJumpEnter(nullptr, false);
    shield.OnJumpEnter(nullptr, false);
    EXPECT_EQ(vehicle->PlayCount("Shieldball04"), 1);
    shield.OnJumpEnter(nullptr, true);
    shield.OnJumpEnter(nullptr, true);
    EXPECT_EQ(vehicle->PlayCount("Shieldball03"), 2);
    // The rolling state ends the jump clip and brings back the looping one.
    shield.OnRollingUpdate({}, static_cast<int32_t>(State::Rolling), nullptr);
    EXPECT_EQ(vehicle->lastPlayed(), "Shieldball01");
    EXPECT_EQ(vehicle->wrapMode(), engine::WrapMode::Loop);
}

TEST_F(ShieldBallTest, CloneShowsTheShieldWhileItIsUp) {
    ShieldBall& shield = Play<ShieldBall>(BallType::ShieldBall);
    run->Press();
    ball->ShowCloneBall();
    ASSERT_TRUE(shield.m_cloneShieldObject);
    EXPECT_FALSE(Aside(shield.m_cloneShieldObject.Get()));
    EXPECT_EQ(shield.m_cloneAnimation->lastPlayed(), "Shieldball01");
    // Entering the passive shield is what a contact leads to, so the break can be tested without a
    // hazard. The clone has to lose its bubble in the same step.
    shield.HandleProp(PropPassiveShield::kName, PropState::TriggerEnter);
    EXPECT_TRUE(Aside(shield.m_cloneShieldObject.Get()));
    ball->DestroyCloneBall();
    EXPECT_FALSE(shield.m_cloneShieldObject);
    ball->ShowCloneBall();  // a clone made after the break shows no shield
    ASSERT_TRUE(shield.m_cloneShieldObject);
    EXPECT_TRUE(Aside(shield.m_cloneShieldObject.Get()));
}

class AloneBallTest : public VariantFixture {};

TEST_F(AloneBallTest, BubbleTakesOneContactAndEveryDeathCountsATrial) {
    Hazard(9);
    Hazard(30);
    AloneBall& alone = Play<AloneBall>(BallType::AloneBall);
    EXPECT_TRUE(alone.m_hasShield);  // no trial yet
    run->Press();
    // The press writes "0" even though this shield was certain and nothing had been drawn.
    EXPECT_EQ(Stored(EncodeConfig::Key::KEY_ALONEBALL_PROBABILITY), "0");
    RollTo(31);
    EXPECT_EQ(ball->RowNum(), 30);
    EXPECT_TRUE(run->over);
    // The vibration comes from the contact at row 9; the deadly one at row 30 adds none.
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(Part<engine::Animation>("level_47_juese")->lastPlayed(), "Aloneballd2");
    // The absorbed contact is no trial, so only the death at row 30 is counted.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode("KEY_BALL_TRIAL_12", "0"), "1");
}

TEST_F(AloneBallTest, OutOfLivesHidesTheBubbleAndHoldsItsPhases) {
    bool outOfLives = true;
    // The callback reads the local variable by reference, so the test can give lives back in the
    // middle of the wait.
    BallExternals::OutOfLives = [&] { return outOfLives; };
    AloneBall& alone = Play<AloneBall>(BallType::AloneBall);
    // 80 frames would be enough for the sparkle in a normal wait, so its absence shows that the
    // phases stand still.
    run->Frames(80);
    EXPECT_TRUE(Aside(PartObject("HuDunBall")));
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_xing")->playCount(), 0);
    outOfLives = false;
    run->Frames(40);  // the one-second growth had not begun
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_xing")->playCount(), 0);
    // This makes 70 frames since lives came back, the same length that brings the sparkle in a
    // wait without interruption.
    run->Frames(30);
    EXPECT_EQ(Part<engine::ParticleSystem>("tx_xing")->playCount(), 1);
    EXPECT_TRUE(Aside(PartObject("HuDunBall")));  // nothing shows it again before the press
    run->Press();
    EXPECT_FALSE(Aside(PartObject("HuDunBall")));
    EXPECT_FLOAT_EQ(alone.m_shieldScale.x, 1.0f);
}

TEST_F(AloneBallTest, JumpClipsRestartOnlyForSuperJumpsAndTheCloneFollows) {
    AloneBall& alone = Play<AloneBall>(BallType::AloneBall);
    run->Press();
    ball->ShowCloneBall();
    engine::Animation* creature = Part<engine::Animation>("level_47_juese");
    alone.OnJumpEnter(nullptr, false);
    alone.OnJumpEnter(nullptr, false);
    EXPECT_EQ(creature->PlayCount("Aloneballd4"), 1);
    alone.OnJumpEnter(nullptr, true);
    alone.OnJumpEnter(nullptr, true);
    EXPECT_EQ(creature->PlayCount("Aloneballd3"), 2);
    // The clone has to show the same clips as the ball, for jumps as well as for the return to
    // rolling.
    EXPECT_EQ(alone.m_cloneAnimation->lastPlayed(), "Aloneballd3");
    alone.OnRollingUpdate({}, static_cast<int32_t>(State::Rolling), nullptr);
    EXPECT_EQ(alone.m_cloneAnimation->lastPlayed(), "Aloneballd1");
    EXPECT_EQ(alone.m_cloneAnimation->wrapMode(), engine::WrapMode::Loop);
    EXPECT_FALSE(Aside(alone.m_cloneShieldObject.Get()));
    alone.HandleProp(PropPassiveShield::kName, PropState::TriggerEnter);
    EXPECT_TRUE(Aside(alone.m_cloneShieldObject.Get()));
    ball->DestroyCloneBall();
    ball->ShowCloneBall();  // made after the break: no bubble
    EXPECT_TRUE(Aside(alone.m_cloneShieldObject.Get()));
}

TEST_F(AloneBallTest, FlyStartPlaysTheSuperJumpClipOnTheBallOnly) {
    AloneBall& alone = Play<AloneBall>(BallType::AloneBall);
    ball->ShowCloneBall();
    // Starting to fly borrows the super jump's clip, but the clone stays on its rolling clip. The
    // ordinary jump that follows reaches the clone again.
    alone.OnRollingUpdate({}, static_cast<int32_t>(State::StartFlyBall), nullptr);
    EXPECT_EQ(Part<engine::Animation>("level_47_juese")->lastPlayed(), "Aloneballd3");
    EXPECT_EQ(alone.m_cloneAnimation->lastPlayed(), "Aloneballd1");
    alone.OnJumpEnter(nullptr, false);
    EXPECT_EQ(alone.m_cloneAnimation->lastPlayed(), "Aloneballd4");
    // The clone faces the other way round, half a turn about the vertical axis.
    EXPECT_NEAR(ball->Behaviour()->m_CloneBall->transform()->eulerAngles().y, 180.0f, 1e-3f);
}

}  // namespace
}  // namespace game
