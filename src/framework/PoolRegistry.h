#pragma once
#include <map>

#include "engine/scene/Ref.h"
#include "framework/EPoolName.h"
#include "framework/PoolItem.h"

namespace game {

// The one place where the wall pools are found (Singleton<PoolRegistry>): each pool, with its
// object "<member>Pool" at the scene root and the origin, is made on the first request. A pool
// whose object has gone with its scene is made anew at the next request.
class PoolRegistry {
public:
    PoolItem* GetPool(EPoolName name);

private:
    std::map<EPoolName, engine::Ref<PoolItem>> pools;
};

}  // namespace game
