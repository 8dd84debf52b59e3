/*
 * Runs the particle, gyroscope, pickup, net and door routines directly and checks what they leave
 * on a tile at chosen distances. Each test builds a tile with the parts its routine works on,
 * queues it, and hands the routine and the queued row to StepAt, once per distance. Distances
 * shrink as the ball nears and are negative once it has passed. Steps on one tile share its entry
 * and scene objects, so their order matters; table-driven tests reset the animator between cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HazardFixture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Time.h"
#include "level/animation/ParticleSpinRoutines.h"

namespace game {
namespace {

class ParticleSpinRoutinesTest : public HazardFixture {
protected:
    // The spin checks rest on this step: with frames of 0.1 s, a speed of 180 degrees a second
    // shows up as 18 degrees.
    void SetUp() override {
        HazardFixture::SetUp();
        engine::Engine::Step(0.1f);
    }
};

// Folds a yaw read as 0 to 360 into a signed turn, so a turn of -18 that reads back as 342
// compares as -18.
float Turned(engine::Transform* t) {
    float y = t->localEulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

TEST_F(ParticleSpinRoutinesTest, ParticlesShowPlayAndStopInTheirBands) {
    struct Frame {
        float d;
        bool active;
        bool playing;
    };
    struct Case {
        AnimRoutines::Fn routine;
        std::vector<Frame> frames;
    };
    // The order of frames is part of each case. In the first the system is shown at 16 rows but
    // starts playing at 15; in the second the first step comes at 10, and it stays hidden. Hiding
    // leaves isPlaying true, and the laser is shown again at 3 after being hidden at -1.
    const std::vector<Case> cases = {
        {ParticleSpinRoutines::AnimateParticlesLv44Lihua,
         {{16.0f, true, false}, {15.0f, true, true}, {-15.0f, true, true}, {-15.1f, false, true}}},
        {ParticleSpinRoutines::AnimateParticlesLv44Lihua, {{10.0f, false, false}, {-16.0f, false, false}}},
        {ParticleSpinRoutines::AnimateEnemyLaser,
         {{8.0f, false, false}, {7.9f, true, true}, {-0.9f, true, true}, {-1.0f, false, true}, {3.0f, true, true}}},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->AnimParticleSystem = GiveParticles(*tile, "particles");
        tile->AnimParticleSystem->gameObject()->SetActive(false);
        int32_t row = Queue(*tile, TileAnimType::ParticlesLv44Lihua);
        for (const Frame& f : c.frames) {
            StepAt(c.routine, row, *tile, f.d);
            EXPECT_EQ(Active(tile->AnimParticleSystem.Get()), f.active) << f.d;
            EXPECT_EQ(tile->AnimParticleSystem->isPlaying(), f.playing) << f.d;
        }
    }
}

TEST_F(ParticleSpinRoutinesTest, GyroscopeSpinsFasterOnceTheBallHasReachedIt) {
    struct Case {
        Direction direction;
        float d;
        float degrees;  // over one frame of 0.1 s
    };
    // 18 degrees in 0.1 s is 180 a second, and 72 is 720, four times as fast. Direction::Right
    // flips the sign, and at 18.2 or -5 rows nothing turns.
    const std::vector<Case> cases = {
        {Direction::Left, 10.0f, 18.0f}, {Direction::Right, 10.0f, -18.0f}, {Direction::Left, 0.0f, 72.0f},
        {Direction::Left, 18.2f, 0.0f},  {Direction::Left, -5.0f, 0.0f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->direction = c.direction;
        tile->AnimTransform = Child(tile->RootTransform.Get(), "gyro");
        int32_t row = Queue(*tile, TileAnimType::EnemyLv25Gyroscope);
        StepAt(ParticleSpinRoutines::AnimateEnemyLv25Gyroscope, row, *tile, c.d);
        EXPECT_NEAR(Turned(tile->AnimTransform.Get()), c.degrees, 1e-2f) << c.d;
    }
}

TEST_F(ParticleSpinRoutinesTest, BigPickupSpinsAndRises) {
    struct Case {
        bool star;
        std::vector<float> ds;
        float y;
        float z;
        float degrees;  // of the last frame's spin, the pickup starting at 0
    };
    // The spin is 20 degrees a second at 6 rows and 300 at the two nearer distances. The rise is
    // 0.75 at 2.5 rows and 1.5 at -1; a star travels the same 0.75 along negative z instead.
    const std::vector<Case> cases = {
        {false, {6.0f}, 0.0f, 0.0f, 2.0f},
        {false, {2.5f}, 0.75f, 0.0f, 30.0f},
        {false, {-1.0f}, 1.5f, 0.0f, 30.0f},
        {true, {2.5f}, 0.0f, -0.75f, 30.0f},
        {false, {-6.0f}, 1.5f, 0.0f, 0.0f},  // behind: left where it was
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->HasStar = c.star;
        tile->SetAdditionTransform(Child(tile->RootTransform.Get(), "addition"));
        tile->PickupTransform = Child(tile->AdditionTransform(), "pickup");
        if (!c.star) {
            tile->PickupTransform->SetLocalPosition(engine::Vector3(0.0f, 1.5f, 0.0f));  // as it is set up
        }
        int32_t row = Queue(*tile, TileAnimType::PickupAirBig);
        for (float d : c.ds) {
            StepAt(ParticleSpinRoutines::AnimatePickupAirBig, row, *tile, d);
        }
        engine::Transform* pickup = tile->PickupTransform.Get();
        EXPECT_NEAR(pickup->localPosition().y, c.y, 1e-4f) << c.ds.back();
        EXPECT_NEAR(pickup->localPosition().z, c.z, 1e-4f) << c.ds.back();
        EXPECT_NEAR(Turned(pickup), c.degrees, 1e-2f) << c.ds.back();
    }
}

TEST_F(ParticleSpinRoutinesTest, BigPickupWithoutItsPickupWarnsAndDoesNotSpin) {
    Tile* tile = Hazard();
    int32_t row = Queue(*tile, TileAnimType::PickupAirBig);
    StepAt(ParticleSpinRoutines::AnimatePickupAirBig, row, *tile, 6.0f);
    StepAt(ParticleSpinRoutines::AnimatePickupAirBig, row, *tile, 2.0f);
    EXPECT_TRUE(Logged("TLAN: DEBUG: Unable to find Pickup to spin on tile"));
}

TEST_F(ParticleSpinRoutinesTest, NetGlowsAsTheBallApproaches) {
    Tile* tile = Hazard();
    tile->SetAdditionTransform(Child(tile->RootTransform.Get(), "addition"));
    // The three names form the path below the addition that leads to the net's renderer.
    engine::Transform* net = Child(Child(Child(tile->AdditionTransform(), "nani"), "part1"), "qiumen002");
    auto* renderer = net->gameObject()->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<engine::Material>("net", nullptr));
    int32_t row = Queue(*tile, TileAnimType::BeanLv44_Net);
    // Between 10 and -5 rows the power follows (10 - d) / 10: 5 gives 0.5 and -5 gives 1.5.
    // Further out it reads the same as at the nearer end.
    const std::vector<std::pair<float, float>> frames = {{12.0f, 0.0f}, {10.0f, 0.0f}, {5.0f, 0.5f},
                                                         {0.0f, 1.0f},  {-5.0f, 1.5f}, {-6.0f, 1.5f}};
    for (auto [d, power] : frames) {
        StepAt(ParticleSpinRoutines::AnimateBeanLv44Net, row, *tile, d);
        EXPECT_NEAR(renderer->material()->GetFloat("_InnerColorPower"), power, 1e-5f) << d;
    }
    EXPECT_EQ(renderer->sharedMaterial()->GetFloat("_InnerColorPower"), 1.5f);  // the renderer's own copy
}

TEST_F(ParticleSpinRoutinesTest, DoorOpensOnlyWhenShownBeyondEightRows) {
    struct Case {
        std::vector<float> ds;
        int plays;
        int tweens;
        bool active;
    };
    // The first distance decides the case. Shown at 14, the door plays its clip and tween once,
    // and the step at 12 does not repeat them. Distances of -10.5 and -11 hide it again, whichever
    // way it was shown.
    const std::vector<Case> cases = {
        {{16.0f}, 0, 0, false},
        {{14.0f, 12.0f}, 1, 1, true},
        {{14.0f, 12.0f, -11.0f}, 1, 1, false},
        {{8.0f, 7.0f}, 0, 0, true},  // shown at 8 rows: no clip, no tween
        {{8.0f, -10.5f}, 0, 0, false},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        engine::Animation* animation = GiveClips(*tile, {"anim1"});
        animation->gameObject()->SetActive(false);
        engine::ParticleSystem* particles = GiveParticles(*tile, "particles");
        tile->AnimParticleSystem = particles;
        particles->gameObject()->SetActive(false);
        particles->Play();  // left running by the tile's last use
        particles->SetTime(2.0f);
        int tweens = 0;
        // The hook holds a reference to this case's counter, so it has to be set anew for each
        // case; a hook kept from the last one would write to a counter that is gone.
        HazardLinks::PlayScaleTween = [&tweens](engine::GameObject*) { tweens += 1; };
        int32_t row = Queue(*tile, TileAnimType::EnemyLv42Door);
        for (float d : c.ds) {
            StepAt(ParticleSpinRoutines::AnimateEnemyLv42Door, row, *tile, d);
        }
        EXPECT_EQ(animation->PlayCount("anim1"), c.plays) << c.ds.back();
        EXPECT_EQ(tweens, c.tweens) << c.ds.back();
        EXPECT_EQ(Active(animation), c.active) << c.ds.back();
        const bool shown = c.ds.front() <= 15.0f;  // its particles start over
        // Hiding the door at the end does not hide its particles: after 14, 12, -11 the clip's
        // object is off while theirs is still on.
        EXPECT_EQ(Active(particles), shown) << c.ds.back();
        EXPECT_TRUE(particles->isPlaying()) << c.ds.back();
        EXPECT_FLOAT_EQ(particles->time(), shown ? 0.0f : 2.0f) << c.ds.back();
    }
}

}  // namespace
}  // namespace game
