// The tile set-up: which geometry a decided tile asks for, its animation groups and movement
// limits in its row, and the creation of the tile on a pooled root.
#include <algorithm>
#include <array>

#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"
#include "foundation/Randomizer.h"
#include "foundation/TransformUtils.h"
#include "level/TileVal.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/Tile.h"
#include "level/track/LevelConstructor.h"
#include "level/track/LevelDesigner.h"

namespace game {
namespace {

using D = TileDangerType;

// SetupCurrentTile gives an enemy tile with one of these danger types an empty tile and skips
// SetUpGround for it. The declared size has to match the number of entries: a spare slot would be
// zero-filled, and the danger type with value 0 would then count as groundless too.
constexpr std::array<D, 49> kNoGround = {
    D::FloaterAir,
    D::EnemyFloaterAirFallGround,
    D::RoadUp,
    D::EnemyExtendTile1,
    D::EnemyExtendTile2,
    D::EnemyExtendTile3,
    D::EnemyExtendTile4,
    D::EnemyExtendFictitious,
    D::EnemyLevel23TileDown,
    D::TurnTile,
    D::EnemyTileWhite,
    D::EnemyTileBlack,
    D::PickDownLv25Cube,
    D::PickDownLv25Cube1,
    D::SimulationJumpTitle,
    D::EnemyLv25CubeLive,
    D::EnemyLv25CubeDie,
    D::EnemyLv25MoveDici,
    D::EnemyLv26Dici,
    D::EnemyLv26DaDiShuLife,
    D::EnemyLv26DaDiShuDie,
    D::EnemySimulationDie,
    D::EnemyLv34BigCane,
    D::EnemyLv37Forward1Tile,
    D::EnemyLv37Forward2Tile,
    D::EnemyLv37Forward3Tile,
    D::EnemyLv37Forward4Tile,
    D::EnemyLv37Forward5Tile,
    D::EnemyLv40LeftWall,
    D::EnemyLv40RightWall,
    D::EnemyLv40_5TileLeft,
    D::EnemyLv40_5TileRight,
    D::EnemyLv40_4TileLeft,
    D::EnemyLv40_4TileRight,
    D::EnemyLv40_3TileLeft,
    D::EnemyLv40_3TileRight,
    D::EnemyLv40_2TileLeft,
    D::EnemyLv40_2TileRight,
    D::EnemyLv44FlyLeft,
    D::EnemyLv44FlyRight,
    D::EnemyLv44Yellow,
    D::EnemyLv44_RightBottom,
    D::EnemyLv44_LeftBottom,
    D::EnemyLv44_RightTop,
    D::EnemyLv44_LeftTop,
    D::EnemyLv46TileMoveLeft,
    D::EnemyLv46TileMoveRight,
    D::EnemyLv46TileMoveForword,
    D::EnemyLv46TileMoveBack,
};

// Kept apart from kNoGround because it is asked for Bean tiles only. Adding a bean type to that
// table would have no effect in SetupCurrentTile, which reads it in the Enemy branch alone.
bool BeanGetsNoGround(D dangerType) {
    return dangerType == D::BeanBack6Tile || dangerType == D::BeanDouableJumpTile ||
           dangerType == D::BeanLv42ClownDown;
}

// The TypeVal is looked at first and the tile type only as a fallback, so a SuperJump tile whose
// TypeVal is MoveJumpLeft gets the MoveJumpLeft piece, not Super.
PrefabName JumpPiece(const Tile& tile) {
    switch (static_cast<TileVal>(tile.TypeVal)) {
        case TileVal::MoveJumpLeft:
            return PrefabName::MoveJumpLeft;
        case TileVal::MoveJumpRight:
            return PrefabName::MoveJumpRight;
        case TileVal::BeanLv34Jump1Tile:
            return PrefabName::BeanLv34Jump1Tile;
        default:
            return tile.type == TileType::SuperJump ? PrefabName::Super : PrefabName::Normal;
    }
}

}  // namespace

bool LevelConstructor::GetsNoGround(TileDangerType dangerType) {
    return std::find(kNoGround.begin(), kNoGround.end(), dangerType) != kNoGround.end();
}

// Each non-null tile is created exactly once per call: by the jump branch, by CreateEmptyTile, or
// by SetUpGround at the end. An empty cell is left alone. The segmentHas flags are only ever
// raised here, so they gather over all the cells of a segment and have to be lowered elsewhere
// before the next one.
void LevelConstructor::SetupCurrentTile() {
    Tile* tile = currentTile();
    if (tile == nullptr) {
        return;
    }
    if (!segmentHasMobiles && tile->IsMobile()) {
        segmentHasMobiles = true;
    }
    // A branch that has already created its tile clears this, otherwise SetUpGround would create
    // the same tile a second time.
    bool ground = true;
    switch (tile->type) {
        case TileType::Jump:
        case TileType::SuperJump:
            tile->CreateTile(PrefabType::Jump, JumpPiece(*tile), MaterialName::General, 0.0f);
            ground = false;
            break;
        case TileType::Enemy:
            // Riser and RiserSlider are not in kNoGround, so they reach the second test, raise the
            // segment flag and still get ordinary ground.
            if (GetsNoGround(tile->dangerType)) {
                tile->CreateEmptyTile();
                ground = false;
            } else if (tile->dangerType == D::Riser || tile->dangerType == D::RiserSlider) {
                segmentHasRisers = true;
            }
            break;
        case TileType::Bean:
            if (BeanGetsNoGround(tile->dangerType)) {
                tile->CreateEmptyTile();
                ground = false;
            }
            break;
        default:
            break;
    }
    // Placed after the switch so that jump pieces and empty tiles raise the flag as well as tiles
    // with ground.
    if (tile->IsDangerSpreader) {
        segmentHasDangerSpreaders = true;
    }
    if (ground) {
        SetUpGround(*tile);
    }
}

// Rotation group, slider group, movement limits, then the ground shape, material and creation.
void LevelConstructor::SetUpGround(Tile& tile) {
    const TileSegment& segment = *currentSegment;
    const int32_t row = currentRow;
    const int32_t column = currentCol;
    // All tiles of an unbroken rotating run find the same middle column, so they share one parent.
    // With rotating tiles in columns 1, 2 and 3, tiles 1 and 3 become children of 2, while tile 2
    // finds itself and is skipped. A result of -1 means that no neighbour rotates.
    if (tile.IsNeedRotation) {
        const int32_t parentColumn = FindRotationRarent();
        if (parentColumn != -1 && parentColumn != column) {
            if (Tile* parent = segment.Get(row, parentColumn); parent != nullptr) {
                tile.ConfigureAnimChild(parent->TileIndex());
                parent->ConfigureAnimParent(column);
            }
        }
    }
    // The leftmost slider of the row is the parent of all later ones, and gaps do not matter: with
    // sliders in columns 0, 2 and 4, both 2 and 4 attach to 0. The search stops at the first
    // match, so a tile never attaches to another child in between.
    if (tile.IsSlider && column > 0) {
        for (int32_t i = 0; i < column; ++i) {
            Tile* slider = segment.Get(row, i);
            if (slider != nullptr && slider->IsSlider) {
                tile.ConfigureAnimChild(slider->TileIndex());
                slider->ConfigureAnimParent(column);
                break;
            }
        }
    }
    // Comes after the slider grouping, because SetMovementLimits reads IsAnimChild and
    // AnimParentTileNum to pass the limits on to the parent.
    if (tile.IsSlider || tile.IsRoller) {
        SetMovementLimits(tile);
    }
    // This call has to run even for tiles whose name is replaced below: it refreshes currentSides
    // and marks a tile without joined sides as isolated. The replacements change the name only, so
    // the turns chosen here stay in force.
    float rotations = 0.0f;
    PrefabName name = ChooseCurrentPrefabName(rotations);
    if (tile.animType == TileAnimType::GroundTileLeft || tile.animType == TileAnimType::GroundTileRight ||
        tile.animType == TileAnimType::GroundTileBefore || tile.animType == TileAnimType::GroundTileAfter) {
        name = PrefabName::TileO;
    }
    // The later choice wins: a rotating tile takes TileLv10 even if its animation type has just
    // asked for TileO, and alternate ground further down overrides both.
    if (tile.IsNeedRotation) {
        name = PrefabName::TileLv10;
    }
    MaterialName material = MaterialName::General;
    // A fragile tile fails the first test even when alternate ground is on, so it keeps the shape
    // that fits its neighbours and receives the Fragile material. Alternate ground ignores the
    // neighbours and is turned at random.
    if (LevelDesigner::GenerateAltGround() && tile.IsNotFragile()) {
        rotations = static_cast<float>(Randomizer::GetRandomInt(0, 3));
        name = PrefabName::TileOD;
    } else if (tile.IsFragile) {
        material = MaterialName::Fragile;
    }
    tile.CreateTile(PrefabType::Ground, name, material, rotations);
}

// The nearest blockers left and right in the row bound a slider or roller; rollers beside it
// queue behind one another.
void LevelConstructor::SetMovementLimits(Tile& tile) {
    const TileSegment& segment = *currentSegment;
    const int32_t row = currentRow;
    const int32_t column = currentCol;
    // An empty optional means that nothing bounds the tile on that side, which column 0 could not
    // express, being a valid limit itself.
    std::optional<int32_t> leftLimit;
    std::optional<int32_t> rightLimit;
    std::optional<int32_t> leftQueue;
    std::optional<int32_t> rightQueue;
    for (int32_t i = 0; i < segment.Columns(); ++i) {
        if (i == column) {
            continue;
        }
        Tile* other = segment.Get(row, i);
        bool blocker = false;
        bool queue = false;
        // Sliders and rollers are stopped by different things. A slider passes over empty cells,
        // airborne tiles and other sliders, and stops at the rest. A roller is stopped by an empty
        // cell or a Riser. A tile that is both follows the slider rules.
        if (tile.IsSlider) {
            blocker = other != nullptr && other->IsNotSlider() && other->IsNotAirbourne();
        } else if (other == nullptr) {
            blocker = true;
        } else {
            // A side effect on the neighbours: a roller bars mini pickups from the tiles it scans,
            // from column 0 up to and including the first blocker on its right. Tiles beyond that
            // blocker are not reached.
            other->SetAsCannotHaveMiniPickup();
            blocker = other->dangerType == D::Riser;
            queue = !blocker && other->IsRoller;
        }
        // The scan runs left to right, so a later blocker on the left overwrites an earlier one
        // and the nearest remains, while on the right the first one is the nearest and ends the
        // scan. For a tile in column 3 with blockers in 0, 2 and 4, the limits are 2 and 4.
        if (blocker) {
            if (i < column) {
                leftLimit = i;
            } else {
                rightLimit = i;
                break;
            }
        } else if (queue) {
            // One queue partner is kept for each side, the first one met; a further roller on that
            // side is logged and dropped.
            std::optional<int32_t>& side = i < column ? leftQueue : rightQueue;
            if (side.has_value()) {
                GameLog::Log("LNCN: ERROR: Attempt to queue multiple anims for " + tile.ToString());
            } else {
                side = i;
            }
        }
    }
    // With nothing found the tile keeps its movement settings untouched, as
    // ConfigureMovementLimits is not called with four empty values.
    if (!leftLimit && !rightLimit && !leftQueue && !rightQueue) {
        return;
    }
    // The parent receives the child's limits but not its queues, which belong to this tile alone.
    if (tile.IsAnimChild && (leftLimit || rightLimit)) {
        if (Tile* parent = segment.Get(row, tile.AnimParentTileNum); parent != nullptr) {
            parent->ConfigureMovementLimits(leftLimit, rightLimit, std::nullopt, std::nullopt);
        }
    }
    tile.ConfigureMovementLimits(leftLimit, rightLimit, leftQueue, rightQueue);
}

PrefabName LevelConstructor::ChooseCurrentPrefabName(float& prefabRotations) {
    prefabRotations = 0.0f;
    int32_t sides = 0;
    int32_t corners = 0;
    CalculateCurrentSides(sides, corners);
    auto turns = [&prefabRotations](int32_t count) { prefabRotations = static_cast<float>(count); };
    auto unexpected = [corners](const char* kind) {
        GameLog::Log(engine::Format(
            "LVCN: ERROR: unexpected number of emptyCorners for {0}-type tile of: {1} ({2} {3})", kind,
            corners, currentRow, currentCol));
    };
    switch (sides) {
        case 0:
            switch (corners) {
                case 0:
                    return PrefabName::TileX;
                case 1:
                    turns(RotationsForCorner(true));
                    return PrefabName::TileX1;
                case 2:
                    // Two open corners either share a side (X2a) or lie diagonally (X2b), and
                    // these are separate pieces because no turn changes one into the other.
                    if (CornersAreAdjacent()) {
                        turns(RotationsForX2a());
                        return PrefabName::TileX2a;
                    }
                    turns(RotationsForX2b());
                    return PrefabName::TileX2b;
                case 3:
                    turns(RotationsForCorner(false));
                    return PrefabName::TileX3;
                case 4:
                    return PrefabName::TileX4;
                default:
                    unexpected("X");
                    return PrefabName::TileX;
            }
        case 1: {
            // The corners beside the open side no longer count, so at most the two opposite ones
            // are left. With the top open, side is 0 and the corners left are bottom right (index
            // 1) and bottom left (index 2); index 2 equals (0 + 2) % 4 and gives T1b, index 1
            // gives T1a.
            const int32_t side = RotationsForSide(true);
            turns(side);
            switch (corners) {
                case 0:
                    return PrefabName::TileT;
                case 1:
                    return RotationsForCorner(true) == (side + 2) % 4 ? PrefabName::TileT1b
                                                                      : PrefabName::TileT1a;
                case 2:
                    return PrefabName::TileT2;
                default:
                    unexpected("T");
                    return PrefabName::TileT;
            }
        }
        case 2:
            if (CurrentSidesAreAdjacent()) {
                turns(RotationsForL());
                switch (corners) {
                    case 0:
                        return PrefabName::TileL;
                    case 1:
                        return PrefabName::TileL1;
                    default:
                        unexpected("L");
                        return PrefabName::TileL;
                }
            }
            turns(RotationsForI());
            return PrefabName::TileI;
        case 3:
            // Three sides are open here, so the turn is taken from the single joined side instead.
            turns(RotationsForSide(false));
            return PrefabName::TileD;
        default:
            if (Tile* tile = currentTile(); tile != nullptr) {
                tile->SetAsIsolated(true);
            }
            return PrefabName::TileO;
    }
}

// A root from the root pool, under the world parent, configured as the tile of that cell.
Tile* LevelConstructor::MakeAsset(int32_t typeVal, float segmentOffset, int32_t segmentNum, int32_t rowNum,
                                  int32_t tileNum, bool tileFlipped, const TileAttributes& attributes) {
    // Returns null when the pool yields no root or the root carries no Tile; in the second case
    // the root goes back first, so it is not lost to the pool.
    engine::Transform* root = BufferManager::GetGeo(PrefabType::Root, PrefabName::Root);
    if (root == nullptr) {
        return nullptr;
    }
    // A pooled root may still hold the rotation of its last use.
    root->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 0.0f));
    Tile* tile = TransformUtils::Component<Tile>(root);
    if (tile == nullptr) {
        BufferManager::GiveGeo(root, PrefabID(PrefabType::Root, PrefabName::Root), true);
        return nullptr;
    }
    tile->transform()->SetParent(worldParent.Get(), true);
    // Half a unit is added to reach the middle of the cell: tileNum 2 gives x 2.5, and rowNum 4
    // with a segment offset of 20 gives y 24.5. The depth is whatever the root has once it is
    // parented.
    const float posX = static_cast<float>(tileNum) + 0.5f;
    const float posY = static_cast<float>(rowNum) + segmentOffset + 0.5f;
    const float posZ = root->position().z;
    try {
        tile->SetAttributes(root->gameObject(), segmentOffset, segmentNum, rowNum, tileNum, posX, posY, posZ,
                            typeVal, tileFlipped, attributes.type, attributes.groundType,
                            attributes.pickupType, attributes.dangerType, attributes.animType,
                            attributes.direction, attributes.edge, attributes.animValue);
    } catch (...) {
        tile->ResetTile();  // the root goes back unused: no tile stays in use outside a grid
        BufferManager::GiveGeo(root, PrefabID(PrefabType::Root, PrefabName::Root), true);
        throw;
    }
    return tile;
}

}  // namespace game
