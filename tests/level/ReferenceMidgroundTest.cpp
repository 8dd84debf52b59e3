/*
 * Checks the midground block settings and the prefabs they use against reference data. The first
 * test walks the reference rows, turns their prefab names into numbers and compares each listed
 * world index with the block data held in code. The second gathers the prefabs used by all worlds
 * and compares them with the path table's midground entries, so neither side can gain or lose a
 * template unnoticed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "level/pools/PrefabName.h"
#include "level/pools/PrefabPaths.h"
#include "render/MidgroundManager.h"
#include "support/ReferenceTable.h"

namespace game {
namespace {


// The block table of the midground, world index by world index, against the reference table; the
// block geometry, held there by number, must be the pools' midground templates of those names.
TEST(ReferenceMidground, EveryWorldIndexHasTheReferenceSetting) {
    const auto table = testsupport::LoadReferenceTable("MidgroundBlocks.csv");
    EXPECT_EQ(table->Rows().size(), 17u);
    // A multiset keeps repeats: with index 5 listed twice and 6 left out, the total would still be
    // right, but the counts per index would show 2 and 0.
    std::multiset<int32_t> seen;
    for (const auto& row : table->Rows()) {
        std::vector<int32_t> prefabs;
        for (const std::string& name : testsupport::ReferenceWords(row.Text("prefabs"))) {
            PrefabName value{};
            ASSERT_TRUE(engine::TryParseEnum(name, value)) << name << " line " << row.line();
            prefabs.push_back(static_cast<int32_t>(value));
        }
        // This checks the reference row against itself: the starting height must be the sum of the
        // other two.
        EXPECT_FLOAT_EQ(row.Float("startingHeight"), row.Float("height") + row.Float("riseHeight"))
            << row.line();
        for (int32_t index : testsupport::ReferenceNumbers(row.Text("indexes"))) {
            SCOPED_TRACE("world index " + std::to_string(index));
            seen.insert(index);
            const auto& data = MidgroundManager::blockData(index);
            EXPECT_EQ(data.Prefabs, prefabs);
            EXPECT_FLOAT_EQ(data.Height, row.Float("height"));
            EXPECT_FLOAT_EQ(data.RiseHeight, row.Float("riseHeight"));
            EXPECT_FLOAT_EQ(data.StartingHeight, row.Float("startingHeight"));
            EXPECT_FLOAT_EQ(data.offsetRange.Min, row.Float("offsetMin"));
            EXPECT_FLOAT_EQ(data.offsetRange.Max, row.Float("offsetMax"));
            EXPECT_EQ(data.BlankChances, row.Int("blankChances"));
        }
    }
    // Every index 0..74 exactly once.
    ASSERT_EQ(seen.size(), static_cast<size_t>(MidgroundManager::worldCount));
    for (int32_t i = 0; i < MidgroundManager::worldCount; ++i) {
        EXPECT_EQ(seen.count(i), 1u) << i;
    }
}

TEST(ReferenceMidground, TheBlocksAreExactlyTheMidgroundTemplates) {
    std::set<int32_t> used;
    for (int32_t i = 0; i < MidgroundManager::worldCount; ++i) {
        for (int32_t name : MidgroundManager::blockData(i).Prefabs) {
            used.insert(name);
        }
    }
    std::set<int32_t> midground;
    for (const auto& [name, path] : PrefabPaths::prefabPaths()) {
        // A match at position 0 makes this a prefix test, so a path with that folder deeper inside
        // is not taken.
        if (path.rfind("Midground/", 0) == 0) {
            midground.insert(static_cast<int32_t>(name));
        }
    }
    EXPECT_EQ(used.size(), 22u);
    EXPECT_EQ(used, midground);
}

}  // namespace
}  // namespace game
