/*
 * Looks up shared materials by name for tiles, and returns the static hooks and flags to their
 * unset state so one test's setup does not leak into the next.
 */
#include "level/tiles/TileExternals.h"

#include "level/tiles/TileTrackLink.h"
#include "render/materials/MaterialManager.h"

namespace game {

std::shared_ptr<engine::Material> TileExternals::Material(MaterialName name) {
    auto& materials = MaterialManager::Materials();
    // Testing the key first keeps the index below to names that are present; an absent one yields
    // null, which callers must handle.
    if (!materials.ContainsKey(name)) {
        return nullptr;
    }
    return materials[name];
}

void TileExternals::ResetForTests() {
    DisableSounds = false;
    DisableMaterialSwitching = false;
    restoreAnimInSitu = false;
    debugBallKilled = false;
    // Assigning nullptr empties a std::function, so afterwards ThemeNumber() returns 0, for
    // example.
    GameStarted = nullptr;
    GetSound = nullptr;
    ApplyScoreFor = nullptr;
    BallIsSecondFloorRolling = nullptr;
    ShakeCamera = nullptr;
    GetTile = nullptr;
    TileTrackLink::ResetForTests();  // the grid's other services go with it
    GetSegmentOffset = nullptr;
    CurrentWorldThemeNumber = nullptr;
    GenerateTrees = nullptr;
    GeneratePyramids = nullptr;
    GenerateHammers = nullptr;
    GenerateSlashers = nullptr;
    GenerateHammersAndSlashers = nullptr;
    GenerateTowers = nullptr;
    GenerateTeslas = nullptr;
    GenerateBuildings = nullptr;
    GenerateFloodLights = nullptr;
    GetGeo = nullptr;
    HoldGeo = nullptr;
    GiveGeo = nullptr;
}

}  // namespace game
