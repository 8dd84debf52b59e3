/*
 * Checks a countdown both as a plain text function and as a component on a label. The
 * parameterised cases pass a time span straight to the formatter. The component tests set a
 * simulated clock, give the countdown a start and an end, and step single frames to see the label
 * change and the finish callback run. Clock and local offset are global, so they are put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/TimeManager.h"
#include "ui/framework/TweenTime.h"

namespace {

using engine::TimeSpan;
using game::ETimeFormat;
using game::TweenTime;

// The first four fields are the arguments of CountdownText in order, and shown is the text
// expected from them.
struct CountdownCase {
    double seconds;
    ETimeFormat format;
    const char* languageFormat;
    int32_t index;
    const char* shown;
};

class CountdownTextTest : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownTextTest, ShowsTheTimeLeft) {
    const CountdownCase c = GetParam();
    EXPECT_EQ(TweenTime::CountdownText(TimeSpan::FromSeconds(c.seconds), c.format, c.languageFormat, c.index),
              c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, CountdownTextTest,
    ::testing::Values(
        CountdownCase{3909, ETimeFormat::HOUR_MINUTE_SECOND, "", 0, "01:05:09"},
        CountdownCase{125 * 3600 + 61, ETimeFormat::HOUR_MINUTE_SECOND, "", 0, "125:01:01"},
        CountdownCase{59, ETimeFormat::HOUR_MINUTE_SECOND, "", 0, "00:00:59"},
        CountdownCase{0.5, ETimeFormat::HOUR_MINUTE_SECOND, "", 0, "00:00:00"},
        CountdownCase{24 * 3600 - 1, ETimeFormat::HOUR_MINUTE_SECOND, "", 0, "23:59:59"},
        CountdownCase{187, ETimeFormat::LANGUAGE_MINUTE_SECOND, "{0}:{1} set {2}", 4, "03:07 set 4"},
        CountdownCase{75 * 60 + 2, ETimeFormat::LANGUAGE_MINUTE_SECOND, "{2}: {0}'{1}", 1, "1: 75'02"},
        CountdownCase{9, ETimeFormat::LANGUAGE_MINUTE_SECOND, "{1}s", 0, "09s"}));

class CountdownComponentTest : public ::testing::Test {
protected:
    // The clock is fixed before now is read, so windows built from now lie at exact distances from
    // the simulated time. The label's text "old" lets a test see whether the countdown wrote
    // anything.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Clock::SetNowForTests(kBase);
        now = game::DateTimeUtils::GetNow();
        object = engine::GameObject::Create("Countdown");
        label = object->AddComponent<engine::UILabel>();
        label->text = "old";
    }
    void TearDown() override {
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Engine::Reset();
    }
    // Moves the clock by the given time but runs a single short frame, so the countdown has to
    // follow the clock and not add up frame times. The clock is set from kBase and the running
    // total; Advance(0.0) just runs a frame.
    void Advance(double seconds) {
        elapsed += seconds;
        engine::Clock::SetNowForTests(kBase + TimeSpan::FromSeconds(elapsed));
        engine::Engine::Step(1.0f / 60.0f);
    }
    const engine::DateTime kBase{2026, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc};
    double elapsed = 0.0;
    engine::GameObject* object = nullptr;
    engine::UILabel* label = nullptr;
    engine::DateTime now;
};

TEST_F(CountdownComponentTest, CountsDownEveryFrameAndFinishesOnceAtZero) {
    auto* countdown = object->AddComponent<TweenTime>();
    int finished = 0;
    countdown->m_startTime = now - TimeSpan::FromHours(1);
    // The label shows 2 with 2.5 s left and 1 with 1.5 s left. After another 1.5 s exactly nothing
    // is left, and that already counts as the end.
    countdown->m_endTime = now + TimeSpan::FromSeconds(2.5);
    countdown->onFinished = [&] { ++finished; };
    Advance(0.0);
    EXPECT_EQ(label->text, "00:00:02");
    Advance(1.0);
    EXPECT_EQ(label->text, "00:00:01");
    Advance(1.5);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(countdown->enabled());
    // The countdown has disabled itself, so a further frame must not call back again.
    Advance(1.0);
    EXPECT_EQ(finished, 1);
    countdown->SetEnabled(true);  // enabled again after the end: ends again on the next frame
    Advance(0.0);
    EXPECT_EQ(finished, 2);
}

TEST_F(CountdownComponentTest, AWindowThatHasNotBegunEndsAtOnceAndKeepsTheText) {
    auto* countdown = object->AddComponent<TweenTime>();
    int finished = 0;
    countdown->m_startTime = now + TimeSpan::FromHours(1);
    countdown->m_endTime = now + TimeSpan::FromHours(2);
    countdown->onFinished = [&] { ++finished; };
    Advance(0.0);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(label->text, "old");
}

// A window stamped on the game's UTC clock counts down the same west and east of UTC, and ends
// at its UTC end; its local twin, the times converted, agrees.
TEST_F(CountdownComponentTest, AUtcWindowCountsDownTheSameInAnyTimeZone) {
    for (const double offsetHours : {-7.0, 9.0}) {
        SCOPED_TRACE(offsetHours);
        engine::Clock::SetLocalOffsetForTests(TimeSpan::FromHours(offsetHours));
        // The previous pass left the total at 3661.5 s; going back to zero puts the clock at kBase
        // again before the next window is set.
        elapsed = 0.0;
        Advance(0.0);
        auto* countdown = object->AddComponent<TweenTime>();
        int finished = 0;
        // The end is 3661 s ahead, which is 1 h, 1 min and 1 s.
        countdown->SetUtcWindow(kBase - TimeSpan::FromHours(1), kBase + TimeSpan::FromSeconds(3661));
        countdown->onFinished = [&] { ++finished; };
        Advance(0.0);
        EXPECT_EQ(label->text, "01:01:01");
        // Half a second is left: the label already reads zero, but the callback waits for the real
        // end.
        Advance(3660.5);
        EXPECT_EQ(label->text, "00:00:00");
        EXPECT_EQ(finished, 0);
        Advance(1.0);
        EXPECT_EQ(finished, 1);
        countdown->SetUtcWindow(engine::Clock::Now(), engine::Clock::Now().AddSeconds(5));  // local times converted
        countdown->SetEnabled(true);
        Advance(0.0);
        EXPECT_EQ(label->text, "00:00:05");
        // The object and its label are shared by both passes, so the old countdown must be gone
        // before the next one writes to the label.
        engine::DestroyImmediate(countdown);
    }
    // TearDown restores the clock but not this offset, so the test gives it back itself.
    engine::Clock::SetLocalOffsetForTests(std::nullopt);
}

}  // namespace
