#pragma once
#include <cstdint>

#include "engine/scene/Math3D.h"

namespace game {

// What the level table and the designer's colour tables tell about one level.
class LevelInfo {
public:
    static int32_t GetGemCount(int32_t level);               // the level's gem total; 0 without a row
    static int32_t GetGemCountAlt(int32_t level);            // the level's crown total; 0 without a row
    static bool HasCrowns(int32_t level);                    // crown column above 2
    static engine::Color GetCrownBackColor(int32_t world);   // the world's entry, else key -1
    static engine::Color GetCrownFrontColor(int32_t world);  // the world's entry, else key -1
};

}  // namespace game
