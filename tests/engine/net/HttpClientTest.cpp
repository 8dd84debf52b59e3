#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Engine.h"
#include "engine/net/TestHttps.h"

namespace engine::net {
namespace {

using testing::StepFramesUntil;
using testing::TestCertificates;
using testing::TestHttpsServer;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // Sends a GET and steps frames until it completes.
    std::shared_ptr<HttpRequest> Fetch(const std::string& url, int* doneCalls = nullptr) {
        auto request = HttpRequest::Get(url);
        request->onDone = [doneCalls](HttpRequest&) {
            if (doneCalls != nullptr) {
                ++*doneCalls;
            }
        };
        request->Send();
        EXPECT_TRUE(StepFramesUntil([&] { return request->isDone(); }));
        return request;
    }

    testing::TestClientSettings client;
};

TEST_F(HttpClientTest, AnswersTheBodyOnTheMainThreadFromAFramePoll) {
    TestHttpsServer server;
    server.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello there", "text/plain");
    });
    server.Start();
    auto request = HttpRequest::Get(server.Url("/hello"));
    int calls = 0;
    request->onDone = [&](HttpRequest&) { ++calls; };
    request->Send();
    EXPECT_FALSE(request->isDone());  // never completes inside Send
    ASSERT_TRUE(StepFramesUntil([&] { return request->isDone(); }));
    EXPECT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->status(), 200);
    EXPECT_EQ(request->text(), "hello there");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(HttpClient::ActiveCount(), 0);
}

TEST_F(HttpClientTest, ScriptedFailuresEndInOneFailedCompletion) {
    TestHttpsServer server;
    auto& s = server.server();
    s.Get("/404", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    s.Get("/500", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("oops", "text/plain");
    });
    s.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
        res.set_content_provider(1000, "application/octet-stream",
                                 [](size_t offset, size_t, httplib::DataSink& sink) {
                                     if (offset == 0) {
                                         sink.write("0123456789", 10);
                                         return true;
                                     }
                                     return false;
                                 });
    });
    s.Get("/drip", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            if (offset > 40) {
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return sink.write("x", 1);
        });
    });
    s.Get("/to-http", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("http://127.0.0.1:" + std::to_string(server.port()) + "/hello");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(4096, 'b'), "text/plain");
    });
    server.Start();
    HttpClient::settings().lowSpeedBytesPerSecond = 100;
    HttpClient::settings().lowSpeedSeconds = 1;
    HttpClient::settings().maxBodyBytes = 1024;

    struct Case {
        const char* path;
        long status;
    };
    for (const Case& c : {Case{"/404", 404}, Case{"/500", 500}, Case{"/truncated", 200}, Case{"/drip", 200},
                          Case{"/to-http", 302}, Case{"/big", 200}}) {
        SCOPED_TRACE(c.path);
        int calls = 0;
        auto request = Fetch(server.Url(c.path), &calls);
        EXPECT_FALSE(request->ok());
        EXPECT_FALSE(request->error().empty());
        EXPECT_EQ(request->status(), c.status);
        EXPECT_EQ(calls, 1);
    }
}

TEST_F(HttpClientTest, RefusesPlainHttpBeforeConnecting) {
    auto request = Fetch("http://127.0.0.1:9/x");
    EXPECT_FALSE(request->ok());
    EXPECT_EQ(request->status(), 0);
}

TEST_F(HttpClientTest, FollowsAnHttpsRedirect) {
    TestHttpsServer server;
    server.server().Get("/old", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/new"); });
    server.server().Get("/new", [](const httplib::Request&, httplib::Response& res) { res.set_content("new", "text/plain"); });
    server.Start();
    auto request = Fetch(server.Url("/old"));
    EXPECT_TRUE(request->ok()) << request->error();
    EXPECT_EQ(request->text(), "new");
}

TEST_F(HttpClientTest, EveryBadCertificateFailsTheRequest) {
    for (const auto leaf : {TestCertificates::Leaf::Expired, TestCertificates::Leaf::WrongHost,
                            TestCertificates::Leaf::SelfSigned}) {
        TestHttpsServer server(leaf);
        std::atomic<int> served{0};
        server.server().Get("/x", [&](const httplib::Request&, httplib::Response& res) {
            ++served;
            res.set_content("secret", "text/plain");
        });
        server.Start();
        auto request = Fetch(server.Url("/x"));
        EXPECT_FALSE(request->ok());
        EXPECT_TRUE(request->body().empty());
        EXPECT_EQ(served.load(), 0);
    }
}

TEST_F(HttpClientTest, WithoutTheTestCaTheGoodCertificateIsNotTrusted) {
    TestHttpsServer server;
    server.server().Get("/x", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    server.Start();
    HttpClient::settings().caFile = TestCertificates::Get().certFile(TestCertificates::Leaf::SelfSigned);
    EXPECT_FALSE(Fetch(server.Url("/x"))->ok());
}

TEST_F(HttpClientTest, AbortedRequestNeverCompletesAndStreamsAndPostsWork) {
    TestHttpsServer server;
    server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        res.set_content("late", "text/plain");
    });
    server.server().Get("/data", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(std::string(3000, 'd'), "text/plain");
    });
    server.server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("X-Client") + ":" + req.body, "text/plain");
    });
    server.Start();

    int calls = 0;
    auto slow = HttpRequest::Get(server.Url("/slow"));
    slow->onDone = [&](HttpRequest&) { ++calls; };
    slow->Send();
    Engine::Step(0.02f);
    slow->Abort();
    EXPECT_EQ(HttpClient::ActiveCount(), 0);

    std::string streamed;
    int64_t lastProgress = 0;
    auto data = HttpRequest::Get(server.Url("/data"));
    data->onData = [&](const uint8_t* bytes, size_t size) {
        streamed.append(reinterpret_cast<const char*>(bytes), size);
        return true;
    };
    data->onProgress = [&](int64_t received, int64_t) { lastProgress = received; };
    data->Send();
    ASSERT_TRUE(StepFramesUntil([&] { return data->isDone(); }));
    EXPECT_TRUE(data->ok());
    EXPECT_EQ(streamed.size(), 3000u);
    EXPECT_TRUE(data->body().empty());
    EXPECT_EQ(lastProgress, 3000);

    const std::string text = "a=1";
    auto post = HttpRequest::Post(server.Url("/echo"), std::vector<uint8_t>(text.begin(), text.end()),
                                  {{"X-Client", "game"}});
    post->Send();
    ASSERT_TRUE(StepFramesUntil([&] { return post->isDone(); }));
    EXPECT_EQ(post->text(), "game:a=1");
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(slow->isDone());
}

TEST_F(HttpClientTest, FormsArriveUrlEncodedInOrderAndARefusingSinkOrACapFailsTheRequest) {
    TestHttpsServer server;
    server.server().Post("/form", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
    });
    server.server().Get("/stream", [](const httplib::Request&, httplib::Response& res) {
        res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            if (offset >= 2000) {
                sink.done();
                return true;
            }
            return sink.write(std::string(500, 's').data(), 500);
        });
    });
    server.Start();

    HttpForm form;
    form.AddField("level", "3");
    form.AddField("name", "a b&c=d");
    form.AddField("note", "caf\xC3\xA9~-_.");
    EXPECT_EQ(form.fields().size(), 3u);
    auto post = HttpRequest::Post(server.Url("/form"), form);
    post->Send();
    ASSERT_TRUE(StepFramesUntil([&] { return post->isDone(); }));
    EXPECT_TRUE(post->ok()) << post->error();
    EXPECT_EQ(post->text(), "application/x-www-form-urlencoded|level=3&name=a%20b%26c%3Dd&note=caf%C3%A9~-_.");
    EXPECT_TRUE(HttpForm().Encode().empty());

    int calls = 0;
    auto refused = HttpRequest::Get(server.Url("/stream"));
    refused->onData = [](const uint8_t*, size_t) { return false; };
    refused->onDone = [&](HttpRequest&) { ++calls; };
    refused->Send();
    ASSERT_TRUE(StepFramesUntil([&] { return refused->isDone(); }));
    EXPECT_FALSE(refused->ok());
    EXPECT_EQ(refused->error(), "the answer could not be stored");
    EXPECT_EQ(calls, 1);

    auto capped = HttpRequest::Get(server.Url("/stream"));
    capped->maxBytes = 1200;  // no length is announced: the cap is met on the way
    capped->Send();
    ASSERT_TRUE(StepFramesUntil([&] { return capped->isDone(); }));
    EXPECT_FALSE(capped->ok());
    EXPECT_EQ(capped->error(), "the answer is larger than 1200 bytes");

    EXPECT_TRUE(HttpClient::IsHttps("HTTPS://example.test/a"));
    EXPECT_FALSE(HttpClient::IsHttps("https:/"));
    EXPECT_FALSE(HttpClient::IsHttps("http://example.test"));
}

}  // namespace
}  // namespace engine::net
