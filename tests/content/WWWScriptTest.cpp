#include "content/WWWScript.h"

#include <gtest/gtest.h>

#include "content/ContentFixture.h"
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
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            res.set_content("slow a", "text/plain");
        });
        server.server().Get("/b", [](const httplib::Request&, httplib::Response& res) { res.set_content("b", "text/plain"); });
        server.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.server().Post("/post", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Device") + "|" + req.body, "text/plain");
        });
        server.Start();
    }
    WwwCallback Done() {
        return [this](const std::string& path, const WwwResponse& response) { calls.push_back("done " + path + " " + response->text()); };
    }
    WWWErrorEvent Error() {
        return [this](const std::string& path) { calls.push_back("error " + path); };
    }

    TestHttpsServer server;
    std::vector<std::string> calls;
};

TEST_F(WWWScriptTest, RequestsOnOneLoaderRunSideBySideAndReportInOrderOfCompletion) {
    WWWScriptPool::LoadOnChannel(server.Url("/a"), Done(), Error(), 3);
    WWWScriptPool::LoadOnChannel(server.Url("/b"), Done(), Error(), 3);
    WWWScriptPool::LoadOnChannel(server.Url("/missing"), Done(), Error(), 4);
    WWWScriptPool::SendOnChannel(server.Url("/post"), {'x', '=', '1'}, {{"X-Device", "dev"}}, Done(), Error(), 4);
    EXPECT_TRUE(calls.empty());
    ASSERT_TRUE(StepFramesUntil([&] { return calls.size() == 4; }));
    EXPECT_EQ(calls.back(), "done " + server.Url("/a") + " slow a");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "error " + server.Url("/missing")), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "done " + server.Url("/post") + " dev|x=1"), calls.end());
    EXPECT_EQ(engine::GameObject::Find("wwwscript3")->transform()->parent()->gameObject()->name, "wwwParent");
}

TEST_F(WWWScriptTest, DestroyingAChannelEndsItsRequestsWithoutCallbacks) {
    WWWScriptPool::LoadOnChannel(server.Url("/a"), Done(), Error(), 7);
    WWWScriptPool::LoadOnChannel(server.Url("/b"), Done(), Error(), 8);
    WWWScriptPool::DestroyChannel(7);
    WWWScriptPool::DestroyChannel(99);  // no loader: nothing
    ASSERT_TRUE(StepFramesUntil([&] { return !calls.empty(); }));
    for (int i = 0; i < 20; ++i) {
        engine::Engine::Step(0.02f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"done " + server.Url("/b") + " b"}));
}

}  // namespace
}  // namespace game
