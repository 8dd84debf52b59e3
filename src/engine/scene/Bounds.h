/*
 * Stores a box as centre and half-extents and derives its corners on demand; growing it goes
 * through the corners and back by SetMinMax. The tests include the faces, so boxes that only touch
 * still intersect.
 */
#pragma once
#include "engine/scene/Math3D.h"

namespace engine {

// An axis-aligned box: a centre and half-extents.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    Bounds() = default;
    Bounds(Vector3 boxCenter, Vector3 size) : center(boxCenter), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Corners 0 and 4 on an axis give centre 2 and half-extent 2. Low must not exceed high on any
    // axis: the extents would turn negative and Contains would fail for every point.
    void SetMinMax(Vector3 low, Vector3 high) {
        center = (low + high) * 0.5f;
        extents = (high - low) * 0.5f;
    }
    void Encapsulate(Vector3 point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
    }
    bool Contains(Vector3 point) const {
        const Vector3 lo = min();
        const Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    bool Intersects(const Bounds& other) const {
        const Vector3 a = min(), b = max(), c = other.min(), d = other.max();
        return a.x <= d.x && b.x >= c.x && a.y <= d.y && b.y >= c.y && a.z <= d.z && b.z >= c.z;
    }
};

}  // namespace engine
