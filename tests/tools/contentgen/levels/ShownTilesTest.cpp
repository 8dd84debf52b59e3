#include "contentgen/levels/ShownTiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "contentgen/levels/JumpKinds.h"
#include "contentgen/levels/LevelsStep.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

namespace fs = std::filesystem;
using V = game::TileVal;

constexpr int32_t kGround = static_cast<int32_t>(V::Ground);
constexpr int32_t kHidden = static_cast<int32_t>(V::EnemyLv40DownTile);
constexpr int32_t kShow = static_cast<int32_t>(V::BeanLv40ShowButton);
constexpr int32_t kHide = static_cast<int32_t>(V::BeanLv40HideButton);

fs::path DataRoot() {
    const char* root = std::getenv("GAME_DATA_ROOT");
    return root != nullptr ? fs::path(root) : fs::path(__FILE__).parent_path() / "../../../../data";
}

ValueRow Full(int32_t value) {
    ValueRow row;
    row.fill(value);
    return row;
}

// The path check meets a hidden tile as what it shows only from the first row the show button's
// light reaches ahead of the ball up to the hide button; before, and with no button, it is a hole.
TEST(ShownTiles, APathMeetsAHiddenTileAsShownOnlyWhereTheButtonShowsIt) {
    struct Case {
        const char* name;
        int32_t showRow;  // -1: none
        int32_t hiddenRow;
        int32_t hideRow;  // -1: none
        bool floor;
    };
    for (const Case& c : {Case{"no button", -1, 10, -1, false},
                          Case{"the first shown row", 1, FirstShownRow(1), 14, true},
                          Case{"a row the light has not reached", 1, FirstShownRow(1) - 1, 14, false},
                          Case{"past the hide button", 1, 15, 14, false}}) {
        SegmentValues values(20, Full(kGround));
        if (c.showRow >= 0) {
            values[static_cast<size_t>(c.showRow)] = Full(kShow);
        }
        if (c.hideRow >= 0) {
            values[static_cast<size_t>(c.hideRow)] = Full(kHide);
        }
        values[static_cast<size_t>(c.hiddenRow)][kSpineLane] = kHidden;
        EXPECT_EQ(CellsOf(values)[static_cast<size_t>(c.hiddenRow)][kSpineLane],
                  c.floor ? CellKind::Floor : CellKind::Hole)
            << c.name;
    }
    EXPECT_EQ(FirstShownRow(3), 3 + game::TileReading::kShownAheadRows + 1);
}

// Over world 40 as generated: every hidden tile stands in a shown stretch, at least seven rows
// past its show button's row and before its hide button's, off the spine, and the stretches hold some.
TEST(ShownTiles, EachHiddenTileStandsInAStretchSevenRowsPastItsShowButton) {
    const fs::path out = fs::temp_directory_path() / ("shown-tiles-" + std::to_string(::getpid()));
    Context context(DataRoot(), out);
    const auto plans = ReadPlannedWorlds(context);
    int32_t hidden = 0;
    for (const WorldPlan& plan : plans) {
        if (plan.authored) {
            continue;
        }
        const WorldBuckets buckets = MakeWorld(context, plan, GoalLengths(context).at(static_cast<size_t>(plan.world - 1)));
        for (const SegmentValues& values : buckets.level) {
            int32_t showRow = -1;
            for (int32_t row = 0; row < static_cast<int32_t>(values.size()); ++row) {
                const ValueRow& cells = values[static_cast<size_t>(row)];
                if (cells[0] == kShow) {
                    showRow = row;
                    continue;
                }
                if (cells[0] == kHide) {
                    showRow = -1;
                    continue;
                }
                for (int32_t value : cells) {
                    if (!game::TileReading::Of(value).shownByButton) {
                        continue;
                    }
                    ++hidden;
                    EXPECT_EQ(plan.world, 40);
                    EXPECT_GE(showRow, 0) << "world " << plan.world << ": a hidden tile outside a stretch, row " << row;
                    EXPECT_GE(row, showRow + 7) << "world " << plan.world << ": a hidden tile too near its button";
                }
                // A ball revived inside a stretch, with the light off, still has the spine.
                EXPECT_FALSE(game::TileReading::Of(cells[kSpineLane]).shownByButton) << "row " << row;
            }
        }
    }
    EXPECT_GT(hidden, 0);
    fs::remove_all(out);
}

}  // namespace
}  // namespace contentgen::levels
