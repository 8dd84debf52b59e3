#include "platform/PlayerProfiler.h"

#include "engine/runtime/Numeric.h"

namespace game {

void PlayerProfiler::AddNewSurvived(int32_t type) {
    if (type >= 0 && type < static_cast<int32_t>(survived_.size())) {
        survived_[static_cast<size_t>(type)] = engine::WrapAdd(survived_[static_cast<size_t>(type)], 1);
    }
    currentStreak_ = 0;
}

int32_t PlayerProfiler::SurvivedCount(int32_t type) {
    if (type < 0 || type >= static_cast<int32_t>(survived_.size())) {
        return 0;
    }
    return survived_[static_cast<size_t>(type)];
}

void PlayerProfiler::ResetForTests() {
    survived_.fill(0);
    currentStreak_ = 0;
}

}  // namespace game
