/*
 * Checks that TileContact binds each danger type to the rule named in KillRules.csv. Rule names
 * become KillRule values through RuleNamed, and the rows are walked in order of the type's value.
 * A second pass counts the rows per rule and compares six of the groups with fixed sizes, so a
 * change to both code and table still shows up here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/runtime/EnumNames.h"
#include "level/tiles/DangerType.h"
#include "level/tiles/TileContact.h"
#include "support/ReferenceTable.h"

namespace game {
namespace {

// The map is written by hand and built on the first call, so a rule new to the table needs an
// entry here. An unknown name records a failure and yields Unset, and the test goes on; an ASSERT
// would not compile in a function that returns a value.
KillRule RuleNamed(const std::string& name) {
    static const std::map<std::string, KillRule> rules = {
        {"StrikeUnlessJumping", KillRule::StrikeUnlessJumping},
        {"Strike", KillRule::Strike},
        {"Never", KillRule::Never},
        {"NotEnemy", KillRule::NotEnemy},
        {"StrikeWhenJumping", KillRule::StrikeWhenJumping},
        {"HitMargin", KillRule::HitMargin},
        {"SecondFloorHeat", KillRule::SecondFloorHeat},
        {"Crusher", KillRule::Crusher},
        {"Floater", KillRule::Floater},
        {"Roller", KillRule::Roller},
        {"TallTree", KillRule::TallTree},
        {"Pillar", KillRule::Pillar},
        {"FloaterAirFallGround", KillRule::FloaterAirFallGround},
        {"ChristmasManRoller", KillRule::ChristmasManRoller},
        {"Destroy", KillRule::Destroy},
        {"Destroy3", KillRule::Destroy3},
        {"Bridge", KillRule::Bridge},
        {"FallAway", KillRule::FallAway},
        {"Wall2", KillRule::Wall2},
        {"Lv32Door", KillRule::Lv32Door},
        {"SecondFloorRollOn", KillRule::SecondFloorRollOn},
        {"SecondFloorJumpTo", KillRule::SecondFloorJumpTo},
    };
    auto it = rules.find(name);
    EXPECT_NE(it, rules.end()) << "no rule " << name;
    return it == rules.end() ? KillRule::Unset : it->second;
}

// Every danger type 0..450 is bound to exactly the reference rule; Null and values above are no enemy.
TEST(ReferenceKillRules, EveryDangerTypeHasTheReferenceRule) {
    const auto table = testsupport::LoadReferenceTable("KillRules.csv");
    ASSERT_EQ(table->Rows().size(), 451u);
    int32_t expectedValue = 0;
    for (const auto& row : table->Rows()) {
        TileDangerType type{};
        ASSERT_TRUE(engine::TryParseEnum(row.Text("dangerType"), type)) << row.Text("dangerType");
        // The counter rises with each row. Together with the 451 rows required above, this means
        // that the values 0 to 450 each appear once, with none left out.
        EXPECT_EQ(static_cast<int32_t>(type), expectedValue++) << "out of order, line " << row.line();
        EXPECT_EQ(TileContact::RuleOf(type), RuleNamed(row.Text("rule"))) << row.Text("dangerType");
        EXPECT_EQ(TileContact::BindingsOf(type), 1) << row.Text("dangerType");
    }
    // The group sizes the rules are stated with.
    std::map<std::string, int32_t> sizes;
    for (const auto& row : table->Rows()) {
        ++sizes[row.Text("rule")];
    }
    // These groups cover 395 of the 451 types. The other 56 are spread over the remaining rules,
    // whose sizes are not checked.
    const std::map<std::string, int32_t> stated = {
        {"StrikeUnlessJumping", 132}, {"Strike", 103},          {"Never", 81}, {"NotEnemy", 43},
        {"StrikeWhenJumping", 25},    {"SecondFloorRollOn", 11}};
    for (const auto& [rule, size] : stated) {
        EXPECT_EQ(sizes[rule], size) << rule;
    }
    // The casts make values beyond the last bound type, and RuleOf must answer NotEnemy for them,
    // even for one as far out as 1000.
    for (int32_t beyond : {451, 452, 1000}) {
        EXPECT_EQ(TileContact::RuleOf(static_cast<TileDangerType>(beyond)), KillRule::NotEnemy) << beyond;
    }
}

}  // namespace
}  // namespace game
