#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/EPoolName.h"

namespace game {

// The pool of one kind of wall object. It takes its kind from its object's name ("<member>Pool")
// when it is added, and loads that kind's object template then.
class PoolItem : public engine::ComponentOf<PoolItem> {
public:
    void Awake() override;

    engine::GameObject* Out();  // a waiting object, activated, or a new instance under the pool
    void In(
        engine::GameObject* object);  // back under the pool, inactive, waiting; give each object back once

    static std::string_view TemplatePath(EPoolName name);

    EPoolName poolName = EPoolName::ArchiveWall;

private:
    std::vector<engine::Ref<engine::GameObject>> outs_;
    std::vector<engine::Ref<engine::GameObject>> waits_;
    std::shared_ptr<engine::GameObjectTemplate> template_;
};

}  // namespace game
