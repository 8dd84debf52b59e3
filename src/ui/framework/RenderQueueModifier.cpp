/*
 * Collects the renderers once at the start, then compares the widget's current queue with the last
 * one applied in each fixed step and touches the materials only on a change.
 */
#include "ui/framework/RenderQueueModifier.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/ui/UIPanel.h"

namespace game {

void RenderQueueModifier::Start() {
    renderers.clear();
    for (engine::Renderer* renderer : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
        renderers.emplace_back(renderer);
    }
}

void RenderQueueModifier::FixedUpdate() {
    engine::UIWidget* widget = target.Get();
    if (widget == nullptr) {
        return;
    }
    const engine::UIDrawCall* call = widget->drawCall();
    // Without a draw call there is no queue to follow; the next step tries again.
    if (call == nullptr) {
        return;
    }
    // For a widget drawn at queue 3000, Front gives 3001 and Back 2999.
    const int32_t queue = call->renderQueue + (type == RenderType::Front ? 1 : -1);
    if (queue == lastQueue) {
        return;
    }
    lastQueue = queue;
    for (const auto& ref : renderers) {
        if (engine::Renderer* renderer = ref.Get()) {
            if (auto own = renderer->material()) {
                own->SetRenderQueue(queue);
            }
        }
    }
}

}  // namespace game
