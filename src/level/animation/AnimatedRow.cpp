/*
 * Stores the animation entries of one track row with the latch and optional value that belong to
 * each, and measures how far the row lies from the ball. Animation routines ask for the distance,
 * then use the per-entry latch to start something once and to fire one follow-up later. The latch
 * outlives the frame, while the cached distance and the played mark last until EndFrame, which
 * therefore has to run between frames.
 */
#include "level/animation/AnimatedRow.h"

#include "engine/runtime/Format.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/TileExternals.h"

namespace game {

namespace {
constexpr size_t kStartingSize = 5;
}

std::string AnimatedTileEntry::ToString() const {
    std::string text = "Tile: " + std::to_string(tileIndex.z) + " = " + TileAnimTypeName(animType);
    if (alternateAnim.IsTrue()) {
        text += "-alternate";
    }
    return text;
}

AnimatedRow::AnimatedRow(int32_t segment, int32_t row, int32_t column, bool computePositions)
    : Segment(segment), Row(row) {
    (void)column;
    entries.reserve(kStartingSize);
    entryFlags.reserve(kStartingSize);
    entryValues.reserve(kStartingSize);
    if (computePositions) {
        ComputePositions();
    }
}

// With computePositions false the previous start and center stay in place, so distances still
// refer to the old key.
void AnimatedRow::SetKey(int32_t segment, int32_t row, int32_t column, bool computePositions) {
    (void)column;
    Segment = segment;
    Row = row;
    if (computePositions) {
        ComputePositions();
    }
}

void AnimatedRow::ComputePositions() {
    // Row 12 in a segment offset by 100 starts at 112 and has its center at 112.5.
    StartPosition = static_cast<float>(Row) + TileExternals::SegmentOffset(Segment);
    CenterPosition = StartPosition + 0.5f;
}

void AnimatedRow::AddEntry(mathutils::IntTrio tileIndex, TileAnimType animType, mathutils::Tri alternateAnim,
                           Direction direction, std::optional<float> value) {
    entries.emplace_back(tileIndex, animType, alternateAnim, direction);
    // The unset latch marks the entry as not yet started; IsFirstStep depends on it.
    entryFlags.emplace_back(std::nullopt);
    entryValues.push_back(value);
}

// Erases index i from all three lists to keep them aligned. A loop that removes while counting
// upward would skip the entry that moves into slot i.
void AnimatedRow::RemoveEntry(int32_t i) {
    if (!IsValidEntry(i)) {
        return;
    }
    auto at = static_cast<ptrdiff_t>(i);
    entries[static_cast<size_t>(i)].stage = 0;
    entries.erase(entries.begin() + at);
    entryFlags.erase(entryFlags.begin() + at);
    entryValues.erase(entryValues.begin() + at);
}

void AnimatedRow::Reset() {
    markedForRemoval = 0;
    entries.clear();
    entryFlags.clear();
    entryValues.clear();
}

void AnimatedRow::EndFrame() {
    distanceCache.reset();
    playedThisFrame = false;
}

float AnimatedRow::GetDistance() {
    if (!distanceCache.has_value()) {
        distanceCache = ComputeDistance();
    }
    return *distanceCache;
}

float AnimatedRow::ComputeDistance() const {
    return StartPosition - TileAnimator::BallPos.y;
}

AnimatedTileEntry& AnimatedRow::Blank() {
    static AnimatedTileEntry blank;
    // The blank is shared and refreshed on each call, so writes made through an earlier invalid
    // index do not leak into the next read.
    blank = AnimatedTileEntry();
    return blank;
}

bool AnimatedRow::IsFirstStep(int32_t i) {
    if (!IsValidEntry(i)) {
        return false;
    }
    auto& flag = entryFlags[static_cast<size_t>(i)];
    bool first = !flag.has_value();
    // The latch now holds a value for good, so even after ConsumeTrigger sets it to false this
    // entry is never a first step again.
    flag = true;
    return first;
}

bool AnimatedRow::ConsumeTrigger(int32_t i) {
    if (!IsValidEntry(i)) {
        return false;
    }
    auto& flag = entryFlags[static_cast<size_t>(i)];
    bool armed = flag.value_or(false);
    flag = false;
    return armed;
}

bool AnimatedRow::FlagChanged(int32_t i, bool b) {
    if (!IsValidEntry(i)) {
        return false;
    }
    auto& flag = entryFlags[static_cast<size_t>(i)];
    // An unset latch counts as unchanged, so the first call just records b. Calls with false,
    // true, true return false, true, false.
    bool changed = flag.has_value() && *flag != b;
    flag = b;
    return changed;
}

std::string AnimatedRow::ToString() const {
    std::string list;
    if (entries.empty()) {
        list = "Empty";
    } else {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (i > 0) {
                list += ", ";
            }
            list += entries[i].ToString();
        }
    }
    return engine::Format("{0}Row: {1}, {2} @ {3} - {4}", IsEmpty() ? "EMPTY - " : "", Segment, Row,
                          StartPosition, list);
}

}  // namespace game
