/*
 * Turns touch or mouse input into press, drag and click calls on the UI object under the pointer.
 * Update reads one pointer state per frame and passes it to Begin, Move or End. Begin picks the
 * target by Raycast, and that target gets the drags and the release wherever the pointer goes.
 * Enabled cameras share one list, whose front is the main one, and one record of the pressed
 * object.
 */
#include "engine/ui/UICamera.h"

#include <algorithm>
#include <climits>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIEventReceiver.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPointer.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UIWidget.h"

namespace engine {

namespace {

// Kept in the order of enabling. Never destroyed, so a camera destroyed during program exit can
// still take itself off the list.
std::vector<UICamera*>& Enabled() {
    static auto* cameras = new std::vector<UICamera*>();
    return *cameras;
}

Ref<GameObject>& Pressed() {
    static auto* pressed = new Ref<GameObject>();
    return *pressed;
}

UIRoot* RootOf(const Transform* transform) {
    for (const Transform* node = transform; node != nullptr; node = node->parent()) {
        if (auto* root = node->gameObject()->GetComponent<UIRoot>()) {
            return root;
        }
    }
    return nullptr;
}

// Hidden by a clipping panel on the way up: the point lies outside its region.
bool Clipped(const Transform* transform, Vector3 point) {
    for (const Transform* node = transform; node != nullptr; node = node->parent()) {
        if (const auto* panel = node->gameObject()->GetComponent<UIPanel>(); panel != nullptr && !panel->IsVisible(point)) {
            return true;
        }
    }
    return false;
}

// INT_MIN marks a missing panel or widget, so a widget at depth -5 still comes in front of a bare
// collider of the same panel.
struct Order {
    int32_t panelDepth = INT_MIN;
    int32_t widgetDepth = INT_MIN;
    float distance = 0.0f;
};

Order OrderOf(const RaycastHit& hit) {
    Order order;
    const Transform* t = hit.collider->transform();
    if (const UIPanel* panel = UIPanel::Find(t)) {
        order.panelDepth = panel->depth();
    }
    if (const auto* widget = t->gameObject()->GetComponent<UIWidget>()) {
        order.widgetDepth = widget->depth();
    }
    order.distance = hit.distance;
    return order;
}

// Each rule decides only when the one before ties: panel 2 with widget 0 beats panel 1 with widget
// 50, and distance counts only between equal depths.
bool InFront(const Order& a, const Order& b) {
    if (a.panelDepth != b.panelDepth) {
        return a.panelDepth > b.panelDepth;
    }
    if (a.widgetDepth != b.widgetDepth) {
        return a.widgetDepth > b.widgetDepth;
    }
    return a.distance < b.distance;
}

template <class F>
void Send(GameObject* target, const char* what, F&& call) {
    if (target == nullptr) {
        return;
    }
    // Collected first: a handler may add or remove components of the object.
    std::vector<Ref<Component>> receivers;
    for (int32_t i = 0; i < target->ComponentCount(); ++i) {
        Component* component = target->GetComponentAt(i);
        if (dynamic_cast<UIEventReceiver*>(component) != nullptr) {
            receivers.emplace_back(component);
        }
    }
    for (const Ref<Component>& ref : receivers) {
        Component* component = ref.Get();
        // A handler run earlier in this loop may have removed or disabled a later receiver, so
        // each is checked again just before its call.
        if (component == nullptr || !component->enabled()) {
            continue;
        }
        auto* receiver = dynamic_cast<UIEventReceiver*>(component);
        InvokeGuarded([&] { call(*receiver); }, what, component);
    }
}

}  // namespace

// Only the settings are copied. A copied listed_ would claim a place in the list that only the
// original has, and OnEnable would then skip adding the copy.
UICamera::UICamera(const UICamera& other)
    : ComponentOf<UICamera>(other), eventReceiverMask(other.eventReceiverMask), dragThreshold(other.dragThreshold) {}

UICamera::~UICamera() {
    if (listed_) {
        std::erase(Enabled(), this);
    }
}

void UICamera::OnEnable() {
    if (!listed_) {
        Enabled().push_back(this);
        listed_ = true;
    }
    if (UIPointer::mainCamera() == nullptr) {
        UIPointer::SetMainCamera(gameObject());
    }
}

void UICamera::OnDisable() {
    if (listed_) {
        std::erase(Enabled(), this);
        listed_ = false;
    }
    if (down_) {
        down_ = false;
        // Another camera may have recorded its own press since; that record must stay.
        if (Pressed().Get() == pressed_.Get()) {
            Pressed() = nullptr;
        }
        pressed_ = nullptr;
    }
    if (UIPointer::mainCamera() == gameObject()) {
        // This camera is already off the list here, so first() yields a remaining one or null.
        UIPointer::SetMainCamera(first() != nullptr ? first()->gameObject() : nullptr);
    }
}

Camera* UICamera::camera() const {
    return gameObject()->GetComponent<Camera>();
}

UICamera* UICamera::FindForLayer(int32_t layer) {
    for (UICamera* camera : Enabled()) {
        // Bit n of the mask stands for layer n: layer 5 tests 32, and the default mask of -1
        // accepts every layer. The & 31 keeps the shift within the width of the int.
        if ((camera->eventReceiverMask & (1 << (layer & 31))) != 0) {
            return camera;
        }
    }
    return nullptr;
}

UICamera* UICamera::first() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

GameObject* UICamera::currentPressed() {
    return Pressed().Get();
}

GameObject* UICamera::Raycast(Vector2 screenPoint) {
    Camera* eye = camera();
    if (eye == nullptr) {
        return nullptr;
    }
    const Ray ray = eye->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    Physics::RaycastAll(ray, hits_, 1e30f, eventReceiverMask);
    const UIRoot* root = RootOf(transform());
    const RaycastHit* best = nullptr;
    Order bestOrder;
    for (const RaycastHit& hit : hits_) {
        const Transform* t = hit.collider->transform();
        if ((root != nullptr && RootOf(t) != root) || Clipped(t, hit.point)) {
            continue;
        }
        const Order order = OrderOf(hit);
        if (best == nullptr || InFront(order, bestOrder)) {
            best = &hit;
            bestOrder = order;
        }
    }
    return best == nullptr ? nullptr : best->collider->gameObject();
}

void UICamera::Update() {
    if (!UIToolkit::Running()) {
        return;
    }
    bool down = false;
    bool byTouch = false;
    Vector2 position;
    if (Input::touchCount() > 0) {
        const Touch touch = Input::GetTouch(0);
        position = touch.position;
        down = touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
        byTouch = true;
    } else if (down_ && byTouch_) {
        position = last_;  // the finger went without an end phase: it lifts where it last was
    } else {
        const Vector3 mouse = Input::mousePosition();
        position = {mouse.x, mouse.y};
        down = Input::GetMouseButton(0);
    }
    // down_ still holds the state of the last frame, so comparing it with down tells a new press,
    // a held one and a release apart.
    if (down && !down_) {
        byTouch_ = byTouch;
        Begin(position);
    } else if (down) {
        Move(position);
    } else if (down_) {
        End(position);
    }
}

// A press on empty space also sets down_, with a null target, so sliding onto an object afterwards
// presses nothing.
void UICamera::Begin(Vector2 position) {
    down_ = true;
    dragging_ = false;
    travelled_ = 0.0f;
    last_ = position;
    GameObject* hit = Raycast(position);
    pressed_ = hit;
    // Recorded before the handlers run, so currentPressed() already answers with this object
    // inside OnPress.
    Pressed() = hit;
    UIPointer::SetOverUI(hit != nullptr);
    UIPointer::SetHoveredObject(hit);
    Send(hit, "press handler", [](UIEventReceiver& r) { r.OnPress(true); });
}

void UICamera::Move(Vector2 position) {
    const Vector2 delta = position - last_;
    if (delta.sqrMagnitude() <= 0.0f) {
        return;
    }
    last_ = position;
    // Adds up the path, not the distance from the start: 6 pixels right and 6 back make 12, which
    // passes the default threshold of 10.
    travelled_ += delta.magnitude();
    GameObject* target = pressed_.Get();
    if (target == nullptr) {
        return;
    }
    if (!dragging_ && travelled_ > dragThreshold) {
        dragging_ = true;
        Send(target, "drag handler", [](UIEventReceiver& r) { r.OnDragStart(); });
    }
    if (dragging_) {
        Send(target, "drag handler", [delta](UIEventReceiver& r) { r.OnDrag(delta); });
    }
}

void UICamera::End(Vector2 position) {
    // The last step counts too: a pointer that jumps 12 pixels in the frame of its release starts
    // a drag here, and so ends as a drag instead of a click.
    Move(position);
    down_ = false;
    GameObject* target = pressed_.Get();
    // The press is over before any release handler runs: inside them currentPressed() is null, and
    // disabling the camera finds no press to drop.
    pressed_ = nullptr;
    Pressed() = nullptr;
    // Cast again at the release point, because a click needs the same object under the pointer at
    // both ends.
    GameObject* over = Raycast(position);
    // A lifted finger points at nothing any more; the mouse still hovers where it is.
    UIPointer::SetOverUI(!byTouch_ && over != nullptr);
    UIPointer::SetHoveredObject(byTouch_ ? nullptr : over);
    if (target == nullptr) {
        return;
    }
    Send(target, "press handler", [](UIEventReceiver& r) { r.OnPress(false); });
    if (dragging_) {
        Send(target, "drag handler", [](UIEventReceiver& r) { r.OnDragEnd(); });
    } else if (over == target) {
        Send(target, "click handler", [](UIEventReceiver& r) { r.OnClick(); });
    }
    dragging_ = false;
}

}  // namespace engine
