/*
 * Checks how particle systems emit, age, stop, pause and simulate, by stepping frames of a fixed
 * length and counting live particles. MakeSystem gives the newer component a lifetime of 0.5 s and
 * a rate of 20 a second, so a 0.25 s frame adds five particles and a particle lasts two frames
 * after the one it was born in. Expected counts follow from that arithmetic, so changing either
 * value or the frame length shifts them.
 */
#include "engine/scene/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/scene/EngineTest.h"
#include "engine/scene/ParticleEmitter.h"

namespace engine {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // With a parent given, the new object hangs below it, which is what lets calls on the parent's
    // system reach this one.
    ParticleSystem* MakeSystem(GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create("particles");
        if (parent != nullptr) {
            go->transform()->SetParent(parent->transform());
        }
        auto* system = go->AddComponent<ParticleSystem>();
        system->Stop();  // played on awake; start from rest
        system->Clear();
        system->main().startLifetime = 0.5f;
        system->emission().rateOverTime = 20.0f;
        return system;
    }
};

TEST_F(ParticleSystemTest, EmittedParticlesDieAfterTheirLifetimeAndTheCapHolds) {
    ParticleSystem* system = MakeSystem();
    system->main().maxParticles = 8;
    system->Emit(5);
    EXPECT_EQ(5, system->particleCount());
    system->Emit(5);
    EXPECT_EQ(8, system->particleCount());
    // Counts what was asked for, not what was born: 5 + 5 = 10, although the cap of 8 let only
    // three of the second five in.
    EXPECT_EQ(10, system->emitCount());
    StepFrames(1, 0.25f);
    EXPECT_EQ(8, system->particleCount());
    // The second quarter second brings the age to exactly 0.5, and a particle dies on reaching its
    // lifetime, not after passing it.
    StepFrames(1, 0.25f);
    EXPECT_EQ(0, system->particleCount());
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, PlayEmitsAtTheRateForTheDurationThenStopsByItself) {
    ParticleSystem* system = MakeSystem();
    system->main().loop = false;
    system->main().duration = 0.5f;
    system->main().startDelay = 0.25f;
    system->Play();
    StepFrames(1, 0.25f);
    EXPECT_EQ(0, system->particleCount());  // still in the start delay
    StepFrames(1, 0.25f);
    EXPECT_EQ(5, system->particleCount());
    EXPECT_TRUE(system->isEmitting());
    StepFrames(1, 0.25f);  // the duration is over
    EXPECT_EQ(10, system->particleCount());
    EXPECT_FALSE(system->isEmitting());
    StepFrames(1, 0.25f);
    // The five born in the second frame are now 0.5 s old and gone; the five from the third are
    // left.
    EXPECT_EQ(5, system->particleCount());
    EXPECT_TRUE(system->isPlaying());  // while its particles live
    StepFrames(1, 0.25f);
    EXPECT_EQ(0, system->particleCount());
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesUnlessAskedToClearAndReachesChildren) {
    ParticleSystem* parent = MakeSystem();
    ParticleSystem* child = MakeSystem(parent->gameObject());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    StepFrames(1, 0.25f);
    ASSERT_EQ(5, parent->particleCount());
    parent->Stop();
    EXPECT_FALSE(child->isEmitting());
    EXPECT_EQ(5, parent->particleCount());
    EXPECT_TRUE(parent->isPlaying());  // until its particles are gone
    // Restarts the parent alone and runs no frame, so the clearing stop below still finds its five
    // particles and must leave the child's untouched.
    parent->Play(false);
    parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(0, parent->particleCount());
    EXPECT_TRUE(parent->isStopped());
    EXPECT_EQ(5, child->particleCount());

    child->Pause();
    StepFrames(5, 0.25f);
    EXPECT_EQ(5, child->particleCount());  // a paused system does not age
}

TEST_F(ParticleSystemTest, OlderEmitterFollowsItsSwitch) {
    auto* emitter = GameObject::Create("old")->AddComponent<ParticleEmitter>();
    // Equal limits leave no random spread, so the rate is exactly 20 a second.
    emitter->minEmission = emitter->maxEmission = 20.0f;
    emitter->maxEnergy = 0.5f;
    StepFrames(1, 0.25f);
    EXPECT_EQ(5, emitter->particleCount());
    emitter->emit = false;
    StepFrames(1, 0.25f);
    EXPECT_EQ(5, emitter->particleCount());
    StepFrames(1, 0.25f);
    EXPECT_EQ(0, emitter->particleCount());
}

TEST_F(ParticleSystemTest, SimulatingAdvancesAPausedSystemAndPlayResumesIt) {
    ParticleSystem* system = MakeSystem();
    system->main().loop = true;
    system->Simulate(0.25f, true, true);  // from the start: 20 a second for a quarter second
    EXPECT_EQ(5, system->particleCount());
    EXPECT_TRUE(system->isPaused());
    StepFrames(2, 0.25f);
    EXPECT_EQ(5, system->particleCount()) << "paused after simulating";
    system->Simulate(0.25f, true, false);  // on from where it was
    EXPECT_EQ(10, system->particleCount());  // the first five live half a second
    system->Play();
    EXPECT_FALSE(system->isPaused());
    EXPECT_TRUE(system->isPlaying());
    StepFrames(1, 0.25f);
    EXPECT_EQ(10, system->particleCount());  // five died, five were born
    system->Emit(0);
    system->Emit(-3);
    // Neither empty requests nor the particles born from the rate or from Simulate enter this
    // count.
    EXPECT_EQ(0, system->emitCount());
    system->main().startLifetime = 0.0f;
    system->Emit(4);
    EXPECT_EQ(4, system->emitCount());
    EXPECT_EQ(10, system->particleCount()) << "particles with no life are never seen";
}

}  // namespace
}  // namespace engine
