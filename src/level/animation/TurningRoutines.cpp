/*
 * Each routine reads the row's distance once, returns or switches off outside its own window, and
 * writes one coordinate or angle of the tile's parts. Some derive the pose straight from the
 * distance, others step it a fixed amount per call until a limit. The latter depend on how often
 * they are called, not on elapsed time.
 */
#include "level/animation/TurningRoutines.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {
using H = HazardLinks;
}

void TurningRoutines::AnimateRotation(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs&) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    if (d > 17.0f) {
        return;
    }
    engine::Transform* self = tile.transform();
    // The stored angle is applied once, on the first call within 17; a tile without one returns
    // here each time and never turns.
    if (!tile.yAngleIsInit) {
        if (!tile.yAngle.has_value()) {
            return;
        }
        self->SetEulerAngles(engine::Vector3(0.0f, *tile.yAngle, 0.0f));
        tile.yAngleIsInit = true;
    }
    bool wasBelow0 = false;
    bool wasAbove1 = false;
    float p = MathUtils::ToPercent01(d, 8.0f, 4.0f, wasBelow0, wasAbove1);
    float lean = tile.yAngle.value_or(0.0f);
    if (!wasBelow0) {
        // The remaining lean shrinks as p grows: an angle of 30 with p at 0.5 gives 15.
        TransformUtils::SetAngleY(self, (1.0f - p) * lean, false);
    }
    if (wasAbove1) {
        TransformUtils::SetAngleY(self, 0.0f, false);
    }
}

void TurningRoutines::AnimateRoadUp(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs&) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    if (d <= -2.0f || d >= 6.0f) {
        return;
    }
    engine::Transform* part = H::Part(tile.AnimTransform.Get(), tile, "animated part", "AnimateRoadUp");
    // The limit is tested before the step, so the part can stop up to 0.2 beyond -3.
    if (part != nullptr && part->localPosition().z >= -3.0f) {
        TransformUtils::SetZ(part, part->localPosition().z - 0.2f, true);
    }
}

void TurningRoutines::AnimateEnemyLv9TakeBack(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs&) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    if (d >= 4.0f) {
        return;
    }
    engine::Transform* addition = H::Part(tile.AdditionTransform(), tile, "addition", "AnimateEnemyLv9TakeBack");
    // From 0 the addition goes to 0.15, then 0.30, where the test fails and it rests.
    if (addition != nullptr && addition->localPosition().z < 0.2f) {
        TransformUtils::SetZ(addition, addition->localPosition().z + 0.15f, true);
    }
}

void TurningRoutines::AnimateEnemyFloaterAirFallGround(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs&) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    if (d > 8.0f || d < 1.0f) {
        return;
    }
    engine::Transform* part =
        H::Part(tile.AnimTransform.Get(), tile, "animated part", "AnimateEnemyFloaterAirFallGround");
    if (part == nullptr) {
        return;
    }
    float z;
    // Distance 8 gives 0, 5 gives 3 and 2 gives 6, so the slide meets the fixed value below
    // without a jump. The second floor mirrors the sign.
    if (d > 2.0f) {
        z = tile.IsSecondFloor ? d - 8.0f : 8.0f - d;
    } else {
        z = tile.IsSecondFloor ? -6.0f : 6.0f;
    }
    TransformUtils::SetZ(part, z, true);
}

void TurningRoutines::AnimateEnemyLaserH(int32_t rowIndex, int32_t, Tile& tile, const AnimArgs&) {
    float d = TileAnimator::GetRow(rowIndex).GetDistance();
    engine::ParticleSystem* laser =
        H::Particles(tile.AnimParticleSystem.Get(), tile, "particle system", "AnimateEnemyLaserH");
    if (laser == nullptr) {
        return;
    }
    if (d > -1.0f && d < 10.0f) {
        // Starting only an inactive laser keeps Play from being repeated on each call inside the
        // window.
        if (!H::IsActive(laser)) {
            H::SetActive(laser, true);
            H::Play(laser);
        }
        engine::Transform* aim = tile.AltAnimTransform.Get();
        if (aim == nullptr || !H::CameraGroupPosition) {
            return;
        }
        engine::Vector3 delta = H::CameraGroupPosition() - aim->position();
        engine::Vector2 n = engine::Vector2(delta.z, delta.y).normalized();
        // The angle is measured in the z-y plane and turned into degrees: a camera straight up in
        // y gives 0 - 180 = -180. Only the y angle is replaced.
        float a = std::atan2(n.x, n.y) * 57.29578f - 180.0f;
        engine::Vector3 e = aim->localEulerAngles();
        aim->SetLocalEulerAngles(engine::Vector3(e.x, a, e.z));
    } else if (H::IsActive(laser)) {
        H::SetActive(laser, false);
    }
}

}  // namespace game
