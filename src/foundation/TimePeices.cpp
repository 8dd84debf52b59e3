/*
 * Counts time up by the smoothed frame time and builds a self-restarting timer, a step ticker and
 * a stepped value on that count. TimePiece::Tick does the counting and sets IsFinished;
 * RepeatingTimePiece turns this into one true per period and a number of completions, which
 * SteppedProgress multiplies by its step fraction. The derived Tick and ResetState hide the base
 * ones and are not virtual, so the static type of the object decides which version runs.
 */
#include "foundation/TimePeices.h"

#include "engine/scene/Time.h"

namespace game {

void TimePeices::TimePiece::ConfigureFixed(float duration, bool overrun) {
    Duration = duration;
    Elapsed = 0.0f;
    allowOverrun = overrun;
}

void TimePeices::TimePiece::ConfigureRanged(float min, float max) {
    range = MathUtils::Range(min, max);
    isRanged = true;
    Duration = range.Random();
    Elapsed = 0.0f;
    allowOverrun = false;
}

void TimePeices::TimePiece::Tick() {
    if (IsFinished && !allowOverrun) {
        return;
    }
    Elapsed += engine::Time::smoothDeltaTime();
    if (Elapsed >= Duration) {
        // Without overrun Elapsed stops exactly at Duration, so progress ends at 1; with overrun
        // it keeps growing and GetRemaining turns negative.
        if (!allowOverrun) {
            Elapsed = Duration;
        }
        IsFinished = true;
    }
}

void TimePeices::TimePiece::ResetState() {
    if (isRanged) {
        Duration = range.Random();
    }
    Elapsed = 0.0f;
    IsFinished = false;
}

void TimePeices::TimePiece::RestartWithDuration(float d) {
    Duration = d;
    ResetState();
}

void TimePeices::TimePiece::RestartWithDuration(float d, bool restart) {
    Duration = d;
    if (restart) {
        ResetState();
    }
}

bool TimePeices::SimpleTimePiece::AdvanceAndCheck() {
    Tick();
    return IsFinished;
}

bool TimePeices::SimpleTimePiece::AdvanceAndRestart() {
    Tick();
    // Copied first, because ResetState clears the flag that is to be returned.
    bool finished = IsFinished;
    if (finished) {
        ResetState();
    }
    return finished;
}

bool TimePeices::RepeatingTimePiece::Tick() {
    TimePiece::Tick();
    if (Fired) {
        Fired = false;
    }
    if (!IsFinished) {
        return false;
    }
    Fired = true;
    // The base reset leaves Completions alone; the derived one would zero it here and the count
    // could never pass 1.
    TimePiece::ResetState();
    Completions += 1;
    return true;
}

void TimePeices::RepeatingTimePiece::ResetState() {
    TimePiece::ResetState();
    Completions = 0;
}

void TimePeices::StepTicker::SetInterval(float interval) {
    ticker = RepeatingTimePiece(interval);
    valueCached = false;
    firstTickPending = true;
}

bool TimePeices::StepTicker::Tick() {
    bool completed = ticker.Tick();
    // The first call reports a step even with no period completed, so Completions() is still 0 and
    // a stepped value starts at its minimum.
    if (firstTickPending) {
        firstTickPending = false;
    } else if (!completed) {
        return false;
    }
    valueCached = false;
    return true;
}

void TimePeices::StepTicker::ResetState() {
    ticker.TimePiece::ResetState();
    ticker.Completions = 0;
    valueCached = false;
    firstTickPending = true;
}

TimePeices::SteppedProgress::SteppedProgress(float duration) {
    Configure(duration, 0.2f, 1.0f, 0.0f);
}
TimePeices::SteppedProgress::SteppedProgress(float duration, int32_t steps) {
    Configure(duration, 1.0f / static_cast<float>(steps), 1.0f, 0.0f);
}
TimePeices::SteppedProgress::SteppedProgress(float duration, float fraction) {
    Configure(duration, fraction, 1.0f, 0.0f);
}
TimePeices::SteppedProgress::SteppedProgress(float duration, int32_t steps, float max) {
    Configure(duration, 1.0f / static_cast<float>(steps), max, 0.0f);
}
TimePeices::SteppedProgress::SteppedProgress(float duration, float fraction, float max) {
    Configure(duration, fraction, max, 0.0f);
}
TimePeices::SteppedProgress::SteppedProgress(float duration, int32_t steps, float max, float min) {
    Configure(duration, 1.0f / static_cast<float>(steps), max, min);
}
TimePeices::SteppedProgress::SteppedProgress(float duration, float fraction, float max, float min) {
    Configure(duration, fraction, max, min);
}

void TimePeices::SteppedProgress::Configure(float duration, float fraction, float max, float min) {
    valueRange = MathUtils::Range(min, max);
    // The negated test also sends NaN to 0.2. A step count of 1 gives the fraction 1, which is
    // outside, so it falls back too.
    if (!(fraction > 0.0f && fraction < 1.0f)) {  // strictly inside 0..1 only
        fraction = 0.2f;
    }
    stepFraction = fraction;
    SetInterval(stepFraction * duration);
}

float TimePeices::SteppedProgress::GetValue() {
    if (IsFinished) {
        return valueRange.Max;
    }
    // With a duration of 10 and 5 steps the interval is 2; after 3 completions the range is asked
    // for its value at 3 * 0.2 = 0.6.
    float x = valueRange.FromPercent(static_cast<float>(Completions()) * stepFraction);
    currentValue = x;
    if (x >= valueRange.Max) {
        currentValue = valueRange.Max;
        // Set by reading, not by ticking: the progress finishes only when GetValue is called at or
        // past the maximum.
        IsFinished = true;
    }
    return currentValue;
}

}  // namespace game
