/*
 * Lends out objects of one kind and takes them back for reuse. Awake must run first, since it
 * fixes the kind and loads the template that Out copies when nothing waits. An object then moves
 * between two lists: Out records it as lent, In puts it back in the queue.
 */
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
    // A value outside the three cases gives an empty path.
    return {};
}

void PoolItem::Awake() {
    outs_.clear();
    waits_.clear();
    std::string kind = gameObject()->name;
    // "ArchiveWallPool" has "Pool" at 11; erasing 4 characters leaves "ArchiveWall", the member
    // name to parse.
    if (auto at = kind.find("Pool"); at != std::string::npos) {
        kind.erase(at, 4);
    }
    engine::TryParseEnum(kind, poolName);
    template_ = ResourceCache::Load<engine::GameObjectTemplate>(TemplatePath(poolName));
}

// Objects destroyed while they waited are dropped rather than handed out.
engine::GameObject* PoolItem::Out() {
    std::erase_if(waits_, [](const engine::Ref<engine::GameObject>& waiting) { return !waiting; });
    engine::GameObject* object = nullptr;
    if (!waits_.empty()) {
        object = waits_.front().Get();
        // In appends at the back, so the object that has waited longest goes out first.
        waits_.erase(waits_.begin());
        object->SetActive(true);
    } else if (template_ != nullptr) {
        object = template_->Instantiate(transform());
    }
    // Null when nothing waits and there is no template; it is not recorded as lent.
    if (object != nullptr) {
        outs_.emplace_back(object);
    }
    return object;
}

void PoolItem::In(engine::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    auto lent =
        std::find_if(outs_.begin(), outs_.end(),
                     [object](const engine::Ref<engine::GameObject>& out) { return out.Get() == object; });
    // An object not found among the lent ones is still taken in.
    if (lent != outs_.end()) {
        outs_.erase(lent);
    }
    object->transform()->SetParent(transform());
    object->SetActive(false);
    waits_.emplace_back(object);
}

}  // namespace game
