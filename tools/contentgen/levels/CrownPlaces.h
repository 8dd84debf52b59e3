#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "contentgen/Generator.h"
#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"

namespace contentgen::levels {

// A crown place: a star on the floor (CrownValue), on a pad, a swinging pad or a slider, world 40's
// hidden star, the second floor's crown or an air crown. Outside a crown level it holds a crown;
// in a crown level the run's slot sequence decides whether it holds a crown, a box or nothing.
int32_t CrownValue();
bool IsCrownPlace(int32_t value);

// The crown places of a level a player meets in a crown level: the slots its sequence deals.
constexpr int32_t kCrownLevelPlaces = 10;

// How many crown places each world's level holds, by world number (index 0 unused): a crown
// level (its level table row's kind 2) the slots its sequence deals, any other its row's crowns.
// Read from the level table the game reads (data/tables/Levels_levelTable.txt).
std::vector<int32_t> CrownPlaceCounts(const Context& context);

// The crown places a world's Level segments hold for a run to meet `perLevel` of them: a run
// deals its segments at random until their rows reach the goal length, so it meets each about
// goal / (the segments' rows) times. At least one.
int32_t PlacesInSegments(int32_t perLevel, const std::vector<SegmentValues>& level, int32_t goalLength);

// A crown place found in a world's Level segments, in the order the segments are laid end to end.
struct CrownPlace {
    size_t segment = 0;
    int32_t row = 0;  // in build order, 0 nearest the ball
    int32_t lane = 0;
    int32_t levelRow = 0;  // counted from the first row of the first segment
};
std::vector<CrownPlace> CrownPlacesOf(const std::vector<SegmentValues>& level);

// The cells of a segment the ball stands on, by floor, on a way the path check follows through
// it (each pad throwing it its own distance, pipes, lifts and teleports carrying it); none under
// a teleport's pass, where the ball is out of sight.
PathCells CellsOnWays(const SegmentValues& values);

// Of those, the floor cells of the main floor, by row and lane: a ball rolls over them.
std::vector<std::array<bool, kLanes>> ReachableFloor(const SegmentValues& values);

// Puts `count` crown places on the world's Level segments, laid end to end: the k-th nearest to
// the (k + 1/2)/count share of their rows, so that each third of them holds one. Half of them,
// drawn from the seed, are another of the kinds the world's cells there can hold where a ball on
// its way takes them (a plain pad's star, a sliding gem's, an air crown on the spine under an arc,
// world 40's hidden ones, the second floor's); the rest are stars on plain ground (`ground`) a
// ball rolls over, on the spine lane where one is near enough, else the lane nearest it, either
// side drawn from the seed.
// Throws ContentError (naming the world) when a third holds no such cell.
void PlaceCrowns(std::vector<SegmentValues>& level, const WorldPlan& plan, int32_t count);

// Why a world's Level segments do not hold their crown places (empty when they do): not `count`
// of them, one where no ball on a way takes it as its kind is taken (rolled over, rolled onto on a
// pad, up on the second floor, flown over on an arc), or a third of the rows without one.
std::string CrownFault(const std::vector<SegmentValues>& level, int32_t count);

// Every world's buckets may hold the crown places, whatever its tiles list.
void AddCrownPlace(WorldPlan& plan);

}  // namespace contentgen::levels
