#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "level/animation/AnimatedTileEntry.h"

namespace game {

// The queued animations of one track row. The three lists always have the same length; index i
// of each belongs to the same entry. An empty row stays with the engine and is re-keyed for reuse.
class AnimatedRow {
public:
    AnimatedRow(int32_t segment, int32_t row, int32_t column, bool computePositions);

    void SetKey(int32_t segment, int32_t row, int32_t column, bool computePositions);  // an empty row only
    void AddEntry(mathutils::IntTrio tileIndex, TileAnimType animType, mathutils::Tri alternateAnim,
                  Direction direction, std::optional<float> value);
    void RemoveEntry(int32_t i);  // later entries move down by one
    void Reset();
    void EndFrame();  // the distance is computed afresh next frame; no clip started yet

    float GetDistance();  // row start minus the ball's forward position, kept for the frame
    float ComputeDistance() const;

    // Entry i; an index outside the row reads a blank entry.
    AnimatedTileEntry& GetEntry(int32_t i) {
        return IsValidEntry(i) ? entries[static_cast<size_t>(i)] : Blank();
    }
    const AnimatedTileEntry& GetEntry(int32_t i) const {
        return IsValidEntry(i) ? entries[static_cast<size_t>(i)] : Blank();
    }
    int32_t GetEntryCount() const { return static_cast<int32_t>(entries.size()); }
    bool HasEntries() const { return !entries.empty(); }
    bool IsEmpty() const { return entries.empty(); }
    bool IsValidEntry(int32_t i) const { return i >= 0 && i < GetEntryCount(); }

    bool IsFirstStep(int32_t i);          // true while the latch is unset; arms it in every case
    bool ConsumeTrigger(int32_t i);       // the latch (false when unset), then false
    bool FlagChanged(int32_t i, bool b);  // set and different from b; stores b in every case
    bool HasValue(int32_t i) const { return GetOptionalValue(i).has_value(); }
    bool HasNoValue(int32_t i) const { return !HasValue(i); }
    float GetValue(int32_t i) const { return GetOptionalValue(i).value_or(0.0f); }
    std::optional<float> GetOptionalValue(int32_t i) const {
        return IsValidEntry(i) ? entryValues[static_cast<size_t>(i)] : std::nullopt;
    }
    void SetValue(int32_t i, float v) {
        if (IsValidEntry(i)) {
            entryValues[static_cast<size_t>(i)] = v;
        }
    }

    std::string ToString() const;  // "[EMPTY - ]Row: segment, row @ start - entries"

    bool playedThisFrame = false;  // a clip of this row started in this frame
    int32_t markedForRemoval = 0;  // entries marked to leave after the row's next step
    std::vector<AnimatedTileEntry> entries;
    std::vector<std::optional<bool>> entryFlags;
    std::vector<std::optional<float>> entryValues;
    std::optional<float> distanceCache;
    int32_t Segment = 0;
    int32_t Row = 0;
    float CenterPosition = 0.0f;
    float StartPosition = 0.0f;

private:
    void ComputePositions();
    static AnimatedTileEntry& Blank();
};

}  // namespace game
