/*
 * Changes shader values in two ways that differ in reach. The block functions write an override
 * for one renderer, while the offset functions write to the shared material. The Transform
 * overloads look up the object's own renderer and pass it on, so a missing transform and a missing
 * renderer both arrive as null and end in the same check. Offset changes of one axis read the
 * current offset first, because the material takes both axes together.
 */
#include "render/RendererUtilities.h"

#include "foundation/ErrorStrings.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"

namespace game {
namespace {

// One block for every call. It is not emptied after a call: the next call overwrites it with
// the renderer's own overrides first, and keeping its storage is what makes the calls free.
engine::MaterialPropertyBlock& SharedBlock() {
    // Built on the first call and shared by both setters, so the block's content is valid only
    // within one call and calls must not overlap.
    static engine::MaterialPropertyBlock block;
    return block;
}

// Null stands for both a missing transform and an object without a renderer; children are not
// searched here.
engine::Renderer* OwnRenderer(const engine::Transform* transform) {
    return transform != nullptr ? transform->gameObject()->GetComponent<engine::Renderer>() : nullptr;
}

// The renderer must not be null, which callers check first; a renderer without a material reads as
// (0, 0).
engine::Vector2 OffsetOf(const engine::Renderer* renderer, std::string_view property) {
    auto material = renderer->sharedMaterial();
    return material ? material->GetTextureOffset(property) : engine::Vector2::zero();
}

void SetOffset(engine::Renderer* renderer, engine::Vector2 offset, std::string_view property) {
    if (auto material = renderer->sharedMaterial()) {
        material->SetTextureOffset(property, offset);
    }
}

}  // namespace

void MaterialBlockUtils::SetFloat(engine::Renderer& renderer, std::string_view property, float value) {
    engine::MaterialPropertyBlock& block = SharedBlock();
    // The renderer's present overrides are loaded before the new value is added, since the whole
    // block is written back: without this step, overrides of other properties would be lost or
    // replaced by those of the last renderer handled.
    renderer.GetPropertyBlock(block);
    block.SetFloat(property, value);
    renderer.SetPropertyBlock(block);
}

void MaterialBlockUtils::SetColor(engine::Renderer& renderer, std::string_view property, engine::Color value) {
    engine::MaterialPropertyBlock& block = SharedBlock();
    renderer.GetPropertyBlock(block);
    block.SetColor(property, value);
    renderer.SetPropertyBlock(block);
}

// Reads the material and not the property block, so a value written by SetFloat does not come back
// from here. Without a material the answer is 0, which cannot be told from a stored 0.
float MaterialBlockUtils::GetFloat(const engine::Renderer& renderer, std::string_view property) {
    auto material = renderer.sharedMaterial();
    return material ? material->GetFloat(property) : 0.0f;
}

// As with GetFloat, overrides are not seen; a missing material gives the clear colour.
engine::Color MaterialBlockUtils::GetColor(const engine::Renderer& renderer, std::string_view property) {
    auto material = renderer.sharedMaterial();
    return material ? material->GetColor(property) : engine::Color::clear();
}

engine::Vector2 SmartRenderer::GetUV(const engine::Renderer* renderer, std::string_view property) {
    return renderer != nullptr ? OffsetOf(renderer, property) : engine::Vector2::zero();
}

engine::Vector2 SmartRenderer::GetUV(const engine::Transform* transform, std::string_view property) {
    return GetUV(OwnRenderer(transform), property);
}

void SmartRenderer::SetUV(engine::Renderer* renderer, float u, float v, std::string_view property) {
    if (renderer != nullptr) {
        SetOffset(renderer, {u, v}, property);
    }
}

void SmartRenderer::SetUV(engine::Transform* transform, float u, float v, std::string_view property) {
    SetUV(OwnRenderer(transform), u, v, property);
}

// Keeps v by reading it back: an offset of (0.25, 0.5) with u = 0.75 becomes (0.75, 0.5).
void SmartRenderer::SetU(engine::Renderer* renderer, float u, std::string_view property) {
    if (renderer != nullptr) {
        SetOffset(renderer, {u, OffsetOf(renderer, property).y}, property);
    }
}

void SmartRenderer::SetU(engine::Transform* transform, float u, std::string_view property) {
    SetU(OwnRenderer(transform), u, property);
}

void SmartRenderer::SetV(engine::Renderer* renderer, float v, std::string_view property) {
    if (renderer != nullptr) {
        SetOffset(renderer, {OffsetOf(renderer, property).x, v}, property);
    }
}

void SmartRenderer::SetV(engine::Transform* transform, float v, std::string_view property) {
    SetV(OwnRenderer(transform), v, property);
}

// Adds to the current offset without wrapping it: (0.9, 0.5) shifted by (0.2, 0) becomes (1.1,
// 0.5). Each call adds again, so renderers that share a material move it once per call.
void SmartRenderer::ShiftUV(engine::Renderer* renderer, float du, float dv, std::string_view property) {
    if (renderer != nullptr) {
        SetOffset(renderer, OffsetOf(renderer, property) + engine::Vector2(du, dv), property);
    }
}

void SmartRenderer::ShiftUV(engine::Transform* transform, float du, float dv, std::string_view property) {
    ShiftUV(OwnRenderer(transform), du, dv, property);
}

void SmartRenderer::ShiftU(engine::Renderer* renderer, float du, std::string_view property) {
    ShiftUV(renderer, du, 0.0f, property);
}

void SmartRenderer::ShiftU(engine::Transform* transform, float du, std::string_view property) {
    ShiftU(OwnRenderer(transform), du, property);
}

void SmartRenderer::ShiftV(engine::Renderer* renderer, float dv, std::string_view property) {
    ShiftUV(renderer, 0.0f, dv, property);
}

void SmartRenderer::ShiftV(engine::Transform* transform, float dv, std::string_view property) {
    ShiftV(OwnRenderer(transform), dv, property);
}

// The arguments come in u, v order, unlike the name: du is added and v replaces. From (0.25, 0.5),
// du = 0.5 and v = 0.1 give (0.75, 0.1).
void SmartRenderer::SetVShiftU(engine::Renderer* renderer, float du, float v, std::string_view property) {
    if (renderer != nullptr) {
        SetOffset(renderer, {OffsetOf(renderer, property).x + du, v}, property);
    }
}

// The mirror case: u replaces and dv is added, so (0.25, 0.5) with u = 0 and dv = 0.25 becomes (0,
// 0.75).
void SmartRenderer::SetUShiftV(engine::Renderer* renderer, float u, float dv, std::string_view property) {
    if (renderer != nullptr) {
        SetOffset(renderer, {u, OffsetOf(renderer, property).y + dv}, property);
    }
}

// Both failures are logged and return null, so the caller still has to check the result.
engine::Renderer* SmartRenderer::GetRenderer(engine::Transform* transform) {
    if (transform == nullptr) {
        GameLog::Log(ErrorStrings::ValueNull("componentTransform", "Transform"));
        return nullptr;
    }
    // The object's own renderer is tried first, so a child's renderer never hides it.
    if (engine::Renderer* own = OwnRenderer(transform)) {
        return own;
    }
    if (auto* below = TransformUtils::ComponentInChildren<engine::Renderer>(transform, true)) {
        return below;
    }
    GameLog::Log(ErrorStrings::UnableToFind("Renderer", transform->gameObject()->name));
    return nullptr;
}

}  // namespace game
