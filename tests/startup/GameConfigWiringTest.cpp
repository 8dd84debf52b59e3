// The game configuration as the started game reads it: the launcher's object carries the values
// and their reader, and what a served document says reaches the launcher and the pages that ask it.
#include "HeadlessRunFixture.h"

#include <chrono>
#include <string>

#include "content/Constants.h"
#include "content/LevelDownloadConfig.h"
#include "content/XMLParsing.h"
#include "engine/net/TestHttps.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "meta/social/ShareViewModule.h"
#include "pages/result/ResultDoubleRewardViewModule.h"
#include "platform/ADUtils.h"

namespace startup_tests {
namespace {

using game::Constants;
using game::GameLaunger;
using game::XMLParsing;

std::string Document(const std::string& rate, const std::string& data, const std::string& ads,
                     const std::string& moreGames, const std::string& newUri) {
    return "<DATA><LINKS><RATE_US>" + rate + "</RATE_US><DATA_URL>" + data + "</DATA_URL><ADI>" + ads + "</ADI><MGS>" +
           moreGames + "</MGS><USE_NEW_URI>" + newUri + "</USE_NEW_URI></LINKS></DATA>";
}

TEST_F(HeadlessRunTest, TheServedGameConfigurationReachesTheLauncherAndItsReaders) {
    ASSERT_TRUE(booted);
    ASSERT_TRUE(InMenu());
    GameLaunger* launcher = GameLaunger::m_gameLaunger.Get();
    ASSERT_NE(launcher, nullptr);
    Constants* constants = launcher->gameObject()->GetComponent<Constants>();
    XMLParsing* reader = launcher->gameObject()->GetComponent<XMLParsing>();
    ASSERT_NE(constants, nullptr);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(launcher->constants.Get(), constants);
    EXPECT_EQ(reader->constants.Get(), constants);
    // The boot read the built-in document: no address is configured here.
    EXPECT_FALSE(launcher->isMoreGames);
    EXPECT_FALSE(launcher->useNewURI);
    EXPECT_EQ(game::LevelDownloadConfig::BaseUrl, GameLaunger::builtInContentUrl);

    engine::testing::TestClientSettings client;
    engine::testing::TestHttpsServer server;
    const std::string served = Document("https://rate.test/vostrel", "https://data.test/oskelt/", "45", "true", "true");
    server.server().Get("/Game_Config.xml", [&served](const httplib::Request&, httplib::Response& res) {
        res.set_content(served, "text/xml");
    });
    server.Start();
    constants->xmlLink = server.Url("/Game_Config.xml");
    reader->StartRoutine(reader->XML_DownloadnData());
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!launcher->useNewURI && std::chrono::steady_clock::now() < end) {
        run->StepFrame();
    }
    EXPECT_TRUE(launcher->useNewURI);
    EXPECT_TRUE(launcher->isMoreGames);
    EXPECT_EQ(game::LevelDownloadConfig::BaseUrl, "https://data.test/oskelt/" + GameLaunger::GetResourcePathSuffix());
    ASSERT_TRUE(game::ADUtils::AdsInterval);
    EXPECT_DOUBLE_EQ(game::ADUtils::AdsInterval(), 45.0);
    ASSERT_TRUE(game::ShareViewModule::RateLink);
    EXPECT_EQ(game::ShareViewModule::RateLink(), "https://rate.test/vostrel");

    // The rating page opens the served link in the platform's browser.
    const size_t opened = engine::Application::OpenedURLs().size();
    ASSERT_TRUE(game::ResultDoubleRewardViewModule::RateGame);
    game::ResultDoubleRewardViewModule::RateGame();
    ASSERT_EQ(engine::Application::OpenedURLs().size(), opened + 1);
    EXPECT_EQ(engine::Application::OpenedURLs().back(), "https://rate.test/vostrel");

    // Back to what the boot read, for the tests after this one.
    constants->xmlLink.clear();
    reader->Start();
    EXPECT_FALSE(launcher->useNewURI);
    EXPECT_EQ(game::LevelDownloadConfig::BaseUrl, GameLaunger::builtInContentUrl);
    EXPECT_TRUE(InMenu());
}

}  // namespace
}  // namespace startup_tests
