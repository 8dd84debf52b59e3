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

// A world card's download window state (the card's own `WorldNodeScript::WindowState`).
enum class WorldNodeWindowState : int32_t { PERFECT = 0, DAFAULE = 1 };

// Event 25's payload: a level's world node and its window state (DAFAULE from the updater, when
// a level's download cannot go ahead). Posted here, read by the home screen.
struct WorldNodeStateData {
    int32_t m_levelNumber = 0;
    WorldNodeWindowState m_state = WorldNodeWindowState::PERFECT;
    float m_Progress = 0.0f;  // posters leave it at 0; nothing reads it

    WorldNodeStateData() = default;
    WorldNodeStateData(int32_t levelNumber, WorldNodeWindowState state) : m_levelNumber(levelNumber), m_state(state) {}
};

}  // namespace game
