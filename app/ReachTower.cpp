#include "ReachTower.h"
#include "ReachSteps.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <string_view>

#include "WorldPlay.h"
#include "ball/props/PropUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UISprite.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "level/tiles/FinishManager.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "pages/home/LoginViewModule.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "startup/HeadlessRun.h"

namespace reach {
namespace {

using game::ClimbingTowerDataModule;
using EPhase = ClimbingTowerDataModule::EPhase;

constexpr const char* kTower = "ClimbingTowerViewModule";
constexpr const char* kReward = "LevelRewardViewModule";
constexpr const char* kRetain = "ClimbTowerViewModule";
constexpr const char* kResult = "ResultNormalViewModule";
constexpr int32_t kFloors = ClimbingTowerDataModule::kFloorCount;
constexpr int32_t kPartWayPercent = 60;  // where a run played part way steers off

ClimbingTowerDataModule* Tower() {
    return game::Singleton<game::DataModuleManager>::GetInstance().GetModule<ClimbingTowerDataModule>(
        "ClimbingTowerDataModule");
}

// What a floor showed on the tower page and on the level reward popup.
struct FloorSeen {
    bool empty = false;             // the current floor's mask drawing nothing
    bool part = false;              // the mask part drawn, the half marker shown
    bool full = false;              // the mask whole once the floor is passed
    std::set<std::string> gifts;    // the page's gift pictures
    std::set<std::string> boxes;    // the popup's gift box pictures
    std::set<std::string> rewards;  // the popup's reward items, by object name
};

std::array<FloorSeen, kFloors>& Seen() {
    static std::array<FloorSeen, kFloors> seen;
    return seen;
}

// The parts of one opening of a page, by name, mapped once per opening.
struct PageParts {
    engine::Ref<engine::GameObject> root;
    std::map<std::string, engine::Ref<engine::GameObject>> parts;

    engine::GameObject* Get(const std::string& name) const {
        const auto found = parts.find(name);
        return found == parts.end() ? nullptr : found->second.Get();
    }
    // The page's parts now; empty when it is not open.
    bool Of(const char* page) {
        engine::GameObject* now = Views().IsViewOpen(page) ? Views().GetViewObject(page) : nullptr;
        if (now == nullptr) {
            root.Reset();
            parts.clear();
            return false;
        }
        if (root.Get() != now) {
            root = now;
            parts.clear();
            for (engine::Transform* node : now->transform()->Walk(true)) {
                std::string name = node->gameObject()->name;
                while (!name.empty() && name.back() == ' ') {
                    name.pop_back();  // a template name ends in a blank
                }
                parts.emplace(name, node->gameObject());
            }
        }
        return true;
    }
};

// The visible height of a mask as its draw region gives it (left, bottom, right, top).
float MaskShown(const engine::UISprite& mask) {
    const engine::Vector4& region = mask.drawRegion;
    return region.z <= region.x ? 0.0f : std::max(0.0f, region.w - region.y);
}

bool Live(const engine::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

void NoteTowerPage(int32_t current) {
    static PageParts page;
    if (!page.Of(kTower)) {
        return;
    }
    for (int32_t floor = 1; floor <= kFloors; ++floor) {
        const std::string n = std::to_string(floor);
        FloorSeen& seen = Seen()[floor - 1];
        engine::GameObject* maskObject = page.Get("mask_" + n);
        const auto* mask = maskObject != nullptr ? maskObject->GetComponent<engine::UISprite>() : nullptr;
        if (Live(maskObject) && mask != nullptr) {
            const float shown = MaskShown(*mask);
            seen.empty = seen.empty || (floor == current && shown <= 0.0f);
            seen.part = seen.part || (shown > 0.0f && shown < 1.0f && Live(page.Get("percent_50_" + n)));
            seen.full = seen.full || (shown >= 1.0f && floor < current);
        }
        engine::GameObject* giftObject = page.Get("gift_" + n);
        const auto* gift = giftObject != nullptr ? giftObject->GetComponent<engine::UITexture>() : nullptr;
        if (Live(giftObject) && gift != nullptr && gift->mainTexture != nullptr) {
            seen.gifts.insert(gift->texturePath);
        }
    }
}

// The popup in its tower mode: the floor it rewards is the current one after a half reward and
// the one below after a full one (the page moves the tower on as the popup opens).
void NoteRewardPopup(int32_t current) {
    static PageParts popup;
    if (!popup.Of(kReward)) {
        return;
    }
    const engine::GameObject* half = popup.Get("percent50");
    const engine::GameObject* whole = popup.Get("percent100");
    const bool halfRow = half != nullptr && half->activeSelf();
    const bool wholeRow = whole != nullptr && whole->activeSelf();
    if (!halfRow && !wholeRow) {
        return;  // the recommended level's gift
    }
    const int32_t floor = wholeRow ? current - 1 : current;
    if (floor < 1 || floor > kFloors) {
        return;
    }
    FloorSeen& seen = Seen()[floor - 1];
    engine::GameObject* boxObject = popup.Get("texture_gift_box");
    const auto* box = boxObject != nullptr ? boxObject->GetComponent<engine::UITexture>() : nullptr;
    if (Live(boxObject) && box != nullptr && box->mainTexture != nullptr) {
        seen.boxes.insert(box->texturePath);
    }
    for (const engine::GameObject* row : {half, whole}) {
        if (!Live(row)) {
            continue;
        }
        for (engine::Transform* node : row->transform()->Walk(false)) {
            std::string name = node->gameObject()->name;
            while (!name.empty() && name.back() == ' ') {
                name.pop_back();
            }
            if (name.starts_with("sprite_")) {
                seen.rewards.insert(name);
            }
        }
    }
}

void NoteTower() {
    if (const ClimbingTowerDataModule* tower = Tower()) {
        const int32_t current = tower->GetCurrentTowerLevel();
        NoteTowerPage(current);
        NoteRewardPopup(current);
    }
}

// How the next tower run is played.
enum class Play { Full, PartWay, AtOnce };

struct Climb {
    Play play = Play::Full;
    int32_t steerOffAt = -1;  // the percent from which the finger steers off the track; -1: never
    bool steering = false;
    bool rolled = false;       // the ball of the run started last has rolled
    bool reviveTaken = false;  // one revive in place, in the first run played part way
    bool revivedNow = false;   // in the run under way
    int32_t retainTaps = 0;    // the retain popup's buttons tapped in turn
    bool refilled = false;     // the health refilled on the page once it ran out
    bool fillTapped = false;
    int32_t runs = 0;
};

// Frames stepped and noted; the finger steers off the track while the climb asks it to.
void Frames(game::HeadlessRun& run, const Watch& watch, Climb& climb, float seconds) {
    for (int32_t frame = 0, frames = run.FramesFor(seconds); frame < frames; ++frame) {
        if (climb.steering) {
            engine::Touch touch;
            touch.position =
                engine::Vector2{game::GameInput::ScreenX(-2.0f) + game::GameInput::inputOffset, 100.0f};
            touch.phase = engine::TouchPhase::Moved;
            engine::Input::SetTouch(touch);
        }
        run.StepFrame();
        watch.frame();
        NoteTower();
        const bool playing = InRun() && game::GameManager::GameStarted && !game::GameManager::GameOver &&
                             game::FinishManager::ProgressPercentage() < 100;
        climb.rolled = climb.rolled || playing;
        if (!climb.steering && playing && climb.steerOffAt >= 0 &&
            game::FinishManager::ProgressPercentage() >= climb.steerOffAt) {
            climb.steering = true;
            run.SetPilotActive(false);
        } else if (climb.steering && game::GameManager::GameOver) {
            climb.steering = false;
            climb.steerOffAt = -1;
            run.SetPilotActive(true);  // its finger lifts as the run is over
        }
    }
    NoteResultPages();
}

// The floors from the current one up whose part-done mask is still to be shown.
int32_t PartsLeft(const ClimbingTowerDataModule& tower) {
    int32_t left = 0;
    for (int32_t floor = tower.GetCurrentTowerLevel(); floor <= kFloors; ++floor) {
        const bool halfNow = floor == tower.GetCurrentTowerLevel() && tower.GetProgressMilestone() == 50;
        left += Seen()[floor - 1].part || halfNow ? 0 : 1;
    }
    return left;
}

// A run played part way costs a health point and counts only with one left after it; the health
// runs out once on the way (the tower starts again from floor 1) and is refilled on the page, so
// that the points left carry the floors still to be shown part done.
Play ChoosePlay(const ClimbingTowerDataModule& tower, const Climb& climb) {
    const int32_t health = game::PropUtil::health();
    const int32_t left = PartsLeft(tower);
    if (!climb.refilled && left <= ClimbingTowerDataModule::kFullHealth - 1 && health - left < 1) {
        return Play::AtOnce;
    }
    const int32_t floor = tower.GetCurrentTowerLevel();
    if (!Seen()[floor - 1].part && tower.GetProgressMilestone() == 0 && health >= 2) {
        return Play::PartWay;
    }
    return Play::Full;
}

void StartPlay(Climb& climb, Play play) {
    climb.play = play;
    climb.steering = false;
    climb.revivedNow = false;
    climb.steerOffAt = play == Play::Full ? -1 : play == Play::PartWay ? kPartWayPercent : 0;
    ++climb.runs;
}

// The tower page as a player opens it: the home page's start page, its tower button.
bool OpenFromHome(game::HeadlessRun& run, const Watch& watch, Climb& climb) {
    if (!bench::ReturnToMenu(run)) {
        return false;
    }
    if (!Views().IsViewOpen("LoginViewModule")) {
        Views().OpenView("LoginViewModule");  // the home page, as the ready menu shows it
        Frames(run, watch, climb, 1.0f);
    }
    engine::GameObject* button = Shown("LoginViewModule", "activitybutton");
    if ((button == nullptr || !Touchable(*button)) && TapShown(run, "LoginViewModule", "HomeButton")) {
        Frames(run, watch, climb, 1.0f);  // another tab in front: the home tab first
    }
    game::LoginViewModule* home = game::LoginViewModule::Find();
    for (int32_t tap = 0; home != nullptr && tap < home->PageCount() && home->CurrentPage() != 0; ++tap) {
        const int32_t count = home->PageCount();
        const bool right = (count - home->CurrentPage()) % count <= home->CurrentPage();
        if (!run.TapHomeObject(right ? "RightButtonCollider" : "LeftButtonCollider")) {
            break;
        }
        Frames(run, watch, climb, 0.5f);
    }
    if (!TapShown(run, "LoginViewModule", "activitybutton")) {
        return false;
    }
    Frames(run, watch, climb, 1.0f);
    return Views().IsViewOpen(kTower);
}

// The pages a tower run's end brings, answered as a player answers them, until the tower page
// shows with no reward waiting (or a run that died early is on the result page).
void AnswerUntilTower(game::HeadlessRun& run, const Watch& watch, Climb& climb,
                      ClimbingTowerDataModule& tower, std::vector<std::string>& problems) {
    for (int32_t round = 0; round < 2400; ++round) {
        Frames(run, watch, climb, 0.2f);
        if (Views().IsViewOpen(kRetain)) {
            // Declined revives: thought again (back to the offer), closed, and last given up.
            static constexpr const char* kOrder[] = {"think_again", "close", "play"};
            const char* button = climb.retainTaps < 3 ? kOrder[climb.retainTaps] : "play";
            if (TapShown(run, kRetain, button)) {
                ++climb.retainTaps;
            }
            continue;
        }
        if (Views().IsViewOpen("InSituResurrectionViewModule")) {
            if (!climb.reviveTaken && climb.play == Play::PartWay &&
                (TapShown(run, "InSituResurrectionViewModule", "btn_privilege") ||
                 TapShown(run, "InSituResurrectionViewModule", "btn"))) {
                climb.reviveTaken = true;
                climb.revivedNow = true;
                climb.steerOffAt = 0;  // revived in place: off the track again at once
                continue;
            }
            TapShown(run, "InSituResurrectionViewModule", "close");
            continue;
        }
        if (Views().IsViewOpen("PurchaseSuperHeartViewModule")) {
            TapShown(run, "PurchaseSuperHeartViewModule", "close");
            continue;
        }
        if (Views().IsViewOpen("DialogYesViewModule")) {
            TapShown(run, "DialogYesViewModule", "yesButton");  // the tower's reward or its next floor
            continue;
        }
        if (Views().IsViewOpen(kReward)) {
            TapShown(run, kReward, "btn_go");  // once the reward has shown
            continue;
        }
        if (Views().IsViewOpen(kTower)) {
            if (!tower.IsTowerIdle()) {
                Frames(run, watch, climb, 2.5f);  // a reset drains the masks
                return;
            }
            continue;  // the mask fills, then the popup comes
        }
        if (Views().IsViewOpen(kResult)) {
            return;  // an early death: nothing for the tower
        }
    }
    problems.push_back("reach: the tower run's pages never led back to the tower page");
}

// A run a tap started, stepped until the ball rolls (or the menu is back): true when it rolls.
bool RunStarts(game::HeadlessRun& run, const Watch& watch, Climb& climb) {
    climb.rolled = false;
    // The menu stays ready for a few frames after the tap.
    for (int32_t wait = 0; wait < 150 && !climb.rolled && (wait < 20 || !bench::MenuReady()); ++wait) {
        Frames(run, watch, climb, 0.1f);
        AnswerDialogs(run, watch);
        if (wait % 5 == 4 && InRun() && !game::GameManager::GameStarted &&
            game::GameManager::backKeyEnabled) {
            // The press went to the floor's prompt over the track: lifted for a frame, and
            // pressed again.
            run.LiftPilot();
            run.SetPilotActive(false);
            run.StepFrame();
            watch.frame();
            run.SetPilotActive(true);
        }
    }
    return climb.rolled;
}

// One tower run from a tap (the floor's picture or the result page's retry) to the pages after it.
bool PlayTowerRun(game::HeadlessRun& run, const Watch& watch, Climb& climb, ClimbingTowerDataModule& tower,
                  const char* page, const char* button, std::vector<std::string>& problems) {
    const int32_t floor = tower.GetCurrentTowerLevel();
    const int32_t healthBefore = game::PropUtil::health();
    StartPlay(climb, ChoosePlay(tower, climb));
    run.SetPilot(1.0f, false);
    run.ResetResult();
    if (!TapShown(run, page, button)) {
        problems.push_back(std::string("reach: the tower run's start ") + page + "|" + button +
                           " took no tap");
        return false;
    }
    // A floor's level still locked goes home from a run; chosen again on the page the home page
    // opens, it starts from the menu.
    const bool started =
        RunStarts(run, watch, climb) ||
        (std::string_view(page) == kTower && bench::MenuReady() && OpenFromHome(run, watch, climb) &&
         TapShown(run, kTower, button) && RunStarts(run, watch, climb));
    if (!started) {
        problems.push_back("reach: floor " + std::to_string(floor) + "'s picture started no tower run");
        return false;
    }
    if (!ClimbingTowerDataModule::isTowerRun) {
        problems.push_back("reach: the run started from the tower page is no tower run");
    }
    AnswerUntilTower(run, watch, climb, tower, problems);
    static constexpr const char* kPlays[] = {"to its end", "part way", "off the track at once"};
    std::printf("reach: tower floor %d, level %d (%s%s) at %d%%: health %d -> %d, then floor %d\n", floor,
                game::GameManager::WorldNum(), kPlays[static_cast<int32_t>(climb.play)],
                climb.revivedNow ? ", revived in place once" : "", game::FinishManager::ProgressPercentage(),
                healthBefore, game::PropUtil::health(), tower.GetCurrentTowerLevel());
    return true;
}

// The reward items the floor's table rows give, by the popup's object names.
std::set<std::string> RewardItems(const game::TowerFloor& floor) {
    std::set<std::string> items;
    for (size_t entry = 0; entry < floor.rewards.size() && entry < 2; ++entry) {
        const game::TowerRewardEntry& reward = floor.rewards[entry];
        const std::string row = entry == 0 ? "50" : "100";
        const std::pair<int32_t, const char*> counts[] = {
            {reward.balls, "health"},
            {reward.revives, "heart"},
            {reward.levelFragments, "level_frag"},
            {reward.roleFragments, "role_frag"},
            {reward.shields, "shield"},
            {entry == 1 && reward.hasBonusBall ? 1 : 0, "new_role"}};
        for (const auto& [count, name] : counts) {
            if (count != 0) {
                items.insert(std::string("sprite_") + name + "_" + row);
            }
        }
    }
    return items;
}

void Summarise(const ClimbingTowerDataModule& tower, std::vector<std::string>& problems) {
    for (int32_t floor = 1; floor <= kFloors; ++floor) {
        const FloorSeen& seen = Seen()[floor - 1];
        std::string line = "reach: tower floor " + std::to_string(floor) + " showed its mask";
        line += seen.empty ? " empty" : "";
        line += seen.part ? " part done" : "";
        line += seen.full ? " full" : "";
        line += ", gifts";
        for (const std::string& gift : seen.gifts) {
            line += " " + gift;
        }
        line += ", the popup's boxes";
        for (const std::string& box : seen.boxes) {
            line += " " + box;
        }
        line += " and rewards";
        for (const std::string& reward : seen.rewards) {
            line += " " + reward;
        }
        std::printf("%s\n", line.c_str());
        const std::string name = "reach: tower floor " + std::to_string(floor);
        for (const auto& [shown, state] :
             {std::pair{seen.empty, "empty"}, {seen.part, "part done"}, {seen.full, "full"}}) {
            if (!shown) {
                problems.push_back(name + " never showed its mask " + state);
            }
        }
        if (seen.gifts.size() < 2) {
            problems.push_back(name + "'s gift never showed both closed and open on the tower page");
        }
        if (seen.boxes.size() < 2) {
            problems.push_back(name +
                               "'s gift box never showed both closed and open on the level reward popup");
        }
        const auto found = tower.floors.find(floor);
        if (found == tower.floors.end()) {
            problems.push_back(name + " has no row in the tower's table");
            continue;
        }
        for (const std::string& item : RewardItems(found->second)) {
            if (!seen.rewards.contains(item)) {
                problems.push_back(name + "'s reward " + item + " never showed on the level reward popup");
            }
        }
    }
}

}  // namespace

void ClimbTheTower(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    ClimbingTowerDataModule* tower = Tower();
    if (tower == nullptr) {
        problems.push_back("reach: the tower's data module is not registered");
        return;
    }
    std::printf("reach: the tower at floor %d (phase %d, %d%%), health %d\n", tower->GetCurrentTowerLevel(),
                tower->GetTowerPhase(), tower->GetFloorProgress(), game::PropUtil::health());
    Climb climb;
    // Opened on the home page, closed by its close (the menu's closing tweens), opened again.
    if (!OpenFromHome(run, watch, climb)) {
        problems.push_back("reach: the home page's tower button opened no tower page");
        return;
    }
    if (!TapShown(run, kTower, "close")) {
        problems.push_back("reach: the tower page's close took no tap");
    }
    Frames(run, watch, climb, 1.0f);
    if (Views().IsViewOpen(kTower) || !OpenFromHome(run, watch, climb)) {
        problems.push_back("reach: the tower page did not close and open again from the home page");
        return;
    }
    // The floors above the current one take a tap and start nothing.
    for (int32_t floor = tower->GetCurrentTowerLevel() + 1; floor <= kFloors; ++floor) {
        const std::string picture = "texture_level_" + std::to_string(floor);
        const bool tapped = TapShown(run, kTower, picture.c_str());
        Frames(run, watch, climb, 0.3f);
        if (!tapped || !Views().IsViewOpen(kTower)) {
            problems.push_back("reach: the tower page's " + picture +
                               " above the current floor took no tap or left the page");
            return;
        }
    }
    for (int32_t round = 0; round < 40 && tower->GetCurrentTowerLevel() <= kFloors; ++round) {
        if (Views().IsViewOpen(kTower)) {
            if (game::PropUtil::health() == 0) {
                // Run out: the countdown and the fill button; two keys refill it, else its popup
                // sells the refill.
                Frames(run, watch, climb, 2.5f);  // the tower drains back to floor 1
                if (climb.fillTapped || !TapShown(run, kTower, "btn_fill")) {
                    problems.push_back("reach: the tower page with no health showed no fill button");
                    break;
                }
                climb.fillTapped = true;
                Frames(run, watch, climb, 1.0f);
                const bool sold = Views().IsViewOpen("FillHealthViewModule");
                std::printf("reach: the tower's health refilled %s\n",
                            sold ? "on the fill-health popup" : "for two keys");
                if (sold) {
                    TapShown(run, "FillHealthViewModule", "btn_item");
                    Frames(run, watch, climb, 3.0f);
                    if (Views().IsViewOpen("FillHealthViewModule")) {
                        TapShown(run, "FillHealthViewModule", "close");
                        Frames(run, watch, climb, 0.5f);
                    }
                }
                climb.refilled = game::PropUtil::health() > 0;
                if (!climb.refilled) {
                    problems.push_back("reach: the tower page's fill button left the health at 0");
                    break;
                }
                continue;
            }
            const std::string picture = "texture_level_" + std::to_string(tower->GetCurrentTowerLevel());
            if (!PlayTowerRun(run, watch, climb, *tower, kTower, picture.c_str(), problems)) {
                break;
            }
        } else if (Views().IsViewOpen(kResult)) {
            // An early death with health left: the same floor again by the result page's retry.
            if (!PlayTowerRun(run, watch, climb, *tower, kResult, "btn_play", problems)) {
                break;
            }
        } else {
            problems.push_back("reach: neither the tower page nor a result page showed after a tower run");
            break;
        }
    }
    // At the top: every floor passed; the close leaves the tower run for the menu.
    if (Views().IsViewOpen(kTower)) {
        Frames(run, watch, climb, 1.0f);
        TapShown(run, kTower, "close");
        Frames(run, watch, climb, 1.0f);
    }
    if (!tower->IsTowerTopReached()) {
        problems.push_back("reach: the tower's top was not reached (floor " +
                           std::to_string(tower->GetCurrentTowerLevel()) + ")");
    }
    if (!climb.fillTapped) {
        problems.push_back("reach: the tower page's fill button was never tapped");
    }
    if (climb.retainTaps < 3) {
        problems.push_back("reach: the tower's retain popup showed " + std::to_string(climb.retainTaps) +
                           " of its three buttons");
    }
    std::printf("reach: the tower climbed in %d runs\n", climb.runs);
    Summarise(*tower, problems);
    run.ResetResult();
    bench::ReturnToMenu(run);
}

}  // namespace reach
