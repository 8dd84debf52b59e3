/*
 * Counts particles as a list of remaining lifetimes and moves each system between playing,
 * emitting, paused and stopped. Play, Stop, Pause, Clear and Simulate act through ForChildren on
 * this system and, when asked, on those below it. Update feeds scaled time to Advance, which ages
 * the living particles before it adds new ones. Stop ends emission at once, but playing_ stays set
 * while particles remain.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Numeric.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

// The systems below node, depth first as a walk lists them, without a list: effects start and
// stop during play.
template <class F>
void ForDescendants(Transform* node, F& action) {
    // The counts are read anew on each pass, so the bounds follow a hierarchy that the action
    // itself changes.
    for (int32_t i = 0; i < node->childCount(); ++i) {
        Transform* child = node->GetChild(i);
        GameObject* object = child->gameObject();
        for (int32_t c = 0; c < object->ComponentCount(); ++c) {
            if (auto* system = dynamic_cast<ParticleSystem*>(object->GetComponentAt(c)); system != nullptr) {
                action(*system);
            }
        }
        ForDescendants(child, action);
    }
}

}  // namespace

template <class F>
void ParticleSystem::ForChildren(bool withChildren, F&& action) {
    action(*this);
    if (!withChildren || gameObject() == nullptr) {
        return;
    }
    ForDescendants(transform(), action);
}

// Resets the clock and the carried fraction but leaves living particles alone, which is why
// Simulate clears them itself.
void ParticleSystem::Restart() {
    playing_ = true;
    emitting_ = true;
    paused_ = false;
    time_ = 0.0f;
    pendingEmission_ = 0.0f;
}

void ParticleSystem::Play(bool withChildren) {
    ForChildren(withChildren, [](ParticleSystem& system) {
        ++system.playCount_;
        if (ContentWatch::played != nullptr) {
            ContentWatch::played(system);
        }
        // A system paused during play resumes with its clock and particles as they were, even if
        // its emission had already ended. One paused while stopped falls through to the restart
        // below.
        if (system.paused_) {
            system.paused_ = false;
            if (system.playing_) {
                return;
            }
        }
        // A system still emitting is left to run on. One that is only waiting for its last
        // particles starts a new run, and the older particles live on beside the new ones.
        if (!system.playing_ || !system.emitting_) {
            system.Restart();
        }
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForChildren(withChildren, [stopBehavior](ParticleSystem& system) {
        ++system.stopCount_;
        system.emitting_ = false;
        system.paused_ = false;
        if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) {
            system.lifetimes_.clear();
        }
        if (system.lifetimes_.empty()) {
            system.playing_ = false;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForChildren(withChildren, [](ParticleSystem& system) { system.paused_ = true; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForChildren(withChildren, [](ParticleSystem& system) { system.lifetimes_.clear(); });
}

void ParticleSystem::Emit(int32_t count) {
    if (count <= 0) {
        return;
    }
    // Counts what was asked for, even when maxParticles leaves room for fewer.
    emitCount_ += count;
    AddParticles(count);
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForChildren(withChildren, [t, restart](ParticleSystem& system) {
        if (restart) {
            system.lifetimes_.clear();
            system.Restart();
        }
        // Advance returns at once while paused, so the flag is lifted for this one step and set
        // again after it.
        system.paused_ = false;
        system.Advance(t);
        system.paused_ = true;
    });
}

void ParticleSystem::AddParticles(int32_t count) {
    const float life = main_.startLifetime.Max();
    // The 64-bit subtraction cannot overflow, and the floor of 0 covers a limit lowered below the
    // current count. With a limit of 1000 and 995 alive, a request for 10 adds 5.
    const auto room = static_cast<int32_t>(std::max<int64_t>(
        0, static_cast<int64_t>(main_.maxParticles) - static_cast<int64_t>(lifetimes_.size())));
    const int32_t added = std::min(count, room);
    if (life <= 0.0f) {
        return;  // particles that die as they are born
    }
    lifetimes_.insert(lifetimes_.end(), static_cast<size_t>(added), life);
}

void ParticleSystem::Advance(float dt) {
    if (paused_ || dt <= 0.0f) {
        return;
    }
    for (float& life : lifetimes_) {
        life -= dt;
    }
    std::erase_if(lifetimes_, [](float life) { return life <= 0.0f; });
    if (playing_ && emitting_) {
        const float delay = main_.startDelay.Max();
        // Only the part of the step that lies between the delay and the end of the duration earns
        // particles. With a delay of 1 and a duration of 5, a step from 0.9 to 1.1 has a window of
        // 0.1; without looping, one from 5.8 to 6.2 is cut at 5 and has a window of 0.2.
        const float before = time_ - delay;
        time_ += dt;
        float after = time_ - delay;
        if (!main_.loop && after > main_.duration) {
            after = main_.duration;
        }
        const float window = after - std::max(before, 0.0f);
        if (emission_.enabled && window > 0.0f) {
            pendingEmission_ += emission_.rateOverTime.Max() * window;
            const int32_t whole = FloatToInt(std::floor(pendingEmission_));
            pendingEmission_ -= static_cast<float>(whole);
            AddParticles(whole);
        }
        if (!main_.loop && time_ - delay >= main_.duration) {
            emitting_ = false;
        }
    } else if (playing_) {
        // Emission is over, but the clock runs on until the last particle dies.
        time_ += dt;
    }
    if (playing_ && !emitting_ && lifetimes_.empty()) {
        playing_ = false;
    }
}

void ParticleSystem::OnEnable() {
    // Room for the particles a play keeps alive, made when the system first wakes (pooled effects
    // wake while their pool fills), so that playing it allocates nothing.
    lifetimes_.reserve(static_cast<size_t>(std::clamp(main_.maxParticles, 0, kReservedParticles)));
    // Starts this system alone; those below it have a playOnAwake of their own.
    if (main_.playOnAwake) {
        Play(false);
    }
}

void ParticleSystem::Update() {
    Advance(Time::deltaTime() * main_.simulationSpeed);
}

}  // namespace engine
