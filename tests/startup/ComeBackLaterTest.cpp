// The app left in the middle of a run and come back to later: the calendar has moved on, and the
// day's values start again when the run regains the focus on a later day.
#include "HeadlessRunFixture.h"

#include <string>

#include "engine/runtime/TimeSpan.h"

namespace startup_tests {
namespace {

using Key = game::EncodeConfig::Key;

std::string RevivesLeftToday() {
    return game::EncodeConfig::GetConfigUnecode(Key::KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY, "");
}

TEST_F(HeadlessRunTest, AReturnOnALaterDayStartsTheDaysValuesAgainAndAReturnTheSameDayKeepsThem) {
    ASSERT_TRUE(booted);
    PlayLevel(1);
    ASSERT_TRUE(GameManager::GameStarted);
    // The day's checkpoint revives by video used up but one.
    game::EncodeConfig::SetConfigUnecode(Key::KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY, "1");
    const engine::DateTime left = run->CalendarNow();

    run->ComeBackLater(engine::TimeSpan::FromSeconds(1.0));
    EXPECT_EQ(RevivesLeftToday(), "1") << "a return a second later is the same day";

    run->ComeBackLater(engine::TimeSpan::FromDays(1.0));
    EXPECT_GE((run->CalendarNow() - left).Ticks(), engine::TimeSpan::FromDays(1.0).Ticks());
    EXPECT_EQ(RevivesLeftToday(), "4") << "a new day's allowance";

    run->StepUntil([] { return false; }, 30);
    EXPECT_GE((run->CalendarNow() - left).Ticks(), engine::TimeSpan::FromDays(1.0).Ticks())
        << "the frames go on from the later time";
    LeaveLevel();
    EXPECT_TRUE(InMenu());
}

}  // namespace
}  // namespace startup_tests
