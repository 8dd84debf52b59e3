/*
 * Finds where rays hit boxes. Colliders enter one shared list in OnEnable and leave it in
 * OnDisable or, at the latest, in their destructor. Both Physics queries walk that list, filter by
 * active state and layer, and let BoxCollider::Raycast measure the distance; RaycastAll gathers
 * the hits in order, while Raycast keeps just the nearest.
 */
#include "engine/scene/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Never destroyed: colliders torn down at exit still unregister themselves.
std::vector<BoxCollider*>& Enabled() {
    static auto* colliders = new std::vector<BoxCollider*>();
    return *colliders;
}

}  // namespace

// listed_ is deliberately not copied: the new collider is not in the list yet, and a copied true
// would stop OnEnable from adding it.
BoxCollider::BoxCollider(const BoxCollider& other)
    : ComponentOf<BoxCollider>(other), center(other.center), size(other.size) {}

BoxCollider::~BoxCollider() {
    if (listed_) {
        std::erase(Enabled(), this);
    }
}

void BoxCollider::OnEnable() {
    if (!listed_) {
        Enabled().push_back(this);
        listed_ = true;
    }
}

void BoxCollider::OnDisable() {
    if (listed_) {
        std::erase(Enabled(), this);
        listed_ = false;
    }
}

const std::vector<BoxCollider*>& BoxCollider::enabledColliders() {
    return Enabled();
}

// The slab test in the collider's own space; a flat box (a widget's) still takes hits on its plane.
bool BoxCollider::Raycast(const Ray& ray, float maxDistance, float& distance) const {
    const Transform* t = transform();
    const Vector3 origin = t->InverseTransformPoint(ray.origin);
    // The local direction is not normalised, so for a unit ray the slab values below are already
    // world distances. For a unit cube scaled by 2 and a ray starting 10 units away, the local
    // origin is -5 and the step 0.5, giving (-0.5 + 5) / 0.5 = 9.
    const Vector3 through = t->InverseTransformPoint(ray.origin + ray.direction);
    const Vector3 direction = through - origin;  // one world unit of travel, in local units
    const Vector3 half = size * 0.5f;
    float low = -1e30f;
    float high = 1e30f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis] - center[axis];
        const float d = direction[axis];
        const float extent = std::fabs(half[axis]);
        // The ray runs parallel to these two faces, so there is nothing to divide by: it misses
        // unless it starts between them or on one.
        if (std::fabs(d) < 1e-12f) {
            if (o < -extent || o > extent) {
                return false;
            }
            continue;
        }
        float t0 = (-extent - o) / d;
        float t1 = (extent - o) / d;
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        low = std::max(low, t0);
        high = std::min(high, t1);
        if (low > high) {
            return false;
        }
    }
    // The whole box lies behind the ray's origin.
    if (high < 0.0f) {
        return false;
    }
    // An origin inside the box makes low negative, which is reported as a hit at distance 0.
    distance = std::max(low, 0.0f);
    return distance <= maxDistance;
}

void Physics::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, int32_t layerMask) {
    hits.clear();
    for (BoxCollider* collider : Enabled()) {
        // The default mask of -1 has every bit set and lets all layers through; & 31 keeps the
        // shift within the 32 bits.
        if (!collider->isActiveAndEnabled() || (layerMask & (1 << (collider->gameObject()->layer & 31))) == 0) {
            continue;
        }
        float distance = 0.0f;
        if (collider->Raycast(ray, maxDistance, distance)) {
            hits.push_back({collider, distance, ray.GetPoint(distance)});
        }
    }
    // Being stable, the sort leaves hits at equal distance in list order. Raycast agrees, since
    // its strict comparison keeps the earlier of two equals.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask) {
    bool found = false;
    for (BoxCollider* collider : Enabled()) {
        if (!collider->isActiveAndEnabled() || (layerMask & (1 << (collider->gameObject()->layer & 31))) == 0) {
            continue;
        }
        float distance = 0.0f;
        if (collider->Raycast(ray, maxDistance, distance) && (!found || distance < hit.distance)) {
            hit = {collider, distance, ray.GetPoint(distance)};
            found = true;
        }
    }
    return found;
}

}  // namespace engine
