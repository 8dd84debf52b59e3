#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/IntPair.h"
#include "level/track/LevelDesigner.h"

namespace game {

class Tile;

// The grid and constructor services that moving tiles need beyond TileExternals::GetTile. The
// track sets them at start-up; unset, every index is invalid and no section or fake tile exists.
struct TileTrackLink {
    using IntTrio = mathutils::IntTrio;

    static inline std::function<bool(IntTrio)> IsValidIndex;
    static inline std::function<void(IntTrio, Tile*)> SetTile;
    static inline std::function<std::vector<IntTrio>(IntTrio)> GetTileSection;  // the tile itself included
    static inline std::function<Tile*(IntTrio oldIndex, IntTrio newIndex)> CreateFakeTile;
    static inline std::function<int32_t()> CurrentSegmentRowCount;
    static inline std::function<int32_t()> WorldLength;  // unset: the designer's current level length

    static bool Valid(IntTrio index) { return IsValidIndex && IsValidIndex(index); }
    static int32_t SegmentRows() { return CurrentSegmentRowCount ? CurrentSegmentRowCount() : 0; }
    static int32_t LevelLength() { return WorldLength ? WorldLength() : LevelDesigner::WorldLength(); }
    static void ResetForTests() {
        IsValidIndex = nullptr;
        SetTile = nullptr;
        GetTileSection = nullptr;
        CreateFakeTile = nullptr;
        CurrentSegmentRowCount = nullptr;
        WorldLength = nullptr;
    }
};

}  // namespace game
