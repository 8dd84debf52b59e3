/*
 * Drives the leaderboard pages and their dialogs against a local server with scripted answers. A
 * test stores the player's data, sets an answer for a protocol number, opens a page, waits until
 * the request is served and then checks rows, labels, dialogs and stored settings. Number 100004
 * asks for a user id, 100006 for the global list, 100007 changes name and country, and 100008
 * uploads a level result and returns its list. An answer stays in force until it is replaced, and
 * stored settings, including the cached lists, carry over between the steps of a test, so the
 * order of steps matters.
 */
#include "meta/social/LeaderboardManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/ContentFixture.h"
#include "content/DownloadChannels.h"
#include "engine/device/PngFile.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "level/WorldProgressStore.h"
#include "framework/UIHelper.h"
#include "meta/social/SocialFixture.h"

namespace game {
namespace {

using Json = nlohmann::json;
using Key = EncodeConfig::Key;

// Rank and score are JSON values, not numbers, so a test can send them as text or with a fraction.
// The rank goes under "global_num" in level lists too.
Json Entry(const std::string& userId, const Json& rank, const std::string& pic = "US", const Json& score = 50) {
    return {{"user_id", userId}, {"pic", pic},     {"name", "P " + userId}, {"global_num", rank},
            {"score", score},    {"diamonds", 10}, {"crown", 2},            {"multikill", 1}};
}

// Code and version default to texts, and a test can pass plain numbers instead; the pages are
// expected to accept both forms.
std::string LevelAnswer(const Json& list, const Json& code = "0", const Json& version = "100008") {
    return Json{{"res_code", code}, {"protocol_ver", version}, {"data", {{"rankList", list}}}}.dump();
}

std::string GlobalAnswer(const Json& list, const char* rankCode = "0") {
    // The rank code sits inside "data", beside the list, while "res_code" stays at the top. A null
    // pointer leaves it out altogether, which differs from sending a bad one.
    Json data{{"rankList", list}};
    if (rankCode != nullptr) {
        data["rankcode"] = rankCode;
    }
    return Json{{"res_code", "0"}, {"protocol_ver", "100006"}, {"data", data}}.dump();
}

class LeaderboardManagerTest : public testing::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // The hook reads the member when it is called, so a test may change the level after SetUp
        // as long as it does so before opening the page.
        SingleLeaderboardViewModule::CurrentLevel = [this] { return level; };
    }
    SingleLeaderboardViewModule* Single() { return View<SingleLeaderboardViewModule>("SingleLeaderboardViewModule"); }
    LeaderboardViewModule* Global() { return View<LeaderboardViewModule>("LeaderboardViewModule"); }
    // Opens the level's board and waits for its answer.
    void OpenLevel(size_t expectRequests = 1) {
        // Counted before opening, because opening is what sets off the requests. Two are expected
        // when a user id must be fetched or a pending name change resent before the upload.
        const size_t before = RequestCount();
        harness->Open("SingleLeaderboardViewModule");
        ASSERT_TRUE(Served(before + expectRequests));
    }
    // Reads the label from the row object itself, not by a page path, so it also works for rows
    // made at run time. The named child must exist and carry a UILabel.
    std::string RowText(engine::GameObject* row, const char* child) {
        engine::Transform* found = row->transform()->Find(child);
        return found->gameObject()->GetComponent<engine::UILabel>()->text;
    }

    // Several stored keys used below end in this number, such as the streak and the cached list of
    // level 2.
    int32_t level = 2;
};

TEST_F(LeaderboardManagerTest, TheLevelUploadCarriesItsFieldsInOrderWithTheServiceHeaders) {
    StoreUserId("u-1");
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "Ann");
    // Three comma-separated fields make a complete streak record; the last one, 7, is what the
    // upload sends as "multikill".
    EncodeConfig::setConfig("Key_Continuity_Pass_Level_2", "1,3,7");
    // The run is stored under 1 and comes out in the upload for level 2, so the store counts
    // levels from zero while the board counts from one.
    WorldProgressStore::RecordRun(1, 80, 10, 2, false);
    Answer(100008, LevelAnswer(Json::array({Entry("x", 1), Entry("u-1", 4)})));

    OpenLevel();

    const Request sent = RequestAt(0);
    // Compared as text, so the order of the fields counts too, and so does the type: the streak is
    // sent as text, the other results as numbers.
    EXPECT_EQ(sent.data, R"({"userid":"u-1","idType":"1","deviceId":"device-1","name":"Ann","id":2,)"
                         R"("score":80,"diamonds":10,"crown":2,"multikill":"7"})");
    EXPECT_EQ(sent.headers, (std::map<std::string, std::string>{{"pv", "100008"}, {"appid", "1"}, {"cv", ""},
                                                                {"sv", "1"}, {"aid", "device-1"}, {"ct", "1"},
                                                                {"mcc", ""}, {"id", "u-1"}, {"type", "1"}}));
    ASSERT_EQ(Single()->Rows().size(), 2u);
    EXPECT_EQ(LabelText("SingleLeaderboardViewModule", "MyItem/ranking"), "4");
    // The summary shows the stored best of the level, not the answer's numbers.
    EXPECT_EQ(LabelText("SingleLeaderboardViewModule", "MyItem/crown_number"), "2");
    EXPECT_EQ(LabelText("SingleLeaderboardViewModule", "MyItem/diamond_number"), "10");
    // This label settles where the summary comes from: the answer's own entry says 50, the stored
    // run 80. Crowns and diamonds are equal in both.
    EXPECT_EQ(LabelText("SingleLeaderboardViewModule", "MyItem/scroe_number"), "80");
    EXPECT_NE(Single()->OwnRow(), nullptr);
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    EXPECT_FALSE(views->IsViewOpen("DialogChangeNameViewModule"));  // a name is stored
    EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE), "US");      // taken from the own entry
    for (const auto& entry : log.Entries()) {
        // The quotes find the id as a JSON value; the device id may not appear in any form.
        EXPECT_EQ(entry.message.find("\"u-1\""), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("device-1"), std::string::npos) << entry.message;
    }
}

TEST_F(LeaderboardManagerTest, LevelAnswersAreShownCachedOrRefusedAsTheyDeserve) {
    StoreUserId("u-1");
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "Ann");
    // The cases run in sequence on one cache, so a row's expectation depends on the rows before
    // it.
    struct Case {
        const char* what;
        std::string answer;
        int rows;         // -1: the page shows no list
        bool cached;      // the answer replaced the cache
        bool failDialog;  // the load-failed dialog
    };
    const Json two = Json::array({Entry("a", 1), Entry("u-1", "3000000000")});
    // The bad code must come before the good answer, while nothing is cached, to bring up the
    // dialog. The wrong version comes after it: its own list has one entry, so two rows prove that
    // the cached list was shown. An empty list is still a good answer and replaces the cache. A
    // score of 4294967296 no longer fits 32 bits and spoils the whole answer, whereas a rank may
    // be that large.
    const std::vector<Case> cases = {
        {"malformed", "{\"res_code\":", -1, false, false},
        {"not an integer score", LevelAnswer(Json::array({Entry("a", 1, "US", 12.5)})), -1, false, false},
        {"score beyond 32 bits", LevelAnswer(Json::array({Entry("a", 1, "US", "4294967296")})), -1, false, false},
        {"bad code, nothing cached", LevelAnswer(two, "7"), -1, false, true},
        {"good, numbers as numbers", LevelAnswer(two, 0, 100008), 2, true, false},
        {"wrong version falls back to the cache", LevelAnswer(Json::array({Entry("a", 1)}), "0", "100006"), 2, false,
         false},
        {"empty list", LevelAnswer(Json::array()), 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Page and dialog are closed first, so that whatever is open afterwards belongs to this
        // case.
        harness->Close("SingleLeaderboardViewModule");
        harness->Close("DialogYesViewModule");
        const std::string before = EncodeConfig::GetConfigUnecode("KEY_SINGLE_LEADERBOARD_DATA_2", "");
        Answer(100008, c.answer);
        OpenLevel();
        if (c.rows < 0) {
            EXPECT_TRUE(Single()->Rows().empty());
            // A reading failure leaves the overlay to close itself.
            EXPECT_EQ(views->IsViewOpen("ProcessingViewModule"), !c.failDialog);
        } else {
            EXPECT_EQ(Single()->Rows().size(), static_cast<size_t>(c.rows));
        }
        const std::string after = EncodeConfig::GetConfigUnecode("KEY_SINGLE_LEADERBOARD_DATA_2", "");
        // The cache keeps the answer's text unchanged, which is why a plain comparison tells
        // whether it was replaced.
        EXPECT_EQ(after == c.answer, c.cached);
        if (!c.cached) {
            EXPECT_EQ(after, before);
        }
        EXPECT_EQ(DialogOpen(), c.failDialog);
        if (c.failDialog) {
            EXPECT_EQ(DialogText(), Text(201));
        }
    }
    EXPECT_TRUE(log.Contains("Parse User Exception = "));
}

TEST_F(LeaderboardManagerTest, BigRanksStayExactAndUnknownCountriesAreDropped) {
    StoreUserId("u-1");
    // A rank of 3000000000 lies above 2147483647, the largest 32-bit signed value, so it would be
    // damaged if read as one. The first picture text is no country code and must be emptied, since
    // codes are used to find flag files.
    Answer(100008, LevelAnswer(Json::array({Entry("u-1", "3000000000", "../../../etc/x"), Entry("b", 2, "GB")})));
    OpenLevel();
    ASSERT_EQ(Single()->Rows().size(), 2u);
    EXPECT_EQ(Single()->Rows()[0]->Data()->globalNum, 3000000000LL);
    EXPECT_EQ(Single()->Rows()[0]->Data()->pic, "");
    EXPECT_EQ(Single()->Rows()[1]->Data()->pic, "GB");
    // The row keeps the exact number; only the label is capped.
    EXPECT_EQ(LabelText("SingleLeaderboardViewModule", "MyItem/ranking"), "50000+");
    // The own entry normally supplies the stored country, but an emptied one must not be stored.
    EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE), "");
    // No stored name: the change-name dialog follows every good answer.
    EXPECT_TRUE(views->IsViewOpen("DialogChangeNameViewModule"));
}

TEST_F(LeaderboardManagerTest, WithoutAUserIdOneIsAskedForFirst) {
    // The id in this answer is used at once: the upload that follows carries u-5 in its header,
    // and the own row is found by it.
    Answer(100004, R"({"res_code":"0","data":{"userid":"u-5","idType":"2"}})");
    Answer(100008, LevelAnswer(Json::array({Entry("u-5", 9)})));
    OpenLevel(2);
    EXPECT_EQ(RequestAt(0).headers["pv"], "100004");
    EXPECT_EQ(RequestAt(0).data, R"({"deviceId":"device-1"})");
    EXPECT_EQ(RequestAt(1).headers["pv"], "100008");
    EXPECT_EQ(RequestAt(1).headers["id"], "u-5");
    ASSERT_NE(Single()->OwnRow(), nullptr);

    // Refused: the dialog of the global list shows and its confirm leaves the level page open.
    harness->Close("SingleLeaderboardViewModule");
    // Without a stored name the first good answer opened this dialog; it has to go before the
    // second part.
    harness->Close("DialogChangeNameViewModule");
    // Clearing the stored id makes the page ask for one again. As that is refused, no upload
    // follows and one request is expected instead of two.
    EncodeConfig::setConfig("KEY_USER_NET_ID", "");
    Answer(100004, R"({"res_code":"9"})");
    OpenLevel();
    EXPECT_EQ(DialogText(), Text(201));
    TapOn("DialogYesViewModule", "yesButton");
    EXPECT_TRUE(views->IsViewOpen("SingleLeaderboardViewModule"));
}

// A damaged streak leaves no record: the upload goes with an empty "data", and the service's
// refusal shows the kept list (none kept: the failure dialog).
TEST_F(LeaderboardManagerTest, AnUploadWithoutItsRecordIsSentWithEmptyData) {
    StoreUserId("u-1");
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "Ann");
    // Two fields instead of the three a record needs.
    EncodeConfig::setConfig("Key_Continuity_Pass_Level_2", "1,2");
    Answer(100008, LevelAnswer(Json::array(), "9"));
    OpenLevel();
    EXPECT_EQ(RequestAt(0).headers["pv"], "100008");
    // The request is still made, with the usual header but no body, so the server's refusal
    // decides what is shown.
    EXPECT_EQ(RequestAt(0).data, "");
    EXPECT_EQ(DialogText(), Text(201));
    EXPECT_TRUE(log.Contains("GetNewLevelScore e ="));

    harness->Close("DialogYesViewModule");
    harness->Close("SingleLeaderboardViewModule");
    // The refusing answer is still in force. With a list placed in the cache, the same refusal now
    // leads to one row instead of the dialog.
    EncodeConfig::SetConfigUnecode("KEY_SINGLE_LEADERBOARD_DATA_2", LevelAnswer(Json::array({Entry("a", 1)})));
    OpenLevel();
    EXPECT_EQ(RequestAt(1).data, "");
    EXPECT_EQ(Single()->Rows().size(), 1u);
    // A damaged streak is shown as 0.
    EXPECT_EQ(LabelText("SingleLeaderboardViewModule", "MyItem/continuity_number"), "0");
}

TEST_F(LeaderboardManagerTest, TheChangeNameDialogShowsTheStoredCountryAndForgetsAnUnconfirmedChoice) {
    harness->Open("DialogChangeNameViewModule");
    // The pointer is used again after the dialog was closed and reopened: the view object stays
    // the same, so its state has to be reset on opening.
    auto* dialog = View<DialogChangeNameViewModule>("DialogChangeNameViewModule");
    EXPECT_EQ(dialog->countryCode(), "Default");
    EXPECT_EQ(LabelText("DialogChangeNameViewModule", "Label_country_code"), "Default");
    EXPECT_EQ(Part<engine::UITexture>("DialogChangeNameViewModule", "icon")->texturePath, "Leaderboard/default");
    EXPECT_EQ(LabelText("DialogChangeNameViewModule", "Label_name"), Text(194) + ":");
    dialog->SetCountryCode("GB");  // no flag file: the picture hides, the code shows
    EXPECT_FALSE(Object("DialogChangeNameViewModule", "icon")->activeSelf());
    EXPECT_EQ(LabelText("DialogChangeNameViewModule", "Label_country_code"), "GB");
    // Closing without the yes button: neither the stored country nor the next opening may know of
    // GB.
    TapOn("DialogChangeNameViewModule", "All_close");
    EXPECT_FALSE(views->IsViewOpen("DialogChangeNameViewModule"));
    EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE), "");
    harness->Open("DialogChangeNameViewModule");
    EXPECT_EQ(dialog->countryCode(), "Default");
}

TEST_F(LeaderboardManagerTest, ALevelWithoutABoardClosesAtOnce) {
    level = 999;
    harness->Open("SingleLeaderboardViewModule");
    EXPECT_FALSE(views->IsViewOpen("SingleLeaderboardViewModule"));
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    // Some frames pass before counting, so a request started late would still be noticed.
    harness->Step(5);
    EXPECT_EQ(RequestCount(), 0u);
}

TEST_F(LeaderboardManagerTest, LevelRowsStandBelowOneAnotherWithAGapBeforeTheSixth) {
    StoreUserId("u-1");
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "Ann");
    Json list = Json::array();
    for (int i = 1; i <= 7; ++i) {
        list.push_back(Entry(std::string("p").append(std::to_string(i)), i));
    }
    Answer(100008, LevelAnswer(list));
    OpenLevel();
    ASSERT_EQ(Single()->Rows().size(), 7u);
    // Rows are 140 apart, with 40 more before the sixth: -270 - 4 * 140 = -830, then -830 - 180 =
    // -1010, then -1150. The dots appear in that wider gap, on the row with index 5.
    const std::vector<float> ys = {-270, -410, -550, -690, -830, -1010, -1150};
    for (size_t i = 0; i < ys.size(); ++i) {
        EXPECT_FLOAT_EQ(Single()->Rows()[i]->widgets().root->transform()->localPosition().y, ys[i]) << i;
        EXPECT_EQ(Single()->Rows()[i]->widgets().m_Dot_Dot->activeSelf(), i == 5) << i;
    }
}

// A level row's numbers turn gold when they reach the level's totals (level 2: 3 crowns, 20
// gems), a full run or a streak; below that they keep the row's black.
TEST_F(LeaderboardManagerTest, LevelRowNumbersTurnGoldAtTheLevelsTotals) {
    StoreUserId("u-1");
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "Ann");
    struct Case {
        int crown, diamonds, score, multikill;
        bool crownGold, diamondsGold, scoreGold, streakGold;
        const char* streak;
    };
    // The first row meets each limit exactly, the second stays one below, the third is at or
    // above. Its streak of 1500 is shown as 999, so the text is capped as well.
    const std::vector<Case> cases = {
        {3, 20, 100, 1, true, true, true, true, "1"},
        {2, 19, 99, 0, false, false, false, false, "0"},
        {4, 21, 100, 1500, true, true, true, true, "999"},
    };
    Json list = Json::array();
    for (size_t i = 0; i < cases.size(); ++i) {
        std::string name = "p";
        name += std::to_string(i);
        // Ranks run from 2 to 4, so no row holds first place and the colours have to come from the
        // numbers.
        Json entry = Entry(name, static_cast<int>(i) + 2, "US", cases[i].score);
        entry["crown"] = cases[i].crown;
        entry["diamonds"] = cases[i].diamonds;
        entry["multikill"] = cases[i].multikill;
        list.push_back(entry);
    }
    Answer(100008, LevelAnswer(list));
    OpenLevel();
    ASSERT_EQ(Single()->Rows().size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& w = Single()->Rows()[i]->widgets();
        // The colour is read from the label on the widget, so this checks what is displayed and
        // not a value kept beside it.
        const auto gold = [](const engine::Ref<engine::GameObject>& part) {
            return part->GetComponent<engine::UILabel>()->color() == SingleLeaderboardItem::kGold;
        };
        EXPECT_EQ(gold(w.m_Crowns), cases[i].crownGold);
        EXPECT_EQ(gold(w.m_Diamonds), cases[i].diamondsGold);
        EXPECT_EQ(gold(w.m_Score), cases[i].scoreGold);
        EXPECT_EQ(gold(w.m_Continuity), cases[i].streakGold);
        EXPECT_EQ(w.m_Score->GetComponent<engine::UILabel>()->text, std::to_string(cases[i].score) + "%");
        EXPECT_EQ(w.m_Continuity->GetComponent<engine::UILabel>()->text, cases[i].streak);
    }
}

TEST_F(LeaderboardManagerTest, TheCompleteResultMessageShowsOnceForACompleteStreak) {
    StoreUserId("u-1");
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "Ann");
    // Crowns, diamonds and score are already complete here; the streak of 0 alone holds the
    // message back, and raising it to 1 releases it.
    Json own = Entry("u-1", 3);
    own["crown"] = 3;
    own["diamonds"] = 20;  // level 2's totals
    own["score"] = 100;
    own["multikill"] = 0;
    Answer(100008, LevelAnswer(Json::array({own})));
    OpenLevel();
    EXPECT_FALSE(DialogOpen());
    own["multikill"] = 1;
    Answer(100008, LevelAnswer(Json::array({own})));
    harness->Close("SingleLeaderboardViewModule");
    OpenLevel();
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(DialogText(), Text(231));
    // The message has to be closed, or the last check would see the old one.
    harness->Close("DialogYesViewModule");
    harness->Close("SingleLeaderboardViewModule");
    // The same complete answer is served again, so only a remembered showing can keep the dialog
    // away.
    OpenLevel();
    EXPECT_FALSE(DialogOpen());
}

TEST_F(LeaderboardManagerTest, LongNamesFromTheServiceAreCutAfter32CharactersNeverInsideOne) {
    StoreUserId("u-1");
    std::string accented;
    for (int i = 0; i < 40; ++i) {
        // This letter takes two bytes in UTF-8, so 40 of them are 80 bytes. A limit of 32
        // characters keeps 64 bytes; a limit of 32 bytes would leave just 16 letters.
        accented += "\xC3\xA9";
    }
    Json wide = Entry("a", 1);
    wide["name"] = accented;
    Json narrow = Entry("b", 2);
    narrow["name"] = std::string(40, 'x');
    Answer(100006, GlobalAnswer(Json::array({wide, narrow, Entry("u-1", 3)})));
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(1));
    ASSERT_EQ(Global()->Rows().size(), 3u);
    EXPECT_EQ(Global()->Rows()[0]->Data()->name, accented.substr(0, 64));
    EXPECT_EQ(Global()->Rows()[1]->Data()->name, std::string(32, 'x'));
}

TEST_F(LeaderboardManagerTest, AnAnswerTooLongToKeepIsShownButNotCached) {
    StoreUserId("u-1");
    Json answer = Json::parse(GlobalAnswer(Json::array({Entry("a", 1), Entry("u-1", 2)})));
    // The extra field alone is as long as the limit, so the answer around it is certain to exceed
    // it. The field is unknown to the page and does not disturb the list.
    answer["data"]["note"] = std::string(LeaderboardManager::kMaxCachedBytes, 'x');
    Answer(100006, answer.dump());
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(1));
    EXPECT_EQ(Global()->Rows().size(), 2u);
    EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_DATA), "");
}

TEST_F(LeaderboardManagerTest, GlobalAnswersNeedRankcodeZeroElseTheCacheOrTheClosedDialog) {
    StoreUserId("u-1");
    // The ranks jump from 3 to 57, so the list consists of the top three and the player's
    // surroundings.
    const Json list = Json::array({Entry("a", 1), Entry("b", 2), Entry("c", 3), Entry("u-1", 57), Entry("e", 58)});
    // The answer is good in all else, including "res_code"; the missing rank code alone sends the
    // page to the cache.
    Answer(100006, GlobalAnswer(list, nullptr));  // no rankcode anywhere: the cache, and there is none
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(1));
    EXPECT_TRUE(Global()->Rows().empty());
    EXPECT_EQ(DialogText(), Text(201));
    EXPECT_EQ(RequestAt(0).data, R"({"userid":"u-1","idType":"1","deviceId":"device-1"})");

    harness->Close("DialogYesViewModule");
    harness->Close("LeaderboardViewModule");
    Answer(100006, GlobalAnswer(list));
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(2));
    ASSERT_EQ(Global()->Rows().size(), 5u);
    // Again 140 apart with 40 more after the third row: 60 - 180 = -120. The gap sets the top
    // three apart from the rows around the player.
    const std::vector<float> ys = {340, 200, 60, -120, -260};
    for (size_t i = 0; i < ys.size(); ++i) {
        EXPECT_FLOAT_EQ(Global()->Rows()[i]->widgets().root->transform()->localPosition().y, ys[i]) << i;
    }
    // The own row is not a copy: it points to the object that the row list owns.
    EXPECT_EQ(Global()->OwnRow(), Global()->Rows()[3].get());
    EXPECT_TRUE(views->IsViewOpen("DialogChangeNameViewModule"));  // the first list ever
    harness->Close("DialogChangeNameViewModule");

    harness->Close("LeaderboardViewModule");
    // A rank code of -1 is handled differently from a missing one: although five rows are cached
    // by now, a dialog with another text appears, and confirming it closes the page.
    Answer(100006, GlobalAnswer(list, "-1"));
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(3));
    EXPECT_EQ(DialogText(), Text(206));
    TapOn("DialogYesViewModule", "yesButton");
    EXPECT_FALSE(views->IsViewOpen("LeaderboardViewModule"));

    Answer(100006, R"({"res_code":"1","protocol_ver":"100006","data":{}})");  // not good: the cached list
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(4));
    // These rows come from the second answer. The refusal with -1 did not replace that cached
    // list.
    EXPECT_EQ(Global()->Rows().size(), 5u);
    EXPECT_FALSE(views->IsViewOpen("DialogChangeNameViewModule"));  // not the first list any more
}

TEST_F(LeaderboardManagerTest, RowsAboveThePlayerAreComparedWithThePlayersOwnRow) {
    StoreUserId("u-1");
    // The player has rank 6 and 2 crowns. The entries around that cover first place, a better rank
    // with more crowns, an equal rank with equal crowns, and a worse rank whose 3 crowns must not
    // count.
    Json first = Entry("a", 1);
    Json above = Entry("b", 5);
    above["crown"] = 3;  // more than the player's 2
    Json same = Entry("c", 6);
    Json below = Entry("d", 9);
    below["crown"] = 3;
    Answer(100006, GlobalAnswer(Json::array({first, above, same, Entry("u-1", 6), below})));
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(1));
    const auto color = [&](size_t row) {
        return Global()->Rows()[row]->widgets().m_Crowns->GetComponent<engine::UILabel>()->color();
    };
    EXPECT_EQ(color(0), LeaderboardItem::kGold);   // first place
    EXPECT_EQ(color(1), LeaderboardItem::kGold);   // more crowns, ranked above
    EXPECT_EQ(color(2), LeaderboardItem::kSlate);  // same rank, equal crowns
    EXPECT_NE(color(4), LeaderboardItem::kGold);   // below the player: as SetItemData left it
    // First place shows no rank number.
    EXPECT_FALSE(Global()->Rows()[0]->widgets().m_GlobalNum->activeSelf());
    EXPECT_TRUE(Global()->Rows()[3]->widgets().m_Dot_Dot->activeSelf());
    EXPECT_EQ(Global()->Rows()[3]->widgets().m_bg->GetComponent<engine::UISprite>()->color(),
              LeaderboardItem::kOwnBackground);
    // Opened by the first list without a stored name; it must be closed, or the check after the
    // click would find it open anyway.
    harness->Close("DialogChangeNameViewModule");
    Global()->Rows()[1]->OnClick();  // another player's row
    EXPECT_FALSE(views->IsViewOpen("DialogChangeNameViewModule"));
}

TEST_F(LeaderboardManagerTest, WithNothingStoredThePickerMarksDefault) {
    // The picker is opened on top of the name dialog, which has to be still there when the picker
    // closes.
    harness->Open("DialogChangeNameViewModule");
    harness->Open("DialogChoiceCountryViewModule");
    auto* picker = View<DialogChoiceCountryViewModule>("DialogChoiceCountryViewModule");
    ASSERT_NE(picker->selectedItem, nullptr);
    EXPECT_EQ(picker->selectedItem->code(), "Default");
    EXPECT_EQ(LabelText("DialogChoiceCountryViewModule", "yesButton/yesLabel"), Text(195));
    TapOn("DialogChoiceCountryViewModule", "All_close");
    EXPECT_FALSE(views->IsViewOpen("DialogChoiceCountryViewModule"));
    EXPECT_TRUE(views->IsViewOpen("DialogChangeNameViewModule"));
}

// Opened again while open, the picker shows one set of items, and a tap on the first one on
// screen selects the item the picker holds now.
TEST_F(LeaderboardManagerTest, ThePickerOpenedAgainReplacesItsItems) {
    constexpr const char* kPicker = "DialogChoiceCountryViewModule";
    harness->Open("DialogChangeNameViewModule");
    harness->Open(kPicker);
    harness->Open(kPicker);
    auto* picker = View<DialogChoiceCountryViewModule>(kPicker);
    const engine::Transform* list = harness->Get(PathOf(kPicker, "Scroll View")).transform();
    ASSERT_GE(picker->Items().size(), 2u);
    // Items left from the first opening would make the list longer than the picker's own
    // collection.
    EXPECT_EQ(list->childCount(), static_cast<int32_t>(picker->Items().size()));
    // Goes by the object on screen, not by the picker's collection. If an old item were left in
    // front, the tap would reach it and the two would differ.
    TapOn(kPicker, "Scroll View/" + list->GetChild(0)->gameObject()->name);
    ASSERT_NE(picker->selectedItem, nullptr);
    EXPECT_EQ(picker->selectedItem, picker->Items().front().get());
}

TEST_F(LeaderboardManagerTest, ANameChangeIsStoredSentAndResentUntilConfirmed) {
    StoreUserId("u-1");
    Answer(100006, GlobalAnswer(Json::array({Entry("a", 1), Entry("u-1", 2)})));
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(1));
    // Opened by itself with the first list; closing it makes sure that the click below is what
    // opens it.
    harness->Close("DialogChangeNameViewModule");
    // The own row opens the dialog.
    Global()->OwnRow()->OnClick();
    ASSERT_TRUE(views->IsViewOpen("DialogChangeNameViewModule"));
    auto* dialog = View<DialogChangeNameViewModule>("DialogChangeNameViewModule");
    EXPECT_EQ(dialog->countryCode(), "US");  // stored from the own entry
    dialog->SetCountryCode("GB");
    // An empty name is refused with a message.
    TapOn("DialogChangeNameViewModule", "yesButton");
    EXPECT_EQ(DialogText(), Text(207));
    EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_NAME), "");
    harness->Close("DialogYesViewModule");

    // The blanks are part of the test: the name is stored, shown and sent with them, so it is not
    // trimmed.
    Part<engine::UIInput>("DialogChangeNameViewModule", "Input")->SetValue("  Zed ");
    EXPECT_EQ(LabelText("DialogChangeNameViewModule", "Input/InputLabel"), "  Zed ");  // the field shows it
    // The server refuses the change. The new name is kept on the device all the same, and the flag
    // stays "0" to mark it as unsent.
    Answer(100007, R"({"res_code":"1","protocol_ver":"100007"})");
    TapOn("DialogChangeNameViewModule", "yesButton");
    EXPECT_FALSE(views->IsViewOpen("DialogChangeNameViewModule"));
    EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_NAME), "  Zed ");
    EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE), "GB");
    EXPECT_EQ(Plain(Key::KEY_CHANGE_USERNAME_SUCCESS), "0");
    // Checked before the request is served: the row changes without waiting for the server.
    EXPECT_EQ(RowText(Global()->OwnRow()->widgets().root.Get(), "m_UserName"), "  Zed ");
    ASSERT_TRUE(Served(2));
    EXPECT_EQ(RequestAt(1).headers["pv"], "100007");
    EXPECT_EQ(RequestAt(1).data, R"({"userid":"u-1","idType":"1","deviceId":"device-1","pic":"GB","name":"  Zed "})");
    EXPECT_EQ(Plain(Key::KEY_CHANGE_USERNAME_SUCCESS), "0");  // refused: still pending
    EXPECT_TRUE(log.Contains("leaderboard ChangeUserData json_data =1protocol_ver == 100007"));

    // The next level board sends it again, and a confirmation ends it.
    Answer(100007, R"({"res_code":0,"protocol_ver":100007})");
    Answer(100008, LevelAnswer(Json::array({Entry("u-1", 2)})));
    // Two requests: the pending name change and the level upload. After the confirmed change the
    // flag becomes "1", which ends the resending.
    OpenLevel(2);
    EXPECT_EQ(Plain(Key::KEY_CHANGE_USERNAME_SUCCESS), "1");
    EXPECT_TRUE(log.Contains("leaderboard ChangeUserData json_data =0protocol_ver == 100007"));
}

TEST_F(LeaderboardManagerTest, ANameChangeShowsAtOnceOnTheOpenLevelBoard) {
    StoreUserId("u-1");
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "Ann");
    Answer(100008, LevelAnswer(Json::array({Entry("a", 1), Entry("u-1", 2)})));
    OpenLevel();
    ASSERT_NE(Single()->OwnRow(), nullptr);
    // The entry from the server is called "P u-1", so the own row takes the stored name over the
    // one in the answer.
    EXPECT_EQ(RowText(Single()->OwnRow()->widgets().root.Get(), "m_UserName"), "Ann");  // the stored name
    Answer(100007, R"({"res_code":"0","protocol_ver":"100007"})");
    // The summary of the player opens the same dialog as a click on the own row of the global
    // list.
    TapOn("SingleLeaderboardViewModule", "MyItem");
    ASSERT_TRUE(views->IsViewOpen("DialogChangeNameViewModule"));
    Part<engine::UIInput>("DialogChangeNameViewModule", "Input")->SetValue("Bo");
    TapOn("DialogChangeNameViewModule", "yesButton");
    // Summary and row both change while the page stays open, before the answer to the change is
    // awaited. The country, taken from the own entry, stays as it was.
    EXPECT_EQ(LabelText("SingleLeaderboardViewModule", "MyItem/name"), "Bo");
    EXPECT_EQ(LabelText("SingleLeaderboardViewModule", "MyItem/Label_country_code"), "US");
    EXPECT_EQ(RowText(Single()->OwnRow()->widgets().root.Get(), "m_UserName"), "Bo");
    ASSERT_TRUE(Served(2));
    EXPECT_EQ(Plain(Key::KEY_CHANGE_USERNAME_SUCCESS), "1");
}

TEST_F(LeaderboardManagerTest, FlagsComeFromTheUnpackedArchiveAndMissingOnesShowTheCode) {
    const std::filesystem::path png = root / "flag.png";
    engine::PngImage image;
    image.width = 4;
    image.height = 2;
    // Four bytes for each of the 4 * 2 pixels, 32 in all; the width of 4 later identifies this
    // picture on the row.
    image.rgba.assign(4 * 2 * 4, 0xFF);
    ASSERT_TRUE(engine::PngFile::Write(png.string(), image));
    const std::filesystem::path made = root / "made.zip";
    // The archive holds a flag for US and none for GB, which gives both outcomes from one
    // unpacking.
    testing::MakeZip(made, {{"US.png", testing::ReadFile(png)}});
    const std::string archive = testing::ReadFile(made);
    server.server().Get("/guoqi.zip", [archive](const httplib::Request&, httplib::Response& res) {
        res.set_content(archive, "application/zip");
    });
    bool fetched = false;
    LeaderboardManager::Instance().DownloadFile(
        server.Url("/guoqi.zip"), LeaderboardManager::ZipFolder() + "/guoqi.zip", 7, [&] { fetched = true; },
        [](const std::string& error) { ADD_FAILURE() << error; }, nullptr,
        static_cast<int32_t>(DownloadQueueName::DOWNLOAD_LEADERBOARD));
    // The download reports back while frames are being stepped, so a plain wait would never see it
    // finish. Unpacking may start only after that.
    ASSERT_TRUE(engine::testing::StepFramesUntil([&] { return fetched; }));
    LeaderboardManager::Instance().UnzipFlags();
    ASSERT_TRUE(std::filesystem::exists(LeaderboardManager::FlagPath("US")));

    StoreUserId("u-1");
    Answer(100006, GlobalAnswer(Json::array({Entry("a", 1, "US"), Entry("b", 2, "GB"), Entry("c", 3, "Default")})));
    harness->Open("LeaderboardViewModule");
    ASSERT_TRUE(Served(1));
    const auto& rows = Global()->Rows();
    auto* flag = rows[0]->widgets().m_CountryPic->GetComponent<engine::UITexture>();
    ASSERT_NE(flag->mainTexture, nullptr);
    // The size matches the picture made above, so the texture was read from the unpacked file.
    // Picture and code text exclude each other, on this row and on the next.
    EXPECT_EQ(flag->mainTexture->width(), 4);
    EXPECT_FALSE(rows[0]->widgets().m_CountryCode->activeSelf());
    EXPECT_FALSE(rows[1]->widgets().m_CountryPic->activeSelf());  // no GB flag: the code as text
    EXPECT_TRUE(rows[1]->widgets().m_CountryCode->activeSelf());
    // "Default" needs no flag file: it uses a picture that ships under a texture path.
    EXPECT_EQ(rows[2]->widgets().m_CountryPic->GetComponent<engine::UITexture>()->texturePath, "Leaderboard/default");

    std::filesystem::remove(LeaderboardManager::ZipFolder() + "guoqi.zip");
    // With the archive gone, unpacking throws instead of passing silently, so callers have to be
    // ready for it.
    EXPECT_ANY_THROW(LeaderboardManager::Instance().UnzipFlags());
}

TEST_F(LeaderboardManagerTest, TheCountryPickerListsTheSheetAndHandsTheChoiceBack) {
    EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "GB");
    harness->Open("DialogChangeNameViewModule");
    TapOn("DialogChangeNameViewModule", "pic_drop_sprite");
    ASSERT_TRUE(views->IsViewOpen("DialogChoiceCountryViewModule"));
    auto* picker = View<DialogChoiceCountryViewModule>("DialogChoiceCountryViewModule");
    const auto& items = picker->Items();
    ASSERT_GE(items.size(), 7u);
    // Two columns at -125 and 125, with rows 110 apart from 280 downward. Index 6 falls in the
    // left column of the fourth row: 280 - 3 * 110 = -50.
    const std::vector<std::pair<float, float>> places = {{-125, 280}, {125, 280}, {-125, 170}, {125, 170},
                                                         {-125, 60},  {125, 60},  {-125, -50}};
    for (size_t i = 0; i < places.size(); ++i) {
        const auto at = items[i]->root()->transform()->localPosition();
        EXPECT_FLOAT_EQ(at.x, places[i].first) << i;
        EXPECT_FLOAT_EQ(at.y, places[i].second) << i;
    }
    ASSERT_NE(picker->selectedItem, nullptr);
    EXPECT_EQ(picker->selectedItem->code(), "GB");
    // Two clicks in a row: the second has to take the mark from the first, so that one item is
    // marked at a time.
    items[1]->OnClick();  // US
    items[2]->OnClick();
    EXPECT_EQ(picker->selectedItem, items[2].get());
    const auto tint = [&items](size_t i) {
        return UIHelper::MapChildrenByName(items[i]->root()).Find("mSprite")->GetComponent<engine::UIWidget>()->color();
    };
    const auto same = [](const engine::Color& a, const engine::Color& b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    // Item 3 is not chosen at this point and serves as the reference for the plain colour.
    EXPECT_TRUE(same(tint(1), tint(3))) << "the item chosen before shows unchosen again";
    EXPECT_FALSE(same(tint(2), tint(3)));
    const std::string chosen = items[2]->code();
    TapOn("DialogChoiceCountryViewModule", "yesButton");
    EXPECT_FALSE(views->IsViewOpen("DialogChoiceCountryViewModule"));
    // The picker hands its code to the dialog that is still open beneath it, and goes no further.
    EXPECT_EQ(View<DialogChangeNameViewModule>("DialogChangeNameViewModule")->countryCode(), chosen);
    EXPECT_EQ(Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE), "GB");  // stored only by a confirm there
}

}  // namespace
}  // namespace game
