#pragma once
#include <cstdint>
#include <map>

#include "engine/scene/Math3D.h"
#include "level/SegmentTracker.h"

namespace game {

// The per-world design data of a run. So far only what the level data reads: the start rule,
// the segment choice and the crown colour tables. Every built-in world has a fixed length, one
// rhythm that always answers Level, and the difficulty of its own world index.
class LevelDesigner {
public:
    static bool RandomStart() { return false; }                             // no built-in world is endless
    static SegmentID GetSegmentChoice(int32_t segmentNum, int32_t rowNum);  // (Level, world index)

    static constexpr int32_t MaxDifficulty = 53;
    static const std::map<int32_t, engine::Color>& crownBackData();   // key -1: the fallback entry
    static const std::map<int32_t, engine::Color>& crownFrontData();  // key -1: the fallback entry
};

}  // namespace game
