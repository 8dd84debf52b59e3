#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "foundation/Directions.h"
#include "foundation/IntPair.h"
#include "level/pools/PrefabName.h"
#include "level/tiles/AnimType.h"
#include "level/tiles/DangerType.h"
#include "level/tiles/TileEnums.h"
#include "level/track/SegmentTracker.h"
#include "level/track/TileSegment.h"

namespace game {

class Tile;

// Turns one level segment into a grid of configured tiles: decides what every cell's tile
// value becomes, sets every tile up (geometry kind, ground shape and turns, animation groups,
// movement limits), runs the shaping passes over the segment and records it. It also answers
// the sections and tile copies that tiles ask for during a run. Used through static members;
// the segment under construction and the cell being set up are its static state.
class LevelConstructor {
public:
    using IntTrio = mathutils::IntTrio;
    using Section = std::vector<IntTrio>;  // tile indices in the order a flood fill reached them

    // What the tile type decision hands to tile creation.
    struct TileAttributes {
        TileType type = TileType::Ground;
        TileGroundType groundType = TileGroundType::Standard;
        TilePickupType pickupType = TilePickupType::Null;
        TileDangerType dangerType = TileDangerType::Null;
        TileAnimType animType = TileAnimType::Null;
        Direction direction = Direction::Null;
        TileEdge edge = TileEdge::Null;
        std::optional<float> animValue;
    };

    // A built segment: its grid, number and size, and the track row where the next one starts.
    struct SegmentData {
        SegmentData(SegmentGrid segment, int32_t segmentNum, float segmentOffset);
        SegmentGrid Segment;
        int32_t Number = 0;
        int32_t TilesHigh = 0;
        int32_t TilesWide = 0;
        float EndPosition = 0.0f;
    };

    // ---- segment construction ----
    static SegmentData CreateSegment(int32_t segmentsTravelled, float segmentOffset,
                                     std::optional<SegmentType> forcedType = std::nullopt);
    static Tile* currentTile();  // the cell being set up

    // ---- tile type decision ----
    static Tile* DecideType(int32_t tileTypeVal, float segmentOffset, int32_t segmentNum, int32_t rowNum,
                            int32_t tileNum, bool tileFlipped);  // none for a cell that stays empty
    // The attribute set a value gives, none for a value without a tile; the crown rule is not
    // applied (a crown-eligible star answers its star tile).
    static std::optional<TileAttributes> AttributesOf(int32_t tileTypeVal);

    // ---- tile set-up ----
    static void SetupCurrentTile();
    static PrefabName ChooseCurrentPrefabName(float& prefabRotations);
    static Tile* MakeAsset(int32_t typeVal, float segmentOffset, int32_t segmentNum, int32_t rowNum,
                           int32_t tileNum, bool tileFlipped, const TileAttributes& attributes);
    static bool GetsNoGround(TileDangerType dangerType);  // the danger types shown without ground

    // ---- sides, corners and rotations ----
    static void CalculateCurrentSides(int32_t& emptySides, int32_t& emptyCorners);
    static int32_t RotationsForCorner(bool empty);
    static int32_t RotationsForSide(bool empty);
    static int32_t RotationsForX2a();
    static int32_t RotationsForX2b();
    static int32_t RotationsForL();
    static int32_t RotationsForI();
    static bool CornersAreAdjacent();
    static bool CurrentSidesAreAdjacent();
    static int32_t FindRotationRarent();  // column of the rotation parent, or -1
    static void FindRotationParent(std::vector<int32_t>& connected, const Tile* currentTile,
                                   const TileSegment& tileSegment);
    static void ListSort(std::vector<int32_t>& list);

    // ---- sections and connectivity ----
    static bool AreConnected(const Tile* queryTile, const Tile* adjacentTile, Direction side);
    // Two fragile grounds side by side: whether they break as one section.
    static bool FragileGroundsJoin(TileGroundType a, TileGroundType b, bool sameRow, bool sameColumn);
    static void ConnectTiles(Section& tileSection, const Tile* currentTile, const TileSegment& tileSegment);
    static IntTrio AdjacentIndex(IntTrio index, Direction direction);
    static intPair AdjacentIndex(intPair index, Direction direction);
    static Tile* AdjacentTile(Direction side, const Tile* queryTile, const TileSegment& tileBoard);
    static bool IsValidIndex(int32_t rowNum, int32_t tileNum, const TileSegment& tileBoard);
    static bool IsValidIndex(intPair index, const TileSegment& tileBoard);
    static std::vector<Tile*> AddToist(Tile* entry, std::optional<std::vector<Tile*>> runningList);

    // ---- shaping passes ----
    static void TryColorMobileSections();
    static void TryBlockRisers();
    static void TrySpreadDangers();
    static void MakeMobile(int32_t rowNum, int32_t tileNum, bool isRegularMover);
    static bool IsRiser(const Tile* queryTile);

    // ---- run-time sections and tile copies, on the run's track grid ----
    static void ConnectTiles(Section& tileSection, IntTrio currentTileIndex);
    static void ConnectTiles(Section& tileSection, int32_t segmentNum, int32_t rowNum, int32_t tileNum);
    static Section GetTileSection(IntTrio tileIndex);
    static Section GetSectionAdjacents(const std::vector<Tile*>& tileSection);
    static Tile* CreateFakeTile(IntTrio oldTileIndex, IntTrio newTileIndex);  // none when either is missing
    static Tile* CreateFakeGroundTile(IntTrio oldTileIndex,
                                      IntTrio newTileIndex);  // none when either is missing

    // ---- construction state ----
    static inline engine::Ref<engine::Transform> worldParent;
    static inline SegmentGrid currentSegment;
    static inline int32_t currentRow = 0;
    static inline int32_t currentCol = 0;
    static inline std::array<bool, 8> currentSides{};  // by Direction number: the neighbour is joined
    static inline bool segmentHasMobiles = false;
    static inline bool segmentHasRisers = false;
    static inline bool segmentHasDangerSpreaders = false;

    static void ResetForTests();  // no world parent, no segment, every flag clear

private:
    static void SetUpGround(Tile& tile);
    static void SetMovementLimits(Tile& tile);
    static void SpreadFrom(Tile& spreader, int32_t row, int32_t column);
};

}  // namespace game
