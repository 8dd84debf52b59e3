#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "foundation/Directions.h"
#include "foundation/IntPair.h"
#include "foundation/Tri.h"
#include "level/animation/AnimatedRow.h"
#include "level/tiles/AnimType.h"

namespace engine {
class Animation;
}

namespace game {

// The engine of tile animations: rows of queued entries, stepped once per unpaused frame through
// the routine that each entry's AnimType selects. All state is class-wide and the routines share
// its working values, so nothing here is re-entrant; an instance carries nothing.
class TileAnimator : public engine::ComponentOf<TileAnimator> {
public:
    using IntTrio = mathutils::IntTrio;
    using Tri = mathutils::Tri;

    // ---- queueing, altering, removing ----
    static void Add(IntTrio tileIndex, TileAnimType animType);
    static void Add(IntTrio tileIndex, TileAnimType animType, Tri alternateAnim, Direction direction);
    static void Add(IntTrio tileIndex, TileAnimType animType, Tri alternateAnim, Direction direction,
                    std::optional<float> value);
    static void AddSpecial(TileAnimType animType);  // tile index (-1, -1, -1), positions not computed
    static void Alter(IntTrio tileIndex, TileAnimType animType);  // keeps flag, direction and value
    static void Alter(IntTrio tileIndex, TileAnimType animType, Tri alternateAnim, Direction direction,
                      std::optional<float> value);  // the value is replaced only when one is given
    static void TryRemove(IntTrio tileIndex);       // the tile's entry, if it is queued (column compared)
    static void Clear();                            // empties every row; the rows stay for reuse
    static void PrepareRows();  // empty rows made ahead, so that a run's frames make none
    static std::string ListAnimatedTiles();         // "Null", or every row's text on its own line

    // ---- the frame step and the pause ----
    static void UpdateAnimation();             // steps every row with entries, in row order
    static void AnimationPause(bool isPause);  // clip speed 0 (paused) or 1 on every animated tile
    static void StepEntry(int32_t rowIndex, int32_t entryIndex);

    // ---- services for the routines (rows and entries addressed by index) ----
    static void RemoveEntry(int32_t rowIndex, int32_t entryIndex);   // now; nine slider types become Slider
    static void QueueRemoval(int32_t rowIndex, int32_t entryIndex);  // after the row's step
    static float GetCyclePhase(int32_t rowIndex, float cycleLength, float phaseOffset);
    static void ShakeCameraNear(float strength, std::optional<int32_t> rowIndex, bool withEffect);
    static float GetStereoPan(int32_t rowIndex, int32_t entryIndex, float range);
    static void HideAnimation(engine::Animation* animation, TileAnimType animType);
    static AnimatedRow& GetRow(int32_t rowIndex) {  // an index outside the rows reads an empty row
        return rowIndex >= 0 && rowIndex < RowCount() ? *animatedRows[static_cast<size_t>(rowIndex)]
                                                      : BlankRow();
    }
    static int32_t RowCount() { return static_cast<int32_t>(animatedRows.size()); }
    static int32_t ActiveRowCount() { return static_cast<int32_t>(activeRows_.size()); }

    // ---- class-wide state ----
    static inline engine::Vector3 BallPos;  // written by the ball before every step
    // Every row keyed so far, never dropped; held by pointer so a row stays put while rows are added.
    static inline std::vector<std::unique_ptr<AnimatedRow>> animatedRows;
    // Entries marked for removal and not yet removed; each leaves after its row's step, so a
    // removal never follows a position that another change has shifted.
    static inline int32_t pendingRemovals = 0;
    static inline AnimatedRow* currentRow = nullptr;
    static inline engine::Animation* currentAnimation = nullptr;
    static inline float rowDistance = 0.0f;
    static inline float teslaFarRows = 14.0f;
    static inline float teslaMiddleRows = 8.0f;
    static inline float teslaNearRows = 6.0f;

    static void ResetForTests();  // no rows, no ball position, working values back to their start

private:
    static void QueueTile(IntTrio tileIndex, TileAnimType animType, Tri alternateAnim, Direction direction,
                          std::optional<float> value, bool computePositions);
    static void AlterEntry(IntTrio tileIndex, TileAnimType animType, std::optional<Tri> alternateAnim,
                           std::optional<Direction> direction, std::optional<float> value);
    static int32_t FindActiveRow(int32_t segment, int32_t row);
    static AnimatedRow& BlankRow();  // -1 when no row with entries has the key
    static void NoteRowFilled(int32_t rowIndex);
    static void NoteRowEmptied(int32_t rowIndex);

    // Indexes of the rows with entries, ascending: the step visits only these.
    static inline std::vector<int32_t> activeRows_;
};

}  // namespace game
