#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "framework/LoadRoutineKind.h"

namespace game {

// The host of the loads started for one (kind, key), alone on its object "Coroutine_<kind>_<key>".
class LoadRoutineHost : public engine::ComponentOf<LoadRoutineHost> {
public:
    void DestroyRoutine();  // destroys the host's object; its routines end at once
    engine::RoutineHandle CreateRoutine(engine::Routine routine);
};

// The hosts of one kind, under the object "Coroutine_<kind>".
class LoadRoutineGroup {
public:
    LoadRoutineGroup(engine::GameObject* parent, int32_t kind);

    LoadRoutineHost* GetRoutineHost(int32_t key);  // the live host of the key, made when missing or gone
    void DestroyRoutine(int32_t key);              // a key without a live host is left as it is
    void DestroyAllRoutines();                     // every host, then the group's own object
    bool IsUsable() const { return static_cast<bool>(m_gameObject); }

    int32_t m_type;
    engine::Ref<engine::GameObject> m_parent;
    engine::Ref<engine::GameObject> m_gameObject;
    std::map<int32_t, engine::Ref<LoadRoutineHost>> m_routineHosts;
};

// Loading routines keyed by kind and a caller's key, so that a caller can stop exactly the
// load it started. All hosts hang below "CoroutinesParent", which lives across scene loads.
class LoadRoutineManager {
public:
    static void CreateRoutine(int32_t kind, int32_t key, engine::Routine routine);  // first step runs now
    static void CreateRoutine(LoadRoutineKind kind, int32_t key, engine::Routine routine);
    static void DestroyRoutine(int32_t kind, int32_t key);  // the routine never resumes
    static void DestroyRoutine(LoadRoutineKind kind, int32_t key);
    static void DestroyRoutine(int32_t kind);  // the whole group of the kind
    static void DestroyAllRoutines();          // every group; the parent stays
    static void CreateParent();
    static LoadRoutineGroup& GetRoutineGroup(int32_t kind);
    static LoadRoutineHost* GetRoutineHost(int32_t kind, int32_t key);
    static engine::GameObject* Parent();  // none before the first start
};

// Forwards its object's per-frame and after-frame calls to two replaceable callbacks.
class UpdateDelegate : public engine::ComponentOf<UpdateDelegate> {
public:
    static UpdateDelegate* Get(engine::GameObject* object);  // adds one when the object has none

    void Update() override;
    void LateUpdate() override;

    std::function<void()> m_onFrame;
    std::function<void()> m_onAfterFrame;
};

}  // namespace game
