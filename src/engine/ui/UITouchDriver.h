#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"

namespace engine {

class UICamera;

// Touches at points on screen as a finger makes them: down, the moves, up, a frame each, so
// that the UI camera routes them like any other touch. The owner steps the frames; the driver
// only sets touch 0 before each.
class UITouchDriver {
public:
    using Step = std::function<void()>;
    using Reached = Ref<GameObject>;

    UITouchDriver(Step step, float frameSeconds);
    ~UITouchDriver();  // lets go of a held touch without stepping

    // The routing camera of a UI root: on its first child; none without one.
    static UICamera* CameraOf(const GameObject* uiRoot);
    // The object's point on screen: its collider's centre, else its widget's, else its place.
    // Throws std::runtime_error when the camera has no Camera to project with.
    static Vector2 ScreenPointOf(const GameObject& go, UICamera& ui);

    // Down at `from`, `moves` moves towards `to`, then up when `release`; answers the object the
    // touch went down on (none when it reached nothing, or when that object is gone since).
    Reached Touch(Vector2 from, Vector2 to, int32_t moves, bool release);
    Reached Tap(Vector2 point) { return Touch(point, point, 0, true); }
    void Release();  // the held touch up, then a frame without touches
    bool held() const { return down_; }

private:
    void Set(Vector2 position, Vector2 delta, int32_t phase);

    Step step_;
    float frameSeconds_;
    bool down_ = false;
    Vector2 at_;
};

}  // namespace engine
