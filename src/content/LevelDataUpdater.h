#pragma once
#include <cstdint>
#include <functional>

namespace game {

// The level-data updater, reached through Singleton<LevelDataUpdater>. Only the free-storage
// query is here so far; the content download subsystem supplies the native count.
class LevelDataUpdater {
public:
    float GetFreeStorage();  // bytes; 0 when the count is not positive

    std::function<int64_t()> freeStorageSource;  // the native count; none: the working folder's free space
};

}  // namespace game
