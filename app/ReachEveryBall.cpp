/*
 * Walks through the values of the ball type enum, opening the ball page and dragging its strip to
 * each, then reads what the page shows. A ball that could not be brought up or read becomes a
 * problem, and the walk goes on with the next one.
 */
#include "ReachEveryBall.h"
#include "ReachBallPage.h"
#include "ReachSteps.h"

#include <cstdio>
#include <optional>

#include "WorldPlay.h"
#include "ball/BallTypes.h"
#include "engine/runtime/EnumNames.h"
#include "startup/HeadlessRun.h"

namespace reach {

void ShowEveryBall(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    bench::ReturnToMenu(run);
    BackToHome(run, watch);
    int32_t shown = 0;
    std::string said;
    for (const game::BallType ball : engine::EnumValues<game::BallType>()) {
        const std::string name(engine::EnumToString(ball));
        // Opening is part of each pass, and the drag is skipped when it fails, so both failures
        // give the same message.
        if (!OpenBallPage(run, watch) || !DragBallPageTo(run, watch, ball)) {
            problems.push_back("reach: the ball page's strip never brought " + name + " to its middle");
            continue;
        }
        watch.look();
        const std::optional<std::string> page = BallPageShows();
        if (!page) {
            problems.push_back("reach: the ball page showed " + name + " in no mode it has");
            continue;
        }
        ++shown;
        said += "; " + name + ": " + *page;
    }
    LeaveBallPage(run, watch);
    bench::ReturnToMenu(run);
    BackToHome(run, watch);
    std::printf("reach: the ball page showed %d balls%s\n", shown, said.c_str());
}

}  // namespace reach
