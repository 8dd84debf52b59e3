#include "level/track/TrackHooks.h"

#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/TileExternals.h"
#include "level/track/LevelDesigner.h"
#include "level/track/SegmentTracker.h"

namespace game {

void InstallTrackHooks() {
    TileExternals::GetTile = [](mathutils::IntTrio index) -> Tile* {
        return GameManagerState::TileBoard.Has(index) ? GameManagerState::TileBoard.Get(index) : nullptr;
    };
    TileExternals::GetSegmentOffset = [](int32_t segment) { return SegmentTracker::GetSegmentOffset(segment); };
    TileExternals::CurrentWorldThemeNumber = [] { return LevelDesigner::CurrentWorldThemeNumber(); };
    TileExternals::GenerateTrees = [] { return LevelDesigner::GenerateTrees(); };
    TileExternals::GeneratePyramids = [] { return LevelDesigner::GeneratePyramids(); };
    TileExternals::GenerateHammers = [] { return LevelDesigner::GenerateHammers(); };
    TileExternals::GenerateSlashers = [] { return LevelDesigner::GenerateSlashers(); };
    TileExternals::GenerateHammersAndSlashers = [] { return LevelDesigner::GenerateHammersAndSlashers(); };
    TileExternals::GenerateTowers = [] { return LevelDesigner::GenerateTowers(); };
    TileExternals::GenerateTeslas = [] { return LevelDesigner::GenerateTeslas(); };
    TileExternals::GenerateBuildings = [] { return LevelDesigner::GenerateBuildings(); };
    TileExternals::GenerateFloodLights = [] { return LevelDesigner::GenerateFloodLights(); };
    TileExternals::GetGeo = [](const PrefabID& id) { return BufferManager::GetGeo(id); };
    TileExternals::HoldGeo = [](engine::Transform* instance, bool hidden) { BufferManager::HoldGeo(instance, hidden); };
}

}  // namespace game
