/*
 * Drives SynchronizeDataManager, the client that backs up and restores world progress, without a
 * network or a device. The fixture replaces the functions in SyncHooks: posts are recorded instead
 * of sent, and reports, dialogs and progress go into its members. A test starts a request, checks
 * what was recorded and then calls the stored answer or failure callback, so everything runs in
 * order on one thread. A sync first asks for a user id if none is stored, then uploads the
 * progress, and the reply decides whether stored worlds are merged back. The client is a
 * singleton, so the fixture resets the state that the tests read.
 */
#include "persistence/SynchronizeDataManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "persistence/EncodeConfig.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

using Sync = SynchronizeDataManager;
using Json = nlohmann::json;

// The client over scripted hooks: each request is kept with its callbacks until the test
// answers it; the progress store is an array of 53 worlds.
class SynchronizeDataManagerTest : public StoreFixture {
protected:
    struct Sent {
        std::string url;
        std::string body;
        SyncHooks::Headers headers;
        std::function<void(const std::string&)> onAnswer;
        std::function<void(const std::string&)> onFailure;
    };

    void SetUp() override {
        // The order matters: the base fixture comes first, then the hooks are reset, and only then
        // are the scripted ones put in, as a later reset would remove them.
        StoreFixture::SetUp();
        SyncHooks::ResetForTests();
        // The client outlives a test, so without this an outcome of the test before could pass for
        // a new one.
        sync().lastOutcome = Sync::Outcome::None;
        // Keeps the request and returns at once; neither callback runs until the test calls it.
        SyncHooks::Post = [this](const std::string& url, std::vector<uint8_t> body, const SyncHooks::Headers& headers,
                                 std::function<void(const std::string&)> onAnswer,
                                 std::function<void(const std::string&)> onFailure) {
            sent.push_back({url, std::string(body.begin(), body.end()), headers, std::move(onAnswer), std::move(onFailure)});
        };
        SyncHooks::NativeString = [](std::string_view method) {
            // The transparent comparator std::less<> lets find take the string_view without
            // building a string first.
            static const std::map<std::string, std::string, std::less<>> answers = {
                {"getResumeUserId", "device-42"}, {"getVersionCode", "180"}, {"getMCC", "262"}};
            const auto found = answers.find(method);
            return found != answers.end() ? found->second : std::string();
        };
        SyncHooks::Report = [this](std::string_view table, std::string_view text) {
            reports.push_back(std::string(table) + " " + std::string(text));
        };
        // World indexes here run from 0 to 52, while the ids sent to and from the server run from
        // 1 to 53. An index out of range throws through at() and fails the test.
        SyncHooks::GetProgress = [this](int32_t world) { return progress.at(static_cast<size_t>(world)); };
        // Each world has 30 gems, which is the upper limit that the restore tests below run
        // against.
        SyncHooks::GemCount = [](int32_t) { return 30; };
        // The merge by the best value happens in this hook: percent, gems and crowns are each
        // raised on their own and none is lowered. The counter shows how many worlds the client
        // handed over, whether or not they changed anything.
        SyncHooks::RecordRun = [this](int32_t world, int32_t percent, int32_t gems, int32_t crowns) {
            auto& p = progress.at(static_cast<size_t>(world));
            p = {std::max(p.percent, percent), std::max(p.gems, gems), std::max(p.crowns, crowns)};
            ++recorded;
        };
        // The text carries its id, so a test can tell from the dialog which message was chosen.
        SyncHooks::GetText = [](int32_t id) { return "text " + std::to_string(id); };
        SyncHooks::ShowDialogYes = [this](const std::string& message, const std::string&) { dialogs.push_back(message); };
    }
    void TearDown() override {
        // The hooks capture this fixture, so they have to be dropped before it is destroyed; a
        // later call would reach a dead object.
        SyncHooks::ResetForTests();
        StoreFixture::TearDown();
    }
    static Sync& sync() { return Sync::getInstance(); }
    static std::string Form(const std::string& body) {
        // The form holds one field; its value is percent-encoded.
        EXPECT_EQ(body.rfind("data=", 0), 0u);
        std::string out;
        for (size_t i = 5; i < body.size(); ++i) {
            // The length check makes sure that both hex digits are there; a percent sign too close
            // to the end is copied as it is.
            if (body[i] == '%' && i + 2 < body.size()) {
                out.push_back(static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16)));
                i += 2;
            } else {
                out.push_back(body[i]);
            }
        }
        return out;
    }
    // Puts a user id and its type in place as if an earlier request had fetched them. It goes
    // through EncodeConfig because the values are enciphered in the store and a raw write would
    // not read back.
    static void StoreIds() {
        EncodeConfig::setConfig(EncodeConfig::NameOf(EncodeConfig::Key::KEY_USER_NET_ID), "u-7");
        EncodeConfig::setConfig(EncodeConfig::NameOf(EncodeConfig::Key::KEY_USER_NET_TYPE), "2");
    }

    std::vector<Sent> sent;
    std::vector<std::string> reports;
    std::vector<std::string> dialogs;
    std::array<SyncHooks::Progress, 53> progress{};
    int recorded = 0;
};

TEST_F(SynchronizeDataManagerTest, AUserIdReplyIsStoredEncipheredAndTravelsInTheNextHeaders) {
    std::vector<Sync::SYNC_STATE> states;
    // The false says that no response is wanted, which marks a quiet request the player did not
    // ask for.
    sync().PostIdForService([&](Sync::SYNC_STATE s) { states.push_back(s); }, false);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].url, Sync::Post_Url());
    EXPECT_EQ(Form(sent[0].body), R"({"deviceId":"device-42"})");
    const SyncHooks::Headers before = sent[0].headers;
    // The comparison covers the order of the headers as well as their values. The id and type are
    // still blank, since no user id has been stored yet.
    EXPECT_EQ(before, (SyncHooks::Headers{{"pv", "100004"}, {"appid", "1"}, {"cv", "180"}, {"sv", "1"},
                                          {"aid", "device-42"}, {"ct", "1"}, {"mcc", "262"}, {"id", ""},
                                          {"type", ""}}));

    // The code and the type arrive as plain numbers here and as strings in other tests; both forms
    // are accepted.
    sent[0].onAnswer(R"({"res_code":0,"data":{"userid":"u-99","idType":3}})");
    EXPECT_EQ(states, std::vector<Sync::SYNC_STATE>{Sync::SYNC_STATE::GET_USER_ID_SUCCESS});
    EXPECT_NE(store->GetString("KEY_USER_NET_ID", ""), "u-99");  // enciphered at rest
    const auto headers = sync().GetHeaders(100008, "1");
    // The new id sits at position 7 and its type at 8, the same places that were blank in the
    // first request.
    EXPECT_EQ(headers[7], (std::pair<std::string, std::string>{"id", "u-99"}));
    EXPECT_EQ(headers[8], (std::pair<std::string, std::string>{"type", "3"}));
    // Neither the user id nor the device id may show up in the log.
    EXPECT_FALSE(log.Contains("u-99"));
    EXPECT_FALSE(log.Contains("device-42"));
}

TEST_F(SynchronizeDataManagerTest, EveryUserIdFailureReachesTheCaller) {
    struct Case {
        const char* reply;  // null: a transport failure
        bool needResponse;
        // Null means that no report is expected.
        const char* report;
        bool dialog;
    };
    // The scene in the report is 2 when a response is wanted and 1 when not. A refusal by the
    // server is reported without a dialog, an unreadable reply or one without an id is not
    // reported at all, and a transport failure shows a dialog only when a response is wanted.
    const std::vector<Case> cases = {
        {R"({"res_code":"5"})", true, "scenes=2&action=4&reason=0&reason1=post ID failer--5", false},
        {R"({"res_code":"5"})", false, "scenes=1&action=4&reason=0&reason1=post ID failer--5", false},
        {"not json", true, nullptr, false},
        {R"({"res_code":"0","data":{}})", false, nullptr, false},
        {nullptr, true, "scenes=2&action=4&reason=0&reason1=post user data--https://x", true},
        {nullptr, false, "scenes=1&action=4&reason=0&reason1=post user data--https://x", false},
    };
    for (const Case& c : cases) {
        sent.clear();
        reports.clear();
        dialogs.clear();
        std::vector<Sync::SYNC_STATE> states;
        sync().PostIdForService([&](Sync::SYNC_STATE s) { states.push_back(s); }, c.needResponse);
        ASSERT_EQ(sent.size(), 1u);
        if (c.reply != nullptr) {
            sent[0].onAnswer(c.reply);
        } else {
            sent[0].onFailure("https://x");
        }
        // The list must hold exactly one state, so a failure that called back twice would be
        // caught too.
        EXPECT_EQ(states, std::vector<Sync::SYNC_STATE>{Sync::SYNC_STATE::GET_USER_ID_FAIL}) << c.reply;
        EXPECT_EQ(reports.empty() ? std::string() : reports[0],
                  c.report != nullptr ? std::string("vostrel_games_backupdata ") + c.report : std::string());
        EXPECT_EQ(!dialogs.empty(), c.dialog);
        EXPECT_EQ(EncodeConfig::getConfig("KEY_USER_NET_ID", ""), "");
    }
}

TEST_F(SynchronizeDataManagerTest, TheUploadCarriesFiftyThreeWorldsAndTheIds) {
    StoreIds();
    // The first and the last world are filled, so a list that is shifted by one or cut short would
    // show.
    progress[0] = {100, 12, 3};
    progress[52] = {40, 1, 0};
    sync().PostDataForService(true);
    ASSERT_EQ(sent.size(), 1u);
    // The first header tells the two requests apart: 100003 for the upload, 100004 for the user
    // id.
    EXPECT_EQ(sent[0].headers[0].second, "100003");
    const Json upload = Json::parse(Form(sent[0].body));
    EXPECT_EQ(upload["has_infinite"], false);
    EXPECT_EQ(upload["userid"], "u-7");
    EXPECT_EQ(upload["idType"], "2");
    EXPECT_EQ(upload["needresponse"], true);
    // Stops the test on a wrong size, because the lines below index up to entry 52.
    ASSERT_EQ(upload["level_data"].size(), 53u);
    // The world at index 0 is sent with id 1, and its percent travels under the name score.
    EXPECT_EQ(upload["level_data"][0], Json::parse(R"({"id":1,"score":100,"diamonds":12,"crown":3})"));
    EXPECT_EQ(upload["level_data"][52]["score"], 40);
    EXPECT_FALSE(log.Contains("u-7"));
}

// A restore never lowers local progress.
TEST_F(SynchronizeDataManagerTest, ARestoreMergesEveryWorldByItsBest) {
    progress[0] = {80, 20, 2};
    progress[1] = {10, 0, 0};
    Json levels = Json::array();
    // World 1 holds 80 percent, 20 gems and 2 crowns; merged with 50, 25 and 1 it must end at 80,
    // 25 and 2, so each part is judged by itself.
    levels.push_back({{"id", 1}, {"score", 50}, {"diamonds", 25}, {"crown", 1}});  // lower percent, more gems
    // The id and score are strings in this entry, which the client must read like numbers.
    levels.push_back({{"id", "2"}, {"score", "100"}, {"diamonds", 30}, {"crown", 3}});
    const Json reply{{"res_code", "0"}, {"data", {{"needresponse", "1"}, {"level_data", levels}}}};
    // Counts the events that ask for the worlds to be loaded again.
    struct Refreshes : IEventHandler {
        void HandleEvent(const EventMessage&) override { ++count; }
        int count = 0;
    } refreshes;
    auto& dispatcher = Singleton<EventDispatcher>::GetInstance();
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, &refreshes);
    sync().changeUserData(reply.dump(), true);

    EXPECT_EQ(refreshes.count, 1);  // the worlds shown take the restored progress
    // One call for each entry, even though the first raises only the gems.
    EXPECT_EQ(recorded, 2);
    EXPECT_EQ(progress[0].percent, 80);
    EXPECT_EQ(progress[0].gems, 25);
    EXPECT_EQ(progress[0].crowns, 2);
    EXPECT_EQ(progress[1].percent, 100);
    EXPECT_EQ(sync().lastOutcome, Sync::Outcome::Success);
    EXPECT_EQ(dialogs, std::vector<std::string>{"text 168"});
    EXPECT_EQ(reports.back(), "vostrel_games_backupdata scenes=2&action=3&reason=990&reason1=998");

    // A page that asked for the restore takes the outcome and refreshes the worlds itself.
    std::vector<int32_t> ended;
    // With this hook set, the outcome goes to the page as a number, 0 for the successful restore,
    // and no refresh event is sent: the count below stays at 1.
    SyncHooks::ResumeEnded = [&ended](int32_t outcome) { ended.push_back(outcome); };
    sync().changeUserData(reply.dump(), true);
    EXPECT_EQ(ended, std::vector<int32_t>{0});
    EXPECT_EQ(refreshes.count, 1);
    // The listener is a local object, so it has to be taken out before the test returns, or the
    // dispatcher would keep a pointer to a dead object.
    dispatcher.RemoveListener(LocalMessageType::CC_REFRESH_LOADWORLDSBYLEVELNUMBER, &refreshes);
}

// One world out of range refuses the whole reply: the good worlds beside it are not applied.
TEST_F(SynchronizeDataManagerTest, AReplyWithAnyWorldOutOfRangeIsRefusedWhole) {
    // A valid entry that would raise world 1 from 10 to 50 percent; it stands before the bad one
    // in most cases, so a client that applied entries while still checking would be caught.
    const Json good = {{"id", 1}, {"score", 50}, {"diamonds", 25}, {"crown", 1}};
    Json fiftyFour = Json::array();
    for (int i = 1; i <= 54; ++i) {
        // The extra entry repeats id 1 with valid numbers, so the count of 54 is the only thing
        // wrong with this list.
        fiftyFour.push_back({{"id", i <= 53 ? i : 1}, {"score", 1}, {"diamonds", 0}, {"crown", 0}});
    }
    // The limits tested are ids 1 to 53, percent 0 to 100, crowns up to 3 and gems from 0 to the
    // level's 30. The id 4294967298 is 2^32 + 2: cut to 32 bits it would pass as world 2, so the
    // range has to be checked before the number is narrowed.
    const struct {
        const char* what;
        Json levels;
    } cases[] = {
        {"world 0", {good, {{"id", 0}, {"score", 50}, {"diamonds", 0}, {"crown", 0}}}},
        {"world 54", {good, {{"id", 54}, {"score", 50}, {"diamonds", 0}, {"crown", 0}}}},
        {"percent 101", {good, {{"id", 3}, {"score", 101}, {"diamonds", 0}, {"crown", 0}}}},
        {"percent -1", {good, {{"id", 6}, {"score", -1}, {"diamonds", 0}, {"crown", 0}}}},
        {"four crowns", {good, {{"id", 5}, {"score", 50}, {"diamonds", 0}, {"crown", 4}}}},
        {"gems past the level's", {good, {{"id", 4}, {"score", 50}, {"diamonds", 31}, {"crown", 0}}}},
        {"negative gems", {good, {{"id", 4}, {"score", 50}, {"diamonds", -1}, {"crown", 0}}}},
        {"a fractional percent", {good, {{"id", 3}, {"score", 1.5}, {"diamonds", 0}, {"crown", 0}}}},
        {"a percent with trailing text", {good, {{"id", 3}, {"score", "12x"}, {"diamonds", 0}, {"crown", 0}}}},
        {"a world beyond 32 bits", {good, {{"id", 4294967298u}, {"score", 1}, {"diamonds", 0}, {"crown", 0}}}},
        {"gems below the 32-bit range", {good, {{"id", 4}, {"score", 1}, {"diamonds", -3000000000ll}, {"crown", 0}}}},
        {"a 54th entry", fiftyFour},
        {"no list", Json::object()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        progress = {};
        progress[0] = {10, 5, 0};
        const auto before = progress;
        dialogs.clear();
        recorded = 0;
        const Json reply{{"res_code", "0"}, {"data", {{"needresponse", "1"}, {"level_data", c.levels}}}};
        sync().changeUserData(reply.dump(), true);
        // No world was recorded, so the whole list is checked before the first one is applied.
        EXPECT_EQ(recorded, 0);
        EXPECT_EQ(progress[0].percent, before[0].percent);
        EXPECT_EQ(progress[0].gems, before[0].gems);
        EXPECT_EQ(sync().lastOutcome, Sync::Outcome::Failed);
        EXPECT_EQ(dialogs, std::vector<std::string>{"text 169"});
    }
}

TEST_F(SynchronizeDataManagerTest, RestoreRepliesEndAsTheirCodeSays) {
    Json many = Json::array();
    // Sixty entries for 53 worlds: the last seven repeat ids 1 to 7 with a score of 99.
    for (int i = 0; i < 60; ++i) {
        many.push_back({{"id", (i % 53) + 1}, {"score", i < 53 ? 1 : 99}, {"diamonds", 0}, {"crown", 0}});
    }
    struct Case {
        std::string reply;
        bool needResponse;
        Sync::Outcome outcome;
        std::vector<std::string> dialogs;
        int recorded;
    };
    // The code and then needresponse decide the end: a refusal is Failed, 2 is NoData, 0 is
    // Unchanged even when worlds are sent along, and 1 applies them. Failed and NoData show text
    // 169 only when a response is wanted; Unchanged shows nothing.
    const std::vector<Case> cases = {
        {R"({"res_code":"3"})", true, Sync::Outcome::Failed, {"text 169"}, 0},
        {R"({"res_code":"3"})", false, Sync::Outcome::Failed, {}, 0},
        {R"({"res_code":0,"data":{"needresponse":"2"}})", true, Sync::Outcome::NoData, {"text 169"}, 0},
        {R"({"res_code":0,"data":{"needresponse":0,"level_data":[{"id":1,"score":9,"diamonds":0,"crown":0}]}})", true,
         Sync::Outcome::Unchanged, {}, 0},
        {"{broken", true, Sync::Outcome::Failed, {"text 169"}, 0},
        // A world that is not a whole number spoils the reply: nothing of it is applied.
        {R"({"res_code":0,"data":{"needresponse":"1","level_data":[{"id":1,"score":9,"diamonds":0,"crown":0},)"
         R"({"id":2,"score":"x","diamonds":0,"crown":0}]}})",
         true, Sync::Outcome::Failed, {"text 169"}, 0},
        {Json{{"res_code", "0"}, {"data", {{"needresponse", "1"}, {"level_data", many}}}}.dump(), false,
         Sync::Outcome::Failed, {}, 0},  // more entries than worlds
    };
    for (const Case& c : cases) {
        dialogs.clear();
        recorded = 0;
        // Cleared for each case, so worlds recorded by one reply cannot hide what the next one
        // does.
        progress = {};
        sync().changeUserData(c.reply, c.needResponse);
        EXPECT_EQ(sync().lastOutcome, c.outcome) << c.reply;
        EXPECT_EQ(dialogs, c.dialogs) << c.reply;
        EXPECT_EQ(recorded, c.recorded) << c.reply;
    }
    // Looks at the last case only, since progress is cleared before each: neither the 1 nor the
    // repeated 99 for world 1 was applied.
    EXPECT_EQ(progress[0].percent, 0);
}

TEST_F(SynchronizeDataManagerTest, TheResumeEntryAsksForAnIdFirstAndEndsWithADialog) {
    sync().SyncUserData(true);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].headers[0].second, "100004");
    // Answering the id request makes the client go on by itself: it stores the id and sends the
    // upload before this call returns.
    sent[0].onAnswer(R"({"res_code":"0","data":{"userid":"u-1","idType":"1"}})");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].headers[0].second, "100003");
    // The upload already carries the id that arrived a moment ago.
    EXPECT_EQ(sent[1].headers[7].second, "u-1");
    sent[1].onFailure(Sync::Post_Url());
    EXPECT_EQ(sync().lastOutcome, Sync::Outcome::Failed);
    EXPECT_EQ(dialogs, std::vector<std::string>{"text 169"});

    // A refused id request still tells the player.
    sent.clear();
    dialogs.clear();
    // The first half left u-1 stored; without clearing it the sync would skip the id request.
    EncodeConfig::setConfig("KEY_USER_NET_ID", "");
    sync().SyncUserData(true);
    sent[0].onAnswer(R"({"res_code":"1"})");
    EXPECT_EQ(dialogs, std::vector<std::string>{"text 169"});
    // After a refusal no upload follows, as there is no id to send it under.
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SynchronizeDataManagerTest, AStoredIdGoesStraightToTheUploadAndQuietFailuresOnlyReport) {
    StoreIds();
    sync().SyncUserData(true);
    ASSERT_EQ(sent.size(), 1u);
    // The very first request is the upload; with an id stored, no id request goes before it.
    EXPECT_EQ(sent[0].headers[0].second, "100003");
    EXPECT_EQ(sent[0].headers[7].second, "u-7");
    EXPECT_EQ(Json::parse(Form(sent[0].body))["needresponse"], true);

    // Without a response wanted, a failed upload reports and shows nothing.
    sent.clear();
    sync().PostDataForService(false);
    ASSERT_EQ(sent.size(), 1u);
    sent[0].onFailure("https://x");
    EXPECT_EQ(sync().lastOutcome, Sync::Outcome::Failed);
    // Exactly one report, with scene 1 for the quiet upload; the failed address is added after the
    // two dashes.
    EXPECT_EQ(reports, std::vector<std::string>{
                           "vostrel_games_backupdata scenes=1&action=4&reason=0&reason1=PostDataForService--https://x"});
    EXPECT_TRUE(dialogs.empty());

    // Nor does a refused id request of a quiet sync.
    sent.clear();
    reports.clear();
    EncodeConfig::setConfig("KEY_USER_NET_ID", "");
    sync().SyncUserData(false);
    ASSERT_EQ(sent.size(), 1u);
    sent[0].onAnswer(R"({"res_code":"1"})");
    // The quiet sync also stops at the refused id request, and its outcome is Failed although the
    // player sees nothing.
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(sync().lastOutcome, Sync::Outcome::Failed);
    EXPECT_TRUE(dialogs.empty());
}

// The server reads the body byte for byte: one field "data", every byte but the unreserved ones
// percent-encoded with capital hex digits.
TEST_F(SynchronizeDataManagerTest, TheRequestBodyIsOneFieldPercentEncoded) {
    SyncHooks::NativeString = [](std::string_view method) {
        // The device id mixes characters that must stay as they are with a space, form separators,
        // a plus sign, a slash and a two-byte UTF-8 letter.
        return method == "getResumeUserId" ? std::string("aZ09-_.~ b&c=d+e/\xC3\xA9") : std::string();
    };
    sync().PostIdForService([](Sync::SYNC_STATE) {}, false);
    ASSERT_EQ(sent.size(), 1u);
    // The space becomes %20 and not a plus sign, a real plus becomes %2B, and the letter is
    // encoded byte by byte as %C3%A9. The braces, quotes and colon of the JSON text are encoded
    // too, while the first equals sign, which ends the field name, is not.
    EXPECT_EQ(sent[0].body, "data=%7B%22deviceId%22%3A%22aZ09-_.~%20b%26c%3Dd%2Be%2F%C3%A9%22%7D");
}

}  // namespace
}  // namespace game
