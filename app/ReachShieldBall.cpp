#include "ReachShieldBall.h"
#include "ReachBallStrip.h"
#include "ReachSteps.h"

#include <cstdio>

#include "WorldPlay.h"
#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "run/GameManager.h"
#include "startup/HeadlessRun.h"

namespace reach {
namespace {

constexpr int32_t kLevel = 12;

// The run's ball wears its shield: the bubble shown on the ball.
bool ShieldShown() {
    const game::Ball* ball = game::Ball::Current();
    if (ball == nullptr) {
        return false;
    }
    for (engine::Transform* node : ball->gameObject()->transform()->Walk(false)) {
        if (node->gameObject()->name == "HuDunBall") {
            return true;
        }
    }
    return false;
}

}  // namespace

void PlayTheShieldBall(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    const game::BallType before = game::BallManager::Get().m_currentBallType;
    run.SetPilot(1.0f, false);
    if (!EnterReady(run, watch, kLevel)) {
        problems.push_back("reach: level " + std::to_string(kLevel) + " entered for the shield ball did not get ready");
        return;
    }
    if (!PickInStrip(run, watch, game::BallType::ShieldBall, problems)) {
        bench::ReturnToMenu(run);
        return;
    }
    run.SetPilotActive(true);
    bool rolled = false;
    bool shielded = false;
    int32_t frames = 0;
    const auto result = run.PlayOut([&](const game::HeadlessRun::Progress&) {
        watch.frame();
        if (!game::GameManager::GameStarted || game::GameManager::GameOver) {
            return;
        }
        rolled = rolled || game::BallManager::Get().m_currentBallType == game::BallType::ShieldBall;
        // Half a second into the roll: past the press that shows or hides the shield.
        if (++frames == 30 && ShieldShown()) {
            shielded = true;
        }
        if (frames % 30 == 0) {
            watch.look();
        }
    });
    std::printf("reach: level %d played with the shield ball at %d%%: deaths %d, %s\n", kLevel, result.percent, result.deaths,
                shielded ? "its shield shown" : "no shield shown");
    if (!result.handedOver || !rolled) {
        problems.push_back("reach: the run with the shield ball picked was not played to its end with it");
    }
    if (!shielded) {
        problems.push_back("reach: the shield ball played in a run never showed its shield");
    }
    // The ball in use before, picked again in the next run's strip.
    if (before != game::BallType::ShieldBall && EnterReady(run, watch, kLevel)) {
        if (before == game::BallType::DefaultBall) {
            TapShown(run, "MainViewModule", "Icon_Defaultball");
            run.SetPilotActive(false);
            Step(run, watch, 1.0f);
            TapShown(run, "MainViewModule", "Icon_Defaultball");  // the default ball is the handle's own
            Step(run, watch, 0.5f);
        } else {
            PickInStrip(run, watch, before, problems);
        }
        run.SetPilotActive(true);
    }
    bench::ReturnToMenu(run);
    BackToHome(run, watch);
}

}  // namespace reach
