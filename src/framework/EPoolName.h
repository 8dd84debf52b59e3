#pragma once
#include <cstdint>

#include "engine/runtime/EnumNames.h"

namespace game {

// One pool of wall objects per kind; a pool's object is named after its member plus "Pool".
enum class EPoolName : int32_t {
    ArchiveWall = 0,     // checkpoint walls
    LevelFragWall = 1,   // level-fragment walls
    ClimbTowerWall = 2,  // climbing-tower walls
};

}  // namespace game

ENGINE_ENUM_NAMES(game::EPoolName, ArchiveWall, LevelFragWall, ClimbTowerWall)
