// Later days of the same player: the game started again on the next mornings, where the day's
// recommended level is chosen, played ten times and its gift taken on the normal result page.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "CheckReach.h"

namespace reach {

// What the check asks of one later day's start, by the executable's mode "day": the data folder
// the session before left, the calendar's start and the day's number.
struct DayStart {
    std::string folder;
    std::string start;  // UTC, "YYYY-MM-DDTHH:MM:SS"
    int32_t day = 1;
};

// The player leaves the game now and starts it again on each of the next mornings, a process of
// its own per day on a copy of this session's data folder (this session goes on as it was): the
// start-up recommends the day's level, which is played ten times, and the normal result page's
// card then opens the level reward popup. A problem when a kind of reward the popup hands out
// never showed, or when a day's session found anything.
void PlayDays(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

// One later day, in its own process started at `day.start`: the recommendation popup the start-up
// opens, the recommended level played ten times as a player gives it up early (a fall, no revive),
// its gift taken from the normal result page's card, the level reward popup shown and its buttons
// tapped. The first day with a recommendation also opens every page (`watch.tour`).
void PlayDay(game::HeadlessRun& run, const Watch& watch, const DayStart& day, std::vector<std::string>& problems);

}  // namespace reach
