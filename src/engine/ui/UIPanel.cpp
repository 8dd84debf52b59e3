/*
 * Gathers the widgets below a panel, batches them into draw calls and tells where its region lies.
 * drawCalls() starts from CollectWidgets(), which walks the transform tree, then drops hidden
 * widgets, sorts by depth and merges neighbours; it fills member vectors, so its result lasts only
 * until the next call. The region methods work in the panel's local space through
 * finalClipRegion(), or from the screen when clipping is None. The static finders look up the
 * nearest panel and a layer's camera.
 */
#include "engine/ui/UIPanel.h"

#include <algorithm>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine {

// The draw calls and the scratch list start empty in a copy, because they point at the widgets of
// the source panel. A starting depth already recorded does carry over.
UIPanel::UIPanel(const UIPanel& other)
    : Component(other),
      alpha(other.alpha),
      startingRenderQueue(other.startingRenderQueue),
      clipping(other.clipping),
      baseClipRegion(other.baseClipRegion),
      clipOffset(other.clipOffset),
      clipSoftness(other.clipSoftness),
      depth_(other.depth_),
      startingDepth_(other.startingDepth_),
      layer_(other.layer_) {}

int32_t UIPanel::startingDepth() {
    if (!startingDepth_) {
        startingDepth_ = depth_;
    }
    return *startingDepth_;
}

Vector4 UIPanel::finalClipRegion() const {
    return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
}

Vector2 UIPanel::GetViewSize() const {
    // ConstrainButDontClip counts here too, although clips() is false for it: the region still
    // gives the size.
    if (clipping != Clipping::None) {
        return {baseClipRegion.z, baseClipRegion.w};
    }
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

std::array<Vector3, 4> UIPanel::worldCorners() const {
    if (clipping != Clipping::None) {
        const Vector4 region = finalClipRegion();
        const float x0 = region.x - region.z * 0.5f;
        const float y0 = region.y - region.w * 0.5f;
        const float x1 = x0 + region.z;
        const float y1 = y0 + region.w;
        const Transform* t = transform();
        // The order is bottom left, top left, top right, bottom right, so elements 0 and 2 are
        // opposite corners and their midpoint is the centre.
        return {t->TransformPoint({x0, y0, 0.0f}), t->TransformPoint({x0, y1, 0.0f}),
                t->TransformPoint({x1, y1, 0.0f}), t->TransformPoint({x1, y0, 0.0f})};
    }
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    Camera* camera = FindCameraForLayer(gameObject()->layer);
    // Without a camera the screen's pixel coordinates are used as world ones.
    if (camera == nullptr) {
        return {Vector3{0.0f, 0.0f, 0.0f}, Vector3{0.0f, h, 0.0f}, Vector3{w, h, 0.0f}, Vector3{w, 0.0f, 0.0f}};
    }
    return {camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}), camera->ScreenToWorldPoint({0.0f, h, 0.0f}),
            camera->ScreenToWorldPoint({w, h, 0.0f}), camera->ScreenToWorldPoint({w, 0.0f, 0.0f})};
}

bool UIPanel::IsVisible(Vector3 worldPosition) const {
    if (!clips()) {
        return true;
    }
    const Vector4 region = finalClipRegion();
    const Vector3 local = transform()->InverseTransformPoint(worldPosition);
    return local.x >= region.x - region.z * 0.5f && local.x <= region.x + region.z * 0.5f &&
           local.y >= region.y - region.w * 0.5f && local.y <= region.y + region.w * 0.5f;
}

namespace {

void Collect(const Transform* node, bool isOwner, std::vector<UIWidget*>& out) {
    GameObject* go = node->gameObject();
    // The starting object has a panel itself, so isOwner keeps the walk from stopping at once.
    if (!isOwner && go->GetComponent<UIPanel>() != nullptr) {
        return;  // a panel of its own draws this part
    }
    for (int32_t i = 0; i < go->ComponentCount(); ++i) {
        if (auto* widget = dynamic_cast<UIWidget*>(go->GetComponentAt(i))) {
            out.push_back(widget);
        }
    }
    for (int32_t i = 0; i < node->childCount(); ++i) {
        Collect(node->GetChild(i), false, out);
    }
}

}  // namespace

void UIPanel::CollectWidgets(std::vector<UIWidget*>& out) const {
    out.clear();
    Collect(transform(), true, out);
}

const std::vector<UIDrawCall>& UIPanel::drawCalls() {
    CollectWidgets(scratch_);
    std::erase_if(scratch_, [](const UIWidget* widget) { return !widget->isVisible(); });
    // The sort is stable, so widgets of equal depth keep their tree order.
    std::stable_sort(scratch_.begin(), scratch_.end(),
                     [](const UIWidget* a, const UIWidget* b) { return a->depth() < b->depth(); });
    drawCalls_.clear();
    for (UIWidget* widget : scratch_) {
        const std::string key = widget->materialKey();
        const std::array<Vector3, 4> corners = widget->worldCorners();
        // Only the last call is compared, since joining an earlier one would break the depth
        // order: materials A, A, B, A give three calls, with queues 3000, 3001 and 3002 from the
        // default start.
        if (drawCalls_.empty() || drawCalls_.back().materialKey != key) {
            UIDrawCall call;
            call.renderQueue = startingRenderQueue + static_cast<int32_t>(drawCalls_.size());
            call.materialKey = key;
            // The box begins as a point on the first corner, so it encloses widget corners and
            // nothing else.
            call.bounds = Bounds(corners[0], Vector3::zero());
            drawCalls_.push_back(std::move(call));
        }
        UIDrawCall& call = drawCalls_.back();
        for (const Vector3& corner : corners) {
            call.bounds.Encapsulate(corner);
        }
        call.widgets.push_back(widget);
    }
    return drawCalls_;
}

// Rebuilds the batches at each ask, and the pointer goes stale at the next drawCalls(). A hidden
// widget or one of another panel gives nullptr.
const UIDrawCall* UIPanel::DrawCallOf(const UIWidget* widget) {
    for (const UIDrawCall& call : drawCalls()) {
        if (std::find(call.widgets.begin(), call.widgets.end(), widget) != call.widgets.end()) {
            return &call;
        }
    }
    return nullptr;
}

UIPanel* UIPanel::Find(const Transform* transform) {
    for (const Transform* node = transform; node != nullptr; node = node->parent()) {
        if (auto* found = node->gameObject()->GetComponent<UIPanel>()) {
            return found;
        }
    }
    return nullptr;
}

Camera* UIPanel::FindCameraForLayer(int32_t layer) {
    if (UICamera* routing = UICamera::FindForLayer(layer)) {
        if (Camera* camera = routing->camera()) {
            return camera;
        }
    }
    for (Camera* camera : Camera::allCameras()) {
        // The mask is tested on 32 bits, so the layer number wraps: 33 tests bit 1.
        if ((camera->cullingMask & (1 << (layer & 31))) != 0) {
            return camera;
        }
    }
    return nullptr;
}

void UIPanel::Start() {
    layer_ = gameObject()->layer;
}

std::unique_ptr<Component> UIPanel::Clone() const {
    return std::unique_ptr<Component>(new UIPanel(*this));
}

}  // namespace engine
