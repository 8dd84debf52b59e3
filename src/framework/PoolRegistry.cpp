#include "framework/PoolRegistry.h"

#include <string>

#include "engine/scene/GameObject.h"

namespace game {

// The object carries its name before the pool is added: the pool reads its kind from it.
PoolItem* PoolRegistry::GetPool(EPoolName name) {
    engine::Ref<PoolItem>& pool = pools[name];
    if (pool) {
        return pool.Get();
    }
    engine::GameObject* object = engine::GameObject::Create(engine::EnumToString(name) + "Pool");
    object->transform()->SetPosition(engine::Vector3::zero());
    pool = object->AddComponent<PoolItem>();
    return pool.Get();
}

}  // namespace game
