#include "level/LevelLoader.h"

#include <memory>
#include <utility>

#include "engine/assets/TextAsset.h"
#include "engine/scene/Debug.h"
#include "framework/ResourceCache.h"
#include "level/track/LevelDesigner.h"
#include "level/GameManagerState.h"

namespace game {
namespace {

int32_t DifficultyOf(SegmentTracker::SegmentType type, int32_t worldNum) {
    return type == SegmentTracker::SegmentType::Start ? 0 : worldNum - 1;
}

}  // namespace

bool LevelLoader::ReadLevelBuckets(bool /*fromCheckpoint*/, int32_t /*startRow*/) {
    const int32_t worldNum = GameManagerState::WorldNum;
    if (worldNum == s_readWorld) {
        return s_readComplete;
    }
    s_read.clear();
    s_readWorld = worldNum;
    bool complete = true;
    for (SegmentType type : {SegmentType::Start, SegmentType::Level, SegmentType::End}) {
        const std::string path = BucketPath(worldNum, type);
        std::shared_ptr<engine::TextAsset> asset = ResourceCache::Load<engine::TextAsset>(path);
        if (asset == nullptr) {
            if (type != SegmentType::Start) {
                engine::Debug::LogError("LVLD: ERROR: World " + std::to_string(worldNum) + " has no " +
                                        ToString(type) + " bucket at \"" + path + "\"");
                complete = false;
            }
            continue;
        }
        std::optional<LevelBucket> bucket = ReadBucketText(asset->text(), worldNum, type);
        ResourceCache::Unload({path});
        if (!bucket) {
            complete = complete && type == SegmentType::Start;
            continue;
        }
        s_read.push_back(std::move(*bucket));
    }
    s_readComplete = complete;
    return complete;
}

void LevelLoader::LoadLevelBuckets(bool fromCheckpoint, int32_t startRow) {
    s_fromCheckpoint = fromCheckpoint;
    s_startRow = fromCheckpoint ? startRow : 0;
    s_loaded.clear();
    for (const LevelBucket& bucket : s_read) {
        std::vector<LevelBucket::Segment> segments;
        segments.reserve(static_cast<size_t>(bucket.Length()));
        for (int32_t i = 0; i < bucket.Length(); ++i) {
            segments.push_back(bucket.Get(i));
        }
        s_loaded.emplace_back(bucket.Type(), bucket.Difficulty(), std::move(segments));
    }
}

void LevelLoader::Reset() {
    s_chosenTiles = SegmentTiles();
    s_chosenType = SegmentType::Start;
    s_chosenDifficulty = 0;
    s_chosenIndex = 0;
    s_chosenBucketLength = 0;
    s_chosenStart = 0;
    for (LevelBucket& bucket : s_loaded) {
        bucket.ClearPrevious();
    }
}

void LevelLoader::ChooseSegment(int32_t segmentsTravelled, float /*segmentOffset*/,
                                std::optional<SegmentType> forcedType) {
    const int32_t endRow = GameManagerState::TileBoard.GetEndRow();
    SegmentID choice;
    if (segmentsTravelled == 0 && LevelDesigner::RandomStart()) {
        choice = SegmentID(SegmentType::Start, 0);
    } else if (forcedType) {
        choice = SegmentID(*forcedType, *forcedType == SegmentType::End ? GameManagerState::WorldIndex() : 0);
    } else {
        choice = LevelDesigner::GetSegmentChoice(segmentsTravelled, endRow);
    }
    s_chosenType = choice.Type;
    s_chosenDifficulty = choice.Difficulty;
    s_chosenStart = endRow;

    LevelBucket* bucket = nullptr;
    for (LevelBucket& candidate : s_loaded) {
        if (candidate.Type() == choice.Type && candidate.Difficulty() == choice.Difficulty) {
            bucket = &candidate;
            break;
        }
    }
    const int32_t index = bucket == nullptr ? -1 : bucket->PickSegment(GameManagerState::WorldIndex());
    if (index < 0) {
        // One empty row keeps the track growing, so a missing bucket never stalls the run.
        engine::Debug::LogError("LVLD: ERROR: No segment for " + choice.ToString() + " (" +
                                choice.TypeAsString() + " difficulty " + choice.DifficultyAsString() +
                                ") in world " + std::to_string(GameManagerState::WorldNum));
        s_chosenTiles = SegmentTiles(1, LevelBucket::kLanes);
        s_chosenIndex = 0;
        s_chosenBucketLength = bucket == nullptr ? 0 : bucket->Length();
        return;
    }
    s_chosenIndex = index;
    s_chosenBucketLength = bucket->Length();
    s_chosenTiles = bucket->Get(index).tiles;
}

const LevelBucket* LevelLoader::GetBucket(SegmentType type, int32_t difficulty) {
    for (const LevelBucket& bucket : s_loaded) {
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

void LevelLoader::ClearForTests() {
    s_read.clear();
    s_readWorld = 0;
    s_readComplete = false;
    s_loaded.clear();
    s_fromCheckpoint = false;
    s_startRow = 0;
    Reset();
}

}  // namespace game
