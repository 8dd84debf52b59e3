/*
 * Works out where transforms should look, how far apart they are and where they go when turned
 * around a centre or fitted to the screen's proportions. Look calls reduce their transforms to
 * world positions, pass them through LookFromTo to the vector form of GetLookAt, and write the
 * resulting Euler angles back. Distance helpers for two or three axes share GetDistances, while
 * the single-axis ones can also return a signed value. Many entry points check their transforms
 * with Present first, and preVerified lets a caller that has already checked skip that.
 */
#include <cmath>

#include "engine/scene/Screen.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"

namespace game {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {
// The transform is tested first, so gameObject() is never called on one that is not alive.
bool Present(const Transform* transform) {
    return engine::IsAlive(transform) && engine::IsAlive(transform->gameObject());
}
}  // namespace

// The horizontal part of the direction has length 1 and the height comes from the tangent, so
// distance is measured along the ground, not along the slope. With yaw 90, pitch 45 and distance 2
// the result lies 2 along x and 2 below the position. A positive pitch points down, matching the
// negated pitch that GetLookAt returns.
Vector3 TransformUtils::GetPositionBefore(Vector3 position, Vector3 rotations, float distance) {
    Vector3 direction(MathUtils::SinFromDegrees(rotations.y), -MathUtils::TanFromDegrees(rotations.x),
                      MathUtils::CosFromDegrees(rotations.y));
    return position + distance * direction;
}

Vector3 TransformUtils::GetPositionBefore(Transform* target, float distance) {
    return GetPositionBefore(Required(target)->position(), target->eulerAngles(), distance);
}

// The place comes from target, but the direction comes from forwardFacer's angles.
Vector3 TransformUtils::GetPositionBefore(Transform* target, Transform* forwardFacer, float distance) {
    return GetPositionBefore(Required(target)->position(), Required(forwardFacer)->eulerAngles(), distance);
}

void TransformUtils::PositionBefore(Subject subject, Subject target, float distanceBefore) {
    Transform* mover = subject.Live();
    Transform* before = target.Live();
    if (mover == nullptr || before == nullptr) {
        return;
    }
    mover->SetPosition(GetPositionBefore(before, distanceBefore));
}

// Below weight 1 the look starts from a point in front of the looker's parent, which is made
// for it at its own placement when it has none.
void TransformUtils::LookAt(Transform* looker, Transform* target, float weight) {
    if (!Present(looker) || !Present(target)) {
        return;
    }
    Vector3 from = Vector3::zero();
    if (weight < 1.0f) {
        // The parent gives the blend a fixed base. The look turns only the looker, so repeated
        // calls with the same weight start from the same forward point instead of from the angles
        // the last call left.
        if (looker->parent() == nullptr) {
            engine::GameObject* holder = engine::GameObject::Create(looker->gameObject()->name + "'s Parent");
            // This must run before the looker is parented to the holder. Align puts the holder
            // under the looker for a moment and, with leaveParented false, takes it out again;
            // left there, the next line would make the two each other's parent.
            Align(holder->transform(), looker, Vector3::zero(), 0.0f, false);
            looker->SetParent(holder->transform());
        }
        from = GetPositionBefore(looker->parent(), 1.0f);
    } else {
        // At full weight GetLookAt uses the target alone, so the zero left in from never matters.
        weight = 1.0f;
    }
    LookFromTo(looker, from, target->position(), weight);
}

void TransformUtils::LookFromTo(Transform* looker, Transform* fromTarget, Transform* toTarget, float weight) {
    if (!Present(fromTarget) || !Present(toTarget)) {
        return;
    }
    LookFromTo(looker, fromTarget->position(), toTarget->position(), weight);
}

void TransformUtils::LookFromTo(Transform* looker, Transform* fromTarget, Vector3 toTargetPosition,
                                float weight) {
    if (!Present(fromTarget)) {
        return;
    }
    LookFromTo(looker, fromTarget->position(), toTargetPosition, weight);
}

void TransformUtils::LookFromTo(Transform* looker, Vector3 fromTargetPosition, Transform* toTarget,
                                float weight) {
    if (!Present(toTarget)) {
        return;
    }
    LookFromTo(looker, fromTargetPosition, toTarget->position(), weight);
}

// The other overloads end here, and this is where the looker itself is checked; they check only
// the transforms they read positions from.
void TransformUtils::LookFromTo(Transform* looker, Vector3 fromTargetPosition, Vector3 toTargetPosition,
                                float weight) {
    if (!Present(looker)) {
        return;
    }
    looker->SetEulerAngles(GetLookAt(looker->position(), fromTargetPosition, toTargetPosition, weight));
}

// Yaw stays within -90..90; straight above or below (no horizontal distance) it is 0.
Vector3 TransformUtils::GetLookAt(Vector3 lookPos, Vector3 fromTarget, Vector3 toTarget, float weight) {
    Vector3 point = toTarget;
    if (weight <= 0.0f) {
        point = fromTarget;
    } else if (weight < 1.0f) {
        point = Vector3::LerpUnclamped(fromTarget, toTarget, weight);
    }
    Vector3 d = point - lookPos;
    float h = MathUtils::Hypotenuse(d.x, d.z);
    // Both divisions below need a horizontal distance other than zero, so the vertical case is
    // settled here. A point straight above gives an x angle of -90, one straight below 90, and the
    // looker's own position gives 0.
    if (h == 0.0f) {
        float pitch = d.y > 0.0f ? 90.0f : (d.y < 0.0f ? -90.0f : 0.0f);
        return {-pitch, 0.0f, 0.0f};
    }
    float pitch = MathUtils::ArcTanInDegrees(d.y / h);
    float yaw = MathUtils::ArcSinInDegrees(d.x / h);
    return {-pitch, yaw, 0.0f};
}

Vector3 TransformUtils::GetLookAt(Transform* looker, Transform* target) {
    return GetLookAt(looker, target, 1.0f);
}

Vector3 TransformUtils::GetLookAt(Transform* looker, Transform* target, float lookWeight) {
    return GetLookAt(Required(looker)->position(), looker->eulerAngles(), Required(target)->position(),
                     lookWeight);
}

// Returns the looker's current angles minus the ones that would face the target, as pitch in x and
// yaw in y. A missing transform gives zero, the same as already facing it; GetLookAtDegrees checks
// beforehand so that it can tell the two apart.
Vector2 TransformUtils::GetLookAtXY(Transform* looker, Transform* target, bool preVerified) {
    if (!preVerified && (!Present(looker) || !Present(target))) {
        return Vector2::zero();
    }
    Vector3 facing =
        GetLookAt(Required(looker)->position(), Vector3::zero(), Required(target)->position(), 1.0f);
    Vector3 angles = looker->eulerAngles();
    return {angles.x - facing.x, angles.y - facing.y};
}

float TransformUtils::GetLookAtDegrees(Transform* looker, Transform* target) {
    if (!Present(looker) || !Present(target)) {
        // A real result is a length and cannot be negative, so -1 marks a missing transform.
        return -1.0f;
    }
    Vector2 away = GetLookAtXY(looker, target, true);
    return MathUtils::Hypotenuse(away.x, away.y);
}

// The angle is 0 for straight down the y axis and grows counterclockwise: (0, -1) gives 0, (1, -1)
// gives 45 negated, and (1, 1) gives 45 + 180 = 225. Results therefore run from -90 up to 270.
float TransformUtils::GetLookAtAngle(float xDistance, float yDistance) {
    // Handled apart because the ratio below would divide by almost zero. With both distances zero
    // the answer is 90.
    if (mathutils::Approximately(yDistance, 0.0f)) {
        return xDistance > 0.0f ? -90.0f : 90.0f;
    }
    float a = MathUtils::ArcTanInDegrees(xDistance / yDistance);
    return yDistance > 0.0f ? a + 180.0f : a;
}

void TransformUtils::RotateAroundXY(Transform* toRotate, Transform* center, float degrees) {
    if (!Present(center)) {
        return;
    }
    Vector3 c = center->position();
    RotateAroundXY(toRotate, c.x, c.y, degrees);
}

// Moves the object on a circle around the centre without changing its own rotation. Positive
// degrees go counterclockwise: around (1, 0), a point at (3, 0) turned by 90 lands on (1, 2).
void TransformUtils::RotateAroundXY(Transform* toRotate, float centerX, float centerY, float degrees) {
    if (!Present(toRotate)) {
        return;
    }
    float r = MathUtils::ToRadians(degrees);
    Vector3 p = toRotate->position();
    // Both offsets are taken before anything is written, since each new coordinate depends on both
    // old ones.
    float dx = p.x - centerX;
    float dy = p.y - centerY;
    float cosR = MathUtils::Cos(r);
    float sinR = MathUtils::Sin(r);
    SetXY(toRotate, centerX + dx * cosR - dy * sinR, centerY + dx * sinR + dy * cosR, false);
}

// The signed form is first minus second, so it is negative when first has the smaller x. The -1
// for a missing transform can be told from a distance only when returnAbs is true.
float TransformUtils::DistanceX(Transform* first, Transform* second, bool returnAbs, bool preVerified) {
    if (!preVerified && (!Present(first) || !Present(second))) {
        return -1.0f;
    }
    float d = Required(first)->position().x - Required(second)->position().x;
    return returnAbs ? std::fabs(d) : d;
}

float TransformUtils::DistanceY(Transform* first, Transform* second, bool returnAbs, bool preVerified) {
    if (!preVerified && (!Present(first) || !Present(second))) {
        return -1.0f;
    }
    float d = Required(first)->position().y - Required(second)->position().y;
    return returnAbs ? std::fabs(d) : d;
}

float TransformUtils::DistanceZ(Transform* first, Transform* second, bool returnAbs, bool preVerified) {
    if (!preVerified && (!Present(first) || !Present(second))) {
        return -1.0f;
    }
    float d = Required(first)->position().z - Required(second)->position().z;
    return returnAbs ? std::fabs(d) : d;
}

// Axes that are not asked for stay 0, which lets the two-axis helpers pick out their pair. Results
// are absolute, so the direction between the two is lost.
Vector3 TransformUtils::GetDistances(Transform* first, Transform* second, bool calcX, bool calcY, bool calcZ,
                                     bool preVerified) {
    Vector3 result = Vector3::zero();
    if (!preVerified && (!Present(first) || !Present(second))) {
        return result;
    }
    Vector3 a = Required(first)->position();
    Vector3 b = Required(second)->position();
    if (calcX) {
        result.x = std::fabs(a.x - b.x);
    }
    if (calcY) {
        result.y = std::fabs(a.y - b.y);
    }
    if (calcZ) {
        result.z = std::fabs(a.z - b.z);
    }
    return result;
}

float TransformUtils::DistanceXY(Transform* first, Transform* second) {
    Vector3 d = GetDistances(first, second, true, true, false);
    return MathUtils::Hypotenuse(d.x, d.y);
}

float TransformUtils::DistanceXZ(Transform* first, Transform* second) {
    Vector3 d = GetDistances(first, second, true, false, true);
    return MathUtils::Hypotenuse(d.x, d.z);
}

float TransformUtils::DistanceYZ(Transform* first, Transform* second) {
    Vector3 d = GetDistances(first, second, false, true, true);
    return MathUtils::Hypotenuse(d.y, d.z);
}

Vector3 TransformUtils::DistanceXandY(Transform* first, Transform* second) {
    return GetDistances(first, second, true, true, false);
}
Vector3 TransformUtils::DistanceXandZ(Transform* first, Transform* second) {
    return GetDistances(first, second, true, false, true);
}
Vector3 TransformUtils::DistanceYandZ(Transform* first, Transform* second) {
    return GetDistances(first, second, false, true, true);
}
Vector3 TransformUtils::DistanceXYandZ(Transform* first, Transform* second) {
    return GetDistances(first, second, true, true, true);
}

void TransformUtils::SetRelativeToCorner(Transform* transform, float workingAspectRatio, bool preVerified) {
    if (!preVerified && !Present(transform)) {
        return;
    }
    // A screen without a height or a zero working ratio has no proportion to keep: a factor of
    // infinity or NaN would throw the object out of sight for good.
    if (engine::Screen::height() == 0 || workingAspectRatio == 0.0f) {
        return;
    }
    float screenRatio = MathUtils::IntDivision(engine::Screen::width(), engine::Screen::height());
    // Scales the local x by how much wider the screen is than the working ratio: at a screen ratio
    // of 2 and a working ratio of 1.6, an x of 4 becomes 5. The current x is the input, so a
    // second call would scale again, to 6.25; call it once per placement.
    SetX(Required(transform), transform->localPosition().x * (screenRatio / workingAspectRatio), true);
}

void TransformUtils::SetRelativeToCorner(engine::Component* component, float workingAspectRatio) {
    if (Transform* t = Subject(component).Live()) {
        // Live() has just vouched for the transform, so the check is not repeated.
        SetRelativeToCorner(t, workingAspectRatio, true);
    }
}

void TransformUtils::SetRelativeToCorner(engine::Component* component, float workingAspectRatio,
                                         bool preVerified) {
    Transform* t =
        preVerified ? (component != nullptr ? component->transform() : nullptr) : Subject(component).Live();
    if (t != nullptr) {
        SetRelativeToCorner(t, workingAspectRatio, true);
    }
}

}  // namespace game
