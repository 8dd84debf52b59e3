#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "ball/BallTrack.h"
#include "level/pools/PrefabID.h"
#include "run/RunTrack.h"

namespace engine {
class Transform;
}

namespace game {

// The executable's stand-in for the track construction and the geometry pools until those
// land: the level's rows come from its buckets, segment after segment (a cell is ground unless
// its value is Empty; any other value is plain ground), laid on a ring of pooled tiles that is
// reconfigured as the ball comes, so building allocates nothing once the ring exists.
class SampleTrack final : public RunTrack, public BallTrack {
public:
    static constexpr int32_t kLanes = 5;
    static constexpr int32_t kRing = 64;
    static constexpr int32_t kAhead = 40;
    static constexpr int32_t kBehind = 6;

    void Install();  // the game manager's track and pools come here

    // ---- the run's side ----
    void Reset() override { ResetFromRow(0); }
    void ResetFromRow(int32_t row) override;
    void AdvanceTo(int32_t ballRow) override;
    void DisplayRow() override {}
    void SegmentMoveForward() override {}
    Tile* TileAt(int32_t row, int32_t lane) const override;
    bool IsValidIndex(int32_t row, int32_t lane) const override;
    bool HasTileAt(int32_t row, int32_t lane) const override { return TileAt(row, lane) != nullptr; }
    void Clear() override;
    bool CanKillBall(const Tile& tile) const override;
    bool IsHidden(const Tile& tile) const override;
    bool ShouldKillBall(Tile& tile, bool jumping, engine::Vector3 position, int32_t& danger) override;
    bool IsLaserTriggerPending(const Tile&) const override { return false; }
    void TriggerLaser(Tile&) override {}
    bool IsBeanPending(const Tile&) const override { return false; }
    void EatBean(Tile&) override {}
    bool IsQueryPending(const Tile&) const override { return false; }
    void QueryEnd(Tile&) override {}
    bool IsSafe(const Tile& tile) const override;
    bool IsMaybeSafe(const Tile&) const override { return false; }
    bool IsSolid(const Tile& tile, bool secondFloor) const override;
    void ShowHidden(Tile& tile) override;
    bool TransitionTime(const Tile&, float&) const override { return false; }
    void RestoreTransition(Tile&, float) override {}

    // ---- the ball's side ----
    bool IsHidden(const Tile* tile) const override;
    BallTileFacts Facts(const Tile* tile) const override;
    int32_t LaneOf(const Tile* tile) const override;
    bool TileIsSolid(int32_t row, int32_t lane, bool secondFloor) const override;
    bool IsRowBeforeWorldEnd(int32_t row) const override { return row < endRow_ + kRunOut; }
    int32_t LastWorldRow() const override { return endRow_ + kRunOut - 1; }
    float VelocityMin() const override;
    float GetVelocity(int32_t row) const override;
    int32_t CurrentWorldThemeNumber() const override;
    void SetAnimatorBallPos(engine::Vector3 position) override;
    bool TryPickup(Tile* tile, bool rolling, bool jumping) override;
    void TouchFragile(Tile*, float) override {}
    void TouchMover(Tile*, float) override {}
    void JumpFrom(Tile*, bool) override {}
    bool KillsAtTakeOff(Tile*, engine::Vector3, int32_t&) override { return false; }

    int32_t endRow() const { return endRow_; }
    int32_t rowsLaidOut() const { return static_cast<int32_t>(layout_.size()); }
    double longestSegmentSeconds() const { return longestSegment_; }  // choosing and laying one segment

private:
    static constexpr int32_t kUnbuilt = -1;
    static constexpr int32_t kEndLength = 6;
    static constexpr int32_t kRunOut = 60;  // ground rows after the finish
    static size_t Slot(int32_t row) { return static_cast<size_t>(((row % kRing) + kRing) % kRing); }
    void LayOut();  // the level's rows from its buckets
    void EnsureRing();
    void BuildUpTo(int32_t last);
    void Build(int32_t row);
    engine::Transform* Lend(PrefabID id);
    void Give(engine::Transform* instance, PrefabID id);

    std::vector<std::array<uint8_t, kLanes>> layout_;  // 1: a tile
    int32_t endRow_ = 0;
    std::array<std::array<Tile*, kLanes>, kRing> tiles_{};
    std::array<int32_t, kRing> rowOfSlot_{};
    int32_t firstRow_ = 0;
    int32_t highestBuilt_ = -1;
    bool made_ = false;
    double longestSegment_ = 0.0;
    std::map<PrefabName, std::vector<engine::Transform*>> free_;
};

}  // namespace game
