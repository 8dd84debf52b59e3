/*
 * Sets or multiplies a transform's local scale and sets its Euler angles, on one axis, two axes or
 * all three. The work is done by the overloads that take a Transform pointer and plain floats:
 * they pass the pointer through Required, read the current vector where some of it must survive,
 * and write back a whole vector. The other overloads unpack a vector or repeat a single float, and
 * ask Subject::Live() for a usable transform, doing nothing when it returns null. No state is kept
 * between calls, so each call works from the transform's current values.
 */
#include "foundation/TransformUtils.h"

namespace game {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The flag picks the space of the angles: true reads them relative to the parent, false reads
// world angles. WriteAngles must get the same flag, or the untouched axes would be carried from
// one space into the other.
Vector3 ReadAngles(const Transform* subject, bool local) {
    return local ? subject->localEulerAngles() : subject->eulerAngles();
}

// Replaces all three angles at once, so a caller that changes one axis has to supply the other two
// from ReadAngles.
void WriteAngles(Transform* subject, Vector3 value, bool local) {
    if (local) {
        subject->SetLocalEulerAngles(value);
    } else {
        subject->SetEulerAngles(value);
    }
}

// Negates the argument, not the transform's current value. With reverse set, 2 becomes -2 and -2
// becomes 2, so the result isn't necessarily negative.
float Signed(float value, bool reverse) {
    return reverse ? -value : value;
}

}  // namespace

// ---- SetScale ----

void TransformUtils::SetScaleX(Transform* subject, float newScaleX, bool reverse) {
    // Required runs before the first use of the pointer; the write below relies on that and uses
    // subject directly.
    Vector3 s = Required(subject)->localScale();
    // The scale is written as a whole vector, so y and z are copied from the value just read. With
    // a scale of (1, 4, 5), newScaleX 2 and reverse set, the result is (-2, 4, 5).
    subject->SetLocalScale({Signed(newScaleX, reverse), s.y, s.z});
}

// Tolerant form: when Live() yields null the call has no effect. Passing the raw pointer t selects
// the Transform overload; passing subject again would call this same function without end.
void TransformUtils::SetScaleX(Subject subject, float newScaleX, bool reverse) {
    if (Transform* t = subject.Live()) {
        SetScaleX(t, newScaleX, reverse);
    }
}

void TransformUtils::SetScaleY(Transform* subject, float newScaleY, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({s.x, Signed(newScaleY, reverse), s.z});
}

void TransformUtils::SetScaleY(Subject subject, float newScaleY, bool reverse) {
    if (Transform* t = subject.Live()) {
        SetScaleY(t, newScaleY, reverse);
    }
}

// Reverse touches only the axis being set, so a negative x or y scale keeps its sign.
void TransformUtils::SetScaleZ(Transform* subject, float newScaleZ, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({s.x, s.y, Signed(newScaleZ, reverse)});
}

void TransformUtils::SetScaleZ(Subject subject, float newScaleZ, bool reverse) {
    if (Transform* t = subject.Live()) {
        SetScaleZ(t, newScaleZ, reverse);
    }
}

// One reverse flag serves both axes. To flip just one of them, leave reverse false and pass that
// value already negated.
void TransformUtils::SetScaleXY(Transform* subject, float newScaleX, float newScaleY, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({Signed(newScaleX, reverse), Signed(newScaleY, reverse), s.z});
}

// Unlike the float overload, this one takes a raw pointer but checks it through Subject first, so
// a subject that isn't live is skipped before Required is reached.
void TransformUtils::SetScaleXY(Transform* subject, Vector2 newScaleXY, bool reverse) {
    if (Subject(subject).Live() != nullptr) {
        SetScaleXY(subject, newScaleXY.x, newScaleXY.y, reverse);
    }
}

// The z part of the vector is ignored and the transform keeps its own: (2, 3, 9) applied to a
// scale of (1, 1, 1) gives (2, 3, 1).
void TransformUtils::SetScaleXY(Transform* subject, Vector3 newScaleXY, bool reverse) {
    if (Subject(subject).Live() != nullptr) {
        SetScaleXY(subject, newScaleXY.x, newScaleXY.y, reverse);
    }
}

void TransformUtils::SetScaleXZ(Transform* subject, float newScaleX, float newScaleZ, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({Signed(newScaleX, reverse), s.y, Signed(newScaleZ, reverse)});
}

// A Vector2 has no z, so its y part carries the new z scale: (2, 3) sets x to 2 and z to 3.
void TransformUtils::SetScaleXZ(Transform* subject, Vector2 newScaleXZ, bool reverse) {
    if (Subject(subject).Live() != nullptr) {
        SetScaleXZ(subject, newScaleXZ.x, newScaleXZ.y, reverse);
    }
}

// Here the parts keep their own axes, so z comes from z and the vector's y is ignored. Swapping a
// Vector2 argument for a Vector3 therefore changes which part supplies z.
void TransformUtils::SetScaleXZ(Transform* subject, Vector3 newScaleXZ, bool reverse) {
    if (Subject(subject).Live() != nullptr) {
        SetScaleXZ(subject, newScaleXZ.x, newScaleXZ.z, reverse);
    }
}

void TransformUtils::SetScaleYZ(Transform* subject, float newScaleY, float newScaleZ, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({s.x, Signed(newScaleY, reverse), Signed(newScaleZ, reverse)});
}

// The parts shift by one axis: the vector's x sets the y scale and its y sets the z scale.
void TransformUtils::SetScaleYZ(Transform* subject, Vector2 newScaleYZ, bool reverse) {
    if (Subject(subject).Live() != nullptr) {
        SetScaleYZ(subject, newScaleYZ.x, newScaleYZ.y, reverse);
    }
}

// Parts match the axes by name here, and the vector's x is unused.
void TransformUtils::SetScaleYZ(Transform* subject, Vector3 newScaleYZ, bool reverse) {
    if (Subject(subject).Live() != nullptr) {
        SetScaleYZ(subject, newScaleYZ.y, newScaleYZ.z, reverse);
    }
}

// All three axes are replaced, so the current scale needn't be read first.
void TransformUtils::SetScale(Transform* subject, float newScaleX, float newScaleY, float newScaleZ,
                              bool reverse) {
    Required(subject)->SetLocalScale(
        {Signed(newScaleX, reverse), Signed(newScaleY, reverse), Signed(newScaleZ, reverse)});
}

// The argument is a Subject, so this resolves to the Subject overload with three floats, which
// makes the Live() check. The same holds for the uniform form below.
void TransformUtils::SetScale(Subject subject, Vector3 newScale, bool reverse) {
    SetScale(subject, newScale.x, newScale.y, newScale.z, reverse);
}

// Uniform scale: 2 gives (2, 2, 2), or (-2, -2, -2) with reverse.
void TransformUtils::SetScale(Subject subject, float newScale, bool reverse) {
    SetScale(subject, newScale, newScale, newScale, reverse);
}

void TransformUtils::SetScale(Subject subject, float newScaleX, float newScaleY, float newScaleZ,
                              bool reverse) {
    if (Transform* t = subject.Live()) {
        SetScale(t, newScaleX, newScaleY, newScaleZ, reverse);
    }
}

// ---- Scale ----

void TransformUtils::ScaleX(Transform* subject, float scaleByX, bool reverse) {
    // Multiplies what is there, so repeated calls compound: x scale 3 scaled by 2 becomes 6, then
    // 12. With reverse the first call gives -6 and the second 12, since each call flips the sign
    // again.
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({s.x * Signed(scaleByX, reverse), s.y, s.z});
}

void TransformUtils::ScaleX(Subject subject, float scaleByX, bool reverse) {
    if (Transform* t = subject.Live()) {
        ScaleX(t, scaleByX, reverse);
    }
}

void TransformUtils::ScaleY(Transform* subject, float scaleByY, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({s.x, s.y * Signed(scaleByY, reverse), s.z});
}

void TransformUtils::ScaleY(Subject subject, float scaleByY, bool reverse) {
    if (Transform* t = subject.Live()) {
        ScaleY(t, scaleByY, reverse);
    }
}

// A factor of 0 can't be undone by a later ScaleZ, because the product stays 0; SetScaleZ is
// needed to bring the axis back.
void TransformUtils::ScaleZ(Transform* subject, float scaleByZ, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({s.x, s.y, s.z * Signed(scaleByZ, reverse)});
}

void TransformUtils::ScaleZ(Subject subject, float scaleByZ, bool reverse) {
    if (Transform* t = subject.Live()) {
        ScaleZ(t, scaleByZ, reverse);
    }
}

// Both products are taken from one reading of the scale and stored in a single write.
void TransformUtils::ScaleXY(Transform* subject, float scaleByX, float scaleByY, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({s.x * Signed(scaleByX, reverse), s.y * Signed(scaleByY, reverse), s.z});
}

// The vector and single-float forms only rearrange their arguments. The null check happens once,
// in the Subject overload with two floats that they all end in.
void TransformUtils::ScaleXY(Subject subject, Vector2 scaleByXY, bool reverse) {
    ScaleXY(subject, scaleByXY.x, scaleByXY.y, reverse);
}

void TransformUtils::ScaleXY(Subject subject, Vector3 scaleByXY, bool reverse) {
    ScaleXY(subject, scaleByXY.x, scaleByXY.y, reverse);
}

void TransformUtils::ScaleXY(Subject subject, float scaleByXY, bool reverse) {
    ScaleXY(subject, scaleByXY, scaleByXY, reverse);
}

void TransformUtils::ScaleXY(Subject subject, float scaleByX, float scaleByY, bool reverse) {
    if (Transform* t = subject.Live()) {
        ScaleXY(t, scaleByX, scaleByY, reverse);
    }
}

void TransformUtils::ScaleXZ(Transform* subject, float scaleByX, float scaleByZ, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({s.x * Signed(scaleByX, reverse), s.y, s.z * Signed(scaleByZ, reverse)});
}

// As in SetScaleXZ, the y part of a Vector2 stands for z: (2, 3) on a scale of (1, 5, 4) gives (2,
// 5, 12).
void TransformUtils::ScaleXZ(Subject subject, Vector2 scaleByXZ, bool reverse) {
    ScaleXZ(subject, scaleByXZ.x, scaleByXZ.y, reverse);
}

// Takes x and z by name; the vector's y has no effect on the y scale.
void TransformUtils::ScaleXZ(Subject subject, Vector3 scaleByXZ, bool reverse) {
    ScaleXZ(subject, scaleByXZ.x, scaleByXZ.z, reverse);
}

void TransformUtils::ScaleXZ(Subject subject, float scaleByXZ, bool reverse) {
    ScaleXZ(subject, scaleByXZ, scaleByXZ, reverse);
}

void TransformUtils::ScaleXZ(Subject subject, float scaleByX, float scaleByZ, bool reverse) {
    if (Transform* t = subject.Live()) {
        ScaleXZ(t, scaleByX, scaleByZ, reverse);
    }
}

void TransformUtils::ScaleYZ(Transform* subject, float scaleByY, float scaleByZ, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale({s.x, s.y * Signed(scaleByY, reverse), s.z * Signed(scaleByZ, reverse)});
}

// The vector's x multiplies the y scale and its y multiplies the z scale.
void TransformUtils::ScaleYZ(Subject subject, Vector2 scaleByYZ, bool reverse) {
    ScaleYZ(subject, scaleByYZ.x, scaleByYZ.y, reverse);
}

void TransformUtils::ScaleYZ(Subject subject, Vector3 scaleByYZ, bool reverse) {
    ScaleYZ(subject, scaleByYZ.y, scaleByYZ.z, reverse);
}

void TransformUtils::ScaleYZ(Subject subject, float scaleByYZ, bool reverse) {
    ScaleYZ(subject, scaleByYZ, scaleByYZ, reverse);
}

void TransformUtils::ScaleYZ(Subject subject, float scaleByY, float scaleByZ, bool reverse) {
    if (Transform* t = subject.Live()) {
        ScaleYZ(t, scaleByY, scaleByZ, reverse);
    }
}

// Needs the current scale even though all axes change, since each new value is a product. A scale
// of (1, 2, 3) with factors (2, 2, 0.5) becomes (2, 4, 1.5).
void TransformUtils::Scale(Transform* subject, float scaleByX, float scaleByY, float scaleByZ, bool reverse) {
    Vector3 s = Required(subject)->localScale();
    subject->SetLocalScale(
        {s.x * Signed(scaleByX, reverse), s.y * Signed(scaleByY, reverse), s.z * Signed(scaleByZ, reverse)});
}

void TransformUtils::Scale(Subject subject, Vector3 scaleBy, bool reverse) {
    Scale(subject, scaleBy.x, scaleBy.y, scaleBy.z, reverse);
}

// One factor for all axes keeps the proportions; reverse also flips the sign of all three.
void TransformUtils::Scale(Subject subject, float scaleBy, bool reverse) {
    Scale(subject, scaleBy, scaleBy, scaleBy, reverse);
}

void TransformUtils::Scale(Subject subject, float scaleByX, float scaleByY, float scaleByZ, bool reverse) {
    if (Transform* t = subject.Live()) {
        Scale(t, scaleByX, scaleByY, scaleByZ, reverse);
    }
}

// ---- SetAngle ----

void TransformUtils::SetAngleX(Transform* subject, float newX, bool local) {
    // Reads and writes in the space chosen by local, so a.y and a.z go back exactly as the getter
    // reported them while newX replaces x.
    Vector3 a = ReadAngles(Required(subject), local);
    WriteAngles(subject, {newX, a.y, a.z}, local);
}

// Skips silently when the subject isn't live, like the scale setters.
void TransformUtils::SetAngleX(Subject subject, float newX, bool local) {
    if (Transform* t = subject.Live()) {
        SetAngleX(t, newX, local);
    }
}

void TransformUtils::SetAngleY(Transform* subject, float newY, bool local) {
    Vector3 a = ReadAngles(Required(subject), local);
    WriteAngles(subject, {a.x, newY, a.z}, local);
}

void TransformUtils::SetAngleY(Subject subject, float newY, bool local) {
    if (Transform* t = subject.Live()) {
        SetAngleY(t, newY, local);
    }
}

void TransformUtils::SetAngleZ(Transform* subject, float newZ, bool local) {
    Vector3 a = ReadAngles(Required(subject), local);
    WriteAngles(subject, {a.x, a.y, newZ}, local);
}

void TransformUtils::SetAngleZ(Subject subject, float newZ, bool local) {
    if (Transform* t = subject.Live()) {
        SetAngleZ(t, newZ, local);
    }
}

void TransformUtils::SetAngleXY(Transform* subject, float newX, float newY, bool local) {
    Vector3 a = ReadAngles(Required(subject), local);
    WriteAngles(subject, {newX, newY, a.z}, local);
}

// Guards the raw pointer through Subject before unpacking; the two-float overload would go
// straight to Required.
void TransformUtils::SetAngleXY(Transform* subject, Vector2 newXY, bool local) {
    if (Subject(subject).Live() != nullptr) {
        SetAngleXY(subject, newXY.x, newXY.y, local);
    }
}

void TransformUtils::SetAngleXY(Transform* subject, Vector3 newXY, bool local) {
    if (Subject(subject).Live() != nullptr) {
        SetAngleXY(subject, newXY.x, newXY.y, local);
    }
}

void TransformUtils::SetAngleXZ(Transform* subject, float newX, float newZ, bool local) {
    Vector3 a = ReadAngles(Required(subject), local);
    WriteAngles(subject, {newX, a.y, newZ}, local);
}

// The vector's y part is the new z angle: (10, 90) sets x to 10 and z to 90 and leaves y alone.
void TransformUtils::SetAngleXZ(Transform* subject, Vector2 newXZ, bool local) {
    if (Subject(subject).Live() != nullptr) {
        SetAngleXZ(subject, newXZ.x, newXZ.y, local);
    }
}

// The z angle comes from the vector's z, and its y is ignored.
void TransformUtils::SetAngleXZ(Transform* subject, Vector3 newXZ, bool local) {
    if (Subject(subject).Live() != nullptr) {
        SetAngleXZ(subject, newXZ.x, newXZ.z, local);
    }
}

void TransformUtils::SetAngleYZ(Transform* subject, float newY, float newZ, bool local) {
    Vector3 a = ReadAngles(Required(subject), local);
    WriteAngles(subject, {a.x, newY, newZ}, local);
}

// x of the vector becomes the y angle and y becomes the z angle.
void TransformUtils::SetAngleYZ(Transform* subject, Vector2 newYZ, bool local) {
    if (Subject(subject).Live() != nullptr) {
        SetAngleYZ(subject, newYZ.x, newYZ.y, local);
    }
}

void TransformUtils::SetAngleYZ(Transform* subject, Vector3 newYZ, bool local) {
    if (Subject(subject).Live() != nullptr) {
        SetAngleYZ(subject, newYZ.y, newYZ.z, local);
    }
}

// Nothing is carried over from the old rotation, so there is no read; local only decides which
// setter receives the angles.
void TransformUtils::SetAngle(Transform* subject, float newX, float newY, float newZ, bool local) {
    WriteAngles(Required(subject), {newX, newY, newZ}, local);
}

void TransformUtils::SetAngle(Subject subject, Vector3 newXYZ, bool local) {
    SetAngle(subject, newXYZ.x, newXYZ.y, newXYZ.z, local);
}

// Puts the same number on all three axes: 90 gives (90, 90, 90), which isn't a turn of 90 about a
// single axis.
void TransformUtils::SetAngle(Subject subject, float newXYZ, bool local) {
    SetAngle(subject, newXYZ, newXYZ, newXYZ, local);
}

// The vector and single-value forms above pass through here, so this is the one place where they
// check for a live subject.
void TransformUtils::SetAngle(Subject subject, float newX, float newY, float newZ, bool local) {
    if (Transform* t = subject.Live()) {
        SetAngle(t, newX, newY, newZ, local);
    }
}

}  // namespace game
