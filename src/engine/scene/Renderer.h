#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Material.h"

namespace engine {

// What draws an object: material slots, per-renderer overrides and a box. Nothing is drawn
// headless. sharedMaterial(s) are the materials as assigned, shared with every renderer that
// names them; material()/materials() first replace each shared material by the renderer's own
// copy (named "<name> (Instance)"), so that changing it changes no other renderer.
class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial() const;         // the first slot; none when no slot
    void SetSharedMaterial(std::shared_ptr<Material> value);  // the first slot
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> value);
    std::shared_ptr<Material> material();  // the first slot as this renderer's own copy
    void SetMaterial(std::shared_ptr<Material> value) { SetSharedMaterial(std::move(value)); }
    const std::vector<std::shared_ptr<Material>>& materials();  // every slot as own copies
    void SetMaterials(std::vector<std::shared_ptr<Material>> value) { SetSharedMaterials(std::move(value)); }
    int32_t instanceCount() const { return instanceCount_; }  // own copies made so far, for tests

    void GetPropertyBlock(MaterialPropertyBlock& block) const { block.CopyFrom(propertyBlock_); }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_.CopyFrom(block); }
    bool HasPropertyBlock() const { return !propertyBlock_.isEmpty(); }
    const MaterialPropertyBlock& propertyBlock() const { return propertyBlock_; }

    Bounds localBounds{Vector3::zero(), Vector3::one()};  // in the object's own space
    Bounds bounds() const;                                // the local box in world space
    bool isVisible() const { return isActiveAndEnabled(); }
    int32_t sortingOrder = 0;

protected:
    Renderer() = default;
    Renderer(const Renderer& other);  // a copy shares the materials but owns none of them yet

private:
    std::shared_ptr<Material> OwnCopy(size_t slot);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // per slot: this renderer's own copy
    MaterialPropertyBlock propertyBlock_;
    int32_t instanceCount_ = 0;
};

template <class T>
class RendererOf : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }

protected:
    RendererOf() = default;
    RendererOf(const RendererOf&) = default;
    uint32_t OverriddenCallbacks() const override { return detail::CallbacksOf<T>(*this); }
};

class MeshRenderer : public RendererOf<MeshRenderer> {};

class SkinnedMeshRenderer : public RendererOf<SkinnedMeshRenderer> {
public:
    bool updateWhenOffscreen = false;
};

}  // namespace engine
