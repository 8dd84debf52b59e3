/*
 * Checks how a ball looks and moves by building one on a hand-laid track, calling one of its
 * methods and reading the scene back through transforms, renderers, particle systems and audio
 * sources. Tests lay ground first, then build the ball with MakeBall, or with MakeShippedBall
 * where real effects and clips matter. Two ways of hiding occur: some parts are switched off,
 * others stay active and are moved far out on negative x, so a check has to use the one that fits
 * its part. The device quality is shared state that a ball takes up when it is made, or later
 * through ResetByQuality.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BallFixture.h"
#include "ball/BallChildMap.h"
#include "ball/BallComponents.h"
#include "ball/display/AnimationCurveForBall.h"
#include "engine/scene/ParticleSystem.h"
#include "ball/BallLevelHooks.h"
#include "engine/scene/ComponentFactory.h"
#include "level/tiles/TileExternals.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "engine/assets/AudioClip.h"
#include "engine/runtime/EnumNames.h"
#include "render/materials/MaterialManagerFields.h"

namespace game {
namespace {

class BallBaseTest : public BallFixture {};

// The lean of the model's parent: the z angle of a rotation facing the world forward whose up
// points at the steering target, within 60 degrees either way.
TEST_F(BallBaseTest, LeansTowardsTheSteeringWithinSixtyDegrees) {
    track.Ground(0, 10);
    MakeBall();
    BallBase& base = *ball->Behaviour();
    engine::Transform* lean = base.PolyParent()->transform();
    // Zero, small steering to both sides, and two values steep enough to reach the limit. Measured
    // from the ball itself, a target 2.0 to the side and 0.5 ahead would lean about 76 degrees,
    // which is past 60.
    for (const float vx : {0.0f, 0.1f, -0.1f, 0.3f, -0.45f, 2.0f, -3.0f}) {
        const engine::Vector3 from = lean->position();
        const engine::Vector3 at{Ball::Position.x, Ball::Position.y, 0.0f};
        // The direction starts at the leaning parent's own position, not at the ball's, so an
        // offset between the two changes the expected angle.
        engine::Vector3 up = engine::Vector3(at.x + vx, at.y + 0.5f, 0.0f) - from;
        const engine::Quaternion look = engine::Quaternion::LookRotation(engine::Vector3::forward(), up);
        // Brings an angle counted from 0 to 360 into -180 to 180 before the clamp. For 284: 284 +
        // 180 = 464, modulo 360 is 104, minus 180 is -76, clamped to -60. Without this step 284
        // would be clamped to +60, the wrong side.
        float expected = std::fmod(look.eulerAngles().z + 180.0f, 360.0f) - 180.0f;
        expected = std::clamp(expected, -60.0f, 60.0f);
        base.OnBallRotationUpdate(at, {vx, 0.0f, 0.0f});
        float z = lean->eulerAngles().z;
        // The angle read back needs the same folding: a lean of -60 can be reported as 300, and
        // 300 - 360 = -60.
        z = z > 180.0f ? z - 360.0f : z;
        EXPECT_NEAR(z, expected, 1e-3f) << vx;
    }
}

// The shield stays switched on: hiding moves it aside and showing moves it back, and a new run's
// set-up hides it again.
TEST_F(BallBaseTest, TheShieldIsMovedAsideWhileHidden) {
    track.Ground(0, 10);
    Ball& b = MakeBall();
    engine::Transform* shield = b.transform()->Find("ShieldEffect");
    ASSERT_NE(shield, nullptr);
    // A shown shield sits at x 0 and a hidden one far beyond this bound, so the test doesn't
    // depend on the exact distance it is moved.
    auto hidden = [shield] { return shield->localPosition().x < -50000.0f; };
    EXPECT_TRUE(hidden());
    b.ShowShield();
    // The second call must change nothing. If showing added an offset each time, x would end up
    // far to the right and the check for exactly 0 below would fail.
    b.ShowShield();
    EXPECT_FALSE(hidden());
    EXPECT_FLOAT_EQ(shield->localPosition().x, 0.0f);
    EXPECT_TRUE(shield->gameObject()->activeInHierarchy());
    b.HideShield();
    b.HideShield();
    EXPECT_TRUE(hidden());
    EXPECT_TRUE(shield->gameObject()->activeSelf());
    // Shown again first, so that Initialize has something to hide; otherwise the last check would
    // pass without it.
    b.ShowShield();
    b.Initialize(2.5f, 2.0f, 0.0f);
    EXPECT_TRUE(hidden());
}

// What shows of an effect: a renderer with a material in view, or particles that are playing.
bool Draws(engine::GameObject* effect) {
    for (engine::Transform* node : effect->transform()->Walk(true)) {
        auto* renderer = node->gameObject()->GetComponent<engine::Renderer>();
        if (renderer != nullptr && renderer->sharedMaterial() != nullptr && renderer->isVisible()) {
            return true;
        }
        // Also reached when the node has a renderer that failed the test above, so a node whose
        // particles are playing still counts.
        auto* particles = node->gameObject()->GetComponent<engine::ParticleSystem>();
        if (particles != nullptr && particles->isActiveAndEnabled() && particles->isPlaying()) {
            return true;
        }
    }
    return false;
}

// The shipped ball's effects switch on and off, and each one shows something while it is on.
TEST_F(BallBaseTest, EffectsSwitchOnAndOffAndTheShockWaveSkipsThePoorestQuality) {
    track.Ground(0, 10);
    Ball& b = MakeShippedBall();
    const auto part = [&b](const char* name) { return b.transform()->Find(name)->gameObject(); };
    // The lambdas capture nothing and so convert to plain function pointers. That lets the snowman
    // look, which is entered and left through two calls on m_snowManModeChanger, share the loop
    // with effects that take a bool.
    const struct {
        const char* name;
        void (*show)(Ball&, bool);
    } effects[] = {
        {"GiftObject", [](Ball& ball, bool on) { ball.ShowGift(on); }},
        {"XunYunEffect", [](Ball& ball, bool on) { ball.ShowXunYunEffects(on); }},
        {"ReviveEffect", [](Ball& ball, bool on) { ball.ShowReviveEffect(on); }},
        {"InvincibleEffect", [](Ball& ball, bool on) { ball.ShowInvincibleEffect(on); }},
        {"SnowManLook", [](Ball& ball, bool on) {
             if (on) {
                 ball.m_snowManModeChanger.EnterSnowManMode();
             } else {
                 ball.m_snowManModeChanger.ReturnToDefault(false);
             }
         }},
    };
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.name);
        // Checked before the effect is switched on, so that the later check proves the call made
        // the change.
        EXPECT_FALSE(part(effect.name)->activeSelf());
        effect.show(b, true);
        EXPECT_TRUE(part(effect.name)->activeSelf());
        // An active object may still be empty or lack a material, so being switched on isn't
        // enough.
        EXPECT_TRUE(Draws(part(effect.name)));
        effect.show(b, false);
        EXPECT_FALSE(part(effect.name)->activeSelf());
    }
    b.ShowCollapsingForce();
    EXPECT_TRUE(part("CollapsingForce")->activeSelf());
    EXPECT_TRUE(Draws(part("CollapsingForce")));
    b.ShowShield();
    // The shield's object is active even while hidden, so activeSelf would prove nothing here;
    // what counts is whether something of it is in view.
    EXPECT_TRUE(Draws(part("ShieldEffect")));
    auto* wave = part("ShockWave")->GetComponent<engine::ParticleSystem>();
    // Compared with a starting count, so plays from the ball's set-up don't matter.
    const int32_t before = wave->playCount();
    b.ShowShockWave();
    EXPECT_EQ(wave->playCount(), before + 1);
    DeviceQualityChecker::SetDeviceQuality(DeviceQuality::Pour);
    // The new quality reaches the ball through this call. The shock wave asked for next must then
    // leave the count at before + 1, the one play from the better quality.
    b.ResetByQuality();
    b.ShowShockWave();
    EXPECT_EQ(wave->playCount(), before + 1);
}

// After a revive the shipped ball's invincibility glow shows, and over the cushion's three seconds
// its alpha follows the template's curve: it swells and fades more than once and is out at the end.
TEST_F(BallBaseTest, TheInvincibilityGlowBreathesAlongItsCurve) {
    track.Ground(0, 10);
    Ball& b = MakeShippedBall();
    engine::GameObject* effect = b.transform()->Find("InvincibleEffect")->gameObject();
    auto* curve = effect->GetComponent<AnimationCurveForBall>();
    auto* glow = effect->GetComponentInChildren<engine::Renderer>(true);
    ASSERT_NE(curve, nullptr);
    ASSERT_NE(glow, nullptr);
    EXPECT_NE(glow->sharedMaterial(), nullptr);
    EXPECT_FALSE(glow->isVisible());
    b.ShowInvincibleEffect(true);  // the resumed run's press
    EXPECT_TRUE(glow->isVisible());
    std::vector<float> alpha;
    // Both ends are included, which gives 181 samples; the last one falls on the end of the curve,
    // where the glow must be out.
    for (int frame = 0; frame <= 180; ++frame) {
        const float t = static_cast<float>(frame) * kDt;
        b.ShowInvincibleBreathe(t);
        // The alpha is read from the renderer's property block, which belongs to this renderer
        // alone. Writing it to the shared material instead would change whatever else uses that
        // material, which the HasFloat check below rules out.
        alpha.push_back(glow->propertyBlock().GetFloat("_Alpha"));
        EXPECT_NEAR(alpha.back(), curve->mAnimationCurve.Evaluate(t), 1e-5f) << t;
    }
    int turns = 0;
    for (size_t i = 2; i < alpha.size(); ++i) {
        // Counts changes of direction: two neighbouring differences with opposite signs have a
        // negative product. For 0.2, 0.5, 0.4 the product is -0.1 * 0.3, one turn; a flat step
        // gives 0 and isn't counted. Three turns mean up, down, up and down again.
        turns += (alpha[i] - alpha[i - 1]) * (alpha[i - 1] - alpha[i - 2]) < 0.0f ? 1 : 0;
    }
    EXPECT_GE(turns, 3);
    EXPECT_GT(*std::max_element(alpha.begin(), alpha.end()), 0.9f);
    EXPECT_NEAR(alpha.back(), 0.0f, 1e-3f);
    EXPECT_FALSE(glow->sharedMaterial()->HasFloat("_Alpha"));  // the shared glow stays as the world set it
    b.ShowInvincibleEffect(false);
    EXPECT_FALSE(glow->isVisible());
}

// Each sound of the shipped ball names its own clip, so playing it sounds.
TEST_F(BallBaseTest, TheShippedBallsSoundsPlayTheirClips) {
    track.Ground(0, 10);
    Ball& b = MakeShippedBall();
    const std::pair<engine::AudioSource*, const char*> sounds[] = {
        {b.pickupSound, "BallPickup"},
        {b.crownSound, "BallCrown"},
        {b.boxSound, "BallBox"},
        {b.shieldSound, "BallShield"},
        {b.explosionSound, "BallExplode"},
        {b.AccelerateSound, "AccelerateSound"},
        {b.DecelerationSound, "DecelerationSound"},
        {b.SuccessiveJumperSound, "SuccessiveJumperSound"},
        {b.TeleportingSound, "TeleportingSound"},
    };
    for (const auto& [source, clip] : sounds) {
        SCOPED_TRACE(clip);
        ASSERT_NE(source, nullptr);
        ASSERT_NE(source->clip, nullptr);
        // Two sources with swapped clips would both still play, so the name is compared before the
        // sound is started.
        EXPECT_EQ(source->clip->name, clip);
        source->Play();
        EXPECT_TRUE(source->isPlaying());
    }
}

// Every ball type's animated parts are drawn in a run, each in a look of its own rather than the
// plain ball's.
TEST_F(BallBaseTest, EachBallTypesAnimatedPartsShowInTheRun) {
    track.Ground(0, 10);
    // The plain ball's material serves as the reference: a part that still carries it was not
    // given a look of its own.
    const auto plain = engine::Resources::Load<engine::Material>(MaterialManagerFields::MaterialPath(MaterialName::Ball));
    const std::pair<BallType, std::vector<const char*>> types[] = {
        {BallType::ShieldBall, {"juese001_qiche"}},
        {BallType::MummyBall, {"RoleLife", "RoleDie"}},
        {BallType::EyeBall, {"level_29_yanjing_ani", "level_29_yanjing"}},
        {BallType::MechanicsBall, {"level_32_jixieqiu"}},
        {BallType::SnowBall, {"level_33_xueqiu"}},
        {BallType::SoundBall, {"level_37_juseqiu", "dun_1"}},
        {BallType::FloatBall, {"level40_shengjiachong"}},
        {BallType::ClownBall, {"level_42_kulouqiu"}},
        {BallType::AloneBall, {"level_47_juese"}},
        {BallType::NanguaBall, {"level_52_juesegua01"}},
    };
    for (const auto& [type, parts] : types) {
        SCOPED_TRACE(engine::EnumToString(type));
        // The type is selected and owned before the ball is made. The assertion after MakeBall
        // stops the test if another type came up, since the part names below would then be looked
        // up in the wrong model.
        SetCurrentBall(type);
        Own(type);
        MakeBall();
        ASSERT_EQ(ball->Behaviour()->m_data.m_ballType, type);
        // Built anew for each ball from the geometry in use, as the previous ball's nodes don't
        // belong to this one.
        const BallChildMap map(ball->Behaviour()->Poly());
        for (const char* name : parts) {
            engine::GameObject* part = map.Get(name);
            ASSERT_NE(part, nullptr) << name;
            auto* renderer = part->GetComponent<engine::Renderer>();
            ASSERT_NE(renderer, nullptr) << name;
            ASSERT_NE(renderer->sharedMaterial(), nullptr) << name;
            EXPECT_NE(renderer->sharedMaterial(), plain) << name;
            EXPECT_TRUE(part->activeInHierarchy()) << name;
        }
    }
}

// Takes one ball through three qualities without making it again, so ResetByQuality has to swap
// the geometry in place: the new one comes into view and the one left behind is moved aside.
TEST_F(BallBaseTest, AQualityChangeShowsTheGeometryOfTheNewQuality) {
    track.Ground(0, 10);
    Ball& b = MakeBall();
    EXPECT_EQ(b.Behaviour()->Poly()->name, "BallGeo_HighPoly");
    DeviceQualityChecker::SetDeviceQuality(DeviceQuality::Low);
    b.ResetByQuality();
    EXPECT_EQ(b.Behaviour()->Poly()->name, "BallGeo_LowPoly");
    // The map starts at the whole ball object rather than at Poly, because geometries that are not
    // in use have to be found too.
    const auto aside = [&b](const char* name) {
        return BallChildMap(b.Behaviour()->m_ballObject.Get()).Get(name)->transform()->localPosition().x < -50000.0f;
    };
    EXPECT_FALSE(aside("BallGeo_LowPoly"));
    EXPECT_TRUE(aside("BallGeo_HighPoly"));
    EXPECT_TRUE(aside("QuadGroup"));
    DeviceQualityChecker::SetDeviceQuality(DeviceQuality::Pour);
    b.ResetByQuality();
    EXPECT_EQ(b.Behaviour()->Poly()->name, "BallQuad");
    EXPECT_EQ(b.Behaviour()->PolyParent()->name, "QuadGroup");  // the lean moves to the flat ball's parent
    EXPECT_FALSE(aside("QuadGroup"));
}

TEST_F(BallBaseTest, RollsByTheForwardTravelUnlessRotationIsOff) {
    track.Ground(0, 10);
    MakeBall();
    BallBase& base = *ball->Behaviour();
    engine::Transform* poly = base.Poly()->transform();
    const engine::Quaternion start = poly->localRotation();
    base.OnBallRotationUpdate(Ball::Position, {0.0f, 0.1f, 0.0f});
    // A forward step of 0.1 must turn the model by 5 times m_rotationSpeed degrees.
    // Quaternion::Angle has no sign, so this checks the amount of the roll and not its direction.
    EXPECT_NEAR(engine::Quaternion::Angle(start, poly->localRotation()), 5.0f * base.m_rotationSpeed, 1e-2f);
    base.m_isCanRotation = false;
    // The starting point is taken again after the first roll, so the last check measures just the
    // call made with rotation off.
    const engine::Quaternion rolled = poly->localRotation();
    base.OnBallRotationUpdate(Ball::Position, {0.0f, 0.1f, 0.0f});
    EXPECT_NEAR(engine::Quaternion::Angle(rolled, poly->localRotation()), 0.0f, 1e-3f);
}

TEST_F(BallBaseTest, PolyIsTheGeometryOfTheQuality) {
    for (const auto& [quality, name] : {std::pair{DeviceQuality::Pour, "BallQuad"},
                                        std::pair{DeviceQuality::Low, "BallGeo_LowPoly"},
                                        std::pair{DeviceQuality::High, "BallGeo_HighPoly"}}) {
        // Set before MakeBall, so this covers the choice made while a ball is built; the quality
        // change on a living ball has its own test.
        DeviceQualityChecker::SetDeviceQuality(quality);
        track.Ground(0, 10);
        MakeBall();
        EXPECT_EQ(ball->Behaviour()->Poly()->name, name);
        EXPECT_EQ(ball->Behaviour()->PolyParent(), ball->Behaviour()->Poly()->transform()->parent()->gameObject());
    }
}

TEST_F(BallBaseTest, CloneIsATranslucentCopyOfTheGeometryWithTheBallsEffects) {
    track.Ground(0, 10);
    MakeBall(1.0f);
    ball->ShowCloneBall();
    BallBase& base = *ball->Behaviour();
    ASSERT_TRUE(base.m_CloneBall);
    EXPECT_EQ(base.m_CloneBall->name, "CloneBall");
    EXPECT_TRUE(base.mIsCloneModle);
    auto* renderer = base.m_CloneBall->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_FLOAT_EQ(renderer->sharedMaterial()->GetFloat("_Alpha"), 0.3f);
    EXPECT_TRUE(renderer->sharedMaterial()->IsKeywordEnabled("_ALPHAANIM_ON"));
    // The original's material must keep its alpha of 0 while the clone's is 0.3. If both used one
    // material, making the clone translucent would change the real ball too.
    EXPECT_FLOAT_EQ(base.Poly()->GetComponent<engine::MeshRenderer>()->sharedMaterial()->GetFloat("_Alpha"), 0.0f);
    ball->m_tempBallPos = engine::Vector3::zero();
    ball->mJumpState = Ball::JumpState::SuperJump;
    // The jump state and ball state are passed in, so one call can switch on both the super jump
    // and the flying effect without rolling the ball into either.
    base.UpdateCloneBall(Ball::Position, ball->mJumpState, Ball::State::FlyBalling);
    EXPECT_TRUE(base.m_CloneBallSuperJump->activeSelf());
    EXPECT_TRUE(base.m_CloneBallFly->activeSelf());
    // The ball was made at 1.0 and its clone stands at 4.0, each 1.5 away from 2.5.
    EXPECT_FLOAT_EQ(base.m_CloneBall->transform()->localPosition().x, 4.0f);
    ball->DestroyCloneBall();
    EXPECT_FALSE(base.mIsCloneModle);
    EXPECT_FALSE(base.m_CloneBall);
}

TEST_F(BallBaseTest, TemplatesMayCarryTheBallsComponents) {
    // Registration has to come first, since the components below are looked up by their names.
    BallComponents::EnsureRegistered();
    auto* go = engine::GameObject::Create("Pooled");
    auto* made = dynamic_cast<Ball*>(engine::AddComponentByName(go, "Ball"));
    ASSERT_NE(made, nullptr);
    // Adding the component is enough to make it the current ball; MakeBall isn't involved.
    EXPECT_EQ(Ball::Current(), made);
    EXPECT_NE(go->transform()->Find("BallDisplay"), nullptr);  // its parts are made when the template lacks them
    EXPECT_NE(engine::AddComponentByName(go, "DisplayBallMono"), nullptr);
}

TEST_F(BallBaseTest, TilesSeeTheRunsBallOnTheSecondFloor) {
    BallLevelHooks::Install();
    EXPECT_FALSE(TileExternals::IsBallSecondFloorRolling());
    track.Ground(0, 10);
    Ball& b = MakeBall(2.5f, 2.0f, -6.5f);
    // A ball that is in place but hasn't started doesn't count, so the answer depends on rolling
    // as well as on where the ball is.
    EXPECT_FALSE(TileExternals::IsBallSecondFloorRolling());
    b.StartRolling();
    EXPECT_TRUE(TileExternals::IsBallSecondFloorRolling());
    // The hooks are static and would otherwise outlast this test and its ball.
    TileExternals::ResetForTests();
}

}  // namespace
}  // namespace game
