#pragma once
#include <array>
#include <cstdint>

namespace game {

// The player profile, as far as the track reads it so far: the survived segments by segment
// type and the current streak. The profile's persisted counters come with the analytics work.
class PlayerProfiler {
public:
    static void AddNewSurvived(int32_t type);  // one more survived segment of that type; streak reset

    static int32_t SurvivedCount(int32_t type);  // 0 for a type outside 0..2
    static int32_t CurrentStreak() { return currentStreak_; }
    static void ResetForTests();

private:
    static inline std::array<int32_t, 3> survived_{};
    static inline int32_t currentStreak_ = 0;
};

}  // namespace game
