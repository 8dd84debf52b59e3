#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "contentgen/levels/SegmentMaker.h"

namespace contentgen::levels {

// The percent chance, on each row of a themed world left plain, of one of its own theme's enemies
// (besides its common hazards): its hazard chance, more where its theme has many, at most kThemeEnemyMost.
int32_t ThemeEnemyChance(int32_t hazards, size_t enemies);
constexpr int32_t kThemeEnemyMost = 30;
constexpr int32_t kUpperThemeEnemyChance = 90;  // on the raised rows
constexpr int32_t kLastWorld = 53;

// Lists the enemies of the world's own theme that the generator places in its plan, by floor
// (none in an authored world, none up where it raises no rows).
void AddThemeEnemies(WorldPlan& plan);

// Whether neither a hazard standing on `lane` nor a cell of its reach (Cells) lies on `guarded`.
bool ReachMissesLane(const Spread& spread, int32_t lane, int32_t guarded);

// On a row of a themed world left plain, by chance one of its own theme's enemies, in turn (the
// turn's upper half counts them, a quarter for each floor), on a side lane whose reach leaves the spine out, scenery on an
// outer lane only; one whose reach crosses the spine from every side lane on an outer lane, where
// the rows it reaches end before `last` and hold floor on every lane from the row before them.
// The rows it takes (0: none stands there).
int32_t PlaceThemeEnemy(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t row, int32_t last,
                        uint64_t* turn);

// By row, whether an enemy whose reach crosses the spine closes it there: the path leaves the
// spine on those rows, which need no spine of their own.
std::vector<bool> SpineGivenWay(const SegmentValues& values);

}  // namespace contentgen::levels
