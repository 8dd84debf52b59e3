/*
 * Reads a world's segment buckets, prepares them for a run and chooses the segment the track grows
 * by next. The calls build on each other: ReadLevelBuckets fills read_ for the current world,
 * LoadLevelBuckets makes fresh run copies in loaded_, Reset prepares those for picking, and
 * ChooseSegment then picks from them. Each choice is left in the chosen fields, tiles included,
 * until the next choice or Reset. A missing or unreadable bucket is logged and shows in the result
 * of the read, yet the buckets that could be read stay usable.
 */
#include "level/LevelLoader.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/assets/TextAsset.h"
#include "engine/scene/Debug.h"
#include "framework/ResourceCache.h"
#include "level/track/LevelDesigner.h"
#include "level/GameManagerState.h"
#include "level/track/TileGrid.h"
#include "level/track/TileSegment.h"

namespace game {
namespace {

// Start buckets share difficulty 0 in all worlds; the others use the world's zero-based number, so
// world 7 reads its Level and End buckets as difficulty 6. ChooseSegment must ask with the same
// numbers or it finds no bucket.
int32_t DifficultyOf(SegmentTracker::SegmentType type, int32_t worldNum) {
    return type == SegmentTracker::SegmentType::Start ? 0 : worldNum - 1;
}

}  // namespace

bool LevelLoader::ReadLevelBuckets(bool /*fromCheckpoint*/, int32_t /*startRow*/) {
    const int32_t worldNum = GameManagerState::WorldNum;
    // A failed read is remembered as well: asking again for the same world returns false without
    // touching the files. Only the last world is kept, so going to another world and back reads
    // afresh.
    if (worldNum == readWorld_) {
        return readComplete_;
    }
    read_.clear();
    readWorld_ = worldNum;
    bool complete = true;
    for (SegmentType type : {SegmentType::Start, SegmentType::Level, SegmentType::End}) {
        const std::string path = BucketPath(worldNum, type);
        std::shared_ptr<engine::TextAsset> asset = ResourceCache::Load<engine::TextAsset>(path);
        if (asset == nullptr) {
            // A world may do without a Start bucket; Level and End are required. The loop goes on
            // after a failure, so one read logs the problems of all three types.
            if (type != SegmentType::Start) {
                engine::Debug::LogError("LVLD: ERROR: World " + std::to_string(worldNum) + " has no " +
                                        ToString(type) + " bucket at \"" + path + "\"");
                complete = false;
            }
            continue;
        }
        std::optional<LevelBucket> bucket = ReadBucketText(asset->text(), worldNum, type);
        // The bucket holds its own tile numbers by now, so the cached text is no longer needed,
        // whether it parsed or not.
        ResourceCache::Unload({path});
        if (!bucket) {
            // A Start text that cannot be read leaves the result as it was; for Level or End it
            // makes the read incomplete.
            complete = complete && type == SegmentType::Start;
            continue;
        }
        read_.push_back(std::move(*bucket));
    }
    readComplete_ = complete;
    return complete;
}

// Copies from memory, so replaying a world needs no file. The new buckets hold no picks yet: Reset
// must follow before play.
void LevelLoader::LoadLevelBuckets(bool fromCheckpoint, int32_t startRow) {
    fromCheckpoint_ = fromCheckpoint;
    // A start row counts only for a run from a checkpoint; otherwise it is 0.
    startRow_ = fromCheckpoint ? startRow : 0;
    loaded_.clear();
    for (const LevelBucket& bucket : read_) {
        std::vector<LevelBucket::Segment> segments;
        segments.reserve(static_cast<size_t>(bucket.Length()));
        for (int32_t i = 0; i < bucket.Length(); ++i) {
            segments.push_back(bucket.Get(i));
        }
        // Built from copied segments because a bucket itself cannot be copied: it owns its pick
        // lists through unique_ptr.
        loaded_.emplace_back(bucket.Type(), bucket.Difficulty(), std::move(segments));
    }
}

void LevelLoader::Reset() {
    chosenTiles_ = SegmentTiles();
    chosenType_ = SegmentType::Start;
    chosenDifficulty_ = 0;
    chosenIndex_ = 0;
    chosenBucketLength_ = 0;
    chosenStart_ = 0;
    // A run's first picks from a bucket and its largest segments come during play, where a frame
    // must not allocate: their lists and cells are made now.
    int32_t largestCells = 0;
    for (LevelBucket& bucket : loaded_) {
        bucket.ClearPrevious();
        bucket.PreparePicks(GameManagerState::WorldIndex());
        largestCells = std::max(largestCells, bucket.LargestSegmentCells());
    }
    TileSegment::Reserve(TileGrid::kSlots + 1, largestCells);
    // Must come after chosenTiles_ is emptied above, since that assignment may give up the old
    // storage. With this room, copying the largest segment in ChooseSegment needs no new memory.
    chosenTiles_.Reserve(static_cast<size_t>(largestCells));
}

void LevelLoader::ChooseSegment(int32_t segmentsTravelled, float /*segmentOffset*/,
                                std::optional<SegmentType> forcedType) {
    const int32_t endRow = GameManagerState::TileBoard.GetEndRow();
    SegmentID choice;
    if (segmentsTravelled == 0 && LevelDesigner::RandomStart()) {
        choice = SegmentID(SegmentType::Start, 0);
    } else if (forcedType) {
        // Only End buckets are looked up by world here, matching the difficulty they were read
        // with; a forced Start asks for 0.
        choice = SegmentID(*forcedType, *forcedType == SegmentType::End ? GameManagerState::WorldIndex() : 0);
    } else {
        choice = LevelDesigner::GetSegmentChoice(segmentsTravelled, endRow);
    }
    // Recorded before the lookup, so these fields describe the request even when no segment is
    // found. The new segment begins at the board's present end row.
    chosenType_ = choice.Type;
    chosenDifficulty_ = choice.Difficulty;
    chosenStart_ = endRow;

    LevelBucket* bucket = nullptr;
    for (LevelBucket& candidate : loaded_) {
        if (candidate.Type() == choice.Type && candidate.Difficulty() == choice.Difficulty) {
            bucket = &candidate;
            break;
        }
    }
    // -1 covers two cases: no bucket of that type and difficulty, or a bucket whose segments all
    // have weight 0 in this world.
    const int32_t index = bucket == nullptr ? -1 : bucket->PickSegment(GameManagerState::WorldIndex());
    if (index < 0) {
        // One empty row keeps the track growing, so a missing bucket never stalls the run.
        engine::Debug::LogError("LVLD: ERROR: No segment for " + choice.ToString() + " (" +
                                choice.TypeAsString() + " difficulty " + choice.DifficultyAsString() +
                                ") in world " + std::to_string(GameManagerState::WorldNum));
        chosenTiles_ = SegmentTiles(1, LevelBucket::kLanes);
        chosenIndex_ = 0;
        // The length tells the two cases apart: 0 for a missing bucket, its segment count for one
        // without a usable segment.
        chosenBucketLength_ = bucket == nullptr ? 0 : bucket->Length();
        return;
    }
    chosenIndex_ = index;
    chosenBucketLength_ = bucket->Length();
    // A copy, so the chosen tiles outlast the bucket when loaded_ is rebuilt.
    chosenTiles_ = bucket->Get(index).tiles;
}

// The pointer holds until loaded_ is next cleared or refilled; nullptr means no such bucket is
// loaded.
const LevelBucket* LevelLoader::GetBucket(SegmentType type, int32_t difficulty) {
    for (const LevelBucket& bucket : loaded_) {
        if (bucket.Type() == type && bucket.Difficulty() == difficulty) {
            return &bucket;
        }
    }
    return nullptr;
}

std::string LevelLoader::BucketPath(int32_t worldNum, SegmentType type) {
    return std::string(kBucketFolder) + std::to_string(worldNum) + "/" + ToString(type);
}

std::optional<LevelBucket> LevelLoader::ReadBucketText(std::string_view stored, int32_t worldNum,
                                                       SegmentType type) {
    const int32_t difficulty = DifficultyOf(type, worldNum);
    // Only Level texts are stored enciphered; Start and End texts go to the parser as they are.
    if (type != SegmentType::Level) {
        return LevelBucket::Read(stored, worldNum, type, difficulty);
    }
    const std::optional<std::string> clear = LevelBucket::Decipher(stored);
    if (!clear) {
        engine::Debug::LogError("LVLD: ERROR: World " + std::to_string(worldNum) + " " + ToString(type) +
                                " bucket refused at line 1: the text does not decipher");
        return std::nullopt;
    }
    return LevelBucket::Read(*clear, worldNum, type, difficulty);
}

// Reset comes last, when loaded_ is already empty: it then has no buckets to prepare and only puts
// the chosen fields back.
void LevelLoader::ClearForTests() {
    read_.clear();
    readWorld_ = 0;
    readComplete_ = false;
    loaded_.clear();
    fromCheckpoint_ = false;
    startRow_ = 0;
    Reset();
}

}  // namespace game
