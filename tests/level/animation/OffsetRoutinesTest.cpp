/*
 * Checks the routines that shift, turn or bob a tile's addition, clip model or ground by distance,
 * along with the monocycle and the clown. Some results follow from the distance alone, while
 * others need an entry stage set by an earlier, farther step, so the cases list whole sequences of
 * distances and many compare the stage too. Shared routines take their amounts from AnimArgs, and
 * start values such as -1 or 9 reveal whether a transform was written at all.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HazardFixture.h"
#include "engine/scene/Time.h"
#include "level/animation/OffsetRoutines.h"

namespace game {
namespace {

class OffsetRoutinesTest : public HazardFixture {};

TEST_F(OffsetRoutinesTest, AdditionAdvancesOneUnitPerRowUpToItsCount) {
    struct Case {
        int32_t count;
        float d;
        float y;
    };
    // Within 5 rows of the ball the height is 5 - d, capped at the count: with 3, a distance of 3
    // gives 2, and both 2 and -5 give 3. Both ends of the range belong to it, but 5.1 and -5.1
    // leave the addition alone.
    const std::vector<Case> cases = {
        {3, 5.0f, 0.0f}, {3, 3.0f, 2.0f}, {3, 2.0f, 3.0f}, {3, -5.0f, 3.0f}, {3, 5.1f, -1.0f}, {3, -5.1f, -1.0f},
        {5, -5.0f, 5.0f}, {1, 4.5f, 0.5f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        engine::Transform* addition = Child(tile->RootTransform.Get(), "addition");
        addition->SetLocalPosition(engine::Vector3(0.0f, -1.0f, 0.0f));  // -1: untouched
        tile->SetAdditionTransform(addition);
        int32_t row = Queue(*tile, TileAnimType::EnemyLv37Forward3Tile);
        AnimArgs args;
        args.count = c.count;
        StepAt(OffsetRoutines::AdditionAdvanceSlot, row, *tile, c.d, args);
        EXPECT_NEAR(addition->localPosition().y, c.y, 1e-5f) << c.count << " at " << c.d;
    }
}

TEST_F(OffsetRoutinesTest, SlideHomePlacesFarAndSettlesNearIntoTheOrigin) {
    struct Case {
        bool clip;
        std::vector<float> ds;
        float x;  // of the moved part after the steps, offset (1, 0, 0)
        int stage;
    };
    // Gives Time the values of a real frame. They don't change again in this test, so each
    // settling step keeps the same share.
    engine::Engine::Step(0.02f);
    // Computed with the routine's own smoothing and the engine's current times, so the table needs
    // no fixed number for it.
    const float keep =
        OffsetRoutines::SmoothHome(engine::Vector3(1.0f, 0.0f, 0.0f), engine::Time::deltaTime(),
                                   engine::Time::smoothDeltaTime())
            .x;
    // Settling happens per step, not by distance: the step at 5 keeps one share of the offset and
    // the step at 4 a share of that, hence keep * keep. 6 rows is still too far to settle, while
    // exactly HomeBelow is near enough.
    const std::vector<Case> cases = {
        {false, {11.0f}, 1.0f, 1},
        {false, {11.0f, 6.0f}, 1.0f, 1},
        {false, {11.0f, 5.0f}, keep, 1},
        {false, {11.0f, 5.0f, 4.0f}, keep * keep, 1},
        {false, {10.0f, 5.0f}, 0.0f, 0},  // first stepped at 10 rows: never displaced
        {true, {11.0f, 5.0f}, keep, 1},
        {true, {10.0f}, 0.0f, 0},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        engine::Transform* moved;
        if (c.clip) {
            // The clip variant moves the animation's own transform, so that is the one to watch;
            // it starts hidden to show that placing it also activates it.
            moved = GiveClips(*tile, {"anim1"})->transform();
            moved->gameObject()->SetActive(false);
        } else {
            moved = Child(tile->RootTransform.Get(), "addition");
            tile->SetAdditionTransform(moved);
        }
        int32_t row = Queue(*tile, TileAnimType::EnemyLv46TileMoveLeft);
        AnimArgs args;
        args.offsetX = 1.0f;
        args.HomeBelow = 5.0f;
        for (float d : c.ds) {
            StepAt(c.clip ? OffsetRoutines::ClipSlideHomeSlot : OffsetRoutines::AdditionSlideHomeSlot, row, *tile, d,
                   args);
        }
        EXPECT_NEAR(moved->localPosition().x, c.x, 1e-3f) << c.clip << " " << c.ds.back();
        EXPECT_EQ(TileAnimator::GetRow(row).GetEntry(0).GetStage(), c.stage);
        if (c.clip) {
            // The clip starts on the step that places the model, so its play count equals the
            // stage, 0 or 1, and later settling steps don't restart it.
            EXPECT_EQ(tile->newAnimTrasFromAnimation->PlayCount("anim1"), c.stage);
            EXPECT_EQ(Active(tile->newAnimTrasFromAnimation.Get()), c.stage == 1);  // shown where it is placed
        }
    }
}

TEST_F(OffsetRoutinesTest, SmoothingKeepsItsShareAndNeverDividesByAZeroSmoothingTime) {
    // With the frame time equal to the smoothing time: (1 + 2) / (1 + 2 + 1.92 + 1.88) stays.
    EXPECT_NEAR(OffsetRoutines::SmoothHome(engine::Vector3(1.0f, 0.0f, 0.0f), 0.02f, 0.02f).x, 0.4411765f, 1e-5f);
    // With a smoothing time of 0 the whole offset is gone in one step, and the result must be a
    // number, not NaN.
    engine::Vector3 p = OffsetRoutines::SmoothHome(engine::Vector3(1.0f, 2.0f, 3.0f), 0.02f, 0.0f);
    EXPECT_FALSE(std::isnan(p.x));
    EXPECT_NEAR(p.magnitude(), 0.0f, 1e-3f);
}

TEST_F(OffsetRoutinesTest, AltTurnSnapsFarTurnsBackAndLandsOnce) {
    struct Case {
        std::vector<float> ds;
        float z;
        int stage;
    };
    // The small margin keeps a half turn read as 180.0001 from becoming -179.9999.
    auto angle = [](engine::Transform* t) {
        float z = t->eulerAngles().z;
        return z > 180.0f + 1e-3f ? z - 360.0f : z;
    };
    // Between the ends the angle fits 180 * (d - 2) / 5: 4.5 gives 90 and 5 gives 108. Landing at
    // 0 needs stage 1, which only a far step sets, so the tile first seen at 5 still has its 108
    // at 1 row.
    const std::vector<Case> cases = {
        {{8.0f}, 180.0f, 1},
        {{8.0f, 4.5f}, 90.0f, 1},
        {{8.0f, 4.5f, 1.9f}, 0.0f, 2},
        {{5.0f}, 108.0f, 0},       // first stepped inside: only the formula
        {{5.0f, 1.0f}, 108.0f, 0}, // and never snaps back
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->AltAnimTransform = Child(tile->RootTransform.Get(), "alt");
        int32_t row = Queue(*tile, TileAnimType::EnemyLv44_LeftTop);
        AnimArgs args;
        args.angle = 180.0f;
        for (float d : c.ds) {
            StepAt(OffsetRoutines::AltTurnSlot, row, *tile, d, args);
        }
        EXPECT_NEAR(angle(tile->AltAnimTransform.Get()), c.z, 1e-2f) << c.ds.back();
        EXPECT_EQ(TileAnimator::GetRow(row).GetEntry(0).GetStage(), c.stage);
    }
}

TEST_F(OffsetRoutinesTest, GroundBobsOnATriangleWave) {
    struct Case {
        bool upward;
        float d;
        float y;
    };
    // The wave repeats every 8 rows: 0 at 0, 8 and 16, full height at 4 and 12, and half of it at
    // 2. It goes on behind the ball, where -4 is again a full -1. At 16.5 the ground keeps the 9
    // it was given.
    const std::vector<Case> cases = {
        {false, 12.0f, -1.0f}, {false, 4.0f, -1.0f}, {false, 8.0f, 0.0f}, {false, 0.0f, 0.0f}, {false, -4.0f, -1.0f},
        {false, 2.0f, -0.5f},  {true, 12.0f, 1.0f},  {true, 4.0f, 1.0f},  {true, 16.0f, 0.0f}, {true, 16.5f, 9.0f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        engine::Transform* geo = Child(tile->RootTransform.Get(), "geo");
        geo->SetLocalPosition(engine::Vector3(0.0f, 9.0f, 0.0f));
        tile->SetGeoTransform(geo);
        int32_t row = Queue(*tile, TileAnimType::GroundTileBefore);
        StepAt(c.upward ? OffsetRoutines::AnimateGroundTileAfter : OffsetRoutines::AnimateGroundTileBefore, row, *tile,
               c.d);
        EXPECT_NEAR(geo->localPosition().y, c.y, 1e-4f) << c.upward << " at " << c.d;
    }
}

TEST_F(OffsetRoutinesTest, MonocycleRidesSwitchesClipsAndLeavesBehindTheBall) {
    struct Case {
        int world;
        std::vector<float> ds;
        float x;
        int anim1;
        int anim2;
        bool removed;
    };
    // The ride is 15 rows long in world 42 and 12 in world 1. With a travel of 2, 12 rows in world
    // 42 gives -2 * 3 / 15 = -0.4, and 9 rows in world 1 gives -2 * 3 / 12 = -0.5. At -4 it stands
    // where the step at 3 left it; at -5 it is put back to 0 and removed, provided it had started.
    const std::vector<Case> cases = {
        {42, {15.0f}, 0.0f, 0, 0, false},  // u = 1: offset 0, not started
        {42, {12.0f}, -0.4f, 1, 0, false},
        {1, {12.0f}, 0.0f, 0, 0, false},
        {1, {9.0f}, -0.5f, 1, 0, false},
        {1, {9.0f, 3.0f}, -1.5f, 1, 1, false},
        {1, {9.0f, 3.0f, -4.0f}, -1.5f, 1, 1, false},
        {1, {9.0f, 3.0f, -5.0f}, 0.0f, 1, 1, true},
        {1, {3.0f, -5.0f}, -1.5f, 0, 0, false},  // never started: never put back
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        GameManagerState::WorldNum = c.world;
        Tile* tile = Hazard();
        engine::Animation* animation = GiveClips(*tile, {"anim1", "anim2"});
        tile->SetAdditionTransform(Child(tile->RootTransform.Get(), "addition"));
        tile->AdditionTransform()->gameObject()->SetActive(false);
        int32_t row = Queue(*tile, TileAnimType::EnemyLv42MonocycleLeft);
        AnimArgs args;
        args.travel = 2.0f;
        for (float d : c.ds) {
            StepAt(OffsetRoutines::MonocycleSlot, row, *tile, d, args);
        }
        EXPECT_NEAR(animation->transform()->localPosition().x, c.x, 1e-4f) << c.world << " " << c.ds.back();
        EXPECT_EQ(animation->PlayCount("anim1"), c.anim1);
        EXPECT_EQ(animation->PlayCount("anim2"), c.anim2);
        EXPECT_EQ(Removing(row), c.removed);
        EXPECT_EQ(Active(tile->AdditionTransform()), c.anim1 == 1 && !c.removed);  // shown while it rides
    }
}

TEST_F(OffsetRoutinesTest, ClownDropsSoundsAndPlaysItsChildClip) {
    Tile* tile = Hazard();
    tile->SetAdditionTransform(Child(tile->RootTransform.Get(), "addition"));
    tile->AdditionTransform()->gameObject()->SetActive(false);
    tile->AnimTransform = Child(tile->RootTransform.Get(), "clown");
    // The clip player sits on a child of the clown, so GiveClips, which hangs it on the tile,
    // doesn't fit here.
    auto* child = Child(tile->AnimTransform.Get(), "level_42_xiaochou02")->gameObject()->AddComponent<engine::Animation>();
    child->playAutomatically = false;
    child->AddClip("anim1", 1.0f);
    int32_t row = Queue(*tile, TileAnimType::BeanLv42ClownDown);
    struct Frame {
        float d;
        float z;
        int sounds;
        int plays;
        int stage;
    };
    // The clown moves 0.3 per row from 12 rows on: 7 gives -3.5 + 0.3 * 5 = -2 and 2.1 gives
    // -0.53. At 2 rows the clip starts and the movement has ended, so z stays at the -0.53 of the
    // step before instead of reaching -0.5. Each stage adds its effect once: the sound at 6, the
    // clip at 2, the removal at -5.
    const std::vector<Frame> frames = {
        {13.0f, -3.5f, 0, 0, 1}, {12.0f, -3.5f, 0, 0, 1}, {7.0f, -2.0f, 0, 0, 1}, {6.0f, -1.7f, 1, 0, 2},
        {2.1f, -0.53f, 1, 0, 2}, {2.0f, -0.53f, 1, 1, 3}, {-5.0f, -0.53f, 1, 1, 4},
    };
    for (const Frame& f : frames) {
        StepAt(OffsetRoutines::AnimateBeanLv42ClownDown, row, *tile, f.d);
        EXPECT_NEAR(tile->AnimTransform->localPosition().z, f.z, 1e-4f) << f.d;
        EXPECT_EQ(Sounds(*tile), f.sounds) << f.d;
        EXPECT_EQ(child->PlayCount("anim1"), f.plays) << f.d;
        EXPECT_EQ(TileAnimator::GetRow(row).GetEntry(0).GetStage(), f.stage) << f.d;
        EXPECT_EQ(Active(tile->AdditionTransform()), f.d > -5.0f) << f.d;
    }
    EXPECT_TRUE(Removing(row));
    EXPECT_FALSE(Active(tile->AdditionTransform()));
}

}  // namespace
}  // namespace game
