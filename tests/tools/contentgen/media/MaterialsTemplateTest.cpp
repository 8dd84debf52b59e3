/*
 * Loads the generated materials template through the engine, instantiates it and checks that the
 * MaterialManager it carries has its texture lists, materials and shaders filled, and that the
 * manager's static accessors give the same objects. A second test builds the template text from
 * small lists in memory and checks which rows are refused. The manager, the engine and the
 * resources keep static state, so the fixture resets them before the test.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "contentgen/ContentError.h"
#include "contentgen/media/Textures.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/Shader.h"
#include "render/materials/MaterialManager.h"
#include "render/materials/MaterialManagerFields.h"

namespace contentgen::media {
namespace {

class MaterialsTemplateTest : public ::testing::Test {
protected:
    // The resets clear what an earlier test in this process left; the manager's fields are
    // registered after them and before the template is loaded.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        game::MaterialManager::ResetForTests();
        game::MaterialManagerFields::Register();
    }
    void TearDown() override {
        game::MaterialManager::ResetForTests();
        engine::Engine::Reset();
    }
};

// The generated template, as the first scene would make it: built-in world textures for every
// theme and world, so the game does not go looking for texture files.
TEST_F(MaterialsTemplateTest, SetsEveryWorldTextureListAndKeepsTheGameOnBuiltInTextures) {
    const auto made = engine::Resources::Load<engine::GameObjectTemplate>(kMaterialsTemplatePath);
    ASSERT_NE(made, nullptr);
    engine::GameObject* object = made->Instantiate();
    auto* manager = object->GetComponent<game::MaterialManager>();
    ASSERT_NE(manager, nullptr);
    for (const auto* list : {&manager->WorldBallQuadTextures, &manager->WorldGeneralTextures,
                             &manager->WorldFragileTextures, &manager->WorldFragileActiveTextures,
                             &manager->WorldMoverTextures, &manager->WorldMoverAutoTextures,
                             &manager->WorldEnemyTextures, &manager->WorldBackgroundTextures}) {
        ASSERT_EQ(list->size(), 75u);
        for (const auto& texture : *list) {
            EXPECT_NE(texture, nullptr);
        }
    }
    EXPECT_EQ(manager->WorldShowTextures.size(), 53u);
    EXPECT_EQ(manager->WorldThumbnailTextures.size(), 53u);
    EXPECT_FALSE(manager->IsReadQtx());
    EXPECT_FALSE(game::MaterialManager::bWorkInSpecTexture);
    ASSERT_EQ(game::MaterialManager::WorldTextures().size(), 75u);
    // Set 74 is the last of the 75; finding the General list's texture there shows that the static
    // sets are filled from this manager's lists by the same index.
    EXPECT_EQ(game::MaterialManager::WorldTextureSet(74).Get(game::MaterialName::General), manager->WorldGeneralTextures[74]);
    // The shared materials are the assets the object templates' renderers name, one object a path.
    for (const auto& [field, name] : game::MaterialManagerFields::kMaterials) {
        ASSERT_TRUE(game::MaterialManager::Materials().ContainsKey(name)) << field;
        const auto material = game::MaterialManager::Materials()[name].Value();
        ASSERT_NE(material, nullptr) << field;
        // A comparison of pointers: a second copy of the same material would fail, since a change
        // made through the manager would then miss the renderers.
        EXPECT_EQ(material,
                  engine::Resources::Load<engine::Material>(game::MaterialManagerFields::MaterialPath(name)))
            << field;
    }
    // LaserSafe has no entry at all, rather than an entry holding null.
    EXPECT_FALSE(game::MaterialManager::Materials().ContainsKey(game::MaterialName::LaserSafe));
    // Listed in the order of kShaders, since the loop pairs the two by index; a shader added to
    // one goes into the other at the same place.
    const engine::Shader* shaders[] = {manager->unlitShader,           manager->unlitBallQuadShader,
                                       manager->litBallGeoShader,      manager->litPickupShader,
                                       manager->litEnemyShader,        manager->fullPickupShader,
                                       manager->transparentShader,     manager->backgroundShaderNormal,
                                       manager->backgroundShaderLerped, manager->midgroundShaderNormal,
                                       manager->midgroundShaderLerped, manager->fullBallInnerShader,
                                       manager->basicBallInnerShader};
    for (size_t i = 0; i < std::size(shaders); ++i) {
        ASSERT_NE(shaders[i], nullptr) << game::MaterialManagerFields::kShaders[i].field;
        EXPECT_EQ(shaders[i]->name(), game::MaterialManagerFields::kShaders[i].shader);
    }
    // The backdrops start on their normal shaders, which the end of a blend gives back.
    EXPECT_EQ(game::MaterialManager::Materials()[game::MaterialName::Midground].Value()->shader,
              manager->midgroundShaderNormal);
    EXPECT_EQ(game::MaterialManager::Materials()[game::MaterialName::Background].Value()->shader,
              manager->backgroundShaderNormal);
}

TEST(MaterialsListTest, ATextureOutsideTheListOrAnUnknownFieldIsRefused) {
    // Two textures are known. {n} runs from first to last, both included, so 0 to 1 names T/a0 and
    // T/a1, while 0 to 2 also names T/a2, which is not in the list.
    const std::vector<SolidTexture> known = {{"T/a0", 8, 8, "FFFFFFFF", 0, {}}, {"T/a1", 8, 8, "FFFFFFFF", 0, {}}};
    const std::string header = "field,texture,first,last\n";
    EXPECT_NE(MaterialsTemplate(*DataFile::Parse(header + "WorldGeneralTextures,T/a{n},0,1\n", "m.csv"), known)
                  .find("\"T/a1\""),
              std::string::npos);
    for (const auto& [text, line, reason] :
         {std::tuple{"WorldGeneralTextures,T/a{n},0,2\n", 2, "not a texture of"},
          std::tuple{"WorldGeneralTexture,T/a{n},0,1\n", 2, "not a texture list"},
          std::tuple{"WorldGeneralTextures,T/a0,,\nWorldGeneralTextures,T/a1,,\n", 3, "twice"}}) {
        try {
            MaterialsTemplate(*DataFile::Parse(header + text, "m.csv"), known);
            ADD_FAILURE() << text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.line(), line) << text;
            EXPECT_NE(error.reason().find(reason), std::string::npos) << error.reason();
        }
    }
}

}  // namespace
}  // namespace contentgen::media
