/*
 * Opens the popup over the home fixture and checks its show counter, its two buttons and its
 * content. The fixture registers a fresh popup for each test and hooks the static show counter to
 * a member. Two listeners watch the events: the inherited recorder is asked about ids with their
 * arguments, while the local one keeps only ids, so that the order of closing and tab change can
 * be compared.
 */
#include "pages/home/LocalLumbrelViewModule.h"

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/WorldTextureLoader.h"

namespace game {
namespace {

class LocalLumbrelViewModuleTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        popup = std::make_shared<LocalLumbrelViewModule>();
        views().RegisterView(popup, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
        LocalLumbrelViewModule::CountShow = [this] { ++shows; };
        closed.clear();
        events().AddListener(LocalMessageType::CC_CLOSE_VIEW, &closed);
    }
    void TearDown() override {
        // The dispatcher and the static hook hold raw pointers to this fixture and to the popup,
        // so they are cleared while both still exist and before the base fixture is torn down.
        events().RemoveListener(LocalMessageType::CC_CLOSE_VIEW, &closed);
        LocalLumbrelViewModule::CountShow = nullptr;
        events().RemoveListener(LocalMessageType::CC_REFRESH_LANGUAGE, popup.get());
        views().Remove("LocalLumbrelViewModule");
        HomeFixture::TearDown();
    }
    void Tap(const char* name) { harness->Tap(std::string("LocalLumbrelUI/") + name); }
    // Close announcements and tab changes, in the order they come.
    struct Order : IEventHandler {
        void HandleEvent(const EventMessage& m) override { ids.push_back(m.id); }
        void clear() { ids.clear(); }
        std::vector<int32_t> ids;
    } closed;

    std::shared_ptr<LocalLumbrelViewModule> popup;
    int shows = 0;
};

TEST_F(LocalLumbrelViewModuleTest, EveryOpeningIsCounted) {
    views().OpenView("LocalLumbrelViewModule");
    ASSERT_NE(popup->Root(), nullptr);
    views().CloseView("LocalLumbrelViewModule");
    engine::Engine::Step(0.0f);
    views().OpenView("LocalLumbrelViewModule");
    EXPECT_EQ(shows, 2);
}

TEST_F(LocalLumbrelViewModuleTest, GoClosesBeforeTheLevelSetTabAndCloseOnlyCloses) {
    harness->Open("LocalLumbrelViewModule");
    // Tab changes are listened for only around the tap, so none posted while opening can enter the
    // list.
    events().AddListener(LocalMessageType::CC_REFRESH_TABNAME, &closed);
    Tap("btn_go");
    events().RemoveListener(LocalMessageType::CC_REFRESH_TABNAME, &closed);
    EXPECT_FALSE(views().IsViewOpen("LocalLumbrelViewModule"));
    // 81 is the close announcement and 45 the tab change; the exact match also fails on a second
    // close.
    EXPECT_EQ(closed.ids, (std::vector<int32_t>{81, 45}));
    EXPECT_TRUE(Posted(45, static_cast<int32_t>(TabNames::LevelSet)));

    harness->Open("LocalLumbrelViewModule");
    // The first half left a level-set post in the recorder, which would make the last check fail.
    recorder.posts.clear();
    Tap("close");
    EXPECT_FALSE(views().IsViewOpen("LocalLumbrelViewModule"));
    EXPECT_FALSE(Posted(45, static_cast<int32_t>(TabNames::LevelSet)));
}

// The newest level's picture by its own content flag, under the popup's two captions.
TEST_F(LocalLumbrelViewModuleTest, ShowsTheNewestLevelsPictureAndItsCaptions) {
    std::string sheet = "id:int\tspare:text";
    for (int column = 0; column < 12; ++column) {
        sheet.append("\tl").append(std::to_string(column)).append(":text");
    }
    sheet += "\n";
    // All twelve language columns get the same text, so the captions do not depend on the current
    // language.
    for (const auto& [id, text] : {std::pair{284, "A new level"}, std::pair{149, "GO"}}) {
        sheet.append(std::to_string(id)).append("\t-");
        for (int column = 0; column < 12; ++column) {
            sheet.append("\t").append(text);
        }
        sheet += "\n";
    }
    sheets["Language_languagetable"] = sheet;
    // LanguageManager is given a bare pointer, so the fixture member keeps the tables alive beyond
    // this block.
    words = std::make_unique<ConfigTables>();
    LanguageManager::UseTablesForTests(words.get());
    MaterialManager::isSetup = true;  // no scene settings: only the pictures matter
    engine::GameObject* materials = engine::GameObject::Create("MaterialManager");
    MaterialManager* m = materials->AddComponent<MaterialManager>();
    for (int32_t level = 1; level <= 53; ++level) {
        m->WorldShowTextures.push_back(std::make_shared<engine::Texture2D>("Show" + std::to_string(level), 8, 8));
        m->WorldThumbnailTextures.push_back(std::make_shared<engine::Texture2D>("Thumb" + std::to_string(level), 8, 8));
    }
    // Level 53 is the newest. With its own flag set it shows Show53; with only 52 flagged it must
    // fall back to Thumb53, which proves that a neighbour's flag is not read.
    const std::pair<int32_t, const char*> cases[] = {{53, "Show53"}, {52, "Thumb53"}};
    for (const auto& [flagged, picture] : cases) {
        WorldTextureLoader::IsLevelFlagSet = [flagged](int32_t level) { return level == flagged; };
        harness->Open("LocalLumbrelViewModule");
        const auto& shown = harness->Find("LocalLumbrelUI/texture_level")->GetComponent<engine::UITexture>()->mainTexture;
        ASSERT_NE(shown, nullptr) << flagged;
        EXPECT_EQ(shown->name, picture);
        EXPECT_EQ(harness->Find("LocalLumbrelUI/label_new_level")->GetComponent<engine::UILabel>()->text, "A new level");
        EXPECT_EQ(harness->Find("LocalLumbrelUI/btn_go/label_go")->GetComponent<engine::UILabel>()->text, "GO");
        Tap("close");
        engine::Engine::Step(0.0f);
    }
    WorldTextureLoader::IsLevelFlagSet = nullptr;
    // The object goes before the manager's static state is reset, so neither reaches the next
    // test.
    engine::DestroyImmediate(materials);
    MaterialManager::ResetForTests();
}

}  // namespace
}  // namespace game
