/*
 * Checks the loaders that fetch and post over HTTPS, one per channel number, and their handling of
 * single requests and of lists. A request is started at once, but its callback arrives while the
 * test steps engine frames, so the tests step until the expected report is there. A local server
 * supplies slow, failing and echoing routes. List downloads report into a ListReport, which also
 * keeps the order of the callbacks. Destroying a channel has to silence whatever its loader still
 * has running.
 */
#include "content/WWWScript.h"

#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"

namespace game {
namespace {

using engine::testing::StepFramesUntil;
using engine::testing::TestHttpsServer;
using testing::ContentFixture;

class WWWScriptTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        server.server().Get("/a", [](const httplib::Request&, httplib::Response& res) {
            // The delay makes this answer arrive after those of the other routes, which the tests
            // on order and on destruction depend on.
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            res.set_content("slow a", "text/plain");
        });
        server.server().Get("/b", [](const httplib::Request&, httplib::Response& res) { res.set_content("b", "text/plain"); });
        server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        // The header and the body are sent back, so the text handed to the callback proves that
        // both reached the server.
        server.server().Post("/post", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Device") + "|" + req.body, "text/plain");
        });
        // The server sends back the fields after decoding them, so a field that was escaped
        // wrongly would come back changed.
        server.server().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("Content-Type") + "|" + req.get_param_value("data") + "|" +
                                req.get_param_value("name"),
                            "text/plain");
        });
        server.server().Get(R"(/item/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            {
                // Server handlers run on threads of their own, so the list is locked. The inner
                // block lets go of the lock before the answer is written.
                std::lock_guard<std::mutex> lock(itemsMutex);
                items.push_back(req.path);
            }
            res.set_content("item " + std::string(req.matches[1]), "text/plain");
        });
        server.Start();
    }
    WwwCallback Done() {
        return [this](const std::string& path, const WwwResponse& response) { calls.push_back("done " + path + " " + response->text()); };
    }
    WWWErrorEvent Error() {
        return [this](const std::string& path) { calls.push_back("error " + path); };
    }

    std::vector<std::string> Items() {
        std::lock_guard<std::mutex> lock(itemsMutex);
        return items;
    }

    TestHttpsServer server;
    // Unlike the items below, this has no lock: the callbacks must run on the thread that steps
    // the frames.
    std::vector<std::string> calls;
    std::mutex itemsMutex;
    std::vector<std::string> items;  // the item addresses the server was asked for
};

// What one list download reported: each progress call, then the result map once.
struct ListReport {
    std::vector<std::pair<std::string, float>> progress;  // address, fraction
    // Stays unset until the result callback runs, so a list that never reported differs from one
    // that reported an empty map.
    std::optional<std::map<std::string, std::string>> results;  // address to body
    std::vector<std::string> errors;
    std::vector<std::string> order;  // "progress", "results" and "error" as they came
};

// The callbacks keep a reference to the report, so it has to outlive the list or the list's
// loader. Without progress an empty function is passed.
void StartList(WWWScript* loader, const std::vector<std::string>& paths, ListReport& report, bool withProgress = true) {
    loader->Load(
        paths,
        [&report](const std::map<std::string, WwwResponse>& responses) {
            std::map<std::string, std::string> bodies;
            for (const auto& [path, response] : responses) {
                // Keeping only the bodies lets a test compare the whole result with a plain map.
                bodies[path] = response->text();
            }
            report.results = bodies;
            report.order.push_back("results");
        },
        withProgress ? DownloadProgressEvent([&report](const std::string& path, const WwwResponse& response, float f) {
            // The response is null exactly when the address is empty, which is the single progress
            // call of an empty list.
            EXPECT_EQ(response == nullptr, path.empty());
            report.progress.push_back({path, f});
            report.order.push_back("progress");
        })
                     : DownloadProgressEvent(),
        [&report](const std::string& path) {
            report.errors.push_back(path);
            report.order.push_back("error");
        });
}

TEST_F(WWWScriptTest, RequestsOnOneLoaderRunSideBySideAndReportInOrderOfCompletion) {
    WWWScriptPool::LoadOnChannel(server.Url("/a"), Done(), Error(), 3);
    WWWScriptPool::LoadOnChannel(server.Url("/b"), Done(), Error(), 3);
    WWWScriptPool::LoadOnChannel(server.Url("/missing"), Done(), Error(), 4);
    WWWScriptPool::SendOnChannel(server.Url("/post"), {'x', '=', '1'}, {{"X-Device", "dev"}}, Done(), Error(), 4);
    // Nothing is reported from inside the calls that start the requests, not even an error.
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(StepFramesUntil([&] { return calls.size() == 4; }));
    // The slow request was started first on channel 3 and still ends last, so the second request
    // on that channel did not wait for it. The order of the other three is not fixed, so they are
    // searched for.
    EXPECT_EQ(calls.back(), "done " + server.Url("/a") + " slow a");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "error " + server.Url("/missing")), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "done " + server.Url("/post") + " dev|x=1"), calls.end());
    // The loader of channel 3 is an object with the number in its name, kept under one common
    // parent.
    EXPECT_EQ(engine::GameObject::Find("wwwscript3")->transform()->parent()->gameObject()->name, "wwwParent");
}

TEST_F(WWWScriptTest, DestroyingAChannelEndsItsRequestsWithoutCallbacks) {
    WWWScriptPool::LoadOnChannel(server.Url("/a"), Done(), Error(), 7);
    WWWScriptPool::LoadOnChannel(server.Url("/b"), Done(), Error(), 8);
    WWWScriptPool::DestroyChannel(7);
    WWWScriptPool::DestroyChannel(99);  // no loader: nothing
    ASSERT_TRUE(StepFramesUntil([&] { return !calls.empty(); }));
    // Twenty rounds of at least 10 ms make 200 ms, more than the 150 ms the slow route takes, so a
    // late callback from channel 7 would show up.
    for (int i = 0; i < 20; ++i) {
        engine::Engine::Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"done " + server.Url("/b") + " b"}));
}

TEST_F(WWWScriptTest, AFormIsPostedAsAnEncodedBody) {
    engine::net::HttpForm form;
    // The value holds a quote, a space, "&", "=" and a letter outside ASCII. An unescaped "&"
    // would split the field, and the "+" in the next one would be decoded as a space.
    form.AddField("data", R"({"a":"b c&d=é"})");
    form.AddField("name", "x+y");
    WWWScriptPool::GetLoader(5)->Send(server.Url("/form"), form, Done(), Error());
    ASSERT_TRUE(StepFramesUntil([&] { return !calls.empty(); }));
    EXPECT_EQ(calls, (std::vector<std::string>{"done " + server.Url("/form") +
                                               R"( application/x-www-form-urlencoded|{"a":"b c&d=é"}|x+y)"}));
    // A space becomes "%20" and not "+", and "é" becomes its two UTF-8 bytes.
    EXPECT_EQ(engine::net::HttpForm::Escape("a b/é~"), "a%20b%2F%C3%A9~");
}

TEST_F(WWWScriptTest, AListLoadsItsAddressesInTurnAndReportsItsFractions) {
    struct Case {
        int count;
        std::vector<float> fractions;
    };
    // Each finished address reports its share of the list, except the last but one, which reports
    // the full count less 0.1. With four addresses this gives 1/4, 2/4, 3.9/4 = 0.975 and 1.
    for (const Case& c : {Case{1, {1.0f}}, Case{2, {0.95f, 1.0f}}, Case{3, {1.0f / 3, 2.9f / 3, 1.0f}},
                          Case{4, {0.25f, 0.5f, 0.975f, 1.0f}}}) {
        SCOPED_TRACE(c.count);
        std::vector<std::string> paths;
        std::map<std::string, std::string> expected;
        for (int i = 0; i < c.count; ++i) {
            paths.push_back(server.Url("/item/" + std::to_string(i)));
            expected[paths.back()] = "item " + std::to_string(i);
        }
        ListReport report;
        StartList(WWWScriptPool::GetLoader(c.count), paths, report);
        // The results come after the last progress call, so once they are there the progress is
        // complete.
        ASSERT_TRUE(StepFramesUntil([&] { return report.results.has_value(); }));
        ASSERT_EQ(report.progress.size(), c.fractions.size());
        for (size_t i = 0; i < c.fractions.size(); ++i) {
            EXPECT_EQ(report.progress[i].first, paths[i]);
            EXPECT_NEAR(report.progress[i].second, c.fractions[i], 1e-6f) << i;
        }
        EXPECT_EQ(report.results, expected);
        EXPECT_EQ(report.order.back(), "results");
        EXPECT_TRUE(report.errors.empty());
    }
    EXPECT_NEAR(2.9f / 3, 0.9667f, 1e-4f);

    ListReport quiet;  // no progress callback: the results alone
    StartList(WWWScriptPool::GetLoader(9), {server.Url("/item/7")}, quiet, false);
    ASSERT_TRUE(StepFramesUntil([&] { return quiet.results.has_value(); }));
    EXPECT_EQ(quiet.order, (std::vector<std::string>{"results"}));
}

TEST_F(WWWScriptTest, AnEmptyListEndsAtOnceAndAFailureEndsTheList) {
    ListReport empty;
    // Both callbacks run before this call returns, with no frame stepped. The results come first
    // here, while a list with addresses reports them last.
    StartList(WWWScriptPool::GetLoader(1), {}, empty);
    EXPECT_EQ(empty.order, (std::vector<std::string>{"results", "progress"}));
    EXPECT_EQ(empty.results, (std::map<std::string, std::string>{}));
    EXPECT_EQ(empty.progress, (std::vector<std::pair<std::string, float>>{{"", 1.0f}}));

    ListReport failed;
    const std::vector<std::string> paths = {server.Url("/item/1"), server.Url("/missing"), server.Url("/item/3")};
    StartList(WWWScriptPool::GetLoader(2), paths, failed);
    ASSERT_TRUE(StepFramesUntil([&] { return !failed.errors.empty(); }));
    // The extra frames give the list time to go on after the error, if it wrongly did so.
    for (int i = 0; i < 20; ++i) {
        engine::Engine::Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(failed.errors, (std::vector<std::string>{paths[1]}));
    EXPECT_EQ(failed.order, (std::vector<std::string>{"progress", "error"}));
    EXPECT_FALSE(failed.results.has_value());
    // The failing route does not record itself, so only the first address appears.
    EXPECT_EQ(Items(), (std::vector<std::string>{"/item/1"}));  // the third is never asked for
}

TEST_F(WWWScriptTest, DestroyingTheLoaderEndsAListWithoutCallbacks) {
    ListReport report;
    StartList(WWWScriptPool::GetLoader(6), {server.Url("/item/1"), server.Url("/item/2")}, report);
    // One finished address shows that the list is under way, with its second address still
    // unreported when the loader is destroyed.
    ASSERT_TRUE(StepFramesUntil([&] { return !report.progress.empty(); }));
    WWWScriptPool::DestroyChannel(6);
    for (int i = 0; i < 20; ++i) {
        engine::Engine::Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(report.order, (std::vector<std::string>{"progress"}));
    EXPECT_FALSE(report.results.has_value());
}

}  // namespace
}  // namespace game
