#include "engine/scene/Engine.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Input.h"
#include "engine/scene/RoutineState.h"
#include "engine/scene/SceneRuntime.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {
using State = SceneRuntime::State;

// Calls f for every listed component that is started (when asked) and active and enabled.
// Components listed during the pass wait for the next one.
template <class F>
void ForEachBehaviour(bool startedOnly, F&& f) {
    State& s = SceneRuntime::S();
    ++s.iterating;
    size_t count = s.behaviours.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = s.behaviours[i];
        if (c == nullptr || (startedOnly && !SceneRuntime::Started(c)) || !c->isActiveAndEnabled()) {
            continue;
        }
        f(c);
    }
    --s.iterating;
}

void StartPass() {
    State& s = SceneRuntime::S();
    ++s.iterating;
    // Components added by a Start are started in the same pass.
    for (size_t i = 0; i < s.behaviours.size(); ++i) {
        Component* c = s.behaviours[i];
        if (c == nullptr || SceneRuntime::Started(c) || !c->isActiveAndEnabled()) {
            continue;
        }
        SceneRuntime::MarkStarted(c);
        SceneRuntime::Call(c, "Start", [c] { c->Start(); });
    }
    --s.iterating;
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
            StartPass();
            startedForFixed = true;
        }
        Time::SetInFixedStep(true);
        ForEachBehaviour(
            true, [](Component* c) { SceneRuntime::Call(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
        Time::SetInFixedStep(false);
    }

    StartPass();
    ForEachBehaviour(true, [](Component* c) { SceneRuntime::Call(c, "Update", [c] { c->Update(); }); });

    AsyncOperation::AdvanceScheduled();
    detail::RunRoutinePass();

    ForEachBehaviour(true,
                     [](Component* c) { SceneRuntime::Call(c, "LateUpdate", [c] { c->LateUpdate(); }); });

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
    ForEachBehaviour(false, [](Component* c) {
        SceneRuntime::Call(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    });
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
    ForEachBehaviour(false, [paused](Component* c) {
        SceneRuntime::Call(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    });
    SceneRuntime::CompactBehaviours();
    SceneRuntime::FlushGraveyard();
}

void Engine::Focus(bool focused) {
    ForEachBehaviour(false, [focused](Component* c) {
        SceneRuntime::Call(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
    });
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
}

}  // namespace engine
