/*
 * Checks the timing streams of Benchmarking, the threshold log of TimingLog and the on-screen
 * DebugTimer against a clock that the tests set by hand. Starting a stream stores the current time
 * under the selected number, and later readings subtract that start from the clock, with -1
 * standing for a stream that was not started. Streams, the selected number and the log's start
 * table are static, so the fixture clears them before and after each test.
 */
#include "diagnostics/Benchmarking.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TextMesh.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

class BenchmarkingTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        Benchmarking::ResetForTests();
        TimingLog::isEnabled = false;
        TimingLog::startTicks.clear();
        // The clock is put at the start time last, so each test begins at second 0.
        At(0);
    }
    void TearDown() override {
        Benchmarking::ResetForTests();
        TimingLog::isEnabled = false;
        TimingLog::startTicks.clear();
        StoreFixture::TearDown();
    }
    void At(double seconds) {
        // Sets the time as an offset from the fixed start rather than from the last call: At(2.5)
        // followed by At(4.0) moves the clock by 1.5 seconds.
        engine::Clock::SetNowForTests(start + engine::TimeSpan::FromSeconds(seconds));
    }
    engine::DateTime start{2026, 6, 1, 10, 0, 0, engine::DateTimeKind::Utc};
};

TEST_F(BenchmarkingTest, AStreamNeverStartedIsNotTimedAndLogsNothing) {
    // Starts at 0 so that the -1 found afterwards must have been written by the call.
    float seconds = 0.0f;
    EXPECT_TRUE(Benchmarking::CanNotGetSecondsTimed(seconds));
    EXPECT_EQ(-1.0f, seconds);
    EXPECT_EQ(-1.0f, Benchmarking::GetSecondsTimed());
    EXPECT_FALSE(Benchmarking::GetSecondsTimedString().has_value());
    Benchmarking::TryDebugSecondsTimed();
    Benchmarking::TryDebugSecondsTimed(3);
    Benchmarking::TryDebugSecondsTimed("label");
    Benchmarking::TryDebugSecondsTimed(2.0f, "label");
    EXPECT_FALSE(log.Contains("BNMK"));
}

TEST_F(BenchmarkingTest, LapsAndStreamsKeepTheirStarts) {
    // StartTiming returns the time since the stream's last start before it restarts it, hence -1
    // on the first call. It also selects stream 3, which the call without a number then uses.
    EXPECT_EQ(-1.0f, Benchmarking::StartTiming(3));
    At(2.5);
    EXPECT_FLOAT_EQ(2.5f, Benchmarking::StartTiming());
    Benchmarking::SwitchToTimeStream(0);
    EXPECT_EQ(-1.0f, Benchmarking::GetSecondsTimed());
    Benchmarking::SwitchToTimeStream(3);
    At(4.0);
    // The lap at 2.5 became the new start, so the reading is 4.0 - 2.5 = 1.5.
    EXPECT_FLOAT_EQ(1.5f, Benchmarking::GetSecondsTimed());
    // Goes back to stream 0 but leaves the start of stream 3 in place, as the unchanged 1.50 below
    // shows.
    Benchmarking::ResetTimeStream();
    EXPECT_EQ(0, Benchmarking::currentTimeStream);
    Benchmarking::SwitchToTimeStream(3);
    EXPECT_EQ(std::optional<std::string>("1.50"), Benchmarking::GetSecondsTimedString());
    // With a count, the text adds the time per item: 1.5 seconds / 3 = 0.5000.
    EXPECT_EQ(std::optional<std::string>("3 in 1.500 = 0.5000"), Benchmarking::GetSecondsTimedString(3.0f));
}

// The current stream's start reads and writes the entry of the stream selected, and only that.
TEST_F(BenchmarkingTest, TheStreamStartIsTheCurrentStreamsEntry) {
    EXPECT_FALSE(Benchmarking::StreamStart().has_value());
    Benchmarking::StartTiming(4);
    EXPECT_EQ(std::optional<engine::DateTime>(start), Benchmarking::StreamStart());
    Benchmarking::SwitchToTimeStream(7);
    EXPECT_FALSE(Benchmarking::StreamStart().has_value());
    // A start can also be set directly. Three seconds before the current time reads as 3.0 at
    // once, without moving the clock.
    Benchmarking::SetStreamStart(start - engine::TimeSpan::FromSeconds(3));
    EXPECT_FLOAT_EQ(3.0f, Benchmarking::GetSecondsTimed());
    EXPECT_EQ(std::optional<engine::DateTime>(start - engine::TimeSpan::FromSeconds(3)),
              Benchmarking::timeStreamStarts[7]);
    EXPECT_EQ(std::optional<engine::DateTime>(start), Benchmarking::timeStreamStarts[4]);
    // Cleared, the stream is no longer timed; stream 4 keeps its start.
    Benchmarking::SetStreamStart(std::nullopt);
    EXPECT_EQ(-1.0f, Benchmarking::GetSecondsTimed());
    Benchmarking::SwitchToTimeStream(4);
    At(1.0);
    EXPECT_FLOAT_EQ(1.0f, Benchmarking::GetSecondsTimed());
}

TEST_F(BenchmarkingTest, EveryLogFormCarriesThePrefixAndTheLabel) {
    Benchmarking::StartTiming(0);
    // Two seconds shared by 4 items give the 0.5000 expected in each form with a count.
    At(2.0);
    Benchmarking::TryDebugSecondsTimed();
    Benchmarking::TryDebugSecondsTimed(4);
    Benchmarking::TryDebugSecondsTimed("load");
    Benchmarking::TryDebugSecondsTimed("rows", 4);
    Benchmarking::TryDebugSecondsTimed(4.0f, "tiles");
    EXPECT_TRUE(log.Contains("BNMK: 2.00"));
    EXPECT_TRUE(log.Contains("BNMK: 4 in 2.000 = 0.5000"));
    EXPECT_TRUE(log.Contains("BNMK: load: 2.00"));
    EXPECT_TRUE(log.Contains("BNMK: rows: 4 in 2.000 = 0.5000"));
    EXPECT_TRUE(log.Contains("BNMK: tiles: 4 in 2.000 = 0.5000"));
}

TEST_F(BenchmarkingTest, StreamsOutsideTheRangeFallBackToZero) {
    // Leaves stream 0 first; otherwise the first fallback to 0 could not be told from no change.
    Benchmarking::SwitchToTimeStream(4);
    for (int32_t stream : {11, -1}) {
        // Cleared in each round so that the message for 11 cannot satisfy the check for -1.
        log.Clear();
        Benchmarking::SwitchToTimeStream(stream);
        EXPECT_EQ(0, Benchmarking::currentTimeStream);
        EXPECT_TRUE(log.Contains("BNMK: ERROR: Attempt to switch to time stream number " + std::to_string(stream) +
                                 ", which is outside the valid range of 0 to 10. Defaulting to 0"));
    }
    log.Clear();
    // Both ends of the range, 10 and 0, are valid and log no error.
    Benchmarking::SwitchToTimeStream(10);
    Benchmarking::SwitchToTimeStream(0);
    EXPECT_FALSE(log.Contains("BNMK"));
}

TEST_F(BenchmarkingTest, TimingLogReportsOnlyAboveItsThresholdAndOnlyWhenOn) {
    // While the log is switched off, Begin stores no start.
    TimingLog::Begin("load");
    EXPECT_TRUE(TimingLog::startTicks.empty());
    TimingLog::isEnabled = true;
    TimingLog::Begin("load");
    At(1.0);
    // One second is 10,000,000 ticks of 100 ns, and a time equal to the threshold is not reported.
    // With the threshold one tick lower, the same start is reported.
    TimingLog::Report("load", 10'000'000, "slow");
    EXPECT_FALSE(log.Contains("slow")) << "equal to the threshold";
    TimingLog::Report("load", 9'999'999, "slow");
    EXPECT_TRUE(log.Contains("slow load"));
    EXPECT_EQ(1u, TimingLog::startTicks.size()) << "the entry stays";
}

TEST_F(BenchmarkingTest, TheDebugTimerShowsWhatIsTimed) {
    engine::Engine::Reset();
    engine::GameObject* object = engine::GameObject::CreateTemplate("Timer");
    auto* text = object->AddComponent<engine::TextMesh>();
    object->AddComponent<DebugTimer>();
    // The components are added to a template, and the timer is checked on the copy made from it.
    // No stream has been started, so the copy's text shows -1.00.
    engine::GameObject* shown = engine::Instantiate(object);
    EXPECT_EQ("-1.00 O", shown->GetComponent<engine::TextMesh>()->text);
    EXPECT_FALSE(log.Contains("Debug Scene Start"));
    (void)text;
    engine::Engine::Reset();
}

}  // namespace
}  // namespace game
