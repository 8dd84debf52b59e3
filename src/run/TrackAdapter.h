#pragma once
#include <cstdint>

#include "ball/BallTrack.h"
#include "run/RunTrack.h"

namespace game {

// The built track of the game as the game manager drives it: the run's TileBoard, the pools'
// row display, the segment tracker, and the tiles' own contact with the ball. The ball's view of
// the same grid is the ball's GridBallTrack, whose tile contacts this points at the tiles.
class TrackAdapter final : public RunTrack {
public:
    static TrackAdapter& Instance();
    static BallTrack& BallView();  // the ball's view of the run's grid, contacts wired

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
    bool ShouldKillBall(Tile& tile, bool ballIsJumping, engine::Vector3 ballPosition,
                        TileDangerType& dangerType) override;
    bool IsLaserTriggerPending(const Tile& tile) const override;
    void TriggerLaser(Tile& tile) override;
    bool IsBeanPending(const Tile& tile) const override;
    void EatBean(Tile& tile) override;
    bool IsQueryPending(const Tile& tile) const override;
    void QueryEnd(Tile& tile) override;
    bool IsSafe(const Tile& tile) const override;
    bool IsMaybeSafe(const Tile& tile) const override;
    bool IsSolid(const Tile& tile, bool ballOnSecondFloor) const override;
    void ShowHidden(Tile& tile) override;
    bool TransitionTime(const Tile& tile, float& time) const override;
    void RestoreTransition(Tile& tile, float time) override;
};

}  // namespace game
