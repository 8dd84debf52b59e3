/*
 * Does the arithmetic behind the scene's vectors, rotations, colours and matrices that is too long
 * to sit inline. Rotations are quaternions: Euler, AngleAxis, LookRotation and FromToRotation
 * build them, the product operators chain them or turn vectors, and eulerAngles takes them back to
 * degrees. Degenerate input is caught early: a vector too short to normalise becomes zero, and the
 * rotation builders test for that exact zero and answer with identity. TRS turns position,
 * rotation and scale into a matrix, which inverse undoes. Trigonometry runs in double and is
 * narrowed to float at the end. Nothing here keeps state between calls.
 */
#include "engine/scene/Math3D.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
// Length at or below which a vector counts as having no direction. Dividing by so small a length
// would mostly magnify rounding noise, so normalized() returns an exact zero that callers can test
// with == 0.
constexpr float kNormalizeEpsilon = 1e-5f;

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}

// An angle in degrees brought into [0, 360).
float Wrap360(double degrees) {
    // fmod keeps the sign of its input, so -450 gives -90 here and the step below lifts it to 270.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) {
        wrapped += 360.0;
    }
    float result = static_cast<float>(wrapped);
    // Tested after the narrowing to float, because a value such as -1e-9 becomes 359.999999999 in
    // double and rounds to exactly 360 as a float, outside the promised range.
    if (result >= 360.0f || result == 0.0f) {
        result = 0.0f;  // also turns -0 into 0
    }
    return result;
}
}  // namespace

float Vector2::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector2 Vector2::normalized() const {
    float m = magnitude();
    return m > kNormalizeEpsilon ? *this / m : zero();
}

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).magnitude();
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Compares the squared distance with the square of 1e-5, which saves a root. The relation is not
// transitive, so it does not suit keys or sorting, and a vector with a NaN component is unequal
// even to itself.
bool operator==(Vector2 a, Vector2 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

float Vector3::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > kNormalizeEpsilon ? *this / m : zero();
}

Vector3 Vector3::Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).magnitude();
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Vector3 Vector3::LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

// Steps along the straight line by at most maxDistanceDelta and lands exactly on target once it is
// within reach. From (0, 0, 0) to (10, 0, 0) with a step of 3 the result is (3, 0, 0). A negative
// step moves away from target.
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float distance = delta.magnitude();
    // The zero test still matters when the step is negative: the first condition then fails, and
    // delta / distance would divide by zero.
    if (distance <= maxDistanceDelta || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistanceDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    // One root of the product replaces two roots for the separate lengths. Neither input has to be
    // of unit length.
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the ratio for parallel vectors slightly past 1, where acos would return
    // NaN.
    float cosine = std::clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(cosine)) * kRadToDeg);
}

Vector3 Vector3::Min(Vector3 a, Vector3 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
}

Vector3 Vector3::Max(Vector3 a, Vector3 b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
}

bool operator==(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

// q = qy * qx * qz: applied to a vector, z turns first, then x, then y.
Quaternion Quaternion::Euler(float ex, float ey, float ez) {
    // A quaternion holds the sine and cosine of half the angle, hence the 0.5. For Euler(0, 90, 0)
    // the half angle is 45 degrees and the result is about (0, 0.7071, 0, 0.7071).
    double hx = ex * kDegToRad * 0.5;
    double hy = ey * kDegToRad * 0.5;
    double hz = ez * kDegToRad * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
            static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

// The axis may have any length, since it is normalised first. Without a usable axis there is no
// turn to describe, so the result is identity.
Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.0f) {
        return identity();
    }
    double half = angle * kDegToRad * 0.5;
    float s = static_cast<float>(std::sin(half));
    return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
}

namespace {
// Rotation from an orthonormal basis given as its three columns.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
    double m00 = r.x, m01 = u.x, m02 = f.x;
    double m10 = r.y, m11 = u.y, m12 = f.y;
    double m20 = r.z, m21 = u.z, m22 = f.z;
    double trace = m00 + m11 + m22;
    double x, y, z, w;
    // Each branch divides by four times one quaternion component, and the branch is chosen so that
    // this component is not near zero. A positive trace means w is above 0.5. For a half turn
    // about x the trace is -1 and w is 0, so the m00 branch runs instead: s is 4 and x is 1.
    if (trace > 0.0) {
        double s = std::sqrt(trace + 1.0) * 2.0;
        w = 0.25 * s;
        x = (m21 - m12) / s;
        y = (m02 - m20) / s;
        z = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        w = (m21 - m12) / s;
        x = 0.25 * s;
        y = (m01 + m10) / s;
        z = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        w = (m02 - m20) / s;
        x = (m01 + m10) / s;
        y = 0.25 * s;
        z = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        w = (m10 - m01) / s;
        x = (m02 + m20) / s;
        y = (m12 + m21) / s;
        z = 0.25 * s;
    }
    // Normalising removes the small drift left by a basis that is only orthonormal to float
    // precision.
    return Quaternion(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                      static_cast<float>(w))
        .normalized();
}
}  // namespace

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) {
        return identity();
    }
    // The order of the factors fixes the handedness: up (0, 1, 0) crossed with forward (0, 0, 1)
    // gives right (1, 0, 0). The product is shorter than 1 when up leans towards forward, so it
    // must be normalised.
    Vector3 r = Vector3::Cross(up, f).normalized();
    if (r.sqrMagnitude() == 0.0f) {
        // up parallel to forward: any right angle to forward will do
        return FromToRotation(Vector3::forward(), f);
    }
    // Both factors are unit length and perpendicular, so the result needs no normalising. It
    // replaces the caller's up, which need not be at a right angle to forward.
    Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

// Conjugate divided by the squared length, so it also holds for quaternions that are not of unit
// length.
Quaternion Quaternion::Inverse(Quaternion q) {
    float n = Dot(q, q);
    if (n <= 0.0f) {
        return identity();
    }
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    double dot = Dot(a, b);
    double bx = b.x, by = b.y, bz = b.z, bw = b.w;
    // q and -q are the same rotation. A negative dot means b is the far one of the pair, so
    // flipping its sign makes the blend take the shorter arc.
    if (dot < 0.0) {
        dot = -dot;
        bx = -bx;
        by = -by;
        bz = -bz;
        bw = -bw;
    }
    double wa, wb;
    // For nearly equal rotations sinTheta approaches 0 and the division below would lose its
    // precision, so plain linear weights are used. This branch also takes a dot that rounding has
    // pushed above 1, which acos could not accept.
    if (dot > 0.9995) {
        wa = 1.0 - t;
        wb = t;
    } else {
        double theta = std::acos(dot);
        double sinTheta = std::sin(theta);
        // These weights keep the turning speed constant in t. With theta at 90 degrees and t at
        // 0.5, both are sin(45) / 1, about 0.7071.
        wa = std::sin((1.0 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion(static_cast<float>(wa * a.x + wb * bx), static_cast<float>(wa * a.y + wb * by),
                      static_cast<float>(wa * a.z + wb * bz), static_cast<float>(wa * a.w + wb * bw))
        .normalized();
}

// Blends the components in a straight line and normalises, on the same shorter arc as Slerp. It
// needs no trigonometry, but the turning speed is not quite even over t.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Clamp01(t);
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion(a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                      a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t)
        .normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) {
        return identity();
    }
    float d = Vector3::Dot(a, b);
    // For opposite directions the cross product and 1 + d both vanish, so the formula at the end
    // has nothing to normalise. A half turn about an axis perpendicular to a does the job instead.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // When a itself lies along the x axis, its cross product with right is almost zero, so up
        // supplies the perpendicular axis.
        if (axis.sqrMagnitude() < 1e-6f) {
            axis = Vector3::Cross(Vector3::up(), a);
        }
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(a, b);
    // The cross product carries sin(angle) and w is 1 + cos(angle), which is the half-angle
    // quaternion up to a common factor that normalising removes. From x to y this is (0, 0, 1, 1),
    // then about (0, 0, 0.7071, 0.7071): 90 degrees about z.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value makes q and -q count as the same rotation, and the cap keeps acos within
    // its domain.
    float d = std::min(std::fabs(Dot(a, b)), 1.0f);
    // The dot is the cosine of half the angle, hence the doubling. Differences below roughly 0.16
    // degrees are reported as exactly 0.
    return d > 1.0f - 1e-6f ? 0.0f : static_cast<float>(std::acos(static_cast<double>(d)) * 2.0 * kRadToDeg);
}

// The inverse of Euler for R = Ry * Rx * Rz: m12 = -sin(x); near +-90 degrees of x, z is 0.
Vector3 Quaternion::eulerAngles() const {
    // The matrix entries below hold only for a unit quaternion.
    Quaternion q = normalized();
    double x = q.x, y = q.y, z = q.z, w = q.w;
    double m00 = 1.0 - 2.0 * (y * y + z * z);
    double m02 = 2.0 * (x * z + w * y);
    double m10 = 2.0 * (x * y + w * z);
    double m11 = 1.0 - 2.0 * (x * x + z * z);
    double m12 = 2.0 * (y * z - w * x);
    double m20 = 2.0 * (x * z - w * y);
    double m22 = 1.0 - 2.0 * (x * x + y * y);
    double sx = std::clamp(-m12, -1.0, 1.0);
    double ax = std::asin(sx);
    double ay, az;
    // Away from the poles both atan2 arguments carry the same positive factor cos(x), which
    // cancels.
    if (std::fabs(sx) < 0.9999999) {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    } else {
        // With x at +-90 degrees the y and z turns share one axis, so only their combination is
        // defined. Fixing z at 0 leaves it all to y.
        ay = std::atan2(-m20, m00);
        az = 0.0;
    }
    // asin limits x to -90..90, so a rotation can come back as different angles from those given
    // to Euler: (100, 0, 0) returns as about (80, 180, 180), the same rotation.
    return {Wrap360(ax * kRadToDeg), Wrap360(ay * kRadToDeg), Wrap360(az * kRadToDeg)};
}

Quaternion Quaternion::normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    // A quaternion of zero length describes no rotation, so identity stands in for it, unlike the
    // vectors, which return zero.
    if (n < 1e-12f) {
        return identity();
    }
    return {x / n, y / n, z / n, w / n};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Expands q into its 3x3 rotation matrix and applies that. The shortcut assumes unit length; other
// lengths would distort the vector as well as turn it.
Vector3 operator*(Quaternion q, Vector3 v) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}

bool operator==(Quaternion a, Quaternion b) {
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}

Color Color::Lerp(Color a, Color b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Color Color::LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Each of the first three columns is an axis scaled and then rotated, so a point is scaled, then
// rotated, then moved. With scale 2, no rotation and position (5, 0, 0), the point (1, 0, 0) goes
// to (7, 0, 0).
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 result;
    Vector3 columns[3] = {rotation * Vector3(scale.x, 0.0f, 0.0f), rotation * Vector3(0.0f, scale.y, 0.0f),
                          rotation * Vector3(0.0f, 0.0f, scale.z)};
    for (int c = 0; c < 3; ++c) {
        result.m[c][0] = columns[c].x;
        result.m[c][1] = columns[c].y;
        result.m[c][2] = columns[c].z;
        result.m[c][3] = 0.0f;
    }
    result.m[3][0] = position.x;
    result.m[3][1] = position.y;
    result.m[3][2] = position.z;
    result.m[3][3] = 1.0f;
    return result;
}

// Inverts the 3x3 part (in double, by cofactors) and the translation with it.
Matrix4x4 Matrix4x4::inverse() const {
    // Swaps the storage order [column][row] so the formulas below can be read in the usual row,
    // column form.
    auto a = [this](int row, int col) { return static_cast<double>(m[col][row]); };
    double c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    double c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    double c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    double det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    // The limit is tiny so that small scales still invert: a uniform scale of 0.001 has a
    // determinant of about 1e-9. A zero scale on one axis ends here.
    if (std::fabs(det) < 1e-30) {
        return Matrix4x4();
    }
    double inv[3][3];  // inv[row][col]
    // The inverse is the transposed cofactor matrix over det, which is why c01 lands in inv[1][0].
    inv[0][0] = c00 / det;
    inv[0][1] = (a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2)) / det;
    inv[0][2] = (a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)) / det;
    inv[1][0] = c01 / det;
    inv[1][1] = (a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0)) / det;
    inv[1][2] = (a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2)) / det;
    inv[2][0] = c02 / det;
    inv[2][1] = (a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)) / det;
    inv[2][2] = (a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)) / det;
    Matrix4x4 result;
    for (int row = 0; row < 3; ++row) {
        double t = 0.0;
        for (int col = 0; col < 3; ++col) {
            result.m[col][row] = static_cast<float>(inv[row][col]);
            // Builds the new translation as minus the inverted 3x3 part times the old one. A scale
            // of 2 with translation 6 on x inverts to scale 0.5 and translation -3.
            t -= inv[row][col] * m[3][col];
        }
        result.m[3][row] = static_cast<float>(t);
    }
    return result;
}

// Treats the point as having w = 1 and ignores the bottom row, so there is no perspective
// division.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves out the translation, as suits directions and offsets. Scale still applies, so the length
// can change.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

// The product applies b first and a second, so a parent's matrix belongs on the left of its
// child's. The sum goes into a separate result, so assigning it back to an operand works.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 result;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += a.m[k][row] * b.m[col][k];
            }
            result.m[col][row] = sum;
        }
    }
    return result;
}

}  // namespace engine
