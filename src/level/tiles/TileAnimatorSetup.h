#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/IntPair.h"
#include "level/tiles/AnimType.h"
#include "level/tiles/DangerType.h"
#include "level/tiles/TileEnums.h"

namespace engine {
class Transform;
}

namespace game {

class Tile;

// Prepares a shown tile for the animation engine: finds the animated parts of its addition by
// name, gives them their starting pose, marks the cells its enemy reaches and queues the tile.
class TileAnimatorSetup {
public:
    struct Mark {
        int32_t rows = 0;     // offset along the track
        int32_t columns = 0;  // offset across it
        TileDangerType type = TileDangerType::Danger;
    };

    static void CreateAnimator(Tile& tile);
    static void ReceiveChild(Tile& parent, mathutils::IntTrio childIndex);

    static bool HasSetUp(TileAnimType animType);  // false: logged, queued all the same
    // The neighbouring cells an enemy of that AnimType marks; `secondFloor` tells which floor
    // danger a second-floor enemy writes there instead (none: it marks as on the ground). The
    // marks are written into `marks`, emptied first.
    static void MarksOf(const Tile& tile, std::optional<TileSecondDangerType>& secondFloor, bool& onlyCached,
                        std::vector<Mark>& marks);
    static void MarkNeighbours(Tile& tile);

    // The first part below `addition` with that name, in any case, whether switched on or off:
    // a pooled addition comes back as its last use left it (a star the ball passed switched off
    // whole, a crown level's crown part or another level's box part off).
    static engine::Transform* FindPart(std::string_view name, engine::Transform* addition);

    static inline std::function<bool()> BallQualityIsHigh;  // the ball's m_quality is High
};

}  // namespace game
