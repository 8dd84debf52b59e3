// Building one segment: the level loader chooses it, every cell is decided, every tile set up,
// the shaping passes run, and the segment is recorded with the tracker.
#include <utility>

#include "engine/scene/GameObject.h"
#include "foundation/Randomizer.h"
#include "level/LevelLoader.h"
#include "level/pools/BufferManager.h"
#include "level/pools/GeoBuffer.h"
#include "level/tiles/Tile.h"
#include "level/track/LevelConstructor.h"

namespace game {

// The parameter has been moved from by the time the body runs, so the sizes are read from the
// member Segment. A null grid counts as 0 by 0 and ends where it starts; 12 rows at offset 20 end
// at 32.
LevelConstructor::SegmentData::SegmentData(SegmentGrid segment, int32_t segmentNum, float segmentOffset)
    : Segment(std::move(segment)), Number(segmentNum) {
    TilesHigh = Segment != nullptr ? Segment->Rows() : 0;
    TilesWide = Segment != nullptr ? Segment->Columns() : 0;
    EndPosition = segmentOffset + static_cast<float>(TilesHigh);
}

// Answers for the cell that CreateSegment's set-up loop last stored in currentRow and currentCol.
Tile* LevelConstructor::currentTile() {
    return currentSegment != nullptr ? currentSegment->Get(currentRow, currentCol) : nullptr;
}

LevelConstructor::SegmentData LevelConstructor::CreateSegment(int32_t segmentsTravelled, float segmentOffset,
                                                              std::optional<SegmentType> forcedType) {
    // The shaping passes return early on these flags, so values left from the previous segment
    // would make them run for nothing.
    segmentHasMobiles = false;
    segmentHasRisers = false;
    segmentHasDangerSpreaders = false;
    // Segment 0 begins a new world. The tracker must be emptied before AddSegment below, because
    // it files offsets in order of arrival and expects number 0 at index 0.
    if (segmentsTravelled == 0) {
        if (engine::Transform* old = worldParent.Get(); old != nullptr) {
            old->gameObject()->SetName(old->gameObject()->name + "OLD");
        }
        worldParent = engine::GameObject::Create("_World")->transform();
        // Every pooled root can stand under the world at once: placing tiles during play must
        // not grow its child list.
        const std::shared_ptr<BufferManager::GeoBuffer>* roots =
            BufferManager::geoBuffers().Find(PrefabName::Root);
        worldParent->ReserveChildren(roots != nullptr && *roots != nullptr ? (*roots)->Size : 0);
        SegmentTracker::Reset();
    }
    // Everything read through the Chosen calls below describes this choice, so it has to come
    // first.
    LevelLoader::ChooseSegment(segmentsTravelled, segmentOffset, forcedType);
    const int32_t rows = LevelLoader::ChosenSegmentLength();
    const int32_t columns = LevelLoader::ChosenSegmentWidth();
    currentSegment = TileSegment::Take(rows, columns);
    // One coin toss serves the whole segment, and only a segment that may be mirrored gets one.
    const bool flipped = LevelLoader::ChosenSegmentCanFlip() ? Randomizer::FlipACoin() : false;
    const SegmentTiles& source = LevelLoader::ChosenSegmentTiles();
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            const int32_t lane = flipped ? columns - 1 - c : c;
            currentSegment->Set(
                r, c,
                DecideType(source(rows - 1 - r, lane), segmentOffset, segmentsTravelled, r, c, flipped));
        }
    }
    // Set-up waits for a second walk so that the grid is complete, with every neighbour in place,
    // when the first tile is set up.
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            if (currentSegment->Get(r, c) != nullptr) {
                currentRow = r;
                currentCol = c;
                SetupCurrentTile();
            }
        }
    }
    TryColorMobileSections();
    TryBlockRisers();
    TrySpreadDangers();
    SegmentTracker::AddSegment(segmentsTravelled, LevelLoader::ChosenType(), LevelLoader::ChosenDifficulty(),
                               LevelLoader::ChosenSegmentIndex(), rows, segmentOffset,
                               LevelLoader::ChosenSegmentBucketLength(), flipped);
    return SegmentData(currentSegment, segmentsTravelled, segmentOffset);
}

// The tracker is left alone here; building segment 0 resets it.
void LevelConstructor::ResetForTests() {
    worldParent.Reset();  // the tiles under it are pooled roots: the pools own them
    currentSegment.reset();
    currentRow = 0;
    currentCol = 0;
    currentSides.fill(false);
    segmentHasMobiles = false;
    segmentHasRisers = false;
    segmentHasDangerSpreaders = false;
}

}  // namespace game
