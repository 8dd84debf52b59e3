/*
 * Places one transform onto another and resets transforms to their neutral local values. The Align
 * overloads taking Subject resolve both sides with Live() and end in the Transform version, which
 * either copies position and rotation by briefly parenting or moves a single axis. The Freeze
 * overloads funnel into the five-argument FreezeTransform, where liveness is checked unless the
 * caller has already done so.
 */
#include "foundation/ErrorStrings.h"
#include "engine/runtime/Format.h"
#include "foundation/TransformUtils.h"
#include "foundation/GameLog.h"

namespace game {

using engine::Transform;
using engine::Vector3;

namespace {

// Either sign selects the axis, so (0, -1, 0) picks Y just as (0, 1, 0) does. The sign does not
// flip the offset, and a mixed mask such as (1, 1, 0) matches no axis.
bool IsMask(Vector3 alignOnly, Vector3 axis) {
    return alignOnly == axis || alignOnly == -axis;
}

std::string VectorText(Vector3 v) {
    return engine::Format("({0:F1}, {1:F1}, {2:F1})", v.x, v.y, v.z);
}

}  // namespace

void TransformUtils::Align(Transform* subject, Transform* target, Vector3 alignOnly, float offset,
                           bool leaveParented) {
    Required(subject);
    Required(target);
    // A zero mask means a full match of position and rotation; offset plays no part here. Scale is
    // not reset.
    if (alignOnly == Vector3::zero()) {
        Transform* previousParent = subject->parent();
        // Under the target, zero position and identity rotation mean the target's own placement,
        // so the parent has to change before the local values are written.
        subject->SetParent(target);
        subject->SetLocalPosition(Vector3::zero());
        subject->SetLocalRotation(engine::Quaternion::identity());
        if (!leaveParented) {
            subject->SetParent(previousParent);
        }
        return;
    }
    if (IsMask(alignOnly, Vector3::right())) {
        SetX(subject, target->position().x + offset, false);
    } else if (IsMask(alignOnly, Vector3::up())) {
        SetY(subject, target->position().y + offset, false);
    } else if (IsMask(alignOnly, Vector3::forward())) {
        SetZ(subject, target->position().z + offset, false);
    } else {
        // A mask that fits no axis moves nothing and is only logged.
        GameLog::Log(ErrorStrings::ValueUnexpected(VectorText(alignOnly), "Vector3", "alignOnly Vector"));
    }
}

void TransformUtils::Align(Subject subject, Subject target) {
    Align(subject.Live(), target.Live(), Vector3::zero(), 0.0f, false);
}
void TransformUtils::Align(Subject subject, Subject target, Vector3 alignOnly) {
    Align(subject.Live(), target.Live(), alignOnly, 0.0f, false);
}
void TransformUtils::Align(Subject subject, Subject target, Vector3 alignOnly, float offset) {
    Align(subject.Live(), target.Live(), alignOnly, offset, false);
}
void TransformUtils::Align(Subject subject, Subject target, bool leaveParented) {
    Align(subject.Live(), target.Live(), Vector3::zero(), 0.0f, leaveParented);
}

void TransformUtils::FreezeTransform(Transform* subject, bool preVerified, bool freezeTranslation,
                                     bool freezeRotation, bool freezeScaling) {
    // Without preVerified a dead subject is skipped quietly; with it, the pointer goes straight to
    // Required.
    if (!preVerified && Subject(subject).Live() == nullptr) {
        return;
    }
    Required(subject);
    if (freezeTranslation) {
        // Values are local, so a parented subject snaps to its parent, not to the world origin.
        subject->SetLocalPosition(Vector3::zero());
    }
    if (freezeRotation) {
        subject->SetLocalEulerAngles(Vector3::zero());
    }
    if (freezeScaling) {
        subject->SetLocalScale(Vector3::one());
    }
}

void TransformUtils::FreezeTransform(Transform* subject, bool preVerified) {
    // Scale keeps its value unless a caller asks for it explicitly.
    FreezeTransform(subject, preVerified, true, true, false);
}

void TransformUtils::Freeze(engine::GameObject* subject) {
    Freeze(subject, true, true, false);
}

void TransformUtils::Freeze(engine::GameObject* subject, bool freezeTranslation, bool freezeRotation,
                            bool freezeScaling) {
    if (!engine::IsAlive(subject)) {
        return;
    }
    FreezeTransform(subject->transform(), true, freezeTranslation, freezeRotation, freezeScaling);
}

void TransformUtils::Freeze(Transform* subject) {
    FreezeTransform(subject, false, true, true, false);
}

void TransformUtils::Freeze(Transform* subject, bool freezeTranslation, bool freezeRotation,
                            bool freezeScaling) {
    FreezeTransform(subject, false, freezeTranslation, freezeRotation, freezeScaling);
}

}  // namespace game
