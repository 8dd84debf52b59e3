/*
 * Connects the game manager and the ball to the one tile grid of the run,
 * GameManagerState::TileBoard. Grid questions go straight to that board, while contact, bean,
 * display and segment work is passed on to the static classes that own it. The adapter has no
 * fields of its own, so what it reports is the current state of the tiles and the board. BallView
 * hands the ball its own view and wires the tile contacts that this view calls.
 */
#include "run/TrackAdapter.h"

#include "ball/GridBallTrack.h"
#include "engine/scene/Animation.h"
#include "foundation/FloatCompare.h"
#include "level/GameManagerState.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/Beans.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileContact.h"
#include "level/tiles/TileMovement.h"
#include "level/track/SegmentTracker.h"

namespace game {
namespace {

TileGrid& Grid() {
    return GameManagerState::TileBoard;
}

// The transition clip of a tile's addition: the clip player's first state.
engine::AnimationState* TransitionOf(const Tile& tile) {
    // Null when the tile has no clip player, so callers need a single check for "no transition".
    engine::Animation* clips = tile.newAnimTrasFromAnimation.Get();
    return clips != nullptr ? clips->GetStateAt(0) : nullptr;
}

}  // namespace

TrackAdapter& TrackAdapter::Instance() {
    static TrackAdapter adapter;
    return adapter;
}

BallTrack& TrackAdapter::BallView() {
    // The lambda runs once, as the initialiser of the static view, so the contacts are wired
    // before the first caller receives it. They are static members of GridBallTrack and are not
    // set again by later calls.
    static GridBallTrack view = [] {
        GridBallTrack::contacts.TryPickup = [](Tile& tile, bool rolling, bool jumping) {
            return TileContact::TryPickup(tile, rolling, jumping);
        };
        GridBallTrack::contacts.Fragment = [](Tile& tile, float ballY) { TileMovement::Fragment(tile, ballY, false); };
        GridBallTrack::contacts.Move = [](Tile& tile, float ballY) { TileMovement::Move(tile, ballY); };
        GridBallTrack::contacts.Jump = [](Tile& tile) { TileContact::Jump(tile); };
        GridBallTrack::contacts.KillsAtTakeOff = [](Tile& tile, engine::Vector3 position, TileDangerType& danger) {
            // Checked from left to right: ShouldKillBall is asked only about a visible tile that
            // can kill, and otherwise danger stays as the caller had it. The false is its
            // ballIsJumping argument, so the ball counts as not jumping at take-off.
            return TileContact::CanKillBall(tile) && !tile.IsHidden &&
                   TileContact::ShouldKillBall(tile, false, position, danger);
        };
        return GridBallTrack(GameManagerState::TileBoard);
    }();
    return view;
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
    return TileContact::CanKillBall(tile);
}

bool TrackAdapter::IsHidden(const Tile& tile) const {
    return tile.IsHidden;
}

bool TrackAdapter::ShouldKillBall(Tile& tile, bool ballIsJumping, engine::Vector3 ballPosition,
                                  TileDangerType& dangerType) {
    return TileContact::ShouldKillBall(tile, ballIsJumping, ballPosition, dangerType);
}

// Pending means the right kind of tile with its flag still unset; the bean and query checks below
// follow the same pattern with their own flags.
bool TrackAdapter::IsLaserTriggerPending(const Tile& tile) const {
    return tile.type == TileType::LaserTrigger && !tile.isTrigger;
}

// Does not look at isTrigger itself; asking IsLaserTriggerPending first is left to the caller.
void TrackAdapter::TriggerLaser(Tile& tile) {
    TileContact::HidenMatchTriggerLaser(tile);
    tile.SwitchAddition(false);
    if (tile.AudioPlayer) {
        tile.PlaySound();
    }
}

bool TrackAdapter::IsBeanPending(const Tile& tile) const {
    return tile.type == TileType::Bean && !tile.isEat;
}

void TrackAdapter::EatBean(Tile& tile) {
    Beans::EatBean(tile);
}

bool TrackAdapter::IsQueryPending(const Tile& tile) const {
    return tile.type == TileType::BackwardQuery && !tile.isQuery;
}

void TrackAdapter::QueryEnd(Tile& tile) {
    TileContact::QueryEnd(tile);
}

bool TrackAdapter::IsSafe(const Tile& tile) const {
    return TileContact::IsSafe(tile);
}

bool TrackAdapter::IsMaybeSafe(const Tile& tile) const {
    return TileContact::IsMaybeSafe(tile);
}

bool TrackAdapter::IsSolid(const Tile& tile, bool ballOnSecondFloor) const {
    // Only one direction is ruled out: an upper tile does not carry a ball on the main floor, but
    // a main-floor tile is still judged by its state when the ball is on the second floor.
    if (tile.IsSecondFloor && !ballOnSecondFloor) {
        return false;
    }
    return tile.IsNotAirbourne() && tile.IsNotFallen();
}

void TrackAdapter::ShowHidden(Tile& tile) {
    tile.HideRoot(false);
}

// Writes time only when it returns true; without a transition the caller's value is untouched.
bool TrackAdapter::TransitionTime(const Tile& tile, float& time) const {
    const engine::AnimationState* transition = TransitionOf(tile);
    if (transition == nullptr) {
        return false;
    }
    time = transition->time;
    return true;
}

// Counterpart of TransitionTime: puts a saved time back on the tile's clips. A time of about 0
// just leaves them stopped.
void TrackAdapter::RestoreTransition(Tile& tile, float time) {
    engine::Animation* clips = tile.newAnimTrasFromAnimation.Get();
    if (clips == nullptr) {
        return;
    }
    clips->Stop();
    if (mathutils::Approximately(time, 0.0f)) {
        return;
    }
    // Runs until GetStateAt returns null, so no count is needed. Each state gets the same time,
    // although TransitionTime reads only the first.
    for (int32_t i = 0; engine::AnimationState* state = clips->GetStateAt(i); ++i) {
        state->time = time;
    }
}

}  // namespace game
