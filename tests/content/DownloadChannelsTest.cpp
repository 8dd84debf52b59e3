/*
 * Tests the download channels against a local HTTPS server: queueing per channel, the checks
 * before a file is installed, time-outs, refused certificates and destinations, and requests ended
 * early. Request builds a request whose callbacks append to events and progress; a test enqueues
 * it and steps engine frames until the awaited callback has come. Serve registers its routes and
 * starts the server, so a test that needs the slow route calls ServeSlowly before it.
 */
#include "content/DownloadChannels.h"

#include <gtest/gtest.h>

#include <atomic>

#include "content/ContentFixture.h"

namespace game {
namespace {

using engine::testing::StepFramesUntil;
using engine::testing::TestCertificates;
using engine::testing::TestHttpsServer;
using testing::ContentFixture;
using testing::Md5;
using testing::ReadFile;
using testing::WriteFile;
namespace fs = std::filesystem;

class DownloadChannelsTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // Static and therefore set for each test, since the data folder's name changes with the
        // test's name.
        HttpFileDownloader::installRoot = Data().string();
    }

    // A request of the named files, recording its callbacks.
    std::shared_ptr<DownloadRequest> Request(int32_t id, const std::vector<std::string>& names, TestHttpsServer& server,
                                             bool checked = true) {
        auto request = std::make_shared<DownloadRequest>(id);
        for (const std::string& name : names) {
            // The third argument is the staging path, which receives the file when the first path
            // is already taken.
            DownloadTarget target(server.Url("/" + name), Data("Repositorys/" + name).string(),
                                  Data("CopyRepositorys/" + name).string());
            // "/slow" answers "slow" and not "body of slow", so a request for it passes false here
            // and goes without digest and size.
            if (checked) {
                target.md5 = Md5(Body(name));
                target.size = static_cast<int64_t>(Body(name).size());
            }
            request->targets.push_back(target);
        }
        // A finished request 2 adds "ok 2" and a failed one "fail 2", so one list shows both the
        // outcome and the order across requests.
        request->onSuccess = [this, id] { events.push_back("ok " + std::to_string(id)); };
        request->onFailure = [this, id](const std::optional<std::string>&) { events.push_back("fail " + std::to_string(id)); };
        request->onProgress = [this](float p) { progress.push_back(p); };
        return request;
    }
    // Server and expectations both derive the bytes from the name, so a file saved under the wrong
    // name is noticed.
    static std::string Body(const std::string& name) { return "body of " + name; }

    // "/slow" answers after `delay`; the other paths as Serve gives them.
    static void ServeSlowly(TestHttpsServer& server, std::chrono::milliseconds delay) {
        // httplib tries routes in the order they were registered. This one must precede the
        // general pattern in Serve, which would match "/slow" too and answer at once.
        server.server().Get("/slow", [delay](const httplib::Request&, httplib::Response& res) {
            std::this_thread::sleep_for(delay);
            res.set_content("slow", "text/plain");
        });
    }
    void Serve(TestHttpsServer& server) {
        // Registered ahead of the general pattern, which would otherwise answer this path with its
        // regular body.
        server.server().Get("/wrongmd5", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("other bytes", "application/octet-stream");
        });
        // The captured group is the path without its slash: "/a" gives the name "a" and the answer
        // "body of a".
        server.server().Get(R"(/(\w+))", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(Body(req.matches[1]), "application/octet-stream");
        });
        server.Start();
    }

    std::vector<std::string> events;
    std::vector<float> progress;
};

TEST_F(DownloadChannelsTest, OneRequestRunsAtATimePerChannelAndReportsItsProgress) {
    TestHttpsServer server;
    Serve(server);
    DownloadChannels::Enqueue(102, Request(1, {"a", "b", "c", "d"}, server));
    DownloadChannels::Enqueue(102, Request(1, {"x"}, server));  // same id: ignored
    DownloadChannels::Enqueue(102, Request(2, {"e"}, server));
    DownloadChannels::Enqueue(101, Request(1, {"f"}, server));  // same id on another channel runs
    // Request 2 is still waiting behind request 1, and a waiting request counts as held.
    EXPECT_TRUE(DownloadChannels::HasDownload(102, 2));
    // Three results are due: requests 1 and 2 of channel 102 and request 1 of channel 101. The
    // ignored duplicate adds none.
    ASSERT_TRUE(StepFramesUntil([&] { return events.size() == 3; }));
    EXPECT_EQ(events[2], "ok 2");  // after the first request of its channel
    EXPECT_NE(std::find(events.begin(), events.end(), "ok 1"), events.end());
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
        EXPECT_EQ(ReadFile(Data(std::string("Repositorys/") + name)), Body(name)) << name;
    }
    // File x was named by the duplicate alone, so its absence shows that the second request with
    // id 1 was dropped and not merged.
    EXPECT_FALSE(fs::exists(Data("Repositorys/x")));
    // the four-file request: 12.5, 25, 37.5, 50, ... 100, then the one-file requests' own values
    EXPECT_FLOAT_EQ(progress.front(), 12.5f);
    EXPECT_NE(std::find(progress.begin(), progress.end(), 100.0f), progress.end());
    // Asking about a channel that was never used answers null.
    EXPECT_EQ(DownloadChannels::GetDownloader(555, 1), nullptr);
}

TEST_F(DownloadChannelsTest, AFileIsInstalledOnlyWhenItsSizeAndDigestMatch) {
    TestHttpsServer server;
    Serve(server);
    auto request = std::make_shared<DownloadRequest>(5);
    DownloadTarget target(server.Url("/wrongmd5"), Data("Repositorys/w.ab").string());
    target.md5 = Md5("expected bytes");
    // The served "other bytes" is 11 bytes long, so the size agrees and the digest alone can fail
    // the file.
    target.size = 11;
    request->targets.push_back(target);
    std::optional<std::string> error;
    request->onFailure = [&](const std::optional<std::string>& e) { error = e.value_or("none"); };
    DownloadChannels::Enqueue(102, request);
    ASSERT_TRUE(StepFramesUntil([&] { return error.has_value(); }));
    EXPECT_NE(error->find("digest"), std::string::npos) << *error;
    EXPECT_FALSE(fs::exists(Data("Repositorys/w.ab")));
    // The names this test uses below the data folder have no extension at this point, apart from
    // the target that must not exist, so an extension gives away a leftover.
    for (const auto& entry : fs::recursive_directory_iterator(Data())) {
        EXPECT_EQ(entry.path().extension(), "") << entry.path();  // no ".download" left
    }
    // A file already in place: the new one goes to the staging tree.
    WriteFile(Data("Repositorys/a"), "old");
    DownloadChannels::Enqueue(102, Request(6, {"a"}, server));
    ASSERT_TRUE(StepFramesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events[0], "ok 6");
    // The first request had no progress callback, so the list holds the values of request 6 alone.
    EXPECT_EQ(progress.front(), 0.0f);  // one file reports the downloader's own values, from 0
    EXPECT_EQ(ReadFile(Data("Repositorys/a")), "old");
    // The file in use keeps its content while the new bytes wait beside it under the same relative
    // path.
    EXPECT_EQ(ReadFile(Data("CopyRepositorys/a")), Body("a"));
}

// A body longer than its file's size is cut off at that size, sent with its length or without:
// the temporary file never holds more than the file may have.
TEST_F(DownloadChannelsTest, ABodyLongerThanItsFileIsCutOffAtTheFilesSize) {
    // The body outlives the server: its thread may still be serving it when the client gives up.
    const std::string body = "0123456789" + std::string(2 << 20, 'x');
    TestHttpsServer server;
    server.server().Get("/long", [&body](const httplib::Request&, httplib::Response& res) {
        res.set_content(body, "application/octet-stream");
    });
    server.server().Get("/chunked", [&body](const httplib::Request&, httplib::Response& res) {
        // A chunked answer has no Content-Length header, so the excess can be noticed only while
        // the body arrives.
        res.set_chunked_content_provider("application/octet-stream", [&body](size_t offset, httplib::DataSink& sink) {
            if (offset >= body.size()) {
                sink.done();
                return true;
            }
            // Sends pieces of 64 KiB. The body of 2,097,162 bytes makes 32 full pieces and a last
            // one of 10 bytes, where the minimum keeps the read within the string.
            return sink.write(body.data() + offset, std::min<size_t>(64 * 1024, body.size() - offset));
        });
    });
    server.Start();
    for (const char* path : {"/long", "/chunked"}) {
        SCOPED_TRACE(path);
        auto request = std::make_shared<DownloadRequest>(9);
        DownloadTarget target(server.Url(path), Data("Repositorys/ten.ab").string());
        // The digest of the body's first ten bytes. A downloader that cut the body and then
        // accepted the rest would pass this check, and the test wants a failure instead.
        target.md5 = Md5("0123456789");
        target.size = 10;
        request->targets.push_back(target);
        uintmax_t largest = 0;
        // Measures the temporary file at each progress report, while the transfer is under way;
        // after the failure it would be too late to see how large it grew.
        request->onProgress = [&](float) {
            std::error_code error;
            for (const auto& entry : fs::recursive_directory_iterator(Data(), error)) {
                if (entry.path().extension() == ".download") {
                    largest = std::max(largest, fs::file_size(entry.path(), error));
                }
            }
        };
        std::optional<std::string> error;
        request->onFailure = [&](const std::optional<std::string>& e) { error = e.value_or("none"); };
        // An unexpected success also ends the wait, and the check of the message then fails with a
        // clear text instead of a time-out.
        request->onSuccess = [&] { error = "succeeded"; };
        DownloadChannels::Enqueue(102, request);
        ASSERT_TRUE(StepFramesUntil([&] { return error.has_value(); }));
        EXPECT_NE(error->find("larger than 10 bytes"), std::string::npos) << *error;
        EXPECT_LE(largest, 10u);
        EXPECT_FALSE(fs::exists(Data("Repositorys/ten.ab")));
    }
}

TEST_F(DownloadChannelsTest, StopAndUnloadEndRequestsWithoutCallbacks) {
    TestHttpsServer server;
    ServeSlowly(server, std::chrono::milliseconds(300));
    Serve(server);
    // The answer takes 300 ms, so request 1 is running and request 2 waiting when Stop is called,
    // and one call covers both.
    DownloadChannels::Enqueue(100, Request(1, {"slow"}, server, false));
    DownloadChannels::Enqueue(100, Request(2, {"a"}, server));
    DownloadChannels::Stop(100);
    EXPECT_FALSE(DownloadChannels::HasDownload(100, 2));
    DownloadChannels::Enqueue(100, Request(3, {"b"}, server));  // the channel stays usable
    // The first event to arrive must belong to request 3; the stopped requests 1 and 2 report
    // neither success nor failure.
    ASSERT_TRUE(StepFramesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"ok 3"}));

    events.clear();
    DownloadChannels::Enqueue(100, Request(4, {"slow"}, server, false));
    DownloadChannels::Enqueue(100, Request(5, {"c"}, server));
    DownloadChannels::Enqueue(100, Request(6, {"d"}, server));
    DownloadChannels::Unload(100, 6, true);   // waiting: dropped
    DownloadChannels::Unload(100, 99, true);  // not held: nothing
    DownloadChannels::Unload(100, 4, true);   // running: the next one starts
    ASSERT_TRUE(StepFramesUntil([&] { return !events.empty(); }));
    // One more frame gives a stray callback of request 4 or 6 the chance to appear before the list
    // is compared.
    engine::Engine::Step(0.02f);
    EXPECT_EQ(events, (std::vector<std::string>{"ok 5"}));
    EXPECT_FALSE(fs::exists(Data("Repositorys/slow")));

    // Unloaded without starting the next: the waiting request waits for the next Enqueue.
    events.clear();
    DownloadChannels::Enqueue(100, Request(8, {"slow"}, server, false));
    DownloadChannels::Enqueue(100, Request(9, {"e"}, server));
    DownloadChannels::Unload(100, 8, false);
    // Forty rounds of 10 ms make at least 400 ms, longer than the slow answer needs, so both a
    // late result of request 8 and a wrongly started request 9 would show.
    for (int i = 0; i < 40; ++i) {
        engine::Engine::Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(fs::exists(Data("Repositorys/e")));
    DownloadChannels::Enqueue(100, Request(10, {"f"}, server));
    // The new request sets the channel going again, and the older request 9 runs before request
    // 10.
    ASSERT_TRUE(StepFramesUntil([&] { return events.size() == 2; }));
    EXPECT_EQ(events, (std::vector<std::string>{"ok 9", "ok 10"}));

    events.clear();
    progress.clear();
    DownloadChannels::Enqueue(100, Request(7, {}, server));  // no targets: done before Enqueue returns
    EXPECT_EQ(events, (std::vector<std::string>{"ok 7"}));
    EXPECT_EQ(progress, (std::vector<float>{100.0f}));
}

// Each file request is given the request's time-out: a server slower than it fails the file.
TEST_F(DownloadChannelsTest, AFileSlowerThanItsTimeOutFailsAndSavesNothing) {
    TestHttpsServer server;
    ServeSlowly(server, std::chrono::milliseconds(600));
    Serve(server);
    // Without digest and size, a late but complete body would count as a success, so the failure
    // below can come only from the time limit.
    auto request = Request(1, {"slow"}, server, false);
    // Well below the 600 ms the server takes to answer.
    request->timeout = 150;
    DownloadChannels::Enqueue(102, request);
    ASSERT_TRUE(StepFramesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"fail 1"}));
    EXPECT_FALSE(fs::exists(Data("Repositorys/slow")));
}

TEST_F(DownloadChannelsTest, BadCertificatesFailTheRequestAndSaveNothing) {
    for (const auto leaf : {TestCertificates::Leaf::Expired, TestCertificates::Leaf::WrongHost,
                            TestCertificates::Leaf::SelfSigned}) {
        TestHttpsServer server(leaf);
        Serve(server);
        // The same id is used for each certificate, so results of the previous round must go
        // before waiting for a new one.
        events.clear();
        DownloadChannels::Enqueue(102, Request(1, {"a"}, server));
        ASSERT_TRUE(StepFramesUntil([&] { return !events.empty(); }));
        EXPECT_EQ(events, (std::vector<std::string>{"fail 1"}));
        EXPECT_FALSE(fs::exists(Data("Repositorys/a")));
    }
}

TEST_F(DownloadChannelsTest, RefusesDestinationsOutsideTheDataFolder) {
    TestHttpsServer server;
    Serve(server);
    fs::create_directories(root / "outside");
    // The target path lies inside the data folder as text, but this link leads out of it. Refusing
    // it takes a look at the real folders, not just a comparison of path prefixes.
    fs::create_symlink(root / "outside", Data("Repositorys"));
    DownloadChannels::Enqueue(102, Request(1, {"a"}, server));
    ASSERT_TRUE(StepFramesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"fail 1"}));
    // Empty means that no temporary file was left beyond the link either.
    EXPECT_TRUE(fs::is_empty(root / "outside"));
}

}  // namespace
}  // namespace game
