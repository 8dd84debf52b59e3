/*
 * Checks the home screen panel: tab switching, red points, shop visit counting, level cards and
 * the drag on the logo. The tests call the listeners of the real buttons, and a recorder on the
 * event dispatcher collects the messages posted in reply. Red points and visit counts depend on
 * stored settings and the clock, so several tests move a simulated clock and then read the stored
 * values. Replaceable service functions stand in for the user and level data.
 */
#include "ui/home/HomeScreenPanel.h"

#include <gtest/gtest.h>

#include "HomeFixture.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/ui/UIControls.h"
#include "persistence/EncodeConfig.h"

namespace game {
namespace {

using LMT = LocalMessageType;
using Key = EncodeConfig::Key;

class HomeScreenPanelTest : public HomeFixture {
protected:
    // The recorder sees just these three ids, so an empty posts list means none of them was sent,
    // not that nothing was posted.
    void SetUp() override {
        HomeFixture::SetUp();
        for (int32_t id : {46, 47, 36}) {
            events().AddListener(id, &recorder);
        }
    }
    // The recorder is a member of the fixture, so the dispatcher must drop its pointer before the
    // fixture goes away. The services are static and would otherwise carry one test's functions
    // into the next.
    void TearDown() override {
        for (int32_t id : {46, 47, 36}) {
            events().RemoveListener(id, &recorder);
        }
        HomeScreenPanel::services = {};
        HomeFixture::TearDown();
    }
    HomeScreenPanel& panel() const { return *home->homePanel(); }
    // Calls the button's click handler directly, without touch input or colliders. The name must
    // be that of an object with a UIEventListener.
    void Tap(engine::GameObject* root, const char* name) const {
        Part(root, name)->GetComponent<engine::UIEventListener>()->onClick(nullptr);
    }
    int Count(int32_t id) const {
        int n = 0;
        for (const auto& p : recorder.posts) {
            n += p.id == id ? 1 : 0;
        }
        return n;
    }
    // Goes to the home tab first, since a tap on the already selected shop tab does nothing and
    // would not count as a visit.
    void VisitShopAt(engine::DateTime when) {
        engine::Clock::SetNowForTests(when);
        panel().OnHomeBtnClick();
        Tap(pool->m_tab.Get(), "ShoppingButton");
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
        Tap(pool->m_tab.Get(), c.button);
        EXPECT_EQ(panel().m_currentTab, c.tab) << c.button;
        EXPECT_EQ(Count(47), 1) << c.button;
        // Going home closes the other tab views but opens none, so id 46 is expected for the other
        // four buttons and not for this one.
        EXPECT_EQ(Count(46), c.tab == TabNames::Home ? 0 : 1) << c.button;
        for (const auto& button : panel().TabButtons()) {
            const auto* widget = button.icon ? button.icon->GetComponent<engine::UIWidget>() : nullptr;
            if (widget != nullptr) {
                EXPECT_FLOAT_EQ(widget->color().r, button.tab == c.tab ? 1.0f : HomeScreenPanel::kUnselected.r);
            }
        }
        recorder.posts.clear();
        Tap(pool->m_tab.Get(), c.button);  // again: already selected
        EXPECT_TRUE(recorder.posts.empty()) << c.button;
    }
    // This tab has no case in the table above; selecting it leaves the current tab at Home.
    panel().SelectTab(TabNames::Leaderboard);
    EXPECT_EQ(panel().m_currentTab, TabNames::Home);
}

TEST_F(HomeScreenPanelTest, TheLevelListRedPointIsConsumedForGoodAndNeverShownToANewUser) {
    Open(5);
    engine::GameObject* redPoint = Part(pool->m_tab.Get(), "LevelListButton_redpoint");
    EXPECT_TRUE(redPoint->activeSelf());
    Tap(pool->m_tab.Get(), "LevelListButton");
    EXPECT_EQ(Count(36), 1);
    EXPECT_FALSE(redPoint->activeSelf());
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_LevelList_RedPoint, ""), "0");
}

TEST_F(HomeScreenPanelTest, ANewUserGetsNoLevelListRedPoint) {
    // Set before Open, because the red point is expected to be hidden as soon as the screen is
    // open.
    HomeScreenPanel::services.IsNewUser = [] { return true; };
    Open(5);
    EXPECT_FALSE(Part(pool->m_tab.Get(), "LevelListButton_redpoint")->activeSelf());
    Tap(pool->m_tab.Get(), "LevelListButton");
    EXPECT_EQ(Count(36), 0);
}

// Days are whole 24-hour spans from the last counted visit.
TEST_F(HomeScreenPanelTest, ShopVisitsOnFollowingDaysCountToThreeOverASimulatedClock) {
    Open(5);
    const engine::DateTime start(2024, 3, 1, 9, 0, 0, engine::DateTimeKind::Utc);
    // The visit at 11 h is too early and leaves the start date alone, so 24 h counts as the next
    // day. 59 h is 35 h later, one whole day, and gives 3. At 84 h the count stays at 3 but the
    // date moves on; otherwise 108 h would be two days later and reset it. 157 h is 49 h after 108
    // h, two whole days, so the count falls to 0, and 181 h starts again at 1.
    const struct {
        double hoursAfterStart;
        int32_t count;
    } visits[] = {
        {0, 1}, {11, 1}, {24, 2}, {59, 3}, {84, 3}, {108, 3}, {157, 0}, {181, 1},
    };
    for (const auto& v : visits) {
        // A tick is 100 ns, so 36,000,000,000 ticks are one hour.
        VisitShopAt(start.AddTicks(static_cast<int64_t>(v.hoursAfterStart * 36'000'000'000.0)));
        // The default of -1 keeps a missing key apart from a stored count of 0.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(HomeScreenPanel::kShopCountKey, -1), v.count) << v.hoursAfterStart;
    }
    EXPECT_FALSE(Part(pool->m_tab.Get(), "ShoppingButtonRedPoint")->activeSelf());
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "1");  // the daily reset
    Post(LMT::CC_REFRESH_TIME);
    EXPECT_TRUE(Part(pool->m_tab.Get(), "ShoppingButtonRedPoint")->activeSelf());
    EXPECT_FALSE(Part(pool->m_tab.Get(), "ShoppingButtonRedPointCount")->activeSelf());
}

TEST_F(HomeScreenPanelTest, LevelCardsShowTheLastLevelOnTheRight) {
    HomeScreenPanel::services.LevelCount = [] { return 5; };
    Open(5);
    panel().RefreshLevelCards();
    EXPECT_EQ(panel().m_cardLevels, (std::array<int32_t, 3>{4, 5, 36}));
    // The third card follows the level last entered: 36 before this call, 7 after it and a
    // refresh.
    WorldSelectPanel::SetLastComeInLevel(7);
    panel().RefreshLevelCards();
    EXPECT_EQ(panel().m_cardLevels[2], 7);
}

TEST_F(HomeScreenPanelTest, ALeftDragOnTheLogoTurnsToTheWorldPagesOncePerPress) {
    Open(5);
    auto* logo = Part(pool->m_logoForMove.Get(), "LogeSprite")->GetComponent<engine::UIEventListener>();
    // The first drag of a press decides. -0.9 is too short, and the longer -5 after it in the same
    // press is ignored, so the page stays at 0. In the second press -1.5 is enough, and the
    // following -5 does not turn another page.
    logo->onPress(nullptr, true);
    logo->onDrag(nullptr, engine::Vector2{-0.9f, 0.0f});
    logo->onDrag(nullptr, engine::Vector2{-5.0f, 0.0f});
    Seconds(1.0f);
    EXPECT_EQ(home->CurrentPage(), 0);
    logo->onPress(nullptr, true);
    logo->onDrag(nullptr, engine::Vector2{-1.5f, 0.0f});
    logo->onDrag(nullptr, engine::Vector2{-5.0f, 0.0f});
    Seconds(1.0f);
    EXPECT_EQ(home->CurrentPage(), 1);
}

TEST_F(HomeScreenPanelTest, TheActivityRedPointGoesAfterSixDays) {
    const engine::DateTime first(2024, 3, 1, 9, 0, 0, engine::DateTimeKind::Utc);
    engine::Clock::SetNowForTests(first);
    Open(5);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "0"), "0");
    // Six days of 864,000,000,000 ticks plus one second, just past the limit.
    engine::Clock::SetNowForTests(first.AddTicks(6 * 864'000'000'000LL + 10'000'000));
    // A second panel on the same objects repeats the check done at construction, now with the
    // later clock and the date kept from the first.
    HomeScreenPanel again(pool->m_logoForMove.Get(), pool->m_tab.Get());
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_HIDE_CLIMB_TOWER_RED_POINT, "0"), "1");
}

}  // namespace
}  // namespace game
