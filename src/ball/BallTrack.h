#pragma once
#include <cstdint>

#include "engine/scene/Math3D.h"
#include "level/TileVal.h"
#include "level/tiles/DangerType.h"

namespace game {

class Tile;

// What the ball asks of a tile it meets.
struct BallTileFacts {
    TileVal typeVal = TileVal::Empty;
    bool isJump = false;
    bool isSuperJump = false;
    bool isSuccessiveJump = false;
    bool isFictitiousSuperJump = false;  // a super jumper whose danger type is the fictitious one
    bool isSecondFloor = false;
    bool isUntouchedFragile = false;  // fragile and not yet activated
    bool isUntouchedMover = false;    // a mobile trigger neither activated nor moved
};

// The ball's view of the built track and of the world it belongs to. The run hands the ball the
// adapter over the real grid; tests hand it a track of their own. A tile is only passed back to
// the track that gave it.
class BallTrack {
public:
    virtual ~BallTrack() = default;

    virtual Tile* TileAt(int32_t row, int32_t lane) const = 0;  // none outside the grid or in a gap
    virtual bool IsHidden(const Tile* tile) const = 0;
    virtual BallTileFacts Facts(const Tile* tile) const = 0;
    virtual int32_t LaneOf(const Tile* tile) const = 0;
    // A tile that carries the ball: none, a second-floor tile unless rolling on the second floor,
    // an airborne tile and a fallen one do not.
    virtual bool TileIsSolid(int32_t row, int32_t lane, bool secondFloorRolling) const = 0;
    virtual bool IsRowBeforeWorldEnd(int32_t row) const = 0;
    virtual int32_t LastWorldRow() const = 0;

    virtual float VelocityMin() const = 0;              // rows per second at the start of a run
    virtual float GetVelocity(int32_t row) const = 0;   // the world's velocity profile
    virtual int32_t CurrentWorldThemeNumber() const = 0;
    virtual void SetAnimatorBallPos(engine::Vector3 position) = 0;  // where the tile animations see the ball

    virtual bool TryPickup(Tile* tile, bool ballIsRolling, bool ballIsJumping) = 0;
    virtual void TouchFragile(Tile* tile, float ballY) = 0;  // the fragile sound, then the fall of its section
    virtual void TouchMover(Tile* tile, float ballY) = 0;    // starts the mover
    virtual void JumpFrom(Tile* tile, bool playJumpSound) = 0;
    // A deadly take-off: the tile can kill, is not hidden and kills a ball that is not jumping.
    virtual bool KillsAtTakeOff(Tile* tile, engine::Vector3 ballPosition, TileDangerType& dangerType) = 0;
};

}  // namespace game
