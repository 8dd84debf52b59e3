// The ball page as a player meets it: a ball with too few fragments, one with enough to unlock
// it, and balls owned, in use and not.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "CheckReach.h"
#include "ball/BallTypes.h"

namespace reach {

// The ball page opened as from the menu a player opens it: the home page's shop tab, the shop's
// row of the featured ball. False when it did not open.
bool OpenBallPage(game::HeadlessRun& run, const Watch& watch);

// The open page's strip dragged by the cells a player sees until `ball` stands in the middle; the
// bar's count-up after it waited out. False when the ball does not stand there.
bool DragBallPageTo(game::HeadlessRun& run, const Watch& watch, game::BallType ball);

// The ball in the middle of the open page as a player reads it (its name, its bar, the button
// under it and its cell's mark), in the one mode they make; none when they make none.
std::optional<std::string> BallPageShows();

// The ball page closed and the shop left by the home tab, as a player goes back.
void LeaveBallPage(game::HeadlessRun& run, const Watch& watch);

// The ball page opened from the shop as a player opens it, the strip dragged to a locked ball
// with too few fragments; the fragments the runs' milestones left granted; the strip dragged to
// a ball they unlock, that ball unlocked, and the ball it replaced used again; in each state
// every button tapped once. A state never shown is added to `problems`.
void ShowBallPages(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems);

}  // namespace reach
