/*
 * Shows rewarded videos for the result scenes and checks what their callbacks grant: revives,
 * shields, the stored revive window and the day's shield count. Watch sends a video straight
 * through the ad policy, while the card test reaches it by tapping on the open page. Expected
 * values are differences from counts read before the video, or window texts built from the test
 * clock. The later tests keep the page open, so the reward also has to reach the card and play its
 * mark.
 */
#include "ResultFixture.h"

#include "ball/props/PropsShield.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "persistence/EncodeConfig.h"
#include "run/RunClock.h"

namespace resulttest {
namespace {

using Scene = game::ADUtils::AD_SENCE;
using game::EncodeConfig;

// The value under this key is text in two parts, the UTC ticks of the window and the number of
// videos counted in it, such as "0,0" before the first video.
constexpr const char* kWindow = "KEY_ARCHIVING_Result_SHOW_AD_TIME";

class ResultVideoRewardTest : public ResultFixture {
protected:
    // Time is set after the base fixture, so a window written by a callback can be compared tick
    // for tick with the clock the test reads afterwards.
    void SetUp() override {
        ResultFixture::SetUp();
        engine::Clock::SetNowForTests(engine::DateTime(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc));
        engine::AdMediation::Initialize();
    }
    // A rewarded video of the scene shown through the ad policy and watched to its end or not.
    void Watch(Scene scene, bool toTheEnd) {
        // The outcome applies to the next video, so it has to be scripted before showAd asks for
        // one.
        engine::AdMediation::ScriptNextVideo(toTheEnd ? engine::AdMediation::VideoOutcome::Rewarded
                                                      : engine::AdMediation::VideoOutcome::Closed);
        game::ADUtils::showAd(scene, game::ADUtils::AD_TYPE::TYPE_AD_VIDEO);
        // The frames let the video's end reach the reward callback before the caller checks
        // anything.
        harness->Step(3);
    }
    static int64_t Now() { return game::RunClock::Now().Ticks(); }  // the window is kept in UTC ticks
    // A missing key reads as "0,0", the same text the tests store for a window without videos.
    static std::string Window() { return EncodeConfig::GetConfigUnecode(kWindow, "0,0"); }
};

TEST_F(ResultVideoRewardTest, TheReviveVideoGrantsTwoRevivesAndCountsItsTwentyFourHourWindow) {
    struct Case {
        const char* name;
        // Both texts come from functions because they depend on the clock: stored runs just before
        // the video and after runs once it has been watched.
        std::function<std::string()> stored;  // before the video
        std::function<std::string()> after;
    };
    // Ticks are the unit of the stored window, so Now() - 3 * hour is directly a window written
    // three hours ago.
    const int64_t hour = engine::TimeSpan::FromHours(1.0).Ticks();
    const Case cases[] = {
        {"first ever", [] { return std::string("0,0"); }, [] { return std::to_string(Now()) + ",1"; }},
        {"within the window, below the limit", [hour] { return std::to_string(Now() - 3 * hour) + ",1"; },
         [] { return std::to_string(Now()) + ",2"; }},
        {"within the window, at the limit", [hour] { return std::to_string(Now() - 3 * hour) + ",2"; },
         [hour] { return std::to_string(Now() - 3 * hour) + ",2"; }},
        {"25 hours later", [hour] { return std::to_string(Now() - 25 * hour) + ",2"; },
         [] { return std::to_string(Now()) + ",1"; }},
        {"unreadable", [] { return std::string("soon,x"); }, [] { return std::to_string(Now()) + ",1"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EncodeConfig::SetConfigUnecode(kWindow, c.stored());
        // Grants add up over the cases, so each case measures from its own starting count.
        const int32_t revives = game::PropUtil::Get_Fuhuo();
        Watch(Scene::SCENCE_RESULT_FUHUO_2, true);  // the page is closed: grants and window only
        EXPECT_EQ(Window(), c.after());
        // Two revives come in every case, even at the limit: there the window text stays as it
        // was, but the video still pays.
        EXPECT_EQ(game::PropUtil::Get_Fuhuo(), revives + 2);
    }
}

// The callback writes the window and the list reads it on one clock: two videos fill it for 24
// hours, no more and no less, whatever the zone was at the videos and is at the result.
TEST_F(ResultVideoRewardTest, TheReviveWindowLastsTwentyFourHoursAcrossTimeZones) {
    using Item = game::ResultNormalViewModule::eRecommendItem;
    const engine::DateTime start(2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    // Offsets 16 hours apart would expose a window kept in local time: from -7 to 9, 23 hours
    // would look like 39 and offer the card too early; from 9 to -7, 24.5 would look like 8.5 and
    // withhold it. The last pair keeps the zone unchanged.
    for (const auto& [writtenIn, readIn] : std::vector<std::pair<double, double>>{{-7.0, 9.0}, {9.0, -7.0}, {-7.0, -7.0}}) {
        SCOPED_TRACE(engine::Format("videos at UTC{0}, result at UTC{1}", writtenIn, readIn));
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(writtenIn));
        engine::Clock::SetNowForTests(start);
        // The previous pair leaves the window full, so it is emptied before the two videos are
        // counted again.
        EncodeConfig::SetConfigUnecode(kWindow, "0,0");
        Watch(Scene::SCENCE_RESULT_FUHUO_2, true);
        Watch(Scene::SCENCE_RESULT_FUHUO_2, true);
        EXPECT_EQ(Window(), std::to_string(start.Ticks()) + ",2");
        engine::Clock::SetLocalOffsetForTests(engine::TimeSpan::FromHours(readIn));
        // The two times lie on either side of the 24 hour limit, and the page is opened anew for
        // each because the offer is checked on a fresh list.
        for (const auto& [hoursLater, offered] : std::vector<std::pair<double, bool>>{{23.0, false}, {24.5, true}}) {
            engine::Clock::SetNowForTests(start + engine::TimeSpan::FromHours(hoursLater));
            EndRun(40);
            harness->Open("ResultNormalViewModule");
            EXPECT_EQ(page->recommendItems().contains(Item::ReviveAd), offered) << hoursLater << " hours later";
            harness->Close("ResultNormalViewModule");
        }
    }
}

TEST_F(ResultVideoRewardTest, TheShieldVideoGrantsOneShieldAndUsesUpOneOfTheDaysVideos) {
    // The count goes down by one but stops at zero: 3 becomes 2, and 0 stays 0 while the shield is
    // still granted.
    for (const auto& [before, after] : std::vector<std::pair<int32_t, int32_t>>{{3, 2}, {0, 0}}) {
        engine::PlayerPrefs::SetInt("key_show_shield_ad_count", before);
        const int32_t shields = game::PropsShield::ShieldLeft();
        Watch(Scene::SCENCE_RESULT_SHIED, true);
        // The fallback of -1 keeps a missing key from passing as zero videos left.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("key_show_shield_ad_count", -1), after);
        EXPECT_EQ(game::PropsShield::ShieldLeft(), shields + 1);
    }
}

TEST_F(ResultVideoRewardTest, ScenesThirteenAndFourteenAndFailedVideosGrantNothing) {
    // Known starting values make an unwanted write visible in the checks at the end.
    EncodeConfig::SetConfigUnecode(kWindow, "0,0");
    engine::PlayerPrefs::SetInt("key_show_shield_ad_count", 3);
    const int32_t revives = game::PropUtil::Get_Fuhuo();
    const int32_t shields = game::PropsShield::ShieldLeft();
    // These two scenes are watched to the end and still pay nothing; the two after them are paying
    // scenes whose video is closed early.
    Watch(Scene::SCENCE_RESULT_SHIED_2, true);
    Watch(Scene::SCENCE_RESULT_FUHUO_3, true);
    Watch(Scene::SCENCE_RESULT_FUHUO_2, false);
    Watch(Scene::SCENCE_RESULT_SHIED, false);
    EXPECT_EQ(game::PropUtil::Get_Fuhuo(), revives);
    EXPECT_EQ(game::PropsShield::ShieldLeft(), shields);
    EXPECT_EQ(Window(), "0,0");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("key_show_shield_ad_count", -1), 3);
}

TEST_F(ResultVideoRewardTest, ARewardWhileTheCardIsShownMarksItAndTakesItsButton) {
    game::ResultNeighbours::ShieldVideoDailyFlag = [] { return true; };
    engine::PlayerPrefs::SetInt("key_show_shield_ad_count", 3);
    using Item = game::ResultNormalViewModule::eRecommendItem;
    struct Case {
        Item item;
        // One text serves two checks: it is what the label must show, and std::stoi turns "+2"
        // into the 2 items that must have been added.
        const char* added;
        int32_t (*held)();
    };
    const Case cases[] = {{Item::ReviveAd, "+2", [] { return game::PropUtil::Get_Fuhuo(); }},
                          {Item::ShieldAd, "+1", [] { return game::PropsShield::ShieldLeft(); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.added);
        EndRun(40);
        harness->Open("ResultNormalViewModule");
        engine::GameObject* card = page->recommendItems().at(c.item).Get();
        ASSERT_NE(card, nullptr);
        engine::GameObject* button = card->transform()->Find("btn_item")->gameObject();
        const int32_t before = c.held();
        // The list of shown videos carries over from the first case to the second, so only its
        // growth is compared.
        const size_t shown = engine::AdMediation::Shown().size();
        ASSERT_TRUE(TapInList(*button));  // the card's tap shows the video
        EXPECT_EQ(engine::AdMediation::Shown().size(), shown + 1);
        harness->TapAt(engine::UITouchDriver::ScreenPointOf(*button, *harness->camera()));  // a second shows none
        harness->Step(3);
        EXPECT_EQ(engine::AdMediation::Shown().size(), shown + 1);
        // The amount is granted once although the button was tapped twice.
        EXPECT_EQ(c.held(), before + std::stoi(c.added));
        engine::GameObject* add = card->transform()->Find("btn_item/pt_label_add/label_add")->gameObject();
        EXPECT_TRUE(add->activeSelf());
        EXPECT_EQ(add->GetComponent<engine::UILabel>()->text, c.added);
        EXPECT_FALSE(card->transform()->Find("btn_item/corner_icon")->gameObject()->activeSelf());
        EXPECT_FALSE(button->GetComponent<engine::UIButton>()->isEnabled());
        harness->Seconds(2.0f);  // the label's tween group ends: the mark goes
        EXPECT_FALSE(add->activeSelf());
        harness->Close("ResultNormalViewModule");
        harness->Step(1);
    }
}

// The reward mark moves over the frames: the badge pops in and stays, the "+n" label rises and
// fades until its group ends and hides it.
TEST_F(ResultVideoRewardTest, TheRewardMarksBadgePopsInAndItsLabelRisesAndFadesAway) {
    EndRun(40);
    harness->Open("ResultNormalViewModule");
    using Item = game::ResultNormalViewModule::eRecommendItem;
    engine::GameObject* card = page->recommendItems().at(Item::ReviveAd).Get();
    ASSERT_NE(card, nullptr);
    engine::Transform* badge = card->transform()->Find("btn_item/pt_sprite_add");
    engine::Transform* add = card->transform()->Find("btn_item/pt_label_add/label_add");
    ASSERT_TRUE(badge != nullptr && add != nullptr);
    EXPECT_FLOAT_EQ(badge->localScale().x, 0.0f) << "unseen before the reward";
    Watch(Scene::SCENCE_RESULT_FUHUO_2, true);
    // Watch has already stepped a few frames, so the label may be moving; the later checks ask
    // only for higher and fainter than here.
    const float y = add->localPosition().y;
    const float alpha = add->GetComponent<engine::UILabel>()->alpha();
    // At 0.15 s the badge must be caught between unseen and full size, which a badge that simply
    // appears would fail.
    harness->Seconds(0.15f);
    EXPECT_GT(badge->localScale().x, 0.0f);
    EXPECT_LT(badge->localScale().x, 1.0f);
    // About 0.4 s after the reward the badge is at full size while the label is still on its way.
    harness->Seconds(0.25f);
    EXPECT_FLOAT_EQ(badge->localScale().x, 1.0f);
    EXPECT_GT(add->localPosition().y, y);
    EXPECT_LT(add->GetComponent<engine::UILabel>()->alpha(), alpha);
    EXPECT_TRUE(add->gameObject()->activeSelf());
    // By about 1.1 s the label's group has ended and hidden it.
    harness->Seconds(0.7f);
    EXPECT_FALSE(add->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(badge->localScale().x, 1.0f) << "the badge stays";
}

}  // namespace
}  // namespace resulttest
