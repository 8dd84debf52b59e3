#pragma once
#include <memory>
#include <string>

namespace game {

// Springs: a float that follows its target by a share of the remaining distance each frame
// (tension times the engine's smoothed frame time) and snaps on once within its margin.
// Groups of springs (SpringGroup and the concrete groups) are in SpringGroup.h.
class SpringUtils {
public:
    static constexpr const char* NumberPattern = "0.00";
    static constexpr float DefaultMargin = 0.001f;
    static constexpr float DefaultTension = 1.0f;
    static constexpr float DefaultPresetTemporaryTension = 1.0f;
    static constexpr float DefaultStart = 0.0f;
    static constexpr float DefaultFriction = 0.0f;

    class Tension;
    class Spring;
    class SpringAdvanced;
    class SpringAdvancedVariant;

    class SpringGroup;
    class SpringPair;
    class SpringTrio;
    class SpringQuad;
    class SpringQuint;
    class SpringHex;
};

// A tension with an optional friction ramp that starts the spring slowly after each restart.
class SpringUtils::Tension {
public:
    static constexpr float FrictionRate = 10.0f;

    Tension(float baseTension, float friction);
    virtual ~Tension() = default;

    float GetEffectiveTension();  // advances the ramp: call once per step
    void ResetState();            // restarts the ramp when there is friction
    void SetBaseTension(float t) { baseTension = t; }
    virtual std::string ToString() const;

    float friction = 0.0f;
    bool hasFriction = false;
    float baseTension = 0.0f;
    bool frictionActive = false;
    float frictionNow = 0.0f;
};

class SpringUtils::Spring {
public:
    Spring();
    explicit Spring(float tension, float start = DefaultStart, float friction = DefaultFriction,
                    float margin = DefaultMargin);
    virtual ~Spring() = default;
    Spring(const Spring&) = delete;
    Spring& operator=(const Spring&) = delete;

    void Configure(float tension, float start, float friction, float margin);
    void SetTarget(float t);  // ignored when approximately the current target
    void SetImmediately(float v);
    void SetTargetAndAdvance(float t);
    void Advance();     // one frame step
    void ResetState();  // snaps onto the target and settles
    float GetValue() const { return Value; }
    bool IsMoving() const { return !IsSettled; }
    bool IsNotAtStart() const { return !IsAtStart; }
    void SetMargin(float m) { margin = m; }
    static float Blend(float a, float b, float t);  // t clamped to 0..1
    std::string DescribeTension() const;
    const Tension& CurrentTension() const { return *tension; }
    float Margin() const { return margin; }
    float StartValue() const { return startValue; }

    virtual std::string ToString() const { return Describe(0); }
    virtual std::string Describe(int detail) const;
    virtual void OnSettle() {}
    virtual void SetTension(float t) { tension->SetBaseTension(t); }

    float Target = 0.0f;
    float Value = 0.0f;
    bool IsSettled = false;
    bool IsAtStart = false;

protected:
    std::unique_ptr<Tension> tension;
    float margin = DefaultMargin;
    float startValue = 0.0f;
};

// A spring that can run with a temporary tension until it next settles.
class SpringUtils::SpringAdvanced : public SpringUtils::Spring {
public:
    SpringAdvanced() = default;
    explicit SpringAdvanced(float tension, float start = DefaultStart, float friction = DefaultFriction,
                            float margin = DefaultMargin)
        : Spring(tension, start, friction, margin) {}

    void SetTemporaryTension(float t);
    void SetTargetWithTemporaryTension(float target, float t);
    bool HasTemporaryTension() const { return hasTemporaryTension; }
    const Tension* SavedTension() const { return savedTension.get(); }

    std::string ToString() const override { return Describe(1); }
    std::string Describe(int detail) const override;
    void OnSettle() override;
    void SetTension(float t) override;
    virtual void SetPresetTemporaryTension(float t) { (void)t; }

protected:
    std::unique_ptr<Tension> savedTension;
    bool hasTemporaryTension = false;
};

// Applies its preset temporary tension with every new target set through SetTargetWithPreset.
class SpringUtils::SpringAdvancedVariant : public SpringUtils::SpringAdvanced {
public:
    SpringAdvancedVariant() = default;
    SpringAdvancedVariant(float tension, float preset, float start = DefaultStart,
                          float friction = DefaultFriction, float margin = DefaultMargin)
        : SpringAdvanced(tension, start, friction, margin), presetTemporaryTension(preset) {}

    void SetPresetTemporaryTension(float t) override { presetTemporaryTension = t; }
    void SetTargetWithPreset(float target);

    float presetTemporaryTension = DefaultPresetTemporaryTension;
};

}  // namespace game
