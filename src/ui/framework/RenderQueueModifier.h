#pragma once
#include <cstdint>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/UIWidget.h"

namespace game {

// Draws the engine renderers below its object (particles, 3D models) inside a page, one render
// queue in front of or behind one widget's draw call.
class RenderQueueModifier : public engine::ComponentOf<RenderQueueModifier> {
public:
    enum class RenderType : int32_t { Front = 0, Back = 1 };

    engine::Ref<engine::UIWidget> target;
    RenderType type = RenderType::Front;
    std::vector<engine::Ref<engine::Renderer>> renderers;  // the active ones when it started
    int32_t lastQueue = 0;

    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game

ENGINE_ENUM_NAMES(game::RenderQueueModifier::RenderType, Front, Back)
