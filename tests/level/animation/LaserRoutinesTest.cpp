/*
 * Checks the laser, flood laser and spotlight routines: charging, the single shot and the cells it
 * burns, the motion of head and parts afterwards, stereo pan and the switching of the addition's
 * look. The laser depends on order: a step farther out has to charge it before a step below 5 rows
 * can fire it, so the tests step from far to near on one tile. Laser builds that tile and leaves
 * its emitter and animator in the fixture's members, where the tests read what the routine did to
 * them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "HazardFixture.h"
#include "engine/scene/ParticleEmitter.h"
#include "level/animation/LaserRoutines.h"

namespace game {
namespace {

class LaserRoutinesTest : public HazardFixture {
protected:
    // Builds a laser tile and queues it, handing back the queue row through animRow. The emitter
    // starts switched off, so a later true can only come from the routine. The emitter and
    // animator members point at the newest tile's components, so they must be read before the next
    // call.
    Tile* Laser(int32_t row, int32_t& animRow, bool secondFloor = false) {
        Tile* tile = Hazard(2, row);
        tile->IsSecondFloor = secondFloor;
        tile->AnimTransform = Child(tile->RootTransform.Get(), "head");
        tile->AltAnimTransform = Child(tile->RootTransform.Get(), "glow");
        emitter = tile->AltAnimTransform->gameObject()->AddComponent<engine::ParticleEmitter>();
        emitter->emit = false;
        animator = tile->AltAnimTransform->gameObject()->AddComponent<engine::ParticleAnimator>();
        tile->AnimPartTransforms = {Child(tile->AnimTransform.Get(), "part")};
        // Lets the beam burn rows where the test made no tile: the link answers with a new tile at
        // the second index, and HeatCells can then find it.
        HazardLinks::CreateFakeGroundTile = [this](mathutils::IntTrio, mathutils::IntTrio at) { return NewTile(at); };
        animRow = Queue(*tile, TileAnimType::Laser);
        return tile;
    }
    // Counts tiles of one danger type in column 2 over 20 rows, from the given row downwards. That
    // is five more than the longest beam expected, so a beam that ran too far would raise the
    // count. Rows without a tile count as nothing.
    int HeatCells(int32_t from, TileDangerType type) {
        int n = 0;
        for (int32_t r = from; r > from - 20; --r) {
            Tile* t = TileExternals::TileAt(mathutils::IntTrio(0, r, 2));
            n += t != nullptr && t->dangerType == type ? 1 : 0;
        }
        return n;
    }
    engine::ParticleEmitter* emitter = nullptr;
    engine::ParticleAnimator* animator = nullptr;
};

TEST_F(LaserRoutinesTest, LaserChargesFiresOnceAndBurnsItsBeam) {
    struct Case {
        AnimRoutines::Fn routine;
        int32_t row;
        bool secondFloor;
        bool charged;
        TileDangerType danger;
        int cells;
    };
    // The beam covers 15 cells unless its segment ends first: from row 3 only rows 3, 2, 1 and 0
    // are left, so 4. On the second floor the plain laser burns with SecondHeat, but the flood
    // laser still with Heat.
    const std::vector<Case> cases = {
        {LaserRoutines::AnimateLaser, 20, false, true, TileDangerType::Heat, 15},
        {LaserRoutines::AnimateLaser, 3, false, true, TileDangerType::Heat, 4},  // rows 0 to 3 of its segment
        {LaserRoutines::AnimateLaser, 20, true, true, TileDangerType::SecondHeat, 15},
        {LaserRoutines::AnimateFloodLaser, 20, true, true, TileDangerType::Heat, 15},
        {LaserRoutines::AnimateLaser, 20, false, false, TileDangerType::Heat, 0},  // never charged: never fires
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        // The last case expects no burnt cell at row 20, where earlier cases burned theirs, so
        // tiles left in the grid would spoil its count.
        grid.clear();
        shakes.clear();
        int32_t row = 0;
        Tile* tile = Laser(c.row, row, c.secondFloor);
        if (c.charged) {
            StepAt(c.routine, row, *tile, 15.0f);
            EXPECT_EQ(Sounds(*tile), 1);
            EXPECT_TRUE(emitter->emit);
            // Exactly 5 rows still belongs to the charge, so the shot's sound on the second player
            // must not have played.
            StepAt(c.routine, row, *tile, 5.0f);  // still charging
            EXPECT_NEAR(emitter->minEmission, 50.0f, 1e-3f);
            EXPECT_EQ(AltSounds(*tile), 0);
        }
        // Two steps below 5 rows: the first fires, the second must add no sound, shake or cells.
        // In the uncharged case 4.9 is the first step of all, so neither fires.
        StepAt(c.routine, row, *tile, 4.9f);
        StepAt(c.routine, row, *tile, 4.8f);
        EXPECT_EQ(HeatCells(c.row, c.danger), c.cells) << c.row;
        EXPECT_EQ(AltSounds(*tile), c.charged ? 1 : 0);
        EXPECT_EQ(shakes.size(), c.charged ? 1u : 0u);
        if (c.charged) {
            EXPECT_TRUE(shakes[0].withEffect);
            EXPECT_FALSE(emitter->emit);
            EXPECT_EQ(animator->rndForce, engine::Vector3(100.0f, 0.0f, 100.0f));
        }
    }
}

TEST_F(LaserRoutinesTest, HeadAndPartsAfterTheShot) {
    struct Frame {
        float d;
        float z;
        float partX;  // 9: not checked
        bool removed;
        std::optional<engine::Vector3> partTurn;  // the parts' local angles
        int switches;              // of the addition's look: to firing at the shot, back behind the ball
    };
    struct Case {
        AnimRoutines::Fn routine;
        std::vector<Frame> frames;
    };
    const engine::Vector3 across(0.0f, -90.0f, 0.0f);
    const engine::Vector3 straight(0.0f, 0.0f, 0.0f);
    const engine::Vector3 over(180.0f, 0.0f, 0.0f);
    // The shot turns the look once and passing the ball turns it again, so the count goes from 1
    // to 2 for the plain laser, which is removed after -1 but not at it. The flood laser keeps its
    // parts turned over and stays queued even at -3. At -0.5 the parts are between two poses, so
    // neither their place nor their turn is compared.
    const std::vector<Case> cases = {
        {LaserRoutines::AnimateLaser,
         {{4.5f, 1.0f, 0.0f, false, across, 1},
          {0.0f, 0.0f, 0.0f, false, across, 1},
          {-0.5f, 0.0f, 9.0f, false, std::nullopt, 2},
          {-1.0f, 0.0f, 0.05f, false, straight, 2},
          {-1.1f, 0.0f, 0.05f, true, straight, 2}}},
        {LaserRoutines::AnimateFloodLaser,
         {{4.5f, 1.0f, 9.0f, false, over, 1}, {-3.0f, 0.0f, 9.0f, false, over, 1}}},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        int32_t row = 0;
        Tile* tile = Laser(20, row);
        auto* look = new CountingSwitch(2);
        tile->tileAdditionSwitch.reset(look);
        tile->IsAdditionSwitchable = true;
        // Without this step the laser would not be charged, and the first frame at 4.5 could not
        // be the shot.
        StepAt(c.routine, row, *tile, 5.0f);  // charged
        for (const Frame& f : c.frames) {
            StepAt(c.routine, row, *tile, f.d);
            EXPECT_NEAR(tile->AnimTransform->localPosition().z, f.z, 1e-3f) << f.d;
            if (f.partX != 9.0f) {
                EXPECT_NEAR(tile->AnimPartTransforms[0]->localPosition().x, f.partX, 1e-4f) << f.d;
            }
            EXPECT_EQ(Removing(row), f.removed) << f.d;
            if (f.partTurn) {
                // Measures the angle between the two rotations, since a half turn about x can also
                // be read as other Euler triples.
                EXPECT_NEAR(engine::Quaternion::Angle(tile->AnimPartTransforms[0]->localRotation(),
                                                      engine::Quaternion::Euler(*f.partTurn)),
                            0.0f, 0.05f)
                    << f.d;
            }
            EXPECT_EQ(look->nexts, f.switches) << f.d;
        }
    }
}

TEST_F(LaserRoutinesTest, StereoPanFollowsTheHeadAgainstTheBall) {
    struct Case {
        float ballX;
        float pan;
    };
    // The head stands at x 2.5. A ball 1.5 to its left gives a pan of 0.5; at 4.5 to either side
    // the pan is at its limit, 1 or -1.
    const std::vector<Case> cases = {{2.5f, 0.0f}, {-2.0f, 1.0f}, {7.0f, -1.0f}, {1.0f, 0.5f}};
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        int32_t row = 0;
        Tile* tile = Laser(20, row);
        tile->AnimTransform->SetPosition(engine::Vector3(2.5f, 20.0f, 0.0f));
        ball.position.x = c.ballX;
        StepAt(LaserRoutines::AnimateLaser, row, *tile, 20.0f);
        EXPECT_NEAR(tile->AudioPlayer->panStereo, c.pan, 1e-4f) << c.ballX;
        EXPECT_NEAR(tile->AltAudioPlayer->panStereo, c.pan, 1e-4f) << c.ballX;
    }
}

TEST_F(LaserRoutinesTest, SpotlightSwingsAndSwitchesItsAdditionOnce) {
    GameManagerState::WorldNum = 50;
    Tile* tile = Hazard();
    tile->AnimTransform = Child(tile->RootTransform.Get(), "beam");
    auto* look = new CountingSwitch(2);
    tile->tileAdditionSwitch.reset(look);
    tile->IsAdditionSwitchable = true;
    int32_t row = Queue(*tile, TileAnimType::Spotlight);
    float widest = 0.0f;
    // Steps of 0.25 are exact in floating point, so d hits 15 precisely and the switch is tested
    // right on its edge.
    for (float d = 30.0f; d > 0.0f; d -= 0.25f) {
        StepAt(LaserRoutines::AnimateSpotlight, row, *tile, d);
        float z = tile->AnimTransform->localEulerAngles().z;
        // Turns the 0..360 reading into the size of the swing, so 330 counts as 30 to the other
        // side.
        widest = std::max(widest, z > 180.0f ? 360.0f - z : z);
        EXPECT_EQ(look->nexts, d <= 15.0f ? 1 : 0) << d;  // switched on coming within 15 rows, once
    }
    // The samples may miss the very peak of the swing, hence the wide tolerance.
    EXPECT_NEAR(widest, 30.0f, 0.1f);
}

}  // namespace
}  // namespace game
