#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "meta/events/CollectManager.h"

namespace game {

// The collection event's pickups on the track of a run: placed at set-up, collected as the
// ball reaches them, written back and announced when a result page opens, thrown away when the
// run is left. Nothing is placed or written while the event is off.
class CollectItemSpawner {
public:
    static constexpr std::string_view kParentName = "ParentCollectObject";
    static constexpr std::string_view kTemplatePath = "Base/World/Explosions/CollectGameobject";
    static constexpr float kReach = 0.8f;
    static constexpr engine::Vector3 kOutOfSight{100000.0f, 0.0f, 0.0f};

    static CollectItemSpawner& Instance();

    void SpawnForLevel(int32_t level);
    int32_t FindItemAt(engine::Vector3 position) const;  // the first record within reach, eaten or not; -1
    void CollectItem(int32_t index);
    void ShowCollectedOnResult(int32_t level);  // posts event 58 with the run's collected count
    void ClearItems();

    const std::optional<CollectManager::Records>& RunPickups() const { return m_runPickups; }
    const std::optional<std::vector<engine::Ref<engine::GameObject>>>& PickupObjects() const { return m_pickupObjects; }
    engine::GameObject* ParentObject() const { return m_parentObject.Get(); }
    int32_t RunCollected() const { return m_runCollected; }
    void ResetForTests();

private:
    static bool ActivityOn();

    engine::Ref<engine::GameObject> m_parentObject;
    std::shared_ptr<engine::GameObjectTemplate> m_pickupTemplate;
    std::optional<std::vector<engine::Ref<engine::GameObject>>> m_pickupObjects;
    std::optional<CollectManager::Records> m_runPickups;
    // Collected since the run was set up, and how many of those the store already counts:
    // each opening of a result page writes, but a pickup is counted once.
    int32_t m_runCollected = 0;
    int32_t m_runCounted = 0;
};

}  // namespace game
