/*
 * Plays ends of runs against a clock that moves only when told to, and checks when the gate lets
 * an interstitial through. The decision draws on a stored death counter and the stored time of the
 * last interstitial. Both carry over from one run to the next within a test, so the order of the
 * steps is part of each expectation.
 */
#include "engine/runtime/Clock.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/store/KeyValueStore.h"
#include "persistence/EncodeConfig.h"
#include "platform/ADUtils.h"
#include "platform/InterstitialTimer.h"
#include "platform/PlatformFixture.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

class InterstitialGateTest : public testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        engine::Clock::SetNowForTests(now);
        engine::AdMediation::SetInterstitialReady(true);
        // The wait is fixed at 30 seconds, so the tests can step to just below it and just above
        // it, as with 29 and 31.
        ADUtils::AdsInterval = [] { return 30.0; };
    }
    void Advance(double seconds) {
        now = now + engine::TimeSpan::FromSeconds(seconds);
        engine::Clock::SetNowForTests(now);
    }
    // One end of a run: the gate, then the interstitial's close frames.
    bool EndRun() {
        // The list of shown ads grows through the test, so a run is judged by whether it got
        // longer, not by whether it is empty.
        const size_t before = engine::AdMediation::Shown().size();
        ADUtils::ShowInterstitial();
        Frames(2);
        return engine::AdMediation::Shown().size() > before;
    }
    // A missing counter reads as "0", the same as one that has just wrapped.
    static std::string Deaths() { return EncodeConfig::GetConfigUnecode(Key::KEY_DEATH_NUM, "0"); }

    engine::DateTime now{2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc};
};

TEST_F(InterstitialGateTest, ShowsFromTheSecondDeathAndThenOnlyAfterTheInterval) {
    // The field deaths is the counter after the run, and secondsBefore is added to the clock
    // before it, so the times add up across steps.
    struct Step {
        double secondsBefore;
        bool shown;
        const char* deaths;
    };
    // Refused runs count as deaths but do not restart the wait: 10 s and 19 s make 29 and are
    // refused, 2 more make 31 and pass. After the wrap, counters 0 and 1 are refused although 31 s
    // have gone by each time, so the counter and the interval must both agree.
    const Step steps[] = {
        {0, false, "1"},   // the first death of a new counter
        {0, true, "2"},    // no interstitial before: the interval has passed
        {10, false, "3"},  // 10 s after the close
        {19, false, "4"},  // 29 s
        {2, true, "5"},    // 31 s
        {31, true, "6"}, {31, true, "7"}, {31, true, "8"}, {31, true, "9"},
        {31, false, "0"},  // the counter wraps at 10
        {31, false, "1"},
        {31, true, "2"},
    };
    int index = 0;
    for (const Step& step : steps) {
        Advance(step.secondsBefore);
        EXPECT_EQ(step.shown, EndRun()) << "step " << index;
        EXPECT_EQ(step.deaths, Deaths()) << "step " << index;
        ++index;
    }
    EXPECT_EQ("1", EncodeConfig::GetConfigUnecode(Key::KEY_NEW_USER_FIRST_ROUND, ""));
}

TEST_F(InterstitialGateTest, TheMenuEntryCountsAsTheLastInterstitial) {
    // The next run makes this 5, high enough to pass, so only the time can hold it back.
    EncodeConfig::SetConfigUnecode(Key::KEY_DEATH_NUM, "4");
    InterstitialTimer::StoreNow();
    EXPECT_FALSE(EndRun());
    Advance(31);
    EXPECT_TRUE(EndRun());
}

// The time is kept as plain text under its stored key; a time an earlier version kept under its
// own name is taken over once and that name removed, so the player's wait goes on.
TEST_F(InterstitialGateTest, TheLastInterstitialIsKeptUnderItsStoredKeyAndAnOlderOneIsTakenOver) {
    InterstitialTimer::StoreNow();
    EXPECT_EQ(std::to_string(now.Ticks()), EncodeConfig::GetConfigUnecode(Key::KEY_LAST_INTERSTITIAL_SHOW_TIME, ""));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LAST_INTERSTITIAL_TICKS"));

    // Removes the time just stored, leaving the older name as the sole source.
    engine::PlayerPrefs::DeleteKey("KEY_LAST_INTERSTITIAL_SHOW_TIME");
    const engine::DateTime earlier = now;
    engine::PlayerPrefs::SetString("LAST_INTERSTITIAL_TICKS", std::to_string(earlier.Ticks()));
    Advance(10);
    EncodeConfig::SetConfigUnecode(Key::KEY_DEATH_NUM, "4");
    EXPECT_FALSE(EndRun()) << "10 s after the interstitial an earlier version showed";
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LAST_INTERSTITIAL_TICKS"));
    ASSERT_TRUE(InterstitialTimer::Last().has_value());
    EXPECT_EQ(earlier, *InterstitialTimer::Last());
    // With the 10 s above this makes 31 s since the older time, which shows that the wait went on
    // and did not start over at the takeover.
    Advance(21);
    EXPECT_TRUE(EndRun());

    // Both there: the stored key holds, the old name goes.
    engine::PlayerPrefs::SetString("LAST_INTERSTITIAL_TICKS", std::to_string(earlier.Ticks()));
    // The interstitial just closed stored the present time, 31 s after the older value, so the two
    // candidates cannot be confused.
    EXPECT_EQ(now, *InterstitialTimer::Last());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("LAST_INTERSTITIAL_TICKS"));
}

TEST_F(InterstitialGateTest, NoInterstitialReadyOrPremiumShowsNothing) {
    engine::AdMediation::SetInterstitialReady(false);
    EncodeConfig::SetConfigUnecode(Key::KEY_DEATH_NUM, "4");
    EXPECT_FALSE(EndRun());
    // The death is counted even though no interstitial was ready, while the first-round key,
    // written in the runs that did show some, stays empty.
    EXPECT_EQ("5", Deaths());
    EXPECT_EQ("", EncodeConfig::GetConfigUnecode(Key::KEY_NEW_USER_FIRST_ROUND, ""));

    // Ready again, so the purchase alone is what stops the next run.
    engine::AdMediation::SetInterstitialReady(true);
    PlayerProfiler::OnPremiumModePurchase();
    EXPECT_FALSE(EndRun());
    EXPECT_EQ("5", Deaths()) << "a premium player's deaths are not counted";
}

TEST_F(InterstitialGateTest, ADamagedCounterStartsAgain) {
    // The digit is not salvaged: the text counts as zero, and this run makes it 1, too low to
    // show.
    EncodeConfig::SetConfigUnecode(Key::KEY_DEATH_NUM, "x7");
    EXPECT_FALSE(EndRun());
    EXPECT_EQ("1", Deaths());
}

TEST_F(InterstitialGateTest, TheWelfareImageDoublesTheGiftOnItsClose) {
    int gifts = 5;
    ADUtils::OnWelfareImageClosed = [&gifts] { gifts = 10; };
    ADUtils::showAd(ADUtils::AD_SENCE::SENCE_IMAGE, ADUtils::AD_TYPE::TYPE_AD_IMAGE);
    Frames(2);
    EXPECT_EQ(5, gifts) << "another image's close gives nothing";
    // The clock has not moved since the first image, yet this one is shown too: a direct showAd
    // does not wait for the interval.
    ADUtils::showAd(ADUtils::AD_SENCE::SCENE_RESULT_WELFARE_IMAGE, ADUtils::AD_TYPE::TYPE_AD_IMAGE);
    EXPECT_EQ(5, gifts) << "only on the close";
    Frames(2);
    EXPECT_EQ(10, gifts);
    ASSERT_TRUE(InterstitialTimer::Last().has_value());
    // The test never stores a time itself, so this one comes from the images, which therefore
    // count towards the wait as well.
    EXPECT_EQ(now, *InterstitialTimer::Last());
}

}  // namespace
}  // namespace game
