/*
 * Compares the animation dispatch table in the code with the reference table AnimDispatch.csv.
 * Each reference row is parsed to a type, the code's row for that type is fetched, and routine,
 * slider, clip and constants are compared. The constants of a row are taken out of a map one by
 * one, so a name that the test does not know is left over and fails. The types seen are collected
 * along the way, and at the end they must cover the dispatched range exactly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/runtime/EnumNames.h"
#include "level/animation/AnimDispatch.h"
#include "level/tiles/AnimType.h"
#include "support/ReferenceTable.h"

namespace game {
namespace {

// Splits at white space and then at the first equals sign, so "travel=2 count=3" gives two
// entries. When a key repeats, the last value stays. A word without the sign maps to itself,
// because npos + 1 wraps round to 0.
std::map<std::string, std::string> Pairs(const std::string& text) {
    std::map<std::string, std::string> pairs;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        const size_t eq = word.find('=');
        pairs[word.substr(0, eq)] = word.substr(eq + 1);
    }
    return pairs;
}

std::string SliderText(SliderStep step) {
    switch (step) {
        case SliderStep::Before:
            return "before";
        case SliderStep::After:
            return "after";
        case SliderStep::None:
            break;
    }
    return "none";
}

// Every dispatched animation type has the reference routine, slider order and every constant value;
// values the reference leaves out must be at their defaults.
TEST(ReferenceAnimDispatch, EveryRowMatchesTheReference) {
    const auto table = testsupport::LoadReferenceTable("AnimDispatch.csv");
    std::set<int32_t> listed;
    for (const auto& row : table->Rows()) {
        TileAnimType type{};
        // Has to stop the test: with an unparsed name, type would keep its zero value and the
        // wrong row would be compared.
        ASSERT_TRUE(engine::TryParseEnum(row.Text("animType"), type)) << row.Text("animType");
        SCOPED_TRACE(row.Text("animType") + " (line " + std::to_string(row.line()) + ")");
        EXPECT_TRUE(listed.insert(static_cast<int32_t>(type)).second) << "listed twice";
        EXPECT_EQ(AnimDispatch::BindingsOf(type), 1);
        const AnimDispatchRow& code = AnimDispatch::RowOf(type);
        EXPECT_EQ(engine::EnumToString(code.routine), row.Text("routine"));
        EXPECT_EQ(SliderText(code.slider), row.Text("slider"));
        EXPECT_EQ(std::string(code.args.clip), row.Text("clip"));

        auto args = Pairs(row.Text("args"));
        // Hands out a value and removes it, which the check for leftovers at the end of the row
        // depends on. A missing key reads as 0, so the code's constant must then be 0 too.
        auto take = [&args](const char* key) {
            auto it = args.find(key);
            if (it == args.end()) {
                return 0.0f;
            }
            const float value = std::stof(it->second);
            args.erase(it);
            return value;
        };
        EXPECT_FLOAT_EQ(code.args.ShowBelow, take("ShowBelow"));
        EXPECT_FLOAT_EQ(code.args.ShownAbove, take("ShownAbove"));
        EXPECT_FLOAT_EQ(code.args.StartBelow, take("StartBelow"));
        EXPECT_FLOAT_EQ(code.args.HideBelow, take("HideBelow"));
        EXPECT_FLOAT_EQ(code.args.offsetX, take("offsetX"));
        EXPECT_FLOAT_EQ(code.args.offsetY, take("offsetY"));
        EXPECT_FLOAT_EQ(code.args.offsetZ, take("offsetZ"));
        EXPECT_FLOAT_EQ(code.args.HomeBelow, take("HomeBelow"));
        EXPECT_FLOAT_EQ(code.args.BurstBelow, take("BurstBelow"));
        EXPECT_FLOAT_EQ(code.args.StopBelow, take("StopBelow"));
        EXPECT_FLOAT_EQ(code.args.angle, take("angle"));
        EXPECT_FLOAT_EQ(code.args.travel, take("travel"));
        EXPECT_EQ(code.args.count, static_cast<int32_t>(take("count")));
        EXPECT_EQ(code.args.playSound, take("sound") == 1.0f);
        // Looked up before take is called, since take would remove the key. Here the presence of
        // the key matters, not just its value.
        const bool worldTest = args.count("StartBelowInWorld20") == 1;
        EXPECT_EQ(code.worldTest, worldTest);
        if (worldTest) {
            EXPECT_FLOAT_EQ(code.startBelowInWorld20, take("StartBelowInWorld20"));
        }
        // This value is a name, which std::stof in take could not convert, so it is read and
        // erased by hand.
        const std::string hideType = args.count("hideType") == 1 ? args["hideType"] : "TeslaSlider";
        args.erase("hideType");
        EXPECT_EQ(engine::EnumToString(code.args.hideType), hideType);
        // The streamed text is evaluated only when the check fails, so begin() is never
        // dereferenced on an empty map.
        EXPECT_TRUE(args.empty()) << "unknown value " << args.begin()->first;
    }
    int32_t idle = 0;
    for (const auto& row : table->Rows()) {
        idle += row.Text("routine") == "Nothing" ? 1 : 0;
    }
    EXPECT_EQ(idle, 24);  // the types that do nothing when stepped
    // Exactly the types 1 to 465, and nothing outside them.
    EXPECT_EQ(listed.size(), 465u);
    for (int32_t v = kFirstDispatchedAnimType; v <= kLastDispatchedAnimType; ++v) {
        EXPECT_EQ(listed.count(v), 1u) << v;
    }
    // Asking for a type that is not dispatched is allowed: it has no binding and its row does
    // nothing.
    for (TileAnimType outside : {TileAnimType::SuperJumper, TileAnimType::Null}) {
        EXPECT_EQ(AnimDispatch::BindingsOf(outside), 0);
        EXPECT_EQ(AnimDispatch::RowOf(outside).routine, AnimRoutine::Nothing);
    }
}

}  // namespace
}  // namespace game
