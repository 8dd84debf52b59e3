/*
 * Indexes an object tree by name in a single walk at construction, so objects renamed or added
 * afterwards are not found under their new names. The map holds plain pointers and does not keep
 * the objects alive.
 */
#include "ball/BallChildMap.h"

#include "foundation/GameLog.h"

namespace game {

BallChildMap::BallChildMap(engine::GameObject* root) {
    // A null root leaves the map empty: lookups then log and return null.
    if (root == nullptr) {
        return;
    }
    rootName_ = root->name;
    for (engine::Transform* node : root->transform()->Walk(true)) {
        map_[node->gameObject()->name] = node->gameObject();
    }
}

bool BallChildMap::Has(std::string_view name) const {
    return map_.find(std::string(name)) != map_.end();
}

engine::GameObject* BallChildMap::Get(std::string_view name) const {
    const auto found = map_.find(std::string(name));
    if (found == map_.end()) {
        GameLog::Log("BALL: ERROR: no \"" + std::string(name) + "\" in \"" + rootName_ + "\"");
        return nullptr;
    }
    return found->second;
}

engine::Transform* BallChildMap::TransformOf(std::string_view name) const {
    engine::GameObject* go = Get(name);
    return go == nullptr ? nullptr : go->transform();
}

}  // namespace game
