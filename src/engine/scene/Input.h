#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Math3D.h"

namespace engine {

enum class KeyCode {
    None,
    Backspace,
    Tab,
    Return,
    Escape,
    Space,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    UpArrow,
    DownArrow,
    RightArrow,
    LeftArrow,
    Menu,
    Mouse0,
    Mouse1,
    Mouse2,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int32_t fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0.0f;
    int32_t tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// Headless input. Tests and the host script the state between frames (SetKey, SetMouseButton,
// SetMousePosition, SetTouches); the frame loop's input step makes it the current frame's
// state, so "down" and "up" hold for exactly the one frame in which the state changed.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetMouseButton(int32_t button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int32_t button);
    static bool GetMouseButtonUp(int32_t button);
    static bool anyKey();
    static Vector3 mousePosition();
    static int32_t touchCount();
    static Touch GetTouch(int32_t index);  // throws ArgumentOutOfRangeException outside 0..touchCount-1
    static inline bool multiTouchEnabled = true;

    // Scripting, taking effect at the next frame's input step.
    static void SetKey(KeyCode key, bool pressed);
    static void SetMouseButton(int32_t button, bool pressed);
    static void SetMousePosition(Vector3 position);
    static void SetTouches(std::vector<Touch> touches);  // the touches of the next frame (kept until changed)
    // One touch, or none, without a list of the caller's: copied into kept storage, so a host
    // that scripts a touch every frame allocates nothing once the storage has grown.
    static void SetTouch(const Touch& touch);
    static void ClearTouches();

    static void ResetForTests();

private:
    friend class Engine;
    static void BeginFrame();  // the frame loop's input step
};

}  // namespace engine
