/*
 * Keeps a widget's size and works out its rectangle, inherited alpha and visibility on demand.
 * Size changes pass through a lower limit and can refit a box collider, whose centre comes from
 * the same pivot-based corners that callers see. Corners and alpha are computed afresh at each
 * call, so they follow changes to the pivot, size and parents.
 */
#include "engine/ui/UIWidget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPanel.h"

namespace engine {

void UIWidget::SetWidth(int32_t value) {
    width_ = std::max(value, 2);
    if (autoResizeBoxCollider) {
        ResizeCollider();
    }
}

void UIWidget::SetHeight(int32_t value) {
    height_ = std::max(value, 2);
    if (autoResizeBoxCollider) {
        ResizeCollider();
    }
}

// Uses both setters so that each side gets its minimum; with autoResizeBoxCollider on, the
// collider is fitted twice and the second fit sees both new sides.
void UIWidget::SetDimensions(int32_t w, int32_t h) {
    SetWidth(w);
    SetHeight(h);
}

// Widgets on the ancestors dim this one too, not just panels: 0.5 under a widget at 0.5 and a
// panel at 0.8 gives 0.2.
float UIWidget::finalAlpha() const {
    float value = alpha();
    for (const Transform* node = transform()->parent(); node != nullptr; node = node->parent()) {
        GameObject* go = node->gameObject();
        if (const auto* widget = go->GetComponent<UIWidget>()) {
            value *= widget->alpha();
        }
        if (const auto* owner = go->GetComponent<UIPanel>()) {
            value *= owner->alpha;
        }
    }
    // The loop starts at the parent so that the widget's own alpha counts once; a panel on the
    // same object is therefore multiplied in here.
    if (const auto* own = gameObject()->GetComponent<UIPanel>()) {
        value *= own->alpha;
    }
    return value;
}

bool UIWidget::isVisible() const {
    return isActiveAndEnabled() && finalAlpha() > 0.001f;
}

UIPanel* UIWidget::panel() const {
    return UIPanel::Find(transform());
}

const UIDrawCall* UIWidget::drawCall() const {
    UIPanel* owner = panel();
    return owner == nullptr ? nullptr : owner->DrawCallOf(this);
}

Vector2 UIWidget::pivotOffset() const {
    switch (pivot) {
        case UIPivot::TopLeft: return {0.0f, 1.0f};
        case UIPivot::Top: return {0.5f, 1.0f};
        case UIPivot::TopRight: return {1.0f, 1.0f};
        case UIPivot::Left: return {0.0f, 0.5f};
        case UIPivot::Center: return {0.5f, 0.5f};
        case UIPivot::Right: return {1.0f, 0.5f};
        case UIPivot::BottomLeft: return {0.0f, 0.0f};
        case UIPivot::Bottom: return {0.5f, 0.0f};
        case UIPivot::BottomRight: return {1.0f, 0.0f};
    }
    return {0.5f, 0.5f};
}

std::array<Vector3, 4> UIWidget::localCorners() const {
    const Vector2 offset = pivotOffset();
    const float x0 = -offset.x * static_cast<float>(width_);
    // TopLeft at 100 by 40 has offset (0, 1), so x runs 0 to 100 and y runs -40 to 0.
    const float y0 = -offset.y * static_cast<float>(height_);
    const float x1 = x0 + static_cast<float>(width_);
    const float y1 = y0 + static_cast<float>(height_);
    return {Vector3{x0, y0, 0.0f}, Vector3{x0, y1, 0.0f}, Vector3{x1, y1, 0.0f}, Vector3{x1, y0, 0.0f}};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    std::array<Vector3, 4> corners = localCorners();
    for (Vector3& corner : corners) {
        corner = transform()->TransformPoint(corner);
    }
    return corners;
}

Vector3 UIWidget::localCenter() const {
    const std::array<Vector3, 4> corners = localCorners();
    // Corners 0 and 2 are diagonal opposites, so this depends on the order localCorners returns.
    return (corners[0] + corners[2]) * 0.5f;
}

void UIWidget::ResizeCollider() {
    if (gameObject() == nullptr) {
        return;  // a template's fields arrive before the widget is on its object; Start fits it
    }
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) {
        box->center = localCenter();
        box->size = {static_cast<float>(width_), static_cast<float>(height_), 0.0f};
    }
}

void UIWidget::Start() {
    if (autoResizeBoxCollider) {
        ResizeCollider();
    }
}

}  // namespace engine
