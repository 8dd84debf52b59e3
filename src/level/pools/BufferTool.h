#pragma once
#include <cstdint>
#include <map>

#include "engine/scene/Component.h"
#include "level/pools/BufferManager.h"

namespace game {

// A development component of the pools; only its build step does anything: it leaves the main
// scene's pools. Nothing in the game uses it.
class BufferTool : public engine::ComponentOf<BufferTool> {
public:
    struct BufferInfo {
        int32_t name = 0;
        int32_t type = 0;
        int32_t size = 0;
    };

    static void Borrow(PrefabName /*name*/) {}
    static void GiveBack(PrefabName /*name*/) {}
    static void Clear() {}
    static void CreatePrefabNameToPath(const std::map<PrefabName, int32_t>& /*a*/,
                                       const std::map<PrefabName, int32_t>& /*b*/) {}
    static void CreateAllPrefabCsv() {}
    static void CreateGetBufferToFile(int32_t /*levelId*/, const BufferManager::PoolTable& /*table*/) {}
    static void CreatePrefabNameToPrefabType(int32_t /*levelId*/,
                                             const std::map<PrefabName, int32_t>& /*map*/) {}
    static void Build(int32_t /*levelId*/) { BufferManager::splitBuffers(); }

    static inline std::map<PrefabName, int32_t> currentBufferMap;
    static inline std::map<PrefabName, int32_t> maxBufferMap;
};

}  // namespace game
