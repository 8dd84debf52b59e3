#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "level/LevelBucket.h"
#include "level/track/SegmentTracker.h"

namespace game {

// The current level's buckets and the segment chosen from them for the next piece of track.
// Buckets are text assets "Levels/World<n>/Start", ".../Level" and ".../End"; the Level bucket
// is stored DES-enciphered as Base64. A Start bucket exists only for worlds that start at
// random. Used through its static members only.
class LevelLoader {
public:
    using SegmentType = SegmentTracker::SegmentType;

    // Reads the current world's buckets (kept while the world stays the same); answers whether
    // its Level and End buckets are there. A refused or missing bucket is logged.
    static bool ReadLevelBuckets(bool fromCheckpoint = false, int32_t startRow = 0);
    // Makes the read buckets the ones chosen from, with fresh picks, so that a run rebuilt from
    // segment 0 after the random seed is set again gets the same segments.
    static void LoadLevelBuckets(bool fromCheckpoint = false, int32_t startRow = 0);
    static void Reset();  // no chosen segment; every bucket forgets its recent picks
    static void ChooseSegment(int32_t segmentsTravelled, float segmentOffset,
                              std::optional<SegmentType> forcedType = std::nullopt);

    static int32_t ChosenSegmentBucketLength() { return chosenBucketLength_; }
    static bool ChosenSegmentCanFlip() { return false; }
    static int32_t ChosenSegmentLength() { return chosenTiles_.GetLength(0); }
    static int32_t ChosenSegmentWidth() { return chosenTiles_.GetLength(1); }
    static const SegmentTiles& ChosenSegmentTiles() { return chosenTiles_; }
    static SegmentType ChosenType() { return chosenType_; }
    static int32_t ChosenDifficulty() { return chosenDifficulty_; }
    static int32_t ChosenSegmentIndex() { return chosenIndex_; }
    static int32_t ChosenSegmentStart() { return chosenStart_; }  // track row where it begins
    static bool LoadedFromCheckpoint() { return fromCheckpoint_; }
    static int32_t LoadedStartRow() { return startRow_; }

    static const LevelBucket* GetBucket(SegmentType type, int32_t difficulty);  // of the loaded set
    static std::string BucketPath(int32_t worldNum, SegmentType type);
    // One bucket text as stored: the Level kind is deciphered first. Nothing when refused.
    static std::optional<LevelBucket> ReadBucketText(std::string_view stored, int32_t worldNum,
                                                     SegmentType type);
    static void ClearForTests();  // nothing read, loaded or chosen

    static constexpr const char* kBucketFolder = "Levels/World";

private:
    static inline std::vector<LevelBucket> read_;
    static inline int32_t readWorld_ = 0;  // 0: nothing read yet
    static inline bool readComplete_ = false;
    static inline std::vector<LevelBucket> loaded_;
    static inline SegmentTiles chosenTiles_;
    static inline SegmentType chosenType_ = SegmentType::Start;
    static inline int32_t chosenDifficulty_ = 0;
    static inline int32_t chosenIndex_ = 0;
    static inline int32_t chosenBucketLength_ = 0;
    static inline int32_t chosenStart_ = 0;
    static inline bool fromCheckpoint_ = false;
    static inline int32_t startRow_ = 0;
};

}  // namespace game
