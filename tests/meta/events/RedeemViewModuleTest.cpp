/*
 * Types codes into the redeem popup and answers them from a local HTTP server, checking the query
 * sent, the props granted and the record of granted codes. Redeem drives the whole path: it fills
 * the input, taps the button, steps frames until the server has the request and then until the
 * client is idle. The server replies with whatever redeemAnswer holds, and grants land in a list
 * that the tests compare. Some tests call ApplyAnswer directly, which needs no request.
 */
#include "meta/events/RedeemViewModule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

#include "engine/ui/UIControls.h"
#include "foundation/Singleton.h"
#include "meta/events/RedeemAnswer.h"
#include "persistence/SafePrefs.h"
#include "support/pages/TemplateVariant.h"
#include "meta/social/SocialFixture.h"
#include "platform/NativeUtils.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

// The popup on the view pool's dialog object, with the redeem service on the local server.
class RedeemViewModuleTest : public testing::SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        pool->m_Dialog_RedeemViewModule = Place("m_Dialog_RedeemViewModule");
        Register(std::make_shared<RedeemViewModule>());
        // Two ids from the loaded prop table, since an answer naming an unknown prop grants
        // nothing.
        const auto& props = Singleton<ConfigTables>::GetInstance().GetPropConfig().GetAll();
        propA = props.at(0)->GetId();
        propB = props.at(1)->GetId();
        NativeUtils::ResetForTests();
        // Records the grants in order; the function captures this fixture, so TearDown resets it
        // first.
        NativeUtils::AddProp = [this](int32_t id, int32_t count) { granted.emplace_back(id, count); };
        server.server().Get("/vumbraserver/get/req", [this](const httplib::Request& req, httplib::Response& res) {
            // httplib runs handlers on its own threads while the test reads the query count
            // between frames, so both sides take the lock.
            std::lock_guard<std::mutex> lock(mutex);
            // The target is the undecoded path and query, kept beside the parsed code: one shows
            // how a code is escaped, the other that it reads back.
            queries.push_back(req.target);
            try {
                codes.push_back(nlohmann::json::parse(req.get_param_value("data")).at("c").get<std::string>());
            } catch (const std::exception&) {
                codes.push_back("(unreadable)");
            }
            if (redeemAnswer.empty()) {
                res.status = 500;
                return;
            }
            res.set_content(redeemAnswer, "application/json");
        });
        RedeemViewModule::serviceHost = server.Url("");
        harness->Open("RedeemViewModule");
    }
    void TearDown() override {
        NativeUtils::ResetForTests();
        SocialFixture::TearDown();
    }
    // Types the code and taps the button; answers whether a request went out and came back.
    bool Redeem(const std::string& code, double wait = 3) {
        Part<engine::UIInput>("RedeemViewModule", "Input")->SetValue(code);
        const size_t before = QueryCount();
        TapOn("RedeemViewModule", "RedeemButton_bg");
        // False here means that no request went out within the wait; tests that expect none pass a
        // short one, as the full time is then spent.
        if (!engine::testing::StepFramesUntil([&] { return QueryCount() > before; }, wait)) {
            return false;
        }
        // The handler counts a query before its reply has come back, so the frames go on until the
        // client is idle.
        return engine::testing::StepFramesUntil([] { return engine::net::HttpClient::ActiveCount() == 0; });
    }
    size_t QueryCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return queries.size();
    }
    // Builds an accepted answer by default; a test changes one field to have it refused. Pairs in
    // braces become a JSON object, so {{{"id", 7}, {"count", 3}}} is a list with one prop.
    std::string Answer(const nlohmann::json& props, const nlohmann::json& code = "0", const char* state = "1",
                       const char* version = "200027") {
        return nlohmann::json{{"res_code", code},
                              {"protocol_ver", version},
                              {"data", {{"state", state}, {"prop", props}}}}
            .dump();
    }

    int32_t propA = 0;
    int32_t propB = 0;
    std::vector<std::pair<int32_t, int32_t>> granted;
    std::vector<std::string> queries;
    std::vector<std::string> codes;  // "c" of the data parameter, as the service reads it
    std::string redeemAnswer;
};

TEST_F(RedeemViewModuleTest, TheCodeTravelsAsTheQueryTheServiceExpects) {
    // %7B, %22 and %7D are the braces and quotes of {"c":"ABC123"}; the colon is left as it is.
    EXPECT_EQ(RedeemViewModule::RequestUrl("ABC123"),
              server.Url("") + "/vumbraserver/get/req?protocol_ver=200027&data=%7B%22c%22:%22ABC123%22%7D");
    // The second prop gives its id and count as strings; both forms have to be read.
    redeemAnswer = Answer({{{"id", propA}, {"count", 3}}, {{"id", std::to_string(propB)}, {"count", "2"}}});
    ASSERT_TRUE(Redeem("ABC123"));
    EXPECT_EQ(queries.at(0), "/vumbraserver/get/req?protocol_ver=200027&data=%7B%22c%22:%22ABC123%22%7D");
    EXPECT_EQ(granted, (std::vector<std::pair<int32_t, int32_t>>{{propA, 3}, {propB, 2}}));
    EXPECT_FALSE(views->IsViewOpen("RedeemViewModule"));
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
}

TEST_F(RedeemViewModuleTest, ThePopupShowsItsWordsAndItsCloseControlClosesItUnsent) {
    EXPECT_EQ(LabelText("RedeemViewModule", "Label_Title"), Text(119));
    EXPECT_EQ(LabelText("RedeemViewModule", "Label_click"), Text(118));
    Part<engine::UIInput>("RedeemViewModule", "Input")->SetValue("ABC123");
    EXPECT_EQ(LabelText("RedeemViewModule", "Input/InputLabel"), "ABC123");  // the field shows what is typed
    TapOn("RedeemViewModule", "close");
    EXPECT_FALSE(views->IsViewOpen("RedeemViewModule"));
    harness->Step(5);
    EXPECT_EQ(QueryCount(), 0u);
}

TEST_F(RedeemViewModuleTest, AnswersGrantOnlyWhatAnAcceptedWellFormedAnswerLists) {
    const std::string a = std::to_string(propA);
    struct Case {
        const char* what;
        std::string answer;
        size_t grants;
    };
    // The entries are read before anything is granted: a bad count in the second one leaves the
    // first ungranted as well. An unknown prop is passed over and the good one after it is
    // granted, while a count of 100001 is refused. Whatever the answer, both views close.
    const std::vector<Case> cases = {
        {"numeric res_code", Answer({{{"id", propA}, {"count", 1}}}, 0), 1},
        {"empty list", Answer(nlohmann::json::array()), 0},
        {"refused state", Answer({{{"id", propA}, {"count", 1}}}, "0", "0"), 0},
        {"another result", Answer({{{"id", propA}, {"count", 1}}}, "1"), 0},
        {"another protocol", Answer({{{"id", propA}, {"count", 1}}}, "0", "1", "200028"), 0},
        {"not json", "<html>", 0},
        {"a count that is no number spoils it all", Answer({{{"id", propA}, {"count", 1}}, {{"id", propA}, {"count", "x"}}}), 0},
        {"no such prop, then a good one", Answer({{{"id", 987654}, {"count", 1}}, {{"id", propA}, {"count", 2}}}), 1},
        {"a count beyond the bound", Answer({{{"id", propA}, {"count", 100001}}}), 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        granted.clear();
        redeemAnswer = c.answer;
        harness->Open("RedeemViewModule");
        // Each case uses a new code, CODE0, CODE1 and so on, because a code granted before would
        // grant nothing whatever the answer.
        ASSERT_TRUE(Redeem("CODE" + std::to_string(n++)));
        EXPECT_EQ(granted.size(), c.grants);
        EXPECT_FALSE(views->IsViewOpen("RedeemViewModule"));
        EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    }
}

TEST_F(RedeemViewModuleTest, ACodeIsGrantedOnce) {
    redeemAnswer = Answer({{{"id", propA}, {"count", 1}}});
    ASSERT_TRUE(Redeem("ONCE1"));
    harness->Open("RedeemViewModule");
    // The request still goes out the second time; it is the answer that grants nothing.
    ASSERT_TRUE(Redeem("ONCE1"));
    EXPECT_EQ(granted.size(), 1u);
    EXPECT_TRUE(RedeemViewModule::WasGranted("ONCE1"));
    EXPECT_FALSE(RedeemViewModule::WasGranted("ONCE"));
}

// The record of granted codes keeps the latest ones only, so it stays bounded however many
// codes a player redeems; those it keeps are still granted once.
TEST_F(RedeemViewModuleTest, TheGrantedRecordKeepsTheLatestCodes) {
    const std::string answer = Answer({{{"id", propA}, {"count", 1}}});
    const size_t kept = RedeemAnswer::kMaxGrantedCodes;
    // Ten more codes than the record keeps push out the ten oldest, CODE0 to CODE9, so CODE10
    // becomes the first one in it.
    for (size_t i = 0; i < kept + 10; ++i) {
        EXPECT_EQ(RedeemViewModule::ApplyAnswer("CODE" + std::to_string(i), answer), 1);
    }
    EXPECT_FALSE(RedeemViewModule::WasGranted("CODE9"));
    EXPECT_TRUE(RedeemViewModule::WasGranted("CODE10"));
    EXPECT_TRUE(RedeemViewModule::WasGranted("CODE" + std::to_string(kept + 9)));
    // The repeated code grants nothing and does not move to the end: the record still starts with
    // CODE10 below.
    EXPECT_EQ(RedeemViewModule::ApplyAnswer("CODE10", answer), 0);
    EXPECT_EQ(granted.size(), kept + 10);
    const std::string record = SafePrefs::GetString(RedeemAnswer::kGrantedKey);
    EXPECT_EQ(std::count(record.begin(), record.end(), ',') + 1, static_cast<std::ptrdiff_t>(kept));
    EXPECT_EQ(record.rfind("CODE10,", 0), 0u);
}

// Whatever is typed reaches the service as typed, inside the one member and the one parameter;
// only an empty field sends nothing.
TEST_F(RedeemViewModuleTest, ACodeReachesTheServiceAsTyped) {
    struct Case {
        std::string code;
        std::string query;  // the data parameter as it travels
    };
    // The code is first escaped as JSON and then percent-encoded: a quote becomes \" and then
    // %5C%22, a tab becomes \t and then %5Ct. With & and = encoded too, the third code cannot end
    // its value and add a parameter of its own. The trailing space and the 40 letters show that
    // nothing is trimmed or cut.
    const std::vector<Case> cases = {
        {"SPRING-2027", "%7B%22c%22:%22SPRING-2027%22%7D"},
        {"ABC123 ", "%7B%22c%22:%22ABC123%20%22%7D"},
        {"x\"}&protocol_ver=1", "%7B%22c%22:%22x%5C%22%7D%26protocol_ver%3D1%22%7D"},
        {"a\\b\tc", "%7B%22c%22:%22a%5C%5Cb%5Ctc%22%7D"},
        {"\xC3\xA9t\xC3\xA9", "%7B%22c%22:%22%C3%A9t%C3%A9%22%7D"},
        {std::string(40, 'A'), "%7B%22c%22:%22" + std::string(40, 'A') + "%22%7D"},
    };
    redeemAnswer = Answer(nlohmann::json::array());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        harness->Open("RedeemViewModule");
        queries.clear();
        codes.clear();
        ASSERT_TRUE(Redeem(c.code));
        ASSERT_EQ(queries.size(), 1u);
        EXPECT_EQ(queries[0], "/vumbraserver/get/req?protocol_ver=200027&data=" + c.query);
        EXPECT_EQ(codes[0], c.code);
        EXPECT_FALSE(views->IsViewOpen("RedeemViewModule"));
    }
    harness->Open("RedeemViewModule");
    EXPECT_FALSE(Redeem("", 0.2));
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
}

// A code with the record's separator in it is still granted once, and leaves the others alone.
TEST_F(RedeemViewModuleTest, ACodeWithACommaIsGrantedOnce) {
    const std::string answer = Answer({{{"id", propA}, {"count", 1}}});
    EXPECT_EQ(RedeemViewModule::ApplyAnswer("A,B", answer), 1);
    EXPECT_EQ(RedeemViewModule::ApplyAnswer("A,B", answer), 0);
    // Stored as it stands, "A,B" would read back as the two codes A and B, and these would then be
    // refused; both still grant, which makes three in all.
    EXPECT_EQ(RedeemViewModule::ApplyAnswer("A", answer), 1);
    EXPECT_EQ(RedeemViewModule::ApplyAnswer("B", answer), 1);
    EXPECT_TRUE(RedeemViewModule::WasGranted("A,B"));
    EXPECT_EQ(granted.size(), 3u);
}

TEST_F(RedeemViewModuleTest, OfflineOrFailingTheCodeStaysTypedInTheOpenPopup) {
    // Offline, no request is sent and a dialog opens instead; with a failing service the request
    // goes out, but the popup keeps the code for another try.
    online = false;
    EXPECT_FALSE(Redeem("ABC", 0.2));
    EXPECT_EQ(DialogText(), Text(46));
    harness->Close("DialogYesViewModule");
    online = true;
    redeemAnswer.clear();  // the service fails
    ASSERT_TRUE(Redeem("ABC"));
    harness->Step(3);
    EXPECT_TRUE(views->IsViewOpen("RedeemViewModule"));
    EXPECT_EQ(Part<engine::UIInput>("RedeemViewModule", "Input")->value(), "ABC");
    EXPECT_TRUE(granted.empty());
}

// A pool object without the code's input: the registry reports the part, the popup does not
// open, and the object stays the pool's.
TEST_F(RedeemViewModuleTest, APoolObjectWithoutTheInputIsReported) {
    harness->Close("RedeemViewModule");
    engine::Destroy(pool->m_Dialog_RedeemViewModule.Get());
    harness->Step();
    // Made before the dialog is placed again, so that the new object comes without its Input part.
    const pages::TemplateVariant variant("Prefabs/ViewPool/m_Dialog_RedeemViewModule", "Input");
    pool->m_Dialog_RedeemViewModule = Place("m_Dialog_RedeemViewModule");
    harness->Open("RedeemViewModule");
    EXPECT_FALSE(views->IsViewOpen("RedeemViewModule"));
    EXPECT_TRUE(log.Contains("RedeemViewModule.OnCreate: The given key 'Input' was not present"));
    EXPECT_TRUE(pool->m_Dialog_RedeemViewModule);
}

// Without the pool's dialog object the registry reports it and the popup does not open, where it
// would open with no texts to show and fail on them.
TEST_F(RedeemViewModuleTest, NoPoolObjectIsReportedAndThePopupDoesNotOpen) {
    harness->Close("RedeemViewModule");
    engine::Destroy(pool->m_Dialog_RedeemViewModule.Get());
    harness->Step();
    pool->m_Dialog_RedeemViewModule = nullptr;
    harness->Open("RedeemViewModule");
    EXPECT_FALSE(views->IsViewOpen("RedeemViewModule"));
    EXPECT_EQ(log.CountContaining("VWMG: ERROR: RedeemViewModule.OnCreate: no redeem dialog in the view pool"), 1);
    // With the object back the popup opens, so the failed try left nothing behind that blocks it.
    pool->m_Dialog_RedeemViewModule = Place("m_Dialog_RedeemViewModule");
    harness->Open("RedeemViewModule");
    EXPECT_TRUE(views->IsViewOpen("RedeemViewModule"));
}

}  // namespace
}  // namespace game
