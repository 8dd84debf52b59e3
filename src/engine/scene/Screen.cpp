/*
 * Keeps the screen's size and density in one function-local static, built on first use; the
 * setters store values as given and the getters read them back.
 */
#include "engine/scene/Screen.h"

namespace engine {

namespace {

struct State {
    int32_t width = 720;
    int32_t height = 1280;
    float dpi = 320.0f;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

int32_t Screen::width() {
    return S().width;
}

int32_t Screen::height() {
    return S().height;
}

float Screen::dpi() {
    return S().dpi;
}

void Screen::SetResolution(int32_t width, int32_t height) {
    S().width = width;
    S().height = height;
}

void Screen::SetDpi(float value) {
    S().dpi = value;
}

void Screen::ResetForTests() {
    S() = State{};
    // Held outside State, so the assignment above does not reach it.
    sleepTimeout = SleepTimeout::SystemSetting;
}

}  // namespace engine
