#pragma once
#include <cstdint>

namespace game {

// The download window's states, sent as event 40's payload.
enum class WindowState : int32_t {
    PERFECT = 0,
    LOAD = 1,
    WAITLOAD = 2,
    PAUSESLOAD = 3,
    PAUSESLOADCONFIRM = 4,
    FILEDAMAGE = 5,
    RETRY = 6
};

// Event 25's payload: a level's world node and its window state (DAFAULE 1 from the updater).
struct WorldNodeStateData {
    static constexpr int32_t DAFAULE = 1;
    int32_t level = 0;
    int32_t state = DAFAULE;
};

}  // namespace game
