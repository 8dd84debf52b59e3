/*
 * Gives the ball's tests a track held in a map of cells keyed by row and lane. Tests lay and edit
 * cells, the ball asks about them through the BallTrack interface, and its touches are counted in
 * the same cells for the tests to read back. Tile pointers handed to the ball are really addresses
 * of cells, and each call that receives one casts it back. A pointer stays good while other cells
 * are added, but not once its own cell is erased.
 */
#pragma once
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ball/BallTrack.h"

namespace game {

// How a handmade tile kills: the four rules of the tile's danger groups that depend on the ball.
enum class DangerClass { None, NotJumping, Always, Never, Jumping };

// One cell of a handmade track and what the ball did to it.
struct HandCell {
    TileVal val = TileVal::Ground;
    bool isJump = false;
    bool isSuperJump = false;
    bool isSuccessiveJump = false;
    bool isFictitious = false;
    bool isSecondFloor = false;
    bool hidden = false;
    bool fragile = false;
    bool mover = false;
    bool airborne = false;
    bool fallen = false;
    // None and Never both answer false in the kill test, and neither kills at take-off.
    DangerClass danger = DangerClass::None;
    TileDangerType dangerCode = TileDangerType::Riser;

    int pickups = 0;
    int fragileTouches = 0;
    int moverTouches = 0;
    int jumps = 0;
    int jumpSounds = 0;
    // Set by the first fragile or mover touch. Facts then stops reporting the cell as untouched,
    // while the touch counters go on counting.
    bool activated = false;
};

// A track built cell by cell for the ball's tests; tiles are its cells. Rows without cells are
// gaps. The velocity profile and the world's end are settable.
class HandmadeTrack final : public BallTrack {
public:
    // Overwrites a cell already there, its counters included. The reference returned is to the
    // stored cell, so later edits through it take effect.
    HandCell& Put(int32_t row, int32_t lane, HandCell cell = {}) { return cells_[{row, lane}] = cell; }
    void Ground(int32_t fromRow, int32_t toRow) {  // every lane, inclusive
        for (int32_t r = fromRow; r <= toRow; ++r) {
            for (int32_t l = 0; l < 5; ++l) {
                Put(r, l);
            }
        }
    }
    void Clear(int32_t row) {
        for (int32_t l = 0; l < 5; ++l) {
            cells_.erase({row, l});
        }
    }
    HandCell* Cell(int32_t row, int32_t lane) {
        const auto found = cells_.find({row, lane});
        return found == cells_.end() ? nullptr : &found->second;
    }
    // The way back from the cast in TileAt. It is valid only for pointers this track gave out, and
    // such a pointer must never be used as a real Tile.
    static HandCell& Of(const Tile* tile) { return *reinterpret_cast<HandCell*>(const_cast<Tile*>(tile)); }
    Tile* AsTile(int32_t row, int32_t lane) { return reinterpret_cast<Tile*>(Cell(row, lane)); }

    // The kill test of the tile under the ball, as the tile's danger groups answer it.
    static bool ShouldKill(const HandCell& cell, bool jumping) {
        switch (cell.danger) {
            case DangerClass::NotJumping:
                return !jumping;
            case DangerClass::Always:
                return true;
            case DangerClass::Jumping:
                return jumping;
            default:
                return false;
        }
    }

    Tile* TileAt(int32_t row, int32_t lane) const override {
        const auto found = cells_.find({row, lane});
        // The constness is dropped because the touch methods later write their counts through this
        // pointer.
        return found == cells_.end() ? nullptr : reinterpret_cast<Tile*>(const_cast<HandCell*>(&found->second));
    }
    bool IsHidden(const Tile* tile) const override { return Of(tile).hidden; }
    BallTileFacts Facts(const Tile* tile) const override {
        const HandCell& c = Of(tile);
        BallTileFacts f;
        f.typeVal = c.val;
        f.isJump = c.isJump;
        f.isSuperJump = c.isSuperJump;
        f.isSuccessiveJump = c.isSuccessiveJump;
        f.isFictitiousSuperJump = c.isFictitious;
        f.isSecondFloor = c.isSecondFloor;
        f.isUntouchedFragile = c.fragile && !c.activated;
        f.isUntouchedMover = c.mover && !c.activated;
        return f;
    }
    // A cell does not know its own place, so the map is searched for its address, not for equal
    // contents. A tile that is not on this track gives -1.
    int32_t LaneOf(const Tile* tile) const override {
        for (const auto& [key, cell] : cells_) {
            if (&cell == &Of(tile)) {
                return key.second;
            }
        }
        return -1;
    }
    bool TileIsSolid(int32_t row, int32_t lane, bool secondFloorRolling) const override {
        const auto found = cells_.find({row, lane});
        if (found == cells_.end()) {
            return false;
        }
        const HandCell& c = found->second;
        // A second-floor cell is a gap to a ball on the lower floor, yet a ground cell is solid to
        // both. Hidden cells count as solid too, as the flag is not looked at here.
        if (c.isSecondFloor && !secondFloorRolling) {
            return false;
        }
        return !c.airborne && !c.fallen;
    }
    bool IsRowBeforeWorldEnd(int32_t row) const override { return row <= lastWorldRow; }
    int32_t LastWorldRow() const override { return lastWorldRow; }
    float VelocityMin() const override { return velocityMin; }
    // Without a velocity function every row has the minimum speed.
    float GetVelocity(int32_t row) const override { return velocity ? velocity(row) : velocityMin; }
    int32_t CurrentWorldThemeNumber() const override { return theme; }
    void SetAnimatorBallPos(engine::Vector3 position) override { animatorBallPos = position; }

    bool TryPickup(Tile* tile, bool, bool) override {
        ++Of(tile).pickups;
        // The offer is counted but always answered with false.
        return false;
    }
    void TouchFragile(Tile* tile, float) override {
        HandCell& c = Of(tile);
        ++c.fragileTouches;
        c.activated = true;
    }
    void TouchMover(Tile* tile, float) override {
        HandCell& c = Of(tile);
        ++c.moverTouches;
        c.activated = true;
    }
    void JumpFrom(Tile* tile, bool playJumpSound) override {
        HandCell& c = Of(tile);
        ++c.jumps;
        c.jumpSounds += playJumpSound ? 1 : 0;
    }
    bool KillsAtTakeOff(Tile* tile, engine::Vector3, TileDangerType& dangerType) override {
        const HandCell& c = Of(tile);
        // The code is written even when the answer is false, so callers should go by the return
        // value.
        dangerType = c.dangerCode;
        // Asks as for a ball not yet in the air: NotJumping and Always kill here, Jumping does
        // not, and a hidden cell never does.
        return !c.hidden && c.danger != DangerClass::None && ShouldKill(c, false);
    }

    // Far beyond the rows the scripted tests lay, so the world has no end unless a test sets one.
    int32_t lastWorldRow = 100000;
    float velocityMin = 5.98125f;
    std::function<float(int32_t)> velocity;
    int32_t theme = 1;
    engine::Vector3 animatorBallPos;

private:
    std::map<std::pair<int32_t, int32_t>, HandCell> cells_;
};

}  // namespace game
