#pragma once
#include <cstdint>
#include <functional>

#include "ball/BallTrack.h"

namespace game {

class TileGrid;

// The ball's view of the run's track grid, its tiles and the current world's design.
class GridBallTrack final : public BallTrack {
public:
    explicit GridBallTrack(TileGrid& grid);

    Tile* TileAt(int32_t row, int32_t lane) const override;
    bool IsHidden(const Tile* tile) const override;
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
    void TouchFragile(Tile* tile, float ballY) override;
    void TouchMover(Tile* tile, float ballY) override;
    void JumpFrom(Tile* tile, bool playJumpSound) override;
    bool KillsAtTakeOff(Tile* tile, engine::Vector3 ballPosition, TileDangerType& dangerType) override;

    // The tiles' side of a contact that the tile does not answer itself yet; unset: nothing
    // happens, nothing is picked up and no take-off kills.
    struct Contacts {
        std::function<bool(Tile&, bool ballIsRolling, bool ballIsJumping)> TryPickup;
        std::function<void(Tile&, float ballY)> Fragment;
        std::function<void(Tile&, float ballY)> Move;
        std::function<void(Tile&)> Jump;
        std::function<bool(Tile&, engine::Vector3 ballPosition, TileDangerType& dangerType)> KillsAtTakeOff;
    };
    static inline Contacts contacts;

private:
    TileGrid& grid_;
};

}  // namespace game
