#include "pages/home/HomeScreenPanel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "HomeFixture.h"
#include "engine/runtime/TimeSpan.h"
#include "diagnostics/DebugSettings.h"
#include "diagnostics/DebugViewPage.h"
#include "engine/device/AdMediation.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "persistence/EncodeConfig.h"
#include "persistence/LanguageDataModule.h"
#include "support/pages/StandInPage.h"

namespace game {
namespace {

using LMT = LocalMessageType;
using Key = EncodeConfig::Key;

class HomeScreenPanelTest : public HomeFixture {
protected:
    void SetUp() override {
        HomeFixture::SetUp();
        for (int32_t id : {46, 47, 36}) {
            events().AddListener(id, &recorder);
        }
    }
    void TearDown() override {
        for (int32_t id : {46, 47, 36}) {
            events().RemoveListener(id, &recorder);
        }
        HomeScreenPanel::services = {};
        HomeFixture::TearDown();
    }
    HomeScreenPanel& panel() const { return *home->homePanel(); }
    int Count(int32_t id) const {
        int n = 0;
        for (const auto& p : recorder.posts) {
            n += p.id == id ? 1 : 0;
        }
        return n;
    }
    void VisitShopAt(engine::DateTime when) {
        engine::Clock::SetNowForTests(when);
        Tap("m_tab/HomeButton");
        Tap("m_tab/ShoppingButton");
    }
};

// A tab button closes the tab views, then asks for its own view; the selected one does nothing.
TEST_F(HomeScreenPanelTest, TabsPostTheirViewsOnceAndRecolour) {
    Open(5);
    const struct {
        const char* button;
        TabNames tab;
    } cases[] = {
        {"SettingButton", TabNames::Setting},
        {"LevelSetButton", TabNames::LevelSet},
        {"LevelListButton", TabNames::LevelList},
        {"ShoppingButton", TabNames::Shopping},
        {"HomeButton", TabNames::Home},
    };
    for (const auto& c : cases) {
        recorder.posts.clear();
        engine::LogCapture log;
        Tap(std::string("m_tab/") + c.button);
        EXPECT_EQ(log.Contains("----------> OnClickSelectButton"), c.tab == TabNames::Setting) << c.button;
        EXPECT_EQ(Count(47), 1) << c.button;
        EXPECT_EQ(Count(46), c.tab == TabNames::Home ? 0 : 1) << c.button;
        for (const auto& button : panel().TabButtons()) {
            const auto* widget = button.icon ? button.icon->GetComponent<engine::UIWidget>() : nullptr;
            if (widget != nullptr) {
                EXPECT_FLOAT_EQ(widget->color().r, button.tab == c.tab ? 1.0f : HomeScreenPanel::kUnselected.r);
            }
        }
        recorder.posts.clear();
        Tap(std::string("m_tab/") + c.button);  // again: already selected
        EXPECT_TRUE(recorder.posts.empty()) << c.button;
    }
    recorder.posts.clear();
    panel().SelectTab(TabNames::Leaderboard);  // no button of the bar: nothing changes
    EXPECT_TRUE(recorder.posts.empty());
}

// The play button under the logo opens the level-set tab at the set's first level.
TEST_F(HomeScreenPanelTest, ThePlayButtonOpensTheLevelSetTabAtItsStart) {
    Open(5);
    LevelSetDataModule::SetOpenType(ELevelSetOpenType::LastComeIn);
    recorder.posts.clear();
    Tap("m_logoForMove/btn_play");
    EXPECT_EQ(LevelSetDataModule::GetOpenType(), ELevelSetOpenType::First);
    EXPECT_EQ(Count(46), 1);
    const auto* icon = harness->Get("m_tab/LevelSetButtonIcon").GetComponent<engine::UIWidget>();
    EXPECT_FLOAT_EQ(icon->color().r, 1.0f);  // the level-set tab is the selected one
}

TEST_F(HomeScreenPanelTest, TheLevelListRedPointIsConsumedForGoodAndNeverShownToANewUser) {
    Open(5);
    engine::GameObject* redPoint = Part(pool->m_tab.Get(), "LevelListButton_redpoint");
    EXPECT_TRUE(redPoint->activeSelf());
    Tap("m_tab/LevelListButton");
    EXPECT_EQ(Count(36), 1);
    EXPECT_FALSE(redPoint->activeSelf());
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_LevelList_RedPoint, ""), "0");
}

TEST_F(HomeScreenPanelTest, ANewUserGetsNoLevelListRedPoint) {
    HomeScreenPanel::services.IsNewUser = [] { return true; };
    Open(5);
    EXPECT_FALSE(Part(pool->m_tab.Get(), "LevelListButton_redpoint")->activeSelf());
    Tap("m_tab/LevelListButton");
    EXPECT_EQ(Count(36), 0);
}

// Days are whole 24-hour spans from the last counted visit.
TEST_F(HomeScreenPanelTest, ShopVisitsOnFollowingDaysCountToThreeOverASimulatedClock) {
    Open(5);
    const engine::DateTime start(2024, 3, 1, 9, 0, 0, engine::DateTimeKind::Utc);
    const struct {
        double hoursAfterStart;
        int32_t count;
    } visits[] = {
        {0, 1}, {11, 1}, {24, 2}, {59, 3}, {84, 3}, {108, 3}, {157, 0}, {181, 1},
    };
    for (const auto& v : visits) {
        VisitShopAt(start.AddTicks(static_cast<int64_t>(v.hoursAfterStart * 36'000'000'000.0)));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(HomeScreenPanel::kShopCountKey, -1), v.count) << v.hoursAfterStart;
    }
    EXPECT_FALSE(Part(pool->m_tab.Get(), "ShoppingButtonRedPoint")->activeSelf());
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "1");  // the daily reset
    Post(LMT::CC_REFRESH_TIME);
    EXPECT_TRUE(Part(pool->m_tab.Get(), "ShoppingButtonRedPoint")->activeSelf());
    EXPECT_FALSE(Part(pool->m_tab.Get(), "ShoppingButtonRedPointCount")->activeSelf());
}

// A stored visit time outside the clock's range (a damaged store): one error, the visit counts as
// a first one and the shop opens; the next day's visit counts on from it without another error.
TEST_F(HomeScreenPanelTest, AShopVisitTimeOutsideTheClocksRangeCountsAsAFirstVisit) {
    Open(5);
    const engine::DateTime start(2024, 3, 1, 9, 0, 0, engine::DateTimeKind::Utc);
    for (const std::string& stored : {std::to_string(std::numeric_limits<int64_t>::min()), std::string("-1"),
                                     std::to_string(engine::DateTime::MaxTicks + 1)}) {
        SCOPED_TRACE(stored);
        engine::LogCapture log;
        engine::PlayerPrefs::SetString(HomeScreenPanel::kShopTimeKey, stored);
        engine::PlayerPrefs::SetInt(HomeScreenPanel::kShopCountKey, 3);
        recorder.posts.clear();
        VisitShopAt(start);
        EXPECT_EQ(Count(46), 1);  // the shop tab asks for its view
        EXPECT_EQ(engine::PlayerPrefs::GetInt(HomeScreenPanel::kShopCountKey, -1), 1);
        EXPECT_EQ(engine::PlayerPrefs::GetString(HomeScreenPanel::kShopTimeKey, ""), std::to_string(start.Ticks()));
        VisitShopAt(start.AddTicks(25 * 36'000'000'000LL));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(HomeScreenPanel::kShopCountKey, -1), 2);
        EXPECT_EQ(log.Count(engine::LogType::Error), 1);
        EXPECT_EQ(log.CountContaining("stored shop visit time " + stored), 1);
    }
}

TEST_F(HomeScreenPanelTest, LevelCardsShowTheLastLevelOnTheRight) {
    HomeScreenPanel::services.LevelCount = [] { return 5; };
    Open(5);
    panel().RefreshLevelCards();
    EXPECT_EQ(panel().m_cardLevels, (std::array<int32_t, 3>{4, 5, 36}));
    WorldSelectPanel::SetLastComeInLevel(7);
    panel().RefreshLevelCards();
    EXPECT_EQ(panel().m_cardLevels[2], 7);
}

// A tap on the logo goes to the last level's world page, or to the level list for a level only
// the list holds (list kind 2 in the level table); with no last level, to the first page.
TEST_F(HomeScreenPanelTest, ALogoTapShowsTheLastLevelWhereItIsListed) {
    std::string rows = kLevelHeader;
    for (int32_t level = 1; level <= 7; ++level) {
        rows += std::to_string(level) + "\t" + std::to_string(level) + "\t1\t" + (level == 7 ? "2" : "1") +
                "\t15\t3\t1\t1\n";
    }
    sheets["Levels_levelTable"] = rows;
    Tables();
    Open(6);
    const struct {
        int32_t last;  // -1: none entered yet
        int32_t page;  // the page move posted; -1 for none
        bool levelList;
    } cases[] = {{-1, 1, false}, {4, 4, false}, {7, -1, true}, {42, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.last);
        engine::PlayerPrefs::DeleteAll();
        if (c.last != -1) {
            WorldSelectPanel::SetLastComeInLevel(c.last);
        }
        GoTo(0);
        recorder.posts.clear();
        Tap("m_logoForMove/LogeSprite");
        EXPECT_EQ(Posted(45, static_cast<int32_t>(TabNames::LevelList)), c.levelList);
        EXPECT_EQ(Count(1) > 0, c.page != -1);
        if (c.page != -1) {
            EXPECT_TRUE(Posted(1, c.page));
        }
    }
}

// Only the first drag step of a press decides: a finger that starts slowly (0.9 pixels a frame
// when the press becomes a drag) stays on the start page, a quicker one (1.5) turns to page 1.
TEST_F(HomeScreenPanelTest, ALeftDragOnTheLogoTurnsToTheWorldPagesOncePerPress) {
    Open(5);
    const struct {
        float pixelsPerFrame;
        int32_t page;
    } cases[] = {{-0.9f, 0}, {-1.5f, 1}};
    for (const auto& c : cases) {
        GoTo(0);
        harness->Drag("m_logoForMove/LogeSprite", {c.pixelsPerFrame * 30.0f, 0.0f}, 30);
        Seconds(1.0f);
        EXPECT_EQ(home->CurrentPage(), c.page) << c.pixelsPerFrame;
    }
}

// The activity entry opens the tower page; its first tap takes the red point away for good.
TEST_F(HomeScreenPanelTest, TheActivityButtonOpensTheTowerAndTakesItsRedPointAway) {
    auto tower = std::make_shared<StandInPage>("ClimbingTowerViewModule");
    views().RegisterView(tower, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    Open(5);
    EXPECT_TRUE(harness->IsShown("m_logoForMove/activityEntry/activitybutton/point_activity"));
    Tap("m_logoForMove/activityEntry/activitybutton");
    EXPECT_TRUE(views().IsViewOpen("ClimbingTowerViewModule"));
    EXPECT_EQ(tower->opens, 1);
    EXPECT_FALSE(harness->IsShown("m_logoForMove/activityEntry/activitybutton/point_activity"));
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "0"), "1");
    views().CloseView("ClimbingTowerViewModule");
    views().Remove("ClimbingTowerViewModule");
}

TEST_F(HomeScreenPanelTest, TheActivityRedPointGoesAfterSixDays) {
    const engine::DateTime first(2024, 3, 1, 9, 0, 0, engine::DateTimeKind::Utc);
    engine::Clock::SetNowForTests(first);
    Open(5);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "0"), "0");
    engine::Clock::SetNowForTests(first.AddTicks(6 * 864'000'000'000LL + 10'000'000));
    HomeScreenPanel again(pool->m_logoForMove.Get(), pool->m_tab.Get());
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "0"), "1");
}

// The try button waits for a video, polled every five seconds; once one can show it is
// enabled with its label, and the loop ends.
TEST_F(HomeScreenPanelTest, TryButtonWaitsForAVideo) {
    engine::AdMediation::ResetForTests();
    engine::AdMediation::SetRewardedVideoReady(false);
    Open(5);
    engine::GameObject* logo = pool->m_logoForMove.Get();
    auto* tryButton = Part(logo, "btn_try")->GetComponent<engine::UIButton>();
    Seconds(5.0f);  // the next pass, after the start page was shown
    EXPECT_FALSE(tryButton->isEnabled());
    EXPECT_TRUE(Part(logo, "label_without_video")->activeSelf());
    EXPECT_FALSE(Part(logo, "Label_btn_try")->activeSelf());
    engine::AdMediation::SetRewardedVideoReady(true);
    Seconds(5.5f);
    EXPECT_TRUE(tryButton->isEnabled());
    EXPECT_FALSE(Part(logo, "label_without_video")->activeSelf());
    EXPECT_TRUE(Part(logo, "Label_btn_try")->activeSelf());
    engine::AdMediation::SetRewardedVideoReady(false);
    Seconds(6.0f);
    EXPECT_TRUE(tryButton->isEnabled());  // the loop has ended
    // Only the play button shows on the cards all along.
    EXPECT_TRUE(Part(logo, "btn_play")->activeSelf());
    EXPECT_FALSE(Part(logo, "btn_try")->activeSelf());
    EXPECT_FALSE(Part(logo, "btn_unlock")->activeSelf());
    engine::AdMediation::ResetForTests();
}

// The busy overlay as a page of its own, to see it open and close.
class BusyOverlay : public IViewModule {
public:
    std::string GetName() const override { return "ProcessingViewModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    void HandleEvent(const EventMessage&) override {}
    engine::GameObject* OnCreate() override { return engine::GameObject::Create("busy"); }
    void OnOpen() override {}
    void OnClose() override {}
};

TEST_F(HomeScreenPanelTest, UnlockPurchaseKeepsTheBusyOverlayUntilThePurchaseManagerAnswers) {
    views().RegisterView(std::make_shared<BusyOverlay>(), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
    std::function<void()> bought;
    std::function<void()> failed;
    int32_t product = 0;
    HomeScreenPanel::services.PurchaseProduct = [&](int32_t id, std::function<void()> ok, std::function<void()> no) {
        product = id;
        bought = std::move(ok);
        failed = std::move(no);
    };
    Open(5);
    // Called directly: the start page never shows its unlock button (only the play button shows
    // on the cards), so no tap reaches it.
    panel().OnUnlockBtnClick();
    EXPECT_EQ(product, 2004);
    EXPECT_TRUE(views().IsViewOpen("ProcessingViewModule"));
    ASSERT_TRUE(bought && failed);
    failed();
    EXPECT_FALSE(views().IsViewOpen("ProcessingViewModule"));

    HomeScreenPanel::services.PurchaseProduct = nullptr;  // the stub answers never
    panel().OnUnlockBtnClick();
    EXPECT_TRUE(views().IsViewOpen("ProcessingViewModule"));
    views().CloseView("ProcessingViewModule");
    views().Remove("ProcessingViewModule");
}

// The start page's and the tab bar's words follow a language chosen while the home page is open.
TEST_F(HomeScreenPanelTest, TheStartPageAndTabWordsFollowTheLanguage) {
    const struct {
        bool onTabBar;
        const char* label;
        int32_t id;
    } texts[] = {
        {false, "label_activity", 367},
        {false, "Label_btn_try", 354},
        {false, "Label_btn_play", 355},
        {false, "label_unlock_explain", 105},
        {false, "label_without_video", 149},
        {true, "Label_Home", 236},
        {true, "Label_LevelList", 219},
        {true, "Label_LevelSet", 10011},
        {true, "Label_shopping", 220},
        {true, "Label_Setting", 217},
    };
    // English and German differ for every text; the other columns are never shown here.
    std::string sheet = "id:int\tspare:text";
    for (int column = 0; column < 12; ++column) {
        sheet.append("\tl").append(std::to_string(column)).append(":text");
    }
    sheet += "\n";
    for (const auto& t : texts) {
        const std::string id = std::to_string(t.id);
        sheet.append(id).append("\t-\ten").append(id);
        for (int column = 1; column < 12; ++column) {
            sheet.append("\t").append(column == 6 ? "de" : "xx").append(id);
        }
        sheet += "\n";
    }
    sheets["Language_languagetable"] = sheet;
    words = std::make_unique<ConfigTables>();
    LanguageManager::UseTablesForTests(words.get());
    auto shown = [this](const auto& t) {
        engine::GameObject* root = t.onTabBar ? pool->m_tab.Get() : pool->m_logoForMove.Get();
        const auto* label = Part(root, t.label)->template GetComponent<engine::UILabel>();
        return label == nullptr ? std::string("no label") : label->text;
    };
    Open(5);
    for (const auto& t : texts) {
        EXPECT_EQ(shown(t), "en" + std::to_string(t.id)) << t.label;
    }
    LanguageDataModule().SetLanguageIndex(static_cast<int32_t>(LanguageType::German));
    Post(LMT::CC_REFRESH_LANGUAGE, static_cast<int32_t>(LanguageType::German));
    for (const auto& t : texts) {
        EXPECT_EQ(shown(t), "de" + std::to_string(t.id)) << t.label;
    }
}

TEST_F(HomeScreenPanelTest, CardsSitLowerOnTallScreens) {
    const struct {
        int32_t width, height;
        float moreGames, background, grid;
    } cases[] = {
        {720, 1280, -458.0f, -650.0f, -925.0f},
        {720, 1440, -605.0f, -805.0f, -1080.0f},
        {1080, 2340, -605.0f, -805.0f, -1080.0f},
    };
    Open(5);
    engine::GameObject* logo = pool->m_logoForMove.Get();
    for (const auto& c : cases) {
        engine::Screen::SetResolution(c.width, c.height);
        panel().RefreshLevelCards();
        EXPECT_FLOAT_EQ(Part(logo, "MoreGames")->transform()->localPosition().y, c.moreGames) << c.height;
        EXPECT_FLOAT_EQ(Part(logo, "LogeSpritebcakground")->transform()->localPosition().y, c.background) << c.height;
        EXPECT_FLOAT_EQ(Part(logo, "LevelGrid")->transform()->localPosition().y, c.grid) << c.height;
    }
    engine::Screen::ResetForTests();
}

TEST_F(HomeScreenPanelTest, DebugButtonHiddenWhileTheDebugLockIsOn) {
    Open(5);
    EXPECT_FALSE(Part(pool->m_logoForMove.Get(), "DebugButton")->activeSelf());
}

#ifndef NDEBUG
// Without the lock each tap on the button puts a further panel beside the home page's root.
TEST_F(HomeScreenPanelTest, DebugButtonOpensAPanelBesideTheHomePage) {
    DebugSettings::IsRelease = false;
    Open(5);
    EXPECT_TRUE(Part(pool->m_logoForMove.Get(), "DebugButton")->activeSelf());
    Tap("m_logoForMove/DebugButton");
    Tap("m_logoForMove/DebugButton");
    int panels = 0;
    for (engine::Transform* child : pool->m_login->transform()->parent()->Walk(false)) {
        panels += child->gameObject()->GetComponent<DebugViewPage>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(panels, 2);
    DebugSettings::ResetForTests();
}
#endif

}  // namespace
}  // namespace game
