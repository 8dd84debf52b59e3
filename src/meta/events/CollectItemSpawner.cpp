/*
 * Turns the records chosen by CollectManager into scene objects for one run and carries the run's
 * result back to it. SpawnForLevel fills two parallel lists, so one index names both a record and
 * its object, and the index FindItemAt returns is what CollectItem takes. The records are shared
 * with CollectManager's index, so an eaten mark set here outlasts the run. ShowCollectedOnResult
 * has to come before ClearItems, which zeroes the counters it reports.
 */
#include "meta/events/CollectItemSpawner.h"

#include <cmath>
#include <string>

#include "ball/Ball.h"
#include "engine/assets/Resources.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ResourceCache.h"
#include "level/pools/PrefabName.h"
#include "meta/events/PresentGiftDataModule.h"
#include "persistence/UserSettings.h"
#include "render/ParticleManager.h"
#include "run/GameManager.h"
#include "run/RunState.h"

namespace game {

CollectItemSpawner& CollectItemSpawner::Instance() {
    static CollectItemSpawner instance;
    return instance;
}

bool CollectItemSpawner::ActivityOn() {
    const auto* module =
        Singleton<DataModuleManager>::GetInstance().GetModule<PresentGiftDataModule>("PresentGiftDataModule");
    return module != nullptr && module->IsActivityOn();
}

// A set-up from a checkpoint comes here too and gets a fresh choice; records eaten earlier in
// the launch are placed out of sight.
void CollectItemSpawner::SpawnForLevel(int32_t level) {
    if (!ActivityOn()) {
        return;
    }
    // The two run counters are left alone here, so a second set-up within a run goes on counting;
    // only ClearItems zeroes them.
    m_runPickups = CollectManager::Instance().GetRunPickups(level);
    if (!m_parentObject) {
        m_parentObject = engine::GameObject::Create(std::string(kParentName));
    }
    if (m_pickupTemplate == nullptr) {
        m_pickupTemplate = ResourceCache::Load<engine::GameObjectTemplate>(kTemplatePath);
    }
    // Objects of the previous set-up go first, so that the list is refilled from index 0 in step
    // with the new records.
    if (m_pickupObjects) {
        for (const auto& object : *m_pickupObjects) {
            if (object) {
                engine::Destroy(object.Get());
            }
        }
        m_pickupObjects->clear();
    } else {
        m_pickupObjects.emplace();
    }
    for (const auto& record : *m_runPickups) {
        // Without a template a bare object is still made: skipping it would shift the later
        // objects against their records.
        engine::GameObject* object = m_pickupTemplate != nullptr ? m_pickupTemplate->Instantiate()
                                                                 : engine::GameObject::Create(std::string(kTemplatePath));
        object->transform()->SetParent(m_parentObject->transform());
        if (record->mIsEat) {
            object->transform()->SetPosition(kOutOfSight);
        } else {
            object->transform()->SetPosition(record->m_position);
            object->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        }
        m_pickupObjects->emplace_back(object);
    }
}

int32_t CollectItemSpawner::FindItemAt(engine::Vector3 position) const {
    if (!m_runPickups) {
        return -1;
    }
    for (size_t i = 0; i < m_runPickups->size(); ++i) {
        const engine::Vector3 at = (*m_runPickups)[i]->m_position;
        const float dx = position.x - at.x;
        const float dy = position.y - at.y;
        const float dz = position.z - at.z;
        // The reach is a sphere, edge included: offsets of 0.5 and 0.6 give about 0.78 and hit,
        // two of 0.6 give about 0.85 and miss.
        if (std::sqrt(dx * dx + dy * dy + dz * dz) <= kReach) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

void CollectItemSpawner::CollectItem(int32_t index) {
    if (!m_pickupObjects || !m_runPickups || index < 0 || static_cast<size_t>(index) >= m_pickupObjects->size() ||
        static_cast<size_t>(index) >= m_runPickups->size()) {
        return;
    }
    CollectData& record = *(*m_runPickups)[static_cast<size_t>(index)];
    Ball* ball = GameManager::theBall();
    // With no ball the record stays uneaten and can be collected later; an eaten one is refused,
    // so staying within reach counts it once.
    if (record.mIsEat || ball == nullptr) {
        return;
    }
    record.mIsEat = true;
    ++m_runCollected;
    ParticleManager::Detonate(PrefabName::Particles_PickupCrown);
    if (ball->crownSound != nullptr && UserSettings::IsSoundOn() && !RunState::DisableSounds) {
        ball->crownSound->Play();
    }
    if (const auto& object = (*m_pickupObjects)[static_cast<size_t>(index)]) {
        object->SetActive(false);
    }
}

void CollectItemSpawner::ShowCollectedOnResult(int32_t level) {
    if (!ActivityOn() || !m_runPickups) {
        return;
    }
    std::string flags;
    for (size_t i = 0; i < m_runPickups->size(); ++i) {
        flags += (*m_runPickups)[i]->mIsEat ? "1" : "0";
        if (i + 1 < m_runPickups->size()) {
            flags += ",";
        }
    }
    // Only the pickups since the last store are handed over, while the event carries the run's
    // total: two stored on one opening and a third collected after it give 1 here and 3 in the
    // event.
    CollectManager::StoreRunResult(level, flags, m_runCollected - m_runCounted);
    m_runCounted = m_runCollected;
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_COLLECT_DATA, m_runCollected));
}

void CollectItemSpawner::ClearItems() {
    if (m_pickupObjects) {
        for (const auto& object : *m_pickupObjects) {
            if (object) {
                engine::Destroy(object.Get());
            }
        }
        // With the list gone CollectItem refuses every index, though m_runPickups stays and
        // FindItemAt can still answer from it.
        m_pickupObjects.reset();
    }
    m_runCollected = 0;
    m_runCounted = 0;
    m_pickupTemplate = nullptr;
    ResourceCache::Unload({std::string(kTemplatePath)});
    ResourceCache::ReleaseUnused();
}

void CollectItemSpawner::ResetForTests() {
    ClearItems();
    if (m_parentObject) {
        engine::DestroyImmediate(m_parentObject.Get());
    }
    m_parentObject = nullptr;
    m_runPickups.reset();
}

}  // namespace game
