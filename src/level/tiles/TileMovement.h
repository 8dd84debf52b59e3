#pragma once
#include <optional>
#include <vector>

#include "engine/scene/Math3D.h"
#include "foundation/IntPair.h"
#include "level/tiles/DangerType.h"
#include "level/tiles/TileEnums.h"

namespace game {

class Tile;

// Fragile tiles falling away and mover tiles sliding one cell: the grid is patched so that the
// ball meets the moved tiles at their new cells, and neighbouring automatic movers follow.
class TileMovement {
public:
    using IntTrio = mathutils::IntTrio;

    // Room in the kept section lists for sections of up to this many tiles.
    static void PrepareSections(size_t cells);
    static void Fragment(Tile& tile, float animOffset, bool instantFall);
    static void FallSection(Tile& tile);
    static void Move(Tile& tile, float animOffset);
    static void StoreAdjacents(Tile& tile, IntTrio tileAhead, const std::vector<IntTrio>* tileSection,
                               std::vector<IntTrio>& adjacentAutoMovers);
    static bool ShouldMoveAutoMover(IntTrio tileIndex);
    static void FinishMove(Tile& tile);
    static void SetHeight(Tile& tile, float newHeight);
    static void Offset(Tile& tile, engine::Vector3 ammount);
    static void SetAppointTileDanger(Tile& tile, int32_t y, int32_t z, TileDangerType dangerTypt);
    static void SetAppointSecondTileDanger(Tile& tile, int32_t y, int32_t z, TileSecondDangerType dangerTypt);

    static constexpr float TileMoverAutoDistance = 0.35f;  // rows between one mover and the next
};

}  // namespace game
