/*
 * Checks that sprite and texture widgets take their size from picture data, and that atlas files
 * are either read or turned down. Two tests load the generated game atlas or its texture by path;
 * the other writes small JSON files to a temporary folder and makes that the only root. Resources
 * is reached through static calls, so its state would outlast a test, and the fixture resets it
 * before and after each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/store/TempFolder.h"
#include "engine/ui/UISprite.h"

namespace engine {
namespace {

using engine::testing::TempFolder;
using engine::testing::WriteBytes;

// Reads the atlas the content generator builds.
class UISpriteTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::ResetForTests();
    }
    // The temporary folder is a local of the test body, so it is already destroyed here; the reset
    // keeps the next test from looking in a root that is gone.
    void TearDown() override {
        Resources::ResetForTests();
        EngineTest::TearDown();
    }
};

TEST_F(UISpriteTest, ASpriteOfTheGeneratedAtlasIsSizedToItsOwnPixels) {
    auto atlas = Resources::Load<UIAtlas>(UIAtlas::kGameAtlas);
    ASSERT_NE(nullptr, atlas);
    const UIAtlas::Sprite* entry = atlas->GetSprite("WorldTitle7");
    ASSERT_NE(nullptr, entry);

    auto* sprite = GameObject::Create("Title")->AddComponent<UISprite>();
    sprite->spriteName = "WorldTitle7";
    sprite->MakePixelPerfect();
    EXPECT_EQ(entry->width, sprite->width());
    EXPECT_EQ(entry->height, sprite->height());
    // The same pointer, not just equal numbers: the widget's default atlas path resolves to the
    // very entry looked up above.
    EXPECT_EQ(entry, sprite->GetAtlasSprite());

    sprite->SetDimensions(10, 10);
    sprite->spriteName = "no such sprite";
    EXPECT_EQ(nullptr, sprite->GetAtlasSprite());
    sprite->MakePixelPerfect();  // nothing to take the size from: kept
    EXPECT_EQ(10, sprite->width());
    // The sprite name is a good one again, so the null comes from the atlas path alone.
    sprite->atlas = "UI/Atlas/Missing";
    sprite->spriteName = "WorldTitle7";
    EXPECT_EQ(nullptr, sprite->GetAtlasSprite());
    sprite->spriteName.clear();
    EXPECT_EQ(nullptr, sprite->GetAtlasSprite());
}

TEST_F(UISpriteTest, AnAtlasFileReadsItsSpritesAndAMalformedOneIsNone) {
    TempFolder folder;
    // The second entry has a name and nothing else, to show that an absent width reads as 0.
    WriteBytes(folder / "Atlas/Small.json", R"({"type": "SpriteAtlas", "texture": "Atlas/SmallTexture",
        "sprites": [{"name": "dot", "x": 4, "y": 8, "width": 16, "height": 12}, {"name": "bare"}]})");
    // Has neither a texture nor a name for its entry; loading it gives null and one log entry, not
    // a partly filled atlas.
    WriteBytes(folder / "Atlas/Broken.json", R"({"type": "SpriteAtlas", "sprites": [{"x": 1}]})");
    WriteBytes(folder / "Atlas/Other.json", R"({"type": "AudioClip", "length": 1})");
    Resources::SetRoots({folder.Path()});
    auto atlas = Resources::Load<UIAtlas>("Atlas/Small");
    ASSERT_NE(nullptr, atlas);
    EXPECT_EQ("Atlas/SmallTexture", atlas->texturePath());
    EXPECT_EQ(2u, atlas->sprites().size());
    const UIAtlas::Sprite* dot = atlas->GetSprite("dot");
    ASSERT_NE(nullptr, dot);
    EXPECT_EQ(4, dot->x);
    EXPECT_EQ(8, dot->y);
    EXPECT_EQ(16, dot->width);
    EXPECT_EQ(12, dot->height);
    ASSERT_NE(nullptr, atlas->GetSprite("bare"));
    EXPECT_EQ(0, atlas->GetSprite("bare")->width);
    LogCapture log;
    EXPECT_EQ(nullptr, Resources::Load<UIAtlas>("Atlas/Broken"));
    EXPECT_EQ(1, log.CountContaining("malformed"));
    EXPECT_EQ(nullptr, Resources::Load<UIAtlas>("Atlas/Other"));

    auto* sprite = GameObject::Create("Dot")->AddComponent<UISprite>();
    sprite->atlas = "Atlas/Small";
    sprite->spriteName = "dot";
    sprite->MakePixelPerfect();
    EXPECT_EQ(16, sprite->width());
    EXPECT_EQ(12, sprite->height());
    // No picture file was written for this path, so the key has to come from the path text itself.
    auto* picture = GameObject::Create("Picture")->AddComponent<UITexture>();
    picture->texturePath = "Atlas/SmallTexture";
    EXPECT_EQ("texture:Atlas/SmallTexture", picture->materialKey());
}

TEST_F(UISpriteTest, ATextureIsSizedToItsPictureAndFillAmountsStayInRange) {
    auto* texture = GameObject::Create("Picture")->AddComponent<UITexture>();
    texture->mainTexture = Resources::Load<Texture2D>("UI/Atlas/GameAtlasTexture");
    ASSERT_NE(nullptr, texture->mainTexture);
    texture->MakePixelPerfect();
    EXPECT_EQ(texture->mainTexture->width(), texture->width());
    EXPECT_EQ(texture->mainTexture->height(), texture->height());

    // Values outside 0 to 1 are clamped, not wrapped: 1.5 becomes 1 and -0.5 becomes 0.
    texture->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(1.0f, texture->fillAmount());
    texture->SetFillAmount(-0.5f);
    EXPECT_FLOAT_EQ(0.0f, texture->fillAmount());
    texture->SetDimensions(1, -4);  // the toolkit keeps at least 2
    EXPECT_EQ(2, texture->width());
    EXPECT_EQ(2, texture->height());
}

}  // namespace
}  // namespace engine
