#pragma once
#include <cstdint>
#include <string_view>

#include "engine/scene/Math3D.h"
#include "level/tiles/DangerType.h"

namespace game {

class Tile;

// How a danger type decides whether the tile under the ball kills it. Every DangerType from 0 to
// 450 has exactly one rule; Null and anything beyond are NotEnemy.
enum class KillRule : uint8_t {
    Unset,
    StrikeUnlessJumping,   // the common hazards
    Strike,                // kills whatever the ball does
    Never,                 // harmless kinds
    NotEnemy,              // asked of a tile that is no enemy: reported, never kills
    StrikeWhenJumping,     // doors and things that hang above the track
    HitMargin,             // plain danger and heat, optionally within a margin of the root
    SecondFloorHeat,       // second-floor heat and its kin
    Crusher,
    Floater,
    Roller,
    TallTree,
    Pillar,
    FloaterAirFallGround,
    ChristmasManRoller,
    Destroy,
    Destroy3,
    Bridge,
    FallAway,
    Wall2,
    Lv32Door,
    SecondFloorRollOn,
    SecondFloorJumpTo,
};

// The ball's side of a tile: the kill test, safety, pickups, jumps, laser triggers, the ten-row
// queries and the backward-query tiles.
class TileContact {
public:
    static KillRule RuleOf(TileDangerType dangerType);  // NotEnemy outside 0..450
    static int32_t BindingsOf(TileDangerType dangerType);  // how many rule lists name it

    static bool CanKillBall(const Tile& tile);
    // Raises a new error naming the step reached when anything inside fails.
    static bool ShouldKillBall(Tile& tile, bool ballJumping, engine::Vector3 ballPos, TileDangerType& dangerTypeUsed);
    static bool IsSafe(const Tile& tile);
    static bool IsMaybeSafe(const Tile& tile);

    static bool TryPickup(Tile& tile, bool ballIsRolling, bool ballIsJumping);
    static bool CanPickup(const Tile& tile, bool ballIsRolling, bool ballIsJumping);
    static void Pickup(Tile& tile);
    static void Jump(Tile& tile);
    static void SwitchBeam(Tile& tile);
    static void SwitchGround(Tile& tile);

    static void HidenMatchTriggerLaser(Tile& tile);
    static void hidenLaser(Tile& tile, int32_t _row, int32_t _col, int32_t _tileval);
    static Tile* QueryBackTile(const Tile& tile, int32_t tileID);
    static void QueryBackTile(const Tile& tile, int32_t tileID, std::string_view animName);
    static void QueryEnd(Tile& tile);
    static void AnimateSaveTile();

    // The run's test of the tile under the ball (or the clone ball): kill, then one reaction. A
    // failure of the kill test is logged and the frame goes on.
    static void CheckTileUnderBall(Tile* tile, bool clone);
};

}  // namespace game
