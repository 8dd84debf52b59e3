/*
 * Manages a renderer's material slots, with a flag per slot telling whether it holds a private
 * copy. The setters store materials as shared and clear the flags; material and materials go
 * through OwnCopy, which clones a slot on first access and hands out the same clone afterwards.
 * materials_ and owned_ must keep the same length, because OwnCopy indexes both.
 */
#include "engine/scene/Renderer.h"

#include <cmath>
#include <utility>

#include "engine/scene/ContentWatch.h"

namespace engine {

// The flags start false because the slots still point at the other renderer's materials, its
// private copies included. instanceCount_ starts again at 0.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      localBounds(other.localBounds),
      sortingOrder(other.sortingOrder),
      materials_(other.materials_),
      owned_(other.materials_.size(), false),
      propertyBlock_(other.propertyBlock_) {}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    if (materials_.empty()) {
        materials_.push_back(std::move(value));
        owned_.push_back(false);
    } else {
        materials_.front() = std::move(value);
        owned_.front() = false;
    }
    // The hook is optional and runs after the slot is stored, so it sees the new material.
    if (ContentWatch::materialSet != nullptr) {
        ContentWatch::materialSet(*this);
    }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> value) {
    materials_ = std::move(value);
    owned_.assign(materials_.size(), false);
    if (ContentWatch::materialSet != nullptr) {
        ContentWatch::materialSet(*this);
    }
}

std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
    // An empty slot stays null and is not marked as owned.
    if (owned_[slot] || materials_[slot] == nullptr) {
        return materials_[slot];
    }
    auto copy = std::make_shared<Material>(*materials_[slot]);
    copy->name = materials_[slot]->name + " (Instance)";
    materials_[slot] = std::move(copy);
    owned_[slot] = true;
    ++instanceCount_;
    return materials_[slot];
}

std::shared_ptr<Material> Renderer::material() {
    return materials_.empty() ? nullptr : OwnCopy(0);
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t slot = 0; slot < materials_.size(); ++slot) {
        OwnCopy(slot);
    }
    return materials_;
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    if (t == nullptr) {
        return localBounds;
    }
    const Matrix4x4 m = t->localToWorldMatrix();
    const Vector3 center = m.MultiplyPoint3x4(localBounds.center);
    const Vector3 e = localBounds.extents;
    Vector3 extents;
    for (int row = 0; row < 3; ++row) {
        // Summing absolute matrix entries gives the box's furthest reach along each world axis.
        // Extents of (1, 1, 1) turned 45 degrees about z reach 0.707 + 0.707 = 1.414 in x and y.
        extents[row] =
            std::fabs(m.m[0][row]) * e.x + std::fabs(m.m[1][row]) * e.y + std::fabs(m.m[2][row]) * e.z;
    }
    Bounds world;
    world.center = center;
    world.extents = extents;
    return world;
}

}  // namespace engine
