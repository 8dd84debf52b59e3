#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "level/pools/PrefabName.h"
#include "level/tiles/AnimType.h"

namespace contentgen::templates {

// What the tiles ask of one template: the kinds they ask for it with, the animations, and the
// flags that make the display and the sounds look for objects in it.
struct Demand {
    std::set<game::PrefabType> kinds;
    std::set<game::TileAnimType> anims;
    std::set<std::string> flags;  // sound, altSound, shadow, base, moverTrigger
};

using DemandTable = std::map<game::PrefabName, Demand>;

// Runs the game's own tile configuration over every tile value of the decision table, under
// every world theme number and every choice the designer's switches and the coin tosses can
// make, and collects which addition each asks for and with what. The tile hooks are restored
// as they were afterwards.
DemandTable CollectTileDemand();

// The theme numbers the dry run tries (the world table's themes lie within).
inline constexpr int32_t kLastTheme = 80;

}  // namespace contentgen::templates
