/*
 * Rolls tiles across the track through the shared slider step, and flips a floater out and then
 * folds it before removing it. The floater works in two phases of the row's distance, 10 to 3 and
 * 2 to 1, and holds its pose in between.
 */
#include "level/animation/RollerRoutines.h"

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/Transform.h"
#include "foundation/Easing.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"
#include "level/animation/HazardLinks.h"
#include "level/animation/RiserRoutines.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

namespace {
using H = HazardLinks;

void ScaleShadow(Tile& tile, float s) {
    if (DeviceQualityChecker::QualityIsHigh() && tile.ShadowAltTransform) {
        tile.ShadowAltTransform->SetLocalScale(engine::Vector3(s, s, s));
    }
}
}  // namespace

void RollerRoutines::AnimateRoller(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    // The same wave drives slide and turn, so the roll stays in step with the sideways movement.
    RiserRoutines::SlideTile(rowIndex, entryIndex, tile, true, 0.0f);
}

void RollerRoutines::AnimateChristmasManRoller(int32_t rowIndex, int32_t entryIndex, Tile& tile,
                                               const AnimArgs& args) {
    AnimateRoller(rowIndex, entryIndex, tile, args);
}

void RollerRoutines::AnimateFloater(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    float d = row.GetDistance();
    bool notStarted = false;
    bool passed = false;
    float a = MathUtils::ToPercent01(d, 10.0f, 3.0f, notStarted, passed);
    if (notStarted) {
        return;
    }
    engine::Transform* body = H::Part(tile.AnimTransform.Get(), tile, "body", "AnimateFloater");
    if (body == nullptr) {
        return;
    }
    if (!passed) {
        // One eased value moves the body to Z -2 while turning it from 270 to 450 degrees, which
        // is the 90 used afterwards.
        float e = Easing::EaseSine(a, true, true, 2);
        TransformUtils::SetZ(body, -2.0f * e, true);
        body->SetEulerAngles(engine::Vector3(270.0f + 180.0f * e, 0.0f, 0.0f));
        return;
    }
    // Pins the end of the flip, since the last step before d = 3 may have stopped short of it.
    if (row.IsFirstStep(entryIndex)) {
        TransformUtils::SetZ(body, -2.0f, true);
        body->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
    }
    bool foldNotStarted = false;
    bool folded = false;
    float b = MathUtils::ToPercent01(d, 2.0f, 1.0f, foldNotStarted, folded);
    if (foldNotStarted) {
        return;
    }
    if (folded) {
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
        tile.PlaySound();
        tile.SwitchAddition(false);
        body->SetEulerAngles(engine::Vector3(90.0f, 0.0f, 0.0f));
        ScaleShadow(tile, 1.0f);
        return;
    }
    // The input runs backwards from 1 to 0, so the parts' angle eases away as b grows.
    float fold = 70.45f * Easing::EaseWobbleLate(1.0f - b);
    for (auto& part : tile.AnimPartTransforms) {
        if (part) {
            part->SetLocalEulerAngles(engine::Vector3(fold, 0.0f, 0.0f));
        }
    }
    body->SetEulerAngles(engine::Vector3(90.0f + 7.5f * Easing::EaseArch(b), 0.0f, 0.0f));
    // The shadow grows from 0.46 to the 1.0 set at the end; at d = 1.5 it is 0.73.
    ScaleShadow(tile, 0.46f + 0.54f * b);
}

}  // namespace game
