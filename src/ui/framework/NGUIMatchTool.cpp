/*
 * Turns screen sides into world points through the UI camera and sizes widgets or clip regions
 * from them. GetAnchorPosition is the base of it all: the widget sizes convert its points into the
 * widget's own space, and the inset functions first shift them inward in the camera's space. The
 * public SetArrangement overloads check or forward their target to Arrange, Inset or InsetClip,
 * which do the work. No state is kept, so each call measures the screen anew.
 */
#include "ui/framework/NGUIMatchTool.h"

#include <cmath>

#include "engine/runtime/Numeric.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

namespace game {

namespace {

using engine::Vector3;

// Null while there is no UICamera. The callers below then use their coordinates unconverted.
engine::Camera* UICameraOf() {
    engine::UICamera* routing = engine::UICamera::first();
    return routing == nullptr ? nullptr : routing->camera();
}

// The nearest whole number, a half going to the even neighbour: the toolkit's own rounding,
// kept as the layouts were made with it.
int32_t Nearest(float value) {
    // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return engine::FloatToInt(std::nearbyint(value));
}

// Adds the distances of the left and right screen sides from the transform's origin, in its own
// units. That is the full screen width as long as the origin lies between the two sides: -300 and
// 500 give 800.
float Horizontal(engine::Transform* t) {
    const Vector3 left = t->InverseTransformPoint(NGUIMatchTool::GetAnchorPosition(NGUIMatchTool::Side::Left));
    const Vector3 right = t->InverseTransformPoint(NGUIMatchTool::GetAnchorPosition(NGUIMatchTool::Side::Right));
    return std::fabs(left.x) + std::fabs(right.x);
}

// The same sum for top and bottom, with the origin expected between them.
float Vertical(engine::Transform* t) {
    const Vector3 top = t->InverseTransformPoint(NGUIMatchTool::GetAnchorPosition(NGUIMatchTool::Side::Top));
    const Vector3 bottom = t->InverseTransformPoint(NGUIMatchTool::GetAnchorPosition(NGUIMatchTool::Side::Bottom));
    return std::fabs(top.y) + std::fabs(bottom.y);
}

}  // namespace

Vector3 NGUIMatchTool::GetAnchorPosition(Side side) {
    const int32_t w = engine::Screen::width();
    const int32_t h = engine::Screen::height();
    float x = 0.0f;
    float y = 0.0f;
    // Pixels count from the bottom left corner, with y growing upward. The halves are integer
    // divisions, so a width of 1125 has its middle at 562.
    switch (side) {
        case Side::BottomLeft: break;
        case Side::Left: y = static_cast<float>(h / 2); break;
        case Side::TopLeft: y = static_cast<float>(h); break;
        case Side::Top: x = static_cast<float>(w / 2); y = static_cast<float>(h); break;
        case Side::TopRight: x = static_cast<float>(w); y = static_cast<float>(h); break;
        case Side::Right: x = static_cast<float>(w); y = static_cast<float>(h / 2); break;
        case Side::BottomRight: x = static_cast<float>(w); break;
        case Side::Bottom: x = static_cast<float>(w / 2); break;
        case Side::Center: x = static_cast<float>(w / 2); y = static_cast<float>(h / 2); break;
        default: return Vector3::zero();
    }
    engine::Camera* camera = UICameraOf();
    // Without a camera the pixel position itself is returned as the point.
    return camera == nullptr ? Vector3{x, y, 0.0f} : camera->ScreenToWorldPoint({x, y, 0.0f});
}

Vector3 NGUIMatchTool::GetLocalDistance(engine::GameObject* target, Side side) {
    if (target == nullptr) {
        return Vector3::zero();
    }
    // The result is a signed point in the target's own space, so the target's position, rotation
    // and scale all count.
    return target->transform()->InverseTransformPoint(GetAnchorPosition(side));
}

namespace {

// A point in the UI camera's own units, turned into world space.
Vector3 FromCamera(Vector3 local) {
    engine::Camera* camera = UICameraOf();
    return camera == nullptr ? local : camera->transform()->TransformPoint(local);
}

engine::GameObject* CameraObject() {
    engine::Camera* camera = UICameraOf();
    return camera == nullptr ? nullptr : camera->gameObject();
}

}  // namespace

Vector3 NGUIMatchTool::GetAnchorPositionForLeft(float offset) {
    // Without a camera the object is null and the distance zero, so the result is just the offset
    // on the x axis.
    const Vector3 d = GetLocalDistance(CameraObject(), Side::Left);
    return FromCamera({offset + d.x, 0.0f, 0.0f});
}

Vector3 NGUIMatchTool::GetAnchorPositionForRight(float offset) {
    const Vector3 d = GetLocalDistance(CameraObject(), Side::Right);
    // Subtracted here and added on the left, so that a positive offset moves either side inward: a
    // right side at 640 with offset 40 gives 600.
    return FromCamera({d.x - offset, 0.0f, 0.0f});
}

Vector3 NGUIMatchTool::GetAnchorPositionForTop(float offset) {
    const Vector3 d = GetLocalDistance(CameraObject(), Side::Top);
    return FromCamera({0.0f, d.y - offset, 0.0f});
}

Vector3 NGUIMatchTool::GetAnchorPositionForBottom(float offset) {
    const Vector3 d = GetLocalDistance(CameraObject(), Side::Bottom);
    return FromCamera({0.0f, d.y + offset, 0.0f});
}

std::array<Vector3, 5> NGUIMatchTool::GetPositionsByOffset(float leftOffset, float rightOffset, float topOffset,
                                                           float bottomOffset) {
    std::array<Vector3, 5> p = {GetAnchorPositionForLeft(leftOffset), GetAnchorPositionForRight(rightOffset),
                                GetAnchorPositionForTop(topOffset), GetAnchorPositionForBottom(bottomOffset),
                                Vector3::zero()};
    // The centre lies midway between the shifted sides, not in the middle of the screen. Left and
    // right points at x -540 and 640 put it at 50.
    p[4] = {(p[0].x + p[1].x) * 0.5f, (p[2].y + p[3].y) * 0.5f, 0.0f};
    return p;
}

Vector3 NGUIMatchTool::GetCenterByDatas(Vector3 left, Vector3 right, Vector3 top, Vector3 bottom) {
    return {(left.x + right.x) / 2.0f, (top.y + bottom.y) / 2.0f, 0.0f};
}

void NGUIMatchTool::Arrange(engine::UIBasicSprite* widget, Arrangement arrangement, int32_t offset) {
    // An arrangement cast from a number outside 0 to 4 is ignored, just as a null widget is.
    if (widget == nullptr || static_cast<int32_t>(arrangement) < 0 || static_cast<int32_t>(arrangement) > 4) {
        return;
    }
    // Both sizes are read before any setter runs, because the equal-ratio cases scale from the
    // size the widget had on entry.
    const int32_t w0 = widget->width();
    const int32_t h0 = widget->height();
    engine::Transform* t = widget->transform();
    switch (arrangement) {
        case Arrangement::Horizontal:
            widget->SetWidth(offset + Nearest(Horizontal(t)));
            break;
        case Arrangement::Vertical:
            widget->SetHeight(offset + Nearest(Vertical(t)));
            break;
        case Arrangement::Both:
            widget->SetWidth(offset + Nearest(Horizontal(t)));
            widget->SetHeight(offset + Nearest(Vertical(t)));
            break;
        case Arrangement::EqualRatioHorizontal: {
            // The offset is part of the new width and so scales the height too. A 200 by 100
            // widget set to width 800 gets the height 100 * (800 / 200) = 400.
            const int32_t width = offset + Nearest(Horizontal(t));
            widget->SetWidth(width);
            widget->SetHeight(Nearest(static_cast<float>(h0) * (static_cast<float>(width) / static_cast<float>(w0))));
            break;
        }
        case Arrangement::EqualRatioVertical: {
            // Here the height leads: a 200 by 100 widget set to height 300 gets the width 200 *
            // (300 / 100) = 600.
            const int32_t height = offset + Nearest(Vertical(t));
            widget->SetWidth(Nearest(static_cast<float>(w0) * (static_cast<float>(height) / static_cast<float>(h0))));
            widget->SetHeight(height);
            break;
        }
    }
}

void NGUIMatchTool::SetArrangement(engine::UISprite* sprite, Arrangement arrangement, int32_t offset) {
    Arrange(sprite, arrangement, offset);
}

void NGUIMatchTool::SetArrangement(engine::UITexture* texture, Arrangement arrangement, int32_t offset) {
    Arrange(texture, arrangement, offset);
}

void NGUIMatchTool::Inset(engine::UIBasicSprite* widget, float l, float r, float t, float b) {
    if (widget == nullptr) {
        return;
    }
    const std::array<Vector3, 5> p = GetPositionsByOffset(l, r, t, b);
    engine::Transform* transform = widget->transform();
    // The widget has to move before the points are converted, since the local distances below are
    // measured from its new position. At the centre of the inset area its origin lies between
    // opposite sides, which the sums of absolute values rely on.
    transform->SetPosition(p[4]);
    const Vector3 left = transform->InverseTransformPoint(p[0]);
    const Vector3 right = transform->InverseTransformPoint(p[1]);
    const Vector3 top = transform->InverseTransformPoint(p[2]);
    const Vector3 bottom = transform->InverseTransformPoint(p[3]);
    widget->SetWidth(Nearest(std::fabs(left.x) + std::fabs(right.x)));
    widget->SetHeight(Nearest(std::fabs(top.y) + std::fabs(bottom.y)));
}

void NGUIMatchTool::SetArrangement(engine::UISprite* sprite, float l, float r, float t, float b) {
    Inset(sprite, l, r, t, b);
}

void NGUIMatchTool::SetArrangement(engine::UITexture* texture, float l, float r, float t, float b) {
    Inset(texture, l, r, t, b);
}

void NGUIMatchTool::InsetClip(engine::UIPanel* panel, float l, float r, float t, float b) {
    const std::array<Vector3, 5> p = GetPositionsByOffset(l, r, t, b);
    engine::Transform* transform = panel->transform();
    // As in Inset, the move comes first so that the sides are measured from the panel's new place.
    transform->SetPosition(p[4]);
    const Vector3 left = transform->InverseTransformPoint(p[0]);
    const Vector3 right = transform->InverseTransformPoint(p[1]);
    const Vector3 top = transform->InverseTransformPoint(p[2]);
    const Vector3 bottom = transform->InverseTransformPoint(p[3]);
    // The first two values are the region's centre and the last two its size. With the clip offset
    // cleared as well, the region sits centred on the panel's origin, and any earlier scroll
    // offset of the clip is dropped.
    panel->baseClipRegion = {0.0f, 0.0f, std::fabs(left.x) + std::fabs(right.x), std::fabs(top.y) + std::fabs(bottom.y)};
    panel->clipOffset = {0.0f, 0.0f};
}

void NGUIMatchTool::SetArrangement(engine::UIScrollView* scrollView, float l, float r, float t, float b) {
    // The scroll view's panel is fitted whatever its clipping mode, unlike a panel passed directly
    // to the overload below.
    if (scrollView == nullptr || scrollView->panel() == nullptr) {
        return;
    }
    InsetClip(scrollView->panel(), l, r, t, b);
}

void NGUIMatchTool::SetArrangement(engine::UIPanel* panel, float l, float r, float t, float b) {
    // A panel with any other clipping mode is left alone entirely, its position included.
    if (panel == nullptr || panel->clipping != engine::UIPanel::Clipping::SoftClip) {
        return;
    }
    InsetClip(panel, l, r, t, b);
}

}  // namespace game
