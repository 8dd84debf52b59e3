#include "meta/social/LeaderboardViewModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/NativeSdk.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UIPanel.h"
#include "meta/social/SocialFixture.h"
#include "meta/social/DialogChoiceCountryViewModule.h"
#include "meta/social/SingleLeaderboardViewModule.h"
#include "support/pages/TemplateVariant.h"
#include "platform/NativeUtils.h"

namespace game {
namespace {

using Json = nlohmann::json;

Json Entry(const std::string& userId, int rank) {
    return {{"user_id", userId}, {"pic", "US"},    {"name", std::string("N").append(std::to_string(rank))}, {"global_num", rank},
            {"score", 40 + rank}, {"diamonds", 3}, {"crown", 1}};
}

class LeaderboardViewModuleTest : public testing::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        engine::NativeSdk::ResetForTests();
        NativeUtils::ResetForTests();
        engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 1, 0, 0, engine::DateTimeKind::Utc));
        StoreUserId("me");
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_DATA, "{}");  // not the first list
        Json list = Json::array();
        for (int rank : {1, 2, 3}) {
            list.push_back(Entry(std::string("p").append(std::to_string(rank)), rank));
        }
        list.push_back(Entry("me", 12345));
        list.push_back(Entry("p9", 12346));
        Answer(100006, Json{{"res_code", "0"}, {"protocol_ver", "100006"},
                            {"data", {{"rankcode", "0"}, {"rankList", list}}}}.dump());
        harness->Open("LeaderboardViewModule");
        ASSERT_TRUE(Served(1));
        page = View<LeaderboardViewModule>("LeaderboardViewModule");
    }
    void TearDown() override {
        engine::Clock::SetNowForTests(std::nullopt);
        engine::NativeSdk::ResetForTests();
        SocialFixture::TearDown();
    }

    LeaderboardViewModule* page = nullptr;
};

// The list's clip spans the screen's width and its height less 320 above and 130 below.
TEST_F(LeaderboardViewModuleTest, TheListIsFittedBetweenTheHeaderAndTheFooter) {
    engine::GameObject* scroll = harness->Find("LeaderboardUI/content/Scroll View");
    ASSERT_NE(scroll, nullptr);
    const auto* panel = scroll->GetComponent<engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->baseClipRegion.z, static_cast<float>(engine::Screen::width()));
    EXPECT_FLOAT_EQ(panel->baseClipRegion.w, static_cast<float>(engine::Screen::height()) - 320.0f - 130.0f);
}

TEST_F(LeaderboardViewModuleTest, RefreshesAreRefusedOfflineAndWithinTenSeconds) {
    ASSERT_EQ(page->Rows().size(), 5u);
    TapOn("LeaderboardViewModule", "tips/refresh");  // the first one is always allowed
    ASSERT_TRUE(Served(2));
    engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 1, 0, 10, engine::DateTimeKind::Utc));
    TapOn("LeaderboardViewModule", "tips/refresh");
    EXPECT_EQ(DialogText(), Text(200));
    harness->Close("DialogYesViewModule");
    online = false;
    engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 1, 0, 30, engine::DateTimeKind::Utc));
    TapOn("LeaderboardViewModule", "tips/refresh");
    EXPECT_EQ(DialogText(), Text(46));
    harness->Close("DialogYesViewModule");
    online = true;
    TapOn("LeaderboardViewModule", "tips/refresh");
    ASSERT_TRUE(Served(3));
    EXPECT_EQ(RequestCount(), 3u);
}

TEST_F(LeaderboardViewModuleTest, HelpShowsBothTextsInTheTallDialog) {
    TapOn("LeaderboardViewModule", "tips/wenhao");
    EXPECT_EQ(DialogText(), std::string(13, ' ') + Text(203) + " \n\n" + Text(204));
}

TEST_F(LeaderboardViewModuleTest, SharingSendsTheFirstTheOwnAndTheLastRowToTheNativeSide) {
    page->OnClickShare();
    EXPECT_FALSE(Object("LeaderboardViewModule", "share")->activeSelf());  // not in the picture
    harness->Step(2);
    EXPECT_TRUE(Object("LeaderboardViewModule", "share")->activeSelf());
    const auto calls = engine::NativeSdk::CallsOf("clickShareBtn");
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<std::string>& args = calls[0].args;
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[0], "1");
    EXPECT_EQ(args[1], "3");
    EXPECT_EQ(args[2], Text(192));
    EXPECT_EQ(args[3], engine::Format(Text(205), std::string("12.3K")));
    EXPECT_EQ(args[4], engine::Application::persistentDataPath() + "/Leaderboard_Screenshot.png");
    const Json sent = Json::parse(args[5]);
    EXPECT_EQ(sent["myId"], "me");
    ASSERT_EQ(sent["data"].size(), 3u);
    EXPECT_EQ(sent["data"][0]["user_id"], "p1");
    EXPECT_EQ(sent["data"][1]["user_id"], "me");
    EXPECT_EQ(sent["data"][1]["global_num"], "12.3K");
    EXPECT_EQ(sent["data"][1]["score"], std::to_string(40 + 12345));
    EXPECT_EQ(sent["data"][2]["user_id"], "p9");
}

TEST_F(LeaderboardViewModuleTest, ACaptureThatEndsAfterThePageClosedSendsNothing) {
    page->OnClickShare();
    harness->Close("LeaderboardViewModule");
    harness->Step(2);
    EXPECT_TRUE(engine::NativeSdk::CallsOf("clickShareBtn").empty());
    EXPECT_EQ(page->OwnRow(), nullptr);
}

using SocialPagesTest = testing::SocialFixture;

// A board or country list whose template cannot be made is reported by the registry and does not
// open, where it would open without its list and fail at the first row.
TEST_F(SocialPagesTest, APageWhoseTemplateCannotBeMadeIsReportedAndDoesNotOpen) {
    struct Case {
        const char* page;
        const char* templatePath;
    };
    for (const Case& c : {Case{"DialogChoiceCountryViewModule", DialogChoiceCountryViewModule::kTemplate},
                          Case{"SingleLeaderboardViewModule", SingleLeaderboardViewModule::kTemplate}}) {
        SCOPED_TRACE(c.page);
        engine::LogCapture log;
        {
            const pages::UnreadableTemplate unreadable(c.templatePath);
            harness->Open(c.page);
            EXPECT_FALSE(views->IsViewOpen(c.page));
            EXPECT_EQ(log.CountContaining(std::string("VWMG: ERROR: ") + c.page + ".OnCreate: no template at \"" +
                                          c.templatePath + "\""),
                      1);
        }
        harness->Open(c.page);  // made again, it opens
        EXPECT_TRUE(views->IsViewOpen(c.page));
        views->CloseView(c.page);
    }
}

// A template without one of a page's named parts: the registry reports the part, the page does
// not open, and no half-made copy stays in the scene, however often it is tried.
TEST_F(SocialPagesTest, APageTemplateWithoutANamedPartIsReportedAndLeavesNothingBehind) {
    struct Case {
        const char* page;
        const char* templatePath;
        const char* templateName;
        const char* part;
    };
    for (const Case& c : {Case{"DialogChoiceCountryViewModule", DialogChoiceCountryViewModule::kTemplate,
                               "DialogChoiceCountry", "All_close"},
                          Case{"SingleLeaderboardViewModule", SingleLeaderboardViewModule::kTemplate,
                               "SingleLeaderboardUI", "wenhao"}}) {
        SCOPED_TRACE(c.page);
        engine::LogCapture log;
        const pages::TemplateVariant variant(c.templatePath, c.part);
        harness->Open(c.page);
        harness->Open(c.page);
        harness->Step();
        EXPECT_FALSE(views->IsViewOpen(c.page));
        EXPECT_EQ(log.CountContaining(std::string(c.page) + ".OnCreate: The given key '" + c.part + "' was not present"),
                  2);
        EXPECT_EQ(pages::TemplateVariant::Instances(c.templateName), 0);
        EXPECT_EQ(views->GetViewObject(c.page), nullptr);
    }
}

}  // namespace
}  // namespace game
