#include "framework/RoutineSlots.h"

#include <map>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {

namespace {

engine::Ref<engine::GameObject>& m_holder() {
    static engine::Ref<engine::GameObject> holder;
    return holder;
}

std::map<RoutinePurpose, engine::Ref<RoutineHost>>& m_hosts() {
    static std::map<RoutinePurpose, engine::Ref<RoutineHost>> hosts;
    return hosts;
}

}  // namespace

engine::RoutineHandle RoutineHost::CreateRoutine(RoutinePurpose purpose, engine::Routine routine) {
    m_type = purpose;
    return StartRoutine(std::move(routine));
}

// The component goes at the end of the frame, but its routines end now: a host made for the
// same purpose meanwhile is a separate component and runs normally.
void RoutineHost::DestroyRoutine() {
    StopAllRoutines();
    engine::Destroy(this);
}

// A host or holder destroyed behind the slots' back (a reset of the scene) is made anew.
void RoutineSlots::StartRoutine(RoutinePurpose purpose, engine::Routine routine) {
    if (!m_holder()) {
        engine::GameObject* holder = engine::GameObject::Create("CoroutineManager");
        engine::DontDestroyOnLoad(holder);
        m_holder() = holder;
    }
    engine::Ref<RoutineHost>& host = m_hosts()[purpose];
    if (!host) {
        host = m_holder()->AddComponent<RoutineHost>();
    }
    host->CreateRoutine(purpose, std::move(routine));
}

void RoutineSlots::StopRoutine(RoutinePurpose purpose) {
    auto it = m_hosts().find(purpose);
    if (it == m_hosts().end()) {
        return;
    }
    engine::Ref<RoutineHost> host = it->second;
    m_hosts().erase(it);
    if (host) {
        host->DestroyRoutine();
    }
}

void RoutineSlots::StopRoutines(const std::vector<RoutinePurpose>& purposes) {
    for (RoutinePurpose purpose : purposes) {
        StopRoutine(purpose);
    }
}

void RoutineSlots::StopAllRoutines() {
    auto hosts = std::move(m_hosts());
    m_hosts().clear();
    for (auto& [purpose, host] : hosts) {
        if (host) {
            host->DestroyRoutine();
        }
    }
}

bool RoutineSlots::HasHost(RoutinePurpose purpose) {
    return m_hosts().find(purpose) != m_hosts().end();
}

engine::GameObject* RoutineSlots::Holder() {
    return m_holder().Get();
}

}  // namespace game
