/*
 * Keeps a tree of local poses and works out world matrices, positions and rotations on demand.
 * Setters store a local value, first turning a world value into the parent's terms, and mark this
 * transform and those below it stale. Readers refresh what is stale by recursing up the parents;
 * the matrix, its inverse and the rotation are cached separately. Reparenting reads the world
 * pose, relinks the node, then solves for local values that restore the pose. Child lists changed
 * here go through WillChangeChildren first, so a walk in progress keeps the old list.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

namespace {
// R^-1 * M * e_i, component i: the scale that a rotation-only reading of M finds on axis i.
Vector3 ScaleSeenThrough(const Matrix4x4& m, Quaternion rotation, Quaternion local) {
    // lossyScale passes the full matrix and an identity local rotation. Reparent passes the new
    // parent's matrix and the child's local rotation, to find the scale a child of scale one would
    // show.
    Quaternion inverse = Quaternion::Inverse(rotation);
    Vector3 result;
    for (int i = 0; i < 3; ++i) {
        Vector3 axis;
        axis[i] = 1.0f;
        result[i] = (inverse * m.MultiplyVector(local * axis))[i];
    }
    return result;
}
}  // namespace

void Transform::SetLocalRotation(Quaternion value) {
    localRotation_ = value.normalized();
    Invalidate();
}

// With an unrotated parent at (10, 0, 0) of scale 2, the world value (14, 0, 0) is stored as local
// (2, 0, 0).
void Transform::SetPosition(Vector3 value) {
    localPosition_ = parent_ == nullptr ? value : parent_->worldToLocalMatrix().MultiplyPoint3x4(value);
    Invalidate();
}

void Transform::SetRotation(Quaternion value) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    localRotation_ = parent_ == nullptr ? value.normalized()
                                        : (Quaternion::Inverse(parent_->rotation()) * value).normalized();
    Invalidate();
}

void Transform::InvalidateTree() {
    staleMatrix_ = true;
    staleRotation_ = true;
    inverseStale_ = true;
    for (Transform* child : children_) {
        // A child with just one stale value must still be entered: reading rotation() alone
        // freshens rotations down the chain and leaves the matrices stale.
        if (!child->staleMatrix_ || !child->staleRotation_) {
            child->InvalidateTree();
        }
    }
}

// The same sums in the same order as composing the chain afresh, so a kept value equals a fresh one.
void Transform::RecomputeMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_ == nullptr) {
        world_ = local;
        worldPosition_ = localPosition_;
    } else {
        // Refreshes ancestors up to the first fresh one, so a fresh matrix never sits below a
        // stale one, which InvalidateTree relies on to stop early.
        parent_->RefreshMatrix();
        world_ = parent_->world_ * local;
        worldPosition_ = parent_->world_.MultiplyPoint3x4(localPosition_);
    }
    staleMatrix_ = false;
    inverseStale_ = true;
}

void Transform::RecomputeRotation() const {
    // Taken from the chain of rotations, not from the matrix, so scale and skew above cannot
    // distort it.
    worldRotation_ =
        parent_ == nullptr ? localRotation_ : (parent_->rotation() * localRotation_).normalized();
    staleRotation_ = false;
}

void Transform::WillChangeChildren() {
    // Stopping at the first copied walk is enough: the copy that reached it also reached every
    // walk outside it.
    for (ChildWalk* walk = walk_; walk != nullptr && !walk->copied; walk = walk->outer) {
        walk->snapshot = children_;
        walk->copied = true;
    }
}

Vector3 Transform::lossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    return ScaleSeenThrough(localToWorldMatrix(), rotation(), Quaternion::identity());
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    RefreshMatrix();
    if (inverseStale_) {
        // Inverted only when asked for, and then kept until the matrix is recomputed or marked
        // stale.
        worldInverse_ = world_.inverse();
        inverseStale_ = false;
    }
    return worldInverse_;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // TransformDirection leaves scale out, so a Self step of length 1 moves one world unit even on
    // an object of scale 2.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulers);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; on the left, as below, about
        // the world's.
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    Vector3 direction = worldPosition - position();
    // A target closer than 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-12f) {
        return;
    }
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target != nullptr) {
        LookAt(target->position(), worldUp);
    }
}

// The world pose is read before the move and written back after it when worldPositionStays.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    Reparent(parent, worldPositionStays, true);
}

void Transform::Reparent(Transform* parent, bool worldPositionStays, bool deliverCallbacks) {
    if (parent == parent_) {
        return;
    }
    GameObject* go = gameObject_;
    if (go->destroying_ || (parent != nullptr && parent->gameObject_->destroying_)) {
        return;
    }
    // IsChildOf is true for the node itself, so this also refuses a transform as its own parent. A
    // cycle would make root() and the refreshes run forever.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Debug::LogError("SetParent: '" + go->name + "' cannot become a child of its own descendant", go);
        return;
    }
    // Must be read before the unlinking below, while the old parent still defines the world pose.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Scene* scene = go->scene_;
    SceneRuntime::RemoveFromParentOrRoot(go);
    if (parent == nullptr) {
        SceneRuntime::AddRoot(scene != nullptr ? scene : &SceneManager::GetActiveScene(), go);
    } else {
        parent->WillChangeChildren();
        parent_ = parent;
        parent->children_.push_back(this);
        Invalidate();
        SceneRuntime::SetSceneDeep(go, parent->gameObject_->scene_);
    }
    if (worldPositionStays) {
        // Rotation has to be restored before scale, because the scale step reads the new
        // localRotation_.
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        if (parent_ == nullptr) {
            localScale_ = worldScale;
        } else {
            Vector3 seen = ScaleSeenThrough(parent_->localToWorldMatrix(), worldRotation, localRotation_);
            for (int i = 0; i < 3; ++i) {
                // World scale on an axis is local scale times seen: a world scale of 6 where a
                // unit child shows 2 gives local 3. An axis the parent flattens to about zero has
                // no solution and takes the world scale unchanged.
                localScale_[i] = std::fabs(seen[i]) > 1e-12f ? worldScale[i] / seen[i] : worldScale[i];
            }
        }
        Invalidate();
    }
    // Comes last, once the links and the pose are final.
    if (deliverCallbacks) {
        SceneRuntime::RefreshActive(go);
    }
}

Transform* Transform::root() const {
    const Transform* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return const_cast<Transform*>(node);
}

Transform* Transform::GetChild(int32_t index) const {
    if (index < 0 || index >= childCount()) {
        throw IndexOutOfRangeException("Transform child out of bounds");
    }
    return children_[static_cast<size_t>(index)];
}

int32_t Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = nullptr;
    // Root objects have no parent list to search, so their transforms are gathered from the scene
    // on each call. An object in no scene answers 0.
    std::vector<Transform*> roots;
    if (parent_ != nullptr) {
        siblings = &parent_->children_;
    } else if (gameObject_->scene_ != nullptr) {
        for (GameObject* root : gameObject_->scene_->roots_) {
            roots.push_back(root->transform());
        }
        siblings = &roots;
    }
    if (siblings == nullptr) {
        return 0;
    }
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : static_cast<int32_t>(it - siblings->begin());
}

namespace {
template <class T>
void MoveWithin(std::vector<T>& list, T item, int32_t index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) {
        return;
    }
    list.erase(it);
    // Clamped after the removal, so index is the final position: moving a to 2 in a, b, c, d gives
    // b, c, a, d.
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int32_t>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
}
}  // namespace

void Transform::SetSiblingIndex(int32_t index) {
    if (parent_ != nullptr) {
        // Only the order changes, so no world value needs to go stale.
        parent_->WillChangeChildren();
        MoveWithin(parent_->children_, this, index);
    } else if (gameObject_->scene_ != nullptr) {
        MoveWithin(gameObject_->scene_->roots_, gameObject_, index);
    }
}

void Transform::SetAsLastSibling() {
    // The count is one past the last index; MoveWithin clamps it, so 4 among four siblings becomes
    // 3.
    SetSiblingIndex(parent_ != nullptr
                        ? parent_->childCount()
                        : (gameObject_->scene_ != nullptr ? gameObject_->scene_->rootCount() : 0));
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // The loop ends before null is compared, so a null ancestor answers false.
    for (const Transform* node = this; node != nullptr; node = node->parent_) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::DetachChildren() {
    // Iterates over a copy because each SetParent takes the child out of children_.
    std::vector<Transform*> children = children_;
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
    }
}

// Each segment matches a direct child by exact name; empty segments are skipped, so "a//b" is "a/b".
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (segment.empty()) {
            continue;
        }
        const Transform* next = nullptr;
        // The first match in sibling order is final: if two children are named "a" and only the
        // second holds "b", "a/b" is not found.
        for (const Transform* child : node->children_) {
            if (child->gameObject_->name == segment) {
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        node = next;
    }
    // A path with no names in it, such as "" or "/", never leaves this transform and answers null.
    return node == this ? nullptr : const_cast<Transform*>(node);
}

namespace {
void WalkInto(Transform* node, bool includeInactive, std::vector<Transform*>& out) {
    if (!includeInactive && !node->gameObject()->activeInHierarchy()) {
        return;
    }
    out.push_back(node);
    for (int32_t i = 0; i < node->childCount(); ++i) {
        WalkInto(node->GetChild(i), includeInactive, out);
    }
}
}  // namespace

std::vector<Transform*> Transform::Walk(bool includeInactive) const {
    std::vector<Transform*> out;
    WalkInto(const_cast<Transform*>(this), includeInactive, out);
    return out;
}

void Transform::Walk(bool includeInactive, std::vector<Transform*>& out) const {
    out.clear();
    WalkInto(const_cast<Transform*>(this), includeInactive, out);
}

}  // namespace engine
