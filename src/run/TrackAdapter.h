#pragma once
#include <cstdint>

#include "ball/BallTrack.h"
#include "level/tiles/Tile.h"
#include "run/RunTrack.h"

namespace game {

// The built track of the game: the run's TileBoard, the pools' row display and the segment
// tracker, as the game manager and the ball ask them. Tile contact with the ball is not built
// yet in the tiles: until it is, a tile counts as deadly exactly when it is dangerous and the
// ball is not jumping, no trigger, bean or query reacts, and no tile has a transition animation.
class TrackAdapter final : public RunTrack, public BallTrack {
public:
    static TrackAdapter& Instance();

    // The game manager's side.
    void Reset() override;
    void ResetFromRow(int32_t row) override;
    void AdvanceTo(int32_t ballRow) override;
    void DisplayRow() override;
    void SegmentMoveForward() override;
    Tile* TileAt(int32_t row, int32_t lane) const override;
    bool IsValidIndex(int32_t row, int32_t lane) const override;
    bool HasTileAt(int32_t row, int32_t lane) const override;
    int32_t LaneCount() const override;
    void Clear() override {}  // the pools take the rows back when they are reclaimed
    bool CanKillBall(const Tile& tile) const override;
    bool IsHidden(const Tile& tile) const override;
    bool ShouldKillBall(Tile& tile, bool ballIsJumping, engine::Vector3 ballPosition, TileDangerType& dangerType) override;
    bool IsLaserTriggerPending(const Tile&) const override { return false; }
    void TriggerLaser(Tile&) override {}
    bool IsBeanPending(const Tile&) const override { return false; }
    void EatBean(Tile&) override {}
    bool IsQueryPending(const Tile&) const override { return false; }
    void QueryEnd(Tile&) override {}
    bool IsSafe(const Tile& tile) const override;
    bool IsMaybeSafe(const Tile& tile) const override;
    bool IsSolid(const Tile& tile, bool ballOnSecondFloor) const override;
    void ShowHidden(Tile& tile) override;
    bool TransitionTime(const Tile&, float&) const override { return false; }
    void RestoreTransition(Tile&, float) override {}

    // The ball's side.
    bool IsHidden(const Tile* tile) const override { return tile == nullptr || tile->IsHidden; }
    BallTileFacts Facts(const Tile* tile) const override;
    int32_t LaneOf(const Tile* tile) const override;
    bool TileIsSolid(int32_t row, int32_t lane, bool secondFloorRolling) const override;
    bool IsRowBeforeWorldEnd(int32_t row) const override;
    int32_t LastWorldRow() const override;
    float VelocityMin() const override;
    float GetVelocity(int32_t row) const override;
    int32_t CurrentWorldThemeNumber() const override;
    void SetAnimatorBallPos(engine::Vector3 position) override;
    bool TryPickup(Tile* tile, bool ballIsRolling, bool ballIsJumping) override;
    void TouchFragile(Tile*, float) override {}
    void TouchMover(Tile*, float) override {}
    void JumpFrom(Tile*, bool) override {}
    bool KillsAtTakeOff(Tile* tile, engine::Vector3 ballPosition, TileDangerType& dangerType) override;
};

}  // namespace game
