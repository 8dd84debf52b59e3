/*
 * Scrolls a panel's content by moving the panel object and shifting its clip offset the opposite
 * way, and lays out and centres the children inside it. Touches reach UIDragScrollView, which
 * passes them to UIScrollView as Press() and Drag(); after the release Update() plays out the
 * momentum and then pulls the content back within bounds. SpringPanel eases the same object
 * towards a target and goes through MoveRelative() when a scroll view is there. UICenterOnChild
 * hooks the end of a drag to start such a spring, while UIGrid only places its children in cells.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// The share of the way a spring of this strength covers in dt seconds.
float SpringShare(float strength, float dt) {
    // The share compounds per millisecond, so the motion doesn't depend on the frame rate:
    // strength 13 leaves 0.987 of the way after each millisecond, and a 16 ms frame covers 1 -
    // 0.987^16, about 0.19.
    const float perMillisecond = std::clamp(0.001f * strength, 0.0f, 1.0f);
    return 1.0f - std::pow(1.0f - perMillisecond, std::max(dt, 0.0f) * 1000.0f);
}

}  // namespace

// An object has its one spring reused, so a new call redirects a motion under way. The finished
// handler is cleared here; a caller that wants one must set it after this returns.
SpringPanel* SpringPanel::Begin(GameObject* go, Vector3 position, float springStrength) {
    SpringPanel* spring = go->GetComponent<SpringPanel>();
    if (spring == nullptr) {
        spring = go->AddComponent<SpringPanel>();
    }
    spring->target = position;
    spring->strength = springStrength;
    spring->onFinished = nullptr;
    spring->SetEnabled(true);
    return spring;
}

void SpringPanel::Update() {
    if (!UIToolkit::Running()) {
        return;
    }
    Transform* t = transform();
    const Vector3 before = t->localPosition();
    Vector3 after = Vector3::LerpUnclamped(before, target, SpringShare(strength, Time::unscaledDeltaTime()));
    // Easing alone would only creep closer, so within 0.01 units (0.0001 squared) the spring lands
    // exactly on the target.
    const bool arrived = (after - target).sqrMagnitude() < 0.0001f;
    if (arrived) {
        after = target;
    }
    const Vector3 step = after - before;
    // Both branches keep the clip window in step with the move; with a scroll view MoveRelative()
    // does it, otherwise the offset is adjusted here.
    if (auto* scroll = gameObject()->GetComponent<UIScrollView>()) {
        scroll->MoveRelative(step);
    } else {
        t->SetLocalPosition(after);
        if (auto* owner = gameObject()->GetComponent<UIPanel>()) {
            owner->clipOffset = owner->clipOffset - Vector2{step.x, step.y};
        }
    }
    if (arrived) {
        // Switched off first, so the spring already counts as at rest while the handler runs.
        SetEnabled(false);
        InvokeGuarded(onFinished, "SpringPanel finished handler", this);
    }
}

UIPanel* UIScrollView::panel() const {
    return gameObject()->GetComponent<UIPanel>();
}

// The box is in this object's local space, the same space as the panel's clip region, so the two
// can be compared directly. Without a panel or an active widget it is a default Bounds.
Bounds UIScrollView::bounds() const {
    UIPanel* owner = panel();
    std::vector<UIWidget*> widgets;
    if (owner == nullptr) {
        return {};
    }
    owner->CollectWidgets(widgets);
    bool any = false;
    Bounds box;
    for (const UIWidget* widget : widgets) {
        if (!widget->isActiveAndEnabled()) {
            continue;
        }
        for (const Vector3& corner : widget->worldCorners()) {
            const Vector3 local = transform()->InverseTransformPoint(corner);
            // The first corner replaces the default box, which would otherwise be merged into the
            // result.
            if (!any) {
                box = Bounds(local, Vector3::zero());
                any = true;
            } else {
                box.Encapsulate(local);
            }
        }
    }
    return box;
}

Vector3 UIScrollView::ScreenDeltaToLocal(Vector2 delta) const {
    Camera* camera = UIPanel::FindCameraForLayer(gameObject()->layer);
    const Transform* parent = transform()->parent();
    if (camera == nullptr) {
        return {delta.x, delta.y, 0.0f};
    }
    // Two points are converted and subtracted so that the camera's and the parent's positions
    // cancel out. The result is in the parent's space because it is added to localPosition.
    const Vector3 a = camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector3 b = camera->ScreenToWorldPoint({delta.x, delta.y, 0.0f});
    if (parent == nullptr) {
        return b - a;
    }
    return parent->InverseTransformPoint(b) - parent->InverseTransformPoint(a);
}

void UIScrollView::Press(bool pressed) {
    if (pressed) {
        pressed_ = true;
        // A touch holds the content still: fling and spring both stop. moving_ is left alone, so a
        // tap during a fling still lets Update() settle the view and run onStoppedMoving.
        momentum_ = Vector3::zero();
        if (auto* spring = gameObject()->GetComponent<SpringPanel>()) {
            spring->SetEnabled(false);
        }
        return;
    }
    pressed_ = false;
    if (dragging_) {
        dragging_ = false;
        moving_ = true;
        InvokeGuarded(onDragFinished, "UIScrollView drag handler", this);
    }
}

void UIScrollView::Drag(Vector2 screenDelta) {
    if (!pressed_) {
        return;
    }
    // The drag starts with the first movement and not with the press, so a plain tap runs neither
    // drag handler.
    if (!dragging_) {
        dragging_ = true;
        InvokeGuarded(onDragStarted, "UIScrollView drag handler", this);
    }
    Vector3 local = ScreenDeltaToLocal(screenDelta);
    if (movement == Movement::Horizontal) {
        local.y = 0.0f;
    } else if (movement == Movement::Vertical) {
        local.x = 0.0f;
    }
    local.z = 0.0f;
    MoveRelative(local);
    // Momentum is a step per frame taken from the last drag: 20 units with a momentumAmount of 35
    // give 7 units.
    momentum_ = local * (momentumAmount * 0.01f);
}

void UIScrollView::MoveRelative(Vector3 relative) {
    Transform* t = transform();
    t->SetLocalPosition(t->localPosition() + relative);
    if (UIPanel* owner = panel()) {
        // At a local scale of one, moving the object by 10 and the offset by -10 leaves the window
        // where it was while the content passes through it.
        owner->clipOffset = owner->clipOffset - Vector2{relative.x, relative.y};
    }
}

void UIScrollView::MoveAbsolute(Vector3 absolute) {
    const Vector3 a = transform()->InverseTransformPoint(absolute);
    const Vector3 b = transform()->InverseTransformPoint(Vector3::zero());
    MoveRelative(a - b);
}

void UIScrollView::SetDragAmount(float x, float y) {
    UIPanel* owner = panel();
    if (owner == nullptr) {
        return;
    }
    const Bounds content = bounds();
    const Vector4 region = owner->finalClipRegion();
    Vector2 centre{region.x, region.y};
    if (movement != Movement::Vertical) {
        // Spare is the length that can be scrolled; content that fits has none and stays at its
        // start. Content from 0 to 500 in a window 300 wide has 200 spare, so x = 0.5 puts the
        // centre at 0 + 100 + 150 = 250.
        const float spare = std::max(content.size().x - region.z, 0.0f);
        centre.x = content.min().x + std::clamp(x, 0.0f, 1.0f) * spare + region.z * 0.5f;
    }
    if (movement != Movement::Horizontal) {
        const float spare = std::max(content.size().y - region.w, 0.0f);
        // Y grows upwards, so the amount is measured down from the top edge: 0 shows the top, 1
        // the bottom.
        centre.y = content.max().y - std::clamp(y, 0.0f, 1.0f) * spare - region.w * 0.5f;
    }
    const Vector2 shift = centre - Vector2{region.x, region.y};
    // The window moves opposite to the object, hence the minus signs.
    MoveRelative({-shift.x, -shift.y, 0.0f});
}

void UIScrollView::ResetPosition() {
    SetDragAmount(0.0f, 0.0f);
}

namespace {

// How far content [lo, hi] must move to sit inside the window [wlo, whi]; content smaller than
// the window keeps to its start (`fromHigh`: the top of a vertical list).
float Constrain(float lo, float hi, float wlo, float whi, bool fromHigh) {
    // Content [0, 100] in window [-150, 150] moves by -150 to the low edge, or by 50 to the high
    // edge with fromHigh.
    if (hi - lo <= whi - wlo) {
        return fromHigh ? whi - hi : wlo - lo;
    }
    // Longer content moves only to close a gap at one end: [20, 520] in [0, 300] gives -20, and
    // [-400, 200] gives 100 through the next test.
    if (lo > wlo) {
        return wlo - lo;
    }
    if (hi < whi) {
        return whi - hi;
    }
    return 0.0f;
}

}  // namespace

// Returns whether a correction was needed, not whether it is complete: without instant a spring is
// merely started.
bool UIScrollView::RestrictWithinBounds(bool instant) {
    UIPanel* owner = panel();
    if (owner == nullptr) {
        return false;
    }
    const Bounds content = bounds();
    const Vector4 region = owner->finalClipRegion();
    Vector3 offset;
    if (movement != Movement::Vertical) {
        offset.x = Constrain(content.min().x, content.max().x, region.x - region.z * 0.5f, region.x + region.z * 0.5f,
                             false);
    }
    if (movement != Movement::Horizontal) {
        offset.y = Constrain(content.min().y, content.max().y, region.y - region.w * 0.5f, region.y + region.w * 0.5f,
                             true);
    }
    // Moving the panel object by d moves its clip window by -d, so the content moves by d in it.
    if (offset.sqrMagnitude() < 0.0001f) {
        return false;
    }
    if (instant) {
        MoveRelative(offset);
    } else {
        SpringPanel::Begin(gameObject(), transform()->localPosition() + offset, 13.0f);
    }
    return true;
}

void UIScrollView::Update() {
    if (!UIToolkit::Running()) {
        return;
    }
    if (pressed_) {
        // A finger that rests takes the momentum away: it is lifted without a fling.
        momentum_ = momentum_ * std::exp(-9.0f * Time::unscaledDeltaTime());
        return;
    }
    if (!moving_) {
        return;
    }
    // The whole momentum is applied each frame, while its decay follows the elapsed time: about
    // 0.41 of it is left after 0.1 seconds.
    MoveRelative(momentum_);
    momentum_ = momentum_ * std::exp(-9.0f * Time::unscaledDeltaTime());
    if (momentum_.sqrMagnitude() > 0.0001f) {
        return;
    }
    momentum_ = Vector3::zero();
    moving_ = false;
    // A spring that is running decides the final position, for example one centring a child, so
    // the content is restricted only when there is no spring or it is at rest.
    if (restrictWithinPanel && gameObject()->GetComponent<SpringPanel>() == nullptr) {
        RestrictWithinBounds(true);
    } else if (restrictWithinPanel) {
        auto* spring = gameObject()->GetComponent<SpringPanel>();
        if (!spring->enabled()) {
            RestrictWithinBounds(true);
        }
    }
    InvokeGuarded(onStoppedMoving, "UIScrollView stopped handler", this);
}

// The nearest scroll view on this object or above is looked up once and remembered; while none is
// found, each touch searches again.
UIScrollView* UIDragScrollView::Target() {
    if (!scrollView) {
        for (Transform* node = transform(); node != nullptr; node = node->parent()) {
            if (auto* found = node->gameObject()->GetComponent<UIScrollView>()) {
                scrollView = found;
                break;
            }
        }
    }
    return scrollView.Get();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* target = Target(); target != nullptr && target->isActiveAndEnabled()) {
        target->Press(pressed);
    }
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (UIScrollView* target = Target(); target != nullptr && target->isActiveAndEnabled()) {
        target->Drag(delta);
    }
}

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> children;
    const Transform* t = transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        // activeSelf ignores inactive parents, so a grid inside a hidden window still finds its
        // cells.
        if (!hideInactive || child->gameObject()->activeSelf()) {
            children.push_back(child);
        }
    }
    switch (sorting) {
        case Sorting::None:
            break;
        case Sorting::Alphabetic:
            std::stable_sort(children.begin(), children.end(), [](const Transform* a, const Transform* b) {
                return a->gameObject()->name < b->gameObject()->name;
            });
            break;
        case Sorting::Horizontal:
            std::stable_sort(children.begin(), children.end(), [](const Transform* a, const Transform* b) {
                return a->localPosition().x < b->localPosition().x;
            });
            break;
        case Sorting::Vertical:
            std::stable_sort(children.begin(), children.end(), [](const Transform* a, const Transform* b) {
                // Higher y comes first, so the list runs from top to bottom; equal positions keep
                // their child order.
                return a->localPosition().y > b->localPosition().y;
            });
            break;
    }
    return children;
}

// x counts within a line and y counts the lines. With cells of 100 by 50 and maxPerLine 3, the
// fourth child has x = 0 and y = 1: Horizontal puts it at (0, -50), Vertical at (100, 0). A
// maxPerLine of 0 makes one endless line.
void UIGrid::ResetPosition(const std::vector<Transform*>& children) {
    int32_t x = 0;
    int32_t y = 0;
    for (Transform* child : children) {
        const float z = child->localPosition().z;
        const Vector3 position = arrangement == Arrangement::Horizontal
                                     ? Vector3{cellWidth * static_cast<float>(x), -cellHeight * static_cast<float>(y), z}
                                     : Vector3{cellWidth * static_cast<float>(y), -cellHeight * static_cast<float>(x), z};
        child->SetLocalPosition(position);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
}

void UIGrid::Reposition() {
    ResetPosition(GetChildList());
    InvokeGuarded(onReposition, "UIGrid reposition handler", this);
}

void UIGrid::Start() {
    Reposition();
    // A request made before the start is met by this layout, so Update() needn't repeat it.
    repositionNow = false;
}

void UIGrid::Update() {
    if (repositionNow && UIToolkit::Running()) {
        // Cleared before the layout, so a request made by the onReposition handler survives until
        // the next Update().
        repositionNow = false;
        Reposition();
    }
}

// Before it starts its children may not be there yet; Start centres the first time.
void UICenterOnChild::OnEnable() {
    if (started_) {
        Recenter();
    }
}

void UICenterOnChild::Start() {
    for (Transform* node = transform(); node != nullptr; node = node->parent()) {
        if (auto* scroll = node->gameObject()->GetComponent<UIScrollView>()) {
            // The scroll view holds a single drag handler, so this replaces one set earlier.
            scroll->onDragFinished = [this] {
                if (isActiveAndEnabled()) {
                    Recenter();
                }
            };
            break;
        }
    }
    started_ = true;
    Recenter();
}

void UICenterOnChild::Recenter() {
    // The search begins at the parent, so a panel on this object itself is passed over unless the
    // object has no parent.
    UIPanel* owner = UIPanel::Find(transform()->parent() != nullptr ? transform()->parent() : transform());
    if (owner == nullptr) {
        return;
    }
    const std::array<Vector3, 4> corners = owner->worldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    Transform* closest = nullptr;
    float best = 0.0f;
    const Transform* t = transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (!child->gameObject()->activeInHierarchy()) {
            continue;
        }
        const float distance = (child->position() - centre).sqrMagnitude();
        // Squared distances order the same way as real ones; on a tie the earlier child wins.
        if (closest == nullptr || distance < best) {
            closest = child;
            best = distance;
        }
    }
    // With no active child closest is still null, and CenterOn() then does nothing.
    CenterOn(closest);
}

void UICenterOnChild::CenterOn(Transform* target) {
    UIPanel* owner = UIPanel::Find(transform()->parent() != nullptr ? transform()->parent() : transform());
    if (owner == nullptr || target == nullptr) {
        return;
    }
    Transform* panelTransform = owner->transform();
    const std::array<Vector3, 4> corners = owner->worldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // Tells how far the target lies from the window's centre, in the panel's local units.
    Vector3 offset = panelTransform->InverseTransformPoint(target->position()) -
                     panelTransform->InverseTransformPoint(centre);
    if (auto* scroll = owner->gameObject()->GetComponent<UIScrollView>()) {
        if (scroll->movement == UIScrollView::Movement::Horizontal) {
            offset.y = 0.0f;
        } else if (scroll->movement == UIScrollView::Movement::Vertical) {
            offset.x = 0.0f;
        }
    }
    offset.z = 0.0f;
    centered_ = target->gameObject();
    // The panel moves against the offset: a target 120 units right of the centre sends it 120 to
    // the left.
    SpringPanel* spring = SpringPanel::Begin(owner->gameObject(), panelTransform->localPosition() - offset, springStrength);
    // This must follow Begin(), which clears the handler. It runs on arrival, whereas onCenter
    // below is called as soon as the spring has been started.
    spring->onFinished = onFinished;
    CallGuarded("UICenterOnChild centre handler", this, onCenter, centered_.Get());
}

}  // namespace engine
