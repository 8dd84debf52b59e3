#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/WeightedList.h"
#include "level/track/SegmentTracker.h"

namespace game {

// The tile numbers of one segment: rows (row 0 the far end) by lanes.
class SegmentTiles {
public:
    SegmentTiles() = default;
    SegmentTiles(int32_t rows, int32_t lanes);  // every cell Empty

    int32_t GetLength(int32_t dimension) const;           // 0: rows, 1: lanes
    int32_t operator()(int32_t row, int32_t lane) const;  // throws IndexOutOfRangeException outside
    int32_t& operator()(int32_t row, int32_t lane);
    bool operator==(const SegmentTiles&) const = default;
    void Reserve(size_t cells) { cells_.reserve(cells); }  // room for a copy of that many cells

private:
    size_t CellIndex(int32_t row, int32_t lane) const;

    int32_t rows_ = 0;
    int32_t lanes_ = 0;
    std::vector<int32_t> cells_;
};

// The segments of one segment type and difficulty, read from a bucket text. Each world picks
// from its own weighted list, and never the same segment twice running while another is there.
//
// Text form: one row a line, five tile numbers separated by commas or blanks; the first line of
// a segment is its far end, the row built last. A line starting with "#segment" begins a new
// segment; "freq=" on it gives the segment's weight in worlds 1, 2, ... (comma-separated, 0 to
// kMaxFrequency; 0 leaves it out of that world, a missing world weighs 1). Rows before the
// first such line form a segment of their own. Other lines starting with '#' and blank lines
// are skipped.
class LevelBucket {
public:
    struct Segment {
        SegmentTiles tiles;
        std::vector<int32_t> frequencies;  // by world index; empty: 1 everywhere
        int32_t line = 0;                  // text line of its first row
    };

    LevelBucket(SegmentTracker::SegmentType type, int32_t difficulty, std::vector<Segment> segments);

    // The bucket in the text, or nothing after one logged line naming world, type and line.
    static std::optional<LevelBucket> Read(std::string_view text, int32_t worldNum,
                                           SegmentTracker::SegmentType type, int32_t difficulty);
    static std::optional<std::string> Decipher(std::string_view cipherText);  // Base64 DES; blanks ignored
    static int32_t MapMark(int32_t tileVal);  // start, end and stamp marks to the tiles they stand for

    SegmentTracker::SegmentType Type() const { return type_; }
    int32_t Difficulty() const { return difficulty_; }
    int32_t Length() const { return static_cast<int32_t>(segments_.size()); }
    const Segment& Get(int32_t index) const { return segments_.at(static_cast<size_t>(index)); }
    int32_t PickSegment(int32_t worldIndex);  // -1 when no segment may be used in that world
    void ClearPrevious();                     // every world forgets its recent picks
    void PreparePicks(int32_t worldIndex);    // the world's picks made ahead of its first pick
    int32_t LargestSegmentCells() const;      // rows times lanes of its largest segment

    static constexpr std::string_view kSegmentHeader = "#segment";
    static constexpr int32_t kLanes = 5;
    static constexpr int32_t kWorlds = 53;
    static constexpr int32_t kMaxFrequency = 1000;

private:
    ArrayUtils::WeightedListRandom<int32_t>& PicksOf(int32_t worldIndex);

    SegmentTracker::SegmentType type_;
    int32_t difficulty_;
    std::vector<Segment> segments_;
    std::vector<std::unique_ptr<ArrayUtils::WeightedListRandom<int32_t>>> picks_;  // by world, made on use
};

}  // namespace game
