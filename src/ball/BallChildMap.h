#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/GameObject.h"
#include "foundation/TransformUtils.h"

namespace game {

// An object and all its descendants by name, inactive ones too, walked depth first with each
// object before its children; of two objects with one name the later one wins.
class BallChildMap {
public:
    explicit BallChildMap(engine::GameObject* root);

    engine::GameObject* Get(std::string_view name) const;  // logged and none when absent
    engine::Transform* TransformOf(std::string_view name) const;
    template <class T>
    T* ComponentOf(std::string_view name) const;  // none when the object or its component is absent
    bool Has(std::string_view name) const;

private:
    std::unordered_map<std::string, engine::GameObject*> map_;
    std::string rootName_;
};

template <class T>
T* BallChildMap::ComponentOf(std::string_view name) const {
    engine::GameObject* go = Get(name);
    return TransformUtils::Component<T>(go);
}

}  // namespace game
