/*
 * Checks the shop page's rewarded video offers: which buttons and waiting labels show, what a
 * watched video grants, and how the page waits when no video is loaded. The tests drive the real
 * page through the harness, flip the ad service's ready flag, and step frames together with the
 * wall clock, so countdowns and day limits run without real waiting. A test usually sets the video
 * flag before opening the shop, taps an offer, steps some frames, then compares the stored counts
 * with the labels. Counts and stored times are global state, read by the page and by the checks
 * alike.
 */
#include <gtest/gtest.h>

#include "ShopPagesFixture.h"
#include "engine/assets/Localization.h"
#include "engine/runtime/Format.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UITweener.h"
#include "framework/RoutineSlots.h"
#include "meta/shop/ShoppingViewModule.h"
#include "persistence/EncodeConfig.h"
#include "run/LivesManager.h"
#include "run/RunExternals.h"

namespace game {
namespace {

constexpr const char* kShop = "ShoppingViewModule";
constexpr const char* kButtons[] = {"btn_balls", "btn_3_key", "btn_10_fuhuo", "btn_fuhuo24", "btn_10_dun",
                                    "super_heart_item_1_btn"};
// One label per offer except the daily one, whose label follows its own rule and is kept apart in
// kDailyLabel. While the page waits for a video these five show the seconds left.
constexpr const char* kWaitingLabels[] = {"PreparBtnBalls/PreparLblBalls", "PreparBtn3key/PreparLbl3key",
                                          "PreparBtn10fuhuo/PreparLbl10fuhuo", "PreparBtn10dun/PreparLbl10dun",
                                          "PreparBtnSuperHeart/PreparLblSuperHeart"};
constexpr const char* kDailyLabel = "PreparBtnfuhuo24/PreparLblfuhuo24";

class ShoppingVideoOffersTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        shop = AddView<ShoppingViewModule>();
        DialogYesViewModule::OnHomePageOpened();
    }
    std::string Shown(const std::string& part) const { return LabelText(kShop, Below(kShop, part)); }
    bool Visible(const std::string& part) const { return harness->IsShown(PathOf(kShop, Below(kShop, part))); }
    // A tap that does not land is reported with the button's name but does not stop the test, so
    // the checks after it still run.
    void TapOffer(const char* button) { EXPECT_TRUE(TapInList(kShop, "product_scroll", button)) << button; }
    // Looks the object up afresh from the page's root, so it needs an open shop: the root is null
    // once the page has closed.
    engine::GameObject* Part(const std::string& name) const {
        return UIHelper::MapChildrenByName(shop->Root()).Get(name);
    }
    // Steps frames and the wall clock together.
    void Wait(float seconds) {
        // Adding a half rounds to the nearest whole frame. Wait(3 * kFrame) must give 3 frames,
        // and a quotient of 2.9999 would otherwise be cut to 2.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // The clock moves before the step, so code that runs in the frame already sees the new
            // time.
            SetNow(Now() + engine::TimeSpan::FromSeconds(kFrame));
            engine::Engine::Step(kFrame);
        }
    }
    static void Video(bool ready) { engine::AdMediation::SetRewardedVideoReady(ready); }
    // A tap on an offer whose video is then watched to its end.
    void Watch(const char* button) {
        TapOffer(button);
        // With the default callback delay the reward has arrived after three frames. A test that
        // raises callbackDelayFrames has to wait by itself, as the closed-shop test does.
        Wait(3 * kFrame);
    }
    // Text 114 is a format that takes the seconds left.
    std::string Counting(int32_t seconds) const { return engine::Format(Text(114), seconds); }
    static std::string Daily() { return engine::Localization::Get("dailyLb"); }

    std::shared_ptr<ShoppingViewModule> shop;
};

TEST_F(ShoppingVideoOffersTest, WithAVideoLoadedEveryOfferShows) {
    Video(true);
    harness->Open(kShop);
    for (const char* button : kButtons) {
        EXPECT_TRUE(Visible(button)) << button;
    }
    EXPECT_FALSE(Visible("PreparBtnBalls"));
    EXPECT_FALSE(Visible("PreparBtnfuhuo24"));
}

TEST_F(ShoppingVideoOffersTest, EachOfferGrantsItsRewardForAWatchedVideo) {
    // Ties an offer to its counter label and to a function that reads the stored count, so one
    // loop can serve five different props. The daily offer has a test of its own.
    struct Case {
        const char* button;
        const char* counter;
        int32_t (*count)();
        int32_t gain;
    };
    const Case cases[] = {{"btn_balls", "move/my_ball/my_ball_num", [] { return LivesManager::LivesLeft(); }, 10},
                          {"btn_3_key", "move/my_key/my_key_num", [] { return PropUtil::Get_YaoShi(); }, 2},
                          {"btn_10_fuhuo", "move/my_fuhuo/my_fuhuo_num", [] { return PropUtil::Get_Fuhuo(); }, 2},
                          {"btn_10_dun", "move/my_dun/my_dun_num", [] { return PropUtil::Get_Shield(); }, 2},
                          {"super_heart_item_1_btn", "move/my_super_heart/my_super_heart_num",
                           [] { return PropUtil::Super_Heart(); }, 2}};
    Video(true);
    harness->Open(kShop);
    for (const Case& c : cases) {
        // Compared as a difference, because the lives and props a test starts with are not set
        // here.
        const int32_t before = c.count();
        Watch(c.button);
        EXPECT_EQ(c.count(), before + c.gain) << c.button;
        // The super heart's label is not rewritten until its bump half a second after the reward,
        // so 0.6 s covers both it and the labels that change at once.
        Wait(0.6f);
        EXPECT_EQ(Shown(c.counter), "X " + std::to_string(before + c.gain)) << c.button;
    }
    // The super heart case also leaves its new count, as text, under this key. It runs last in the
    // table, and the stored text must equal the current count.
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SHOWED_USE_SUPER_HEART, ""),
              std::to_string(PropUtil::Super_Heart()));
}

TEST_F(ShoppingVideoOffersTest, AKeyVideoBumpsItsCounterThenEveryIconGoesBackToScaleOne) {
    Video(true);
    PropUtil::Set_YaoShi(1);
    harness->Open(kShop);
    Watch("btn_3_key");
    EXPECT_EQ(Shown("move/my_key/my_key_num"), "X 3") << "the key setter's event shows the count at once";
    auto* tween = Part("my_key")->GetComponent<engine::TweenScale>();
    // The text has already changed here while the icon's tween is still off: label and bump are
    // separate steps.
    EXPECT_FALSE(tween->enabled());
    Wait(0.5f);
    EXPECT_TRUE(tween->enabled()) << "the bump plays after half a second";
    Wait(1.0f);
    EXPECT_FALSE(tween->enabled());
    // The list includes my_tokens, which no video here rewards. An icon left at another scale
    // would stay visibly enlarged or shrunk in the counter row.
    for (const char* icon : {"my_tokens", "my_ball", "my_dun", "my_key", "my_fuhuo", "my_super_heart"}) {
        EXPECT_FLOAT_EQ(Part(icon)->transform()->localScale().x, 1.0f) << icon;
    }
}

TEST_F(ShoppingVideoOffersTest, TheSuperHeartCounterChangesOnlyWithItsBump) {
    Video(true);
    harness->Open(kShop);
    Watch("super_heart_item_1_btn");
    EXPECT_EQ(PropUtil::Super_Heart(), 2);
    // The two hearts are already stored, yet the label keeps the old count until the bump. Unlike
    // the key, this prop's setter does not refresh its label.
    EXPECT_EQ(Shown("move/my_super_heart/my_super_heart_num"), "X 0");
    Wait(0.5f);
    EXPECT_EQ(Shown("move/my_super_heart/my_super_heart_num"), "X 2");
}

TEST_F(ShoppingVideoOffersTest, TheDailyReviveOfferComesBackMoreThan24HoursAfterItsVideo) {
    Video(true);
    PropUtil::Set_Fuhuo(1);
    harness->Open(kShop);
    Watch("btn_fuhuo24");
    // The daily offer gives four revives, 1 + 4 = 5, against two from btn_10_fuhuo.
    EXPECT_EQ(PropUtil::Get_Fuhuo(), 5);
    EXPECT_FALSE(Visible("btn_fuhuo24"));
    EXPECT_TRUE(Visible("PreparBtnfuhuo24"));
    EXPECT_EQ(Shown(kDailyLabel), Daily());
    harness->Close(kShop);

    // The clock jumps while the shop is closed, so the two checks below test what the page decides
    // when it opens, not what its routines do.
    const engine::DateTime watched = Now();
    SetNow(watched + engine::TimeSpan::FromHours(23));
    harness->Open(kShop);
    EXPECT_FALSE(Visible("btn_fuhuo24"));
    EXPECT_EQ(Shown(kDailyLabel), Daily());
    harness->Close(kShop);

    // The extra minute puts the time clearly past the 24 hours. At 23 hours the waiting button was
    // still there.
    SetNow(watched + engine::TimeSpan::FromHours(24) + engine::TimeSpan::FromMinutes(1));
    harness->Open(kShop);
    EXPECT_TRUE(Visible("btn_fuhuo24"));
}

TEST_F(ShoppingVideoOffersTest, OnlineWithoutAVideoTheWaitingLabelsCountDownThenTheButtonsArePolled) {
    // The stamp must be stored before the opening. It keeps btn_fuhuo24 hidden and its label on
    // the daily text throughout the test, even after a video loads.
    engine::PlayerPrefs::SetString("DAILYREWARDHEARTS", Stamp(Now()));  // the daily offer used up
    harness->Open(kShop);
    EXPECT_TRUE(Visible("PreparBtnBalls"));
    EXPECT_FALSE(Visible("btn_balls"));
    // The page opens at ten, so the first second shows 9 and the ninth shows 1.
    for (int32_t left = 9; left >= 1; --left) {
        Wait(1.0f);
        for (const char* label : kWaitingLabels) {
            EXPECT_EQ(Shown(label), Counting(left)) << label;
        }
        EXPECT_EQ(Shown(kDailyLabel), Daily());
    }
    // The tenth second ends the countdown and puts text 90 in place of the number. The polling of
    // the video flag is timed from here.
    Wait(1.0f);
    EXPECT_EQ(Shown("PreparBtnBalls/PreparLblBalls"), Text(90)) << "ten seconds after the opening";
    // The video becomes ready just after the countdown ends. The poll comes five seconds later, so
    // 4.5 s falls short of it and 4.5 + 0.6 = 5.1 s is past it.
    Video(true);
    Wait(4.5f);
    EXPECT_FALSE(Visible("btn_balls")) << "the buttons are not refreshed before the poll";
    Wait(0.6f);
    EXPECT_TRUE(Visible("btn_balls"));
    EXPECT_FALSE(Visible("btn_fuhuo24")) << "the daily offer stays used up";
    Video(false);
    // The time since the countdown's end is now 5.1 + 5.0 = 10.1 s, just past the second poll at
    // ten, which sees that the video is gone.
    Wait(5.0f);
    EXPECT_FALSE(Visible("btn_balls")) << "and again every five seconds";
}

TEST_F(ShoppingVideoOffersTest, OfflineWithoutAVideoEveryWaitingLabelSaysSoAtOnce) {
    // The override covers just the opening, which is when the page asks for the network. It is a
    // global hook, so it is cleared before any check, and a failed check cannot leave it set for
    // the next test.
    RunExternals::NetworkReachable = [] { return false; };
    harness->Open(kShop);
    RunExternals::NetworkReachable = nullptr;
    for (const char* label : kWaitingLabels) {
        EXPECT_EQ(Shown(label), Text(90)) << label;
    }
    EXPECT_EQ(Shown(kDailyLabel), Text(90));
    // Offline there is nothing to count down to, so no routine may be running for this purpose
    // after the opening.
    EXPECT_FALSE(RoutineSlots::HasHost(RoutinePurpose::WAIT_FOR_REFRESH_REWARDVIDEO));
}

TEST_F(ShoppingVideoOffersTest, ClosingDuringTheCountdownLeavesNoRoutine) {
    harness->Open(kShop);
    Wait(3.0f);
    harness->Close(kShop);
    // Closing at three seconds leaves seven of the countdown and five more until the first poll.
    // Twelve seconds covers both, so a routine that survived the close would have had time to
    // start the polling.
    Wait(12.0f);
    EXPECT_FALSE(RoutineSlots::HasHost(RoutinePurpose::WAIT_FOR_REFRESH_REWARDVIDEO));
    EXPECT_FALSE(RoutineSlots::HasHost(RoutinePurpose::WAIT_FOR_SHOPPING_ADS));
    harness->Open(kShop);
    // The first visit had already counted down to seven, and a value carried over would show here.
    EXPECT_EQ(shop->Countdown(), 10) << "every open counts from ten";
}

TEST_F(ShoppingVideoOffersTest, AClickWithoutAVideoOpensTheNoVideoDialog) {
    Video(true);
    harness->Open(kShop);
    // The video goes away after the opening and no frames are stepped before the tap, so the
    // button is still on show and can be tapped. The click has to check the flag again by itself.
    Video(false);
    TapOffer("btn_3_key");
    EXPECT_TRUE(views->IsViewOpen("DialogYesViewModule"));
    EXPECT_EQ(harness->Text("m_dialogYes/getfreeleabel"), Text(72));
    // Guards against granting the key on the click instead of on the video's end.
    EXPECT_EQ(PropUtil::Get_YaoShi(), 0);
    TapOn("DialogYesViewModule", "yesButton");  // the player dismisses it
    EXPECT_FALSE(views->IsViewOpen("DialogYesViewModule"));
}

TEST_F(ShoppingVideoOffersTest, ARewardArrivingWhileTheShopIsClosedIsStillGranted) {
    Video(true);
    harness->Open(kShop);
    const int32_t before = PropUtil::Get_Shield();
    // The longer delay leaves room to close the shop between the tap and the reward.
    engine::AdMediation::callbackDelayFrames = 10;
    TapOffer("btn_10_dun");
    harness->Close(kShop);
    // Shows that the reward is still on its way when the shop is already closed, so the gain below
    // must have come from the late callback.
    EXPECT_EQ(PropUtil::Get_Shield(), before);
    Wait(1.0f);
    EXPECT_EQ(PropUtil::Get_Shield(), before + 2);
}

TEST_F(ShoppingVideoOffersTest, TheShieldVideoAllowanceIsFivePerDay) {
    const std::string countKey(EncodeConfig::NameOf(EncodeConfig::Key::key_show_shield_ad_count));
    // The shop is never opened here: the flag is a static query over stored values. Asking for it
    // on a new day stores an allowance of five and that day's date.
    EXPECT_TRUE(ShoppingViewModule::GetDailyShowFlag());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(countKey), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetString(EncodeConfig::NameOf(EncodeConfig::Key::key_show_shield_ad)),
              "2026-03-14");
    engine::PlayerPrefs::SetInt(countKey, 0);  // the day's shield videos watched
    EXPECT_FALSE(ShoppingViewModule::GetDailyShowFlag());
    // The stored count is still 0 here. The changed date alone makes the query fill it up to five
    // again.
    SetNow(Now() + engine::TimeSpan::FromDays(1));
    EXPECT_TRUE(ShoppingViewModule::GetDailyShowFlag());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(countKey), 5);
}

}  // namespace
}  // namespace game
