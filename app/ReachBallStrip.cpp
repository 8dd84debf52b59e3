/*
 * Switches balls through the overlay's strip before a run starts and checks the outcome on screen
 * as well as in the ball manager. A constant table ties each offered ball to its icon, trial label
 * and lock, and the helpers read marks and the handle's sprite from the overlay. The steps depend
 * on each other: the handle is tapped, the strip given time to open, the icons checked, one
 * tapped, then the result compared. The first step that fails ends the attempt with one problem
 * line.
 */
#include "ReachBallStrip.h"
#include "ReachSteps.h"

#include <cstdio>

#include "ball/BallManager.h"
#include "engine/runtime/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISprite.h"
#include "framework/ViewModuleManager.h"
#include "pages/ingame/MainViewModule.h"
#include "run/GameManager.h"
#include "startup/HeadlessRun.h"

namespace reach {
namespace {

constexpr const char* kOverlay = "MainViewModule";

// The strip's icon of each ball it offers, with its trial count and its lock.
struct StripBall {
    game::BallType ball;
    const char* icon;
    const char* trial;
    const char* lock;
};
// A ball without a row here, such as DefaultBall, is refused by PickInStrip before an icon is
// tapped.
constexpr StripBall kStrip[] = {
    {game::BallType::ShieldBall, "Icon_shieldball", "Label_shieldball_free", "shieldball_lock"},
    {game::BallType::Basketball, "Icon_basketball", "Label_Basketball_free", "Basketball_lock"},
    {game::BallType::EyeBall, "Icon_Eyeball", "Label_Eyeball_free", "Eyeball_lock"},
};

// The mark a ball's icon shows, as the player reads it: its trials left, its lock, or none (owned).
std::string MarkOf(const StripBall& ball) {
    // The lock is tested first, so a ball showing both a lock and a trial count reads as locked
    // and is not picked.
    if (ShownActive(kOverlay, ball.lock)) {
        return "locked";
    }
    if (ShownActive(kOverlay, ball.trial)) {
        return "trials " + ShownText(kOverlay, ball.trial, "?");
    }
    return "owned";
}

// Empty when the handle or its sprite is not found, so the caller needs no null check.
std::string IconOnHandle() {
    engine::GameObject* object = Shown(kOverlay, "Icon_ball");
    const auto* sprite = object != nullptr ? object->GetComponent<engine::UISprite>() : nullptr;
    return sprite != nullptr ? sprite->spriteName : std::string();
}

}  // namespace

bool PickInStrip(game::HeadlessRun& run, const Watch& watch, game::BallType ball, std::vector<std::string>& problems) {
    const std::string name(engine::EnumToString(ball));
    // Returns false itself, so a failing step can record its problem and leave in one statement.
    const auto fail = [&problems, &name](const std::string& what) {
        problems.push_back("reach: picking " + name + " in the ball strip: " + what);
        return false;
    };
    // The pilot's finger stays off the screen: a press on the track would start the run.
    const bool tapped = !game::GameManager::GameStarted && TapShown(run, kOverlay, "Icon_Defaultball");
    // Set on the failure path too, and not switched back on here: a caller that wants the pilot to
    // steer must do that.
    run.SetPilotActive(false);
    if (!tapped) {
        return fail("no strip handle to tap before the start");
    }
    Step(run, watch, 1.0f);  // the strip's widening, then its fill
    watch.look();
    if (!ShownActive(kOverlay, "Icon_Show")) {
        return fail("the strip did not open");
    }
    const StripBall* picked = nullptr;
    std::string marks;
    // Each icon must be tappable, not just the wanted one. The marks build up into a text such as
    // "ShieldBall trials 2, Basketball locked".
    for (const StripBall& offered : kStrip) {
        engine::GameObject* icon = Shown(kOverlay, offered.icon);
        if (icon == nullptr || !Touchable(*icon)) {
            return fail(std::string("its icon ") + offered.icon + " was not there to tap");
        }
        marks += std::string(marks.empty() ? "" : ", ") + std::string(engine::EnumToString(offered.ball)) + " " + MarkOf(offered);
        if (offered.ball == ball) {
            picked = &offered;
        }
    }
    if (picked == nullptr || MarkOf(*picked) == "locked") {
        return fail("the ball is not in the strip or is locked there (" + marks + ")");
    }
    // Read before the tap, because once the strip closes its labels no longer tell the state the
    // ball was picked in.
    const std::string mark = MarkOf(*picked);
    TapShown(run, kOverlay, picked->icon);
    run.SetPilotActive(false);
    Step(run, watch, 1.0f);
    watch.look();
    const std::string icon = IconOnHandle();
    const std::string wanted = game::MainViewModule::BallIconSprite ? game::MainViewModule::BallIconSprite(static_cast<int32_t>(ball)) : "";
    std::printf("reach: the ball strip showed %s; %s (%s) picked, the handle showing \"%s\"\n", marks.c_str(), name.c_str(),
                mark.c_str(), icon.c_str());
    // The ball in use is compared before the visuals, so a wrong ball is reported as such and not
    // as a wrong icon.
    if (game::BallManager::Get().m_currentBallType != ball) {
        return fail("another ball is in use after the tap");
    }
    if (ShownActive(kOverlay, "Icon_Show") || icon != wanted) {
        return fail("the strip stayed open or its handle shows \"" + icon + "\", not \"" + wanted + "\"");
    }
    return true;
}

}  // namespace reach
