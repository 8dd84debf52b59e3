/*
 * Pins down the conventions of the math types: rotation order, the range of Euler angles read
 * back, clamping of interpolation, and the results for degenerate input such as zero vectors and
 * singular matrices. Rotations are compared by the angle between them or by how they move a
 * vector, since two quaternions of opposite sign, or two sets of Euler angles, can describe the
 * same turn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Bounds.h"
#include "engine/scene/Math3D.h"

namespace engine {
namespace {

// Compares each axis on its own, so a failure names the component that is off.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Angles return wrapped into 0 to 360: -30 comes back as 330, and 400 as 40. Every x here lies
// within 90 degrees of zero, where the three angles survive the round trip.
TEST(Math3DTest, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{30, 0, 0}, {30, 0, 0}},     {{0, 45, 0}, {0, 45, 0}},
        {{0, 0, 60}, {0, 0, 60}},         {{10, 20, 30}, {10, 20, 30}}, {{-30, 0, 0}, {330, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},       {{0, 0, -45}, {0, 0, 315}},   {{45, 400, 0}, {45, 40, 0}},
        {{80, 170, 250}, {80, 170, 250}}, {{-89, 10, 5}, {271, 10, 5}}, {{0, 180, 0}, {0, 180, 0}},
        {{0, 359.5f, 0}, {0, 359.5f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        ExpectNear(c.out, Quaternion::Euler(c.in).eulerAngles(), 2e-3f);
    }
}

TEST(Math3DTest, EulerOutsideTheNormalRangeGivesTheSameRotation) {
    // x beyond 90 comes back folded (x' = 180 - x, y and z turned by 180), the same rotation.
    const Vector3 inputs[] = {{120, 10, 20}, {90, 30, 0}, {-90, 0, 0}, {200, 300, 100}};
    for (Vector3 in : inputs) {
        // The input angles cannot be expected back, so the test checks their range and that they
        // rebuild the same rotation. For example, (120, 10, 20) folds to (60, 190, 200).
        Quaternion q = Quaternion::Euler(in);
        Vector3 back = q.eulerAngles();
        for (float angle : {back.x, back.y, back.z}) {
            EXPECT_GE(angle, 0.0f);
            EXPECT_LT(angle, 360.0f);
        }
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(back)), 0.05f);
    }
}

TEST(Math3DTest, EulerTurnsZThenXThenY) {
    Quaternion q = Quaternion::Euler(90, 90, 0);
    // forward turns by x to down, then y leaves down as it is
    ExpectNear({0, -1, 0}, q * Vector3::forward());
    // right: x leaves it, y turns it to -z
    ExpectNear({0, 0, -1}, q * Vector3::right());
    // In a product the rightmost factor acts first: z by 40, then x by 20, then y by 30.
    Quaternion composed =
        Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 40);
    EXPECT_LT(Quaternion::Angle(composed, Quaternion::Euler(20, 30, 40)), 0.01f);
}

TEST(Math3DTest, RotationHelpersAgree) {
    ExpectNear({1, 0, 0}, Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward());
    Quaternion look = Quaternion::LookRotation({1, 0, 1});
    ExpectNear(Vector3(1, 0, 1).normalized(), look * Vector3::forward());
    ExpectNear({0, 45, 0}, look.eulerAngles(), 1e-3f);
    Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_LT(Quaternion::Angle(Quaternion::identity(), q * Quaternion::Inverse(q)), 0.01f);
    Quaternion half = Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f);
    ExpectNear({0, 45, 0}, half.eulerAngles(), 1e-3f);
    // A factor of 7 is clamped to 1 and so gives the end rotation.
    ExpectNear({0, 90, 0},
               Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 7).eulerAngles(),
               1e-3f);
}

TEST(Math3DTest, LookRotationBuildsTheBasisInEveryQuadrant) {
    // Each pair gives a frame whose matrix trace or largest diagonal entry picks another path.
    const struct {
        Vector3 forward;
        Vector3 up;
    } cases[] = {
        {{0, 0, 1}, {0, 1, 0}},  {{0, 0, -1}, {0, 1, 0}},  {{0, 0, -1}, {0, -1, 0}}, {{0, 0, 1}, {0, -1, 0}},
        {{1, 0, 0}, {0, 1, 0}},  {{-1, 2, -3}, {0, 1, 0}}, {{0.2f, -1, 0.1f}, {1, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        Vector3 f = c.forward.normalized();
        ExpectNear(f, q * Vector3::forward());
        // The up hint need not be at right angles to forward, so its share along forward is
        // removed first. For forward (-1, 2, -3) and up (0, 1, 0) this leaves about (0.14, 0.71,
        // 0.43) before normalizing.
        Vector3 upInPlane = (c.up - f * Vector3::Dot(c.up, f)).normalized();
        ExpectNear(upInPlane, q * Vector3::up());
        // A rotation must have unit length. Wrong scaling in one of the matrix paths would show
        // here.
        EXPECT_NEAR(1.0f, std::sqrt(Quaternion::Dot(q, q)), 1e-5f);
    }
    // A frame taken from a rotation gives that rotation back, near each half turn too.
    const Vector3 eulers[] = {{10, 20, 30}, {170, 10, 5}, {10, 170, 5}, {5, 10, 170}, {-100, 200, 40}};
    for (Vector3 e : eulers) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = Quaternion::Euler(e);
        EXPECT_LT(Quaternion::Angle(q, Quaternion::LookRotation(q * Vector3::forward(), q * Vector3::up())), 0.01f);
    }
    // up along forward: still looks that way; no direction at all: no turn
    ExpectNear({0, 1, 0}, Quaternion::LookRotation({0, 3, 0}) * Vector3::forward());
    // Compared exactly: a zero direction must give the identity itself, not a result of dividing
    // by zero.
    EXPECT_EQ(Quaternion::identity(), Quaternion::LookRotation(Vector3::zero()));
}

// Only directions count, so lengths may differ. Opposite vectors have a zero cross product and
// give no axis, so another one must be chosen, and the pair along right catches a choice that is
// itself parallel to the input.
TEST(Math3DTest, FromToRotationTurnsOneDirectionOntoTheOther) {
    const struct {
        Vector3 from;
        Vector3 to;
    } cases[] = {
        {{0, 0, 1}, {1, 0, 0}}, {{1, 2, 3}, {-3, 0, 1}}, {{0, 0, 1}, {0, 0, -2}},  // opposite
        {{1, 0, 0}, {-1, 0, 0}},                                                     // opposite along right
        {{0, 1, 0}, {0, 1, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.x << "," << c.from.y << "," << c.from.z);
        ExpectNear(c.to.normalized(), Quaternion::FromToRotation(c.from, c.to) * c.from.normalized());
    }
    // A zero vector has no direction to turn, so the result is no rotation.
    EXPECT_EQ(Quaternion::identity(), Quaternion::FromToRotation(Vector3::zero(), Vector3::up()));
}

TEST(Math3DTest, InterpolationTakesTheShortWay) {
    const Quaternion quarter = Quaternion::Euler(0, 90, 0);
    // Negating all four components keeps the rotation but flips the sign of the dot product.
    // Unless that is corrected, halfway to this target would come out at y = 225 instead of 45.
    const Quaternion negated(-quarter.x, -quarter.y, -quarter.z, -quarter.w);  // the same rotation
    ExpectNear({0, 45, 0}, Quaternion::Slerp(Quaternion::identity(), negated, 0.5f).eulerAngles(), 1e-3f);
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(40, -50, 60);
    const Quaternion minusB(-b.x, -b.y, -b.z, -b.w);
    for (float t : {0.25f, 0.5f, 0.75f}) {
        Quaternion step = Quaternion::Slerp(a, b, t);
        // Slerp turns at constant speed: at t = 0.25 it has covered a quarter of the angle.
        EXPECT_NEAR(Quaternion::Angle(a, step), t * Quaternion::Angle(a, b), 0.01f) << t;
        EXPECT_LT(Quaternion::Angle(step, Quaternion::Slerp(a, minusB, t)), 0.01f) << t;
        EXPECT_LT(Quaternion::Angle(Quaternion::Lerp(a, b, t), Quaternion::Lerp(a, minusB, t)), 0.01f) << t;
    }
    ExpectNear({0, 45, 0}, Quaternion::Lerp(Quaternion::identity(), quarter, 0.5f).eulerAngles(), 1e-3f);
    ExpectNear({0, 45, 0}, Quaternion::Lerp(Quaternion::identity(), negated, 0.5f).eulerAngles(), 1e-3f);
    // Lerp clamps as well: 3 acts as 1, and -1 as 0.
    ExpectNear({0, 90, 0}, Quaternion::Lerp(Quaternion::identity(), quarter, 3.0f).eulerAngles(), 1e-3f);
    ExpectNear({0, 0, 0}, Quaternion::Lerp(Quaternion::identity(), quarter, -1.0f).eulerAngles(), 1e-3f);
    // nearly equal rotations blend linearly
    ExpectNear({0, 10.01f, 0},
               Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 10.02f, 0), 0.5f).eulerAngles(),
               1e-3f);
    Quaternion q = Quaternion::Euler(12, 34, 56);
    // Its squared length is 4, so the inverse has to divide by that. Flipping the signs of x, y
    // and z alone would give a product with w = 4.
    Quaternion doubled(q.x * 2, q.y * 2, q.z * 2, q.w * 2);
    Quaternion product = Quaternion::Inverse(doubled) * doubled;  // not unit: the inverse still undoes it
    EXPECT_NEAR(1.0f, product.w, 1e-5f);
    // A quaternion of zero length, or a zero axis, falls back to the identity.
    EXPECT_EQ(Quaternion::identity(), Quaternion::Inverse(Quaternion(0, 0, 0, 0)));
    EXPECT_EQ(Quaternion::identity(), Quaternion(0, 0, 0, 0).normalized());
    EXPECT_EQ(Quaternion::identity(), Quaternion::AngleAxis(90, Vector3::zero()));
}

TEST(Math3DTest, VectorOperations) {
    // Fixes the handedness: right cross up is forward.
    EXPECT_EQ(Vector3(0, 0, 1), Vector3::Cross(Vector3::right(), Vector3::up()));
    EXPECT_FLOAT_EQ(32.0f, Vector3::Dot({1, 2, 3}, {4, 5, 6}));
    EXPECT_FLOAT_EQ(5.0f, Vector3::Distance({0, 0, 0}, {3, 4, 0}));
    EXPECT_EQ(Vector3(0, 0, 0), Vector3::zero().normalized());
    // The factor 5 is clamped to 1. LerpUnclamped below runs past the ends instead.
    EXPECT_EQ(Vector3(2, 0, 0), Vector3::Lerp({0, 0, 0}, {2, 0, 0}, 5));
    EXPECT_FLOAT_EQ(90.0f, Vector3::Angle(Vector3::up(), Vector3::right()));
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1.0f), Color::Lerp(Color::black(), Color::white(), 0.5f));
    EXPECT_FLOAT_EQ(0.0f, Vector3::Angle(Vector3::zero(), Vector3::up()));
    // The distance is 5, so a step of 1 covers a fifth of (3, 4, 0).
    EXPECT_EQ(Vector3(0.6f, 0.8f, 0), Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 1));
    // A step that covers the whole distance lands exactly on the target.
    EXPECT_EQ(Vector3(3, 4, 0), Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 5));
    // Start and target coincide, so there is no direction to divide out.
    EXPECT_EQ(Vector3(1, 1, 1), Vector3::MoveTowards({1, 1, 1}, {1, 1, 1}, 0));
    EXPECT_EQ(Vector3(-1, 0, 0), Vector3::MoveTowards({0, 0, 0}, {3, 0, 0}, -1));  // a negative step backs away
    EXPECT_FLOAT_EQ(5.0f, Vector2::Distance({1, 1}, {4, 5}));
    EXPECT_EQ(Vector2(1, 2), Vector2::Lerp({0, 0}, {2, 4}, 0.5f));
    EXPECT_EQ(Vector2(2, 4), Vector2::Lerp({0, 0}, {2, 4}, 9));
    EXPECT_EQ(Vector2(-2, -4), Vector2::LerpUnclamped({0, 0}, {2, 4}, -1));
    EXPECT_EQ(Vector3(4, 0, 0), Vector3::LerpUnclamped({0, 0, 0}, {2, 0, 0}, 2));
}

TEST(Math3DTest, BoundsGrowToHoldPointsAndBoxesAndTellWhatTheyContain) {
    Bounds box({0, 0, 0}, {2, 2, 2});
    // The constructor takes a center and a full size, so this box spans x 2 to 4 and y -2 to 2.
    // Joined with the first, which spans -1 to 1 on each axis, it gives the corners below.
    box.Encapsulate(Bounds({3, 0, 0}, {2, 4, 2}));
    EXPECT_EQ(Vector3(-1, -2, -1), box.min());
    EXPECT_EQ(Vector3(4, 2, 1), box.max());
    // Only z lies outside, so max.z rises to 5 and nothing else moves.
    box.Encapsulate(Vector3(0, 0, 5));
    EXPECT_EQ(Vector3(4, 2, 5), box.max());
    EXPECT_EQ(Vector3(-1, -2, -1), box.min());
    EXPECT_TRUE(box.Contains({4, 2, 5}));  // the faces belong to the box
    EXPECT_TRUE(box.Contains({0, 0, 0}));
    EXPECT_FALSE(box.Contains({4.01f, 0, 0}));
    EXPECT_FALSE(box.Contains({0, -2.5f, 0}));
    EXPECT_FALSE(box.Contains({0, 0, -1.5f}));
    EXPECT_TRUE(box.Intersects(Bounds({5, 0, 0}, {2, 2, 2})));  // touching at x = 4
    // This one starts at x = 5, a gap of 1 from the face at 4.
    EXPECT_FALSE(box.Intersects(Bounds({6, 0, 0}, {2, 2, 2})));
    EXPECT_EQ(Vector2(0.6f, 0.8f), Vector2(3, 4).normalized());
    EXPECT_EQ(Vector2(0, 0), Vector2(0, 0).normalized());
    EXPECT_FLOAT_EQ(5.0f, Vector2(3, 4).magnitude());
}

// The point passes through translation, rotation and uneven scale and must come back.
TEST(Math3DTest, MatrixInverseUndoesTRS) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p(5, -6, 7);
    ExpectNear(p, m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)));
    // A y scale of 0 flattens space and cannot be undone. The inverse is then the identity, so p
    // comes back unchanged.
    Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
    ExpectNear(p, flat.inverse().MultiplyPoint3x4(p));  // singular: identity
}

}  // namespace
}  // namespace engine
