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
    // The section that holds a tile (the tile itself first), written over `section`: the caller
    // keeps the list, so a frame that asks allocates nothing once it has grown.
    static inline std::function<void(IntTrio, std::vector<IntTrio>& section)> FillTileSection;
    static inline std::function<Tile*(IntTrio oldIndex, IntTrio newIndex)> CreateFakeTile;
    static inline std::function<int32_t()> CurrentSegmentRowCount;
    // Unset on purpose: the designer's current level length answers; tests set a length.
    static inline std::function<int32_t()> WorldLength;

    static bool Valid(IntTrio index) { return IsValidIndex && IsValidIndex(index); }
    // Unset: the tile alone, as an isolated tile's section is.
    static void SectionOf(IntTrio index, std::vector<IntTrio>& section) {
        if (FillTileSection) {
            FillTileSection(index, section);
        } else {
            section.assign(1, index);
        }
    }
    static int32_t SegmentRows() { return CurrentSegmentRowCount ? CurrentSegmentRowCount() : 0; }
    static int32_t LevelLength() { return WorldLength ? WorldLength() : LevelDesigner::WorldLength(); }
    static void ResetForTests() {
        IsValidIndex = nullptr;
        SetTile = nullptr;
        FillTileSection = nullptr;
        CreateFakeTile = nullptr;
        CurrentSegmentRowCount = nullptr;
        WorldLength = nullptr;
    }
};

}  // namespace game
