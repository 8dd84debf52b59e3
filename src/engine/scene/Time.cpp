#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kSmoothing = 0.2f;  // weight of the newest step in the smoothed step
}  // namespace

Time::State& Time::S() {
    return state_;
}

float Time::time() {
    return static_cast<float>(S().inFixedStep ? S().fixedTime : S().time);
}

float Time::unscaledTime() {
    return static_cast<float>(S().unscaledTime);
}

float Time::fixedTime() {
    return static_cast<float>(S().fixedTime);
}

float Time::realtimeSinceStartup() {
    return static_cast<float>(S().realtime);
}

bool Time::inFixedTimeStep() {
    return S().inFixedStep;
}

void Time::ResetForTests() {
    S() = State{};
    timeScale = 1.0f;
    maximumDeltaTime = 1.0f / 3.0f;
    fixedDeltaTime = 0.02f;
}

// A negative or NaN step counts as 0; scaled time never moves by more than maximumDeltaTime.
void Time::BeginFrame(float dt) {
    State& s = S();
    if (!(dt > 0.0f)) {
        dt = 0.0f;
    }
    float scale = timeScale > 0.0f ? timeScale : 0.0f;
    s.unscaledDeltaTime = dt;
    s.deltaTime = std::min(dt, maximumDeltaTime) * scale;
    s.smoothDeltaTime =
        s.frameCount == 0 ? s.deltaTime : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) * kSmoothing;
    s.time += s.deltaTime;
    s.unscaledTime += dt;
    s.realtime += dt;
    ++s.frameCount;
}

// Fixed steps catch up with scaled time: one per whole fixedDeltaTime that time has passed.
bool Time::NextFixedStep() {
    State& s = S();
    double step = fixedDeltaTime;
    if (!(step > 0.0)) {
        return false;
    }
    if (s.fixedTime + step > s.time + 1e-7) {
        return false;
    }
    s.fixedTime += step;
    return true;
}

void Time::SetInFixedStep(bool value) {
    S().inFixedStep = value;
}

double Time::preciseTime() {
    return S().time;
}

double Time::preciseRealtime() {
    return S().realtime;
}

}  // namespace engine
