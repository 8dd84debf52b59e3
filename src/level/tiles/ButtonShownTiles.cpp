/*
 * Translates the value of a hidden tile into the value of the tile shown in its place, by a linear
 * search through a constant table of pairs. The table is compile-time data, so a lookup needs no
 * setup, allocates nothing and keeps no state between calls.
 */
#include "level/tiles/ButtonShownTiles.h"

#include <array>
#include <utility>

#include "level/TileVal.h"

namespace game {
namespace {

using TV = TileVal;

// Hidden value, and the value of the tile it shows: the same attributes, built in sight.
constexpr std::array<std::pair<TV, TV>, 21> kShown = {{
    {TV::EnemyLv40DownTile, TV::Ground},
    {TV::EnemyLv40DownAlphaTile, TV::GroundFragileChecker},
    {TV::EnemyLv40DownMoverForwards, TV::MoverForwards},
    {TV::EnemyLv40DowMoverAutoForwards, TV::MoverAutoForwards},
    {TV::EnemyLv40DownMoverAutoLeft, TV::MoverAutoLeft},
    {TV::EnemyLv40DownPickupStarGround, TV::PickupStarGround},
    {TV::EnemyLv40DownPickupStarJump, TV::PickupStarJump},
    {TV::EnemyLv40DownLaserFragile, TV::EnemyLaserFragile},
    {TV::EnemyLv40DownPillar1, TV::EnemyPillar1},
    {TV::EnemyLv40DownPillar2, TV::EnemyPillar2},
    {TV::EnemyLv40DownBackTriangle, TV::EnemyLv40BackTriangle},
    {TV::EnemyLv40DownSnake, TV::EnemyLv40Snake},
    {TV::EnemyLv40DownPillar1Safe, TV::EnemyPillar1Safe},
    {TV::EnemyLv40DownPillar2Safe, TV::EnemyPillar2Safe},
    {TV::EnemyLv40DownColumn1, TV::EnemyLv40Column1},
    {TV::EnemyLv40DownPickupJump, TV::PickupJump},
    {TV::EnemyLv40DownRotationTile, TV::Lv10RotationTile},
    {TV::EnemyLv40DownJumpFromL1, TV::Lv10JumpFromL1},
    {TV::EnemyLv40DownJumpFromR1, TV::Lv10JumpFromR1},
    {TV::EnemyLv40DownJumpFromL2, TV::Lv10JumpFromL2},
    {TV::EnemyLv40DownJumpFromR2, TV::Lv10JumpFromR2},
}};

}  // namespace

int32_t ButtonShownFormOf(int32_t value) {
    // The first match wins, and since no hidden value is listed twice the order of the pairs does
    // not matter. EnemyLv40DownSnake gives EnemyLv40Snake, for example. The search covers the
    // hidden column only, so the result is not meant to be translated again.
    for (const auto& [hidden, shown] : kShown) {
        if (static_cast<int32_t>(hidden) == value) {
            return static_cast<int32_t>(shown);
        }
    }
    return 0;
}

}  // namespace game
