/*
 * Fills the static hooks of TileExternals and TileTrackLink with lambdas that forward to the tile
 * board, segment tracker, level constructor, level designer and geometry pools. Tile code can thus
 * reach the track without including its headers. The lambdas capture nothing and look up their
 * target at each call, so one installation keeps following the board and world as they change.
 * Tile code that uses a hook has to run after the installation.
 */
#include "level/track/TrackHooks.h"

#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileTrackLink.h"
#include "level/track/LevelConstructor.h"
#include "level/track/LevelDesigner.h"
#include "level/track/SegmentTracker.h"

namespace game {

void InstallTrackHooks() {
    TileExternals::GetTile = [](mathutils::IntTrio index) -> Tile* {
        // An index the board does not have yields null instead of reaching Get, so users of this
        // hook must expect null.
        return GameManagerState::TileBoard.Has(index) ? GameManagerState::TileBoard.Get(index) : nullptr;
    };
    TileExternals::GetSegmentOffset = [](int32_t segment) {
        return SegmentTracker::GetSegmentOffset(segment);
    };
    // The designer is asked at each call; storing the value here would freeze the world that was
    // current at installation.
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
    TileTrackLink::IsValidIndex = [](mathutils::IntTrio index) {
        return GameManagerState::TileBoard.IsValidIndex(index);
    };
    TileTrackLink::SetTile = [](mathutils::IntTrio index, Tile* tile) {
        GameManagerState::TileBoard.Set(index, tile);
    };
    TileTrackLink::FillTileSection = [](mathutils::IntTrio index, std::vector<mathutils::IntTrio>& section) {
        // Cleared first so that a vector reused by the caller carries nothing over from an earlier
        // section.
        section.clear();
        LevelConstructor::ConnectTiles(section, index);
    };
    TileTrackLink::CreateFakeTile = [](mathutils::IntTrio oldIndex, mathutils::IntTrio newIndex) {
        return LevelConstructor::CreateFakeTile(oldIndex, newIndex);
    };
    TileTrackLink::CurrentSegmentRowCount = [] {
        const TileSegment* grid = GameManagerState::TileBoard.GetCurrentSegmentGrid();
        // Without a current segment the count is 0, so a loop over the rows does nothing.
        return grid != nullptr ? grid->Rows() : 0;
    };
    TileExternals::GetGeo = [](const PrefabID& id) { return BufferManager::GetGeo(id); };
    TileExternals::HoldGeo = [](engine::Transform* instance, bool hidden) {
        BufferManager::HoldGeo(instance, hidden);
    };
    // The id should be the one the instance was fetched with, as MakeAsset does when it returns a
    // root.
    TileExternals::GiveGeo = [](engine::Transform* instance, const PrefabID& id, bool hidden) {
        BufferManager::GiveGeo(instance, id, hidden);
    };
}

}  // namespace game
