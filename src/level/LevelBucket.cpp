/*
 * Parses the text of a segment bucket into tile grids and then picks segments by a weight per
 * world. Read works line by line, gathers rows in pending segments and builds the bucket only
 * after the whole text has passed, so one bad line refuses everything and no partial bucket
 * results. Decipher is a separate step that yields text and builds no bucket. Pick lists are made
 * per world on first use and stay with the bucket; PreparePicks can build one ahead of the first
 * pick.
 */
#include "level/LevelBucket.h"

#include <algorithm>
#include <array>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/Debug.h"
#include "foundation/EnumUtils.h"
#include "foundation/ParseUtils.h"
#include "level/TileVal.h"
#include "persistence/CryptoSettings.h"
#include "persistence/CryptoUtils.h"

namespace game {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Splits at commas and blanks; empty pieces between separators are dropped.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the final piece.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ',' || IsBlank(text[i])) {
            if (i > start) {
                tokens.push_back(text.substr(start, i - start));
            }
            start = i + 1;
        }
    }
    return tokens;
}

// Only logs; the caller still has to return nullopt itself.
void Refuse(int32_t worldNum, SegmentTracker::SegmentType type, int32_t line, std::string_view reason) {
    engine::Debug::LogError("LVLD: ERROR: World " + std::to_string(worldNum) + " " + ToString(type) +
                            " bucket refused at line " + std::to_string(line) + ": " + std::string(reason));
}

// A segment still being read. Its row count is unknown until the next header or the end of the
// text, so rows are collected here before a grid of fixed size is made.
struct PendingSegment {
    std::vector<std::array<int32_t, LevelBucket::kLanes>> rows;
    std::vector<int32_t> frequencies;
    int32_t headerLine = 0;
    int32_t firstRowLine = 0;
};

// "freq=" followed by comma-separated weights, anywhere on a header line.
bool ReadFrequencies(std::string_view header, std::vector<int32_t>& frequencies) {
    const size_t at = header.find("freq=");
    if (at == std::string_view::npos) {
        return true;
    }
    std::string_view list = header.substr(at + 5);
    // The list ends at the first space or tab: "freq=3,0,5 x" gives 3, 0 and 5. Without a blank,
    // the rest of the line is taken.
    const size_t end = list.find_first_of(" \t");
    list = list.substr(0, end);
    for (std::string_view token : Tokens(list)) {
        const std::optional<int32_t> weight = ParseUtils::ParseToNullableInt(token);
        // A pick list holds one entry per unit of weight: an unbounded weight is unbounded memory.
        if (!weight || *weight < 0 || *weight > LevelBucket::kMaxFrequency) {
            return false;
        }
        frequencies.push_back(*weight);
    }
    // Fewer weights than worlds are accepted; PicksOf uses 1 for the missing ones.
    return static_cast<int32_t>(frequencies.size()) <= LevelBucket::kWorlds;
}

}  // namespace

// Negative sizes become 0. The cell count is taken from the clamped members, so rows_ and lanes_
// must be declared before cells_.
SegmentTiles::SegmentTiles(int32_t rows, int32_t lanes)
    : rows_(rows < 0 ? 0 : rows),
      lanes_(lanes < 0 ? 0 : lanes),
      cells_(static_cast<size_t>(rows_) * static_cast<size_t>(lanes_), 0) {}

int32_t SegmentTiles::GetLength(int32_t dimension) const {
    if (dimension == 0) {
        return rows_;
    }
    if (dimension == 1) {
        return lanes_;
    }
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
}

// Cells lie row by row: with 5 lanes, row 2, lane 3 is cell 2 * 5 + 3 = 13. Row and lane are
// checked separately, because a lane that is too large could otherwise land inside the next row.
size_t SegmentTiles::CellIndex(int32_t row, int32_t lane) const {
    if (row < 0 || row >= rows_ || lane < 0 || lane >= lanes_) {
        throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    return static_cast<size_t>(row) * static_cast<size_t>(lanes_) + static_cast<size_t>(lane);
}

int32_t SegmentTiles::operator()(int32_t row, int32_t lane) const {
    return cells_[CellIndex(row, lane)];
}

int32_t& SegmentTiles::operator()(int32_t row, int32_t lane) {
    return cells_[CellIndex(row, lane)];
}

LevelBucket::LevelBucket(SegmentTracker::SegmentType type, int32_t difficulty, std::vector<Segment> segments)
    : type_(type), difficulty_(difficulty), segments_(std::move(segments)) {
    // One empty slot per world, which PicksOf fills when needed.
    picks_.resize(kWorlds);
}

std::optional<LevelBucket> LevelBucket::Read(std::string_view text, int32_t worldNum,
                                             SegmentTracker::SegmentType type, int32_t difficulty) {
    std::vector<PendingSegment> pending;
    int32_t lineNumber = 0;
    size_t pos = 0;
    // The <= lets a last line without a line break through, and gives empty text one blank line,
    // which ends in the "no segment" refusal.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        // Counted before blank lines and comments are skipped, so reported numbers match the text
        // as written.
        ++lineNumber;
        if (line.empty()) {
            continue;
        }
        // Tested ahead of the comment check, so a header takes precedence should it begin with
        // '#'.
        if (line.starts_with(kSegmentHeader)) {
            if (!pending.empty() && pending.back().rows.empty()) {
                Refuse(worldNum, type, pending.back().headerLine, "empty segment");
                return std::nullopt;
            }
            PendingSegment next;
            next.headerLine = lineNumber;
            if (!ReadFrequencies(line, next.frequencies)) {
                Refuse(worldNum, type, lineNumber, "bad frequencies");
                return std::nullopt;
            }
            pending.push_back(std::move(next));
            continue;
        }
        if (line.front() == '#') {
            continue;  // a comment
        }
        // Rows ahead of any header open a segment of their own, without frequencies and so with
        // weight 1 in each world.
        if (pending.empty()) {
            pending.emplace_back();
            pending.back().headerLine = lineNumber;
        }
        const std::vector<std::string_view> tokens = Tokens(line);
        if (static_cast<int32_t>(tokens.size()) != kLanes) {
            Refuse(worldNum, type, lineNumber,
                   "row of " + std::to_string(tokens.size()) + " tiles, " + std::to_string(kLanes) +
                       " expected");
            return std::nullopt;
        }
        std::array<int32_t, kLanes> row{};
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            int32_t value = 0;
            // A token must be a number and also a known TileVal; either failure refuses the whole
            // bucket.
            if (!ParseUtils::CanParseToInt(tokens[static_cast<size_t>(lane)], value) ||
                !EnumUtils::CanParseToEnum<TileVal>(value)) {
                Refuse(worldNum, type, lineNumber,
                       "\"" + std::string(tokens[static_cast<size_t>(lane)]) + "\" is not a tile");
                return std::nullopt;
            }
            row[static_cast<size_t>(lane)] = MapMark(value);
        }
        PendingSegment& current = pending.back();
        if (current.rows.empty()) {
            current.firstRowLine = lineNumber;
        }
        current.rows.push_back(row);
    }
    if (pending.empty()) {
        Refuse(worldNum, type, 1, "no segment");
        return std::nullopt;
    }
    // The check at a header covers only the segment before it, so the last segment is checked
    // here.
    if (pending.back().rows.empty()) {
        Refuse(worldNum, type, pending.back().headerLine, "empty segment");
        return std::nullopt;
    }

    std::vector<Segment> segments;
    segments.reserve(pending.size());
    for (PendingSegment& source : pending) {
        Segment segment;
        segment.tiles = SegmentTiles(static_cast<int32_t>(source.rows.size()), kLanes);
        for (size_t r = 0; r < source.rows.size(); ++r) {
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                segment.tiles(static_cast<int32_t>(r), lane) = source.rows[r][static_cast<size_t>(lane)];
            }
        }
        segment.frequencies = std::move(source.frequencies);
        // The line of the first row, not of the header.
        segment.line = source.firstRowLine;
        segments.push_back(std::move(segment));
    }
    return LevelBucket(type, difficulty, std::move(segments));
}

std::optional<std::string> LevelBucket::Decipher(std::string_view cipherText) {
    std::string compact;
    compact.reserve(cipherText.size());
    // Blanks and line breaks are dropped, so cipher text wrapped over several lines reads as one
    // piece; text of blanks alone yields nullopt.
    for (char c : cipherText) {
        if (!IsBlank(c)) {
            compact.push_back(c);
        }
    }
    if (compact.empty()) {
        return std::nullopt;
    }
    return CryptoUtils::TryDesDecrypt(compact, CryptoSettings::Key(), CryptoSettings::Iv());
}

// Start and end marks become the plain tile of their kind, the second-floor start its ground,
// and stamps nothing, so track construction never meets a mark.
int32_t LevelBucket::MapMark(int32_t tileVal) {
    switch (static_cast<TileVal>(tileVal)) {
        case TileVal::StartEmpty:
        case TileVal::EndEmpty:
            return static_cast<int32_t>(TileVal::Empty);
        case TileVal::StartGround:
        case TileVal::EndGround:
            return static_cast<int32_t>(TileVal::Ground);
        case TileVal::StartFragile:
        case TileVal::EndFragile:
            return static_cast<int32_t>(TileVal::GroundFragile0);
        case TileVal::StartJump:
        case TileVal::EndJump:
            return static_cast<int32_t>(TileVal::Jump);
        case TileVal::StartSecondGroundTile:
            return static_cast<int32_t>(TileVal::SecondGroundTile);
        default:
            break;
    }
    // Both ranges include their ends and rely on the stamps being numbered together in TileVal: a
    // tile value placed between them would turn into Empty.
    const bool plusStamp = tileVal >= static_cast<int32_t>(TileVal::StampPlusEndless) &&
                           tileVal <= static_cast<int32_t>(TileVal::StampPlus5);
    const bool stamp = tileVal >= static_cast<int32_t>(TileVal::StampEndless) &&
                       tileVal <= static_cast<int32_t>(TileVal::StampNot5);
    return plusStamp || stamp ? static_cast<int32_t>(TileVal::Empty) : tileVal;
}

// Builds the world's list of segment indices once and reuses it. The index is not checked here, so
// callers must keep it within 0 to kWorlds - 1.
ArrayUtils::WeightedListRandom<int32_t>& LevelBucket::PicksOf(int32_t worldIndex) {
    std::unique_ptr<ArrayUtils::WeightedListRandom<int32_t>>& slot = picks_[static_cast<size_t>(worldIndex)];
    if (slot == nullptr) {
        slot = std::make_unique<ArrayUtils::WeightedListRandom<int32_t>>(Length(), 1);
        for (int32_t i = 0; i < Length(); ++i) {
            const std::vector<int32_t>& frequencies = segments_[static_cast<size_t>(i)].frequencies;
            // With "freq=3,0" a segment has weight 3 in world index 0, is left out in index 1 and
            // has weight 1 from index 2 on.
            const int32_t weight = worldIndex < static_cast<int32_t>(frequencies.size())
                                       ? frequencies[static_cast<size_t>(worldIndex)]
                                       : 1;
            if (weight > 0) {
                slot->Add(i, weight);
            }
        }
    }
    return *slot;
}

// Returns a segment index, or -1 when the world is out of range, the bucket has no segments or
// each segment has weight 0 in this world.
int32_t LevelBucket::PickSegment(int32_t worldIndex) {
    if (worldIndex < 0 || worldIndex >= kWorlds || segments_.empty()) {
        return -1;
    }
    ArrayUtils::WeightedListRandom<int32_t>& picks = PicksOf(worldIndex);
    if (picks.IsEmpty()) {
        return -1;
    }
    return picks.GetRandomNext();
}

// Builds the list now if it is not there yet, so the first pick need not. An unusable world index
// is ignored.
void LevelBucket::PreparePicks(int32_t worldIndex) {
    if (worldIndex < 0 || worldIndex >= kWorlds || segments_.empty()) {
        return;
    }
    PicksOf(worldIndex).PreparePrevious();
}

// Rows times lanes of the biggest grid: with 5 lanes, segments of 8 and 12 rows give 60. Without
// segments it is 0.
int32_t LevelBucket::LargestSegmentCells() const {
    int32_t largest = 0;
    for (const Segment& segment : segments_) {
        largest = std::max(largest, segment.tiles.GetLength(0) * segment.tiles.GetLength(1));
    }
    return largest;
}

// Worlds whose list was never built are skipped; the built lists stay in their slots for further
// picks.
void LevelBucket::ClearPrevious() {
    for (auto& picks : picks_) {
        if (picks != nullptr) {
            picks->ClearPrevious();
        }
    }
}

}  // namespace game
