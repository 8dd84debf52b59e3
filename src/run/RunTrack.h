#pragma once
#include <cstdint>

#include "engine/scene/Math3D.h"
#include "level/tiles/DangerType.h"

namespace game {

class Tile;

// The built track as the game manager drives it and asks it: the grid of buffered rows, the
// rows shown as the ball comes, and the questions the frame loop asks a tile. The track
// construction provides the live one; tests install a handmade track. Without one installed the
// run has no tiles: the grid answers none and nothing is built.
class RunTrack {
public:
    virtual ~RunTrack() = default;

    // The grid (the game manager's TileBoard).
    virtual void Reset() = 0;                      // an empty grid, rows built from the level start
    virtual void ResetFromRow(int32_t row) = 0;    // rows built from that row (a resume)
    virtual void AdvanceTo(int32_t ballRow) = 0;   // builds ahead of the ball, drops what lies behind
    virtual void DisplayRow() = 0;                 // the next buffered row comes into view
    virtual void SegmentMoveForward() = 0;         // the segment tracker's per-row step
    virtual Tile* TileAt(int32_t row, int32_t lane) const = 0;  // none outside the grid or in a gap
    virtual bool IsValidIndex(int32_t row, int32_t lane) const = 0;
    virtual bool HasTileAt(int32_t row, int32_t lane) const = 0;
    virtual int32_t LaneCount() const { return 5; }
    virtual void Clear() = 0;  // every row given back: the world is cleared

    // A tile's contact with the ball.
    virtual bool CanKillBall(const Tile& tile) const = 0;
    virtual bool IsHidden(const Tile& tile) const = 0;
    virtual bool ShouldKillBall(Tile& tile, bool ballIsJumping, engine::Vector3 ballPosition,
                                TileDangerType& dangerType) = 0;
    virtual bool IsLaserTriggerPending(const Tile& tile) const = 0;  // a laser trigger not yet triggered
    virtual void TriggerLaser(Tile& tile) = 0;  // hides its laser, switches its addition off, sounds
    virtual bool IsBeanPending(const Tile& tile) const = 0;  // a bean not yet eaten
    virtual void EatBean(Tile& tile) = 0;
    virtual bool IsQueryPending(const Tile& tile) const = 0;  // a backward query not yet queried
    virtual void QueryEnd(Tile& tile) = 0;
    virtual bool IsSafe(const Tile& tile) const = 0;
    virtual bool IsMaybeSafe(const Tile& tile) const = 0;
    virtual bool IsSolid(const Tile& tile, bool ballOnSecondFloor) const = 0;  // carries the ball
    virtual void ShowHidden(Tile& tile) = 0;  // a hidden tile shown again (the lv 40 hidden mode)
    // The time of a tile's transition animation, and stopping and setting it for a resume.
    virtual bool TransitionTime(const Tile& tile, float& time) const = 0;
    virtual void RestoreTransition(Tile& tile, float time) = 0;  // stops it; a time not 0 is set
};

}  // namespace game
