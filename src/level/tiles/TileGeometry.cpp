/*
 * Records on a tile which prefab, material and addition it has and how it takes part in a shared
 * animation, and hands the showing itself to TileDisplay. The creating and changing methods go
 * through SetupTilePrefab or AddAdditionPrefabToTile, which derive the animation type and pickup
 * flags from the chosen prefab. ConfigureAnimChild rewrites animType, so the type has to be
 * settled before a tile is made a child. ScorePickup reports a taken pickup through the hooks in
 * TileExternals and does nothing once IsScored is set.
 */
#include "engine/runtime/Format.h"
#include "foundation/GameLog.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileDisplay.h"
#include "level/tiles/TileExternals.h"

namespace game {

// Choosing the geometry is data only; taking it from the pools happens when the row is shown.

void Tile::CreateTile(PrefabType prefabType, PrefabName prefabName, game::MaterialName materialName,
                      float prefabRotations) {
    geoRotations = prefabRotations;
    SetupTilePrefab(prefabType, prefabName, materialName);
    // AdditionPrefabID must already be filled in when HasAddition is true: the call only derives
    // flags from it.
    if (HasAddition) {
        AddAdditionPrefabToTile();
    }
}

// Six prefab names imply an animation and overwrite animType. For any other name animType keeps
// its value, so a slider type given earlier survives a change of prefab type.
void Tile::SetupTilePrefab(PrefabType prefabType, PrefabName prefabName, game::MaterialName materialName) {
    MaterialName = materialName;
    PrefabID = game::PrefabID(prefabType, prefabName);
    switch (prefabName) {
        case PrefabName::MoveJumpLeft:
            animType = TileAnimType::MoveJumpLeft;
            break;
        case PrefabName::MoveJumpRight:
            animType = TileAnimType::MoveJumpRight;
            break;
        case PrefabName::GroundTileLeft:
            animType = TileAnimType::GroundTileLeft;
            break;
        case PrefabName::GroundTileRight:
            animType = TileAnimType::GroundTileRight;
            break;
        case PrefabName::GroundTileBefore:
            animType = TileAnimType::GroundTileBefore;
            break;
        case PrefabName::GroundTileAfter:
            animType = TileAnimType::GroundTileAfter;
            break;
        default:
            break;
    }
}

// Clears the ground prefab only: a pickup on an empty tile sets the same flags as one on ground,
// and MaterialName and animType stay as they were.
void Tile::CreateEmptyTile() {
    PrefabID = game::PrefabID::Null;
    if (HasAddition) {
        AddAdditionPrefabToTile();
    }
}

// Takes the name from the current PrefabID, so the tile needs its prefab set before its type can
// be changed.
void Tile::ChangePrefabTypeTo(PrefabType newPrefabType) {
    SetupTilePrefab(newPrefabType, PrefabID.prefabName, MaterialName);
}

void Tile::ChangePrefabTypeTo(PrefabType newPrefabType, game::MaterialName newMaterialName) {
    SetupTilePrefab(newPrefabType, PrefabID.prefabName, newMaterialName);
}

void Tile::AddToTile(PrefabType prefabType, PrefabName prefabName) {
    AdditionPrefabID = game::PrefabID(prefabType, prefabName);
    HasAddition = true;
    AddAdditionPrefabToTile();
}

void Tile::AddAdditionPrefabToTile() {
    switch (AdditionPrefabID.prefabType) {
        case PrefabType::Enemy:
        case PrefabType::Arrow:
        case PrefabType::LaserTrigger:
        case PrefabType::Bean:
        case PrefabType::BackwardQuery:
            break;
        case PrefabType::Pickup:
            HasPickup = true;
            CanHaveMiniPickup = false;
            break;
        default:
            // An unexpected type is only logged: HasAddition and AdditionPrefabID stay set.
            GameLog::Log(
                engine::Format("TILE: ERROR: Attempt to add unexpected addition of {0} to Tile {1} - "
                               "check Tile.AddAdditionPrefabToTile() function's logic",
                               AdditionPrefabID.ToString(), ToString()));
            break;
    }
}

void Tile::Display() {
    TileDisplay::Display(*this);
}

void Tile::ApplyRotationParent() {
    TileDisplay::ApplyRotationParent(*this);
}

// A slider type becomes its plain counterpart, as RiserSlider becomes Riser. Call it once per
// tile: a second call would find Riser, which has no case here, and set IsAnimSkipped.
void Tile::ConfigureAnimChild(int32_t animParentTileNum) {
    AnimParentTileNum = animParentTileNum;
    IsAnimChild = true;
    switch (animType) {
        case TileAnimType::RiserSlider:
            animType = TileAnimType::Riser;
            break;
        case TileAnimType::TowerSlider:
            animType = TileAnimType::Tower;
            break;
        case TileAnimType::TreeSlider:
            animType = TileAnimType::Tree;
            break;
        case TileAnimType::PalmTreeSlider:
            animType = TileAnimType::PalmTree;
            break;
        case TileAnimType::PyramidSlider:
            animType = TileAnimType::Pyramid;
            break;
        case TileAnimType::PillarSlider:
            animType = TileAnimType::Pillar;
            break;
        case TileAnimType::LaserSlider:
            animType = TileAnimType::Laser;
            break;
        case TileAnimType::SpotlightSlider:
            animType = TileAnimType::Spotlight;
            break;
        case TileAnimType::PickupSlider:
            animType = TileAnimType::Pickup;
            break;
        case TileAnimType::StarSlider:
            animType = TileAnimType::Star;
            break;
        case TileAnimType::EnemyPokerTreeSlider:
            animType = TileAnimType::EnemyPokerTree;
            break;
        // These keep their type as children; without the case they would reach the default and be
        // skipped.
        case TileAnimType::Rotation:
        case TileAnimType::EnemyJumpFromL1:
        case TileAnimType::EnemyJumpFromR1:
        case TileAnimType::LeaningGeneralCube3:
        case TileAnimType::EnemyLeaningRiser:
        case TileAnimType::EnemyLeaningTower:
            break;
        case TileAnimType::Roller:
        case TileAnimType::ChristmasManRoller:
            alternateAnim = Tri(true, false);
            break;
        default:
            IsAnimSkipped = true;
            break;
    }
}

// Keeps the farthest child's distance, whatever the order of calls: with Index.z 1, children 3 and
// then 2 give 2 and then 1, and animChildrenTotal stays 2.
void Tile::ConfigureAnimParent(int32_t animChildTileNum) {
    int32_t d = animChildTileNum - Index.z;
    if (!IsAnimParent) {
        IsAnimParent = true;
        animChildrenTotal = d;
    } else if (d > animChildrenTotal) {
        animChildrenTotal = d;
    }
}

// Limits only tighten over repeated calls: left limits 0 and then 2 leave 2, right limits 4 and
// then 3 leave 3, and an absent limit changes nothing. The queues are replaced at each call, even
// by absent ones.
void Tile::ConfigureMovementLimits(std::optional<int32_t> leftLimit, std::optional<int32_t> rightLimit,
                                   std::optional<int32_t> leftQueue, std::optional<int32_t> rightQueue) {
    if (!leftAnimLimit.has_value()) {
        leftAnimLimit = leftLimit;
    } else if (leftLimit.has_value() && *leftLimit > *leftAnimLimit) {
        leftAnimLimit = leftLimit;
    }
    if (!rightAnimLimit.has_value()) {
        rightAnimLimit = rightLimit;
    } else if (rightLimit.has_value() && *rightLimit < *rightAnimLimit) {
        rightAnimLimit = rightLimit;
    }
    // A roller gets its two queues swapped, while its limits keep their sides.
    if (IsRoller) {
        leftAnimQueue = rightQueue;
        rightAnimQueue = leftQueue;
    } else {
        leftAnimQueue = leftQueue;
        rightAnimQueue = rightQueue;
    }
}

// The guard keeps a pickup from scoring twice. Both flags are set even when a hook is unset or
// there is no addition geometry.
void Tile::ScorePickup() {
    if (IsScored) {
        return;
    }
    if (TileExternals::ApplyScoreFor) {
        TileExternals::ApplyScoreFor(pickupType, CrownIndex);
    }
    if (TileExternals::HoldGeo && m_AdditionTransform) {
        TileExternals::HoldGeo(m_AdditionTransform.Get(), true);
    }
    IsAdditionDisplayed = false;
    IsScored = true;
}

}  // namespace game
