#pragma once
#include <cstdint>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Physics.h"

namespace engine {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

// A camera over the whole headless screen, looking along its forward (z) axis. Screen points are
// pixels from the bottom left with z the distance along the view; viewport points run 0..1.
class Camera : public ComponentOf<Camera> {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float depth = 0.0f;
    int32_t cullingMask = -1;
    Color backgroundColor = Color::black();
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;

    float aspect() const;  // width / height of the screen unless set
    void SetAspect(float value) { aspect_ = value; }
    void ResetAspect() { aspect_ = 0.0f; }
    int32_t pixelWidth() const;
    int32_t pixelHeight() const;

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;  // from the near plane through the screen point

    // The first enabled camera on an active object tagged "MainCamera"; none when there is none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();  // enabled cameras in the order they were enabled
    static int32_t allCamerasCount() { return static_cast<int32_t>(allCameras().size()); }

    Camera() = default;
    Camera(const Camera& other);
    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 ViewToViewport(Vector3 view) const;
    Vector3 ViewportToView(Vector3 viewport) const;

    float aspect_ = 0.0f;
    bool listed_ = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::CameraClearFlags, Skybox, SolidColor, Depth, Nothing)
