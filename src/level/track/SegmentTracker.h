#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/SegmentType.h"

namespace game {

// Follows the segments of the current run from the ball's point of view: the segment the ball
// is on, the one before, the next one and the latest built, the count of segment changes, and
// the start row of every segment built since the last reset. Used through static members only.
class SegmentTracker {
public:
    using SegmentType = ::game::SegmentType;

    // The tracker's record of one built segment.
    struct SegmentID {
        int32_t Number = 0;
        SegmentType Type = SegmentType::Start;
        int32_t TotalRows = 0;
        int32_t Difficulty = 0;
        int32_t BucketNumber = 0;

        SegmentID() = default;
        SegmentID(int32_t segmentNumber, SegmentType segmentType, int32_t segmentDifficulty,
                  int32_t segmentBucketNumber, int32_t totalRowsThisSegment)
            : Number(segmentNumber),
              Type(segmentType),
              TotalRows(totalRowsThisSegment),
              Difficulty(segmentDifficulty),
              BucketNumber(segmentBucketNumber) {}

        bool operator==(const SegmentID&) const = default;
        std::string ToString() const { return std::to_string(Difficulty); }  // the difficulty alone
    };

    static constexpr bool debugEnabled = false;
    static constexpr bool debugAdding = false;
    static constexpr bool debugMoving = false;
    static constexpr bool debugChanging = false;
    static constexpr int32_t startingRow = 2;  // the ball starts on this row of the first segment
    static constexpr size_t kReservedSegments = 256;  // more than a level builds

    static void Reset();
    static void TryInitialize();
    static void AddSegment(int32_t number, SegmentType type, int32_t difficulty, int32_t bucketNumber,
                           int32_t rowsTotal, float offset, int32_t bucketsTotal, bool wasFlipped);
    static void OnMoveForward();  // once per new ball row
    static float GetSegmentOffset(int32_t segmentNumber);

    static const SegmentID& CurrentSegmentID() { return currentSegmentID_; }
    static const SegmentID& LastSegmentID() { return lastSegmentID_; }
    static const SegmentID& LatestSegmentID() { return latestSegmentID_; }
    static const SegmentID& NextSegmentID() { return nextSegmentID_; }
    static bool HasLastSegment() { return hasLastSegment_; }
    static bool HasNextSegment() { return hasNextSegment_; }
    static int32_t CurrentSegmentCount() { return currentSegmentCount_; }

    static std::string CurrentSegmentCountAsString() { return std::to_string(currentSegmentCount_); }
    static SegmentType CurrentSegmentType() { return currentSegmentID_.Type; }
    static int32_t CurrentSegmentTypeAsInt() { return static_cast<int32_t>(currentSegmentID_.Type); }
    static std::string CurrentSegmentIDAsString() { return currentSegmentID_.ToString(); }
    static SegmentType LatestSegmentType() { return latestSegmentID_.Type; }
    static int32_t LatestSegmentTypeAsInt() { return static_cast<int32_t>(latestSegmentID_.Type); }
    static std::string LatestSegementIDAsString() { return latestSegmentID_.ToString(); }
    static SegmentType LastSegmentType();        // Start without a last segment
    static int32_t LastSegmentTypeAsInt();       // -1 without a last segment
    static std::string LastSegmentIDAsString();  // "Null" without a last segment
    static SegmentType NextSegmentType();
    static int32_t NextSegmentTypeAsInt();
    static std::string NextSegmentIDAsString();

    static int32_t RowsLeftThisSegment() { return rowsLeftThisSegment_; }
    static int32_t QueuedSegments() { return static_cast<int32_t>(segmentQueue_.size()); }

private:
    // Plain vectors kept at their capacity across resets: appending a segment during play
    // must not allocate.
    static std::vector<SegmentID> segmentQueue_;  // built, not yet passed
    static std::vector<float> segmentOffsets_;    // start row by segment number
    static int32_t rowsLeftThisSegment_;
    static bool haveBoards_;
    static bool initialized_;
    static SegmentID currentSegmentID_;
    static SegmentID lastSegmentID_;
    static SegmentID latestSegmentID_;
    static SegmentID nextSegmentID_;
    static bool hasLastSegment_;
    static bool hasNextSegment_;
    static int32_t currentSegmentCount_;
};

inline std::string ToString(SegmentTracker::SegmentType type) {
    switch (type) {
        case SegmentTracker::SegmentType::Start:
            return "Start";
        case SegmentTracker::SegmentType::End:
            return "End";
        case SegmentTracker::SegmentType::Level:
            return "Level";
    }
    return std::to_string(static_cast<int32_t>(type));
}

// The identity the level loader and the designer choose segments by: a kind and a difficulty.
struct SegmentID {
    SegmentTracker::SegmentType Type = SegmentTracker::SegmentType::Start;
    int32_t Difficulty = 0;

    SegmentID() = default;
    SegmentID(SegmentTracker::SegmentType type, int32_t difficulty) : Type(type), Difficulty(difficulty) {}

    bool operator==(const SegmentID&) const = default;
    int32_t TypeAsInt() const { return static_cast<int32_t>(Type); }
    std::string TypeAsString() const { return game::ToString(Type); }
    std::string DifficultyAsString() const { return std::to_string(Difficulty); }
    std::string DifficultyChar() const {  // outside A..Z: "MIN" below, "MAX" above
        if (Difficulty < 0) {
            return "MIN";
        }
        if (Difficulty > 25) {
            return "MAX";
        }
        return std::string(1, static_cast<char>('A' + Difficulty));
    }
    std::string ToString() const { return TypeAsString() + DifficultyChar(); }
};

// A pair of integers with a null marker, addressing cells (row, column) of a segment grid.
struct intPair {
    static constexpr int32_t nullCode = -1;
    int32_t i = nullCode;
    int32_t j = nullCode;

    intPair() = default;
    explicit intPair(int32_t first) : i(first) {}
    intPair(int32_t first, int32_t second) : i(first), j(second) {}
    explicit intPair(float first);
    intPair(float first, float second);

    bool isNull() const { return i == nullCode && j == nullCode; }
    bool hasNull() const { return i == nullCode || j == nullCode; }
    bool operator==(const intPair&) const = default;
};

}  // namespace game
