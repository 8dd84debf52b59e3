#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/TileVal.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileReading.h"
#include "startup/Autopilot.h"

namespace {

using game::Autopilot;
using Cell = Autopilot::Cell;

class AutopilotAcrossSpineTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Engine::Reset(); }
};

// An enemy whose reach closes the middle lane, on an outer lane two rows ahead: the pilot steers
// off the middle lane onto the far side before the first row it closes, and keeps off its cells.
TEST_F(AutopilotAcrossSpineTest, StepsOffTheMiddleLaneOntoTheFarSide) {
    using V = game::TileVal;
    for (const V value : {V::EnemySnakerCoiled01, V::EnemyCube9, V::EnemyHalfround}) {
        for (const int32_t outer : {0, Autopilot::kLanes - 1}) {
            const game::TileReading& reading = game::TileReading::Of(static_cast<int32_t>(value));
            ASSERT_TRUE(reading.leavesSpine);
            Autopilot::Rows rows(10);
            for (auto& row : rows) {
                for (Autopilot::Sight& sight : row) {
                    sight.cell = Cell::Floor;
                }
            }
            std::vector<std::array<const game::Tile*, Autopilot::kLanes>> tiles(rows.size());
            game::Tile* enemy = engine::GameObject::Create("tile")->AddComponent<game::Tile>();
            enemy->IsInUse = true;
            enemy->type = game::TileType::Enemy;
            enemy->dangerType = reading.danger;
            enemy->TypeVal = static_cast<int32_t>(value);
            // Its first closed row is the next one.
            int32_t first = 0;
            for (const game::TileReading::Cell& cell : reading.reach) {
                first = std::min(first, cell.rows);
            }
            const int32_t at = 1 - first;
            tiles[static_cast<size_t>(at)][static_cast<size_t>(outer)] = enemy;
            rows[static_cast<size_t>(at)][static_cast<size_t>(outer)] = Autopilot::See(enemy);
            Autopilot::AddSweeps(tiles, rows);
            EXPECT_EQ(rows[1][2].cell, Cell::Danger) << static_cast<int32_t>(value);
            EXPECT_EQ(Autopilot::Plan(rows, 2, false), outer == 0 ? 3 : 1) << static_cast<int32_t>(value) << " on lane " << outer;
        }
    }
}

}  // namespace
