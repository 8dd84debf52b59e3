#include "pages/recommend/RecommendLevelViewModule.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "content/RepositoryPaths.h"
#include "engine/assets/Texture2D.h"
#include "engine/device/HeadlessTexturePlugin.h"
#include "engine/device/NativeTexturePlugin.h"
#include "engine/device/PngFile.h"
#include "engine/scene/Application.h"
#include "engine/store/TempFolder.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/scene/Debug.h"
#include "engine/ui/UISprite.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LoginDataModule.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SafePrefs.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/NativeTextureLoader.h"
#include "support/pages/StandInPage.h"
#include "support/pages/TemplateVariant.h"
#include "ui/framework/CommonPagesFixture.h"
#include "pages/home/HomeFixture.h"
#include "pages/recommend/RecommendLevelDataModule.h"

namespace uitest {
namespace {

using game::EncodeConfig;
using Key = game::EncodeConfig::Key;

class RecommendLevelViewModuleTest : public CommonPagesFixture {
protected:
    void SetUp() override {
        CommonPagesFixture::SetUp();
        // A new in-memory store for each test keeps a stored level, shown flag or language from
        // reaching the next one.
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        auto& modules = game::Singleton<game::DataModuleManager>::GetInstance();
        modules.RegisterModule(std::make_shared<game::LoginDataModule>());
        modules.RegisterModule(std::make_shared<game::RecommendLevelDataModule>());
        // Stands in for the home page under its registered name, so that GO has a page to open and
        // the number of openings can be read.
        home = std::make_shared<game::StandInPage>("LoginViewModule");
        Register(home);
        Register(std::make_shared<game::RecommendLevelViewModule>());
    }
    void TearDown() override {
        views->Remove("LoginViewModule");
        views->Remove("RecommendLevelViewModule");
        CommonPagesFixture::TearDown();
        // Released last, so that the preferences are still there while the fixture is taken down.
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    // Reads the colour through the base widget type, so the same call works for sprites and
    // labels.
    engine::Color Tint(const char* path) const {
        return harness->Get(PathOf(kView, path)).GetComponent<engine::UIWidget>()->color();
    }
    static constexpr const char* kView = "RecommendLevelViewModule";
    std::shared_ptr<game::StandInPage> home;
};

// Level 53 is the last card style, so its subtitle comes from text 10000 + 53 = 10053.
TEST_F(RecommendLevelViewModuleTest, ThePopupShowsTheLevelInItsCardStyleAndMarksTheDayShown) {
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "53");
    harness->Open(kView);
    ASSERT_TRUE(harness->IsOpen(kView));
    EXPECT_EQ(LabelText(kView, "label_title"), Text(326));
    EXPECT_EQ(LabelText(kView, "label_subtitle"), Text(10053));
    EXPECT_EQ(LabelText(kView, "label_explain"), Text(327));
    EXPECT_EQ(LabelText(kView, "btn_go/label_go"), Text(149));
    // A newly made module carries the full style table, so the expected colours are looked up
    // there and not repeated as numbers. They are passed on unchanged, which is why exact equality
    // holds.
    const game::RecommendLevelDataModule styles;
    const auto& style = styles.cardStyles.at(53);
    EXPECT_EQ(Tint("banner").r, style.bannerColor.r);
    EXPECT_EQ(Tint("bg_front").a, style.frontColor.a);
    EXPECT_EQ(Tint("label_subtitle").g, style.subtitleColor.g);
    // No picture file for the level here: the built-in default picture.
    const auto* picture = harness->Get(PathOf(kView, "texture_level")).GetComponent<engine::UITexture>();
    ASSERT_NE(picture->mainTexture, nullptr);
    EXPECT_EQ(picture->mainTexture->name, "default_world");
    // Opening alone marks the popup as shown; no button was pressed.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0"), "1");

    // A language change while it shows the level writes its words again in the new language.
    game::SafePrefs::SetInt("Chosen Language", static_cast<int32_t>(game::LanguageType::Spanish));
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE));
    EXPECT_EQ(LabelText(kView, "label_title"), Text(326));
    // Shows that the language really changed; the check above compares two texts that would also
    // agree if both had stayed English.
    EXPECT_NE(LabelText(kView, "label_title"), game::LanguageManager::GetText(game::LanguageType::English, 326));
    EXPECT_EQ(LabelText(kView, "btn_go/label_go"), Text(149));
}

// With the built-in pictures the popup shows a level's full picture once its content is on the
// device, its thumbnail before.
TEST_F(RecommendLevelViewModuleTest, BuiltInPicturesShowTheFullPictureOnlyForALevelOnTheDevice) {
    game::MaterialManager::isSetup = true;  // no scene settings: only the pictures matter
    engine::GameObject* holder = engine::GameObject::Create("MaterialManager");
    // The holder stays inactive until both picture lists are filled, so the component first
    // becomes active with its twelve pictures in place. In the file test below it is added without
    // any, and there it reports reading from files.
    holder->SetActive(false);
    auto* materials = holder->AddComponent<game::MaterialManager>();
    // The lists start at zero, so level 12 needs twelve entries and uses the one at index 11,
    // named "Show12" or "Thumb12".
    for (int32_t level = 1; level <= 12; ++level) {
        const std::string n = std::to_string(level);
        materials->WorldShowTextures.push_back(std::make_shared<engine::Texture2D>("Show" + n, 8, 8));
        materials->WorldThumbnailTextures.push_back(std::make_shared<engine::Texture2D>("Thumb" + n, 8, 8));
    }
    holder->SetActive(true);
    ASSERT_FALSE(materials->IsReadQtx());
    const auto* login =
        game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::LoginDataModule>("LoginDataModule");
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "12");
    // The picture is picked when the popup opens, so the flag is changed while it is closed and
    // the popup is opened anew for each state.
    for (const bool onDevice : {false, true}) {
        SCOPED_TRACE(onDevice);
        login->SetLevelFlag(12, onDevice ? 1 : 0);
        harness->Open(kView);
        const auto* picture = harness->Get(PathOf(kView, "texture_level")).GetComponent<engine::UITexture>();
        ASSERT_NE(picture->mainTexture, nullptr);
        EXPECT_EQ(picture->mainTexture->name, onDevice ? "Show12" : "Thumb12");
        harness->Close(kView);
    }
    // Destroyed at once, so that no component is left when the manager's static state is reset.
    engine::DestroyImmediate(holder);
    game::MaterialManager::ResetForTests();
}

// With the pictures from downloaded files: the full picture's file for a level on the device,
// else (or when that file is missing) the thumbnail's file, else the built-in default.
TEST_F(RecommendLevelViewModuleTest, PicturesFromFilesFallFromTheFullPictureToTheThumbnailToTheDefault) {
    engine::testing::TempFolder data;
    // The data path is set first and the repository paths are reset after it, so that paths worked
    // out from here on lead into the temporary folder.
    engine::Application::SetPersistentDataPath(data.Path().string());
    game::RepositoryPaths::ResetForTests();
    engine::NativePlugins::InstallTexturePlugin("nativeulmec", std::make_shared<engine::HeadlessTexturePlugin>());
    game::MaterialManager::isSetup = true;
    engine::GameObject* holder = engine::GameObject::Create("MaterialManager");
    holder->AddComponent<game::MaterialManager>();
    ASSERT_TRUE(game::MaterialManager::m_materialManager()->IsReadQtx());
    // Index 11 is level 12. The entry joins the file's path below the data folder with its width
    // and height, here the 4 by 4 pixels written further down.
    game::MaterialManager::m_worldShowQtxPaths()[11] = game::QtxPathData("World/show12.png|4|4");
    game::MaterialManager::m_worldThumbnailQtxPaths()[11] = game::QtxPathData("World/thumb12.png|4|4");
    std::filesystem::create_directories(data.Path() / "World");
    const auto* login =
        game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::LoginDataModule>("LoginDataModule");
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "12");
    const struct {
        bool onDevice, showFile, thumbnailFile;
        const char* picture;
    } cases[] = {{true, true, true, "show12.png"},
                 {false, true, true, "thumb12.png"},
                 {true, false, true, "thumb12.png"},
                 {true, false, false, "default_world"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.picture) + (c.onDevice ? " on the device" : ""));
        // Forgets textures loaded in the case before, so that a picture already in memory cannot
        // hide the fact that its file is now gone.
        game::NativeTextureLoader::ResetForTests();
        for (const auto& [name, present] : {std::pair{"show12.png", c.showFile}, std::pair{"thumb12.png", c.thumbnailFile}}) {
            // Removing a file that does not exist is no error, so the first case needs no special
            // treatment.
            std::filesystem::remove(data.Path() / "World" / name);
            if (present) {
                // 64 bytes are 4 x 4 pixels of 4 channels, all at 255, which is opaque white.
                ASSERT_TRUE(engine::PngFile::Write((data.Path() / "World" / name).string(),
                                                   {4, 4, std::vector<uint8_t>(64, 255)}));
            }
        }
        login->SetLevelFlag(12, c.onDevice ? 1 : 0);
        harness->Open(kView);
        const auto* picture = harness->Get(PathOf(kView, "texture_level")).GetComponent<engine::UITexture>();
        ASSERT_NE(picture->mainTexture, nullptr);
        EXPECT_EQ(picture->mainTexture->name, c.picture);
        harness->Close(kView);
    }
    engine::DestroyImmediate(holder);
    game::MaterialManager::ResetForTests();
    game::NativeTextureLoader::ResetForTests();
    engine::NativePlugins::ResetForTests();
    // The path is taken back before the repository paths are reset, so that nothing keeps pointing
    // into the temporary folder once data goes out of scope.
    engine::Application::SetPersistentDataPath("");
    game::RepositoryPaths::ResetForTests();
}

// The shown mark is set even though there is no level to show, so a popup that closed itself does
// not come up for another try the same day.
TEST_F(RecommendLevelViewModuleTest, WithoutAStoredLevelThePopupClosesItselfButCountsAsShown) {
    harness->Open(kView);
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0"), "1");
}

// Closing is not a refusal: the stored level stays 12, and the popup can be opened again on it.
TEST_F(RecommendLevelViewModuleTest, CloseKeepsTheRecommendationAndGoLeadsHomeOncePerTap) {
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "12");
    harness->Open(kView);
    TapOn(kView, "close_pic");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"), "12");

    // Opened again, the page is made anew and its buttons bound once more.
    harness->Open(kView);
    TapOn(kView, "btn_go");
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_TRUE(harness->IsOpen("LoginViewModule"));
    // Exactly one opening: a button bound a second time on reopening would have opened the home
    // page twice.
    EXPECT_EQ(home->opens, 1);
}

// A template without one of the popup's parts: the registry reports the part, the popup does
// not open, no half-made popup stays in the scene, and a language change paints nothing.
TEST_F(RecommendLevelViewModuleTest, ATemplateWithoutAPartIsReportedAndLeavesNothingBehind) {
    const game::pages::TemplateVariant variant(game::RecommendLevelViewModule::kTemplate, "label_explain");
    engine::LogCapture log;
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "5");
    harness->Open(kView);
    // The second try has to fail in the same way as the first, with its own report, which shows
    // that the failed opening left no state that blocks or half opens the page.
    harness->Open(kView);
    EXPECT_FALSE(views->IsViewOpen(kView));
    EXPECT_EQ(log.CountContaining("RecommendLevelViewModule.OnCreate: The given key 'label_explain' was not present"), 2);
    // Counts the popup's instances in the scene, which would reveal one that was created and then
    // abandoned.
    EXPECT_EQ(game::pages::TemplateVariant::Instances("RecommendLevelUI"), 0);
    game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
        game::EventMessage(game::LocalMessageType::CC_REFRESH_LANGUAGE));
    // Still the two errors from the openings: the language event found no labels to write and
    // raised nothing new.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

// Over the real home page: GO closes the popup and the home page opens on the recommended level.
class RecommendLevelGoHomeTest : public game::HomeFixture {
protected:
    // The popup joins the view registry that HomeFixture has set up, so the base SetUp has to run
    // first.
    void SetUp() override {
        HomeFixture::SetUp();
        modules().RegisterModule(std::make_shared<game::LoginDataModule>());
        modules().RegisterModule(std::make_shared<game::RecommendLevelDataModule>());
        views().RegisterView(popup, game::ViewLayer::VL_NORMAL, game::MutexType::NONE_MUTEX);
    }
    // The dispatcher is shared by all tests and is given a raw pointer here, so the listener has
    // to go before the fixture releases the popup. The modules are removed in the reverse of the
    // order in which they were registered.
    void TearDown() override {
        views().Remove("RecommendLevelViewModule");
        events().RemoveListener(game::LocalMessageType::CC_REFRESH_LANGUAGE, popup.get());  // the registry keeps it
        modules().Remove("RecommendLevelDataModule");
        modules().Remove("LoginDataModule");
        HomeFixture::TearDown();
    }
    static game::DataModuleManager& modules() { return game::Singleton<game::DataModuleManager>::GetInstance(); }
    std::shared_ptr<game::RecommendLevelViewModule> popup = std::make_shared<game::RecommendLevelViewModule>();
};

TEST_F(RecommendLevelGoHomeTest, GoOpensTheHomePageOnTheRecommendedLevel) {
    Open(20);
    // The home page starts on page 0, so the 12 at the end can only come from GO.
    ASSERT_EQ(home->CurrentPage(), 0);
    EncodeConfig::SetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "12");
    harness->Open("RecommendLevelViewModule");
    std::string popup = views().GetViewObject("RecommendLevelViewModule")->name;
    // Cuts the "(Clone)" ending that instances carry, so "Page(Clone)" becomes "Page". Without
    // that ending it erases from the end of the string, which removes nothing; passing npos to
    // erase would throw.
    popup.erase(popup.find("(Clone)") == std::string::npos ? popup.size() : popup.find("(Clone)"));
    Tap(popup + "/btn_go");
    // Gives the closing and the move to the level time to finish before the result is read.
    Seconds(0.7f);
    EXPECT_FALSE(views().IsViewOpen("RecommendLevelViewModule"));
    EXPECT_TRUE(views().IsViewOpen("LoginViewModule"));
    EXPECT_EQ(home->CurrentPage(), 12);
}

}  // namespace
}  // namespace uitest
