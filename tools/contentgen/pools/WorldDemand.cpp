/*
 * Loads a world's segments and works out how many instances of each pool its tiles can need at
 * once. ReadBuckets fetches the three buckets through ReadResource and lets the game's loader
 * parse them, keeping only segments the world can use. WorldDemand then puts every segment through
 * a single DryRun, combines two kinds of result per segment, and hands the start, level and end
 * groups to PeakDemand with the live window.
 */
#include "contentgen/pools/WorldDemand.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "level/LevelLoader.h"

namespace contentgen::pools {
namespace {

using SegmentType = game::SegmentTracker::SegmentType;

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code missing;
    // The error_code overload keeps a failed lookup from throwing, so a missing path or a
    // directory simply gives nullopt.
    if (!std::filesystem::is_regular_file(path, missing)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<game::SegmentTiles> Segments(const Context& context, int32_t worldNum, SegmentType type,
                                         bool& found) {
    const std::string relative = game::LevelLoader::BucketPath(worldNum, type) + ".txt";
    const std::optional<std::string> stored = ReadResource(context, relative);
    found = stored.has_value();
    if (!stored) {
        return {};
    }
    const std::optional<game::LevelBucket> bucket = game::LevelLoader::ReadBucketText(*stored, worldNum, type);
    if (!bucket) {
        throw ContentError(relative, 0, "the game refuses this bucket");
    }
    std::vector<game::SegmentTiles> segments;
    const int32_t worldIndex = worldNum - 1;
    for (int32_t i = 0; i < bucket->Length(); ++i) {
        const game::LevelBucket::Segment& segment = bucket->Get(i);
        // A segment whose frequency list is too short to reach this world counts as usable. For
        // world 5 the index is 4: three frequencies keep the segment, while five with a last value
        // of 0 drop it.
        const bool usable = worldIndex >= static_cast<int32_t>(segment.frequencies.size()) ||
                            segment.frequencies[static_cast<size_t>(worldIndex)] > 0;
        if (usable && segment.tiles.GetLength(0) > 0) {
            segments.push_back(segment.tiles);
        }
    }
    return segments;
}

}  // namespace

std::optional<std::string> ReadResource(const Context& context, const std::string& relative) {
    // The test is whether the file exists, not whether it has content, so an empty file here still
    // shadows the generated one.
    if (auto shadow = ReadFile(context.dataDir() / "Resources" / relative)) {
        return shadow;
    }
    return ReadFile(context.outDir() / relative);
}

WorldBuckets ReadBuckets(const Context& context, int32_t worldNum) {
    WorldBuckets buckets;
    bool found = false;
    buckets.start = Segments(context, worldNum, SegmentType::Start, found);
    buckets.level = Segments(context, worldNum, SegmentType::Level, found);
    // Must be copied between the Level and End reads, since each call to Segments overwrites the
    // flag. A missing Start or End bucket therefore does not make the world count as absent.
    buckets.found = found;
    buckets.end = Segments(context, worldNum, SegmentType::End, found);
    return buckets;
}

std::map<PoolKey, int32_t> WorldDemand(const WorldBuckets& buckets, int32_t worldNum,
                                       const std::vector<ThemeCase>& looks) {
    // One DryRun serves all three groups: only one may exist at a time, and it remembers tile
    // values it has already built.
    DryRun run(worldNum, looks);
    auto demandOf = [&](const std::vector<game::SegmentTiles>& segments) {
        std::vector<SegmentDemand> demand;
        demand.reserve(segments.size());
        for (const game::SegmentTiles& tiles : segments) {
            // A tile asks for its ground shape by its neighbours: the shapes come from the whole
            // segment, not from the rows of five the other templates are read from.
            SegmentDemand segment = run.Demand(tiles);
            // Erasing first matters: a ground pool that GroundShapes does not report would
            // otherwise keep its count from the rows of five.
            std::erase_if(segment.perRow, [](const auto& pool) { return pool.first.kind == game::PrefabType::Ground; });
            // The loop keeps the returned temporary alive until it ends, so its row vectors can be
            // moved out.
            for (auto& [key, perRow] : run.GroundShapes(tiles).perRow) {
                segment.perRow[key] = std::move(perRow);
            }
            demand.push_back(std::move(segment));
        }
        return demand;
    };
    return PeakDemand(demandOf(buckets.start), demandOf(buckets.level), demandOf(buckets.end), LiveWindowRows());
}

}  // namespace contentgen::pools
