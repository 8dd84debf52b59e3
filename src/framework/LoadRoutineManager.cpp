/*
 * Runs loading routines on host components found by kind and then by key. A start makes sure the
 * shared parent exists, finds or makes the kind's group and the key's host, and starts the routine
 * there. Stopping destroys the host's object, or a whole group's objects. The engine may destroy
 * these objects on its own, so the Refs are tested before use and lost objects are made again on
 * the next start.
 */
#include "framework/LoadRoutineManager.h"

#include <string>

namespace game {

namespace {

struct ManagerState {
    engine::Ref<engine::GameObject> m_gameObject;
    std::map<int32_t, std::unique_ptr<LoadRoutineGroup>> m_routineGroups;
};

// The static methods share this one state, constructed on first call.
ManagerState& S() {
    static ManagerState state;
    return state;
}

}  // namespace

void LoadRoutineHost::DestroyRoutine() {
    // Routines are stopped explicitly first, so their end does not depend on when the object is
    // removed.
    StopAllRoutines();
    engine::Destroy(gameObject());
}

engine::RoutineHandle LoadRoutineHost::CreateRoutine(engine::Routine routine) {
    return StartRoutine(std::move(routine));
}

LoadRoutineGroup::LoadRoutineGroup(engine::GameObject* parent, int32_t kind)
    : m_type(kind), m_parent(parent) {
    engine::GameObject* object = engine::GameObject::Create("Coroutine_" + std::to_string(kind));
    object->transform()->SetParent(parent != nullptr ? parent->transform() : nullptr);
    m_gameObject = object;
}

LoadRoutineHost* LoadRoutineGroup::GetRoutineHost(int32_t key) {
    // A new key gets an empty Ref here, which tests false just like a destroyed host; both cases
    // go on to fill this same slot. Kind 3 with key 7 yields "Coroutine_3_7" below "Coroutine_3".
    // Starts with an equal kind and key share a host, so destroying it stops them all.
    engine::Ref<LoadRoutineHost>& host = m_routineHosts[key];
    if (host) {
        return host.Get();
    }
    engine::GameObject* object =
        engine::GameObject::Create("Coroutine_" + std::to_string(m_type) + "_" + std::to_string(key));
    host = object->AddComponent<LoadRoutineHost>();
    object->transform()->SetParent(m_gameObject ? m_gameObject->transform() : nullptr);
    return host.Get();
}

void LoadRoutineGroup::DestroyRoutine(int32_t key) {
    auto it = m_routineHosts.find(key);
    if (it == m_routineHosts.end() || !it->second) {
        return;
    }
    it->second->DestroyRoutine();
    m_routineHosts.erase(it);
}

void LoadRoutineGroup::DestroyAllRoutines() {
    for (auto& [key, host] : m_routineHosts) {
        if (host) {
            host->DestroyRoutine();
        }
    }
    m_routineHosts.clear();
    // The group is unusable after this, so the manager's callers drop it from the map right away.
    engine::Destroy(m_gameObject);
}

void LoadRoutineManager::CreateRoutine(int32_t kind, int32_t key, engine::Routine routine) {
    // Must come before the host lookup: a new group takes the current parent in its constructor.
    CreateParent();
    GetRoutineHost(kind, key)->StartRoutine(std::move(routine));
}

void LoadRoutineManager::CreateRoutine(LoadRoutineKind kind, int32_t key, engine::Routine routine) {
    CreateRoutine(static_cast<int32_t>(kind), key, std::move(routine));
}

void LoadRoutineManager::DestroyRoutine(int32_t kind, int32_t key) {
    ManagerState& s = S();
    if (!s.m_gameObject) {
        return;
    }
    auto it = s.m_routineGroups.find(kind);
    if (it == s.m_routineGroups.end()) {
        return;
    }
    it->second->DestroyRoutine(key);
}

void LoadRoutineManager::DestroyRoutine(LoadRoutineKind kind, int32_t key) {
    DestroyRoutine(static_cast<int32_t>(kind), key);
}

void LoadRoutineManager::DestroyRoutine(int32_t kind) {
    ManagerState& s = S();
    // Without a live parent nothing is stopped or erased; stale groups stay in the map until
    // GetRoutineGroup replaces them.
    if (!s.m_gameObject) {
        return;
    }
    auto it = s.m_routineGroups.find(kind);
    if (it == s.m_routineGroups.end()) {
        return;
    }
    it->second->DestroyAllRoutines();
    s.m_routineGroups.erase(it);
}

void LoadRoutineManager::DestroyAllRoutines() {
    ManagerState& s = S();
    if (!s.m_gameObject) {
        return;
    }
    for (auto& [kind, group] : s.m_routineGroups) {
        group->DestroyAllRoutines();
    }
    s.m_routineGroups.clear();
}

void LoadRoutineManager::CreateParent() {
    ManagerState& s = S();
    if (s.m_gameObject) {
        return;
    }
    engine::GameObject* parent = engine::GameObject::Create("CoroutinesParent");
    engine::DontDestroyOnLoad(parent);
    s.m_gameObject = parent;
}

// A group whose object went with its parent (a reset of the scene) is made anew under the
// current parent, so that new hosts never hang below a destroyed object.
LoadRoutineGroup& LoadRoutineManager::GetRoutineGroup(int32_t kind) {
    ManagerState& s = S();
    std::unique_ptr<LoadRoutineGroup>& group = s.m_routineGroups[kind];
    // Replacing the group also drops its old host entries, so the keys start afresh.
    if (group == nullptr || !group->IsUsable()) {
        group = std::make_unique<LoadRoutineGroup>(s.m_gameObject.Get(), kind);
    }
    return *group;
}

LoadRoutineHost* LoadRoutineManager::GetRoutineHost(int32_t kind, int32_t key) {
    return GetRoutineGroup(kind).GetRoutineHost(key);
}

engine::GameObject* LoadRoutineManager::Parent() {
    return S().m_gameObject.Get();
}

UpdateDelegate* UpdateDelegate::Get(engine::GameObject* object) {
    if (auto* existing = object->GetComponent<UpdateDelegate>()) {
        return existing;
    }
    return object->AddComponent<UpdateDelegate>();
}

void UpdateDelegate::Update() {
    // Calling an empty std::function throws, so an unset callback is skipped.
    if (m_onFrame) {
        m_onFrame();
    }
}

void UpdateDelegate::LateUpdate() {
    if (m_onAfterFrame) {
        m_onAfterFrame();
    }
}

}  // namespace game
