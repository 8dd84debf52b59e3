#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"

namespace engine {
namespace {

// Reads the atlas the content generator builds.
class UISpriteTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::ResetForTests();
    }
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
    EXPECT_EQ(entry, sprite->GetAtlasSprite());

    sprite->SetDimensions(10, 10);
    sprite->spriteName = "no such sprite";
    EXPECT_EQ(nullptr, sprite->GetAtlasSprite());
    sprite->MakePixelPerfect();  // nothing to take the size from: kept
    EXPECT_EQ(10, sprite->width());
    sprite->atlas = "UI/Atlas/Missing";
    sprite->spriteName = "WorldTitle7";
    EXPECT_EQ(nullptr, sprite->GetAtlasSprite());
}

TEST_F(UISpriteTest, ATextureIsSizedToItsPictureAndFillAmountsStayInRange) {
    auto* texture = GameObject::Create("Picture")->AddComponent<UITexture>();
    texture->mainTexture = Resources::Load<Texture2D>("UI/Atlas/GameAtlasTexture");
    ASSERT_NE(nullptr, texture->mainTexture);
    texture->MakePixelPerfect();
    EXPECT_EQ(texture->mainTexture->width(), texture->width());
    EXPECT_EQ(texture->mainTexture->height(), texture->height());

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
