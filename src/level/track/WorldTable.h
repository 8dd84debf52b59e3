#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/track/LevelDesigner.h"
#include "level/track/WorldData.h"
#include "level/track/WorldTheme.h"

namespace game {

// The built-in world table, read from its text asset: per world a "world" line
//   world <number>, <goalLength>, <startingVelocity%>, <maxVelocity%>, <world% for max velocity>, <beat>
// followed by a "themes" line of entries "<theme number> at <distance> <flag letters>"
// separated by ";", or "themes level" for a list that the world's own creation builds.
// Flag letters: T trees, W towers, G alt ground, Y pyramids, P palm trees, H hammers,
// S slashers, B buildings, F flood lights, N film grain, M green monitor, C colour monitor,
// A alt palm trees, E teslas, R retro. Every entry names exactly one of H and S.
struct WorldTable {
    static constexpr int32_t kWorldCount = 53;

    std::vector<LevelDesigner::WorldData> worlds;   // in world order
    std::vector<LevelDesigner::WorldTheme> themes;  // in world order

    static std::optional<WorldTable> Parse(std::string_view text, std::string& error);
    // The table of the built-in asset; when that is missing or malformed, the error is logged
    // and every world is an endless one of a single theme, so that nothing depends on it.
    static WorldTable LoadBuiltIn();
    static WorldTable Fallback();
};

}  // namespace game
