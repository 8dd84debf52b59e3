/*
 * Checks MaterialName and the order of MaterialManager::texturedMaterials() against one table,
 * MaterialName.csv, so that enum and slot list cannot drift apart unnoticed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>

#include "engine/runtime/EnumNames.h"
#include "render/materials/MaterialManager.h"
#include "render/materials/MaterialName.h"
#include "support/SpecTable.h"

namespace game {
namespace {

TEST(SpecMaterialName, MembersAndTextureSlotsMatchTheReference) {
    const auto table = testsupport::LoadSpecTable("MaterialName.csv");
    EXPECT_EQ(testsupport::EnumDifferences<MaterialName>(*table), std::vector<std::string>{});

    std::map<int32_t, std::string> slots;  // slot -> material
    for (const auto& row : table->Rows()) {
        // Rows with a negative slot take no part in the slot comparison.
        if (row.Int("slot") >= 0) {
            EXPECT_TRUE(slots.emplace(row.Int("slot"), row.Text("name")).second) << "slot twice, line " << row.line();
        }
    }
    auto& coded = MaterialManager::texturedMaterials();
    // Equal sizes plus a hit for every k mean the slots run from 0 without a gap.
    ASSERT_EQ(static_cast<size_t>(coded.Length()), slots.size());
    for (int32_t k = 0; k < coded.Length(); ++k) {
        ASSERT_EQ(slots.count(k), 1u) << "no material in slot " << k;
        EXPECT_EQ(engine::EnumToString(coded[k].Value()), slots[k]) << "slot " << k;
    }
}

}  // namespace
}  // namespace game
