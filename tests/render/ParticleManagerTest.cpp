/*
 * Checks how ParticleManager lends, places, colours and returns explosion effects, with the
 * display pools replaced by small lambdas. A detonation borrows an instance through GetGeo, which
 * takes one from the waiting list or builds one to the shape set by the fixture's flags. Stepping
 * the engine runs out the effect's lifetime, and GiveGeo then puts the instance back on the
 * waiting list. The tests read that list, the count of built instances and the captured log to see
 * what happened. Manager, hooks and engine are static state, so each test resets them before and
 * after it runs.
 */
#include "render/ParticleManager.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/Renderer.h"
#include "foundation/GameLog.h"
#include "render/DisplayExternals.h"
#include "render/effects/Firework.h"
#include "render/effects/ParticleRecycler.h"
#include "render/materials/MaterialExternals.h"
#include "render/materials/MaterialManager.h"

namespace {

using game::DisplayExternals;
using game::ParticleManager;
using Kind = game::ParticleManager::Kind;

// Lifetimes are checked one step short of and one step past their end, so a change of step size
// also changes which durations the tests can tell apart.
constexpr float kDt = 0.1f;

// Pools with a particle template for every detonated kind but Heat; each borrow makes a fresh
// instance when none waits, as the pools do.
class ParticleManagerTest : public ::testing::Test {
protected:
    // Only Heat is reported as having no template, so it is the one kind the tests can use for a
    // refused detonation. Logging is switched on because the refusals are checked by their message
    // text.
    void SetUp() override {
        engine::Engine::Reset();
        ParticleManager::ResetForTests();
        DisplayExternals::ResetForTests();
        game::GameLog::m_enabled = true;
        DisplayExternals::HasTemplate = [](int32_t type, int32_t name) {
            return type == game::DisplayPrefabType::Particles && name != Kind::Heat;
        };
        DisplayExternals::PrefabNameText = [](int32_t name) { return name == Kind::Heat ? "Heat" : "Other"; };
        DisplayExternals::GetGeo = [this](int32_t, int32_t) {
            // An instance that has come back is lent before a new one is built, last in first out.
            // The count in made therefore rises only when nothing waits.
            if (!waiting.empty()) {
                engine::Transform* instance = waiting.back();
                waiting.pop_back();
                return instance;
            }
            auto* instance = engine::GameObject::Create("effect");
            instance->transform()->SetParent(held);
            if (withEmitter) {
                auto* child = engine::GameObject::Create("sparks");
                child->transform()->SetParent(instance->transform());
                auto* emitter = child->AddComponent<engine::ParticleEmitter>();
                // The emitter starts switched off, so finding it on after a detonation shows that
                // the manager started it. Its maxEnergy of 1.5 is the lifetime the recycler is
                // expected to pick up.
                emitter->emit = false;
                emitter->maxEnergy = 1.5f;
                child->AddComponent<engine::ParticleAnimator>();
            }
            if (withFirework) {
                auto* burst = engine::GameObject::Create("burst");
                burst->transform()->SetParent(instance->transform());
                burst->AddComponent<game::Firework>();
            }
            // Fresh instances alone reach this line; a reused one has already returned above.
            ++made;
            return instance->transform();
        };
        game::ParticleRecycler::GiveGeo = [this](engine::Transform* instance, int32_t type, int32_t, bool) {
            EXPECT_EQ(game::DisplayPrefabType::Particles, type);
            waiting.push_back(instance);
        };
        held = engine::GameObject::Create("_Buffered")->transform();
        // The holder sits far from the ball, and new instances begin under it. An effect that was
        // not moved on detonation would show up near (-1000, -1000) and fail the position checks.
        held->SetPosition({-1000.0f, -1000.0f, 0.0f});
        ball = engine::GameObject::Create("Ball");
        ball->transform()->SetPosition({2.5f, 10.0f, -0.5f});
    }
    // The hooks capture this fixture, so they must be cleared before it is destroyed; a later call
    // would otherwise reach a dead object.
    void TearDown() override {
        game::GameLog::m_enabled = false;
        ParticleManager::ResetForTests();
        DisplayExternals::ResetForTests();
        game::ParticleRecycler::GiveGeo = nullptr;
        game::MaterialExternals::ResetForTests();
        engine::Engine::Reset();
    }
    // Steps the engine in whole kDt frames. The small tolerance absorbs rounding in the summed
    // float, so Seconds(0.5f) gives five steps and not a sixth when the sum lands just below 0.5.
    void Seconds(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) {
            engine::Engine::Step(kDt);
        }
    }

    engine::GameObject* ball = nullptr;
    engine::Transform* held = nullptr;  // the pools keep their instances under an object set aside
    // Its size is the number of effects given back and not yet lent again.
    std::vector<engine::Transform*> waiting;
    // Both flags are read when an instance is built, so a test must set them before its first
    // Detonate; an instance that is reused keeps the shape it was built with.
    bool withEmitter = true;
    bool withFirework = false;
    int made = 0;
    engine::LogCapture log;
};

TEST_F(ParticleManagerTest, NothingIsShownBeforeInitialiseOrForAKindWithoutAParticleTemplate) {
    ParticleManager::Detonate(Kind::Particles_PickupBig);
    EXPECT_TRUE(log.Contains(
        "Error NIN - attempt to call function 'Detonate.ParticleManager' befores it was full initialized"));
    ParticleManager::Initialize(ball->transform());
    ParticleManager::Detonate(Kind::Heat);
    EXPECT_TRUE(log.Contains("Error DTN_UFE - attempt to detonate undefined explosion type: Heat at Ball"));
    EXPECT_EQ(0, made);
    // The parent object is created only by a detonation that goes ahead, so a refused one leaves
    // no empty object in the scene.
    EXPECT_EQ(nullptr, ParticleManager::ExplosionsParent());
}

TEST_F(ParticleManagerTest, AnEffectStaysWhereItWasSetOffAndGoesBackOnItsOwnLifetime) {
    ParticleManager::Initialize(ball->transform());
    ParticleManager::Detonate(Kind::Particles_PickupBig);
    Seconds(0.5f);
    ParticleManager::Detonate(Kind::Particles_PickupBig);  // a second one while the first plays
    EXPECT_EQ(2, made);
    engine::Transform* parent = ParticleManager::ExplosionsParent();
    ASSERT_NE(nullptr, parent);
    EXPECT_EQ("_Explosions", parent->gameObject()->name);
    ASSERT_EQ(2, parent->childCount());
    engine::Transform* first = parent->GetChild(0);
    // The ball moves after the detonation, and the effect must keep the old height of 10 and not
    // follow it to 20.
    ball->transform()->SetPosition({2.5f, 20.0f, -0.5f});
    EXPECT_EQ(engine::Vector3(2.5f, 10.0f, -0.5f), first->position());
    EXPECT_TRUE(first->GetChild(0)->gameObject()->GetComponent<engine::ParticleEmitter>()->emit);
    EXPECT_FLOAT_EQ(1.5f, first->gameObject()->GetComponent<game::ParticleRecycler>()->Lifetime());

    // The first effect started at 0 s and the second at 0.5 s, both with 1.5 s to live. At 1.5 s
    // one is back, and at 2.0 s both are, which shows that each runs on its own clock.
    Seconds(1.0f);  // 1.5 s after the first
    EXPECT_EQ(1u, waiting.size());
    Seconds(0.5f);
    EXPECT_EQ(2u, waiting.size());
    ParticleManager::Detonate(Kind::Particles_PickupCrown);  // the pools lend a waiting one again
    EXPECT_EQ(2, made);
    for (int32_t i = 0; i < parent->childCount(); ++i) {  // the recycler is added once and reused
        EXPECT_EQ(1u, parent->GetChild(i)->gameObject()->GetComponents<game::ParticleRecycler>().size());
    }
}

// A scene object as the place stands for its transform: the effect is set off there, not at the
// origin, and a refused kind names that object.
TEST_F(ParticleManagerTest, AnEffectCanBeSetOffAtASceneObject) {
    ParticleManager::Initialize(ball->transform());
    auto* gate = engine::GameObject::Create("Gate");
    gate->transform()->SetPosition({1.0f, 40.0f, 2.0f});
    ParticleManager::Detonate(Kind::PortalEnd, gate);
    engine::Transform* parent = ParticleManager::ExplosionsParent();
    ASSERT_NE(nullptr, parent);
    ASSERT_EQ(1, parent->childCount());
    EXPECT_EQ(engine::Vector3(1.0f, 40.0f, 2.0f), parent->GetChild(0)->position());
    ParticleManager::Detonate(Kind::Heat, gate);
    EXPECT_TRUE(log.Contains("Error DTN_UFE - attempt to detonate undefined explosion type: Heat at Gate"));
    EXPECT_EQ(1, made);
}

TEST_F(ParticleManagerTest, AFireworkEffectStartsItsBurstAndGoesBackWhenItHasFaded) {
    withEmitter = false;
    withFirework = true;
    ParticleManager::Initialize(ball->transform());
    ParticleManager::Detonate(Kind::PortalEnd);
    engine::Transform* effect = ParticleManager::ExplosionsParent()->GetChild(0);
    auto* firework = effect->GetChild(0)->gameObject()->GetComponent<game::Firework>();
    EXPECT_TRUE(firework->emit());
    Seconds(3.9f);
    EXPECT_TRUE(waiting.empty());
    // The two calls bracket the expected end: nothing is back at 3.9 s, and the effect is back by
    // 4.1 s.
    Seconds(0.2f);
    EXPECT_EQ(1u, waiting.size());  // one explosion and one fade: 4 s
}

TEST_F(ParticleManagerTest, AnEffectWithoutEmittersGoesBackAfterThreeSeconds) {
    withEmitter = false;
    ParticleManager::Initialize(ball->transform());
    ParticleManager::Detonate(Kind::PortalStart);
    Seconds(2.9f);
    EXPECT_TRUE(waiting.empty());
    Seconds(0.2f);
    EXPECT_EQ(1u, waiting.size());
}

TEST_F(ParticleManagerTest, ANewSceneGetsANewExplosionsObject) {
    ParticleManager::Initialize(ball->transform());
    ParticleManager::Detonate(Kind::PortalEnd);
    engine::Transform* parent = ParticleManager::ExplosionsParent();
    // Destroying the parent takes its effect with it, as a scene change would. The next detonation
    // must notice that the remembered parent is gone and build another, so its child count starts
    // again at one.
    engine::DestroyImmediate(parent->gameObject());
    waiting.clear();
    ParticleManager::Detonate(Kind::PortalEnd);
    ASSERT_NE(nullptr, ParticleManager::ExplosionsParent());
    EXPECT_EQ(1, ParticleManager::ExplosionsParent()->childCount());
}

}  // namespace

namespace {

// The world's colours go to every particle animator of the effect, below its root too: the
// energy colours for every effect kind, the pickup colours only for the pickup object's kind.
// The colour form of a detonation sets the effect off at the ball and ignores its colour.
TEST_F(ParticleManagerTest, EffectsTakeTheCurrentWorldsEnergyColoursAndThePickupKindItsPickupColours) {
    game::MaterialExternals::CurrentWorldThemeIndex = [] { return 9; };
    using game::MaterialManager;
    // These are copies, and the cases below hold references to them, so they must outlive the
    // loop.
    const auto energy = *MaterialManager::GetCurrentEnergyParticleColors();
    const auto pickup = *MaterialManager::GetCurrentPickupParticleColors();
    ASSERT_NE(energy[1].g, pickup[1].g);  // the two lists tell apart
    ParticleManager::Initialize(ball->transform());
    const struct {
        int32_t kind;
        bool withColour;
        const std::array<engine::Color, 5>& colours;
    } cases[] = {
        {Kind::Particles_PickupBig, false, energy}, {Kind::Particles_PickupBox, false, energy},
        {Kind::Particles_PickupCrown, false, energy}, {Kind::PortalStart, false, energy},
        {Kind::PortalEnd, true, energy},           {Kind::PickupBig, false, pickup},
        {Kind::PickupBig, true, pickup},
    };
    // No time passes between cases, so nothing is given back: each detonation builds a new
    // instance and adds it as the last child, which is the one examined.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        if (c.withColour) {
            // Red is passed on purpose. The animator must still end up with the world's list, and
            // the effect must still stand at the ball.
            ParticleManager::Detonate(c.kind, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
        } else {
            ParticleManager::Detonate(c.kind);
        }
        engine::Transform* parent = ParticleManager::ExplosionsParent();
        ASSERT_NE(nullptr, parent);
        engine::Transform* effect = parent->GetChild(parent->childCount() - 1);
        EXPECT_EQ(engine::Vector3(2.5f, 10.0f, -0.5f), effect->position());
        const auto* animator = effect->GetChild(0)->gameObject()->GetComponent<engine::ParticleAnimator>();
        ASSERT_NE(nullptr, animator);
        EXPECT_TRUE(c.colours == animator->colorAnimation);
    }
}

}  // namespace
