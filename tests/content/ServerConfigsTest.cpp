/*
 * Checks how a downloaded text of quoted pairs becomes stored settings and how typed getters read
 * them back. Parsing writes accepted pairs to the preferences under lower-case keys with the
 * prefix "SC_", and then raises a refresh handler that the fixture counts. The getters take a
 * default and return it, with a log message, when the stored text is absent or does not parse. The
 * download is run as a routine against a local HTTPS server, with the clock and the reachability
 * set by the test.
 */
#include "content/ServerConfigs.h"

#include <gtest/gtest.h>

#include "content/ContentFixture.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Debug.h"
#include "persistence/SafePrefs.h"

namespace game {
namespace {

using engine::testing::StepFramesUntil;
using engine::testing::TestHttpsServer;
using testing::ContentFixture;

class ServerConfigsTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        ServerConfigs::ResetForTests();
        // The handler holds a pointer to this fixture, so it must not be raised once the fixture
        // is gone.
        ServerConfigs::refreshHandler = [this] { ++refreshes; };
        GameLog::m_enabled = true;
        // Reachability is shared by the whole process and the download test changes it, so
        // TearDown puts this value back.
        reach = engine::Application::internetReachability();
    }
    void TearDown() override {
        ServerConfigs::ResetForTests();
        engine::Application::SetInternetReachability(reach);
        ContentFixture::TearDown();
    }
    static std::string Stored(const std::string& key) {
        return SafePrefs::HasKey("SC_" + key) ? SafePrefs::GetString("SC_" + key) : "<none>";
    }
    int refreshes = 0;
    engine::NetworkReachability reach{};
};

TEST_F(ServerConfigsTest, StoresTheQuotedPairsOfKnownKeysAfterTheHeader) {
    // Each line gives at most one pair: the first quoted text is the key, the second the value,
    // and further ones are ignored. The separator may be a colon, an equals sign or spaced out.
    // Values are trimmed, so " 20 " is stored as "20". A line with one quoted text or a blank key
    // stores nothing.
    ServerConfigs::ParseConfigText(
        "\"LivesStarting\": \"5\"\n"  // the header: never read
        "\"LivesStarting\" : \" 20 \",\r\n"
        "\"GameOverDelay\"=\"2.5\"\"extra\"\"ignored\"\n"
        "\"LivesPerVideo\"\n"
        "\"  \": \"7\"\n"
        "\"AdminPassword\": \"hunter2\"\n"
        "\"CompetantPercentage\": \"\"\n"
        "\"competantpercentage\": \"60\"\n");
    EXPECT_EQ(Stored("livesstarting"), "20");
    EXPECT_EQ(Stored("gameoverdelay"), "2.5");
    EXPECT_EQ(Stored("livespervideo"), "<none>");
    EXPECT_EQ(Stored("adminpassword"), "<none>");  // not a key of the game's table
    EXPECT_EQ(Stored("competantpercentage"), "60");  // the later line wins
    // Several pairs were stored, yet the handler ran once: it is raised per parse, not per key.
    EXPECT_EQ(refreshes, 1);
    ServerConfigs::ParseConfigText("header only");
    // The padding alone fills the size limit, so the whole text is refused: "2.5" stays stored and
    // the handler is not raised. The text before it holds no pair and raises nothing either.
    ServerConfigs::ParseConfigText("header\n" + std::string(ServerConfigs::kMaxFileBytes, ' ') + "\"GameOverDelay\":\"3\"");
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Stored("gameoverdelay"), "2.5");
}

TEST_F(ServerConfigsTest, GettersAnswerStoredValuesThatParseAndLieInTheirRange) {
    struct IntCase {
        const char* text;
        int32_t expected;
    };
    // Every 15 here is the default. "2.5" is not an integer, while "0" and "1000" are integers
    // outside the range of this key.
    for (const IntCase& c : {IntCase{"20", 20}, IntCase{" 30 ", 30}, IntCase{"+40", 40}, IntCase{"2.5", 15},
                             IntCase{"32768", 15}, IntCase{"100000", 15}, IntCase{"", 15}, IntCase{"0", 15},
                             IntCase{"1000", 15}}) {
        SafePrefs::SetString("SC_livesstarting", c.text);
        EXPECT_EQ(ServerConfigs::GetIntFromStore(15, "LivesStarting"), c.expected) << c.text;
    }
    // 32767 is accepted for this key although 1000 was refused above, so the range belongs to the
    // key and not to the getter.
    SafePrefs::SetString("SC_android_highqualitymemoryminimum", "32767");
    EXPECT_EQ(ServerConfigs::GetIntFromStore(1, "Android_HighQualityMemoryMinimum"), 32767);
    struct FloatCase {
        const char* text;
        float expected;
    };
    // A comma is dropped rather than read as a decimal point, so "2,5" gives 25. "-1" and "61"
    // parse but lie outside the range of the key, and NaN is refused as well.
    for (const FloatCase& c : {FloatCase{"2.5", 2.5f}, FloatCase{"1e1", 10.0f}, FloatCase{"2,5", 25.0f}, FloatCase{"-1", 1.5f},
                               FloatCase{"61", 1.5f}, FloatCase{"NaN", 1.5f}, FloatCase{"x", 1.5f}}) {
        SafePrefs::SetString("SC_gameoverdelay", c.text);
        EXPECT_FLOAT_EQ(ServerConfigs::GetFloatFromStore(1.5f, "GameOverDelay"), c.expected) << c.text;
    }
    struct BoolCase {
        const char* text;
        bool expected;
    };
    // With a default of true, the answers for "2", "-1", "yes" and the empty text are fallbacks.
    // Further down, "yes" with a default of false gives false.
    for (const BoolCase& c : {BoolCase{"true", true}, BoolCase{"TRUE", true}, BoolCase{" false ", false}, BoolCase{"1", true},
                              BoolCase{"0", false}, BoolCase{"2", true}, BoolCase{"-1", true}, BoolCase{"yes", true}, BoolCase{"", true}}) {
        SafePrefs::SetString("SC_videosharing_enabled", c.text);
        EXPECT_EQ(ServerConfigs::GetBoolFromStore(true, "VideoSharing_Enabled"), c.expected) << c.text;
    }
    engine::LogCapture log;
    EXPECT_EQ(ServerConfigs::GetIntFromStore(3, "GamesBeforeFirstTutorial"), 3);
    EXPECT_TRUE(log.Contains("Server Configs: Warning: 'GamesBeforeFirstTutorial' couldn't be found in Valstore. "
                             "Defaulting to existing value of '3'"));
    // "2" is an integer but neither 0 nor 1, so its message differs from the one for "yes" below,
    // which is not even an integer.
    SafePrefs::SetString("SC_videosharing_enabled", "2");
    ServerConfigs::GetBoolFromStore(false, "VideoSharing_Enabled");
    EXPECT_TRUE(log.Contains("couldn't be parsed into a BOOLEAN - please use one of the following values: true, false, 0, "
                             "1.\nDefaulting to existing value of 'False'"));
    EXPECT_FLOAT_EQ(ServerConfigs::GetFloatFromStore(0.25f, "NoSuchFloat"), 0.25f);
    EXPECT_TRUE(log.Contains("Server Configs: Warning: 'NoSuchFloat' couldn't be found in Valstore. "
                             "Defaulting to existing value of '0.25'"));
    EXPECT_TRUE(ServerConfigs::GetBoolFromStore(true, "NoSuchBool"));
    EXPECT_TRUE(log.Contains("Server Configs: Warning: 'NoSuchBool' couldn't be found in Valstore. "
                             "Defaulting to existing value of True"));
    SafePrefs::SetString("SC_gameoverdelay", "x");
    ServerConfigs::GetFloatFromStore(1.5f, "GameOverDelay");
    EXPECT_TRUE(log.Contains("Server Configs: Error: problem parsing 'GameOverDelay's stored string-value of 'x' "
                             "couldn't be parsed into a FLOAT. Defaulting to existing value of '1.5'"));
    SafePrefs::SetString("SC_videosharing_enabled", "yes");
    EXPECT_FALSE(ServerConfigs::GetBoolFromStore(false, "VideoSharing_Enabled"));
    EXPECT_TRUE(log.Contains("couldn't be parsed into a BOOLEAN (or even an INTEGER) - please use one of the following "
                             "values: true, false, 0, 1.\nDefaulting to existing value of 'False'"));
    // An empty default is returned as it is, but the message shows it as 'null'.
    EXPECT_EQ(ServerConfigs::GetStringFromStore("", "Missing"), "");
    EXPECT_TRUE(log.Contains("Defaulting to existing value of 'null'"));
}

TEST_F(ServerConfigsTest, RefreshRaisesTheHandlerOnceButEveryStoringParseRaisesItAgain) {
    ServerConfigs::Refresh();
    ServerConfigs::Refresh();
    EXPECT_EQ(refreshes, 1);
    // The "h" takes the place of the header. Without it the pair would be on the first line and
    // would be skipped.
    ServerConfigs::ParseConfigText("h\n\"GameOverDelay\":\"2\"");
    EXPECT_EQ(refreshes, 2);
}

// A failed request is dated too; only a request that was never made is not.
TEST_F(ServerConfigsTest, TheDownloadStoresTheFileAndDatesEveryFinishedRequest) {
    TestHttpsServer server;
    // The tests pass only a folder address; "config.txt" is appended to it, so the folder has to
    // end in a slash.
    server.server().Get("/ok/config.txt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("\n\n  header\n\"LivesStarting\": \"25\"\n\n", "text/plain");
    });
    // The pair is well formed, but the added spaces push the body over the limit, so 26 must not
    // be stored.
    server.server().Get("/big/config.txt", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("h\n\"LivesStarting\": \"26\"\n" + std::string(ServerConfigs::kMaxFileBytes, ' '), "text/plain");
    });
    server.Start();
    // A fixed time makes the stored date predictable, down to its text "2026-12-30T08:05:09".
    engine::Clock::SetNowForTests(engine::DateTime(2026, 12, 30, 8, 5, 9, engine::DateTimeKind::Utc));
    engine::GameObject* host = engine::GameObject::Create("host");
    auto* component = host->AddComponent<ServerConfigs>();
    const auto run = [&](const std::string& folder) {
        bool done = false;
        // The lambda captures nothing and takes its values as parameters, because a coroutine
        // keeps copies of its parameters but not of a lambda's captures, and this lambda object is
        // gone after the statement. The flag is a reference to the local above, which stays alive
        // while the frames are stepped.
        component->StartRoutine([](std::string f, bool& flag) -> engine::Routine {
            co_await engine::WaitForNextFrame{};
            auto routine = ServerConfigs::DownloadConfig(std::move(f));
            co_await std::move(routine);
            flag = true;
        }(folder, done));
        EXPECT_TRUE(StepFramesUntil([&] { return done; }));
    };
    // The server has no route for the first folder and answers 404; the second request succeeds
    // but its body is too large. Both requests finished, so both leave a date but no value.
    for (const char* folder : {"/missing/", "/big/"}) {
        engine::PlayerPrefs::DeleteKey("SC_LastRefreshDataDate");
        run(server.Url(folder));
        EXPECT_EQ(SafePrefs::GetString("SC_LastRefreshDataDate"), "2026-12-30T08:05:09") << folder;
        EXPECT_FALSE(SafePrefs::HasKey("SC_livesstarting")) << folder;
    }
    // The date left by the loop is removed, so that its absence after the offline run proves that
    // the run wrote none.
    engine::PlayerPrefs::DeleteKey("SC_LastRefreshDataDate");
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    run(server.Url("/ok/"));
    EXPECT_FALSE(SafePrefs::HasKey("SC_LastRefreshDataDate"));
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    run(server.Url("/ok/"));
    EXPECT_EQ(SafePrefs::GetString("SC_livesstarting"), "25");
    EXPECT_EQ(SafePrefs::GetString("SC_LastRefreshDataDate"), "2026-12-30T08:05:09");
    // The clock override is static and would otherwise carry this date into later tests.
    engine::Clock::SetNowForTests(std::nullopt);
}

}  // namespace
}  // namespace game
