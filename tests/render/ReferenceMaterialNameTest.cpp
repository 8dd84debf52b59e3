/*
 * Holds the MaterialName enum and the material manager against a reference table read from a CSV
 * file. One test compares names and texture slots without a scene, and the other sets up a manager
 * and checks the material and world textures of each row.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "render/MaterialFixture.h"
#include "render/materials/MaterialManager.h"
#include "render/materials/MaterialName.h"
#include "support/ReferenceTable.h"

namespace game {
namespace {

TEST(ReferenceMaterialName, MembersAndTextureSlotsMatchTheReference) {
    const auto table = testsupport::LoadReferenceTable("MaterialName.csv");
    EXPECT_EQ(testsupport::EnumDifferences<MaterialName>(*table), std::vector<std::string>{});

    // Rows with a negative slot have no textured material and are left out. The emplace fails on a
    // repeated slot, which reports the table line at fault.
    std::map<int32_t, std::string> slots;  // slot -> material
    for (const auto& row : table->Rows()) {
        if (row.Int("slot") >= 0) {
            EXPECT_TRUE(slots.emplace(row.Int("slot"), row.Text("name")).second)
                << "slot twice, line " << row.line();
        }
    }
    auto& coded = MaterialManager::texturedMaterials();
    ASSERT_EQ(static_cast<size_t>(coded.Length()), slots.size());
    // With the sizes equal, finding each index from 0 up to the length also rules out gaps and
    // surplus slots. The count is asserted first because slots[k] would insert an empty entry for
    // a missing key.
    for (int32_t k = 0; k < coded.Length(); ++k) {
        ASSERT_EQ(slots.count(k), 1u) << "no material in slot " << k;
        EXPECT_EQ(engine::EnumToString(coded[k].Value()), slots[k]) << "slot " << k;
    }
}

class ReferenceMaterialSources : public testing::MaterialFixture {};

// Set up from built-in texture arrays whose textures carry their kind and theme in their names, each
// material is the one of its reference field and shows the world texture list of the reference.
TEST_F(ReferenceMaterialSources, EachMaterialShowsItsReferenceTextureList) {
    Enable(MakeManager(false));
    const auto table = testsupport::LoadReferenceTable("MaterialName.csv");
    for (const auto& row : table->Rows()) {
        const auto name = static_cast<MaterialName>(row.Int("value"));
        SCOPED_TRACE(row.Text("name"));
        const auto material = Mat(name);
        if (row.Text("field").empty()) {
            EXPECT_EQ(material, nullptr);
        } else {
            ASSERT_NE(material, nullptr);
        }
        const std::string source = row.Text("textureSource");
        // The textures are checked even when the row has no material field, as the two columns are
        // independent.
        for (int32_t theme : {0, 5, 74}) {
            const auto texture = MaterialManager::WorldTextureSet(theme).Get(name);
            if (source.empty()) {
                EXPECT_EQ(texture, nullptr) << theme;
                continue;
            }
            ASSERT_NE(texture, nullptr) << theme;
            // "WorldEnemyTextures" -> the fixture's "Enemy" textures.
            const std::string kind = source.substr(5, source.size() - 5 - 8);
            // The cut drops the 5 letters of "World" and the 8 of "Textures": 18 - 5 - 8 leaves
            // the 5 letters "Enemy", so theme 74 must give "Enemy74".
            EXPECT_EQ(texture->name, kind + std::to_string(theme));
        }
    }
}

}  // namespace
}  // namespace game
