#pragma once
#include <string>
#include <vector>

#include "level/tiles/TileReading.h"
#include "level/track/LevelConstructor.h"

namespace game {

// The world a theme's own tile belongs to, from the number its name gives it; 0 for none.
int32_t ThemeWorldOf(const std::string& name);

// Whether an enemy's reach, from the outer lane (0 or the last) it stands on, leaves the two lanes
// of the track's far side clear.
bool LeavesFarSide(const std::vector<TileReading::Cell>& reach, int32_t outer);

// Ground a ball rolls over as it does standard ground: standard or fragile.
bool PlainGround(TileGroundType ground);

// Reads an enemy that kills on its own cell and the cells its footprint and its set-up's marks
// make deadly, of either floor, into `reading` (the world its name gives it, those cells, whether
// the generator places it): a theme's own enemy, or with `anyName` one of any name. False for any
// other value, which the common rules read.
bool ReadThemeEnemy(const std::string& name, const LevelConstructor::TileAttributes& attributes, TileReading& reading,
                    bool anyName = false);

}  // namespace game
