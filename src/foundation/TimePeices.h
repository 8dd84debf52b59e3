#pragma once
#include <cstdint>

#include "engine/scene/Component.h"
#include "foundation/MathUtils.h"

namespace game {

// Frame-driven timers. Each tick adds the engine's smoothed frame time (uncapped), so a timer
// runs only while its owner ticks it once per frame. The component itself has no behaviour.
class TimePeices : public engine::ComponentOf<TimePeices> {
public:
    class TimePiece;
    class SimpleTimePiece;
    class RepeatingTimePiece;
    class StepTicker;
    class SteppedProgress;
};

class TimePeices::TimePiece {
public:
    TimePiece() = default;

    void ConfigureFixed(float duration, bool overrun = false);
    void ConfigureRanged(float min, float max);  // draws the duration from the range
    void Tick();
    void ResetState();  // a ranged timer draws a new duration
    void RestartWithDuration(float d);
    void RestartWithDuration(float d, bool restart);
    float GetProgress() const { return Elapsed / Duration; }
    float GetRemaining() const { return Duration - Elapsed; }
    float GetRemainingFraction() const { return (Duration - Elapsed) / Duration; }
    void SetDuration(float d) { Duration = d; }

    bool isRanged = false;
    MathUtils::Range range{0.0f, 0.0f};
    bool allowOverrun = false;
    float Duration = 0.0f;
    float Elapsed = 0.0f;
    bool IsFinished = false;
};

class TimePeices::SimpleTimePiece : public TimePeices::TimePiece {
public:
    SimpleTimePiece() = default;
    explicit SimpleTimePiece(float duration) { ConfigureFixed(duration); }
    SimpleTimePiece(float min, float max) { ConfigureRanged(min, max); }

    void Advance() { Tick(); }
    bool AdvanceAndCheck();
    bool AdvanceAndRestart();  // whether it was finished
};

// Restarts itself at every completion; time beyond a period is not carried over.
class TimePeices::RepeatingTimePiece : public TimePeices::TimePiece {
public:
    RepeatingTimePiece() = default;
    explicit RepeatingTimePiece(float period) { ConfigureFixed(period); }
    RepeatingTimePiece(float min, float max) { ConfigureRanged(min, max); }

    bool Tick();        // true exactly once per completed period
    void ResetState();  // also clears the completions; Fired keeps its value
    bool HasNoCompletions() const { return Completions == 0; }
    bool HasCompletions() const { return Completions > 0; }
    bool HasOneCompletion() const { return Completions == 1; }

    int32_t Completions = 0;
    bool Fired = false;
};

class TimePeices::StepTicker {
public:
    void SetInterval(float interval);
    bool Tick();  // the first call after SetInterval or ResetState is a step
    int32_t Completions() const { return ticker.Completions; }
    void ResetState();

    bool valueCached = false;
    bool firstTickPending = false;
    RepeatingTimePiece ticker;
};

// A value that climbs from the range's minimum to its maximum in equal steps over a duration.
class TimePeices::SteppedProgress : public TimePeices::StepTicker {
public:
    static constexpr int32_t DefaultSteps = 5;

    explicit SteppedProgress(float duration);
    SteppedProgress(float duration, int32_t steps);
    SteppedProgress(float duration, float fraction);
    SteppedProgress(float duration, int32_t steps, float max);
    SteppedProgress(float duration, float fraction, float max);
    SteppedProgress(float duration, int32_t steps, float max, float min);
    SteppedProgress(float duration, float fraction, float max, float min);

    void Configure(float duration, float fraction, float max, float min);
    float GetValue();

    float stepFraction = 0.2f;
    float currentValue = 0.0f;
    MathUtils::Range valueRange{0.0f, 1.0f};
    bool IsFinished = false;
};

}  // namespace game
