#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "level/TileVal.h"
#include "level/track/TileDecisionTable.h"
#include "support/ReferenceTable.h"

namespace game {
namespace {

using Attributes = LevelConstructor::TileAttributes;
using Step = TileDecisionRow::Step;

// The reference notation: the tile type, then only the fields that differ from the defaults.
std::string Notation(const Attributes& a) {
    std::string text = engine::EnumToString(a.type);
    auto field = [&text](const char* key, const std::string& value, bool isDefault) {
        if (!isDefault) {
            text += std::string(" ") + key + "=" + value;
        }
    };
    field("ground", engine::EnumToString(a.groundType), a.groundType == TileGroundType::Standard);
    field("pickup", engine::EnumToString(a.pickupType), a.pickupType == TilePickupType::Null);
    field("danger", engine::EnumToString(a.dangerType), a.dangerType == TileDangerType::Null);
    field("animation", engine::EnumToString(a.animType), a.animType == TileAnimType::Null);
    field("direction", engine::EnumToString(a.direction), a.direction == Direction::Null);
    field("edge", engine::EnumToString(a.edge), a.edge == TileEdge::Null);
    if (a.animValue.has_value()) {
        const float v = *a.animValue;
        const auto whole = static_cast<int32_t>(v);
        field("value", static_cast<float>(whole) == v ? std::to_string(whole) : std::to_string(v), false);
    }
    return text;
}

std::string StepName(Step step) {
    switch (step) {
        case Step::None:
            return "None";
        case Step::Crown:
            return "Crown";
        case Step::CrownHidden:
            return "CrownHidden";
        case Step::CrownSecondFloor:
            return "CrownSecondFloor";
        case Step::Hidden:
            return "Hidden";
        case Step::SecondFloor:
            return "SecondFloor";
        case Step::OuterWall:
            return "OuterWall";
    }
    return "?";
}

bool IsCrownStep(Step step) {
    return step == Step::Crown || step == Step::CrownHidden || step == Step::CrownSecondFloor;
}

// The rows the code mends on purpose, with the step and empty-slot tile it gives instead: the air
// crown takes a crown slot as the stars do, or a crown level would score it by the first star's
// slot a second time.
const std::map<std::string, std::pair<std::string, std::string>>& MendedRows() {
    static const std::map<std::string, std::pair<std::string, std::string>> rows = {
        {"PickupCrownAirBig", {"Crown", "Ground"}},
    };
    return rows;
}

// Every cell value that makes a tile has the reference attributes and step (but the mended rows),
// and no other value makes one.
TEST(ReferenceTileDecision, EveryValueHasTheReferenceEntry) {
    const auto table = testsupport::LoadReferenceTable("TileDecision.csv");
    std::map<int32_t, const contentgen::DataFile::Row*> reference;
    for (const auto& row : table->Rows()) {
        TileVal value{};
        ASSERT_TRUE(engine::TryParseEnum(row.Text("value"), value)) << row.Text("value");
        EXPECT_TRUE(reference.emplace(static_cast<int32_t>(value), &row).second)
            << row.Text("value") << " twice";
    }
    EXPECT_EQ(reference.size(), 637u);

    std::set<int32_t> coded;
    for (const TileDecisionRow& code : TileDecisionRow::Rows()) {
        const auto value = static_cast<int32_t>(code.value);
        const std::string name = engine::EnumToString(code.value);
        EXPECT_TRUE(coded.insert(value).second) << name << " twice in the code";
        auto it = reference.find(value);
        if (it == reference.end()) {
            ADD_FAILURE() << name << " makes a tile in the code only";
            continue;
        }
        const auto& row = *it->second;
        SCOPED_TRACE(name + " (line " + std::to_string(row.line()) + ")");
        EXPECT_EQ(Notation(code.tile), row.Text("tile"));
        const auto mended = MendedRows().find(name);
        if (mended != MendedRows().end()) {
            EXPECT_NE(row.Text("step"), mended->second.first) << "the reference has the mend already";
            EXPECT_EQ(StepName(code.step), mended->second.first);
            EXPECT_EQ(Notation(code.nothing), mended->second.second);
            continue;
        }
        EXPECT_EQ(StepName(code.step), row.Text("step"));
        if (IsCrownStep(code.step)) {
            EXPECT_EQ(Notation(code.nothing), row.Text("nothing"));
        } else {
            EXPECT_EQ(row.Text("nothing"), "");
        }
    }
    for (const auto& [value, row] : reference) {
        EXPECT_EQ(coded.count(value), 1u) << row->Text("value") << " makes no tile in the code";
    }
}

// Each value finds its own row, the first of its value; a value that makes no tile finds none.
TEST(ReferenceTileDecision, EachValueFindsItsOwnRow) {
    const std::vector<TileDecisionRow>& rows = TileDecisionRow::Rows();
    std::set<int32_t> values;
    for (const TileDecisionRow& row : rows) {
        const auto value = static_cast<int32_t>(row.value);
        if (values.insert(value).second) {
            EXPECT_EQ(TileDecisionRow::Find(value), &row) << value;
        }
    }
    EXPECT_EQ(values.size(), rows.size()) << "a value has two rows";
    for (int32_t value = -2; value < 700; ++value) {
        EXPECT_EQ(TileDecisionRow::Find(value) != nullptr, values.count(value) == 1) << value;
    }
}

// Exactly the listed enemy danger types are shown without ground.
TEST(ReferenceTileDecision, ExactlyTheListedEnemiesGetNoGround) {
    const auto table = testsupport::LoadReferenceTable("NoGround.csv");
    std::set<int32_t> listed;
    for (const auto& row : table->Rows()) {
        TileDangerType type{};
        ASSERT_TRUE(engine::TryParseEnum(row.Text("dangerType"), type)) << row.Text("dangerType");
        if (row.Text("tileType") == "Enemy") {
            listed.insert(static_cast<int32_t>(type));
        }
    }
    EXPECT_EQ(listed.size(), 49u);
    for (int32_t v = 0; v < kDangerTypeCount; ++v) {
        const auto type = static_cast<TileDangerType>(v);
        EXPECT_EQ(LevelConstructor::GetsNoGround(type), listed.count(v) == 1) << TileDangerTypeName(type);
    }
}

}  // namespace
}  // namespace game
