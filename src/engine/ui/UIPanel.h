#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Bounds.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace engine {

class UIWidget;
class Camera;

// One batch of what a panel draws: neighbouring widgets (in depth order) of one material, its
// render queue and the world-space box around them.
struct UIDrawCall {
    int32_t renderQueue = 0;
    std::string materialKey;
    Bounds bounds;
    std::vector<UIWidget*> widgets;
};

// A panel of the UI toolkit: a drawing depth that can be set at any time, and a starting
// depth recorded the first time it is asked and answered ever after, so that re-applying
// offsets from it never piles one offset onto another. It batches the widgets below it (up to
// the next panel) into draw calls, may clip them to a region, and knows its view size.
class UIPanel : public Component {
public:
    enum class Clipping { None, TextureMask, SoftClip, ConstrainButDontClip };

    UIPanel() = default;

    int32_t depth() const { return depth_; }
    void SetDepth(int32_t value) { depth_ = value; }
    int32_t startingDepth();  // the depth at the first ask; the same value ever after
    float alpha = 1.0f;
    int32_t startingRenderQueue = 3000;

    Clipping clipping = Clipping::None;
    Vector4 baseClipRegion{0.0f, 0.0f, 300.0f, 200.0f};  // centre x, centre y, width, height
    Vector2 clipOffset;
    Vector2 clipSoftness{4.0f, 4.0f};
    bool clips() const { return clipping == Clipping::SoftClip || clipping == Clipping::TextureMask; }
    Vector4 finalClipRegion() const;  // the base region moved by the clip offset, in local units

    Vector2 GetViewSize() const;             // the clip region's size when it clips, else the screen's
    std::array<Vector3, 4> worldCorners() const;  // of the clip region, or of the whole screen
    bool IsVisible(Vector3 worldPosition) const;  // inside the clip region (always, without clipping)
    int32_t layer() const { return layer_; }      // the layer of its object, recorded when it starts

    // The widgets it draws (visible ones, below it up to the next panel), batched in depth order;
    // made again at each call.
    const std::vector<UIDrawCall>& drawCalls();
    const UIDrawCall* DrawCallOf(const UIWidget* widget);
    void CollectWidgets(std::vector<UIWidget*>& out) const;  // every widget it owns, in tree order

    static UIPanel* Find(const Transform* transform);  // the nearest panel on or above it
    static Camera* FindCameraForLayer(int32_t layer);  // the UI camera for the layer, else a camera drawing it

    void Start() override;
    std::unique_ptr<Component> Clone() const override;

protected:
    UIPanel(const UIPanel& other);

private:
    int32_t depth_ = 0;
    std::optional<int32_t> startingDepth_;
    int32_t layer_ = 0;
    std::vector<UIDrawCall> drawCalls_;
    std::vector<UIWidget*> scratch_;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::UIPanel::Clipping, None, TextureMask, SoftClip, ConstrainButDontClip)
