#include "ResultPagesFixture.h"

#include "engine/runtime/Clock.h"
#include "engine/ui/UIControls.h"
#include "persistence/EncodeConfig.h"

namespace resulttest {
namespace {

using game::EncodeConfig;
using Key = game::EncodeConfig::Key;
constexpr const char* kView = "ResultWelfareViewModule";

class ResultWelfareViewModuleTest : public ResultPagesFixture {
protected:
    void SetUp() override {
        ResultPagesFixture::SetUp();
        engine::AdMediation::SetInterstitialReady(true);
        engine::AdMediation::callbackDelayFrames = 1000000;  // the interstitial stays up until a test closes it
    }
    std::string W(const std::string& path) const { return P(kView, path); }
    bool Shown(const std::string& path) const { return harness->IsShown(W(path)); }
    // The popup's countdown run for that long, a frame at a time.
    void Count(float seconds) { harness->Seconds(seconds); }
    static int32_t Opened() { return game::ResultWelfareDataModule::ShownToday(); }
    static void CloseInterstitial() { game::ADUtils::OnInterstitialClosed(); }
};

TEST_F(ResultWelfareViewModuleTest, TheDataModuleResetsTheDayCountOnlyOnANewDay) {
    EncodeConfig::SetConfigUnecode(Key::KEY_RESULT_WELFARE_DATE, engine::Clock::Now().ToString("yyyy-MM-dd"));
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_RESULT_WELFARE_NUM, "2");
    EXPECT_FALSE(game::ResultWelfareDataModule().CanShowToday());  // the same day: kept
    EncodeConfig::SetConfigUnecode(Key::KEY_RESULT_WELFARE_DATE, "2001-01-01");
    game::ResultWelfareDataModule made;
    EXPECT_TRUE(made.CanShowToday());
    EXPECT_EQ(Opened(), 0);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_RESULT_WELFARE_DATE, ""),
              engine::Clock::Now().ToString("yyyy-MM-dd"));
    EXPECT_EQ(made.m_dailyCap, 2);
}

// The module is made once at launch; a session that runs past the player's midnight (here east
// of UTC, 23:50 local at 14:50 UTC) gets the new day's openings.
TEST_F(ResultWelfareViewModuleTest, TheDayCountStartsAgainAtMidnightWithinASession) {
    engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(9));
    engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 14, 50, 0, engine::DateTimeKind::Utc));
    const game::ResultWelfareDataModule made;
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_RESULT_WELFARE_NUM, "2");
    EXPECT_FALSE(made.CanShowToday());
    engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 15, 10, 0, engine::DateTimeKind::Utc));
    EXPECT_TRUE(made.CanShowToday());
    EXPECT_EQ(Opened(), 0);
    EXPECT_EQ(EncodeConfig::GetConfigUnecode(Key::KEY_RESULT_WELFARE_DATE, ""), "2026-03-02");
}

TEST_F(ResultWelfareViewModuleTest, ItCountsDownAsksForTheAdOnceNearTheEndAndThenOffersFiveBalls) {
    harness->Open(kView);
    EXPECT_EQ(Opened(), 1);
    EXPECT_EQ(harness->Text(W("title_main")), Text(260));
    EXPECT_EQ(harness->Text(W("title_sub")), Text(264));
    EXPECT_EQ(harness->Text(W("btn_get/btn_text")), Text(262));
    EXPECT_FALSE(Shown("btn_get"));
    EXPECT_FALSE(Shown("labelparent"));
    EXPECT_NEAR(harness->Fill(W("progress/fore")), 0.0f, 0.02f);
    Count(2.9f);  // 2.1 s left: no ad yet
    EXPECT_FALSE(welfare->adShown());
    EXPECT_TRUE(engine::AdMediation::Shown().empty());
    Count(0.2f);  // 2 s or less left
    EXPECT_TRUE(welfare->adShown());
    ASSERT_EQ(engine::AdMediation::Shown(), std::vector<std::string>{"interstitial"});
    EXPECT_FALSE(Shown("btn_get"));
    Count(2.1f);  // the count has ended
    EXPECT_EQ(engine::AdMediation::Shown().size(), 1u);  // asked for once only
    EXPECT_TRUE(Shown("btn_get"));
    EXPECT_FALSE(Shown("progress"));
    EXPECT_EQ(harness->Text(W("labelparent/label_num")), "x5");
    EXPECT_EQ(Object(kView, "Time"), nullptr);  // the countdown's object went with its last report
}

// The number shown is always the number the press grants, whenever the ad closes.
TEST_F(ResultWelfareViewModuleTest, ThePressGrantsTheNumberShown) {
    struct Case {
        const char* name;
        bool closeBeforeTheEnd;
        bool closeAfterTheEnd;
        const char* shown;
        int32_t balls;
    };
    const Case cases[] = {
        {"no ad closed", false, false, "x5", 5},
        {"closed during the count", true, false, "x10", 10},
        {"closed after the count, before the press", false, true, "x10", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness->Open(kView);
        Count(4.0f);
        if (c.closeBeforeTheEnd) {
            CloseInterstitial();
        }
        Count(1.5f);
        if (c.closeAfterTheEnd) {
            CloseInterstitial();
        }
        EXPECT_EQ(harness->Text(W("labelparent/label_num")), c.shown);
        const int32_t before = game::PropUtil::Get_Ball();
        log.ids.clear();
        TapOn(kView, "btn_get");
        EXPECT_EQ(game::PropUtil::Get_Ball(), before + c.balls);
        EXPECT_EQ(log.Count(19), 1);
        EXPECT_EQ(harness->Text(W("labelparent/label_num")), c.shown);
        harness->Tap(W("btn_get"));  // a second press takes nothing more
        EXPECT_EQ(game::PropUtil::Get_Ball(), before + c.balls);
        harness->Close(kView);
        EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_RESULT_WELFARE_NUM, "0");
    }
}

TEST_F(ResultWelfareViewModuleTest, AfterTheGiftThePopupClosesItselfAndPostsFiftyThree) {
    harness->Open(kView);
    Count(5.5f);
    TapOn(kView, "btn_get");
    EXPECT_TRUE(Shown("sprite_light"));
    Count(1.0f);  // the icon's move
    EXPECT_TRUE(harness->IsOpen(kView));
    EXPECT_EQ(log.Count(53), 0);
    Count(2.7f);
    EXPECT_FALSE(harness->IsOpen(kView));
    EXPECT_EQ(log.Count(53), 1);
}

TEST_F(ResultWelfareViewModuleTest, ClosedFromOutsideItGrantsNothingAndTheDayCountStays) {
    harness->Open(kView);
    Count(5.5f);
    const int32_t before = game::PropUtil::Get_Ball();
    harness->Close(kView);
    Count(3.0f);
    EXPECT_EQ(game::PropUtil::Get_Ball(), before);
    EXPECT_EQ(log.Count(53), 0);
    EXPECT_EQ(Opened(), 1);
    harness->Open(kView);  // a fresh popup, counting from the full length again
    EXPECT_EQ(Opened(), 2);
    EXPECT_FALSE(welfareData->CanShowToday());
    EXPECT_FALSE(Shown("btn_get"));
    EXPECT_TRUE(Shown("progress"));
    EXPECT_FALSE(welfare->adShown());
}

}  // namespace
}  // namespace resulttest
