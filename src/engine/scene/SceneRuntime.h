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
        std::vector<Component*> behaviours;  // every component in play, in creation order
        bool behavioursDirty = false;
        int32_t iterating = 0;  // passes over behaviours in progress
        int32_t callDepth = 0;  // callbacks and routine steps in progress
        bool inFrame = false;
        bool quitting = false;
        std::vector<Ref<Object>> pendingDestroy;
        std::vector<SceneOp> sceneOps;
        std::map<std::string, SceneManager::Builder, std::less<>> builders;
        std::vector<std::shared_ptr<detail::RoutineState>> routines;  // every running routine, in start order
        std::function<void()> inputHook;

        State();
        ~State();
    };
    static State& S();

    static GameObject* NewObject(std::string name, Scene* scene);
    static void Attach(GameObject* go, std::unique_ptr<Component> component);  // no callbacks
    static void AddRoot(Scene* scene, GameObject* go);
    static void RemoveFromParentOrRoot(GameObject* go);
    static void SetSceneDeep(GameObject* go, Scene* scene);
    static void RefreshActive(GameObject* go);  // recompute below go, delivering callbacks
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
    static void FlushGraveyard();                    // frees destroyed objects when no callback is running
    static bool PendingDestroy(const Component* c);  // it, its object or an ancestor awaits destruction
    static void StopRoutinesOf(Component* c);
    static bool Started(const Component* c) { return c->started_; }
    static void MarkStarted(Component* c) { c->started_ = true; }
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
        State& s = S();
        ++s.callDepth;
        try {
            f();
        } catch (const std::exception& e) {
            LogException(c, callback, e.what());
        } catch (...) {
            LogException(c, callback, "unknown exception");
        }
        --s.callDepth;
    }
    static void LogException(const Component* c, std::string_view where, std::string_view what);
};

}  // namespace engine
