#include <algorithm>
#include <exception>

#include "engine/runtime/Format.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/animation/AnimDispatch.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"

namespace game {

// Rows are visited in ascending index through the list of rows with entries, read again after
// every row, so a row that gains entries behind the current one is stepped in the same frame.
// A routine that fails is reported and the rest of the frame goes on.
void TileAnimator::UpdateAnimation() {
    int32_t rowIndex = -1;
    while (!animatedRows.empty()) {
        auto next = std::upper_bound(activeRows_.begin(), activeRows_.end(), rowIndex);
        if (next == activeRows_.end()) {
            break;
        }
        rowIndex = *next;
        AnimatedRow& row = *animatedRows[static_cast<size_t>(rowIndex)];
        for (int32_t j = 0; j < row.GetEntryCount(); ++j) {
            try {
                StepEntry(rowIndex, j);
            } catch (const std::exception& error) {
                engine::Debug::LogError(error.what());
            }
        }
        if (row.markedForRemoval > 0) {
            for (int32_t j = row.GetEntryCount() - 1; j >= 0; --j) {
                if (row.GetEntry(j).pendingRemoval) {
                    RemoveEntry(rowIndex, j);
                }
            }
            pendingRemovals = std::max(0, pendingRemovals - row.markedForRemoval);
            row.markedForRemoval = 0;
        }
        row.EndFrame();
    }
    TileExternals::restoreAnimInSitu = false;
}

void TileAnimator::StepEntry(int32_t rowIndex, int32_t entryIndex) {
    const AnimatedRow& row = GetRow(rowIndex);
    if (!row.IsValidEntry(entryIndex)) {
        return;
    }
    const AnimatedTileEntry& entry = row.entries[static_cast<size_t>(entryIndex)];
    Tile* tile = TileExternals::TileAt(entry.tileIndex);
    if (tile != nullptr && tile->IsHidden) {
        return;
    }
    if (tile == nullptr || !tile->IsInUse) {
        if (GameLog::m_enabled) {  // the text is built only for a log that shows it
            std::string reason =
                tile != nullptr ? engine::Format("InUse: {0}", tile->IsInUse) : std::string("NULL");
            GameLog::LogWarning(engine::Format(
                "TLAN: Attempt to animate invalid Tile index {0}. Removing tile from animation loop ({1})",
                entry.tileIndex.ToString(), reason));
        }
        QueueRemoval(rowIndex, entryIndex);
        return;
    }
    AnimDispatch::Step(entry.animType, rowIndex, entryIndex, *tile);
}

// A failure while walking the tiles is reported with where the walk had come to, and the walk
// goes on, so that no animated tile is left running while the game is paused.
void TileAnimator::AnimationPause(bool isPause) {
    if (animatedRows.empty()) {
        return;
    }
    float speed = isPause ? 0.0f : 1.0f;
    int32_t stage = 1;
    int32_t rowIndex = 0;
    int32_t entryIndex = 0;
    IntTrio lastIndex;
    for (size_t k = 0; k < activeRows_.size(); ++k) {
        rowIndex = activeRows_[k];
        AnimatedRow& row = GetRow(rowIndex);
        for (entryIndex = 0; entryIndex < row.GetEntryCount(); ++entryIndex) {
            try {
                stage = 4;
                lastIndex = row.GetEntry(entryIndex).tileIndex;
                Tile* tile = TileExternals::TileAt(lastIndex);
                engine::Animation* clips = tile != nullptr ? tile->newAnimTrasFromAnimation.Get() : nullptr;
                if (clips == nullptr) {
                    continue;
                }
                stage = 5;
                for (int32_t c = 0; c < clips->GetClipCount(); ++c) {
                    clips->GetStateAt(c)->speed = speed;
                }
                stage = 6;
            } catch (const std::exception& error) {
                engine::Debug::LogError(
                    engine::Format("==>AnimationPause==>{0}==>isPause:{1}==>IntTrio:{2}==>animatedRows[{3}][{"
                                   "4}]==>worldNum:{5}==>{6}",
                                   stage, isPause, lastIndex.ToString(), rowIndex, entryIndex,
                                   GameManagerState::WorldNum, error.what()));
            }
        }
    }
}

}  // namespace game
