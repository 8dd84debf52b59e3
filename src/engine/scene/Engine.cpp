#include "engine/scene/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <string>
#include <utility>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/GUI.h"
#include "engine/scene/Input.h"
#include "engine/scene/RoutineState.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {
using State = SceneRuntime::State;

enum Pass { kFixedPass = 0, kUpdatePass = 1, kLatePass = 2 };
constexpr size_t kPrefetchAhead = 8;

// One per-frame pass over the components whose type has its callback, in listing order, each
// when started, enabled and active. Components listed during the pass wait for the next one.
template <class F>
void RunPass(State& s, Pass pass, const char* callback, F&& f) {
    std::vector<Component*>& list = s.passes[pass];
    const std::vector<uint8_t>& live = s.passLive[pass];
    const size_t count = list.size();
    if (count == 0) {
        return;
    }
    ++s.iterating;
    ++s.callDepth;  // for the whole pass: between its callbacks no game code runs
    // The lists may grow under a callback, so their data is read again on every step. Debug
    // builds check that the flags beside the list agree with the components' own.
    for (size_t i = 0; i < count; ++i) {
        // The components lie apart in memory: ask for the ones a few places ahead early.
        if (i + kPrefetchAhead < count && live[i + kPrefetchAhead] != 0) {
            __builtin_prefetch(list[i + kPrefetchAhead]);
        }
        if (live[i] == 0) {
            assert(list[i] == nullptr || !SceneRuntime::Live(list[i]));
            continue;
        }
        Component* c = list[i];
        assert(c != nullptr && SceneRuntime::Live(c));
        SceneRuntime::Guarded(c, callback, [c, &f] { f(c); });
    }
    --s.callDepth;
    --s.iterating;
}

// The callbacks outside the frame: every component whose type has the callback, when active and enabled.
template <class F>
void ForEachBehaviour(State& s, uint32_t callback, const char* name, F&& f) {
    ++s.iterating;
    const size_t count = s.behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = s.behaviours[i];
        if (c == nullptr || (SceneRuntime::Callbacks(c) & callback) == 0 || !c->isActiveAndEnabled()) {
            continue;
        }
        SceneRuntime::CallIn(s, c, name, [c, &f] { f(c); });
    }
    --s.iterating;
}

// Starts the waiting components in listing order; one listed by a Start behind the pass's place
// waits for the next pass, one listed ahead of it starts in this one. A component that is not
// active and enabled leaves the list until its next OnEnable.
void StartPass(State& s) {
    if (s.startingCount == 0) {
        return;
    }
    ++s.iterating;
    auto& list = s.starting;
    uint64_t reached = 0;
    size_t i = 0;
    uint32_t version = s.startingVersion;
    while (true) {
        if (s.startingVersion != version) {  // entries were added: find the place again
            version = s.startingVersion;
            i = static_cast<size_t>(
                std::upper_bound(list.begin(), list.end(), reached,
                                 [](uint64_t order, const auto& e) { return order < e.first; }) -
                list.begin());
        }
        if (i >= list.size()) {
            break;
        }
        Component* c = list[i].second;
        reached = list[i].first;
        ++i;
        if (c == nullptr) {
            continue;
        }
        if (!c->isActiveAndEnabled()) {
            if (!SceneRuntime::EnabledCalled(c)) {
                SceneRuntime::StopWaitingToStart(c);
            }
            continue;
        }
        SceneRuntime::StopWaitingToStart(c);
        SceneRuntime::MarkStarted(c);
        if ((SceneRuntime::Callbacks(c) & detail::kStart) != 0) {
            SceneRuntime::CallIn(s, c, "Start", [c] { c->Start(); });
        }
    }
    --s.iterating;
    if (s.iterating == 0) {
        SceneRuntime::CompactStarting();
    }
}

void RunHook(const std::function<void()>& hook) {
    if (!hook) {
        return;
    }
    try {
        hook();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Exception in the input hook: ") + e.what());
    }
}
}  // namespace

void Engine::Step(float dt) {
    State& s = SceneRuntime::S();
    if (s.inFrame) {
        Debug::LogError("Engine::Step called from inside a frame; ignored");
        return;
    }
    s.inFrame = true;
    Time::BeginFrame(dt);
    Input::BeginFrame();
    RunHook(s.inputHook);

    bool startedForFixed = false;
    while (Time::NextFixedStep()) {
        if (!startedForFixed) {
            StartPass(s);
            startedForFixed = true;
        }
        Time::SetInFixedStep(true);
        RunPass(s, kFixedPass, "FixedUpdate", [](Component* c) { c->FixedUpdate(); });
        Time::SetInFixedStep(false);
    }

    StartPass(s);
    RunPass(s, kUpdatePass, "Update", [](Component* c) { c->Update(); });

    AsyncOperation::AdvanceScheduled();
    detail::RunRoutinePass();

    RunPass(s, kLatePass, "LateUpdate", [](Component* c) { c->LateUpdate(); });
    GUI::RunPass();

    detail::RunEndOfFramePass();

    SceneRuntime::RunDeferredDestroys();
    SceneRuntime::RunSceneOps();
    SceneRuntime::CompactBehaviours();
    detail::CompactRoutines();
    s.inFrame = false;
    SceneRuntime::FlushGraveyard();
}

void Engine::Quit() {
    State& s = SceneRuntime::S();
    if (s.quitting) {
        return;
    }
    s.quitting = true;
    ForEachBehaviour(s, detail::kApplicationQuit, "OnApplicationQuit",
                     [](Component* c) { c->OnApplicationQuit(); });
    ++s.callDepth;
    for (auto& scene : s.scenes) {
        SceneRuntime::DestroyScene(scene.get());
    }
    SceneRuntime::DestroyScene(s.kept.get());
    s.pendingDestroy.clear();
    --s.callDepth;
    SceneRuntime::CompactBehaviours();
    SceneRuntime::FlushGraveyard();
}

void Engine::Pause(bool paused) {
    ForEachBehaviour(SceneRuntime::S(), detail::kApplicationPause, "OnApplicationPause",
                     [paused](Component* c) { c->OnApplicationPause(paused); });
    SceneRuntime::CompactBehaviours();
    SceneRuntime::FlushGraveyard();
}

void Engine::Focus(bool focused) {
    ForEachBehaviour(SceneRuntime::S(), detail::kApplicationFocus, "OnApplicationFocus",
                     [focused](Component* c) { c->OnApplicationFocus(focused); });
    SceneRuntime::CompactBehaviours();
    SceneRuntime::FlushGraveyard();
}

bool Engine::inFrame() {
    return SceneRuntime::S().inFrame;
}

bool Engine::quitting() {
    return SceneRuntime::S().quitting;
}

void Engine::SetInputHook(std::function<void()> hook) {
    SceneRuntime::S().inputHook = std::move(hook);
}

void Engine::Reset() {
    SceneRuntime::ResetAll();
    AsyncOperation::ClearScheduled();
    GUI::ResetForTests();
}

}  // namespace engine
