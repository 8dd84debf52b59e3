/*
 * Checks the turbine, radio tower, turret and switcher routines by stepping a single hazard tile
 * at chosen distances d ahead of the ball. Some cases walk the same queued row through several
 * distances, because what a routine does near the ball can depend on whether it was already
 * stepped further away. Rotation depends on the frame time as well as on distance, so the fixture
 * advances the engine clock before the tests run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HazardFixture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Renderer.h"
#include "level/TileVal.h"
#include "level/animation/TurbineRoutines.h"

namespace game {
namespace {

class TurbineRoutinesTest : public HazardFixture {
protected:
    void SetUp() override {
        HazardFixture::SetUp();
        // Gives a frame time of 0.1 s, without which a turn per second would come out as no turn
        // at all. It follows the base setup so that nothing done there can undo it.
        engine::Engine::Step(0.1f);
    }
};

// Beyond ten rows the rotor idles at 55 degrees a second, which is 5.5 in this frame, and the part
// is left alone at its marker height of 9. At exactly ten rows the speed starts again from 0; by
// three rows it is 1100 a second, 110 in the frame, with the part at -0.5, and it stays there
// closer in.
TEST_F(TurbineRoutinesTest, TurbineIdlesFarAndSpeedsUpInsideTenRows) {
    struct Case {
        float d;
        float degrees;  // over a frame of 0.1 s
        float partZ;
    };
    const std::vector<Case> cases = {
        {12.0f, 5.5f, 9.0f}, {10.0f, 0.0f, 0.0f}, {3.0f, 110.0f, -0.5f}, {2.0f, 110.0f, -0.5f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->AnimTransform = Child(tile->RootTransform.Get(), "rotor");
        tile->AnimPartTransforms = {Child(tile->RootTransform.Get(), "part")};
        tile->AnimPartTransforms[0]->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 9.0f));
        int32_t row = Queue(*tile, TileAnimType::Turbine);
        StepAt(TurbineRoutines::AnimateTurbine, row, *tile, c.d);
        EXPECT_NEAR(tile->AnimTransform->localEulerAngles().y, c.degrees, 1e-2f) << c.d;
        EXPECT_NEAR(tile->AnimPartTransforms[0]->localPosition().z, c.partZ, 1e-4f) << c.d;
    }
}

// The particles are started by a step beyond ten rows, so a tower first stepped at 9 sounds and
// ends without them. The sound belongs to the approach: at -2 the entry ends silently, and at -1
// nothing happens yet.
TEST_F(TurbineRoutinesTest, RadioTowerStartsFarSoundsWithinTenRowsAndEnds) {
    struct Case {
        std::vector<float> ds;
        bool playing;
        int sounds;
        bool removed;
    };
    const std::vector<Case> cases = {
        {{12.0f}, true, 0, false},
        {{12.0f, 9.9f}, true, 1, true},
        {{9.0f}, false, 1, true},
        {{-2.0f}, false, 0, true},
        {{-1.0f}, false, 0, false},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->TileParticle = GiveParticles(*tile, "signal");
        int32_t row = Queue(*tile, TileAnimType::RadioTower);
        for (float d : c.ds) {
            StepAt(TurbineRoutines::AnimateRadioTower, row, *tile, d);
        }
        EXPECT_EQ(tile->TileParticle->isPlaying(), c.playing) << c.ds.back();
        EXPECT_EQ(Sounds(*tile), c.sounds) << c.ds.back();
        EXPECT_EQ(Removing(row), c.removed) << c.ds.back();
    }
}

// Coming from 8 rows the turret makes its rising sound, and the beam with its own sound follows by
// 4.5 but not yet at 5. First stepped at 6, it still fires but stays silent. The left turret has
// the same beam mirrored by a negative y scale.
TEST_F(TurbineRoutinesTest, TurretRisesFiresAndMirrorsItsBeam) {
    struct Case {
        TileVal type;
        std::vector<float> ds;
        int sounds;
        int altSounds;
        bool beam;
        float scaleY;
    };
    const std::vector<Case> cases = {
        {TileVal::EnemyTurretRight, {8.0f, 4.5f}, 1, 1, true, 1.0f},
        {TileVal::EnemyTurretLeft, {8.0f, 4.5f}, 1, 1, true, -1.0f},
        {TileVal::EnemyTurretRight, {6.0f, 4.5f}, 0, 0, true, 1.0f},  // first stepped inside 7 rows
        {TileVal::EnemyTurretRight, {8.0f, 5.0f}, 1, 0, false, 1.0f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->TypeVal = static_cast<int32_t>(c.type);
        engine::Transform* turret = Child(tile->RootTransform.Get(), "turret");
        engine::Transform* laser = Child(turret, "laser");
        auto* renderer = laser->gameObject()->AddComponent<engine::MeshRenderer>();
        // Beam and particles start switched off, so finding them on proves that the routine fired.
        renderer->SetEnabled(false);
        // Not handed to the tile, so the routine can reach it only through the turret's children.
        // Its name and place in the hierarchy are part of the setup.
        engine::Transform* body = Child(turret, "turret_body");
        tile->AnimPartTransforms = {turret};
        tile->AltAnimTransform = laser;
        tile->AnimParticleSystem = GiveParticles(*tile, "particles");
        tile->AnimParticleSystem->gameObject()->SetActive(false);
        HazardLinks::CameraGroupPosition = [] { return engine::Vector3(2.5f, 0.0f, -5.0f); };
        int32_t row = Queue(*tile, TileAnimType::Turret);
        for (float d : c.ds) {
            StepAt(TurbineRoutines::AnimateTurret, row, *tile, d);
        }
        EXPECT_EQ(Sounds(*tile), c.sounds);
        EXPECT_EQ(AltSounds(*tile), c.altSounds);
        EXPECT_EQ(renderer->enabled(), c.beam);
        EXPECT_EQ(Active(tile->AnimParticleSystem.Get()), c.beam);
        EXPECT_EQ(tile->AnimParticleSystem->isPlaying(), c.beam);
        EXPECT_EQ(laser->localScale().y, c.scaleY);
        if (c.beam) {
            // Firing pushes the body back by 0.03 from its rest position.
            EXPECT_EQ(body->localPosition(), engine::Vector3(0.0f, -0.03f, 0.0f));
        }
    }
}

// Above five rows the top is set to its rest position, and below five it slides: 0.75 rows in it
// is half way, and at three rows it is a full unit over. At exactly five neither applies.
// Directions other than Left and Right are checked with Top, which leaves the transform alone.
TEST_F(TurbineRoutinesTest, SwitcherSlidesTowardItsDirection) {
    struct Case {
        Direction direction;
        float d;
        float x;  // 9: untouched
    };
    const std::vector<Case> cases = {
        {Direction::Right, 6.0f, 0.0f}, {Direction::Right, 4.25f, 0.5f}, {Direction::Right, 3.0f, 1.0f},
        {Direction::Left, 3.0f, -1.0f}, {Direction::Top, 3.0f, 9.0f},    {Direction::Right, 5.0f, 9.0f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = Hazard();
        tile->direction = c.direction;
        tile->AnimTransform = Child(tile->RootTransform.Get(), "top");
        tile->AnimTransform->SetLocalPosition(engine::Vector3(9.0f, 0.0f, 0.0f));
        int32_t row = Queue(*tile, TileAnimType::Switcher);
        StepAt(TurbineRoutines::AnimateSwitcher, row, *tile, c.d);
        EXPECT_NEAR(tile->AnimTransform->localPosition().x, c.x, 1e-4f) << c.d;
        // A step that touches the top also sets its z to -1, so the marker cases are left out.
        if (c.x != 9.0f) {
            EXPECT_NEAR(tile->AnimTransform->localPosition().z, -1.0f, 1e-4f);
        }
    }
}

}  // namespace
}  // namespace game
