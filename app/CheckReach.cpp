#include "CheckReach.h"
#include "ReachSteps.h"
#include "ReachRedeem.h"
#include "ReachTower.h"
#include "ReachBallPage.h"
#include "ReachDays.h"
#include "ReachShare.h"
#include "ReachDownload.h"
#include "ReachPause.h"
#include "ReachShieldBall.h"
#include "ReachEveryBall.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "WorldPlay.h"
#include "ball/props/PropUtil.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/device/AdMediation.h"
#include "engine/device/NativeSdk.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouchDriver.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelInformationDataModule.h"
#include "level/UnlockDataModule.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "run/MenuController.h"
#include "startup/HeadlessRun.h"

namespace reach {
namespace {

using game::ViewModuleManager;
using Key = game::EncodeConfig::Key;

constexpr const char* kDoublePage = "ResultDoubleRewardViewModule";

// The reward icons the double-reward page showed (balls, shields), by sprite name.
std::set<std::string>& DoubleRewardKinds() {
    static std::set<std::string> kinds;
    return kinds;
}

int32_t& DoublePagesSeen() {
    static int32_t seen = 0;
    return seen;
}

}  // namespace

game::ViewModuleManager& Views() {
    return game::Singleton<game::ViewModuleManager>::GetInstance();
}

void NoteResultPages() {
    static engine::GameObject* last = nullptr;  // the page's object of the opening noted last
    if (!Views().IsViewOpen(kDoublePage)) {
        last = nullptr;
        return;
    }
    engine::GameObject* root = Views().GetViewObject(kDoublePage);
    if (root == nullptr || root == last) {
        return;
    }
    last = root;
    ++DoublePagesSeen();
    // The reward's icon as the page sets it up: it shows with its pop-in a moment later.
    for (engine::Transform* node : root->transform()->Walk(true)) {
        if (node->gameObject()->name == "sprite_unknown") {
            if (const auto* icon = node->gameObject()->GetComponent<engine::UISprite>()) {
                DoubleRewardKinds().insert(icon->spriteName);
            }
        }
    }
}


void Step(game::HeadlessRun& run, const Watch& watch, float seconds) {
    for (int32_t frame = 0, frames = run.FramesFor(seconds); frame < frames; ++frame) {
        run.StepFrame();
        watch.frame();
    }
    NoteResultPages();
}

std::set<std::string> OpenPages() {
    std::set<std::string> open;
    for (const std::string& name : Views().Keys()) {
        if (Views().IsViewOpen(name)) {
            open.insert(name);
        }
    }
    return open;
}

namespace {

// The path below the page's root, names joined by "/".
std::string Below(const engine::GameObject* root, const engine::Transform* node) {
    std::string path;
    for (const engine::Transform* at = node; at != nullptr && at != root->transform(); at = at->parent()) {
        path = path.empty() ? at->gameObject()->name : at->gameObject()->name + "/" + path;
    }
    return path;
}

}  // namespace

engine::GameObject* AtPath(engine::GameObject* root, const std::string& path) {
    for (engine::Transform* node : root->transform()->Walk(false)) {
        if (Below(root, node) == path) {
            return node->gameObject();
        }
    }
    return nullptr;
}

namespace {

engine::UICamera* Camera() {
    return engine::UITouchDriver::CameraOf(Views().GetRoot());
}

}  // namespace

// Where a finger put on the object lands: the object (or a part of it) when nothing lies over it.
bool Touchable(engine::GameObject& object) {
    engine::UICamera* ui = Camera();
    if (ui == nullptr || !object.activeInHierarchy()) {
        return false;
    }
    engine::GameObject* under = ui->Raycast(engine::UITouchDriver::ScreenPointOf(object, *ui));
    return under != nullptr && under->transform()->IsChildOf(object.transform());
}

// The buttons a player sees on the page: the live touch areas in front at their own point.
std::vector<std::string> Buttons(engine::GameObject* root) {
    std::vector<std::string> buttons;
    for (engine::BoxCollider* collider : root->GetComponentsInChildren<engine::BoxCollider>(false)) {
        engine::GameObject* object = collider->gameObject();
        if (!collider->enabled() || !Touchable(*object)) {
            continue;
        }
        std::string path = Below(root, object->transform());
        if (std::find(buttons.begin(), buttons.end(), path) == buttons.end()) {
            buttons.push_back(std::move(path));
        }
    }
    return buttons;
}

namespace {

// A tap through the touch driver on the object's screen point, `after` called after each frame it steps.
template <class After>
void TapStepping(game::HeadlessRun& run, engine::GameObject& object, After after) {
    engine::UICamera* ui = Camera();
    if (ui == nullptr) {
        return;
    }
    engine::UITouchDriver driver(
        [&] {
            run.StepFrame();
            after();
        },
        1.0f / static_cast<float>(run.FramesFor(1.0f)));
    driver.Tap(engine::UITouchDriver::ScreenPointOf(object, *ui));
}

}  // namespace

void Tap(game::HeadlessRun& run, engine::GameObject& object) {
    TapStepping(run, object, [] {});
}

engine::GameObject* Shown(std::string_view page, const char* name) {
    engine::GameObject* root = Views().IsViewOpen(page) ? Views().GetViewObject(page) : nullptr;
    if (root == nullptr) {
        return nullptr;
    }
    for (engine::Transform* node : root->transform()->Walk(false)) {
        if (node->gameObject()->name == name) {
            return node->gameObject();
        }
    }
    return nullptr;
}

bool ShownActive(std::string_view page, const char* name) {
    engine::GameObject* object = Shown(page, name);
    return object != nullptr && object->activeInHierarchy();
}

std::string ShownText(std::string_view page, const char* name, std::string_view none) {
    engine::GameObject* object = Shown(page, name);
    const auto* label = object != nullptr ? object->GetComponent<engine::UILabel>() : nullptr;
    return label != nullptr ? label->text : std::string(none);
}

namespace {

// The pilot's finger lifted for a frame first: a finger still down would make the tap a move of it.
template <class After>
void LiftedTap(game::HeadlessRun& run, engine::GameObject& object, After after) {
    run.LiftPilot();
    run.SetPilotActive(false);
    const engine::Ref<engine::GameObject> aimedAt(&object);  // the frame may close its page
    run.StepFrame();
    after();
    if (aimedAt) {
        TapStepping(run, object, after);
    }
    run.SetPilotActive(true);
}

}  // namespace

void FingerTap(game::HeadlessRun& run, engine::GameObject& object) {
    LiftedTap(run, object, [] {});
}

void FingerTap(game::HeadlessRun& run, const Watch& watch, engine::GameObject& object) {
    LiftedTap(run, object, [&watch] { watch.frame(); });
}

void DragFinger(game::HeadlessRun& run, const Watch& watch, engine::GameObject& object, engine::Vector2 pixels) {
    if (engine::UICamera* ui = Camera()) {
        DragFinger(run, watch, engine::UITouchDriver::ScreenPointOf(object, *ui), pixels);
    }
}

void DragFinger(game::HeadlessRun& run, const Watch& watch, engine::Vector2 from, engine::Vector2 pixels) {
    run.LiftPilot();
    run.SetPilotActive(false);
    engine::UITouchDriver driver(
        [&] {
            run.StepFrame();
            watch.frame();
        },
        1.0f / static_cast<float>(run.FramesFor(1.0f)));
    driver.Touch(from, {from.x + pixels.x, from.y + pixels.y}, 12, true);
    run.SetPilotActive(true);
}

bool TapOn(game::HeadlessRun& run, engine::GameObject* object) {
    if (object == nullptr || !Touchable(*object)) {
        return false;
    }
    FingerTap(run, *object);
    return true;
}

bool TapShown(game::HeadlessRun& run, std::string_view page, const char* name) {
    return TapOn(run, Shown(page, name));
}

// A dialog over the start (a ball's trial used up, a level tried) read and answered yes, as a
// player goes on.
void AnswerDialogs(game::HeadlessRun& run, const Watch& watch) {
    for (int32_t tap = 0; tap < 3 && Views().IsViewOpen("DialogYesViewModule"); ++tap) {
        if (!TapShown(run, "DialogYesViewModule", "yesButton")) {
            break;
        }
        Step(run, watch, 0.5f);
    }
}

// The menu's controller lives only outside a run.
bool InRun() {
    return game::MenuController::Current() == nullptr && game::GameManager::runReady;
}

// A run a tap started, played by the pilot to its hand-over; then back to the menu.
void PlayOutAndLeave(game::HeadlessRun& run, const Watch& watch) {
    if (InRun()) {
        AnswerDialogs(run, watch);
        run.ResetResult();
        run.PlayOut([&watch](const game::HeadlessRun::Progress&) { watch.frame(); });
    }
    bench::ReturnToMenu(run);
    watch.frame();
}

// A level on its way after a tap (at once or after a page's count-down): stepped until it runs
// or the menu is back; true when it runs.
bool RunComes(game::HeadlessRun& run, const Watch& watch) {
    for (int32_t frame = 0; frame < run.FramesFor(10.0f) && !bench::MenuReady() && !InRun(); ++frame) {
        run.StepFrame();
        watch.frame();
    }
    return InRun();
}

namespace {

std::vector<std::string>& Stuck() {
    static std::vector<std::string> stuck;  // taps after which the game went nowhere
    return stuck;
}

}  // namespace

// What a tap opened, left: the pages it opened closed by their own way out where they have one,
// a run it started played out.
void Leave(game::HeadlessRun& run, const std::set<std::string>& before, const std::string& tapped, const Watch& watch) {
    if (RunComes(run, watch)) {
        PlayOutAndLeave(run, watch);
        return;
    }
    for (int32_t round = 0; round < 3; ++round) {
        bool closed = false;
        for (const std::string& name : OpenPages()) {
            if (before.contains(name) || name == "TopViewModule") {
                continue;  // the loading cover closes by itself as the level it loads starts
            }
            closed = true;
            bool tapped = false;
            for (const char* out : {"close", "btn_close", "Close", "CloseButton", "All_close", "close_pic", "noButton"}) {
                if (!tapped && TapShown(run, name, out)) {
                    tapped = true;
                    Step(run, watch, 0.3f);
                }
            }
            if (Views().IsViewOpen(name)) {
                Views().CloseView(name);
            }
        }
        if (!closed) {
            break;
        }
        Step(run, watch, 0.5f);
    }
    Step(run, watch, 0.5f);
    if (RunComes(run, watch)) {
        PlayOutAndLeave(run, watch);
        return;
    }
    if (!bench::MenuReady()) {
        bench::ReturnToMenu(run);
    }
    if (!bench::MenuReady() && !InRun()) {
        Stuck().push_back("reach: after a tap on " + tapped + " neither a run nor the ready menu came");
    }
    if (before.contains("LoginViewModule") && !Views().IsViewOpen("LoginViewModule")) {
        Views().OpenView("LoginViewModule");  // the home page a tap left, as the menu shows it again
    }
    watch.frame();
}

namespace {

// The menu reached and the level set to be launched from it, opened first when asked; false when
// the menu was not reached.
bool SetUpFromMenu(game::HeadlessRun& run, int32_t level, bool unlock) {
    if (!bench::ReturnToMenu(run)) {
        return false;
    }
    if (unlock) {
        game::UnlockDataModule::SetLockState(level, game::UnlockDataModule::eLockState::UNLOCK);
    }
    run.ResetResult();
    run.SetLevel(level);
    return true;
}

}  // namespace

bool EnterReady(game::HeadlessRun& run, const Watch& watch, int32_t level) {
    if (!SetUpFromMenu(run, level, true)) {
        return false;
    }
    run.LiftPilot();
    run.SetPilotActive(false);
    run.Launch();
    const auto ready = [] {
        engine::GameObject* handle = Shown("MainViewModule", "Icon_Defaultball");
        return InRun() && game::GameManager::runReady && !game::GameManager::GameStarted && handle != nullptr &&
               Touchable(*handle);
    };
    for (int32_t frame = 0; frame < run.FramesFor(10.0f) && !ready(); ++frame) {
        run.StepFrame();
        watch.frame();
    }
    AnswerDialogs(run, watch);
    run.SetPilotActive(false);  // a tap gives the pilot its finger back
    return ready();
}

void BackToHome(game::HeadlessRun& run, const Watch& watch) {
    constexpr const char* kHome = "LoginViewModule";
    if (!Views().IsViewOpen(kHome)) {
        Views().OpenView(kHome);
        Step(run, watch, 1.0f);
    }
    for (int32_t press = 0; press < 3 && OpenPages() != std::set<std::string>{kHome}; ++press) {
        run.PressEscape();
        Step(run, watch, 1.0f);
    }
}

namespace {

// Pages of a run and of its end: a player taps them only there, so the runs below tap them.
bool OfARun(std::string_view page) {
    for (const char* name :
         {"LoadingViewModule", "TopViewModule", "MainViewModule", "PromptViewModule", "TutorialViewModule",
          "ResultNormalViewModule", "ArchivePointResurrectionViewModule", "InSituResurrectionViewModule",
          "PurchaseSuperHeartViewModule", "ArchivingPopViewModule", "ResultDoubleRewardViewModule",
          "ResultCountDownViewModule", "ResultLevelViewModule", "ResultWelfareViewModule", "TicketsUseUpViewModule",
          "ClimbingTowerViewModule", "ProcessingViewModule", "ToastViewModule"}) {
        if (page == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

namespace {

std::set<std::string>& Tapped() {
    static std::set<std::string> tapped;  // "page|path": each button once in the whole check
    return tapped;
}

}  // namespace


void LoadAds(bool loaded) {
    engine::AdMediation::SetRewardedVideoReady(loaded);
    engine::AdMediation::SetInterstitialReady(loaded);
}

bool PlayerMeets(std::string_view page) {
    if (page == "RecommendLevelViewModule") {
        // Shown only when the day's choice stored a level.
        int32_t level = 0;
        engine::TryParseInt(game::EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"), level);
        return level != 0;
    }
    if (page == "LevelInformationFlowViewModule") {
        // Opened for a level of the level pages that has its information.
        const auto* info = game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::LevelInformationDataModule>(
            "LevelInformationDataModule");
        return info != nullptr && info->GetCurrentLevelInfo() != nullptr;
    }
    if (page == "UnlockViewModule") {
        // Opened on a locked level the player chose.
        const auto* unlock = game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::UnlockDataModule>(
            "UnlockDataModule");
        return unlock != nullptr && unlock->GetPendingLevel() > 0;
    }
    return true;
}

void TapEveryButton(game::HeadlessRun& run, const std::string& page, const Watch& watch) {
    engine::GameObject* root = Views().IsViewOpen(page) ? Views().GetViewObject(page) : nullptr;
    if (root == nullptr || (OfARun(page) && bench::MenuReady())) {
        return;
    }
    std::set<std::string> before = OpenPages();
    before.erase(page);
    for (const std::string& path : Buttons(root)) {
        const bool online = engine::AdMediation::IsRewardedVideoReady();
        if (!Tapped().insert(page + "|" + path + (online ? "|video" : "|none")).second) {
            continue;
        }
        if (!Views().IsViewOpen(page)) {
            if (OfARun(page) && bench::MenuReady()) {
                break;  // a tap left the run for the menu: the page is not to be met again there
            }
            Views().OpenView(page);
            Step(run, watch, 0.5f);
        }
        engine::GameObject* pageRoot = Views().IsViewOpen(page) ? Views().GetViewObject(page) : nullptr;
        engine::GameObject* button = pageRoot == nullptr ? nullptr : AtPath(pageRoot, path);
        if (button == nullptr || !Touchable(*button)) {
            continue;  // gone or covered since the page opened: no player reaches it from here
        }
        Tap(run, *button);
        Step(run, watch, 0.5f);
        watch.look();
        std::set<std::string> keep = before;
        keep.insert(page);
        Leave(run, keep, page + "|" + path, watch);
    }
}


// The overlay's parts a player has seen on screen at the end of a frame, by name.
std::set<std::string>& SeenOnOverlay() {
    static std::set<std::string> seen;
    return seen;
}

namespace {

void NoteOverlay() {
    static engine::GameObject* root = nullptr;  // the overlay's scene object lives as long as the view pool
    static std::vector<engine::GameObject*> parts;
    engine::GameObject* now = Views().IsViewOpen("MainViewModule") ? Views().GetViewObject("MainViewModule") : nullptr;
    if (now == nullptr) {
        return;
    }
    if (now != root) {
        root = now;
        parts.clear();
        for (engine::Transform* node : root->transform()->Walk(true)) {  // shown or not yet
            for (const char* name : {"ball_add_tweener", "sp_ball_icon", "Toast", "Toast_text"}) {
                if (node->gameObject()->name == name) {
                    parts.push_back(node->gameObject());
                }
            }
        }
    }
    for (const engine::GameObject* part : parts) {
        if (part != nullptr && part->activeInHierarchy()) {
            SeenOnOverlay().insert(part->name);
        }
    }
}

}  // namespace

// One run as a player makes it: the ball-switch strip opened and closed before the start, a
// shield armed when asked, the pilot to the hand-over, every button of the result page it ends on.
void PlayRun(game::HeadlessRun& run, const Watch& watch, const Plan& plan, std::vector<std::string>& problems) {
    run.SetPilot(plan.skill, plan.failing);
    int32_t level = plan.level;
    if (level == 0) {
        level = run.FollowToNextRun();
        if (level == 0) {
            problems.push_back("reach: the result pages led to no next run");
            return;
        }
    } else {
        if (!SetUpFromMenu(run, level, !plan.asOwned)) {
            problems.push_back("reach: the menu was not reached before level " + std::to_string(level));
            return;
        }
        run.Launch();
        if (Views().IsViewOpen("UnlockViewModule") && TapShown(run, "UnlockViewModule", "btn_video")) {
            // Locked: its unlock popup's video, which starts the level once it has paid out.
            RunComes(run, watch);
        }
    }
    for (int32_t frame = 0; frame < run.FramesFor(10.0f) && !game::GameManager::runReady; ++frame) {
        run.StepFrame();
        watch.frame();
        NoteOverlay();
    }
    watch.frame();
    AnswerDialogs(run, watch);
    constexpr const char* kOverlay = "MainViewModule";
    if (TapShown(run, kOverlay, "Icon_Defaultball")) {
        Step(run, watch, 1.0f);
        watch.look();
        TapShown(run, kOverlay, "Icon_Defaultball");  // the ball in use again: the strip closes
        Step(run, watch, 0.5f);
    }
    if (plan.shield && TapShown(run, kOverlay, "ShieldButton")) {
        Step(run, watch, 0.5f);
    }
    int32_t frames = 0;
    const auto result = run.PlayOut([&](const game::HeadlessRun::Progress&) {
        watch.frame();
        NoteOverlay();
        if (++frames % 30 == 0) {
            if (!game::GameManager::GameStarted && Views().IsViewOpen("RoleFragCollectViewModule")) {
                // The ball page a used-up trial brings over the start: its close, else closed as
                // the tour closes a page without a way out.
                if (!TapShown(run, "RoleFragCollectViewModule", "close") || Views().IsViewOpen("RoleFragCollectViewModule")) {
                    Views().CloseView("RoleFragCollectViewModule");
                }
            }
            watch.look();
        }
    });
    std::printf("reach: level %d (skill %.1f%s%s) at %d%%: deaths %d, revives at a checkpoint %d, in place %d\n", level,
                static_cast<double>(plan.skill), plan.failing ? ", steering off" : "", plan.shield ? ", shield armed" : "",
                result.percent, result.deaths, result.checkpointRevives, result.inSituRevives);
    if (!result.handedOver) {
        problems.push_back("reach: level " + std::to_string(level) + " was not handed over to the result pages");
    }
    NoteResultPages();
    if (plan.tapResult && Views().IsViewOpen(kDoublePage)) {
        // A first completion's reward: taken, doubled by a video or quit, each as a player taps it.
        watch.look();
        TapEveryButton(run, kDoublePage, watch);
    }
}

// The settings page's quality button tapped until the quality is the one wanted.
void ChooseQuality(game::HeadlessRun& run, const Watch& watch, game::DeviceQuality quality) {
    bench::ReturnToMenu(run);
    Views().OpenView("SettingsViewModule");
    Step(run, watch, 0.5f);
    for (int32_t tap = 0; tap < 4 && game::DeviceQualityChecker::GetDeviceQuality() != quality; ++tap) {
        TapShown(run, "SettingsViewModule", "QualityBgSprite");
        Step(run, watch, 0.5f);
    }
    Views().CloseView("SettingsViewModule");
    Step(run, watch, 0.5f);
}


void PlayAsANewPlayer(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    LoadAds(true);
    SeenOnOverlay().clear();
    // The native lottery page's prize, as its answer comes over the bridge: level 3 open for a
    // while. Chosen on the home page, its first run shows the toast that starts the while.
    constexpr int32_t kPrizeLevel = 3;
    const std::string prize = R"({"levelDatas":[{"levelNumber":)" + std::to_string(kPrizeLevel) + R"(,"lockedState":)" +
                              std::to_string(static_cast<int32_t>(game::UnlockDataModule::eLockState::REWARD_TEMPORARY_UNLOCK)) +
                              R"(}],"scene":0})";
    if (!engine::NativeSdk::Deliver("setLevelData", prize)) {
        problems.push_back("reach: the lottery's level prize was refused");
    }
    PlayRun(run, watch, {kPrizeLevel, 1.0f, false, false, true, false}, problems);
    if (!SeenOnOverlay().contains("Toast")) {
        problems.push_back("reach: the run of the level the lottery opened for a while showed no toast");
    }
    // Level 1 finished, so that level 2 waits on its unlock popup; then runs that fall until few
    // balls are left, when the popup's video comes with bonus balls.
    PlayRun(run, watch, {1, 1.0f, false, false, true, false}, problems);
    for (int32_t attempt = 0; attempt < 12 && game::PropUtil::Get_Ball() > 4; ++attempt) {
        PlayRun(run, watch, {1, 0.0f, true, false, true, false}, problems);
    }
    SeenOnOverlay().erase("ball_add_tweener");
    SeenOnOverlay().erase("sp_ball_icon");
    PlayRun(run, watch, {2, 1.0f, false, false, true, false}, problems);
    if (!SeenOnOverlay().contains("ball_add_tweener") || !SeenOnOverlay().contains("sp_ball_icon")) {
        problems.push_back("reach: the level unlocked by the popup's video with few balls showed no bonus balls");
    }
    // The unlock popup of each kind of locked level (keys, tokens, diamonds), chosen on the home
    // page offline (its clock then runs: shown part run down) and with a video loaded, every
    // button tapped once.
    for (const bool online : {false, true}) {
        LoadAds(online);
        for (const int32_t level : {4, 11, 50}) {
            using State = game::UnlockDataModule::eLockState;
            const State state = game::UnlockDataModule::GetLockState(level);
            if ((state != State::LOCK && state != State::VIDEO_TOKENS && state != State::VIDEO_BUY) ||
                !bench::ReturnToMenu(run)) {
                continue;  // unlocked by a tap of the pass before
            }
            run.ResetResult();
            run.SetLevel(level);
            run.Launch();
            Step(run, watch, online ? 1.0f : 30.0f);
            if (!Views().IsViewOpen("UnlockViewModule")) {
                problems.push_back("reach: locked level " + std::to_string(level) + " chosen opened no unlock popup");
                continue;
            }
            watch.look();
            TapEveryButton(run, "UnlockViewModule", watch);
            Views().CloseView("UnlockViewModule");
            Step(run, watch, 0.5f);
        }
    }
    LoadAds(true);
    bench::ReturnToMenu(run);
}

void PlayAsPlayers(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    // Online, at the quality the device chose: a death by a fall with a shield armed, revived at a
    // checkpoint and in place by a video; the same level again; a crown level after it, played
    // badly; a normal level after that.
    LoadAds(true);
    PlayRun(run, watch, {9, 1.0f, true, true, false, false}, problems);
    PlayRun(run, watch, {0, 1.0f, false, false}, problems);
    PlayRun(run, watch, {10, 0.0f, false, false}, problems);
    PlayRun(run, watch, {11, 1.0f, false, false}, problems);
    ShareResults(run, watch, problems);
    ShowDownloadWindow(run, watch, problems);
    PauseAndLeaveARun(run, watch, problems);
    // Offline at the lowest quality: the revive offers without a video, the crown level again.
    LoadAds(false);
    ChooseQuality(run, watch, game::DeviceQuality::Pour);
    if (!game::DeviceQualityChecker::QualityIsPour()) {
        problems.push_back("reach: the settings page did not choose the lowest quality");
    }
    // The pages at the lowest quality (the recommended level's popup and card come with the
    // later days' starts, PlayDays).
    watch.tour();
    PlayRun(run, watch, {19, 1.0f, true, true}, problems);
    PlayRun(run, watch, {20, 0.3f, false, false}, problems);
    PlayRun(run, watch, {21, 1.0f, false, false}, problems);
    LoadAds(true);
    // Fragments saved up for the dearest information level: the level pages' unlock block, and
    // the level it unlocks entered from there.
    int32_t dearest = 0;
    for (const auto& [level, record] : game::LevelInformationDataModule::m_records) {
        dearest = std::max(dearest, record.m_requiredFragments);
    }
    const int32_t fragments = game::PropUtil::Level_Fragment();
    game::PropUtil::Set_Level_Fragment(std::max(fragments, dearest));
    watch.tour();
    // The ball page with a ball short of fragments, one they unlock, and balls owned (before the
    // tower, whose floors give fragments).
    ShowBallPages(run, watch, problems);
    PlayTheShieldBall(run, watch, problems);
    ShowEveryBall(run, watch, problems);
    // The climbing tower climbed to its top: each floor empty, part done and full, its gifts.
    ClimbTheTower(run, watch, problems);
    bench::ReturnToMenu(run);
    // The hidden redeem page with each answer of its service, offline, and a code it must not send.
    ShowRedeemAnswers(run, watch, problems);
    std::string kinds;
    for (const std::string& kind : DoubleRewardKinds()) {
        kinds += " " + kind;
    }
    std::printf("reach: the double-reward page, opened %d times, showed the rewards%s\n", DoublePagesSeen(), kinds.c_str());
    for (const char* kind : {"ball_1", "shield_1"}) {
        if (!DoubleRewardKinds().contains(kind)) {
            problems.push_back(std::string("reach: the double-reward page never showed the reward ") + kind);
        }
    }
    problems.insert(problems.end(), Stuck().begin(), Stuck().end());
    Stuck().clear();
}

}  // namespace reach
