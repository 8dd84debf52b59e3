#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A box in its object's local space (centre and size), for touch and ray tests. Only enabled
// colliders on active objects take part; they keep themselves in one list, so a test walks no
// hierarchy.
class BoxCollider : public ComponentOf<BoxCollider> {
public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};

    BoxCollider() = default;
    BoxCollider(const BoxCollider& other);
    ~BoxCollider() override;
    void OnEnable() override;
    void OnDisable() override;

    bool Raycast(const Ray& ray, float maxDistance, float& distance) const;  // distance along the ray
    static const std::vector<BoxCollider*>& enabledColliders();

private:
    bool listed_ = false;
};

struct RaycastHit {
    BoxCollider* collider = nullptr;
    float distance = 0.0f;
    Vector3 point;
};

class Physics {
public:
    // The nearest enabled collider on an active object whose layer is in the mask.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = 1e30f, int32_t layerMask = -1);
    // Every hit, nearest first, into kept storage of the caller's.
    static void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance = 1e30f,
                           int32_t layerMask = -1);
};

}  // namespace engine
