#include "ReachShieldBall.h"
#include "ReachBallStrip.h"
#include "ReachSteps.h"

#include <cstdio>

#include "WorldPlay.h"
#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "ball/variants/ShieldBall.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "persistence/EncodeConfig.h"
#include "render/FrameAnim.h"
#include "run/GameManager.h"
#include "startup/HeadlessRun.h"

namespace reach {
namespace {

constexpr int32_t kLevel = 12;

// A part is hidden by moving it far aside: in view is neither it nor a parent up to the ball aside.
bool InView(const engine::Transform* node, const engine::Transform* root) {
    for (; node != nullptr; node = node->parent()) {
        if (node->localPosition().x < game::FrameAnim::HiddenThreshold) {
            return false;
        }
        if (node == root) {
            return true;
        }
    }
    return false;
}

// The run's ball wears its shield: a bubble in view on the ball.
bool ShieldShown() {
    const game::Ball* ball = game::Ball::Current();
    if (ball == nullptr) {
        return false;
    }
    const engine::Transform* root = ball->gameObject()->transform();
    for (engine::Transform* node : root->Walk(false)) {
        if (node->gameObject()->name == "HuDunBall" && InView(node, root)) {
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
    // The session's earlier runs used up the ball's certain shield: a stored draw that granted it
    // makes the shield of this set-up up, so the bubble shown at the press is judged.
    game::EncodeConfig::SetConfigUnecode(game::EncodeConfig::Key::KEY_SHIELDBALL_PROBABILITY, "2");
    if (!PickInStrip(run, watch, game::BallType::ShieldBall, problems)) {
        bench::ReturnToMenu(run);
        return;
    }
    run.SetPilotActive(true);
    bool rolled = false;
    bool shielded = false;
    bool mismatch = false;
    int32_t since = 0;  // frames since the press
    int32_t frames = 0;
    const int32_t halfSecond = run.FramesFor(0.5f);
    const auto result = run.PlayOut([&](const game::HeadlessRun::Progress&) {
        watch.frame();
        if (!game::GameManager::GameStarted || game::GameManager::GameOver) {
            return;
        }
        rolled = rolled || game::BallManager::Get().m_currentBallType == game::BallType::ShieldBall;
        if (++frames % 30 == 0) {
            watch.look();
        }
        // From half a second into the roll (past the press that shows or hides the shield) the
        // bubble is in view exactly while the shield is up or bursting.
        const game::Ball* ball = game::Ball::Current();
        if (ball == nullptr || ball->state == game::Ball::State::Waiting ||
            ball->state == game::Ball::State::SecondFloorWaiting || ball->IsDead()) {
            since = 0;  // a set-up after a death waits for its own press
            return;
        }
        ++since;
        const auto* shield = dynamic_cast<const game::ShieldBall*>(ball->Behaviour());
        if (since >= halfSecond && shield != nullptr) {
            const bool up = shield->m_hasShield || shield->m_breaking;
            const bool shown = ShieldShown();
            shielded = shielded || (since == halfSecond && shown);
            if (shown != up && !mismatch) {
                mismatch = true;
                problems.push_back(std::string("reach: the shield ball's bubble was ") + (shown ? "shown" : "hidden") +
                                   " while its shield was " + (up ? "up" : "off") + ", " + std::to_string(since) +
                                   " frames into the roll");
            }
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
