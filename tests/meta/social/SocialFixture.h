/*
 * Points the game's global settings and hooks at test doubles for the length of one test, so that
 * the views run their normal request path against a scripted server. A post goes from
 * SyncHooks::Post through WWWScriptPool to the server's handler, which looks up the scripted body
 * and sends it back. The handler runs on a server thread while the test steps frames on its own,
 * so both sides reach the scripts and the request list under one mutex. A test calls Answer before
 * the action that sends, then Served, and then reads the request with RequestAt.
 */
#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "content/DownloadChannels.h"
#include "content/WWWScript.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/TestHttps.h"
#include "engine/scene/Application.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "meta/social/DialogChangeNameViewModule.h"
#include "meta/social/DialogChoiceCountryViewModule.h"
#include "meta/social/LeaderboardManager.h"
#include "meta/social/LeaderboardViewModule.h"
#include "meta/social/SingleLeaderboardViewModule.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SynchronizeDataManager.h"
#include "run/RunExternals.h"
#include "ui/framework/CommonPagesFixture.h"

namespace game::testing {

// The common pages with the four leaderboard views registered, a fresh data folder and store,
// and the data service on a local HTTPS server that answers each protocol number ("pv") as
// the test scripts it and records every request: its headers and its decoded "data" field.
class SocialFixture : public uitest::CommonPagesFixture {
protected:
    // One request as the handler saw it. A header the client did not send is stored as an empty
    // string, so a test cannot tell a missing header from an empty one.
    struct Request {
        std::map<std::string, std::string> headers;
        std::string data;
    };

    void SetUp() override {
        CommonPagesFixture::SetUp();
        // Process id and test name keep parallel runs apart; the folder is emptied first because a
        // process id can come round again.
        root = std::filesystem::temp_directory_path() /
               ("social-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Application::SetPersistentDataPath(root.string());
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        WWWScriptPool::ResetForTests();
        game::DialogYesViewModule::OnHomePageOpened();
        GameLog::m_enabled = true;
        server.server().Post("/oskelt/b/p", [this](const httplib::Request& req, httplib::Response& res) {
            Request seen;
            for (const char* name : {"pv", "appid", "cv", "sv", "aid", "ct", "mcc", "id", "type"}) {
                seen.headers[name] = req.get_header_value(name);
            }
            seen.data = req.get_param_value("data");
            std::lock_guard<std::mutex> lock(mutex);
            // Recorded before the lookup, so a request whose number has no script still counts in
            // RequestCount, although it gets status 500.
            requests.push_back(seen);
            const auto found = answers.find(seen.headers["pv"]);
            if (found == answers.end()) {
                res.status = 500;
                return;
            }
            res.set_content(found->second, "application/json");
        });
        server.Start();
        SynchronizeDataManager::serviceHost = server.Url("");
        SyncHooks::ResetForTests();
        SyncHooks::NativeString = [](std::string_view method) {
            return method == "getResumeUserId" ? std::string("device-1") : std::string();
        };
        // The headers are copied into a map, which sorts them by name and keeps the first of a
        // repeated name.
        SyncHooks::Post = [](const std::string& url, std::vector<uint8_t> body, const SyncHooks::Headers& headers,
                             std::function<void(const std::string&)> onAnswer,
                             std::function<void(const std::string&)> onFailure) {
            WWWScriptPool::SendOnChannel(
                url, std::move(body), std::map<std::string, std::string>(headers.begin(), headers.end()),
                [onAnswer](const std::string&, const WwwResponse& response) { onAnswer(response->text()); },
                [onFailure](const std::string& path) { onFailure(path); }, 0);
        };
        // Reads the member at each call, so a test can go offline midway by setting online to
        // false.
        RunExternals::NetworkReachable = [this] { return online; };
        Register(std::make_shared<LeaderboardViewModule>());
        Register(std::make_shared<SingleLeaderboardViewModule>());
        Register(std::make_shared<DialogChangeNameViewModule>());
        Register(std::make_shared<DialogChoiceCountryViewModule>());
        // The manager is a singleton and would otherwise carry the page pointers of an earlier
        // test into this one.
        LeaderboardManager::Instance().leaderboardPage = nullptr;
        LeaderboardManager::Instance().levelLeaderboardPage = nullptr;
    }
    void TearDown() override {
        DownloadChannels::ResetForTests();
        WWWScriptPool::ResetForTests();
        // The handler uses mutex, requests and answers, which are declared after the server and so
        // destroyed before it; the server has to stop here, while they still exist.
        server.Stop();
        SyncHooks::ResetForTests();
        SingleLeaderboardViewModule::CurrentLevel = nullptr;
        // The lambda set in SetUp holds this fixture's address and must not outlive it.
        RunExternals::NetworkReachable = nullptr;
        CommonPagesFixture::TearDown();
        GameLog::m_enabled = false;
        engine::PlayerPrefs::SetBackend(nullptr);
        engine::Application::SetPersistentDataPath("");
        std::filesystem::remove_all(root);
    }

    // A second body for the same number replaces the first, and a body stays in force for later
    // requests too. Answer(7, body) files it under "7", the exact text the "pv" header has to
    // match.
    void Answer(int pv, const std::string& body) {
        std::lock_guard<std::mutex> lock(mutex);
        answers[std::to_string(pv)] = body;
    }
    size_t RequestCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return requests.size();
    }
    Request RequestAt(size_t i) {
        std::lock_guard<std::mutex> lock(mutex);
        // Returned as a copy, since a later push_back may move the vector's elements once the lock
        // is gone. An index past the end throws.
        return requests.at(i);
    }
    // Steps frames until n requests were served and their answers had time to arrive.
    bool Served(size_t n) {
        // n counts from the start of the test, not from the last call: after two served requests,
        // waiting for one more means Served(3).
        if (!engine::testing::StepFramesUntil([&] { return RequestCount() >= n; })) {
            return false;
        }
        // A request is recorded before its answer is sent, so the count alone does not show that
        // the client has the answer; this waits until no client request is active.
        return engine::testing::StepFramesUntil([] { return engine::net::HttpClient::ActiveCount() == 0; });
    }
    static void StoreUserId(const std::string& id) {
        EncodeConfig::setConfig(EncodeConfig::NameOf(EncodeConfig::Key::KEY_USER_NET_ID), id);
        EncodeConfig::setConfig(EncodeConfig::NameOf(EncodeConfig::Key::KEY_USER_NET_TYPE), "1");
    }
    static std::string Plain(EncodeConfig::Key key) { return EncodeConfig::GetConfigUnecode(key, ""); }
    std::string DialogText() { return LabelText("DialogYesViewModule", "getfreeleabel"); }
    bool DialogOpen() const { return views->IsViewOpen("DialogYesViewModule"); }

    std::filesystem::path root;
    std::shared_ptr<engine::MemoryStore> store;
    engine::testing::TestClientSettings client;
    engine::testing::TestHttpsServer server;
    std::mutex mutex;
    std::vector<Request> requests;
    std::map<std::string, std::string> answers;
    bool online = true;
    engine::LogCapture log;
};

}  // namespace game::testing
