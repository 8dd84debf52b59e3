/*
 * Checks routines that turn or raise parts of a hazard tile: the leaning tile, the rising road,
 * two enemy movements and the horizontal laser. Tiles are stepped through lists of distances ahead
 * of the ball, since some of the results build up over calls while others follow from the distance
 * alone. The laser test keeps one tile through all its frames, so their order matters there.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "HazardFixture.h"
#include "level/animation/TurningRoutines.h"

namespace game {
namespace {

class TurningRoutinesTest : public HazardFixture {};

// Brings an angle of 0 to 360 into the range up to 180 on either side, so a lean to the left reads
// as negative: 337.5 becomes -22.5.
float SignedY(engine::Transform* t) {
    float y = t->eulerAngles().y;
    return y > 180.0f ? y - 360.0f : y;
}

// The lean is applied once the tile is within 17 rows and then scaled by (d - 4) / 4 between eight
// and four rows. A lean of 40 is 20 at six rows, and -30 is -22.5 at seven. Without a lean value
// the tile is not marked as initialised, however close it gets.
TEST_F(TurningRoutinesTest, LeaningTileStraightensBetweenEightAndFourRows) {
    struct Case {
        std::optional<float> lean;
        std::vector<float> ds;
        float angle;
        bool init;
    };
    const std::vector<Case> cases = {
        {std::nullopt, {10.0f, 3.0f}, 0.0f, false},
        {40.0f, {18.0f}, 0.0f, false},  // beyond 17 rows: untouched
        {40.0f, {12.0f}, 40.0f, true},
        {40.0f, {8.0f}, 40.0f, true},
        {40.0f, {6.0f}, 20.0f, true},
        {40.0f, {4.0f}, 0.0f, true},
        {40.0f, {3.0f}, 0.0f, true},  // lean and straighten in one call
        {-30.0f, {12.0f, 7.0f}, -22.5f, true},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->yAngle = c.lean;
        int32_t row = Queue(*tile, TileAnimType::Rotation);
        for (float d : c.ds) {
            StepAt(TurningRoutines::AnimateRotation, row, *tile, d);
        }
        EXPECT_NEAR(SignedY(tile->transform()), c.angle, 1e-3f) << c.ds.back();
        EXPECT_EQ(tile->yAngleIsInit, c.init) << c.ds.back();
    }
}

// The road moves 0.2 per call whatever the distance, so three calls at the same d = 5 give -0.6,
// and it stops at -3. The take-back has reached 0.3 by its second step and stays there. The
// floater's height follows the distance instead: 3 at five rows and 6 at two, with the second
// floor 6 lower in z, which makes 3 into -3.
TEST_F(TurningRoutinesTest, FixedStepsPerFrameAndTheFloatersFall) {
    struct Case {
        AnimRoutines::Fn routine;
        bool addition;  // the moved part is the addition, else the animated part
        bool secondFloor;
        std::vector<float> ds;
        float z;
    };
    const std::vector<Case> cases = {
        {TurningRoutines::AnimateRoadUp, false, false, {6.0f, -2.0f}, 0.0f},
        {TurningRoutines::AnimateRoadUp, false, false, {5.0f, 5.0f, 5.0f}, -0.6f},
        {TurningRoutines::AnimateRoadUp, false, false, std::vector<float>(20, 1.0f), -3.0f},  // 15 steps of 0.2 end just below -3 in floats
        {TurningRoutines::AnimateEnemyLv9TakeBack, true, false, {4.0f}, 0.0f},
        {TurningRoutines::AnimateEnemyLv9TakeBack, true, false, {3.0f, 2.0f}, 0.3f},
        {TurningRoutines::AnimateEnemyLv9TakeBack, true, false, {3.0f, 2.0f, 1.0f, 0.0f}, 0.3f},
        {TurningRoutines::AnimateEnemyFloaterAirFallGround, false, false, {9.0f}, 0.0f},
        {TurningRoutines::AnimateEnemyFloaterAirFallGround, false, false, {5.0f}, 3.0f},
        {TurningRoutines::AnimateEnemyFloaterAirFallGround, false, true, {5.0f}, -3.0f},
        {TurningRoutines::AnimateEnemyFloaterAirFallGround, false, false, {2.0f}, 6.0f},
        {TurningRoutines::AnimateEnemyFloaterAirFallGround, false, true, {1.5f, 0.5f}, -6.0f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->IsSecondFloor = c.secondFloor;
        engine::Transform* part = Child(tile->RootTransform.Get(), "part");
        if (c.addition) {
            tile->SetAdditionTransform(part);
        } else {
            tile->AnimTransform = part;
        }
        // The type only gets the tile a row. The routine under test is called directly, so one
        // type serves for all cases.
        int32_t row = Queue(*tile, TileAnimType::RoadUp);
        for (float d : c.ds) {
            StepAt(c.routine, row, *tile, d);
        }
        EXPECT_NEAR(part->localPosition().z, c.z, 1e-4f) << c.ds.size() << " steps to " << c.ds.back();
    }
}

TEST_F(TurningRoutinesTest, HorizontalLaserBurnsNearTheBallAndFacesTheCamera) {
    Tile* tile = Hazard();
    tile->AnimParticleSystem = GiveParticles(*tile, "laser");
    tile->AnimParticleSystem->gameObject()->SetActive(false);
    tile->AltAnimTransform = Child(tile->RootTransform.Get(), "aim");
    // Placed relative to the aim itself, so the offset is one unit in y and z wherever the tile
    // stands.
    HazardLinks::CameraGroupPosition = [tile] { return tile->AltAnimTransform->position() + engine::Vector3(0, 1, 1); };
    int32_t row = Queue(*tile, TileAnimType::EnemyRedLaserH);
    struct Frame {
        float d;
        bool on;
        int plays;  // started again each time the row comes back into the band
    };
    // Creating the particles may already have counted as a play, so the frames are compared with
    // this starting count.
    const int added = tile->AnimParticleSystem->playCount();
    // The band is open at both ends: 10 and -1 are off. Going from 9.9 to 0 must not start the
    // particles again, while leaving the band and returning at 5 must.
    const std::vector<Frame> frames = {{10.0f, false, 0}, {9.9f, true, 1}, {0.0f, true, 1}, {-1.0f, false, 1}, {5.0f, true, 2}};
    for (const Frame& f : frames) {
        StepAt(TurningRoutines::AnimateEnemyLaserH, row, *tile, f.d);
        EXPECT_EQ(Active(tile->AnimParticleSystem.Get()), f.on) << f.d;
        EXPECT_EQ(tile->AnimParticleSystem->playCount() - added, f.plays) << f.d;
    }
    // (dz, dy) = (1, 1): atan2 gives 45 degrees, less 180.
    EXPECT_NEAR(SignedY(tile->AltAnimTransform.Get()), 45.0f - 180.0f, 1e-3f);
}

}  // namespace
}  // namespace game
