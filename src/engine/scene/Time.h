#pragma once
#include <cstdint>

namespace engine {

namespace detail {
struct TimeState {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    int32_t frameCount = 0;
    bool inFixedStep = false;
};
}  // namespace detail

// Frame time as the frame loop drives it. Engine::Step(dt) advances it; nothing reads a clock,
// so a run with scripted steps is deterministic. Real time is the sum of the unscaled steps.
class Time {
public:
    static float deltaTime() {  // scaled, clamped to maximumDeltaTime; fixedDeltaTime inside FixedUpdate
        return state_.inFixedStep ? fixedDeltaTime : state_.deltaTime;
    }
    static float unscaledDeltaTime() { return state_.unscaledDeltaTime; }  // the step as given
    static float smoothDeltaTime() {
        return state_.smoothDeltaTime;
    }                     // scaled step smoothed over recent frames
    static float time();  // scaled time at the start of this frame
    static float unscaledTime();
    static float fixedTime();  // scaled time of the latest fixed step
    static float realtimeSinceStartup();
    static int32_t frameCount() {
        return state_.frameCount;
    }  // frames started so far; 1 during the first Step
    static bool inFixedTimeStep();

    static inline float timeScale = 1.0f;                // 0 pauses scaled time
    static inline float maximumDeltaTime = 1.0f / 3.0f;  // the longest frame step for scaled time
    static inline float fixedDeltaTime = 0.02f;          // the fixed step

    static void ResetForTests();  // everything back to start-up

private:
    friend class Engine;
    using State = detail::TimeState;
    static inline State state_;
    static State& S();
    static void BeginFrame(float dt);
    static bool NextFixedStep();  // advances fixed time by one step when one is due
    static void SetInFixedStep(bool value);

public:
    static double preciseTime();      // scaled time in double, for waits
    static double preciseRealtime();  // real time in double, for waits
};

}  // namespace engine
