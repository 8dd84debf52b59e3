#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contentgen/DataFile.h"
#include "contentgen/levels/TileClass.h"

namespace contentgen::levels {

// One world's row of the level plan (data/content/levels/worlds.csv).
struct WorldPlan {
    int32_t world = 0;
    uint64_t seed = 0;
    bool authored = false;  // its buckets are data/content/levels/World<n>/*.txt
    int32_t rowsMin = 0;    // segment length range, in rows
    int32_t rowsMax = 0;
    // Percent chances, on each row where a feature may begin, of a hole block, a hazard, a jump.
    int32_t holes = 0;
    bool wideGaps = false;  // every gap two lanes wide and four rows long: room for a slider or a mover island
    int32_t hazards = 0;
    int32_t jumps = 0;
    int32_t gems = 0;     // percent of floor cells that carry a sprinkle; trails of pickups run along the spine
    int32_t checkpointEvery = 0;  // rows between checkpoints, 0: none
    int32_t ground = 1;                 // the plain floor value
    std::vector<int32_t> sprinkles;     // other floor values: gems, fragile ground
    std::vector<int32_t> pickups;       // the floor values among them that carry a pickup
    std::vector<int32_t> jumpTiles;     // jump values
    std::vector<int32_t> longJumps;     // jumps of their own distance (super jumps, successive chains)
    std::vector<int32_t> airPickups;    // gems only a jumping ball takes: under the jump arcs
    int32_t stretchStart = 0;           // a stretch's start and end rows (reversed, shown), both or neither (0)
    int32_t stretchEnd = 0;
    std::vector<int32_t> shownTiles;    // hidden tiles a shown stretch holds in place of what they show
    std::vector<int32_t> ownJumps;      // the world's own jump beans: of its long jumps, drawn first
    int32_t gift = 0;                   // a gift box: on the spine of the row after each stretch's start
    int32_t cloneDoor = 0;              // a clone door and its merge, both or neither (0)
    int32_t cloneMerge = 0;
    std::vector<int32_t> speedRows;     // beans that set a lasting speed: a row of one across the track
    std::vector<int32_t> backJumps;     // beans that throw the ball back: on a side lane among plain rows
    std::vector<int32_t> lifts;         // beans that lift a jumping ball onto the second floor: a rise to it
    std::vector<int32_t> hazardTiles;   // deadly values
    std::vector<int32_t> sliders;       // sliding floors and hazards: on the outer lane of a two-lane gap
    // Joined movers, each with the section it drags kept apart: an island on the outer lane of a
    // two-lane gap, or (edged ones) a pair across the two side lanes of a row.
    std::vector<int32_t> movers;
    std::vector<int32_t> triggers;      // laser triggers: each stands before the lasers it turns off
    std::vector<int32_t> turnRow;       // a turn's parts by lane, all five or none: a row across the track
    int32_t passStart = 0;              // a teleport's start and end tiles, both or neither (0)
    int32_t passEnd = 0;
    // The second floor: the pipe up (its entry on the main floor, its exit up there), the pipe
    // down (the other way round), all four or none, and what stands up there: its ground first.
    int32_t upIn = 0;
    int32_t upOut = 0;
    int32_t downIn = 0;
    int32_t downOut = 0;
    int32_t upperGround = 0;
    std::vector<int32_t> upperSprinkles;  // its other floors
    std::vector<int32_t> upperPickups;    // the floors among them that carry a pickup
    std::vector<int32_t> upperJumps;
    std::vector<int32_t> upperSliders;   // as the main floor's, over its gaps
    std::vector<int32_t> upperMovers;
    std::vector<int32_t> upperHazards;   // the second floor's own hazards (UpperHazards)
    // The enemies of the world's own theme, of each floor, and the percent chance of one on a
    // row left plain (ThemeEnemyPlaces).
    std::vector<int32_t> themeEnemies;
    std::vector<int32_t> upperThemeEnemies;
    int32_t themeEnemyChance = 0;
    int32_t upperThemeEnemyChance = 0;
    std::vector<int32_t> vocabulary;    // every value the world's buckets may hold
    int32_t line = 0;                   // its line in the plan
    std::string file;
};

constexpr int32_t kShortestSegment = 8;   // a run-up, one feature and the exit rows
constexpr int32_t kLongestSegment = 200;

// Reads and checks the plan: one row per world 1..53, each once. A malformed row is a
// ContentError naming the file, the line and the reason.
std::vector<WorldPlan> ReadWorldPlans(const DataFile& file);

}  // namespace contentgen::levels
