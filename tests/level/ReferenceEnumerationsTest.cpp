/*
 * Holds the enumerations in the code against their reference tables. The first test checks the
 * tables against numbers fixed here, so the later ones can rely on them. Those tests expect
 * EnumDifferences to return an empty list and the count constants to equal the number of rows.
 * Adding a member therefore means changing the enumeration, its count, its table and the numbers
 * below together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "foundation/EnumUtils.h"
#include "level/TileVal.h"
#include "level/pools/PrefabName.h"
#include "level/tiles/AnimType.h"
#include "level/tiles/DangerType.h"
#include "support/ReferenceTable.h"

namespace game {
namespace {

using testsupport::EnumDifferences;
using testsupport::LoadReferenceTable;

// Stands for "no differences". Comparing lists instead of testing for emptiness makes a failure
// print the differences themselves.
std::vector<std::string> Empty() {
    return {};
}

// The reference tables themselves: the member counts and value ranges they must have.
TEST(ReferenceEnumerations, ReferenceTablesHaveTheStatedMembers) {
    struct Case {
        const char* file;
        size_t members;
        int32_t first;
        int32_t last;
        std::set<int32_t> gaps;
    };
    // Both ends are included, so members must equal last - first + 1 less the gaps: for TileVal,
    // 672 - 7 = 665.
    const std::vector<Case> cases = {
        {"TileVal.csv", 665, 0, 671, {48, 207, 208, 209, 210, 334, 538}},
        {"PrefabType.csv", 16, 0, 15, {}},
        {"PrefabName.csv", 589, 0, 588, {}},
        {"DangerType.csv", 452, 0, 451, {}},
        {"AnimType.csv", 467, 0, 466, {}},
        {"MaterialName.csv", 25, 0, 24, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto table = LoadReferenceTable(c.file);
        // Stops on a wrong count, which also ensures that values is not empty when its first and
        // last elements are read below.
        ASSERT_EQ(table->Rows().size(), c.members);
        std::set<int32_t> values;
        std::set<std::string> names;
        for (const auto& row : table->Rows()) {
            EXPECT_TRUE(values.insert(row.Int("value")).second) << "value twice, line " << row.line();
            EXPECT_TRUE(names.insert(row.Text("name")).second) << "name twice, line " << row.line();
        }
        EXPECT_EQ(*values.begin(), c.first);
        EXPECT_EQ(*values.rbegin(), c.last);
        for (int32_t v = c.first; v <= c.last; ++v) {
            // Each number must be in exactly one of the two sets. For TileVal, 48 has no row but
            // is a gap, and 47 has a row and is no gap; both pass. A missing row or a filled gap
            // makes the two sides equal and fails.
            EXPECT_NE(values.count(v) == 0, c.gaps.count(v) == 0) << v;
        }
    }
}

TEST(ReferenceEnumerations, TileValMatchesTheCode) {
    EXPECT_EQ(EnumDifferences<TileVal>(*LoadReferenceTable("TileVal.csv")), Empty());
    const auto table = LoadReferenceTable("TileVal.csv");
    EXPECT_EQ(static_cast<size_t>(kTileValCount), table->Rows().size());
    std::set<int32_t> values;
    for (const auto& row : table->Rows()) {
        values.insert(row.Int("value"));
    }
    // The parser is held against the table here, one number beyond each end included.
    for (int32_t v = -1; v <= 672; ++v) {
        EXPECT_EQ(EnumUtils::CanParseToEnum<TileVal>(v), values.count(v) == 1) << v;
    }
}

TEST(ReferenceEnumerations, TemplateKindsAndNamesMatchTheCode) {
    EXPECT_EQ(EnumDifferences<PrefabType>(*LoadReferenceTable("PrefabType.csv")), Empty());
    EXPECT_EQ(EnumDifferences<PrefabName>(*LoadReferenceTable("PrefabName.csv")), Empty());
    EXPECT_EQ(static_cast<size_t>(kPrefabNameCount), LoadReferenceTable("PrefabName.csv")->Rows().size());
}

TEST(ReferenceEnumerations, DangerAndAnimTypesMatchTheCode) {
    const auto danger = LoadReferenceTable("DangerType.csv");
    const auto anim = LoadReferenceTable("AnimType.csv");
    EXPECT_EQ(EnumDifferences<TileDangerType>(*danger), Empty());
    EXPECT_EQ(EnumDifferences<TileAnimType>(*anim), Empty());
    EXPECT_EQ(static_cast<size_t>(kDangerTypeCount), danger->Rows().size());
    EXPECT_EQ(static_cast<size_t>(kAnimTypeCount), anim->Rows().size());
    // The direct-index name lookups rely on the values running without gaps.
    for (const auto& row : danger->Rows()) {
        // Each value is asked for, because a missing or swapped entry in such a lookup would
        // silently return the name of another member.
        EXPECT_EQ(TileDangerTypeName(static_cast<TileDangerType>(row.Int("value"))), row.Text("name"));
    }
    for (const auto& row : anim->Rows()) {
        EXPECT_EQ(TileAnimTypeName(static_cast<TileAnimType>(row.Int("value"))), row.Text("name"));
    }
}

}  // namespace
}  // namespace game
