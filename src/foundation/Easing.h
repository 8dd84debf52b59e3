/*
 * Declares progress curves as overload families, in which a value form returns the shaped number
 * and a reference_wrapper form overwrites its argument. EasePower and EaseSine run from 0 to 1,
 * while the arch, split and SineWave01 curves are back at 0 when t reaches 1. StepCountdown is
 * meant to be called once per frame, with the caller holding timeLeft between calls.
 */
#pragma once
#include <functional>
#include <optional>

namespace game {

// Curves that shape a progress value t (normally 0..1, unclamped unless stated). Stateless,
// except StepCountdown, which reads the engine's smoothed frame time.
// In-place forms take std::reference_wrapper: call them as Easing::EaseSine(std::ref(t)).
class Easing {
public:
    static constexpr float Pi = 3.1415927f;
    static constexpr float HalfPi = 1.5707964f;
    static constexpr float TwoPi = 6.2831855f;
    // Depth of the dip after the point: the wobble falls to 1 - 0.25 = 0.75 before it returns to
    // 1.
    static constexpr float DefaultWobble = 0.25f;

    // in gives a slow start, out a slow finish, both give an S shape through 0.5.
    static float EasePower(float t, bool in, bool out, int n);
    static float EasePower(float t, int n);  // ease-out
    static void EasePower(std::reference_wrapper<float> t, bool in, bool out, int n);
    static void EasePower(std::reference_wrapper<float> t, int n);

    static float EaseSine(float t, bool in, bool out, int n);
    static float EaseSine(float t, bool in, bool out);
    static float EaseSine(float t);  // sin(t * pi / 2)
    static void EaseSine(std::reference_wrapper<float> t, bool in, bool out, int n);
    static void EaseSine(std::reference_wrapper<float> t, bool in, bool out);
    static void EaseSine(std::reference_wrapper<float> t);

    static float EaseArch(float t);  // 0 -> 1 -> 0 over a clamped t
    static float EaseArch(float t, float duration);
    static void EaseArch(std::reference_wrapper<float> t);
    static void EaseArch(std::reference_wrapper<float> t, float duration);

    static float EaseWobble(float t, float amount, float point);
    static float EaseWobble(float t, float amount);
    static float EaseWobble(float t);
    // The early, plain and late forms differ only in where the curve first reaches 1: at t = 0.25,
    // 0.5 and 0.75.
    static float EaseWobbleEarly(float t, float amount);
    static float EaseWobbleEarly(float t);
    static float EaseWobbleLate(float t, float amount);
    static float EaseWobbleLate(float t);

    // Climbs in count equal parts of 1 / count, slowing to a halt between them; below 2 there is
    // one single rise.
    static float EaseSteps(float t, int count);

    // An arch whose peak sits at split; blend eases the mapping across the split.
    static float SplitCurve(float t, std::optional<float> split = std::nullopt,
                            std::optional<float> blend = std::nullopt);
    // Uses a blend of 0.5; the next form with blend 0 switches at the split without mixing.
    static float EaseSplit(float t, float split);
    static float EaseSplit(float t, float split, float blend);
    // Goes from 0 up to scale at the split and then to 1, so a scale of 1.2 overshoots the end
    // value by 0.2.
    static float EaseScaledSplit(float t, float scale, float split = 0.5f);

    static float SineWave(float t, float min, float max, float phase);  // phase has no effect
    static float SineWave(float t, float min, float max);
    static void SineWave(std::reference_wrapper<float> t, float min, float max);
    static void SineWave(std::reference_wrapper<float> t, float min, float max, float phase);
    static float SineWave01(float t);  // (1 - cos 2 pi t) / 2
    static float SineWave01(float t, float duration);
    static float SineWave01(float t, float duration, int power);
    static void SineWave01(std::reference_wrapper<float> t);
    static void SineWave01(std::reference_wrapper<float> t, float duration);
    static void SineWave01(std::reference_wrapper<float> t, float duration, int power);
    static float SineWave11(float t);  // sin 2 pi t
    static void SineWave11(std::reference_wrapper<float> t);
    // Returns false and zeroes the three outputs when the bounds are equal; check it before using
    // them in SineFromCoefficients.
    static bool SineWaveCoefficients(float min, float max, float start, float& offset, float& divisor,
                                     float& shift);
    static float SinePhaseFor(float value, float offset, float divisor, float frequency);
    static float SinePhaseFor(float value, float offset, float divisor);
    static float SinePhaseFor(float value, float offset);
    static float SinePhaseFor(float value);
    static float SineFromCoefficients(float t, float offset, float divisor, float shift,
                                      float frequency = 1.0f);
    static float SineCycle(float t);
    static float SineCycle(float t, float duration);
    static void SineCycle(std::reference_wrapper<float> t);
    static void SineCycle(std::reference_wrapper<float> t, float duration);
    static float SineSegment(float t, float phaseFrom, float phaseTo, float tFrom, float tTo,
                             float amplitude = 1.0f, float offset = 0.0f);
    // Eases up to the height split at t = split, comes to rest there, then speeds up again to 1.
    static float EaseSinePause(float t, float split = 0.5f);
    // Humps of alternating sign, one per unit of t, with a flat zero at each whole number.
    static float HumpWave(float t);
    static float HumpWave(float t, bool dwell);
    static float DwellWave(float t);

    // One frame of a countdown; true once it has ended (timeLeft 0, progress at its end value).
    static bool StepCountdown(float& timeLeft, float duration, float& progress);
    // The fourth argument means remaining only in this form; in the two longer forms that position
    // is flag4. With remaining set, progress runs from 1 down to 0.
    static bool StepCountdown(float& timeLeft, float duration, float& progress, bool remaining);
    // flag4 makes progress start slowly and flag5 makes it end slowly; both together do both.
    static bool StepCountdown(float& timeLeft, float duration, float& progress, bool flag4, bool flag5);
    static bool StepCountdown(float& timeLeft, float duration, float& progress, bool flag4, bool flag5,
                              bool remaining);
};

}  // namespace game
