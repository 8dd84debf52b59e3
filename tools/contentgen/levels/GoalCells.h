#pragma once
#include <cstdint>
#include <vector>

#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"

namespace contentgen::levels {

// The goal's cells of the sports worlds. The air-kill cell stands right of each of world 42's
// rings and world 44's scoreboards on a side lane where no jump's arc comes over it (it kills a
// jumping ball over the half of its cell next to them; a rolling ball only eats it). The goal
// stands in the gap under half of world 28's bounce plates' arcs, drawn from the world's seed,
// beside the middle lane: it kills a ball on it, but for one the plate threw. Each is kept where
// the path still gets through.
void PlaceGoalCells(std::vector<SegmentValues>& level, const WorldPlan& plan);

// Every world's buckets may hold them; only those worlds' do.
void AddGoalCells(WorldPlan& plan);

}  // namespace contentgen::levels
