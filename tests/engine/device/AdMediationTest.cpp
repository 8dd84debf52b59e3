#include "engine/device/AdMediation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Engine.h"

namespace engine {
namespace {

class AdMediationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        AdMediation::ResetForTests();
    }
    void TearDown() override { AdMediation::ResetForTests(); }

    AdMediation::VideoHandlers Recording() {
        return {[this] { log.push_back("reward"); }, [this] { log.push_back("close"); },
                [this] { log.push_back("fail"); }};
    }

    std::vector<std::string> log;
};

TEST_F(AdMediationTest, VideoOutcomesReportOnALaterFrameInTheirOrder) {
    struct Case {
        AdMediation::VideoOutcome outcome;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {AdMediation::VideoOutcome::Rewarded, {"reward", "close"}},
        {AdMediation::VideoOutcome::Closed, {"close"}},
        {AdMediation::VideoOutcome::Failed, {"fail"}},
    };
    for (const Case& c : cases) {
        log.clear();
        AdMediation::SetRewardedVideoReady(true);
        AdMediation::ScriptNextVideo(c.outcome);
        ASSERT_TRUE(AdMediation::ShowRewardedVideo(Recording()));
        EXPECT_TRUE(log.empty()) << "nothing is reported inside the show";
        EXPECT_FALSE(AdMediation::IsRewardedVideoReady());
        Engine::Step(0.02f);
        EXPECT_EQ(c.reports, log);
        EXPECT_EQ(0, AdMediation::PendingCallbacks());
    }
}

TEST_F(AdMediationTest, NothingReadyShowsNothingAndReportsNothing) {
    EXPECT_FALSE(AdMediation::ShowRewardedVideo(Recording()));
    EXPECT_FALSE(AdMediation::ShowInterstitial([this] { log.push_back("close"); }));
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(AdMediation::Shown().empty());
}

TEST_F(AdMediationTest, InterstitialClosesAfterTheDelayAndReloads) {
    AdMediation::callbackDelayFrames = 3;
    AdMediation::SetInterstitialReady(true);
    ASSERT_TRUE(AdMediation::ShowInterstitial([this] { log.push_back("close"); }));
    Engine::Step(0.02f);
    Engine::Step(0.02f);
    EXPECT_TRUE(log.empty());
    Engine::Step(0.02f);
    EXPECT_EQ(std::vector<std::string>{"close"}, log);
    EXPECT_TRUE(AdMediation::IsInterstitialReady());
    EXPECT_EQ(std::vector<std::string>{"interstitial"}, AdMediation::Shown());
}

TEST_F(AdMediationTest, InitializeKeepsItsSettingsAndConsentIsUnknownUntilGiven) {
    EXPECT_FALSE(AdMediation::initialized());
    EXPECT_FALSE(AdMediation::consent().has_value());
    AdMediation::Initialize();
    EXPECT_TRUE(AdMediation::initialized());
    EXPECT_TRUE(AdMediation::settings().appKey.empty());
    AdMediation::Initialize({"key-1", {"rewarded", "interstitial"}, true, "EU"});
    EXPECT_EQ("key-1", AdMediation::settings().appKey);
    EXPECT_EQ(2u, AdMediation::settings().placements.size());
    EXPECT_TRUE(AdMediation::settings().testMode);
    EXPECT_EQ("EU", AdMediation::settings().region);
    AdMediation::SetConsent(false);
    ASSERT_TRUE(AdMediation::consent().has_value());
    EXPECT_FALSE(*AdMediation::consent());
    AdMediation::SetConsent(true);
    EXPECT_TRUE(*AdMediation::consent());
    AdMediation::ResetForTests();
    EXPECT_FALSE(AdMediation::initialized());
    EXPECT_FALSE(AdMediation::consent().has_value());
}

TEST_F(AdMediationTest, AResetDropsReportsStillOnTheirWay) {
    AdMediation::SetRewardedVideoReady(true);
    ASSERT_TRUE(AdMediation::ShowRewardedVideo(Recording()));
    AdMediation::ResetForTests();
    Engine::Step(0.02f);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace engine
