#include "run/RunClock.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

// The clock watch writes its time into a kept text: the same stored form as the formatter's,
// read back to the same time.
TEST(RunClockTest, WriteTextIsTheStoredForm) {
    const engine::DateTime times[] = {
        engine::DateTime(2026, 12, 31, 23, 59, 59, engine::DateTimeKind::Utc),
        engine::DateTime(2027, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc),
        engine::DateTime(1, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc),
        engine::DateTime(999, 2, 3, 4, 5, 6, engine::DateTimeKind::Utc),
        engine::DateTime(2024, 2, 29, 12, 30, 7, engine::DateTimeKind::Utc),
        engine::DateTime(9999, 12, 31, 23, 59, 59, engine::DateTimeKind::Utc),
    };
    std::string text = "a longer text left from an earlier write";
    for (const engine::DateTime& time : times) {
        RunClock::WriteText(time, text);
        EXPECT_EQ(text, time.ToString(RunClock::kFormat));
        const auto back = RunClock::Parse(text);
        ASSERT_TRUE(back.has_value()) << text;
        EXPECT_EQ(back->Ticks() / 10000000, time.Ticks() / 10000000) << text;
    }
}

}  // namespace
}  // namespace game
