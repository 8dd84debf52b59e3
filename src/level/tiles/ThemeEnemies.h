#pragma once
#include <string>

#include "level/tiles/TileReading.h"
#include "level/track/LevelConstructor.h"

namespace game {

// Reads a later world's own enemy, of either floor, into `reading` (its world, the cells it
// makes deadly, whether the generator places it); false for any other value, which the common
// rules read.
bool ReadThemeEnemy(const std::string& name, const LevelConstructor::TileAttributes& attributes, TileReading& reading);

}  // namespace game
