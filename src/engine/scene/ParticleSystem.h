#pragma once
#include <cstdint>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

// A value that is a constant or a range of two constants (curves are not kept headless).
struct MinMaxCurve {
    ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
    float constant = 0.0f;
    float constantMin = 0.0f;
    float constantMax = 0.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {}  // NOLINT: implicit
    MinMaxCurve(float low, float high)
        : mode(ParticleSystemCurveMode::TwoConstants), constant(high), constantMin(low), constantMax(high) {}

    float Max() const { return mode == ParticleSystemCurveMode::TwoConstants ? constantMax : constant; }
};

// A particle system, simulated headless: particles are counted, not drawn. While it plays and
// emits, particles appear at emission.rateOverTime after main.startDelay, for main.duration
// (forever when looping); each lives main.startLifetime (its upper value for a range), so the
// count decays once emission stops. Time runs with the scaled step times main.simulationSpeed.
class ParticleSystem : public ComponentOf<ParticleSystem> {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        Color startColor = Color::white();
        int32_t maxParticles = 1000;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = 10.0f;  // particles per second
    };

    MainModule& main() { return main_; }
    const MainModule& main() const { return main_; }
    EmissionModule& emission() { return emission_; }
    const EmissionModule& emission() const { return emission_; }

    void Play(bool withChildren = true);  // restarts a stopped system; resumes a paused one
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Emit(int32_t count);  // at once, up to main.maxParticles, playing or not
    void Simulate(float t, bool withChildren = true, bool restart = true);  // fast-forwards, then pauses

    bool isPlaying() const { return playing_ && !paused_; }  // also while emitted particles live on
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    int32_t particleCount() const { return static_cast<int32_t>(lifetimes_.size()); }
    float time() const { return time_; }  // since the last start
    void SetTime(float value) { time_ = value < 0.0f ? 0.0f : value; }

    int32_t playCount() const { return playCount_; }  // Play calls, for tests
    int32_t stopCount() const { return stopCount_; }
    int32_t emitCount() const { return emitCount_; }  // particles asked for by Emit

    void Advance(float dt);  // one simulation step (Update does this)

    void OnEnable() override;
    void Update() override;

private:
    template <class F>
    void ForChildren(bool withChildren, F&& action);
    void Restart();
    void AddParticles(int32_t count);

    static constexpr int32_t kReservedParticles = 256;

    MainModule main_;
    EmissionModule emission_;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
    float pendingEmission_ = 0.0f;  // fraction of a particle carried to the next step
    std::vector<float> lifetimes_;  // remaining life of each particle
    int32_t playCount_ = 0;
    int32_t stopCount_ = 0;
    int32_t emitCount_ = 0;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::ParticleSystemCurveMode, Constant, Curve, TwoCurves, TwoConstants)
