#include "content/LevelDataUpdater.h"

#include <filesystem>
#include <system_error>

#include "engine/runtime/Format.h"
#include "foundation/GameLog.h"

namespace game {

float LevelDataUpdater::GetFreeStorage() {
    int64_t count = 0;
    if (freeStorageSource) {
        count = freeStorageSource();
    } else {
        std::error_code error;
        auto space = std::filesystem::space(std::filesystem::current_path(error), error);
        count = error ? 0 : static_cast<int64_t>(space.available);
    }
    GameLog::Log("GetLaveMem()----------->long:" + engine::ToString(count));
    return count > 0 ? static_cast<float>(count) : 0.0f;
}

}  // namespace game
