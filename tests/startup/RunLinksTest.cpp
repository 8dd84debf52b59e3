/*
 * Checks that start-up connects the level code's hooks to the real run objects, and that the code
 * reading those hooks then behaves correctly. The first test covers the list of unset links before
 * and after the full install. The others use a fixture that resets the shared static state,
 * installs the run links and then drives one routine family each: enemy break, turret aim, door
 * particles, wall lines and copied ground. The links are process-wide statics, so each test
 * depends on the resets around it and on the install coming after them.
 */
#include "startup/RunLinks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ball/Ball.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/UITweener.h"
#include "framework/PoolRegistry.h"
#include "foundation/Singleton.h"
#include "level/TileVal.h"
#include "level/animation/ClipWindowRoutines.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/ParticleSpinRoutines.h"
#include "level/animation/TurbineRoutines.h"
#include "level/animation/TurningRoutines.h"
#include "level/tiles/LevelFragWalls.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileTrackLink.h"
#include "level/track/LevelConstructor.h"
#include "render/CameraControl.h"
#include "run/ArchivingController.h"
#include "startup/LayerHooks.h"
#include "level/animation/HazardFixture.h"

namespace game {
namespace {

// A plain TEST without the fixture, so it has to clear the links itself before and after.
TEST(RunLinks, StartUpLeavesNoLinkUnset) {
    HazardLinks::ResetForTests();
    LevelFragWalls::ResetForTests();
    TileTrackLink::ResetForTests();
    ArchivingController::ScaleTween = nullptr;
    // The count is exact: a link added to or dropped from the list changes this number too.
    EXPECT_EQ(UnsetRunLinks().size(), 13u);
    InstallLayerHooks();
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(UnsetRunLinks().empty()) << UnsetRunLinks().front();
    HazardLinks::ResetForTests();
    LevelFragWalls::ResetForTests();
    TileTrackLink::ResetForTests();
    ArchivingController::ScaleTween = nullptr;
}

// The routine families that read a link, driven with the links the start-up sets: each reaches
// the run's own ball, camera rig, constructor or the stand-in tween.
class RunLinksTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        CameraControl::ResetForTests();
        LevelFragWalls::ResetForTests();
        // Installed last, because the resets above would clear links set before them, and so that
        // the run's links replace those of the base fixture.
        InstallRunLinks();
    }
    void TearDown() override {
        CameraControl::ResetForTests();
        LevelFragWalls::ResetForTests();
        HazardFixture::TearDown();
    }
    // Frames of a quarter second, `seconds` in all.
    static void Run(float seconds) {
        // The small margin keeps rounding from adding a step. Run(0.75f) steps at 0, 0.25 and 0.5,
        // three in all; a length between quarters is rounded up, so 0.6 also takes three.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.25f) {
            engine::Engine::Step(0.25f);
        }
    }
};

TEST_F(RunLinksTest, ABreakingEnemyInTheBallsLaneShowsTheBallsShockWave) {
    EXPECT_EQ(HazardLinks::Lane(), -1);  // no ball yet
    Ball* ball = engine::GameObject::Create("Ball")->AddComponent<Ball>();
    ASSERT_EQ(Ball::Current(), ball);
    // The tile is placed by the ball's own tile number, which puts the enemy in the ball's lane.
    Tile* tile = Hazard(ball->TileNum());
    GiveClips(*tile, {"up"});
    auto* wave = ball->transform()->Find("ShockWave")->gameObject()->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(wave, nullptr);
    // Stopped first, so that the wave playing at the end can only come from the break.
    wave->Stop();
    // A shared static flag, raised only around the one step and lowered before the checks.
    TileBallLink::breakEnable = true;
    const int32_t row = Queue(*tile, TileAnimType::EnemyDestroyUp);
    AnimArgs args;
    args.StartBelow = 8;
    args.clip = "up";
    StepAt(ClipWindowRoutines::AnimateEnemyDestroy, row, *tile, 0.0f, args);
    TileBallLink::breakEnable = false;
    EXPECT_TRUE(tile->isBroken);
    EXPECT_TRUE(wave->isPlaying());
}

TEST_F(RunLinksTest, AimingHazardsAimAtTheCameraGroup) {
    auto* group = engine::GameObject::Create("CameraGroup");
    group->transform()->SetPosition(engine::Vector3(2.5f, 0.0f, -5.0f));
    CameraControl::mainCamGroup = group->transform();
    EXPECT_EQ(HazardLinks::CameraGroupPosition(), engine::Vector3(2.5f, 0.0f, -5.0f));

    Tile* turret = Hazard();
    turret->TypeVal = static_cast<int32_t>(TileVal::EnemyTurretRight);
    engine::Transform* body = Child(turret->RootTransform.Get(), "turret");
    engine::Transform* laser = Child(body, "laser");
    laser->gameObject()->AddComponent<engine::MeshRenderer>();
    turret->AnimPartTransforms = {body};
    turret->AltAnimTransform = laser;
    turret->AnimParticleSystem = GiveParticles(*turret, "particles");
    const int32_t row = Queue(*turret, TileAnimType::Turret);
    StepAt(TurbineRoutines::AnimateTurret, row, *turret, 6.0f);
    // Baseline for the comparison: the next step uses the same 6.0, and the test changes only the
    // group's height, from 0 to 20.
    const float before = laser->localEulerAngles().y;
    group->transform()->SetPosition(engine::Vector3(2.5f, 20.0f, -5.0f));
    StepAt(TurbineRoutines::AnimateTurret, row, *turret, 6.0f);
    EXPECT_GT(std::fabs(laser->localEulerAngles().y - before), 1.0f);  // it follows the group
}

// The door's particles carry no tween of their own here: they grow over the clip just played.
TEST_F(RunLinksTest, TheDoorsParticlesScaleUpOverItsClip) {
    Tile* tile = Hazard();
    engine::Animation* clips = GiveClips(*tile, {"anim1"});
    // Gives the clip a length of two seconds, which the tween's duration must match below.
    clips->AddClip("anim1", 2.0f);
    tile->AnimParticleSystem = GiveParticles(*tile, "particles");
    engine::Transform* particles = tile->AnimParticleSystem->transform();
    const int32_t row = Queue(*tile, TileAnimType::EnemyLv42Door);
    StepAt(ParticleSpinRoutines::AnimateEnemyLv42Door, row, *tile, 14.0f);
    StepAt(ParticleSpinRoutines::AnimateEnemyLv42Door, row, *tile, 12.0f);
    auto* tween = particles->gameObject()->GetComponent<engine::TweenScale>();
    ASSERT_NE(tween, nullptr);
    EXPECT_FLOAT_EQ(tween->duration, 2.0f);
    EXPECT_EQ(particles->localScale(), engine::Vector3(0.0f, 0.0f, 0.0f));
    Run(1.0f);
    // One second of the two-second tween has run, so the scale is halfway from 0 to 1.
    EXPECT_NEAR(particles->localScale().x, 0.5f, 1e-3f);
    // Brings the total to 2.5 seconds, past the tween's end, where the scale must stop at exactly
    // 1.
    Run(1.5f);
    EXPECT_EQ(particles->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
}

// The walls' lines carry their template's tweens: reset when the walls are built, played on the
// approach.
TEST_F(RunLinksTest, TheApproachedWallsLinesPlayTheirTweensAndBuiltOnesWait) {
    PoolItem* pool = Singleton<PoolRegistry>::GetInstance().GetPool(EPoolName::LevelFragWall);
    ASSERT_NE(pool, nullptr);
    LevelFragWalls::Clear();
    for (int i = 0; i < 2; ++i) {
        auto* wall = engine::GameObject::Create("suipian");
        for (const char* name : {"line (1)", "line (2)"}) {
            auto* tween = Child(wall->transform(), name)->gameObject()->AddComponent<engine::TweenScale>();
            // Neither end of the tween is 1, so a line whose scale was never touched passes
            // neither the reset check (0.5) nor the finished one (2.0).
            tween->from = engine::Vector3(0.5f, 1.0f, 1.0f);
            tween->to = engine::Vector3(2.0f, 1.0f, 1.0f);
            tween->duration = 0.5f;
            // Switched off here, so that a tween found enabled later was started by the approach.
            tween->SetEnabled(false);
        }
        pool->In(wall);
    }
    // These stubs replace the links SetUp installed, so the walls do not depend on the level table
    // or a built track.
    LevelFragWalls::WallSetOf = [](int32_t) { return 1; };
    TileTrackLink::WorldLength = [] { return 100; };
    LevelFragWalls walls(7);
    walls.Build();
    ASSERT_EQ(LevelFragWalls::s_wallObjects.size(), 2u);
    engine::Transform* line = LevelFragWalls::s_wallObjects[0]->transform()->Find("line (1)");
    ASSERT_NE(line, nullptr);
    auto* tween = line->gameObject()->GetComponent<engine::TweenScale>();
    EXPECT_FLOAT_EQ(line->localScale().x, 0.5f);  // reset, not played
    EXPECT_FALSE(tween->enabled());
    walls.PlayApproachEffect();
    EXPECT_TRUE(tween->enabled());
    // Longer than the half-second tween, so the approached wall's line has reached its end.
    Run(0.75f);
    EXPECT_FLOAT_EQ(line->localScale().x, 2.0f);
    engine::Transform* other = LevelFragWalls::s_wallObjects[1]->transform()->Find("line (1)");
    EXPECT_FLOAT_EQ(other->localScale().x, 0.5f);  // the next wall waits
    LevelFragWalls::Clear();
}

TEST_F(RunLinksTest, CopiedGroundComesFromTheConstructorsBoard) {
    // The board holds no tile at the copied index: the constructor, not the fixture's grid, answers.
    EXPECT_EQ(HazardLinks::CreateFakeGroundTile(mathutils::IntTrio(0, 10, 2), mathutils::IntTrio(0, 9, 2)), nullptr);
    // SetUp installs the link anew for each test, so the stub of the walls' test does not answer
    // here. No value is distinct from a set numbered 0.
    EXPECT_EQ(LevelFragWalls::WallSetOf(-5), std::nullopt);  // the table has no such level
}

}  // namespace
}  // namespace game
