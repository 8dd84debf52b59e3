#pragma once
// Internal to the scene layer: the owner of every object, the frame loop's lists and the
// exception boundary. Game code uses GameObject, Scene, Engine and Routine instead.
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace detail {
struct RoutineState;
}

class SceneRuntime {
public:
    struct SceneOp {
        bool load = true;
        std::string name;
        LoadSceneMode mode = LoadSceneMode::Single;
    };

    struct State {
        std::vector<std::unique_ptr<GameObject>> owned;  // every live object
        std::vector<std::unique_ptr<Object>> graveyard;  // destroyed, freed when no callback runs
        std::vector<std::unique_ptr<Scene>> scenes;      // loaded, in load order
        std::unique_ptr<Scene> kept;                     // objects kept across loads
        std::unique_ptr<Scene> templates;                // objects outside play
        Scene* active = nullptr;
        Scene* creationTarget = nullptr;     // a scene being built takes the new objects
        // Every component in play that has woken (listed as it wakes), in listing order. One on
        // an object never active in the hierarchy is in none of these lists.
        std::vector<Component*> behaviours;
        // Per pass (fixed step, frame, after frame): the components whose type has that callback,
        // in listing order. Removed entries are null until the end of the frame.
        std::vector<Component*> passes[detail::kPassCount];
        // Beside each pass's list: 1 where its component is Live. A pass reads these in order and
        // touches only the components it calls.
        std::vector<uint8_t> passLive[detail::kPassCount];
        // Enabled components not yet started, by listing order; removed entries are null.
        std::vector<std::pair<uint64_t, Component*>> starting;
        size_t startingCount = 0;      // non-null entries of starting
        uint32_t startingVersion = 0;  // changes whenever an entry is added
        uint64_t nextOrder = 1;
        bool behavioursDirty = false;
        int32_t iterating = 0;  // passes over behaviours in progress
        int32_t callDepth = 0;  // callbacks and routine steps in progress
        bool inFrame = false;
        bool quitting = false;
        std::vector<Ref<Object>> pendingDestroy;
        bool destroyingQueued = false;  // the deferred destroys are being carried out
        std::vector<SceneOp> sceneOps;
        std::map<std::string, SceneManager::Builder, std::less<>> builders;
        std::vector<std::string> buildList;  // the registered scenes after the first, in order
        std::vector<std::shared_ptr<detail::RoutineState>> routines;  // every running routine, in start order
        std::vector<detail::RoutineState*> endOfFrame;         // routines waiting for the end of the frame
        std::vector<detail::RoutineState*> endOfFrameRunning;  // the list being resumed
        size_t routinesEnded = 0;  // routines that ended since the list was last compacted
        std::function<void()> inputHook;

        State();
        ~State();
    };
    static State& S() {
        static State state;
        return state;
    }

    static bool DestroyPending(const GameObject* go) { return go->pendingDestroy_ || go->destroying_; }
    static GameObject* NewObject(std::string name, Scene* scene);
    static void Attach(GameObject* go, std::unique_ptr<Component> component);  // no callbacks
    static void AddRoot(Scene* scene, GameObject* go);
    static void RemoveFromParentOrRoot(GameObject* go);
    static void SetSceneDeep(GameObject* go, Scene* scene);
    static void RefreshActive(GameObject* go);  // recompute below go, delivering callbacks
    static void RefreshActiveTree(GameObject* go);
    static void ListWaking(GameObject* go);  // lists go and what comes active with it, before it wakes
    static void List(Component* c);         // into the frame loop's lists, once it is to wake
    static void Unlist(Component* c);       // out of them
    static void WaitToStart(Component* c);  // into the start list, unless started or there
    static void StopWaitingToStart(Component* c);
    static bool WaitsToStart(const Component* c) { return c->waitsToStart_; }
    static void CompactStarting();
    static GameObject* VisitLoaded(bool includeInactive, detail::ObjectVisitor visit, void* context);
    static bool ParentActive(const GameObject* go);
    static void EnableComponent(Component* c);   // Awake if needed, then OnEnable
    static void DisableComponent(Component* c);  // OnDisable if it was delivered OnEnable
    static void RequestDestroy(Object* object);  // at the end of the frame
    static void DestroyNow(Object* object);
    static void DestroyScene(Scene* scene);  // every root of the scene
    static void RunDeferredDestroys();
    static void RunSceneOps();
    static void DoLoadScene(const std::string& name, LoadSceneMode mode);
    static bool DoUnloadScene(Scene* scene);
    static void CompactBehaviours();
    static void FlushGraveyard();  // frees destroyed objects when no callback is running
    // It, its object or an ancestor awaits destruction. While no destroy is queued, only an
    // object being destroyed has its own flags set (its descendants' are too), so no walk is needed.
    static bool PendingDestroy(const Component* c) {
        if (c->pendingDestroy_ || c->destroying_) {
            return true;
        }
        const State& s = S();
        return (!s.pendingDestroy.empty() || s.destroyingQueued) && PendingDestroyAbove(c);
    }
    static bool PendingDestroyAbove(const Component* c);
    static void StopRoutinesOf(Component* c);
    static bool Started(const Component* c) { return c->started_; }
    static bool EnabledCalled(const Component* c) { return c->enabledCalled_; }
    static uint32_t Callbacks(const Component* c) { return c->callbacks_; }
    static uint64_t Order(const Component* c) { return c->order_; }
    // Started, enabled and on an object active in the hierarchy: what a pass calls.
    static bool Live(const Component* c) { return c->started_ && c->enabled_ && c->objectActive_; }
    static void SyncLive(Component* c);  // its entries in the passes' live flags, after a change
    static void MarkStarted(Component* c) {
        c->started_ = true;
        SyncLive(c);
    }
    static std::vector<std::shared_ptr<detail::RoutineState>>& RoutinesOf(Component* c) {
        return c->routines_;
    }
    static GameObject* CopyTree(const GameObject* source, Scene* scene, bool isRoot);
    static void ResetAll();
    static void LinkUnder(Transform* child, Transform* parent, bool worldPositionStays) {
        child->Reparent(parent, worldPositionStays, false);
    }

    // Runs f inside an exception boundary: an escaping exception is logged naming the object.
    template <class F>
    static void Call(Component* c, const char* callback, F&& f) {
        CallIn(S(), c, callback, std::forward<F>(f));
    }
    template <class F>
    static void CallIn(State& s, Component* c, const char* callback, F&& f) {
        ++s.callDepth;
        Guarded(c, callback, std::forward<F>(f));
        --s.callDepth;
    }
    // The exception boundary alone, for a caller that keeps callDepth raised itself.
    template <class F>
    static void Guarded(Component* c, const char* callback, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            LogException(c, callback, e.what());
        } catch (...) {
            LogException(c, callback, "unknown exception");
        }
    }
    static void LogException(const Component* c, std::string_view where, std::string_view what);
};

}  // namespace engine
