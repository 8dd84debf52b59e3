/*
 * Runs the leaderboard page, and a few neighbouring social pages, against canned service answers
 * keyed by protocol number. An answer has to be in place before the open or tap that sends the
 * request, and Served(n) counts requests over the whole test, so the fixture's own opening is
 * number one. Clock, native calls and stored settings are shared state, which is why SetUp puts
 * them into a known condition before the page opens. The tests then read the result from rows,
 * dialogs, stored values and recorded native calls.
 */
#include "meta/social/LeaderboardViewModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/device/NativeSdk.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UIPanel.h"
#include "meta/social/SocialFixture.h"
#include "meta/social/DialogChoiceCountryViewModule.h"
#include "meta/social/SingleLeaderboardViewModule.h"
#include "support/pages/TemplateVariant.h"
#include "platform/NativeUtils.h"
#include "run/MenuViewOptions.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Score and name follow from the rank, so a row can be recognised after its trip through the page:
// rank 12345 gives the name "N12345" and the score 12385.
Json Entry(const std::string& userId, int rank) {
    return {{"user_id", userId}, {"pic", "US"},    {"name", std::string("N").append(std::to_string(rank))}, {"global_num", rank},
            {"score", 40 + rank}, {"diamonds", 3}, {"crown", 1}};
}

// Each test starts with the page open on five rows, one request already spent, and the clock
// standing at 01:00:00 UTC.
class LeaderboardViewModuleTest : public testing::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        engine::NativeSdk::ResetForTests();
        NativeUtils::ResetForTests();
        // The clock stands still until a test moves it, so the wait between refreshes depends on
        // set times and not on how fast the test runs.
        engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 1, 0, 0, engine::DateTimeKind::Utc));
        // The page finds the player's own row by this id, so it has to be stored before the page
        // opens.
        StoreUserId("me");
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_DATA, "{}");  // not the first list
        // Ranks 1, 2 and 3, then a jump to 12345 and 12346. The own row is thus neither first nor
        // last, and its rank is long enough to be shortened to "12.3K".
        Json list = Json::array();
        for (int rank : {1, 2, 3}) {
            list.push_back(Entry(std::string("p").append(std::to_string(rank)), rank));
        }
        list.push_back(Entry("me", 12345));
        list.push_back(Entry("p9", 12346));
        Answer(100006, Json{{"res_code", "0"}, {"protocol_ver", "100006"},
                            {"data", {{"rankcode", "0"}, {"rankList", list}}}}.dump());
        harness->Open("LeaderboardViewModule");
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // page.
        ASSERT_TRUE(Served(1));
        page = View<LeaderboardViewModule>("LeaderboardViewModule");
    }
    void TearDown() override {
        engine::Clock::SetNowForTests(std::nullopt);
        engine::NativeSdk::ResetForTests();
        SocialFixture::TearDown();
    }

    // Borrowed from the view registry, not owned. One test still reads it after the page has
    // closed, so the module must outlive its open view.
    LeaderboardViewModule* page = nullptr;
};

// The list's clip spans the screen's width and its height less 320 above and 130 below.
TEST_F(LeaderboardViewModuleTest, TheListIsFittedBetweenTheHeaderAndTheFooter) {
    engine::GameObject* scroll = harness->Find("LeaderboardUI/content/Scroll View");
    ASSERT_NE(scroll, nullptr);
    const auto* panel = scroll->GetComponent<engine::UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->baseClipRegion.z, static_cast<float>(engine::Screen::width()));
    // The clip height is what the two margins leave: a screen height of 1920 would give 1470.
    EXPECT_FLOAT_EQ(panel->baseClipRegion.w, static_cast<float>(engine::Screen::height()) - 320.0f - 130.0f);
}

TEST_F(LeaderboardViewModuleTest, OnATallScreenTheHeaderGrowsAndTheContentMovesDown) {
    // The page is closed and opened again so that its layout is worked out under the new
    // resolution; the second opening also asks the service again, hence Served(2).
    harness->Close("LeaderboardViewModule");
    engine::Screen::SetResolution(1080, 2160);
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(2));
    EXPECT_EQ(Part<engine::UIWidget>("LeaderboardViewModule", "title_bg")->height(), 310);
    // The header's content and the list both end at -90, while the tips line between them ends at
    // -370; x stays at 0 for all three.
    for (auto [part, y] : {std::pair{"title_content", -90.0f}, {"tips", -370.0f}, {"content", -90.0f}}) {
        const engine::Vector3 at = Object("LeaderboardViewModule", part)->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, 0.0f) << part;
        EXPECT_FLOAT_EQ(at.y, y) << part;
    }
}

// The wait runs from the last accepted refresh. Opening the page at the same instant does not
// start it, and exactly ten seconds (01:00:00 to 01:00:10) is still too soon.
TEST_F(LeaderboardViewModuleTest, RefreshesAreRefusedOfflineAndWithinTenSeconds) {
    ASSERT_EQ(page->Rows().size(), 5u);
    TapOn("LeaderboardViewModule", "tips/refresh");  // the first one is always allowed
    ASSERT_TRUE(Served(2));
    engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 1, 0, 10, engine::DateTimeKind::Utc));
    TapOn("LeaderboardViewModule", "tips/refresh");
    EXPECT_EQ(DialogText(), Text(200));
    // Closed so that the next DialogText reads the dialog of the next refusal.
    harness->Close("DialogYesViewModule");
    online = false;
    // Thirty seconds are past the wait, so being offline is the one reason left for a refusal.
    engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 1, 0, 30, engine::DateTimeKind::Utc));
    TapOn("LeaderboardViewModule", "tips/refresh");
    EXPECT_EQ(DialogText(), Text(46));
    harness->Close("DialogYesViewModule");
    online = true;
    // Accepted at the same 01:00:30, which shows that a refusal for being offline does not start a
    // new wait.
    TapOn("LeaderboardViewModule", "tips/refresh");
    ASSERT_TRUE(Served(3));
    // One opening and two accepted refreshes; neither refusal reached the service.
    EXPECT_EQ(RequestCount(), 3u);
}

// A refresh the service does not answer shows the last good list; with none kept, the failure
// dialog, whose button takes the home page back to its home tab.
TEST_F(LeaderboardViewModuleTest, AFailedRefreshShowsTheKeptListElseTheFailureDialog) {
    // Collects each tab asked for, in order. It listens from before the first refresh, so the
    // final comparison also proves that showing the kept list asks for no tab.
    struct TabLog : IEventHandler {
        void HandleEvent(const EventMessage& message) override { tabs.push_back(message.PayloadAs<TabNames>()); }
        std::vector<TabNames> tabs;
    } tabLog;
    auto& events = Singleton<EventDispatcher>::GetInstance();
    events.AddListener(LocalMessageType::CC_REFRESH_TABNAME, &tabLog);
    // Two rows against the five on the page, so a size of 2 can come only from the kept list.
    const Json kept = Json::array({Entry("p1", 1), Entry("me", 2)});
    // The kept value is a whole answer with its codes, not the bare list of rows.
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_DATA,
                                   Json{{"res_code", "0"}, {"protocol_ver", "100006"},
                                        {"data", {{"rankcode", "0"}, {"rankList", kept}}}}.dump());
    answers.clear();  // the service fails every request from here on
    TapOn("LeaderboardViewModule", "tips/refresh");
    ASSERT_TRUE(Served(2));
    ASSERT_EQ(page->Rows().size(), 2u);
    // The own row is the same object as the one in the list, not a second copy.
    EXPECT_EQ(page->OwnRow(), page->Rows()[1].get());
    EXPECT_FALSE(DialogOpen());
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));

    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_DATA, "");
    // A minute later, because within ten seconds the tap would bring up the waiting dialog and
    // never reach the service.
    engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 1, 1, 0, engine::DateTimeKind::Utc));
    TapOn("LeaderboardViewModule", "tips/refresh");
    ASSERT_TRUE(Served(3));
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogText(), Text(201));
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    TapOn("DialogYesViewModule", "yesButton");
    events.RemoveListener(LocalMessageType::CC_REFRESH_TABNAME, &tabLog);
    EXPECT_EQ(tabLog.tabs, std::vector<TabNames>{TabNames::Home});
}

TEST_F(LeaderboardViewModuleTest, HelpShowsBothTextsInTheTallDialog) {
    TapOn("LeaderboardViewModule", "tips/wenhao");
    // The thirteen spaces indent the first text only; the second starts at the margin after an
    // empty line.
    EXPECT_EQ(DialogText(), std::string(13, ' ') + Text(203) + " \n\n" + Text(204));
}

TEST_F(LeaderboardViewModuleTest, SharingSendsTheFirstTheOwnAndTheLastRowToTheNativeSide) {
    page->OnClickShare();
    EXPECT_FALSE(Object("LeaderboardViewModule", "share")->activeSelf());  // not in the picture
    // The capture ends only after a frame is drawn. Its end brings the button back and makes the
    // native call, so both are checked after these steps.
    harness->Step(2);
    EXPECT_TRUE(Object("LeaderboardViewModule", "share")->activeSelf());
    const auto calls = engine::NativeSdk::CallsOf("clickShareBtn");
    ASSERT_EQ(calls.size(), 1u);
    const std::vector<std::string>& args = calls[0].args;
    ASSERT_EQ(args.size(), 6u);
    EXPECT_EQ(args[0], "1");
    EXPECT_EQ(args[1], "3");
    EXPECT_EQ(args[2], Text(192));
    // The rank goes into the sentence in its short form, one decimal and a K: 12345 becomes
    // "12.3K".
    EXPECT_EQ(args[3], engine::Format(Text(205), std::string("12.3K")));
    EXPECT_EQ(args[4], engine::Application::persistentDataPath() + "/Leaderboard_Screenshot.png");
    const Json sent = Json::parse(args[5]);
    EXPECT_EQ(sent["myId"], "me");
    // Of the five rows, those at index 0, 3 and 4 are sent.
    ASSERT_EQ(sent["data"].size(), 3u);
    EXPECT_EQ(sent["data"][0]["user_id"], "p1");
    EXPECT_EQ(sent["data"][1]["user_id"], "me");
    // The rank arrives as a number and leaves as short text; the score also leaves as text but
    // keeps all its digits, here "12385".
    EXPECT_EQ(sent["data"][1]["global_num"], "12.3K");
    EXPECT_EQ(sent["data"][1]["score"], std::to_string(40 + 12345));
    EXPECT_EQ(sent["data"][2]["user_id"], "p9");
}

// With the own row on top, first and own would be the same row, so the top three go out instead.
// The list has four rows to show that the last one, p4, is left out.
TEST_F(LeaderboardViewModuleTest, SharingWithTheOwnRowFirstSendsTheFirstThreeAndWithoutAnOwnRowNothing) {
    const auto answer = [](const Json& list) {
        return Json{{"res_code", "0"}, {"protocol_ver", "100006"}, {"data", {{"rankcode", "0"}, {"rankList", list}}}}.dump();
    };
    Answer(100006, answer(Json::array({Entry("me", 1), Entry("p2", 2), Entry("p3", 3), Entry("p4", 4)})));
    TapOn("LeaderboardViewModule", "tips/refresh");
    ASSERT_TRUE(Served(2));
    TapOn("LeaderboardViewModule", "share");
    harness->Step(2);
    auto calls = engine::NativeSdk::CallsOf("clickShareBtn");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].args.size(), 6u);
    const Json sent = Json::parse(calls[0].args[5]);
    ASSERT_EQ(sent["data"].size(), 3u);
    EXPECT_EQ(sent["data"][0]["user_id"], "me");
    EXPECT_EQ(sent["data"][1]["user_id"], "p2");
    EXPECT_EQ(sent["data"][2]["user_id"], "p3");

    Answer(100006, answer(Json::array({Entry("p1", 1), Entry("p2", 2), Entry("p3", 3)})));
    // Moved past the ten seconds since the refresh above, otherwise this one would be refused and
    // the old list would stay.
    engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 31, 1, 1, 0, engine::DateTimeKind::Utc));
    TapOn("LeaderboardViewModule", "tips/refresh");
    ASSERT_TRUE(Served(3));
    ASSERT_EQ(page->OwnRow(), nullptr);
    TapOn("LeaderboardViewModule", "share");
    harness->Step(2);
    // Still the one call from the first share: without an own row the tap adds none, and the
    // button ends up visible.
    EXPECT_EQ(engine::NativeSdk::CallsOf("clickShareBtn").size(), 1u);
    EXPECT_TRUE(Object("LeaderboardViewModule", "share")->activeSelf());
}

TEST_F(LeaderboardViewModuleTest, ACaptureThatEndsAfterThePageClosedSendsNothing) {
    page->OnClickShare();
    // Closing between the request for the capture and its end is the point here: the capture still
    // finishes, but must find no page to report for.
    harness->Close("LeaderboardViewModule");
    harness->Step(2);
    EXPECT_TRUE(engine::NativeSdk::CallsOf("clickShareBtn").empty());
    // Closing drops the own row, so the module holds no row of a page that is gone.
    EXPECT_EQ(page->OwnRow(), nullptr);
}

using SocialPagesTest = testing::SocialFixture;

// A level's board the service refuses, with nothing kept: the failure dialog, whose button closes
// that board.
TEST_F(SocialPagesTest, TheFailureDialogOfALevelsBoardClosesThatBoard) {
    StoreUserId("me");
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEADERBOARD_NAME, "Ann");
    // The board asks this function which level it is for, so it is set before the opening.
    SingleLeaderboardViewModule::CurrentLevel = [] { return 2; };
    // A code other than "0" counts as a failure although an answer did come, unlike the main
    // board's test, where the service answers nothing.
    Answer(100008, R"({"res_code":"7","protocol_ver":"100008","data":{"rankList":[]}})");
    harness->Open("SingleLeaderboardViewModule");
    ASSERT_TRUE(Served(1));
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogText(), Text(201));
    // The board stays open beneath the dialog; it is the button that closes it.
    ASSERT_TRUE(views->IsViewOpen("SingleLeaderboardViewModule"));
    TapOn("DialogYesViewModule", "yesButton");
    EXPECT_FALSE(views->IsViewOpen("SingleLeaderboardViewModule"));
}

// Without a service user id the dialog still keeps the name as pending and closes; nothing is
// sent until an id exists.
TEST_F(SocialPagesTest, ANameConfirmedWithoutAUserIdIsKeptPendingAndNotSent) {
    harness->Open("DialogChangeNameViewModule");
    Part<engine::UIInput>("DialogChangeNameViewModule", "Input")->SetValue("Zed");
    TapOn("DialogChangeNameViewModule", "yesButton");
    EXPECT_FALSE(views->IsViewOpen("DialogChangeNameViewModule"));
    // The next request the service sees is the board's own.
    StoreUserId("me");
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(1));
    // The first request on record is the board's, so confirming the name sent nothing, neither at
    // once nor when the board opened.
    EXPECT_EQ(RequestAt(0).headers["pv"], "100006");
    EXPECT_EQ(Plain(EncodeConfig::Key::KEY_LEADERBOARD_NAME), "Zed");
    // No country was chosen in the dialog, so "Default" is stored beside the name.
    EXPECT_EQ(Plain(EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE), "Default");
    EXPECT_EQ(Plain(EncodeConfig::Key::KEY_CHANGE_USERNAME_SUCCESS), "0");
}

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
        // A log of its own for each case, hiding the fixture's, so the count of 1 belongs to this
        // page alone.
        engine::LogCapture log;
        {
            // The template is unreadable only while this object lives; the block ends before the
            // second opening, which must succeed.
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
    for (const pages::PartMissing& c :
         {pages::PartMissing{"DialogChoiceCountryViewModule", DialogChoiceCountryViewModule::kTemplate,
                             "DialogChoiceCountry", "All_close"},
          pages::PartMissing{"SingleLeaderboardViewModule", SingleLeaderboardViewModule::kTemplate,
                             "SingleLeaderboardUI", "wenhao"}}) {
        SCOPED_TRACE(c.page);
        const pages::PartMissingOutcome outcome = pages::TryWithout(*harness, c);
        EXPECT_FALSE(outcome.open);
        // Two reports show that a failed opening is not remembered: a further try fails and is
        // reported again.
        EXPECT_EQ(outcome.reports, 2);
        EXPECT_EQ(outcome.copies, 0);
        EXPECT_EQ(views->GetViewObject(c.page), nullptr);
    }
}

}  // namespace
}  // namespace game
