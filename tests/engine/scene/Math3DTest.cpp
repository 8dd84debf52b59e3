#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Math3D.h"

namespace engine {
namespace {

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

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
    ExpectNear({0, 90, 0},
               Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 7).eulerAngles(),
               1e-3f);
}

TEST(Math3DTest, VectorOperations) {
    EXPECT_EQ(Vector3(0, 0, 1), Vector3::Cross(Vector3::right(), Vector3::up()));
    EXPECT_FLOAT_EQ(32.0f, Vector3::Dot({1, 2, 3}, {4, 5, 6}));
    EXPECT_FLOAT_EQ(5.0f, Vector3::Distance({0, 0, 0}, {3, 4, 0}));
    EXPECT_EQ(Vector3(0, 0, 0), Vector3::zero().normalized());
    EXPECT_EQ(Vector3(2, 0, 0), Vector3::Lerp({0, 0, 0}, {2, 0, 0}, 5));
    EXPECT_FLOAT_EQ(90.0f, Vector3::Angle(Vector3::up(), Vector3::right()));
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1.0f), Color::Lerp(Color::black(), Color::white(), 0.5f));
}

TEST(Math3DTest, MatrixInverseUndoesTRS) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4});
    Vector3 p(5, -6, 7);
    ExpectNear(p, m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)));
}

}  // namespace
}  // namespace engine
