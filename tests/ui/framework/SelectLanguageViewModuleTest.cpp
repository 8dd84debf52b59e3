/*
 * Drives the language selection page with taps and events, and checks the grid it builds, the item
 * it marks, the settings it changes and the redeem page that repeated taps open. The views are
 * registered once and shared by the tests, while the preference store and the harness are made
 * anew for each. The stored language number is one less than the id of its item throughout: a
 * stored 5 marks item 6, and a tap on item 8 stores 7.
 */
#include "ui/framework/SelectLanguageViewModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Localization.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/SafePrefs.h"
#include "support/pages/PageHarness.h"
#include "tables/ConfigTables.h"
#include "tables/SheetBytes.h"
#include "tables/SheetSource.h"
#include "ui/localisation/LanguageManager.h"
#include "ui/localisation/LanguageUIScript.h"
#include "ui/localisation/LocalisationExternals.h"

namespace game {
namespace {

constexpr const char* kPage = "SelectLanguageViewModule";

// The redeem page is not built: a stand-in that records its openings and what was stored then.
class RedeemStandIn : public IViewModule {
public:
    void HandleEvent(const EventMessage&) override {}
    std::string GetName() const override { return "RedeemViewModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    engine::GameObject* OnCreate() override { return engine::GameObject::Create("Redeem"); }
    // Reading the setting at this moment lets a test tell whether the page opened before or after
    // the tap stored its language; -99 would show that nothing was stored yet.
    void OnOpen() override { storedAtOpen.push_back(SafePrefs::GetInt("Chosen Language", -99)); }
    void OnClose() override {}
    std::vector<int32_t> storedAtOpen;
};

// Keeps hold of the very objects given to the view manager, so that tests can look inside them.
struct Registered {
    std::shared_ptr<SelectLanguageViewModule> page = std::make_shared<SelectLanguageViewModule>();
    std::shared_ptr<RedeemStandIn> redeem = std::make_shared<RedeemStandIn>();
};

// The registries are the game's singletons: the page and its neighbours are registered once.
Registered& Views() {
    // The lambda runs on the first call only, and its result is never deleted, so the returned
    // reference stays valid for the whole run.
    static Registered* made = [] {
        auto* r = new Registered;
        auto& modules = Singleton<DataModuleManager>::GetInstance();
        // The manager is shared by the whole process, so the module is added only if it is not
        // there already.
        if (modules.GetModule<LanguageDataModule>("LanguageDataModule") == nullptr) {
            modules.RegisterModule(std::make_shared<LanguageDataModule>());
        }
        auto& views = Singleton<ViewModuleManager>::GetInstance();
        views.RegisterView(r->page, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
        views.RegisterView(r->redeem, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
        return r;
    }();
    return *made;
}

class SelectLanguagePageTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        engine::Localization::ResetForTests();
        Views().redeem->storedAtOpen.clear();
        harness = std::make_unique<pages::PageHarness>();
        // The callback captures this fixture, so TearDown must clear it before the fixture is
        // gone.
        LocalisationExternals::ChangeGameLanguage = [this](const std::string& code) { codes.push_back(code); };
    }
    void TearDown() override {
        harness.reset();
        LocalisationExternals::ChangeGameLanguage = nullptr;
        // Takes back the pointer to customTables, which is destroyed along with the fixture.
        LanguageManager::UseTablesForTests(nullptr);
        SheetSource::SetLoader(nullptr);
        engine::Localization::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Engine::Reset();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
    }
    static ViewModuleManager& views() { return Singleton<ViewModuleManager>::GetInstance(); }
    SelectLanguageViewModule& page() { return *Views().page; }
    void Open() { harness->Open(kPage); }
    // Gives null for an id without an item; TapItem does not check for that, so pass it only ids
    // that are on the page.
    LanguageUIScript* Item(int32_t id) {
        const auto found = page().Items().find(id);
        return found == page().Items().end() ? nullptr : found->second;
    }
    // A tap on the middle of an item's background, through the UI camera; it must reach it.
    void TapItem(int32_t id) {
        engine::GameObject* background = Item(id)->BgSprite()->gameObject();
        const auto* eye = harness->camera()->gameObject()->GetComponent<engine::Camera>();
        const engine::Vector3 at = eye->WorldToScreenPoint(background->transform()->position());
        const pages::PageHarness::Reached reached = harness->TapAt({at.x, at.y});
        // A failed assertion leaves only this helper; the test that called it carries on.
        ASSERT_EQ(background, reached.Get()) << "the tap on item " << id << " missed";
    }
    // An item counts as selected by the red value of its background, 138/255, against 170/255 for
    // the others. Returning every match lets a test notice two marked items as well as none.
    std::vector<int32_t> Selected() {
        std::vector<int32_t> ids;
        for (const auto& [id, item] : page().Items()) {
            if (item->BgSprite()->color().r == 138.0f / 255.0f) {
                ids.push_back(id);
            }
        }
        return ids;
    }
    // Expected titles come from the same text source as the page, so the tests do not depend on
    // the wording.
    static std::string Title(LanguageType language) { return LanguageManager::GetText(language, 1); }

    std::shared_ptr<engine::MemoryStore> store;
    std::vector<std::string> codes;
    // LanguageManager is handed a plain pointer to these tables, so they are kept here until
    // TearDown has withdrawn it.
    std::unique_ptr<ConfigTables> customTables;
    std::unique_ptr<pages::PageHarness> harness;
};

TEST_F(SelectLanguagePageTest, OpeningBuildsTheGridAndMarksTheStoredLanguage) {
    SafePrefs::SetInt("Chosen Language", 5);
    Open();
    ASSERT_TRUE(views().IsViewOpen(kPage));
    ASSERT_EQ(12u, page().Items().size());
    const auto& rows = LanguageManager::Tables().GetLogogramTableHolder().GetAll();
    for (size_t i = 0; i < rows.size(); ++i) {
        const LanguageUIScript* item = Item(rows[i]->GetId());
        const engine::Vector3 at = item->transform()->localPosition();
        // Items fill two columns row by row, 292 apart across and 137 apart downwards. The last
        // one, i = 11, has column 11 % 2 = 1 and row 11 / 2 = 5, which gives (292, -685).
        EXPECT_EQ(engine::Vector3(static_cast<float>(i % 2) * 292.0f, -static_cast<float>(i / 2) * 137.0f, 0.0f), at);
        EXPECT_EQ(rows[i]->GetCol5(), item->LanguageLabel()->text);
    }
    EXPECT_EQ(engine::Vector3(292.0f, -685.0f, 0.0f), Item(rows[11]->GetId())->transform()->localPosition());
    EXPECT_EQ(std::vector<int32_t>{6}, Selected());
    const engine::Color other = Item(1)->BgSprite()->color();
    EXPECT_FLOAT_EQ(170.0f / 255.0f, other.r);
    EXPECT_FLOAT_EQ(243.0f / 255.0f, other.a);
    EXPECT_EQ(Title(LanguageType::French), harness->Text("TitleLabel"));
    EXPECT_FALSE(harness->Text("TitleLabel").empty());
    EXPECT_TRUE(harness->IsShown("CloseButton"));
}

TEST_F(SelectLanguagePageTest, ATapSwitchesEveryLanguageSetting) {
    Open();
    TapItem(8);  // Italian, code "it"
    EXPECT_EQ(std::vector<std::string>{"it"}, codes);
    EXPECT_EQ(7, SafePrefs::GetInt("Chosen Language", -1));
    EXPECT_EQ(Title(LanguageType::Italian), page().TitleLabel()->text);
    EXPECT_NE(Title(LanguageType::English), page().TitleLabel()->text);
    EXPECT_EQ(std::vector<int32_t>{8}, Selected());
    EXPECT_EQ("Italian", engine::Localization::language());
    EXPECT_EQ("Italian", engine::PlayerPrefs::GetString("cache_language", ""));
    TapItem(8);  // the entry in use: every step again
    EXPECT_EQ((std::vector<std::string>{"it", "it"}), codes);
    // Two taps on one entry are short of the five that open the redeem page.
    EXPECT_TRUE(Views().redeem->storedAtOpen.empty());
}

TEST_F(SelectLanguagePageTest, TheFifthTapOnOneEntryOpensTheRedeemPageFirst) {
    Open();
    for (int i = 0; i < 4; ++i) {
        TapItem(2);
    }
    TapItem(3);  // each entry counts its own taps
    EXPECT_TRUE(Views().redeem->storedAtOpen.empty());
    TapItem(2);
    // The tap on item 3 stored 2, and this tap will store 1. Seeing 2 here proves that the redeem
    // page opens before the new language is written.
    EXPECT_EQ(std::vector<int32_t>{2}, Views().redeem->storedAtOpen);  // before this tap stored Spanish
    // Opening the redeem page sets the count back to 0, so the next tap counts as the first of a
    // new five.
    EXPECT_EQ(0, Item(2)->RedeemClicks());
    EXPECT_EQ(1, SafePrefs::GetInt("Chosen Language", -1));
    TapItem(2);
    EXPECT_EQ(1, Item(2)->RedeemClicks());
    // Closing and opening again starts every count afresh.
    harness->Close(kPage);
    Open();
    EXPECT_EQ(0, Item(2)->RedeemClicks());
}

TEST_F(SelectLanguagePageTest, TheCloseButtonDestroysThePageAndALaterChangeShowsOnTheNextOpening) {
    Open();
    engine::GameObject* made = views().GetViewObject(kPage);
    harness->Tap("CloseButton");
    EXPECT_FALSE(harness->IsOpen(kPage));
    EXPECT_TRUE(page().Items().empty());
    // Closing empties the item list at once, but the page object is gone only after a further
    // frame.
    harness->Step();
    EXPECT_EQ(nullptr, views().GetViewObject(kPage));
    // Event 0 while closed touches nothing here; the next opening shows the new state.
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE, int32_t{11}));
    Open();
    EXPECT_NE(made, views().GetViewObject(kPage));
    // The event carried 11 while no page existed, so the mark on item 12 comes from what the
    // opening itself looked up.
    EXPECT_EQ(std::vector<int32_t>{12}, Selected());
    EXPECT_EQ(Title(LanguageType::Korean), page().TitleLabel()->text);
}

TEST_F(SelectLanguagePageTest, ALanguageChangedElsewhereReTextsTheOpenPage) {
    Open();
    EXPECT_EQ(Title(LanguageType::English), page().TitleLabel()->text);
    for (int32_t language : {9, 10, 2}) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE, language));
        EXPECT_EQ(Title(static_cast<LanguageType>(language)), page().TitleLabel()->text) << language;
        EXPECT_EQ(std::vector<int32_t>{language + 1}, Selected());
    }
    // A stored language without an item marks none.
    SafePrefs::SetInt("Chosen Language", -1);
    // Called directly to run the opening logic again on a page that is already open. A stored -1
    // would call for item 0, which does not exist.
    page().OnOpen();
    EXPECT_TRUE(Selected().empty());
}

// A code sheet of one known and one unknown code: the unknown one still changes the game's
// language but leaves the toolkit's alone.
TEST_F(SelectLanguagePageTest, AnUnknownCodeChangesOnlyTheGamesLanguage) {
    // Supplies only the code sheet; other sheets are reported as absent, which is why the title
    // ends up empty.
    SheetSource::SetLoader([](std::string_view name) -> std::optional<std::vector<uint8_t>> {
        if (name != "Language_logogramtable") {
            return std::nullopt;
        }
        SheetBytes sheet;
        // The leading count has to agree with the number of records appended below.
        sheet.Int(2);
        SheetBytes known;
        // The values are written in column order: item id 6, a name, language number 5, the code
        // "fr", then the label.
        known.Int(6).Text("French").Int(5).Text("fr").Text("Français").Text("");
        SheetBytes unknown;
        unknown.Int(10).Text("Other").Int(9).Text("xx").Text("Other").Text("");
        sheet.Record(known).Record(unknown);
        return sheet.Bytes();
    });
    // Created after the loader is set, so that they read the sheet above, and handed over before
    // Open builds the items from them.
    customTables = std::make_unique<ConfigTables>();
    LanguageManager::UseTablesForTests(customTables.get());
    Open();
    ASSERT_EQ(2u, page().Items().size());
    TapItem(6);
    EXPECT_EQ("French", engine::Localization::language());
    TapItem(10);
    // The unknown code "xx" still stores 9 as the game's language, while the toolkit's language
    // and its cached name stay at the French of the earlier tap.
    EXPECT_EQ(9, SafePrefs::GetInt("Chosen Language", -1));
    EXPECT_EQ("French", engine::Localization::language());
    EXPECT_EQ("French", engine::PlayerPrefs::GetString("cache_language", ""));
    EXPECT_EQ("", page().TitleLabel()->text);  // no language sheet here: the title is empty
}

}  // namespace
}  // namespace game
