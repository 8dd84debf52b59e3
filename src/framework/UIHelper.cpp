#include "framework/UIHelper.h"

#include "engine/runtime/Exceptions.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UITools.h"

namespace game {

engine::GameObject* UIHelper::NameMap::Find(std::string_view name) const {
    const auto found = map_.find(name);
    return found == map_.end() ? nullptr : found->second;
}

engine::GameObject* UIHelper::NameMap::Get(std::string_view name) const {
    engine::GameObject* found = Find(name);
    if (found == nullptr) {
        throw engine::KeyNotFoundException("The given key '" + std::string(name) + "' was not present in the dictionary.");
    }
    return found;
}

namespace {

// The child count is read again before each child: a visit never changes it, but the order is
// the one the toolkit walks.
void Visit(engine::GameObject* object, std::unordered_map<std::string, engine::GameObject*, TextKeyHash, std::equal_to<>>& map) {
    map[object->name] = object;
    engine::Transform* t = object->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        Visit(t->GetChild(i)->gameObject(), map);
    }
}

}  // namespace

UIHelper::NameMap UIHelper::MapChildrenByName(engine::GameObject* root) {
    NameMap result;
    if (root != nullptr) {
        Visit(root, result.map_);
    }
    return result;
}

void UIHelper::AddButtonClick(engine::GameObject* go, std::function<void()> handler) {
    auto* button = go == nullptr ? nullptr : go->GetComponent<engine::UIButton>();
    if (button == nullptr) {
        throw engine::NullReferenceException("AddButtonClick: no button on \"" + (go ? go->name : std::string()) + "\"");
    }
    button->onClick.push_back(std::move(handler));
}

void UIHelper::SetActive(engine::GameObject* go, bool active) {
    if (go != nullptr) {
        engine::UITools::SetActive(go, active);
    }
}

}  // namespace game
