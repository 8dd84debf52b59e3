#include "run/TrackAdapter.h"

#include "level/GameManagerState.h"
#include "level/animation/TileAnimator.h"
#include "level/pools/BufferManager.h"
#include "level/track/LevelDesigner.h"
#include "level/track/SegmentTracker.h"

namespace game {
namespace {

TileGrid& Grid() {
    return GameManagerState::TileBoard;
}

}  // namespace

TrackAdapter& TrackAdapter::Instance() {
    static TrackAdapter adapter;
    return adapter;
}

void TrackAdapter::Reset() {
    Grid().ResetState();
}

void TrackAdapter::ResetFromRow(int32_t row) {
    Grid().ResetFromRow(row);
}

void TrackAdapter::AdvanceTo(int32_t ballRow) {
    Grid().UpdateForBallRow(ballRow);
}

void TrackAdapter::DisplayRow() {
    BufferManager::DisplayRow();
}

void TrackAdapter::SegmentMoveForward() {
    SegmentTracker::OnMoveForward();
}

Tile* TrackAdapter::TileAt(int32_t row, int32_t lane) const {
    return Grid().Get(row, lane);
}

bool TrackAdapter::IsValidIndex(int32_t row, int32_t lane) const {
    return Grid().IsValidIndex(row, lane);
}

bool TrackAdapter::HasTileAt(int32_t row, int32_t lane) const {
    return Grid().Has(row, lane);
}

int32_t TrackAdapter::LaneCount() const {
    return Grid().GetColumnCount();
}

bool TrackAdapter::CanKillBall(const Tile& tile) const {
    return tile.IsDangerous;
}

bool TrackAdapter::IsHidden(const Tile& tile) const {
    return tile.IsHidden;
}

bool TrackAdapter::ShouldKillBall(Tile& tile, bool ballIsJumping, engine::Vector3, TileDangerType& dangerType) {
    dangerType = tile.dangerType;
    return tile.IsDangerous && !ballIsJumping;
}

bool TrackAdapter::IsSafe(const Tile& tile) const {
    return !tile.IsDangerous && tile.IsNotFallen() && tile.IsNotAirbourne();
}

bool TrackAdapter::IsMaybeSafe(const Tile& tile) const {
    return !tile.IsDangerous && tile.IsFragile;
}

bool TrackAdapter::IsSolid(const Tile& tile, bool ballOnSecondFloor) const {
    if (tile.IsSecondFloor && !ballOnSecondFloor) {
        return false;
    }
    return tile.IsNotAirbourne() && tile.IsNotFallen();
}

void TrackAdapter::ShowHidden(Tile& tile) {
    tile.HideRoot(false);
}

BallTileFacts TrackAdapter::Facts(const Tile* tile) const {
    BallTileFacts facts;
    if (tile == nullptr) {
        return facts;
    }
    facts.typeVal = static_cast<TileVal>(tile->TypeVal);
    facts.isJump = tile->IsJump;
    facts.isSuperJump = tile->IsSuperJump;
    facts.isSuccessiveJump = tile->IsSuccessiveJump;
    facts.isSecondFloor = tile->IsSecondFloor;
    facts.isUntouchedFragile = tile->IsFragile && tile->IsNotActivated();
    facts.isUntouchedMover = tile->IsMobileTrigger && tile->IsNotActivated() && tile->IsNotMoved();
    return facts;
}

int32_t TrackAdapter::LaneOf(const Tile* tile) const {
    return tile != nullptr ? tile->TileIndex() : -1;
}

bool TrackAdapter::TileIsSolid(int32_t row, int32_t lane, bool secondFloorRolling) const {
    const Tile* tile = TileAt(row, lane);
    return tile != nullptr && IsSolid(*tile, secondFloorRolling);
}

bool TrackAdapter::IsRowBeforeWorldEnd(int32_t row) const {
    return Grid().IsRowBeforeWorldEnd(row);
}

int32_t TrackAdapter::LastWorldRow() const {
    return Grid().GetLastWorldRow();
}

float TrackAdapter::VelocityMin() const {
    return LevelDesigner::VelocityMin();
}

float TrackAdapter::GetVelocity(int32_t row) const {
    return LevelDesigner::GetVelocity(row);
}

int32_t TrackAdapter::CurrentWorldThemeNumber() const {
    return LevelDesigner::CurrentWorldThemeNumber();
}

void TrackAdapter::SetAnimatorBallPos(engine::Vector3 position) {
    TileAnimator::BallPos = position;
}

bool TrackAdapter::TryPickup(Tile* tile, bool ballIsRolling, bool ballIsJumping) {
    if (tile == nullptr || !tile->HasPickup || tile->IsScored || !(ballIsRolling || ballIsJumping)) {
        return false;
    }
    tile->ScorePickup();
    return true;
}

bool TrackAdapter::KillsAtTakeOff(Tile* tile, engine::Vector3 ballPosition, TileDangerType& dangerType) {
    return tile != nullptr && !tile->IsHidden && ShouldKillBall(*tile, false, ballPosition, dangerType);
}

}  // namespace game
