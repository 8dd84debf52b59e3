#include "ResultPagesFixture.h"

#include "engine/device/HeadlessTexturePlugin.h"
#include "engine/device/NativeTexturePlugin.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Transform.h"
#include "level/LevelExternals.h"
#include "render/materials/MaterialManager.h"
#include "render/materials/MaterialManagerFields.h"
#include "ui/framework/TopViewModule.h"

namespace resulttest {
namespace {

constexpr const char* kView = "ResultLevelViewModule";
constexpr const char* kTop = "TopViewModule";

class ResultLevelViewModuleTest : public ResultPagesFixture {
protected:
    void SetUp() override {
        ResultPagesFixture::SetUp();
        // The downloaded pictures load through the texture plug-in, as in the app.
        engine::NativePlugins::InstallTexturePlugin("nativeulmec", std::make_shared<engine::HeadlessTexturePlugin>());
        game::ResultLevelViewModule::EnterLevel = [this](int32_t entered) { entries.push_back(entered); };
        next = game::GameManager::GetNextWorldNum();
        // The built-in world pictures, as the scene's materials object holds them.
        game::MaterialManager::isSetup = true;
        game::MaterialManagerFields::Register();
        materials = engine::Resources::Load<engine::GameObjectTemplate>("Prefabs/MaterialManager")->Instantiate();
    }
    void TearDown() override {
        engine::DestroyImmediate(materials.Get());
        game::MaterialManager::ResetForTests();
        game::ResultLevelViewModule::EnterLevel = nullptr;
        ResultPagesFixture::TearDown();
        engine::NativePlugins::ResetForTests();
    }
    // As the result pages go on: the page, then event 61.
    void SlideIn() {
        harness->Open(kView);
        place = views->GetViewObject(kView)->transform()->localPosition().x;
        Post(61);
    }
    float X() const { return views->GetViewObject(kView)->transform()->localPosition().x; }
    float Amount() const { return level->displayGrid()->amount(); }
    // What the card draws: its renderer's material, with the picture and the reveal amount.
    std::shared_ptr<engine::Material> Card() const {
        return harness->Get(P(kView, "m_textureRenderer")).GetComponent<engine::Renderer>()->sharedMaterial();
    }

    std::vector<int32_t> entries;
    int32_t next = 0;
    float place = 0.0f;
    engine::Ref<engine::GameObject> materials;
};

TEST_F(ResultLevelViewModuleTest, ItShowsTheNextLevelsCardCoveredUntilEventSixtyOne) {
    harness->Open(kView);
    EXPECT_EQ(harness->Sprite(P(kView, "m_name")), "WorldTitle" + std::to_string(next));
    EXPECT_EQ(Amount(), 1.0f);
    ASSERT_NE(Card(), nullptr);
    ASSERT_NE(Card()->mainTexture(), nullptr);
    EXPECT_EQ(Card()->mainTexture()->name, "WorldShow" + std::to_string(next));
    EXPECT_EQ(Card()->GetFloat("_Ammount"), 1.0f);
    harness->Seconds(3.0f);
    EXPECT_EQ(Card()->GetFloat("_Ammount"), 1.0f);
    EXPECT_FALSE(harness->IsOpen(kTop));
    EXPECT_TRUE(entries.empty());
}

// After the last level of the list comes its first: the card shows it and the page enters it.
TEST_F(ResultLevelViewModuleTest, AfterTheListsLastLevelItShowsAndEntersTheFirst) {
    std::vector<game::WorldNodeInfo> nodes(2);
    nodes[0].m_levelNumber = 1;
    nodes[1].m_levelNumber = 2;
    game::LevelExternals::GetWorldNodes = [&nodes] { return &nodes; };
    SetLevel(2);
    SlideIn();
    EXPECT_EQ(harness->Sprite(P(kView, "m_name")), "WorldTitle1");
    harness->Seconds(5.0f);
    EXPECT_EQ(entries, std::vector<int32_t>{1});
    game::LevelExternals::GetWorldNodes = nullptr;
}

TEST_F(ResultLevelViewModuleTest, SlideRevealPauseLoadingThenTheNextLevelIsEnteredOnce) {
    SlideIn();
    EXPECT_FLOAT_EQ(X(), place + 1000.0f);
    harness->Seconds(0.55f);
    EXPECT_FLOAT_EQ(X(), place);
    EXPECT_TRUE(level->displayGrid()->isPlaying());
    harness->Seconds(0.8f);  // the reveal is under way since the slide's end
    EXPECT_NEAR(Amount(), 1.0f - 0.85f * 0.6f, 0.03f);
    EXPECT_NEAR(Card()->GetFloat("_Ammount"), 1.0f - 0.85f * 0.6f, 0.03f);
    harness->Seconds(0.95f);  // about 1.67 s of reveal
    EXPECT_EQ(Amount(), 0.0f);
    EXPECT_EQ(Card()->GetFloat("_Ammount"), 0.0f);
    EXPECT_FALSE(level->displayGrid()->isPlaying());
    EXPECT_FALSE(harness->IsOpen(kTop));
    harness->Seconds(0.85f);  // the 0.8 s pause
    ASSERT_TRUE(harness->IsOpen(kTop));
    // The bar waits for the level that is entered, not for a page index taken for one.
    EXPECT_EQ(View<game::TopViewModule>(kTop)->targetLevel(), next);
    EXPECT_EQ(level->enteringLevel(), next);
    EXPECT_TRUE(entries.empty());
    harness->Seconds(1.5f);  // the bar's ticks
    EXPECT_EQ(entries, std::vector<int32_t>{next});
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_FALSE(harness->IsOpen(kTop));
    EXPECT_FALSE(data->m_background);  // the last result page closed
}

TEST_F(ResultLevelViewModuleTest, ASecondSlideInOrLoadingCallbackEntersNothingMore) {
    SlideIn();
    harness->Seconds(2.3f);  // revealed: the entry has begun
    ASSERT_EQ(Amount(), 0.0f);
    Post(61);  // slides in again and plays the finished card once more
    harness->Seconds(0.7f);
    harness->Seconds(0.85f);
    ASSERT_TRUE(harness->IsOpen(kTop));
    harness->Seconds(1.5f);
    level->OnLoadingFinished();
    harness->Seconds(2.0f);
    EXPECT_EQ(entries, std::vector<int32_t>{next});
}

TEST_F(ResultLevelViewModuleTest, TheBackgroundOutlivesTheSlidingResultPageAndGoesWithThisOne) {
    EndRun(40);
    harness->Open("ResultNormalViewModule");
    ASSERT_TRUE(data->m_background);
    SlideIn();
    harness->Close("ResultNormalViewModule");
    EXPECT_TRUE(data->m_background);
    harness->Close(kView);
    EXPECT_FALSE(data->m_background);
    harness->Open(kView);  // made again from its layout
    EXPECT_EQ(Amount(), 1.0f);
    EXPECT_TRUE(data->m_background);
}

}  // namespace
}  // namespace resulttest
