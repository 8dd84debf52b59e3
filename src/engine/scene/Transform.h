#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#define ENGINE_SCENE_INSIDE_TRANSFORM_H
#include "engine/scene/Component.h"
#undef ENGINE_SCENE_INSIDE_TRANSFORM_H
#include "engine/scene/Math3D.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a GameObject, and its place in the hierarchy. Every object
// has exactly one; it is created and destroyed with its object. Children are kept in order.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) {
        localPosition_ = value;
        Invalidate();
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value);  // normalised on the way in
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) {
        localScale_ = value;
        Invalidate();
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 value) { SetLocalRotation(Quaternion::Euler(value)); }

    // World values are kept until this transform or one above it changes.
    Vector3 position() const {  // world
        RefreshMatrix();
        return worldPosition_;
    }
    void SetPosition(Vector3 value);
    Quaternion rotation() const {  // world
        if (staleRotation_) {
            RecomputeRotation();
        }
        return worldRotation_;
    }
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }  // world, each in [0, 360)
    void SetEulerAngles(Vector3 value) { SetRotation(Quaternion::Euler(value)); }
    Vector3 lossyScale() const;  // world scale as far as a scale without skew can tell
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    Matrix4x4 localToWorldMatrix() const {
        RefreshMatrix();
        return world_;
    }
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;  // local point to world
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;  // rotation only
    Vector3 InverseTransformDirection(Vector3 direction) const;
    Vector3 TransformVector(Vector3 vector) const;  // rotation and scale
    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Translate(float x, float y, float z, Space relativeTo = Space::Self) {
        Translate({x, y, z}, relativeTo);
    }
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate({x, y, z}, relativeTo); }
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up());

    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);  // null: to the scene root
    Transform* root() const;
    int32_t childCount() const { return static_cast<int32_t>(children_.size()); }
    // Room for this many children, so that parenting up to them later allocates nothing.
    void ReserveChildren(int32_t count) { children_.reserve(static_cast<size_t>(count > 0 ? count : 0)); }
    Transform* GetChild(int32_t index) const;  // throws IndexOutOfRangeException outside 0..childCount-1
    int32_t GetSiblingIndex() const;
    void SetSiblingIndex(int32_t index);  // clamped to the sibling range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    void DetachChildren();
    // Exact names, "a/b/c" relative to this transform, inactive objects included; null when absent.
    Transform* Find(std::string_view path) const;

    // This transform and every one below it, depth first in child order. Active-only skips
    // objects not active in the hierarchy together with everything below them.
    std::vector<Transform*> Walk(bool includeInactive) const;
    // The same walk into the caller's list (cleared first), which keeps its storage.
    void Walk(bool includeInactive, std::vector<Transform*>& out) const;

    std::unique_ptr<Component> Clone() const override { return nullptr; }  // copied with its object

private:
    friend class GameObject;
    friend class SceneRuntime;
    Transform() = default;
    void Reparent(Transform* parent, bool worldPositionStays, bool deliverCallbacks);

    // A walk over children_ in progress (innermost first). A change to the list during a walk
    // first gives every walk without one a copy of the list as it was.
    struct ChildWalk {
        ChildWalk* outer = nullptr;
        std::vector<Transform*> snapshot;
        bool copied = false;
    };
    void WillChangeChildren();
    // Marks the world values of this transform and everything below it stale. Below a stale
    // value there are only stale ones, so the walk stops at the first child with both stale.
    void Invalidate() {
        if (!staleMatrix_ || !staleRotation_) {
            InvalidateTree();
        }
    }
    void InvalidateTree();
    void RefreshMatrix() const {
        if (staleMatrix_) {
            RecomputeMatrix();
        }
    }
    void RecomputeMatrix() const;  // the matrix and the position
    void RecomputeRotation() const;

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;  // in sibling order; the objects are owned by the scene runtime
    ChildWalk* walk_ = nullptr;
    mutable Matrix4x4 world_;
    mutable Matrix4x4 worldInverse_;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable bool staleMatrix_ = true;
    mutable bool staleRotation_ = true;
    mutable bool inverseStale_ = true;
};

}  // namespace engine

#include "engine/scene/GameObject.h"  // IWYU pragma: export
