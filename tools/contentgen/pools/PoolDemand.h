#pragma once
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "level/LevelBucket.h"
#include "level/pools/BufferManager.h"
#include "level/pools/PrefabID.h"
#include "level/track/LevelDesigner.h"
#include "level/track/WorldTheme.h"

namespace contentgen::pools {

// A pool as a tile asks for it: the template's kind and name.
struct PoolKey {
    game::PrefabType kind = game::PrefabType::Null;
    game::PrefabName name = game::PrefabName::Null;
    auto operator<=>(const PoolKey&) const = default;
};

// How many cells of each row of one segment may ask a pool for a template, under any of the
// looks it was built with and with every coin toss taken both ways. Row 0 is the row the ball
// reaches first.
struct SegmentDemand {
    int32_t rows = 0;
    std::map<PoolKey, std::vector<int32_t>> perRow;
};

// One look a segment can be built with: the theme whose number the tiles read (the ball's) and
// the one whose flags the construction follows (the rows being built); they differ while a
// theme takes over.
struct ThemeCase {
    game::LevelDesigner::Theme current;
    game::LevelDesigner::Theme generating;
};

// Every distinct look of a world: each theme on its own, and each theme taking over from the
// one before it.
std::vector<ThemeCase> ThemeCases(const game::LevelDesigner::WorldTheme& world);

// The game's own tile decision, set-up and shaping passes, without showing anything: the
// geometry each tile would ask the pools for is read off the configured tiles. What a cell asks
// for beyond its ground shape depends on its value, its lane and the look of the world, not on
// its neighbours (they only shape the ground, from the base list, and merge square blocks of
// risers into one base-list riser), so each value is built once per look, as a row of five, and
// remembered; the ground shapes are read off each row built between its two neighbours. Only
// tile roots are pooled. One dry run at a time; it leaves the track, pool and designer state
// unset.
class DryRun {
public:
    DryRun(int32_t worldNum, std::vector<ThemeCase> looks);
    ~DryRun();
    DryRun(const DryRun&) = delete;
    DryRun& operator=(const DryRun&) = delete;

    SegmentDemand Demand(const game::SegmentTiles& tiles);
    // The ground shapes of a segment, each tile beside its built neighbours (the shape follows
    // the sides it shares), under every look and coin: per row, the most cells asking each
    // ground pool.
    SegmentDemand GroundShapes(const game::SegmentTiles& tiles);

private:
    using Lanes = std::vector<std::vector<PoolKey>>;  // by lane: every template asked for
    const Lanes& Probe(int32_t value);
    void Build(const game::SegmentTiles& tiles, float coin, Lanes& cells);
    const std::vector<PoolKey>& MiddleShapes(const game::SegmentTiles& triple, const std::vector<int32_t>& key);

    int32_t worldNum_;
    int32_t savedWorldNum_;
    std::vector<ThemeCase> looks_;
    std::map<int32_t, Lanes> probes_;  // by tile value
    std::map<std::vector<int32_t>, std::vector<PoolKey>> shapes_;  // by three rows' values
    std::unique_ptr<game::LevelDesigner::WorldTheme> savedThemes_;
    std::shared_ptr<game::BufferManager::GeoBuffer> roots_;
};

// The rows of track whose geometry is in use at once: those shown ahead of the ball and those
// behind it that a pool does not yet take back.
int32_t LiveWindowRows();

// The most cells asking for each pool within any `window` consecutive rows of a run: an
// optional Start segment first, then Level segments (never the same one twice running while
// another is there), then at most one End segment, after which the track stops.
std::map<PoolKey, int32_t> PeakDemand(const std::vector<SegmentDemand>& start,
                                      const std::vector<SegmentDemand>& level,
                                      const std::vector<SegmentDemand>& end, int32_t window);

}  // namespace contentgen::pools
