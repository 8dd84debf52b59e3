#pragma once
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "contentgen/levels/PathCheck.h"
#include "contentgen/levels/WorldPlan.h"

namespace contentgen::levels {

// A segment's tile values, rows in build order (row 0 nearest the ball), five lanes a row.
using ValueRow = std::array<int32_t, kLanes>;
using SegmentValues = std::vector<ValueRow>;

// The small deterministic generator every choice is drawn from (the same seed, the same level).
class Draw {
public:
    explicit Draw(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    int32_t Between(int32_t low, int32_t high);  // low..high, both included
    bool Percent(int32_t chance);                // true in `chance` of 100 draws

private:
    uint64_t state_;
};

// Full floor rows at the start (the ball starts on the third row of the first segment; the rest
// is the run-up for the first lane change) and at the far end (what the next segment is entered
// from).
constexpr int32_t kRunUpRows = 4;
constexpr int32_t kExitRows = 2;
constexpr int32_t kSpineLane = 2;  // never a hole or a hazard: checkpoints restart the ball there

// The cells of a segment, as the path check sees them, with the hazards' spreads applied.
CellGrid CellsOf(const SegmentValues& values);
FloorGrid FloorsOf(const SegmentValues& values);  // which cells stand on the second floor

// The second floor's rows: the pipe up runs from its entry row across the track to its exit on
// the spine lane kCarryRise rows on, which throws the ball onto the raised rows; the pipe down
// leaves them the same way; the rows of each pipe between hold nothing.
constexpr int32_t kCarryRise = 4;

// Why a segment does not do (empty when it does): too short, a value outside the vocabulary,
// no path through, or (for generated segments) a hole or hazard in the spine lane.
std::string FaultOf(const SegmentValues& values, const WorldPlan& plan, bool needsSpine);

// One segment drawn from the seed under the world's plan; unchecked. Its hazards are the plan's
// in turn from `hazardTurn` (advanced past them), or from the first.
SegmentValues MakeSegment(const WorldPlan& plan, uint64_t seed, uint64_t* hazardTurn = nullptr);

// The most cells within any `window` rows of the segment whose tile is joined to all eight
// around it, which the game shows with one ground shape (fully inner ground); a tile that
// parts from its neighbours (a jump, fragile or edged ground) is counted as joined by none.
int32_t InnerPeak(const SegmentValues& values, int32_t window);
// The same for the cells joined on all four sides with `emptyCorners` of their corners joined to
// nothing (0: fully inner ground).
int32_t ShapePeak(const SegmentValues& values, int32_t window, int32_t emptyCorners);
// Those cells row by row.
std::vector<int32_t> ShapeRows(const SegmentValues& values, int32_t emptyCorners);
// Their most within the rows in use at once over any run of the world: its Level segments in any
// order (never one twice running while another is there), then its End one.
int32_t WorldShapePeak(const std::vector<SegmentValues>& level, int32_t emptyCorners);
// The same for the cells holding `value`.
int32_t WorldValuePeak(const std::vector<SegmentValues>& level, int32_t value);

// Whether a hazard on that lane leaves the spine lane out of its spread.
bool SpreadMissesSpine(const Spread& spread, int32_t lane);

// The world's Level segments: drawn until their rows reach the goal length, each checked; a
// segment that fails, or shows more inner ground within the rows in use at once than
// `innerCap` (or more one-corner ground than `cornerCap`, within itself or beside the segments
// drawn before it, or more of a value of `valueCaps` than its cap over the world), is drawn again
// from the next seed. Throws ContentError (naming the world) when a
// world cannot be made.
std::vector<SegmentValues> MakeLevelSegments(const WorldPlan& plan, int32_t goalLength,
                                             int32_t innerCap = std::numeric_limits<int32_t>::max(),
                                             int32_t cornerCap = std::numeric_limits<int32_t>::max(),
                                             const std::map<int32_t, int32_t>& valueCaps = {});

// The End segment: exit ground, then the empty rows past the finish.
SegmentValues MakeEndSegment();

// A bucket's text: the "#segment" headers, the far end of a segment first.
std::string BucketText(const std::string& title, const std::vector<SegmentValues>& segments);

}  // namespace contentgen::levels
