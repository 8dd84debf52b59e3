/*
 * Defines the small value types that scene code passes around by copy: vectors of two to four
 * floats, quaternions, colours and an affine matrix. Simple arithmetic is inline and largely
 * constexpr, while work that needs roots, trigonometry or matrix loops is only declared. The types
 * meet in Quaternion, which turns Vector3 values, and in Matrix4x4, whose TRS combines a position,
 * a rotation and a scale. Vector equality is tolerant, but Color equality is exact. Default
 * construction gives zero vectors, the identity rotation, opaque black and the identity matrix.
 */
#pragma once
#include <cstdint>

namespace engine {

// Single-precision value types of the scene: vectors, rotations, colours. Angles in degrees.

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float vx, float vy) : x(vx), y(vy) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float magnitude() const;
    // Needs no root, so it is the cheaper choice for comparing lengths or testing for zero.
    float sqrMagnitude() const { return x * x + y * y; }
    Vector2 normalized() const;  // zero for a vector too short to normalise
    // Index 0 is x and every other index selects y; there is no range check.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);  // t clamped to [0, 1]
    // A t outside [0, 1] extrapolates along the line: from 0 to 10, a t of 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    // Multiplies component by component. It is a named function because operator* here takes only
    // a float factor.
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
};

constexpr Vector2 operator+(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Vector2 operator-(Vector2 a) {
    return {-a.x, -a.y};
}
constexpr Vector2 operator*(Vector2 a, float s) {
    return {a.x * s, a.y * s};
}
constexpr Vector2 operator*(float s, Vector2 a) {
    return {a.x * s, a.y * s};
}
// Plain float division with no test for zero, so the caller must rule out a zero divisor.
constexpr Vector2 operator/(Vector2 a, float s) {
    return {a.x / s, a.y / s};
}
inline Vector2& operator+=(Vector2& a, Vector2 b) {
    return a = a + b;
}
inline Vector2& operator-=(Vector2& a, Vector2 b) {
    return a = a - b;
}
inline Vector2& operator*=(Vector2& a, float s) {
    return a = a * s;
}
bool operator==(Vector2 a, Vector2 b);  // equal within 1e-5 in distance, as the platform compares
// The negation of the tolerant ==, so a change smaller than about 1e-5 does not count as a
// difference.
inline bool operator!=(Vector2 a, Vector2 b) {
    return !(a == b);
}

// A Vector2 converts to this type silently with z set to 0, while the way back must be written out
// because it drops z.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float vx, float vy, float vz) : x(vx), y(vy), z(vz) {}
    constexpr Vector3(float vx, float vy) : x(vx), y(vy), z(0.0f) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit as on the platform
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    // Forward is +z. With up as +y and right as +x, Cross(up, forward) gives right, the relation
    // LookRotation builds on.
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float magnitude() const;
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 normalized() const;  // zero for a vector too short to normalise
    // Changes the vector in place. One that is too short to normalise becomes zero, so a caller
    // that needs a direction must check for that.
    void Normalize() { *this = normalized(); }
    // Indices other than 0 and 1 all select z.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs and zero when they are parallel. Swapping the arguments flips
    // the sign.
    static Vector3 Cross(Vector3 a, Vector3 b);
    static float Distance(Vector3 a, Vector3 b);
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t);
    // Unlike Lerp, the last argument is a distance and not a fraction, so repeated calls with one
    // step advance evenly and then stop at target.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Angle(Vector3 from, Vector3 to);  // unsigned, degrees
    // Works on each component separately, so the result can mix both inputs: (1, 5, 0) and (2, 3,
    // 0) give (1, 3, 0). With Max it yields the corners of a bounding box.
    static Vector3 Min(Vector3 a, Vector3 b);
    static Vector3 Max(Vector3 a, Vector3 b);
};

constexpr Vector3 operator+(Vector3 a, Vector3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(Vector3 a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(Vector3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator*(float s, Vector3 a) {
    return {a.x * s, a.y * s, a.z * s};
}
constexpr Vector3 operator/(Vector3 a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
inline Vector3& operator+=(Vector3& a, Vector3 b) {
    return a = a + b;
}
inline Vector3& operator-=(Vector3& a, Vector3 b) {
    return a = a - b;
}
inline Vector3& operator*=(Vector3& a, float s) {
    return a = a * s;
}
inline Vector3& operator/=(Vector3& a, float s) {
    return a = a / s;
}
bool operator==(Vector3 a, Vector3 b);  // equal within 1e-5 in distance, as the platform compares
inline bool operator!=(Vector3 a, Vector3 b) {
    return !(a == b);
}

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float vx, float vy, float vz, float vw) : x(vx), y(vy), z(vz), w(vw) {}
    // The conversion sets w to 0. Code that needs another w, such as 1 for a position, has to use
    // the four-value constructor.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}  // NOLINT: implicit as on the platform

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
};

constexpr Vector4 operator+(Vector4 a, Vector4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator*(Vector4 a, float s) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
// Equal within 1e-5 in distance, as the platform compares.
inline bool operator==(Vector4 a, Vector4 b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}
inline bool operator!=(Vector4 a, Vector4 b) {
    return !(a == b);
}

// A rotation stored as axis * sin(half angle) in x, y, z and cos(half angle) in w. The rotation
// functions expect unit length, but the constructor does not enforce it, so hand-made components
// should go through normalized(). Negating all four components gives the same rotation.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // The default of 1 makes a default-constructed value the identity; four zeros would be no
    // rotation at all.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float qx, float qy, float qz, float qw) : x(qx), y(qy), z(qz), w(qw) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // Rotation about z, then about x, then about y (degrees), the platform's fixed order.
    static Quaternion Euler(float ex, float ey, float ez);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    // The angle is in degrees and the axis may have any length; an axis too short to normalise
    // gives identity.
    static Quaternion AngleAxis(float angle, Vector3 axis);
    // Rotation whose forward (z) is along forward and whose up is as close to up as possible.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // For a unit quaternion, multiplying it by its inverse gives identity. A zero quaternion
    // returns identity.
    static Quaternion Inverse(Quaternion q);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped to [0, 1]
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);   // normalised, t clamped
    // Only the directions of the two vectors matter, not their lengths. The result is the shortest
    // turn; for opposite vectors, where many axes would do, it picks one.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // For unit quaternions this is the cosine of half the angle between them, with a sign that
    // depends on which of q and -q is stored.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Lies between 0 and 180, since the shorter way round is measured.
    static float Angle(Quaternion a, Quaternion b);  // degrees between two rotations

    // Feeding the result back to Euler gives the same rotation up to rounding, but the angles need
    // not match those it was first built from. Changing one angle in place is therefore unreliable
    // near x = 90 or 270.
    Vector3 eulerAngles() const;  // each angle in [0, 360)
    Quaternion normalized() const;
};

// The order matters, and the result is not normalised, so a long chain of products slowly drifts
// from unit length unless normalized() is called now and then.
Quaternion operator*(Quaternion a, Quaternion b);  // a after b
Vector3 operator*(Quaternion q, Vector3 v);        // v rotated by q
bool operator==(Quaternion a, Quaternion b);       // the same rotation within the platform's tolerance
inline bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

// Alpha defaults to 1, so Color() is opaque black and differs from clear(), whose alpha is 0.
// Channels are not limited to [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float cr, float cg, float cb, float ca = 1.0f) : r(cr), g(cg), b(cb), a(ca) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // Slightly off pure yellow, so it does not compare equal to Color(1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    static Color Lerp(Color a, Color b, float t);  // t clamped to [0, 1]
    // Blends alpha along with the other channels and can leave [0, 1] when t does.
    static Color LerpUnclamped(Color a, Color b, float t);
};

// Adds alpha too and does not clamp: white plus white has 2 in each channel.
constexpr Color operator+(Color p, Color q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
}
constexpr Color operator-(Color p, Color q) {
    return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a};
}
// Tints channel by channel; multiplying by opaque white changes nothing.
constexpr Color operator*(Color p, Color q) {
    return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a};
}
// Scales alpha as well, so halving an opaque colour also makes it half transparent.
constexpr Color operator*(Color p, float s) {
    return {p.r * s, p.g * s, p.b * s, p.a * s};
}
constexpr Color operator*(float s, Color p) {
    return p * s;
}
constexpr Color operator/(Color p, float s) {
    return {p.r / s, p.g / s, p.b / s, p.a / s};
}
// An exact comparison, unlike the vectors' ==, so colours that come from arithmetic may differ in
// the last bit.
constexpr bool operator==(Color p, Color q) {
    return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
}
constexpr bool operator!=(Color p, Color q) {
    return !(p == q);
}

// Column-major 4x4 affine matrix, m[column][row]; what transforms compose with.
struct Matrix4x4 {
    // Each inner brace is a column, not a row. The translation sits in m[3][0] to m[3][2], where
    // GetPosition reads it.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    Matrix4x4 inverse() const;  // of an affine matrix; identity when singular
    // For positions: the translation is applied. Use MultiplyVector for directions, which must not
    // move with the origin.
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Vector3 GetPosition() const { return {m[3][0], m[3][1], m[3][2]}; }
};

// The right-hand matrix acts first: (a * b) applied to a point equals a applied to the result of
// b.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace engine
