#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "contentgen/Generator.h"
#include "contentgen/levels/SegmentMaker.h"
#include "contentgen/levels/WorldPlan.h"

namespace contentgen::levels {

// What the step writes, by path below the resource folder (the pool step reads these back).
std::string BucketOutput(int32_t world, const char* type);  // "Levels/World<n>/<type>.txt"
constexpr const char* kCheckpointOutput = "Base/ScriptableObject/ArchivingScriptable.json";
constexpr const char* kPlanFile = "content/levels/worlds.csv";

// One world's buckets in build order, before they are written.
struct WorldBuckets {
    int32_t world = 0;
    std::vector<SegmentValues> start;  // authored worlds only
    std::vector<SegmentValues> level;
    std::vector<SegmentValues> end;
};

// The world's own enemies whose pools its given list sizes, by tile value: how many its pool lends
// at once.
std::map<int32_t, int32_t> ThemeEnemyCaps(const Context& context, const WorldPlan& plan);

// The world's buckets: read from its authored files and checked, or generated.
WorldBuckets MakeWorld(const Context& context, const WorldPlan& plan, int32_t goalLength);

// The checkpoint asset for every planned world: nodes every `checkpointEvery` rows, on the
// spine lane, in authoring coordinates (y = B - row + 0.5).
std::string CheckpointJson(const std::vector<WorldPlan>& plans, const std::vector<int32_t>& goalLengths);

// The goal length of every world, read from the built-in world table through the game's reader.
std::vector<int32_t> GoalLengths(const Context& context);

// The tile values the generator may place (game::TileReading) that no world's buckets hold.
std::vector<int32_t> UnplayedValues(const std::vector<WorldBuckets>& worlds);

// The step: every world's buckets and the checkpoint asset. Fails when a placeable tile value is
// held by no world.
void RunLevels(Context& context);

}  // namespace contentgen::levels
