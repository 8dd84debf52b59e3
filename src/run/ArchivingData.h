#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Math3D.h"
#include "level/TileVal.h"

namespace game {

// How the current run set-up resumes.
enum class EArchivingType : int32_t { None = 0, InSitu = 1, ArchivingPoint = 2 };

// A ball state switched on by a tile that an in-place resume replays.
enum class EBallState : int32_t { None = 0, reverse = 1 };

// The floor the ball rolled on when a snapshot was taken.
enum class EFloor : int32_t { One = 0, Two = 1 };

// One checkpoint: where it is, and the run's state when the ball reached it.
class ArchivingData {
public:
    void CopyTo(ArchivingData* target) const;  // every field; nothing for none
    std::string ToString() const;              // "ArchivingData{ m_position=... }"

    engine::Vector3 m_position;  // x lane coordinate, y row coordinate, z 0
    int32_t m_rowNumber = 0;     // floor of m_position.y, set when reached
    float m_time = 0.0f;         // music position when reached
    float m_progress = 0.0f;     // 0..1
    float m_startingDistance = 0.0f;
    float m_speed = 0.0f;  // never assigned
    int32_t m_themeIndexCurrent = 0;
    int32_t m_themeIndexGenerating = 0;
};

// The in-place snapshot: the tile under the ball when it last rolled safely, with the run's
// state and the animation times of the tiles around it.
class ArchivingInSituData {
public:
    static constexpr int32_t saveRowNum = 7;  // rows of animation times: the row below and 5 ahead
    static constexpr int32_t laneCount = 5;
    static inline int32_t restoreAnimDistance = 6;  // read by the tile animations while restoring
    // Ball states to replay, no duplicates. Room for every state is made at start-up: a state is
    // added in a steady frame (a reversed stretch's start), which must not allocate.
    static inline std::vector<EBallState> stateList = [] {
        std::vector<EBallState> states;
        states.reserve(2);
        return states;
    }();
    // The ball's reversed-steering effect; the game manager points it at its ball.
    static inline std::function<void(bool shown)> showReverseEffect;

    static void AddState(EBallState state);
    static void AddState(TileVal value);  // BeanLv32StartReverse adds reverse
    static void RemoveState(EBallState state);
    static void RemoveState(TileVal value);  // BeanLv32StartReverse removes reverse
    static EBallState GetBallState(TileVal value);
    // Replays the list: each reverse other than except toggles the steering reversal.
    static void EatBean(EBallState except);

    engine::Vector3 m_position;
    int32_t m_rowNumber = 0;
    float m_time = 0.0f;
    float m_progress = 0.0f;
    float m_startingDistance = 0.0f;
    int32_t m_themeIndexCurrent = 0;
    int32_t m_themeIndexGenerating = 0;
    std::array<std::array<float, laneCount>, saveRowNum> m_animationTime{};  // [row - y + 1][lane]
    EFloor m_floor = EFloor::One;
};

}  // namespace game
