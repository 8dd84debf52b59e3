/*
 * Lays the level out as rows of five cells and shows them to the run and the ball through a moving
 * window on a ring of 64 tile rows. ResetFromRow makes the ring, refreshes the layout when needed
 * and builds the first rows; AdvanceTo then builds ahead of the ball and lets go of rows behind
 * it. Lookups pass through IsValidIndex, which compares the window and rowOfSlot_, so a reused
 * tile is not mistaken for the row it held before. Install comes first, since it hands this object
 * to the game manager, along with the hooks for lending and returning geometry.
 */
#include "startup/SampleTrack.h"

#include <algorithm>
#include <chrono>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "engine/runtime/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TextMesh.h"
#include "level/GameManagerState.h"
#include "level/LevelLoader.h"
#include "level/TileVal.h"
#include "level/animation/TileAnimator.h"
#include "level/objects/FinishManager.h"
#include "level/objects/PortalAnim.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/track/LevelDesigner.h"
#include "run/GameManager.h"

namespace game {

// Several hooks capture this object by pointer, so it must outlive their use. The pool set-up and
// reclaim hooks do nothing because Lend creates instances on demand.
void SampleTrack::Install() {
    GameManager::SetTrack(this, this);
    GameManager::initializePools = [] {};
    GameManager::reclaimPools = [](bool) {};
    GameManager::hasTemplate = [](PrefabID) { return true; };
    GameManager::lendGeo = [this](PrefabID id) { return Lend(id); };
    GameManager::returnGeo = [this](engine::Transform* instance, PrefabID id, bool) { Give(instance, id); };
    // In a tile index y is the row and z the lane, the same order that Build writes.
    TileExternals::GetTile = [this](mathutils::IntTrio index) { return TileAt(index.y, index.z); };
    FinishManager::LendWall = [] { return engine::GameObject::Create("FinishLine")->transform(); };
    FinishManager::ReturnWall = [](engine::Transform* wall) {
        if (wall != nullptr) {
            engine::Destroy(wall->gameObject());
        }
    };
}

// Reuses the instance given back last under the same prefabName, or creates one. The component is
// added only at creation, so a reused instance keeps the one it has.
engine::Transform* SampleTrack::Lend(PrefabID id) {
    auto& free = free_[id.prefabName];
    if (!free.empty()) {
        engine::Transform* instance = free.back();
        free.pop_back();
        instance->gameObject()->SetActive(true);
        return instance;
    }
    auto* object = engine::GameObject::Create(engine::EnumToString(id.prefabName));
    if (id == GameManager::BallId) {
        object->AddComponent<Ball>();
    } else if (id == GameManager::PortalId) {
        object->AddComponent<PortalAnim>();
    } else if (id == GameManager::PickupTextId) {
        object->AddComponent<engine::TextMesh>();
    }
    return object->transform();
}

// Ownership of the loan returns here, so give an instance back once per loan: the list does not
// look for duplicates, and a second entry would lend the same object to two users. Null is
// ignored.
void SampleTrack::Give(engine::Transform* instance, PrefabID id) {
    if (instance != nullptr) {
        free_[id.prefabName].push_back(instance);
    }
}

// The start segment and the level segments as the buckets give them, up to the world's length;
// the finish stands there and ground runs on after it for the run-out.
void SampleTrack::LayOut() {
    layout_.clear();
    const int32_t length = std::max(LevelDesigner::WorldLength(), 40);
    // The cap of 400 segments ends the loop even if segments add no rows.
    for (int32_t segment = 0; static_cast<int32_t>(layout_.size()) < length && segment < 400; ++segment) {
        const auto started = std::chrono::steady_clock::now();
        LevelLoader::ChooseSegment(segment, 0.0f);
        const SegmentTiles& tiles = LevelLoader::ChosenSegmentTiles();
        for (int32_t row = 0; row < tiles.GetLength(0); ++row) {
            // Cells start at 0, so lanes beyond a narrow segment's width stay empty; lanes past
            // the fifth are dropped.
            std::array<uint8_t, kLanes> cells{};
            for (int32_t lane = 0; lane < kLanes && lane < tiles.GetLength(1); ++lane) {
                cells[static_cast<size_t>(lane)] = tiles(row, lane) != static_cast<int32_t>(TileVal::Empty) ? 1 : 0;
            }
            layout_.push_back(cells);
        }
        // The maximum is carried over from one layout to the next, as nothing here sets it back.
        longestSegment_ = std::max(
            longestSegment_, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    // The last segment may overshoot: with a length of 100 and 108 rows gathered, the last 8 are
    // cut. If the segment cap left too few, the added rows are all holes. Either way layout_ holds
    // exactly endRow_ rows, which Build relies on when it indexes it.
    layout_.resize(static_cast<size_t>(length));
    endRow_ = length;
}

// Creates the 64 by 5 tiles, 320 in all, on the first reset; later resets reconfigure the same
// objects.
void SampleTrack::EnsureRing() {
    if (made_) {
        return;
    }
    for (auto& slot : tiles_) {
        for (auto& tile : slot) {
            tile = engine::GameObject::Create("tile")->AddComponent<Tile>();
        }
    }
    made_ = true;
}

void SampleTrack::ResetFromRow(int32_t row) {
    EnsureRing();
    // Row 0 means a fresh start and chooses the segments again. A restart from a later row keeps
    // the present layout, so the player meets the same rows.
    if (layout_.empty() || row == 0) {
        LayOut();
    }
    // Forgetting the slots' rows and setting highestBuilt_ just below the first row makes
    // BuildUpTo start exactly at firstRow_.
    rowOfSlot_.fill(kUnbuilt);
    firstRow_ = std::max(row, 0);
    highestBuilt_ = firstRow_ - 1;
    BuildUpTo(firstRow_ + kAhead);
}

// With the ball on row 30 this builds up to row 70 and moves firstRow_ to 24, a window of 47 rows,
// which fits the ring of 64. Changes to kAhead or kBehind must keep that sum below kRing.
// firstRow_ never moves back here, even if ballRow does.
void SampleTrack::AdvanceTo(int32_t ballRow) {
    BuildUpTo(ballRow + kAhead);
    firstRow_ = std::max(firstRow_, ballRow - kBehind);
}

void SampleTrack::BuildUpTo(int32_t last) {
    // The clamp matches LastWorldRow, so nothing is built beyond the run-out.
    last = std::min(last, endRow_ + kRunOut - 1);
    for (int32_t row = highestBuilt_ + 1; row <= last; ++row) {
        Build(row);
        highestBuilt_ = row;
        // Rows are built in rising order and once per pass, so the finish is announced once, when
        // its row enters the window, and again after a reset that builds it anew.
        if (row == endRow_) {
            GameManager::SetWorldEnd(kEndLength, endRow_);
            FinishManager::ShowFinishAt(endRow_);
        }
    }
}

// Rows past the level's end are ground, the run-out after the finish.
void SampleTrack::Build(int32_t row) {
    // Row 70 takes slot 6, the one row 6 had; recording the new row makes lookups of row 6 fail
    // from now on.
    rowOfSlot_[Slot(row)] = row;
    for (int32_t lane = 0; lane < kLanes; ++lane) {
        Tile* tile = tiles_[Slot(row)][static_cast<size_t>(lane)];
        // The end test must stay first: layout_ has no entry for run-out rows.
        const bool solid = row >= endRow_ || layout_[static_cast<size_t>(row)][static_cast<size_t>(lane)] != 0;
        // Every flag set here is rewritten because the tile may still carry the state of an
        // earlier row.
        tile->IsInUse = solid;
        tile->IsHidden = false;
        tile->IsScored = false;
        tile->HasPickup = false;
        tile->IsDangerous = false;
        tile->IsAnimated = false;
        tile->IsFallen = false;
        tile->IsAirbourne = false;
        tile->Index = mathutils::IntTrio(0, row, lane);
        // Tiles are one unit wide and centred on the half: lane 2 of row 10 lies at (2.5, 10.5,
        // 0).
        tile->position = {static_cast<float>(lane) + 0.5f, static_cast<float>(row) + 0.5f, 0.0f};
        tile->TypeVal = static_cast<int32_t>(TileVal::Ground);
    }
}

// Returns null for a hole as well as for a row or lane outside the window, so callers can't tell
// the two apart; IsValidIndex can.
Tile* SampleTrack::TileAt(int32_t row, int32_t lane) const {
    if (!IsValidIndex(row, lane)) {
        return nullptr;
    }
    Tile* tile = tiles_[Slot(row)][static_cast<size_t>(lane)];
    return tile != nullptr && tile->IsInUse ? tile : nullptr;
}

bool SampleTrack::IsValidIndex(int32_t row, int32_t lane) const {
    return lane >= 0 && lane < kLanes && row >= 0 && row >= firstRow_ && row <= highestBuilt_ &&
           rowOfSlot_[Slot(row)] == row;
}

// Makes each lookup fail but keeps the layout and the pooled tiles, so a reset to a later row can
// rebuild without choosing segments again.
void SampleTrack::Clear() {
    rowOfSlot_.fill(kUnbuilt);
    highestBuilt_ = -1;
}

bool SampleTrack::CanKillBall(const Tile& tile) const {
    return tile.IsDangerous;
}

bool SampleTrack::IsHidden(const Tile& tile) const {
    return tile.IsHidden;
}

bool SampleTrack::ShouldKillBall(Tile& tile, bool jumping, engine::Vector3, int32_t& danger) {
    // The danger type is written even when the answer is false, as for a jumping ball.
    danger = static_cast<int32_t>(tile.dangerType);
    return tile.IsDangerous && !jumping;
}

bool SampleTrack::IsSafe(const Tile& tile) const {
    return !tile.IsDangerous;
}

bool SampleTrack::IsSolid(const Tile& tile, bool) const {
    return tile.IsNotFallen() && tile.IsNotAirbourne();
}

void SampleTrack::ShowHidden(Tile& tile) {
    tile.IsHidden = false;
}

bool SampleTrack::IsHidden(const Tile* tile) const {
    return tile->IsHidden;
}

BallTileFacts SampleTrack::Facts(const Tile* tile) const {
    BallTileFacts facts;
    // Only the type is filled in; the other facts keep their defaults. The tile must not be null.
    facts.typeVal = static_cast<TileVal>(tile->TypeVal);
    return facts;
}

int32_t SampleTrack::LaneOf(const Tile* tile) const {
    return tile->Index.z;
}

bool SampleTrack::TileIsSolid(int32_t row, int32_t lane, bool) const {
    // Going through TileAt makes holes and unbuilt rows count as not solid.
    const Tile* tile = TileAt(row, lane);
    return tile != nullptr && tile->IsNotFallen() && tile->IsNotAirbourne();
}

float SampleTrack::VelocityMin() const {
    return LevelDesigner::VelocityMin();
}

float SampleTrack::GetVelocity(int32_t row) const {
    return LevelDesigner::GetVelocity(row);
}

int32_t SampleTrack::CurrentWorldThemeNumber() const {
    return LevelDesigner::CurrentWorldThemeNumber();
}

void SampleTrack::SetAnimatorBallPos(engine::Vector3 position) {
    TileAnimator::BallPos = position;
}

bool SampleTrack::TryPickup(Tile* tile, bool rolling, bool) {
    // Only a rolling ball collects, and a tile already scored is refused.
    if (tile == nullptr || !tile->HasPickup || tile->IsScored || !rolling) {
        return false;
    }
    tile->ScorePickup();
    return true;
}

}  // namespace game
