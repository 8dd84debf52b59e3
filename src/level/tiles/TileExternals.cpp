#include "level/tiles/TileExternals.h"

namespace game {

void TileExternals::ResetForTests() {
    DisableSounds = false;
    DisableMaterialSwitching = false;
    restoreAnimInSitu = false;
    debugBallKilled = false;
    GameStarted = nullptr;
    GetSound = nullptr;
    ApplyScoreFor = nullptr;
    BallIsSecondFloorRolling = nullptr;
    ShakeCamera = nullptr;
    GetTile = nullptr;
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
    GetMaterial = nullptr;
}

}  // namespace game
