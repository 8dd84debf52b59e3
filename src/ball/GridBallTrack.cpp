/*
 * Answers the ball's questions by reading the tiles of one grid and the static state of
 * LevelDesigner, and turns the ball's contacts into calls on the tile. Contact effects pass
 * through the static contacts hooks, which all instances share, so a hook set once serves
 * whichever track the ball holds. The queries need no hooks. The grid is held by reference and
 * must outlive this object.
 */
#include "ball/GridBallTrack.h"

#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/track/LevelDesigner.h"
#include "level/track/TileGrid.h"

namespace game {

GridBallTrack::GridBallTrack(TileGrid& grid) : grid_(grid) {}

Tile* GridBallTrack::TileAt(int32_t row, int32_t lane) const {
    return grid_.Get(row, lane);
}

// Like Facts and LaneOf, this reads the tile without a null test, so callers must first rule out
// the null that TileAt can give.
bool GridBallTrack::IsHidden(const Tile* tile) const {
    return tile->IsHidden;
}

// Takes a snapshot that does not follow later changes to the tile. A mover counts as untouched
// only with both flags clear: IsActivated false with IsMoved true still gives false.
BallTileFacts GridBallTrack::Facts(const Tile* tile) const {
    BallTileFacts facts;
    facts.typeVal = static_cast<TileVal>(tile->TypeVal);
    facts.isJump = tile->IsJump;
    facts.isSuperJump = tile->IsSuperJump;
    facts.isSuccessiveJump = tile->IsSuccessiveJump;
    facts.isFictitiousSuperJump = tile->dangerType == TileDangerType::SuperJumperFictitious;
    facts.isSecondFloor = tile->IsSecondFloor;
    facts.isUntouchedFragile = tile->IsFragile && !tile->IsActivated;
    facts.isUntouchedMover = tile->IsMobileTrigger && !tile->IsActivated && !tile->IsMoved;
    return facts;
}

int32_t GridBallTrack::LaneOf(const Tile* tile) const {
    return tile->TileIndex();
}

// A tile carries the ball unless it is none, a second-floor tile while the ball does not roll on
// the second floor, airborne or fallen.
bool GridBallTrack::TileIsSolid(int32_t row, int32_t lane, bool secondFloorRolling) const {
    const Tile* tile = grid_.Get(row, lane);
    // The null test has to stay first, because the other tests read the tile.
    if (tile == nullptr || (tile->IsSecondFloor && !secondFloorRolling) || tile->IsAirbourne) {
        return false;
    }
    return !tile->IsFallen;
}

bool GridBallTrack::IsRowBeforeWorldEnd(int32_t row) const {
    return grid_.IsRowBeforeWorldEnd(row);
}

int32_t GridBallTrack::LastWorldRow() const {
    return grid_.GetLastWorldRow();
}

float GridBallTrack::VelocityMin() const {
    return LevelDesigner::VelocityMin();
}

float GridBallTrack::GetVelocity(int32_t row) const {
    return LevelDesigner::GetVelocity(row);
}

int32_t GridBallTrack::CurrentWorldThemeNumber() const {
    return LevelDesigner::CurrentWorldThemeNumber();
}

void GridBallTrack::SetAnimatorBallPos(engine::Vector3 position) {
    TileAnimator::BallPos = position;
}

bool GridBallTrack::TryPickup(Tile* tile, bool ballIsRolling, bool ballIsJumping) {
    return contacts.TryPickup ? contacts.TryPickup(*tile, ballIsRolling, ballIsJumping) : false;
}

void GridBallTrack::TouchFragile(Tile* tile, float ballY) {
    tile->PlayNewSound(AudioName::Fragile);
    // The hook replaces ActivateFragile instead of adding to it, so a hook that is set takes over
    // the whole fall of the tile.
    if (contacts.Fragment) {
        contacts.Fragment(*tile, ballY);
    } else {
        tile->ActivateFragile();
    }
}

void GridBallTrack::TouchMover(Tile* tile, float ballY) {
    // Runs with or without a hook, and before it, so the hook meets a tile on which Activate has
    // already been called.
    tile->Activate(true);
    if (contacts.Move) {
        contacts.Move(*tile, ballY);
    }
}

void GridBallTrack::JumpFrom(Tile* tile, bool playJumpSound) {
    if (contacts.Jump) {
        contacts.Jump(*tile);
    }
    if (playJumpSound) {
        tile->PlayNewSound(AudioName::Jump);
    }
}

bool GridBallTrack::KillsAtTakeOff(Tile* tile, engine::Vector3 ballPosition, TileDangerType& dangerType) {
    // Without a hook dangerType keeps the caller's value, so it carries an answer only when the
    // result is true.
    return contacts.KillsAtTakeOff ? contacts.KillsAtTakeOff(*tile, ballPosition, dangerType) : false;
}

}  // namespace game
