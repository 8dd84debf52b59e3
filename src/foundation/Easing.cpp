/*
 * Computes easing and wave curves as float functions, where many short overloads fill in defaults
 * and forward to one full form. The power curve feeds the sine ease, and the 0..1 sine wave, built
 * from an offset, a divisor and a phase shift, is reused by the stepped ease and the alternating
 * waves. The curve forms that take a duration divide t by it first, so it must not be zero. The
 * reference_wrapper forms read the float, call the value form and write the result back.
 */
#include "foundation/Easing.h"

#include <cmath>

#include "engine/scene/Time.h"
#include "foundation/MathUtils.h"

namespace game {

using mathutils::Approximately;

// Exponents below 2 leave t as it is, and so do two false flags. With both flags each half of the
// range runs its own curve at half height, and the halves meet at 0.5: for n = 2, t = 0.25 gives
// 0.5 * 0.5^2 = 0.125 and t = 0.75 gives 0.5 * (0.75 + 1) = 0.875.
float Easing::EasePower(float t, bool in, bool out, int n) {
    if (n < 2) {
        return t;
    }
    if (in && out) {
        if (t < 0.5f) {
            return 0.5f * EasePower(2.0f * t, true, false, n);
        }
        return 0.5f * (EasePower(2.0f * t - 1.0f, false, true, n) + 1.0f);
    }
    if (in) {
        return MathUtils::Power(t, n);
    }
    if (out) {
        return 1.0f - MathUtils::Power(1.0f - t, n);
    }
    return t;
}

float Easing::EasePower(float t, int n) {
    return EasePower(t, false, true, n);
}
void Easing::EasePower(std::reference_wrapper<float> t, bool in, bool out, int n) {
    t.get() = EasePower(t.get(), in, out, n);
}
void Easing::EasePower(std::reference_wrapper<float> t, int n) {
    t.get() = EasePower(t.get(), n);
}

// The power curve bends t first and the sine is applied to that result, so n = 1 gives the plain
// sine ease.
float Easing::EaseSine(float t, bool in, bool out, int n) {
    float k = EasePower(t, in, out, n);
    if (in && out) {
        return (std::sin((k - 0.5f) * Pi) + 1.0f) * 0.5f;
    }
    if (in) {
        // The angle runs from -pi/2 to 0, so the sine climbs from -1 to 0 and the added 1 moves it
        // into 0..1.
        return std::sin((k - 1.0f) * HalfPi) + 1.0f;
    }
    if (out) {
        return std::sin(k * HalfPi);
    }
    return k;
}

float Easing::EaseSine(float t, bool in, bool out) {
    return EaseSine(t, in, out, 1);
}
float Easing::EaseSine(float t) {
    return EaseSine(t, false, true, 1);
}
void Easing::EaseSine(std::reference_wrapper<float> t, bool in, bool out, int n) {
    t.get() = EaseSine(t.get(), in, out, n);
}
void Easing::EaseSine(std::reference_wrapper<float> t, bool in, bool out) {
    t.get() = EaseSine(t.get(), in, out);
}
void Easing::EaseSine(std::reference_wrapper<float> t) {
    t.get() = EaseSine(t.get());
}

// The clamp holds the result at 0 outside 0..1; without it the sine would turn negative just past
// t = 1.
float Easing::EaseArch(float t) {
    return std::sin(MathUtils::Clamp01(t) * Pi);
}
float Easing::EaseArch(float t, float duration) {
    return EaseArch(t / duration);
}
void Easing::EaseArch(std::reference_wrapper<float> t) {
    t.get() = EaseArch(t.get());
}
void Easing::EaseArch(std::reference_wrapper<float> t, float duration) {
    t.get() = EaseArch(t.get(), duration);
}

// A sine ease-in up to the point, then one swing below 1 that comes back to 1 at t = 1.
float Easing::EaseWobble(float t, float amount, float point) {
    // A quarter period spans 0..point: the sine goes from -1 to 0, so the result reaches 1 at the
    // point, where the second branch also starts. Both branches divide by point, so it must not be
    // 0.
    if (t <= point) {
        return 1.0f + std::sin((t - point) * TwoPi * 0.25f / point);
    }
    // k sets how much of a period follows the point. For points 0.25, 0.5 and 0.75 the power is 1,
    // 3 and 9, k is 1/6, 1/2 and 3/2, and the angle at t = 1 is pi each time, which ends the swing
    // at 1.
    float k = MathUtils::Power(3.0f, engine::FloatToInt(4.0f * point) - 1) / 6.0f;
    // For amounts above 0 and up to 1 the return below equals 1 - amount * sin, so 0.25 gives d =
    // -4 and a dip to 0.75. Amounts outside 0..1 take that same d.
    float d = (amount < 0.0f || amount > 1.0f) ? -4.0f : -1.0f / amount;
    return (d + std::sin((t - point) * TwoPi * k / point)) / d;
}

float Easing::EaseWobble(float t, float amount) {
    return EaseWobble(t, amount, 0.5f);
}
float Easing::EaseWobble(float t) {
    return EaseWobble(t, DefaultWobble, 0.5f);
}
float Easing::EaseWobbleEarly(float t, float amount) {
    return EaseWobble(t, amount, 0.25f);
}
float Easing::EaseWobbleEarly(float t) {
    return EaseWobble(t, DefaultWobble, 0.25f);
}
float Easing::EaseWobbleLate(float t, float amount) {
    return EaseWobble(t, amount, 0.75f);
}
float Easing::EaseWobbleLate(float t) {
    return EaseWobble(t, DefaultWobble, 0.75f);
}

float Easing::EaseSteps(float t, int count) {
    if (count < 2) {
        // Half of t covers just the rising half of the wave, so a single step runs from 0 to 1.
        return SineWave01(t * 0.5f);
    }
    float scaled = static_cast<float>(count) * t;
    float remainder = 0.0f;
    // Whole steps count fully and the remainder is eased inside its own step. With count 4 and t =
    // 0.3125, scaled is 1.25: one step gives 0.25 and the remainder 0.25 adds about 0.146 / 4, in
    // total about 0.287.
    float multiples = MathUtils::MultiplesAsFloat(1.0f, scaled, remainder);
    float steps = static_cast<float>(count);
    return multiples / steps + SineWave01(remainder * 0.5f) / steps;
}

float Easing::SplitCurve(float t, std::optional<float> split, std::optional<float> blend) {
    float angle = 0.0f;
    if (!split.has_value() || Approximately(*split, 0.5f) || *split >= 1.0f || *split <= 0.0f) {
        // One full turn puts the peak at t = 0.5; blend is not used on this path.
        angle = TwoPi * t;
    } else {
        float s = *split;
        float b = MathUtils::Clamp01(blend.value_or(0.0f));
        // Both lines reach pi, the peak, at t = s: rising starts at 0 for t = 0 and falling ends
        // at 2 pi for t = 1. Mixing them therefore leaves no jump at the split.
        float rising = Pi * t / s;
        float falling = Pi * ((t - s) / (1.0f - s) + 1.0f);
        if (t < s) {
            // Only the shorter side of the split is mixed. With s = 0.25 and b = 0.5 the mix runs
            // from t = 0.125 to 0.25. Testing b > 0 also avoids an empty range for ToPercent.
            angle = (s < 0.5f && b > 0.0f)
                        ? MathUtils::Lerp(rising, falling, MathUtils::ToPercent(t, (1.0f - b) * s, s))
                        : rising;
        } else {
            angle = (s > 0.5f && b > 0.0f)
                        ? MathUtils::Lerp(rising, falling, MathUtils::ToPercent(t, s, s + (1.0f - s) * b))
                        : falling;
        }
    }
    return (1.0f - std::cos(angle)) / 2.0f;
}

float Easing::EaseSplit(float t, float split) {
    return SplitCurve(t, split, 0.5f);
}
float Easing::EaseSplit(float t, float split, float blend) {
    return SplitCurve(t, split, blend);
}

float Easing::EaseScaledSplit(float t, float scale, float split) {
    if (split < 0.0f || split > 1.0f) {
        split = 0.5f;
    }
    float e = EaseSplit(t, split);
    if (t < split) {
        return e * scale;
    }
    // At the split e is 1, so both branches give scale there; as e falls back to 0 this one
    // settles at 1.
    return (scale - 1.0f) * e + 1.0f;
}

float Easing::SineWave(float t, float min, float max, float /*phase*/) {
    // Equal bounds must leave early: SineWaveCoefficients would set the divisor to 0, and
    // SineFromCoefficients divides by it.
    if (Approximately(min, max)) {
        return min;
    }
    float offset = 0.0f;
    float divisor = 0.0f;
    float shift = 0.0f;
    SineWaveCoefficients(min, max, 0.0f, offset, divisor, shift);
    return SineFromCoefficients(t, offset, divisor, shift, 1.0f);
}

float Easing::SineWave(float t, float min, float max) {
    return SineWave(t, min, max, 0.0f);
}
void Easing::SineWave(std::reference_wrapper<float> t, float min, float max) {
    t.get() = SineWave(t.get(), min, max);
}
void Easing::SineWave(std::reference_wrapper<float> t, float min, float max, float phase) {
    t.get() = SineWave(t.get(), min, max, phase);
}
float Easing::SineWave01(float t) {
    return SineWave(t, 0.0f, 1.0f);
}
float Easing::SineWave01(float t, float duration) {
    return SineWave01(t / duration);
}
float Easing::SineWave01(float t, float duration, int power) {
    // The power is applied to the distance from the peak, which broadens the top: with power 2 a
    // wave value of 0.5 becomes 1 - 0.5^2 = 0.75, while 0 and 1 stay put.
    return 1.0f - MathUtils::Power(1.0f - SineWave01(t / duration), power);
}
void Easing::SineWave01(std::reference_wrapper<float> t) {
    t.get() = SineWave01(t.get());
}
void Easing::SineWave01(std::reference_wrapper<float> t, float duration) {
    t.get() = SineWave01(t.get(), duration);
}
void Easing::SineWave01(std::reference_wrapper<float> t, float duration, int power) {
    t.get() = SineWave01(t.get(), duration, power);
}
float Easing::SineWave11(float t) {
    return SineWave(t, -1.0f, 1.0f);
}
void Easing::SineWave11(std::reference_wrapper<float> t) {
    t.get() = SineWave11(t.get());
}

// For bounds 0 and 1 with start 0 this gives divisor 2, offset 1 and shift asin(-1) / (2 pi) =
// -0.25, so the wave begins at its low point. Bounds -1 and 1 give 1, 0 and 0, a plain sine.
bool Easing::SineWaveCoefficients(float min, float max, float start, float& offset, float& divisor,
                                  float& shift) {
    if (Approximately(min, max) || Approximately(max - min, 0.0f)) {
        offset = 0.0f;
        divisor = 0.0f;
        shift = 0.0f;
        return false;
    }
    if (max < min) {
        // min and max are copies, so the caller's values keep their order.
        MathUtils::Switch(min, max);
    }
    divisor = 2.0f / (max - min);
    offset = min + 1.0f;
    shift = SinePhaseFor(start, offset, divisor, 1.0f);
    return true;
}

// Solves SineFromCoefficients for the shift that yields value at t = 0. asin returns NaN outside
// -1..1, so value * divisor - offset has to stay in that range.
float Easing::SinePhaseFor(float value, float offset, float divisor, float frequency) {
    return std::asin(value * divisor - offset) / (frequency * TwoPi);
}
float Easing::SinePhaseFor(float value, float offset, float divisor) {
    return SinePhaseFor(value, offset, divisor, 1.0f);
}
float Easing::SinePhaseFor(float value, float offset) {
    return SinePhaseFor(value, offset, 1.0f, 1.0f);
}
float Easing::SinePhaseFor(float value) {
    return SinePhaseFor(value, 0.0f, 1.0f, 1.0f);
}

float Easing::SineFromCoefficients(float t, float offset, float divisor, float shift, float frequency) {
    return (std::sin(TwoPi * (t + shift) * frequency) + offset) / divisor;
}

float Easing::SineCycle(float t) {
    return std::sin(TwoPi * t);
}
float Easing::SineCycle(float t, float duration) {
    return SineCycle(t / duration);
}
void Easing::SineCycle(std::reference_wrapper<float> t) {
    t.get() = SineCycle(t.get());
}
void Easing::SineCycle(std::reference_wrapper<float> t, float duration) {
    t.get() = SineCycle(t.get(), duration);
}

float Easing::SineSegment(float t, float phaseFrom, float phaseTo, float tFrom, float tTo, float amplitude,
                          float offset) {
    float phase = t;
    if (!(Approximately(phaseFrom, tFrom) && Approximately(phaseTo, tTo))) {
        // Maps tFrom..tTo linearly onto phaseFrom..phaseTo, counted in full turns, so phase 0.25
        // is the sine's top. tFrom and tTo must differ.
        phase = (t - tFrom) / ((tTo - tFrom) / (phaseTo - phaseFrom)) + phaseFrom;
    }
    return std::sin(TwoPi * phase) * amplitude + offset;
}

float Easing::EaseSinePause(float t, float split) {
    if (!(split > 0.0f && split < 1.0f)) {
        split = 0.5f;
    }
    // Exactly 1 is not wrapped, so the curve can return its end value 1; 1.25 is read as 0.25.
    if (t > 1.0f) {
        t = std::fmod(t, 1.0f);
    }
    if (t < split) {
        // The first piece rises to height split and arrives with zero slope; the second starts at
        // -1 * (1 - split) + 1, which is split again, so the pause has no jump.
        return SineSegment(t, 0.0f, 0.25f, 0.0f, split, split, 0.0f);
    }
    return SineSegment(t, 0.75f, 1.0f, split, 1.0f, 1.0f - split, 1.0f);
}

float Easing::HumpWave(float t) {
    float a = std::fmod(std::fabs(t), 2.0f);
    float s = SineWave01(t);
    // The sign flips on every whole number: t in 0..1 gives a positive hump, 1..2 a negative one
    // and -1..0 a negative one, so t = 1.5 gives -1.
    return ((t < 0.0f) != (a > 1.0f)) ? -s : s;
}

float Easing::HumpWave(float t, bool dwell) {
    return dwell ? DwellWave(t) : HumpWave(t);
}

float Easing::DwellWave(float t) {
    float a = std::fmod(std::fabs(t), 2.0f);
    if (a < 0.5f || a > 1.5f) {
        return HumpWave(t);
    }
    // This is sin(pi * t), which matches the humps' values of 1 and -1 at t = 0.5 and 1.5 but
    // crosses t = 1 without flattening. The curve thus rests at even whole numbers only.
    return SineWave(t * 0.5f, -1.0f, 1.0f);
}

bool Easing::StepCountdown(float& timeLeft, float duration, float& progress) {
    return StepCountdown(timeLeft, duration, progress, false, false, false);
}
bool Easing::StepCountdown(float& timeLeft, float duration, float& progress, bool remaining) {
    return StepCountdown(timeLeft, duration, progress, false, false, remaining);
}
bool Easing::StepCountdown(float& timeLeft, float duration, float& progress, bool flag4, bool flag5) {
    return StepCountdown(timeLeft, duration, progress, flag4, flag5, false);
}

bool Easing::StepCountdown(float& timeLeft, float duration, float& progress, bool flag4, bool flag5,
                           bool remaining) {
    timeLeft -= engine::Time::smoothDeltaTime();
    // The end is tested before the division, so a countdown started with timeLeft and duration
    // both 0 finishes here. Further calls keep returning true until the caller refills timeLeft.
    if (timeLeft <= 0.0f) {
        timeLeft = 0.0f;
        progress = remaining ? 0.0f : 1.0f;
        return true;
    }
    float f = timeLeft / duration;
    if (flag4 || flag5) {
        // The ease acts on the fraction left, so its effect on elapsed progress is mirrored. With
        // flag4 alone and half the time left, f becomes sin(pi / 4) = 0.707 and progress is 0.293,
        // a slow start; flag5 alone gives a slow finish.
        f = EaseSine(f, flag5, flag4, 1);
    }
    progress = remaining ? f : 1.0f - f;
    return false;
}

}  // namespace game
