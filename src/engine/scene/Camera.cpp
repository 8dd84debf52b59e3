/*
 * Keeps a process-wide list of enabled cameras and converts points between world, viewport and
 * screen. World points pass through camera space to the viewport and are then scaled to pixels;
 * the way back runs the same steps in reverse. The z value carries the view distance unchanged
 * from camera space on, which is what makes the way back possible.
 */
#include "engine/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/scene/Screen.h"

namespace engine {

namespace {

// Never destroyed: cameras that outlive static destruction (objects torn down at exit)
// still unregister themselves from it.
std::vector<Camera*>& Enabled() {
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// Half the visible height one unit ahead of a perspective camera: 90 degrees gives 1, 60 gives
// about 0.577. Multiplied by the distance, it gives the half-height there.
float HalfHeightAtUnitDistance(float fieldOfView) {
    return std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

// listed_ is left out on purpose: a copy is not in the list yet, and a copied true would make its
// OnEnable skip adding it. A new data member has to be added here by hand, or clones lose its
// value.
Camera::Camera(const Camera& other)
    : ComponentOf<Camera>(other),
      fieldOfView(other.fieldOfView),
      nearClipPlane(other.nearClipPlane),
      farClipPlane(other.farClipPlane),
      orthographic(other.orthographic),
      orthographicSize(other.orthographicSize),
      depth(other.depth),
      cullingMask(other.cullingMask),
      backgroundColor(other.backgroundColor),
      clearFlags(other.clearFlags),
      aspect_(other.aspect_) {}

Camera::~Camera() {
    if (listed_) {
        std::erase(Enabled(), this);
    }
}

// Zero or less in aspect_ means unset, so the ratio follows the screen; a screen without height
// gives 1.
float Camera::aspect() const {
    if (aspect_ > 0.0f) {
        return aspect_;
    }
    const int32_t h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

int32_t Camera::pixelWidth() const {
    return Screen::width();
}

int32_t Camera::pixelHeight() const {
    return Screen::height();
}

// From camera space (x right, y up, z forward) to viewport (0..1 each way, z the depth).
Vector3 Camera::ViewToViewport(Vector3 view) const {
    float halfHeight = orthographic ? orthographicSize : HalfHeightAtUnitDistance(fieldOfView) * view.z;
    if (std::fabs(halfHeight) < 1e-12f) {
        return {0.5f, 0.5f, view.z};  // on the camera's own plane: nothing sensible to project
    }
    // With orthographicSize 5 and aspect 2 the half-width is 10, so a view point at x 5, y 5 lands
    // at viewport 0.75, 1.
    const float halfWidth = halfHeight * aspect();
    return {view.x / halfWidth * 0.5f + 0.5f, view.y / halfHeight * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToView(Vector3 viewport) const {
    const float halfHeight =
        orthographic ? orthographicSize : HalfHeightAtUnitDistance(fieldOfView) * viewport.z;
    const float halfWidth = halfHeight * aspect();
    return {(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    const Transform* t = transform();
    const Vector3 view =
        t != nullptr ? Quaternion::Inverse(t->rotation()) * (position - t->position()) : position;
    return ViewToViewport(view);
}

Vector3 Camera::ViewportToWorldPoint(Vector3 position) const {
    const Vector3 view = ViewportToView(position);
    const Transform* t = transform();
    return t != nullptr ? t->position() + t->rotation() * view : view;
}

// Sizes below 1 count as 1, which avoids a division by zero on an empty screen.
Vector3 Camera::ScreenToViewportPoint(Vector3 position) const {
    const float w = static_cast<float>(std::max(pixelWidth(), 1));
    const float h = static_cast<float>(std::max(pixelHeight(), 1));
    return {position.x / w, position.y / h, position.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 position) const {
    return {position.x * static_cast<float>(pixelWidth()), position.y * static_cast<float>(pixelHeight()),
            position.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

// Two points one unit apart in depth give the direction, so the same code yields spreading rays in
// perspective and parallel ones in orthographic mode.
Ray Camera::ScreenPointToRay(Vector3 position) const {
    const Vector3 nearPoint = ScreenToWorldPoint({position.x, position.y, nearClipPlane});
    const Vector3 farPoint = ScreenToWorldPoint({position.x, position.y, nearClipPlane + 1.0f});
    return {nearPoint, (farPoint - nearPoint).normalized()};
}

Camera* Camera::main() {
    for (Camera* camera : Enabled()) {
        if (camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

// This is the live list, not a copy: enabling or disabling a camera while walking it invalidates
// the iteration.
const std::vector<Camera*>& Camera::allCameras() {
    return Enabled();
}

void Camera::OnEnable() {
    if (!listed_) {
        Enabled().push_back(this);
        listed_ = true;
    }
}

void Camera::OnDisable() {
    if (listed_) {
        std::erase(Enabled(), this);
        listed_ = false;
    }
}

}  // namespace engine
