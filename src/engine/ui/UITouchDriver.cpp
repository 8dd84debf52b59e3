/*
 * Plays a scripted finger by writing one touch into Input and stepping a frame through the owner's
 * callback after each change. Touch presses and moves, and Release lifts; down_ and at_ carry a
 * held touch from one call to the next. ScreenPointOf supplies positions in the screen space the
 * touches use.
 */
#include "engine/ui/UITouchDriver.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UITouchDriver::UITouchDriver(Step step, float frameSeconds) : step_(std::move(step)), frameSeconds_(frameSeconds) {}

UITouchDriver::~UITouchDriver() {
    if (down_) {
        Input::ClearTouches();
    }
}

UICamera* UITouchDriver::CameraOf(const GameObject* uiRoot) {
    if (uiRoot == nullptr || uiRoot->transform()->childCount() == 0) {
        return nullptr;
    }
    return uiRoot->transform()->GetChild(0)->gameObject()->GetComponent<UICamera>();
}

Vector2 UITouchDriver::ScreenPointOf(const GameObject& go, UICamera& ui) {
    Vector3 world = go.transform()->position();
    if (const auto* collider = go.GetComponent<BoxCollider>()) {
        world = go.transform()->TransformPoint(collider->center);
    } else if (const auto* widget = go.GetComponent<UIWidget>()) {
        world = go.transform()->TransformPoint(widget->localCenter());
    }
    Camera* eye = ui.camera();
    if (eye == nullptr) {
        throw std::runtime_error("UITouchDriver: the UI camera has no camera to project with");
    }
    const Vector3 screen = eye->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

void UITouchDriver::Set(Vector2 position, Vector2 delta, int32_t phase) {
    engine::Touch touch;
    touch.position = position;
    touch.deltaPosition = delta;
    touch.deltaTime = frameSeconds_;
    touch.phase = static_cast<TouchPhase>(phase);
    Input::SetTouch(touch);
}

UITouchDriver::Reached UITouchDriver::Touch(Vector2 from, Vector2 to, int32_t moves, bool release) {
    // There is a single touch, so one still held is lifted first; otherwise the new press would
    // look like a jump of the old touch.
    if (down_) {
        Release();
    }
    Set(from, {}, static_cast<int32_t>(TouchPhase::Began));
    step_();
    // Read straight after the press frame, before the moves or the release can change what is
    // pressed.
    Reached reached = UICamera::currentPressed();
    Vector2 last = from;
    for (int32_t i = 1; i <= moves; ++i) {
        // Each point is computed from the start, so rounding does not add up. From x 0 to 100 in 4
        // moves gives 25, 50, 75 and 100, each with a delta of 25. With 0 moves the loop is
        // skipped and no division happens.
        const float part = static_cast<float>(i) / static_cast<float>(moves);
        const Vector2 next{from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part};
        Set(next, next - last, static_cast<int32_t>(TouchPhase::Moved));
        step_();
        last = next;
    }
    down_ = true;
    at_ = to;
    if (release) {
        Release();
    }
    return reached;
}

void UITouchDriver::Release() {
    if (!down_) {
        return;
    }
    // The lift needs a frame of its own to be seen before the touch is cleared, and the second
    // step shows a frame with no touch at all.
    Set(at_, {}, static_cast<int32_t>(TouchPhase::Ended));
    step_();
    Input::ClearTouches();
    step_();
    down_ = false;
}

}  // namespace engine
