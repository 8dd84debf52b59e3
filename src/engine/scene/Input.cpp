/*
 * Keeps three snapshots of keys, buttons, mouse and touches: scripted, current and previous. The
 * setters write only the scripted one, and the queries read only the other two. BeginFrame moves
 * current to previous and copies scripted to current, so it has to run once per frame for "down"
 * and "up" to last one frame. A press and release scripted between two calls of it is never seen.
 */
#include "engine/scene/Input.h"

#include <array>
#include <utility>

#include "engine/runtime/Exceptions.h"

namespace engine {

namespace {
// Sizes the key array by the last enumerator, so a key added after Mouse2 would fall outside it.
constexpr size_t kKeyCount = static_cast<size_t>(KeyCode::Mouse2) + 1;
constexpr int32_t kButtons = 3;

struct Frame {
    std::array<bool, kKeyCount> keys{};
    std::array<bool, kButtons> buttons{};
    Vector3 mouse;
    std::vector<Touch> touches;
};

struct State {
    Frame scripted;
    Frame current;
    Frame previous;
};

State& S() {
    static State state;
    return state;
}

size_t KeyIndex(KeyCode key) {
    return static_cast<size_t>(key);
}

bool ValidButton(int32_t button) {
    return button >= 0 && button < kButtons;
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return S().current.keys[KeyIndex(key)];
}

bool Input::GetKeyDown(KeyCode key) {
    // With a key scripted down before frame 5 and left so, frame 5 has current true and previous
    // false; in frame 6 both are true and this answers false.
    return S().current.keys[KeyIndex(key)] && !S().previous.keys[KeyIndex(key)];
}

bool Input::GetKeyUp(KeyCode key) {
    return !S().current.keys[KeyIndex(key)] && S().previous.keys[KeyIndex(key)];
}

bool Input::GetMouseButton(int32_t button) {
    return ValidButton(button) && S().current.buttons[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonDown(int32_t button) {
    return ValidButton(button) && S().current.buttons[static_cast<size_t>(button)] &&
           !S().previous.buttons[static_cast<size_t>(button)];
}

bool Input::GetMouseButtonUp(int32_t button) {
    return ValidButton(button) && !S().current.buttons[static_cast<size_t>(button)] &&
           S().previous.buttons[static_cast<size_t>(button)];
}

bool Input::anyKey() {
    for (bool pressed : S().current.keys) {
        if (pressed) {
            return true;
        }
    }
    for (bool pressed : S().current.buttons) {
        if (pressed) {
            return true;
        }
    }
    return false;
}

Vector3 Input::mousePosition() {
    return S().current.mouse;
}

int32_t Input::touchCount() {
    return static_cast<int32_t>(S().current.touches.size());
}

Touch Input::GetTouch(int32_t index) {
    const auto& touches = S().current.touches;
    if (index < 0 || static_cast<size_t>(index) >= touches.size()) {
        throw ArgumentOutOfRangeException("Index out of bounds.");
    }
    return touches[static_cast<size_t>(index)];
}

void Input::SetKey(KeyCode key, bool pressed) {
    S().scripted.keys[KeyIndex(key)] = pressed;
    // Mouse keys are kept twice, as keys and as buttons, and both setters write both. The
    // subtraction needs Mouse0 to Mouse2 to be the last, consecutive enumerators: Mouse1 gives
    // button 1.
    if (key >= KeyCode::Mouse0) {
        S().scripted.buttons[static_cast<size_t>(key) - static_cast<size_t>(KeyCode::Mouse0)] = pressed;
    }
}

void Input::SetMouseButton(int32_t button, bool pressed) {
    if (!ValidButton(button)) {
        return;
    }
    S().scripted.buttons[static_cast<size_t>(button)] = pressed;
    S().scripted.keys[KeyIndex(KeyCode::Mouse0) + static_cast<size_t>(button)] = pressed;
}

void Input::SetMousePosition(Vector3 position) {
    S().scripted.mouse = position;
}

void Input::SetTouches(std::vector<Touch> touches) {
    S().scripted.touches = std::move(touches);
}

void Input::SetTouch(const Touch& touch) {
    auto& touches = S().scripted.touches;
    touches.resize(1);
    touches[0] = touch;
}

void Input::ClearTouches() {
    S().scripted.touches.clear();
}

void Input::ResetForTests() {
    S() = State{};
    multiTouchEnabled = true;
}

void Input::BeginFrame() {
    // Swapping and copying into kept storage: a frame's input step allocates nothing once the
    // touch lists have grown to the most touches seen.
    State& s = S();
    // After the swap current holds the older snapshot, so every field of it has to be overwritten
    // below. Scripted is copied and not moved, which keeps a held key down in later frames.
    std::swap(s.previous, s.current);
    s.current.keys = s.scripted.keys;
    s.current.buttons = s.scripted.buttons;
    s.current.mouse = s.scripted.mouse;
    s.current.touches.assign(s.scripted.touches.begin(), s.scripted.touches.end());
}

}  // namespace engine
