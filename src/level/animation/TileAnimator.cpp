/*
 * Keeps the queue of tile animations: requests to add, alter or remove an entry end up in rows
 * keyed by segment and row number. A new request goes through QueueTile, which finds or reuses a
 * row and then either adds an entry or settles the request against the one the tile already has.
 * animatedRows owns the rows, while activeRows_ lists the indexes of those with entries, and the
 * two must agree, so a change that fills or empties a row has to update the list as well. The
 * remaining helpers give routines a cycle phase, camera shake and stereo pan worked out from the
 * row distance or the ball.
 */
#include "level/animation/TileAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/GameObject.h"
#include "foundation/Easing.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"

namespace game {

namespace {

// Serves both as the number of rows PrepareRows makes ahead and as the least capacity QueueTile
// reserves before it appends a row.
constexpr size_t kStartingRows = 36;

// An entry of one of these types outlives its first removal: RemoveEntry turns it into a plain
// Slider and leaves it in its row. Slider itself is not listed, so the next removal takes the
// entry out.
bool IsSliderThatBecomesSlider(TileAnimType type) {
    switch (type) {
        case TileAnimType::RiserSlider:
        case TileAnimType::TowerSlider:
        case TileAnimType::TreeSlider:
        case TileAnimType::PalmTreeSlider:
        case TileAnimType::LaserSlider:
        case TileAnimType::SpotlightSlider:
        case TileAnimType::PickupSlider:
        case TileAnimType::StarSlider:
        case TileAnimType::EnemyPokerTreeSlider:
            return true;
        default:
            return false;
    }
}

// When a tile's current entry has one of these types, a new request takes the entry over instead
// of being dropped with a warning. QueueTile tests this last, so a collect request for such a tile
// still only scores.
bool IsAlteredOnRequeue(TileAnimType type) {
    switch (type) {
        case TileAnimType::MoveJumpLeft:
        case TileAnimType::MoveJumpRight:
        case TileAnimType::GroundTileLeft:
        case TileAnimType::GroundTileRight:
        case TileAnimType::GroundTileBefore:
        case TileAnimType::GroundTileAfter:
        case TileAnimType::Bean_604_Level50_PipeOut:
            return true;
        default:
            return false;
    }
}

}  // namespace

void TileAnimator::Add(IntTrio tileIndex, TileAnimType animType) {
    QueueTile(tileIndex, animType, Tri(false), Direction::Null, std::nullopt, true);
}

void TileAnimator::Add(IntTrio tileIndex, TileAnimType animType, Tri alternateAnim, Direction direction) {
    QueueTile(tileIndex, animType, alternateAnim, direction, std::nullopt, true);
}

void TileAnimator::Add(IntTrio tileIndex, TileAnimType animType, Tri alternateAnim, Direction direction,
                       std::optional<float> value) {
    QueueTile(tileIndex, animType, alternateAnim, direction, value, true);
}

// Special entries share the key -1, -1, so while a row holds one of them the next joins the same
// row.
void TileAnimator::AddSpecial(TileAnimType animType) {
    QueueTile(IntTrio(-1, -1, -1), animType, Tri(false), Direction::Null, std::nullopt, false);
}

void TileAnimator::Alter(IntTrio tileIndex, TileAnimType animType) {
    AlterEntry(tileIndex, animType, std::nullopt, std::nullopt, std::nullopt);
}

void TileAnimator::Alter(IntTrio tileIndex, TileAnimType animType, Tri alternateAnim, Direction direction,
                         std::optional<float> value) {
    AlterEntry(tileIndex, animType, alternateAnim, direction, value);
}

// Picks the row in three steps: a row with entries and the same key, else the first empty row
// under a new key, else a newly appended one. A tile that already has an entry there gets no
// second one; its request is scored, merged or dropped in the loop below.
void TileAnimator::QueueTile(IntTrio tileIndex, TileAnimType animType, Tri alternateAnim, Direction direction,
                             std::optional<float> value, bool computePositions) {
    int32_t rowIndex = -1;
    int32_t firstEmpty = -1;
    // The scan cannot stop at the first empty row, because the row with the key may lie further
    // on. Empty rows are not compared by key: a spare row from PrepareRows carries -1, -1, which
    // is also the key of the special entries.
    for (size_t i = 0; i < animatedRows.size(); ++i) {
        const AnimatedRow& candidate = *animatedRows[i];
        if (candidate.HasEntries()) {
            if (candidate.Segment == tileIndex.x && candidate.Row == tileIndex.y) {
                rowIndex = static_cast<int32_t>(i);
                break;
            }
        } else if (firstEmpty < 0) {
            firstEmpty = static_cast<int32_t>(i);
        }
    }
    if (rowIndex < 0) {
        if (firstEmpty >= 0) {
            rowIndex = firstEmpty;
            GetRow(rowIndex).SetKey(tileIndex.x, tileIndex.y, tileIndex.z, computePositions);
        } else {
            if (animatedRows.capacity() < kStartingRows) {
                animatedRows.reserve(kStartingRows);
                activeRows_.reserve(kStartingRows);
            }
            animatedRows.push_back(
                std::make_unique<AnimatedRow>(tileIndex.x, tileIndex.y, tileIndex.z, computePositions));
            rowIndex = static_cast<int32_t>(animatedRows.size()) - 1;
        }
    }
    AnimatedRow& row = GetRow(rowIndex);
    // Only an entry whose tile exists and is not hidden counts as a duplicate. For a missing or
    // hidden tile the loop moves on, and the request is added as a further entry.
    for (int32_t j = 0; j < row.GetEntryCount(); ++j) {
        const AnimatedTileEntry& existing = row.GetEntry(j);
        Tile* tile = TileExternals::TileAt(existing.tileIndex);
        if (tile == nullptr || tile->IsHidden || !(existing.tileIndex == tileIndex)) {
            continue;
        }
        TileAnimType old = existing.animType;
        // Collecting only scores here; the queued entry keeps its type and goes on as before.
        if (animType == TileAnimType::StarCollect || animType == TileAnimType::PickupCollect) {
            tile->ScorePickup();
        } else if ((animType == TileAnimType::Faller || animType == TileAnimType::Jump) &&
                   (old == TileAnimType::Pickup || old == TileAnimType::Star) &&
                   !TileExternals::IsBallSecondFloorRolling()) {
            // A pickup or star that falls or jumps is scored first and then takes the new type
            // with the request's own flag, direction and value. While the ball is rolling on the
            // second floor this branch is skipped, and the request ends in the warning below.
            tile->ScorePickup();
            Alter(tileIndex, animType, alternateAnim, direction, value);
        } else if (animType == TileAnimType::Faller && old == TileAnimType::Crusher) {
            Alter(tileIndex, TileAnimType::CrusherFaller);
        } else if (IsAlteredOnRequeue(old)) {
            Alter(tileIndex, animType);
        } else if (GameLog::m_enabled) {  // the text is built only for a log that shows it
            GameLog::Log(
                engine::Format("TLAN: WARNING: Tried to add multiple coppies of tile {0} to animatedRows. "
                               "New animType: {1}, old "
                               "animType {2}",
                               tileIndex.ToString(), TileAnimTypeName(animType), TileAnimTypeName(old)));
        }
        return;
    }
    // Has to be read before AddEntry, as afterwards the row is no longer empty and its index would
    // not reach activeRows_.
    bool wasEmpty = row.IsEmpty();
    row.AddEntry(tileIndex, animType, alternateAnim, direction, value);
    if (wasEmpty) {
        NoteRowFilled(rowIndex);
    }
}

// Replaces the tile's entry by removing it and adding a new one, with each argument that is not
// given filled from the old entry. A tile without an active row is logged; a row that lacks the
// tile is left as it is.
void TileAnimator::AlterEntry(IntTrio tileIndex, TileAnimType animType, std::optional<Tri> alternateAnim,
                              std::optional<Direction> direction, std::optional<float> value) {
    int32_t rowIndex = FindActiveRow(tileIndex.x, tileIndex.y);
    if (rowIndex < 0) {
        GameLog::Log(
            engine::Format("TLAN: ERROR: Was unable to find animated tile {0} to alter its AnimType to "
                           "{1}\n{2}",
                           tileIndex.ToString(), TileAnimTypeName(animType), ListAnimatedTiles()));
        return;
    }
    AnimatedRow& row = GetRow(rowIndex);
    for (int32_t j = 0; j < row.GetEntryCount(); ++j) {
        const AnimatedTileEntry& existing = row.GetEntry(j);
        if (!(existing.tileIndex == tileIndex)) {
            continue;
        }
        // The old direction, flag and value are copied out first, because existing refers to the
        // entry that RemoveEntry is about to take away.
        Direction newDirection = direction.value_or(existing.direction);
        Tri newFlag = alternateAnim.value_or(existing.alternateAnim);
        std::optional<float> newValue = value.has_value() ? value : row.GetOptionalValue(j);
        // A row with a single entry is empty between these two calls. Its index stays in
        // activeRows_ throughout, so neither NoteRowEmptied nor NoteRowFilled is needed.
        row.RemoveEntry(j);
        row.AddEntry(tileIndex, animType, newFlag, newDirection, newValue);
        return;
    }
}

void TileAnimator::RemoveEntry(int32_t rowIndex, int32_t entryIndex) {
    if (rowIndex < 0 || rowIndex >= RowCount()) {
        return;
    }
    AnimatedRow& row = GetRow(rowIndex);
    if (!row.IsValidEntry(entryIndex)) {
        return;
    }
    AnimatedTileEntry& entry = row.GetEntry(entryIndex);
    // A slider entry lives on after this call, and a flag left set would make QueueRemoval ignore
    // the next request to remove it.
    entry.pendingRemoval = false;
    if (IsSliderThatBecomesSlider(entry.animType)) {
        if (GameLog::m_enabled) {  // the text is built only for a log that shows it
            GameLog::Log(engine::Format("TLAN: DEBUG: Replacing tile's animation {0} from {1} to {2}",
                                        entry.tileIndex.ToString(), TileAnimTypeName(entry.animType),
                                        TileAnimTypeName(TileAnimType::Slider)));
        }
        entry.animType = TileAnimType::Slider;
        return;
    }
    row.RemoveEntry(entryIndex);
    if (row.IsEmpty()) {
        NoteRowEmptied(rowIndex);
    }
}

void TileAnimator::QueueRemoval(int32_t rowIndex, int32_t entryIndex) {
    if (rowIndex < 0 || rowIndex >= RowCount() || !GetRow(rowIndex).IsValidEntry(entryIndex)) {
        return;
    }
    AnimatedRow& row = GetRow(rowIndex);
    AnimatedTileEntry& entry = row.GetEntry(entryIndex);
    // Marking an entry twice must not raise the counts twice, since UpdateAnimation subtracts the
    // row's count from pendingRemovals once the marked entries are gone.
    if (!entry.pendingRemoval) {
        entry.pendingRemoval = true;
        row.markedForRemoval += 1;
        pendingRemovals += 1;
    }
}

// Removes at once, not after the row's step, and returns straight away because the removal changes
// the entries being walked. An entry of a type that becomes Slider is converted, not taken out.
void TileAnimator::TryRemove(IntTrio tileIndex) {
    int32_t rowIndex = FindActiveRow(tileIndex.x, tileIndex.y);
    if (rowIndex < 0) {
        return;
    }
    AnimatedRow& row = GetRow(rowIndex);
    for (int32_t j = 0; j < row.GetEntryCount(); ++j) {
        if (row.GetEntry(j).tileIndex.z == tileIndex.z) {
            RemoveEntry(rowIndex, j);
            return;
        }
    }
}

void TileAnimator::Clear() {
    for (int32_t rowIndex : activeRows_) {
        AnimatedRow& row = GetRow(rowIndex);
        // In this world the clips are sampled and switched off while the entries can still name
        // their tiles, so it has to come before Reset.
        if (GameManagerState::WorldNum == 17) {
            for (const AnimatedTileEntry& entry : row.entries) {
                Tile* tile = TileExternals::TileAt(entry.tileIndex);
                engine::Animation* clips = tile != nullptr ? tile->newAnimTrasFromAnimation.Get() : nullptr;
                if (clips != nullptr) {
                    clips->Sample();
                    clips->gameObject()->SetActive(false);
                }
            }
        }
        row.Reset();
    }
    activeRows_.clear();
}

// The rows made here have no entries and so stay out of activeRows_; QueueTile gives them a real
// key on first use. A second call adds nothing once there are 36 rows.
void TileAnimator::PrepareRows() {
    animatedRows.reserve(kStartingRows);
    activeRows_.reserve(kStartingRows);
    while (animatedRows.size() < kStartingRows) {
        animatedRows.push_back(std::make_unique<AnimatedRow>(-1, -1, -1, false));
    }
}

std::string TileAnimator::ListAnimatedTiles() {
    if (animatedRows.empty()) {
        return "Null";
    }
    std::string text;
    for (size_t i = 0; i < animatedRows.size(); ++i) {
        if (i > 0) {
            text += "\n";
        }
        text += animatedRows[i]->ToString();
    }
    return text;
}

// Turns the row distance into a phase that climbs from 0 to 1 as the distance falls by two cycle
// lengths. With length 4 and no offset, a distance of 6 gives h = 0.75 and a phase of 0.25, and a
// distance of 2 gives 0.75.
float TileAnimator::GetCyclePhase(int32_t rowIndex, float cycleLength, float phaseOffset) {
    float d = GetRow(rowIndex).GetDistance();
    if (cycleLength == 0.0f) {
        return 0.0f;
    }
    float x = (d - cycleLength * phaseOffset) / cycleLength;
    float h = x / 2.0f;
    float a = std::fmod(h, 1.0f);
    // Whole turns are settled apart: 1 at zero or ahead, 0 behind. Elsewhere fmod keeps the sign
    // of h, so a negative remainder is negated: with length 4, a distance of -2 gives h = -0.25
    // and a phase of 0.25.
    if (a == 0.0f) {
        return h >= 0.0f ? 1.0f : 0.0f;
    }
    return h < 0.0f ? -a : 1.0f - a;
}

// With a row given, strength fades linearly with distance on either side: 0.8 at 5 rows becomes
// 0.6, and from 20 rows on nothing is left and the call is skipped. Without a row the full
// strength is used.
void TileAnimator::ShakeCameraNear(float strength, std::optional<int32_t> rowIndex, bool withEffect) {
    if (rowIndex.has_value()) {
        float d = GetRow(*rowIndex).GetDistance();
        strength = strength * (1.0f - std::fabs(d) / 20.0f);
    }
    if (strength > 0.0f && TileExternals::ShakeCamera) {
        TileExternals::ShakeCamera(Easing::EaseSine(strength, true, false), withEffect);
    }
}

// Pans by the x offset between tile and ball: 3 units at a range of 6 gives 0.5, and offsets
// beyond the range stay at -1 or 1. A missing tile or transform, or a zero range, plays centred.
float TileAnimator::GetStereoPan(int32_t rowIndex, int32_t entryIndex, float range) {
    Tile* tile = TileExternals::TileAt(GetRow(rowIndex).GetEntry(entryIndex).tileIndex);
    if (tile == nullptr || !tile->AnimTransform || range == 0.0f) {
        return 0.0f;
    }
    float pan = (tile->AnimTransform->position().x - BallPos.x) / range;
    return std::clamp(pan, -1.0f, 1.0f);
}

void TileAnimator::HideAnimation(engine::Animation* animation, TileAnimType animType) {
    if (animation == nullptr) {
        return;
    }
    // The cannon keeps its local position when hidden; other types go back to the origin of their
    // parent.
    if (animType != TileAnimType::EnemyLv32Cannon) {
        animation->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    }
    animation->gameObject()->SetActive(false);
}

// One shared row stands in for each bad index and is wiped on every call, so nothing written to it
// by one caller reaches the next. A reference to it must not be kept across another such call.
AnimatedRow& TileAnimator::BlankRow() {
    static AnimatedRow blank(-1, -1, -1, false);
    blank.Reset();
    blank.EndFrame();
    return blank;
}

int32_t TileAnimator::FindActiveRow(int32_t segment, int32_t row) {
    for (int32_t rowIndex : activeRows_) {
        const AnimatedRow& candidate = GetRow(rowIndex);
        if (candidate.Segment == segment && candidate.Row == row) {
            return rowIndex;
        }
    }
    return -1;
}

// Inserts at the sorted place and skips an index already listed. The order matters because
// UpdateAnimation finds its next row with a binary search.
void TileAnimator::NoteRowFilled(int32_t rowIndex) {
    auto at = std::lower_bound(activeRows_.begin(), activeRows_.end(), rowIndex);
    if (at == activeRows_.end() || *at != rowIndex) {
        activeRows_.insert(at, rowIndex);
    }
}

void TileAnimator::NoteRowEmptied(int32_t rowIndex) {
    auto at = std::lower_bound(activeRows_.begin(), activeRows_.end(), rowIndex);
    if (at != activeRows_.end() && *at == rowIndex) {
        activeRows_.erase(at);
    }
}

// The tesla values repeat the initialisers in the class, so a change to one set has to be made in
// the other.
void TileAnimator::ResetForTests() {
    animatedRows.clear();
    activeRows_.clear();
    pendingRemovals = 0;
    currentRow = nullptr;
    currentAnimation = nullptr;
    rowDistance = 0.0f;
    teslaFarRows = 14.0f;
    teslaMiddleRows = 8.0f;
    teslaNearRows = 6.0f;
    BallPos = engine::Vector3(0.0f, 0.0f, 0.0f);
}

}  // namespace game
