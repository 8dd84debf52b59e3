/*
 * Edits Transform positions by one, two or three axes: it writes absolute values, shifts by an
 * offset, or shifts by a velocity times the frame time. The overloads form two families. Those
 * taking a Transform* do the work and throw on null through Required, while those taking a Subject
 * resolve it with Live and quietly do nothing when that gives null. Vector and single-float
 * overloads unpack into per-axis ones, Speed calls scale and hand over to Move calls, and Move
 * ends in a read followed by a write. The GetSet group stands apart, working on plain vectors
 * without touching a Transform.
 */
#include "engine/runtime/Exceptions.h"
#include "engine/scene/Time.h"
#include "foundation/TransformUtils.h"

namespace game {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The flag picks local or world coordinates and must match the one given to the following
// WritePosition. Mixing them would store world numbers as local ones on a parented object. There
// is no null check here, so callers pass the pointer through Required first.
Vector3 ReadPosition(const Transform* subject, bool local) {
    return local ? subject->localPosition() : subject->position();
}

// Takes a complete position, which is why the partial setters read first and hand the untouched
// axes back. It relies on the caller having already run Required on the same pointer.
void WritePosition(Transform* subject, Vector3 value, bool local) {
    if (local) {
        subject->SetLocalPosition(value);
    } else {
        subject->SetPosition(value);
    }
}

// The single time source of the Speed overloads: a velocity of 5 with a value of 0.02 here gives
// an offset of 0.1. Changing what this returns rescales them all at once.
float Frame() {
    return engine::Time::smoothDeltaTime();
}

}  // namespace

TransformUtils::Subject::Subject(engine::Transform* transform) {
    // The order matters: the transform must pass IsAlive before its gameObject() is asked for. If
    // either test fails, transform_ is not assigned and no exception is thrown.
    if (engine::IsAlive(transform) && engine::IsAlive(transform->gameObject())) {
        transform_ = transform;
    }
}

TransformUtils::Subject::Subject(engine::GameObject* object) {
    // One test is enough, since the object itself is the argument; its transform is fetched only
    // after the object has passed.
    if (engine::IsAlive(object)) {
        transform_ = object->transform();
    }
}

TransformUtils::Subject::Subject(engine::Component* component) {
    // Both the component and its owner must be alive before the owner's transform is taken, the
    // same rule as for a Transform argument.
    if (engine::IsAlive(component) && engine::IsAlive(component->gameObject())) {
        transform_ = component->transform();
    }
}

// Returns its argument so that the check can sit inside a larger expression. It compares with
// nullptr and nothing more, whereas the Subject constructors ask IsAlive.
Transform* TransformUtils::Required(Transform* transform) {
    if (transform == nullptr) {
        throw engine::NullReferenceException();
    }
    return transform;
}

// ---- Set ----

void TransformUtils::SetX(Transform* subject, float newX, bool local) {
    // Required runs before the read, so a null subject throws with nothing changed. With a
    // position of (1, 2, 3) and newX 9, the write is (9, 2, 3).
    Vector3 p = ReadPosition(Required(subject), local);
    WritePosition(subject, {newX, p.y, p.z}, local);
}
void TransformUtils::SetY(Transform* subject, float newY, bool local) {
    Vector3 p = ReadPosition(Required(subject), local);
    WritePosition(subject, {p.x, newY, p.z}, local);
}
void TransformUtils::SetZ(Transform* subject, float newZ, bool local) {
    Vector3 p = ReadPosition(Required(subject), local);
    WritePosition(subject, {p.x, p.y, newZ}, local);
}
void TransformUtils::SetX(Subject subject, float newX, bool local) {
    // Passing the Transform* on selects the throwing overload; passing the Subject would call this
    // method again without end. The throw can't happen from here, because t is known to be
    // non-null.
    if (Transform* t = subject.Live()) {
        SetX(t, newX, local);
    }
}
void TransformUtils::SetY(Subject subject, float newY, bool local) {
    if (Transform* t = subject.Live()) {
        SetY(t, newY, local);
    }
}
void TransformUtils::SetZ(Subject subject, float newZ, bool local) {
    if (Transform* t = subject.Live()) {
        SetZ(t, newZ, local);
    }
}

void TransformUtils::SetXY(Transform* subject, float newX, float newY, bool local) {
    // Both new axes go out in one write, so the object never sits at a halfway position as it
    // would with SetX followed by SetY.
    Vector3 p = ReadPosition(Required(subject), local);
    WritePosition(subject, {newX, newY, p.z}, local);
}
void TransformUtils::SetXZ(Transform* subject, float newX, float newZ, bool local) {
    Vector3 p = ReadPosition(Required(subject), local);
    WritePosition(subject, {newX, p.y, newZ}, local);
}
void TransformUtils::SetYZ(Transform* subject, float newY, float newZ, bool local) {
    Vector3 p = ReadPosition(Required(subject), local);
    WritePosition(subject, {p.x, newY, newZ}, local);
}
// Passes the Subject on unresolved; the liveness test is made once, in the overload with separate
// floats.
void TransformUtils::SetXY(Subject subject, Vector2 newXY, bool local) {
    SetXY(subject, newXY.x, newXY.y, local);
}
// A Vector2 has no z, so its y component carries the new Z: (3, 7) sets x to 3 and z to 7 and
// keeps the old y.
void TransformUtils::SetXZ(Subject subject, Vector2 newXZ, bool local) {
    SetXZ(subject, newXZ.x, newXZ.y, local);
}
// Here both components shift by one axis: (3, 7) sets y to 3 and z to 7 and keeps the old x.
void TransformUtils::SetYZ(Subject subject, Vector2 newYZ, bool local) {
    SetYZ(subject, newYZ.x, newYZ.y, local);
}
void TransformUtils::SetXY(Subject subject, Vector3 newXY, bool local) {
    SetXY(subject, newXY.x, newXY.y, local);
}
// Unlike the Vector2 form, a Vector3 keeps its own axes: z is taken from z, and the y component is
// ignored.
void TransformUtils::SetXZ(Subject subject, Vector3 newXZ, bool local) {
    SetXZ(subject, newXZ.x, newXZ.z, local);
}
// Takes y and z by their own names and ignores the x component.
void TransformUtils::SetYZ(Subject subject, Vector3 newYZ, bool local) {
    SetYZ(subject, newYZ.y, newYZ.z, local);
}
// Gives the same value to both axes; the third keeps its old value.
void TransformUtils::SetXY(Subject subject, float newXY, bool local) {
    SetXY(subject, newXY, newXY, local);
}
void TransformUtils::SetXZ(Subject subject, float newXZ, bool local) {
    SetXZ(subject, newXZ, newXZ, local);
}
void TransformUtils::SetYZ(Subject subject, float newYZ, bool local) {
    SetYZ(subject, newYZ, newYZ, local);
}
void TransformUtils::SetXY(Subject subject, float newX, float newY, bool local) {
    if (Transform* t = subject.Live()) {
        SetXY(t, newX, newY, local);
    }
}
void TransformUtils::SetXZ(Subject subject, float newX, float newZ, bool local) {
    if (Transform* t = subject.Live()) {
        SetXZ(t, newX, newZ, local);
    }
}
void TransformUtils::SetYZ(Subject subject, float newY, float newZ, bool local) {
    if (Transform* t = subject.Live()) {
        SetYZ(t, newY, newZ, local);
    }
}

// With all three axes replaced there is nothing to preserve, so the position is not read first.
// The null check therefore wraps the write.
void TransformUtils::Set(Transform* subject, float newX, float newY, float newZ, bool local) {
    WritePosition(Required(subject), {newX, newY, newZ}, local);
}
void TransformUtils::Set(Subject subject, Vector3 newXYZ, bool local) {
    Set(subject, newXYZ.x, newXYZ.y, newXYZ.z, local);
}
// Puts the subject on the diagonal: 2 gives (2, 2, 2).
void TransformUtils::Set(Subject subject, float newXYZ, bool local) {
    Set(subject, newXYZ, newXYZ, newXYZ, local);
}
void TransformUtils::Set(Subject subject, float newX, float newY, float newZ, bool local) {
    if (Transform* t = subject.Live()) {
        Set(t, newX, newY, newZ, local);
    }
}

// ---- GetSet ----

Vector3 TransformUtils::GetSetX(Vector3 oldVector, float newX) {
    // The vector arrives by value and a new one is returned, so the caller's vector stays as it
    // was and the result has to be stored to have an effect. The other GetSet methods work the
    // same way.
    return {newX, oldVector.y, oldVector.z};
}
Vector3 TransformUtils::GetSetY(Vector3 oldVector, float newY) {
    return {oldVector.x, newY, oldVector.z};
}
Vector3 TransformUtils::GetSetZ(Vector3 oldVector, float newZ) {
    return {oldVector.x, oldVector.y, newZ};
}
Vector3 TransformUtils::GetSetXY(Vector3 oldVector, float newX, float newY) {
    return {newX, newY, oldVector.z};
}
Vector3 TransformUtils::GetSetXY(Vector3 oldVector, Vector2 newXY) {
    return GetSetXY(oldVector, newXY.x, newXY.y);
}
Vector3 TransformUtils::GetSetXY(Vector3 oldVector, Vector3 newXY) {
    return GetSetXY(oldVector, newXY.x, newXY.y);
}
Vector3 TransformUtils::GetSetXZ(Vector3 oldVector, float newX, float newZ) {
    return {newX, oldVector.y, newZ};
}
// As in SetXZ, the y component of the Vector2 becomes Z, while the Vector3 overload reads its real
// z.
Vector3 TransformUtils::GetSetXZ(Vector3 oldVector, Vector2 newXZ) {
    return GetSetXZ(oldVector, newXZ.x, newXZ.y);
}
Vector3 TransformUtils::GetSetXZ(Vector3 oldVector, Vector3 newXZ) {
    return GetSetXZ(oldVector, newXZ.x, newXZ.z);
}
Vector3 TransformUtils::GetSetYZ(Vector3 oldVector, float newY, float newZ) {
    return {oldVector.x, newY, newZ};
}
// The Vector2 is read as (Y, Z), so (3, 7) applied to (1, 1, 1) gives (1, 3, 7).
Vector3 TransformUtils::GetSetYZ(Vector3 oldVector, Vector2 newYZ) {
    return GetSetYZ(oldVector, newYZ.x, newYZ.y);
}
Vector3 TransformUtils::GetSetYZ(Vector3 oldVector, Vector3 newYZ) {
    return GetSetYZ(oldVector, newYZ.y, newYZ.z);
}

// ---- Move ----

void TransformUtils::MoveX(Transform* subject, float moveByX, bool local, bool reverse) {
    // The unused axes get an offset of 0 and the null check is left to Move. With reverse those
    // zeros turn into -0, which still adds nothing.
    Move(subject, moveByX, 0.0f, 0.0f, local, reverse);
}
void TransformUtils::MoveY(Transform* subject, float moveByY, bool local, bool reverse) {
    Move(subject, 0.0f, moveByY, 0.0f, local, reverse);
}
void TransformUtils::MoveZ(Transform* subject, float moveByZ, bool local, bool reverse) {
    Move(subject, 0.0f, 0.0f, moveByZ, local, reverse);
}
void TransformUtils::MoveX(Subject subject, float moveByX, bool local, bool reverse) {
    // Resolves the Subject first, so a dead one skips the move where the pointer overload would
    // throw.
    if (Transform* t = subject.Live()) {
        MoveX(t, moveByX, local, reverse);
    }
}
void TransformUtils::MoveY(Subject subject, float moveByY, bool local, bool reverse) {
    if (Transform* t = subject.Live()) {
        MoveY(t, moveByY, local, reverse);
    }
}
void TransformUtils::MoveZ(Subject subject, float moveByZ, bool local, bool reverse) {
    if (Transform* t = subject.Live()) {
        MoveZ(t, moveByZ, local, reverse);
    }
}

void TransformUtils::MoveXY(Transform* subject, float moveByX, float moveByY, bool local, bool reverse) {
    // The pair methods share Move's sign handling and single write, so a diagonal step is applied
    // in one go.
    Move(subject, moveByX, moveByY, 0.0f, local, reverse);
}
void TransformUtils::MoveXZ(Transform* subject, float moveByX, float moveByZ, bool local, bool reverse) {
    Move(subject, moveByX, 0.0f, moveByZ, local, reverse);
}
void TransformUtils::MoveYZ(Transform* subject, float moveByY, float moveByZ, bool local, bool reverse) {
    Move(subject, 0.0f, moveByY, moveByZ, local, reverse);
}
void TransformUtils::MoveXY(Subject s, Vector2 moveByXY, bool local, bool reverse) {
    MoveXY(s, moveByXY.x, moveByXY.y, local, reverse);
}
// The y component of the Vector2 is the Z offset here, matching SetXZ.
void TransformUtils::MoveXZ(Subject s, Vector2 moveByXZ, bool local, bool reverse) {
    MoveXZ(s, moveByXZ.x, moveByXZ.y, local, reverse);
}
// The Vector2 is read as (Y, Z), matching SetYZ.
void TransformUtils::MoveYZ(Subject s, Vector2 moveByYZ, bool local, bool reverse) {
    MoveYZ(s, moveByYZ.x, moveByYZ.y, local, reverse);
}
void TransformUtils::MoveXY(Subject s, Vector3 moveByXY, bool local, bool reverse) {
    MoveXY(s, moveByXY.x, moveByXY.y, local, reverse);
}
// Takes the Z offset from the vector's real z and drops its y.
void TransformUtils::MoveXZ(Subject s, Vector3 moveByXZ, bool local, bool reverse) {
    MoveXZ(s, moveByXZ.x, moveByXZ.z, local, reverse);
}
void TransformUtils::MoveYZ(Subject s, Vector3 moveByYZ, bool local, bool reverse) {
    MoveYZ(s, moveByYZ.y, moveByYZ.z, local, reverse);
}
// The amount is applied to each axis in full and not split, so 1 moves by (1, 1) and covers about
// 1.41 units.
void TransformUtils::MoveXY(Subject s, float moveByXY, bool local, bool reverse) {
    MoveXY(s, moveByXY, moveByXY, local, reverse);
}
void TransformUtils::MoveXZ(Subject s, float moveByXZ, bool local, bool reverse) {
    MoveXZ(s, moveByXZ, moveByXZ, local, reverse);
}
void TransformUtils::MoveYZ(Subject s, float moveByYZ, bool local, bool reverse) {
    MoveYZ(s, moveByYZ, moveByYZ, local, reverse);
}
void TransformUtils::MoveXY(Subject s, float moveByX, float moveByY, bool local, bool reverse) {
    if (Transform* t = s.Live()) {
        MoveXY(t, moveByX, moveByY, local, reverse);
    }
}
void TransformUtils::MoveXZ(Subject s, float moveByX, float moveByZ, bool local, bool reverse) {
    if (Transform* t = s.Live()) {
        MoveXZ(t, moveByX, moveByZ, local, reverse);
    }
}
void TransformUtils::MoveYZ(Subject s, float moveByY, float moveByZ, bool local, bool reverse) {
    if (Transform* t = s.Live()) {
        MoveYZ(t, moveByY, moveByZ, local, reverse);
    }
}

// The pointer overloads of the Move and Speed groups all end here, so direction, null check and
// coordinate space are settled in one place.
void TransformUtils::Move(Transform* subject, float moveByX, float moveByY, float moveByZ, bool local,
                          bool reverse) {
    // Only the offset changes sign, not the position: from x = 4, moveByX 1.5 leads to 5.5, and
    // with reverse to 2.5. A negative offset with reverse moves forward again.
    if (reverse) {
        moveByX = -moveByX;
        moveByY = -moveByY;
        moveByZ = -moveByZ;
    }
    // Reads and writes in the same space. With local set, the offset is added to the local
    // coordinates, so it counts in the parent's units and along the parent's axes.
    Vector3 p = ReadPosition(Required(subject), local);
    WritePosition(subject, {p.x + moveByX, p.y + moveByY, p.z + moveByZ}, local);
}
void TransformUtils::Move(Subject s, Vector3 moveBy, bool local, bool reverse) {
    Move(s, moveBy.x, moveBy.y, moveBy.z, local, reverse);
}
// One amount for all three axes: 2 moves by (2, 2, 2).
void TransformUtils::Move(Subject s, float moveBy, bool local, bool reverse) {
    Move(s, moveBy, moveBy, moveBy, local, reverse);
}
void TransformUtils::Move(Subject s, float moveByX, float moveByY, float moveByZ, bool local, bool reverse) {
    if (Transform* t = s.Live()) {
        Move(t, moveByX, moveByY, moveByZ, local, reverse);
    }
}

// ---- Speed ----

void TransformUtils::SpeedX(Transform* s, float velocityX, bool local, bool reverse) {
    // Turns a rate into this frame's step, so it has to be called once per frame for steady
    // motion. At 5 with a frame time of 0.02 the subject moves 0.1. A null subject still throws,
    // further down in Move.
    MoveX(s, velocityX * Frame(), local, reverse);
}
void TransformUtils::SpeedY(Transform* s, float velocityY, bool local, bool reverse) {
    MoveY(s, velocityY * Frame(), local, reverse);
}
void TransformUtils::SpeedZ(Transform* s, float velocityZ, bool local, bool reverse) {
    MoveZ(s, velocityZ * Frame(), local, reverse);
}
void TransformUtils::SpeedX(Subject s, float velocityX, bool local, bool reverse) {
    // Passes the Subject along, so a dead one makes the call do nothing; the step is computed
    // before that is known.
    MoveX(s, velocityX * Frame(), local, reverse);
}
void TransformUtils::SpeedY(Subject s, float velocityY, bool local, bool reverse) {
    MoveY(s, velocityY * Frame(), local, reverse);
}
void TransformUtils::SpeedZ(Subject s, float velocityZ, bool local, bool reverse) {
    MoveZ(s, velocityZ * Frame(), local, reverse);
}
void TransformUtils::SpeedXY(Transform* s, float vx, float vy, bool local, bool reverse) {
    // Hands over to MoveXY and not to the single-axis Speed methods, so the frame time is applied
    // once per axis.
    MoveXY(s, vx * Frame(), vy * Frame(), local, reverse);
}
void TransformUtils::SpeedXZ(Transform* s, float vx, float vz, bool local, bool reverse) {
    MoveXZ(s, vx * Frame(), vz * Frame(), local, reverse);
}
void TransformUtils::SpeedYZ(Transform* s, float vy, float vz, bool local, bool reverse) {
    MoveYZ(s, vy * Frame(), vz * Frame(), local, reverse);
}
void TransformUtils::SpeedXY(Subject s, Vector2 v, bool local, bool reverse) {
    // Scales the whole vector first and leaves the choice of axes to the matching Move overload,
    // here the Vector2 one.
    MoveXY(s, v * Frame(), local, reverse);
}
void TransformUtils::SpeedXZ(Subject s, Vector2 v, bool local, bool reverse) {
    MoveXZ(s, v * Frame(), local, reverse);
}
void TransformUtils::SpeedYZ(Subject s, Vector2 v, bool local, bool reverse) {
    MoveYZ(s, v * Frame(), local, reverse);
}
void TransformUtils::SpeedXY(Subject s, Vector3 v, bool local, bool reverse) {
    // The z component is scaled too but has no effect, since the Vector3 form of MoveXY reads x
    // and y only.
    MoveXY(s, v * Frame(), local, reverse);
}
void TransformUtils::SpeedXZ(Subject s, Vector3 v, bool local, bool reverse) {
    MoveXZ(s, v * Frame(), local, reverse);
}
void TransformUtils::SpeedYZ(Subject s, Vector3 v, bool local, bool reverse) {
    MoveYZ(s, v * Frame(), local, reverse);
}
void TransformUtils::SpeedXY(Subject s, float v, bool local, bool reverse) {
    // The velocity applies to each axis, so the combined speed is about 1.41 times v.
    MoveXY(s, v * Frame(), local, reverse);
}
void TransformUtils::SpeedXZ(Subject s, float v, bool local, bool reverse) {
    MoveXZ(s, v * Frame(), local, reverse);
}
void TransformUtils::SpeedYZ(Subject s, float v, bool local, bool reverse) {
    MoveYZ(s, v * Frame(), local, reverse);
}
void TransformUtils::SpeedXY(Subject s, float vx, float vy, bool local, bool reverse) {
    MoveXY(s, vx * Frame(), vy * Frame(), local, reverse);
}
void TransformUtils::SpeedXZ(Subject s, float vx, float vz, bool local, bool reverse) {
    MoveXZ(s, vx * Frame(), vz * Frame(), local, reverse);
}
void TransformUtils::SpeedYZ(Subject s, float vy, float vz, bool local, bool reverse) {
    MoveYZ(s, vy * Frame(), vz * Frame(), local, reverse);
}
void TransformUtils::Speed(Transform* s, float vx, float vy, float vz, bool local, bool reverse) {
    // A frame time of 0 gives a zero offset: the position is written back unchanged.
    Move(s, vx * Frame(), vy * Frame(), vz * Frame(), local, reverse);
}
void TransformUtils::Speed(Subject s, Vector3 velocity, bool local, bool reverse) {
    Move(s, velocity * Frame(), local, reverse);
}
void TransformUtils::Speed(Subject s, float velocity, bool local, bool reverse) {
    // Equal velocity on all three axes, for a combined speed of about 1.73 times the given one.
    Move(s, velocity * Frame(), local, reverse);
}
void TransformUtils::Speed(Subject s, float vx, float vy, float vz, bool local, bool reverse) {
    Move(s, vx * Frame(), vy * Frame(), vz * Frame(), local, reverse);
}

}  // namespace game
