#include "framework/PoolItem.h"

#include <algorithm>
#include <string>

#include "framework/ResourceCache.h"

namespace game {

std::string_view PoolItem::TemplatePath(EPoolName name) {
    switch (name) {
        case EPoolName::ArchiveWall:
            return "Base/World/Explosions/archivingGameobject";
        case EPoolName::LevelFragWall:
            return "Base/World/Explosions/suipian0001";
        case EPoolName::ClimbTowerWall:
            return "Base/World/Explosions/PercentageWall";
    }
    return {};
}

void PoolItem::Awake() {
    m_outs.clear();
    m_waits.clear();
    std::string kind = gameObject()->name;
    if (auto at = kind.find("Pool"); at != std::string::npos) {
        kind.erase(at, 4);
    }
    engine::TryParseEnum(kind, poolName);
    m_template = ResourceCache::Load<engine::GameObjectTemplate>(TemplatePath(poolName));
}

// Objects destroyed while they waited are dropped rather than handed out.
engine::GameObject* PoolItem::Out() {
    std::erase_if(m_waits, [](const engine::Ref<engine::GameObject>& waiting) { return !waiting; });
    engine::GameObject* object = nullptr;
    if (!m_waits.empty()) {
        object = m_waits.front().Get();
        m_waits.erase(m_waits.begin());
        object->SetActive(true);
    } else if (m_template != nullptr) {
        object = m_template->Instantiate(transform());
    }
    if (object != nullptr) {
        m_outs.emplace_back(object);
    }
    return object;
}

void PoolItem::In(engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    auto lent =
        std::find_if(m_outs.begin(), m_outs.end(),
                     [object](const engine::Ref<engine::GameObject>& out) { return out.Get() == object; });
    if (lent != m_outs.end()) {
        m_outs.erase(lent);
    }
    object->transform()->SetParent(transform());
    object->SetActive(false);
    m_waits.emplace_back(object);
}

}  // namespace game
