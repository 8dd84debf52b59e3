#include "engine/device/AnalyticsSink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/scene/Application.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

class AnalyticsSinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::SetPersistentDataPath(folder.Path().string());
        AnalyticsSink::ResetForTests();
        AnalyticsSink::writeFile = true;
    }
    void TearDown() override {
        AnalyticsSink::ResetForTests();
        Application::SetPersistentDataPath("");
    }
    std::string FileText() const {
        std::ifstream file(AnalyticsSink::FilePath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    testing::TempFolder folder;
};

TEST_F(AnalyticsSinkTest, EventsAreKeptAndWrittenAsOneLineEachInThePlayersFolder) {
    AnalyticsSink::Record({"custom", "try song", {{"LogEventTwice 1", "a"}, {"LogEventTwice 2", "two\nlines"}}});
    AnalyticsSink::Record({"transaction", "item", {}});
    EXPECT_EQ(folder.Path() / "player" / "analytics.log", std::filesystem::path(AnalyticsSink::FilePath()));
    EXPECT_EQ("custom\ttry song\tLogEventTwice 1=a\tLogEventTwice 2=two lines\ntransaction\titem\n", FileText());
    ASSERT_EQ(2u, AnalyticsSink::Events().size());
}

TEST_F(AnalyticsSinkTest, IdentitiesNeverAppearInTheClear) {
    AnalyticsSink::AddIdentity("user-4711");
    AnalyticsSink::AddIdentity("");
    AnalyticsSink::Record({"custom", "try song", {{"LogEventTwice 2", "{\"deviceId\":\"user-4711\"}"}}});
    const std::string text = FileText();
    EXPECT_EQ(std::string::npos, text.find("user-4711"));
    EXPECT_NE(std::string::npos, text.find("id#"));
    EXPECT_EQ(std::string::npos, AnalyticsSink::Events()[0].params[0].second.find("user-4711"));
}

}  // namespace
}  // namespace engine
