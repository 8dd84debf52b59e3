// The tile type decision: what one cell's tile value becomes, a constant-time lookup by value.
#include <array>
#include <exception>
#include <string>

#include "engine/runtime/Format.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/objects/CrownBoxManager.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/Tile.h"
#include "level/track/LevelConstructor.h"
#include "level/track/TileDecisionTable.h"

namespace game {
namespace {

// The table below has one entry for each value from 0 to this one, 672 in all. Its filling loop
// does not check a row's value against this bound, so a row with a higher value needs this number
// raised first.
constexpr int32_t kHighestValue = 671;

// The row of each value, or none.
const std::array<const TileDecisionRow*, kHighestValue + 1>& RowsByValue() {
    // Filled once, on the first call, and then shared by later lookups. Entries start as null, so
    // a value without a row stays null, and if two rows had the same value the later one would
    // win. The entries point into the list that Rows() returns, so that list must not be changed
    // or moved afterwards.
    static const auto byValue = [] {
        std::array<const TileDecisionRow*, kHighestValue + 1> table{};
        for (const TileDecisionRow& row : TileDecisionRow::Rows()) {
            table[static_cast<size_t>(row.value)] = &row;
        }
        return table;
    }();
    return byValue;
}

void LogUnfound(int32_t tileTypeVal) {
    GameLog::Log(engine::Format("Error DTY_UFK - unable to find TileVal number '{0}'", tileTypeVal));
}

// A tile that failed half-way gives its root back, so that no tile stays in use outside a grid.
void Release(Tile* tile) {
    if (tile == nullptr) {
        return;
    }
    // The tile is reset while it still has its root; only then does the root go back to the pool,
    // where another cell may take it.
    tile->ResetTile();
    if (engine::Transform* root = tile->transform(); root != nullptr) {
        BufferManager::GiveGeo(root, PrefabID(PrefabType::Root, PrefabName::Root), true);
    }
}

}  // namespace

const TileDecisionRow* TileDecisionRow::Find(int32_t value) {
    // The range is tested before the cast, since a negative value such as -1 would turn into a
    // huge index. 671 is still looked up, 672 gives null.
    return value >= 0 && value <= kHighestValue ? RowsByValue()[static_cast<size_t>(value)] : nullptr;
}

std::optional<LevelConstructor::TileAttributes> LevelConstructor::AttributesOf(int32_t tileTypeVal) {
    const TileDecisionRow* row = TileDecisionRow::Find(tileTypeVal);
    if (row == nullptr) {
        return std::nullopt;
    }
    return row->tile;
}

Tile* LevelConstructor::DecideType(int32_t tileTypeVal, float segmentOffset, int32_t segmentNum,
                                   int32_t rowNum, int32_t tileNum, bool tileFlipped) {
    // An empty cell is a normal result and leaves no log line, unlike a value without a row, which
    // is logged below.
    if (tileTypeVal == static_cast<int32_t>(TileVal::Empty)) {
        return nullptr;
    }
    const TileDecisionRow* row = tileTypeVal > 0 && tileTypeVal <= kHighestValue
                                     ? RowsByValue()[static_cast<size_t>(tileTypeVal)]
                                     : nullptr;
    if (row == nullptr) {
        LogUnfound(tileTypeVal);
        return nullptr;
    }
    Tile* tile = nullptr;
    try {
        using Step = TileDecisionRow::Step;
        const bool crownRule =
            row->step == Step::Crown || row->step == Step::CrownHidden || row->step == Step::CrownSecondFloor;
        const TileAttributes* attributes = &row->tile;
        std::optional<int32_t> crownIndex;
        if (crownRule && CrownBoxManager::IsCrownLevel()) {
            int32_t index = 0;
            // Without a NextCrownSlot hook the slot counts as NOTHING, so a crown level then
            // builds the tile from the row's second attribute set. Outside crown levels this block
            // is skipped: the first set is used and no crown index is stored.
            const CrownBoxManager::CrownType slot = GameManagerState::NextCrownSlot
                                                        ? GameManagerState::NextCrownSlot(index)
                                                        : CrownBoxManager::CrownType::NOTHING;
            if (slot == CrownBoxManager::CrownType::NOTHING) {
                attributes = &row->nothing;
            } else {
                crownIndex = index;
            }
        }
        tile = MakeAsset(tileTypeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, *attributes);
        if (tile == nullptr) {
            LogUnfound(tileTypeVal);
            return nullptr;
        }
        if (crownIndex.has_value()) {
            tile->CrownIndex = *crownIndex;
        }
        // A root taken again carries the marks of its earlier tile: the decision sets both anew.
        tile->IsSecondFloor = row->step == Step::SecondFloor || row->step == Step::CrownSecondFloor;
        // This has to come before the switch. A hidden step sets IsHidden there, and this test
        // would then call HideRoot(false) on a tile that was just marked.
        if (tile->IsHidden) {
            tile->HideRoot(false);
        }
        switch (row->step) {
            case Step::Hidden:
            case Step::CrownHidden:
                // Its root is switched off once it is displayed: its set-up finds its parts in sight.
                tile->IsHidden = true;
                break;
            case Step::OuterWall:
                GameManagerState::mOutTileDanger.push_back(tile->GetPosition());
                break;
            default:
                break;
        }
        return tile;
    } catch (const std::exception& failure) {
        GameLog::Log(
            engine::Format("Error DTY_UFK - unable to find TileVal number '{0}' (segment {1}, row {2}, "
                           "column {3}: {4})",
                           tileTypeVal, segmentNum, rowNum, tileNum, std::string(failure.what())));
        // If MakeAsset itself threw, tile is still null and Release does nothing. A tile is given
        // back only when a step after its creation failed.
        Release(tile);
        return nullptr;
    }
}

}  // namespace game
