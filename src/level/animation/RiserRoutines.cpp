/*
 * Raises stacked riser parts in turn and slides tiles sideways on a wave, both from the row's
 * distance. A riser is a one-way move that ends with a sound and the entry's removal; a slider
 * runs on and is removed here only when its tile index is invalid. SlideTile is shared: StepSlider
 * calls it without spin, and its spin argument lets other routines add a turn. It stores a column
 * offset in the row's value on first use and reads it on later steps.
 */
#include "level/animation/RiserRoutines.h"

#include <exception>
#include <stdexcept>

#include "engine/runtime/Format.h"
#include "foundation/Easing.h"
#include "foundation/GameLog.h"
#include "foundation/MathUtils.h"
#include "foundation/TransformUtils.h"
#include "level/GameManagerState.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileTrackLink.h"

namespace game {

float RiserRoutines::RiseStart(int32_t part, int32_t partCount) {
    if (part == 0) {
        return (static_cast<float>(partCount - 1) + 1.4444447f) * 0.225f;
    }
    return static_cast<float>(partCount - 1 - part) * 0.225f;
}

void RiserRoutines::AnimateRiser(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    // Kept outside the try so the handler can tell how far the step got; index stays zero until
    // stage 3.
    int32_t stage = 0;
    int32_t cycleIndex = 0;
    mathutils::IntTrio index(0, 0, 0);
    try {
        AnimatedRow& row = TileAnimator::GetRow(rowIndex);
        float d = row.GetDistance();
        if (d > 15.0f) {
            return;
        }
        stage = 1;
        bool notStarted = false;
        bool passed = false;
        float p = MathUtils::ToPercent01(d, 5.65f, 2.65f, notStarted, passed);
        stage = 3;
        index = tile.Index;
        auto n = static_cast<int32_t>(tile.AnimPartTransforms.size());
        bool fullHeight = TileExternals::ThemeNumber() == 52 || TileExternals::ThemeNumber() == 53;
        for (int32_t j = 0; j < n; ++j) {
            cycleIndex = j;
            stage = j == 0 ? 4 : 6;
            // Each part rises from its own start to the common end. With three parts and p = 0.5,
            // part 2 is at 0.5, part 1 at about 0.355 and part 0 still at 0, before the height
            // factor.
            float s = RiseStart(j, n);
            // Four or more parts leave part 0 no span to rise over: it stands at full height, as a
            // start beyond the end does, instead of dividing by an empty span.
            float y = s >= 1.0f ? 1.0f : MathUtils::ToPercent01(p, s, 1.0f);
            if (!fullHeight) {
                y *= 0.625f;
            }
            stage = 5;
            TransformUtils::SetY(tile.AnimPartTransforms[static_cast<size_t>(j)].Get(), y, true);
        }
        // Checked after the loop, so the parts have their final heights before the entry is queued
        // for removal.
        if (passed) {
            stage = 8;
            TileAnimator::QueueRemoval(rowIndex, entryIndex);
            tile.PlaySound();
            stage = 10;
            tile.SwitchAddition(false);
        }
    } catch (const std::exception& error) {
        // Rethrown with the context added: the first error's text is kept but its type is not, so
        // callers can only catch a runtime_error.
        throw std::runtime_error(
            engine::Format("===>RiseRiser==>{0}==>cycleIndex:{1}==>IntTrio:{2}=>param({3},{4})==>worldNum:{5}==>{6}",
                           stage, cycleIndex, index.ToString(), rowIndex, entryIndex, GameManagerState::WorldNum,
                           error.what()));
    }
}

void RiserRoutines::StepSlider(int32_t rowIndex, int32_t entryIndex, Tile& tile, const AnimArgs&) {
    // The shift of 0.0125 puts the wave a quarter of a row ahead, as 20 rows make one unit of
    // phase.
    SlideTile(rowIndex, entryIndex, tile, false, 0.0125f);
}

void RiserRoutines::SlideTile(int32_t rowIndex, int32_t entryIndex, Tile& tile, bool spin, float phaseShift) {
    AnimatedRow& row = TileAnimator::GetRow(rowIndex);
    const AnimatedTileEntry& entry = row.GetEntry(entryIndex);
    float d = row.GetDistance();
    bool left = entry.direction == Direction::Left;
    if (row.HasNoValue(entryIndex)) {
        int32_t c = entry.tileIndex.z;
        if (left) {
            // Mirrors the column for a left slider, so the offsets run the other way: z = 4 gives
            // 0.2, or -0.2 when left.
            c = 4 - c;
        }
        float offset = 0.0f;
        if (c >= 0 && c <= 4) {
            offset = static_cast<float>(c - 2) * 0.1f;
        } else {
            GameLog::Log(engine::Format("TLAN: ERROR: Received unexpected tileIndex of {0} for animated row number {1} {2}",
                                        c, entry.tileIndex.x, entry.tileIndex.y));
        }
        // Stored even for an unexpected column, as 0, so the error is logged once and not on each
        // step.
        row.SetValue(entryIndex, offset);
    }
    // At d = 10 with offset 0.1 and no shift, t is 0.4, or 0.6 for a left slider.
    float t = d / 20.0f - row.GetValue(entryIndex) + phaseShift;
    if (left) {
        t = 1.0f - t;
    }
    float e = Easing::SineWave11(t);
    bool invalid = TileTrackLink::IsValidIndex ? !TileTrackLink::IsValidIndex(entry.tileIndex)
                                               : TileExternals::TileAt(entry.tileIndex) == nullptr;
    if (invalid) {
        GameLog::LogWarning(engine::Format("TLAN: ERROR: Invalid slider tile {0} ({1}, {2})", entry.tileIndex.ToString(),
                                           rowIndex, entryIndex));
        TileAnimator::QueueRemoval(rowIndex, entryIndex);
        return;
    }
    if (tile.SliderTransform) {
        // The wave value maps to a position about 2.5: e = 1 gives 0.5 and e = -1 gives 4.5.
        TransformUtils::SetX(tile.SliderTransform.Get(), 2.5f - 2.0f * e, false);
    }
    if (spin && tile.AltAnimTransform) {
        tile.AltAnimTransform->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, 180.0f * e));
    }
}

}  // namespace game
