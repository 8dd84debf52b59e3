/*
 * Eases a value toward a target by closing a share of the remaining gap at each step, then snaps
 * to it once near enough. SetTarget just wakes the spring; Advance does the moving and needs
 * calling once per frame, since it scales by the frame time. Tension supplies the strength and,
 * with friction, ramps it up from zero, so reading it also advances the ramp. The advanced spring
 * can swap in another tension, which lasts until the spring settles.
 */
#include "foundation/SpringUtils.h"

#include "engine/runtime/Format.h"
#include "engine/scene/Time.h"
#include "foundation/MathUtils.h"

namespace game {

using mathutils::Approximately;

SpringUtils::Tension::Tension(float baseTensionValue, float frictionValue)
    : friction(frictionValue), baseTension(baseTensionValue) {
    // Without positive friction hasFriction stays false, so the division by friction in
    // GetEffectiveTension is not reached.
    if (frictionValue > 0.0f) {
        hasFriction = true;
        frictionActive = true;
        frictionNow = 1.0f;
    }
}

// The ramp value from before this step's decrease scales the tension.
float SpringUtils::Tension::GetEffectiveTension() {
    if (!hasFriction || !frictionActive) {
        return baseTension;
    }
    float r = frictionNow;
    // Larger friction slows the fall from 1 to 0; the full ramp takes friction / FrictionRate
    // seconds.
    frictionNow = r - engine::Time::smoothDeltaTime() * FrictionRate / friction;
    if (frictionNow <= 0.0f) {
        frictionActive = false;
    }
    // With base tension 10, a ramp value of 1 gives 0 and 0.25 gives 7.5.
    return baseTension * (1.0f - r);
}

void SpringUtils::Tension::ResetState() {
    if (hasFriction) {
        frictionNow = 1.0f;
        frictionActive = true;
    }
}

std::string SpringUtils::Tension::ToString() const {
    std::string text = "Tension: " + engine::ToString(baseTension, NumberPattern);
    if (friction > 0.0f) {
        text += " (friction: " + engine::ToString(friction, NumberPattern);
        if (frictionActive) {
            text += ", friction now: " + engine::ToString(frictionNow * 100.0f, "0") + "%";
        }
        text += ")";
    }
    return text;
}

SpringUtils::Spring::Spring() {
    Configure(DefaultTension, DefaultStart, DefaultFriction, DefaultMargin);
}

SpringUtils::Spring::Spring(float tensionValue, float start, float friction, float marginValue) {
    Configure(tensionValue, start, friction, marginValue);
}

void SpringUtils::Spring::Configure(float tensionValue, float start, float friction, float marginValue) {
    // Must exist before ResetState, which restarts the ramp on it.
    tension = std::make_unique<Tension>(tensionValue, friction);
    margin = marginValue;
    Target = start;
    ResetState();
    startValue = start;
    IsAtStart = true;
}

void SpringUtils::Spring::SetTarget(float t) {
    // Repeating the same target each frame returns here; otherwise the ramp would restart every
    // time and hold the spring back.
    if (Approximately(t, Target)) {
        return;
    }
    Target = t;
    IsSettled = false;
    IsAtStart = false;
    if (tension->hasFriction) {
        tension->frictionNow = 1.0f;
        tension->frictionActive = true;
    }
}

void SpringUtils::Spring::SetImmediately(float v) {
    Target = v;
    ResetState();
}

void SpringUtils::Spring::SetTargetAndAdvance(float t) {
    SetTarget(t);
    Advance();
}

void SpringUtils::Spring::Advance() {
    if (IsSettled) {
        return;
    }
    // Blending alone mostly just nears the target, so the margin ends the motion: with margin
    // 0.001, a value of 4.9995 heading for 5 becomes exactly 5.
    if (MathUtils::Distance(Target, Value) <= margin) {
        ResetState();
        return;
    }
    // Tension 10 over a 0.02 s frame gives k = 0.2: from 0 toward 100 the value goes to 20, then
    // 36.
    float k = tension->GetEffectiveTension() * engine::Time::smoothDeltaTime();
    Value = Blend(Value, Target, k);
}

// OnSettle may swap the tension object, so the ramp restart reads it afterwards.
void SpringUtils::Spring::ResetState() {
    Value = Target;
    IsSettled = true;
    if (Approximately(Target, startValue)) {
        IsAtStart = true;
    }
    OnSettle();
    tension->ResetState();
}

float SpringUtils::Spring::Blend(float a, float b, float t) {
    // A long frame can push t above 1; clamping makes the value land on the target and not
    // overshoot.
    float c = MathUtils::Clamp01(t);
    return c * b + (1.0f - c) * a;
}

std::string SpringUtils::Spring::DescribeTension() const {
    if (Approximately(margin, 0.001f)) {
        return tension->ToString();
    }
    return engine::Format("{0}, Margin {1}", tension->ToString(), engine::ToString(margin, "0.0000"));
}

std::string SpringUtils::Spring::Describe(int detail) const {
    std::string text = "Elastic - TargetValue " + engine::ToString(Target, NumberPattern);
    if (!IsSettled) {
        text += ", SmoothValue " + engine::ToString(Value, NumberPattern);
    }
    if (detail == 1) {
        text += ", " + DescribeTension();
    }
    return text;
}

void SpringUtils::SpringAdvanced::SetTemporaryTension(float t) {
    // Only the first call saves the ordinary tension. A second one before settling would otherwise
    // store the temporary one in its place.
    if (!hasTemporaryTension) {
        savedTension = std::move(tension);
        hasTemporaryTension = true;
    }
    tension = std::make_unique<Tension>(t, 0.0f);
}

void SpringUtils::SpringAdvanced::SetTargetWithTemporaryTension(float target, float t) {
    // The target goes first so that its ramp restart reaches the ordinary tension before that is
    // set aside.
    SetTarget(target);
    SetTemporaryTension(t);
}

void SpringUtils::SpringAdvanced::OnSettle() {
    if (hasTemporaryTension) {
        tension = std::move(savedTension);
        hasTemporaryTension = false;
    }
}

void SpringUtils::SpringAdvanced::SetTension(float t) {
    // During a temporary tension the new one is stored for later and takes over when the spring
    // settles.
    if (hasTemporaryTension) {
        savedTension = std::make_unique<Tension>(t, 0.0f);
    } else {
        tension = std::make_unique<Tension>(t, 0.0f);
    }
}

// The two tension reads advance both ramps, as a step does.
std::string SpringUtils::SpringAdvanced::Describe(int detail) const {
    std::string text = "Elastic Advanced - TargetValue " + engine::ToString(Target, NumberPattern);
    if (!IsSettled) {
        text += ", SmoothValue " + engine::ToString(Value, NumberPattern);
        if (hasTemporaryTension && savedTension) {
            // With no ramp running, temporary tension 5 against an ordinary 20 reads as 25%.
            float share = tension->GetEffectiveTension() * 100.0f / savedTension->GetEffectiveTension();
            text += ", Temporary Tension " + engine::ToString(share) + "%";
        }
    }
    if (detail == 1) {
        text += ", " + DescribeTension();
    }
    return text;
}

void SpringUtils::SpringAdvancedVariant::SetTargetWithPreset(float target) {
    SetTarget(target);
    SetTemporaryTension(presetTemporaryTension);
}

}  // namespace game
