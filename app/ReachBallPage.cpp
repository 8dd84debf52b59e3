#include "ReachBallPage.h"
#include "ReachSteps.h"

#include <algorithm>
#include <set>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "WorldPlay.h"
#include "ball/BallManager.h"
#include "ball/BallTypes.h"
#include "ball/props/PropUtil.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITouchDriver.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "run/GameManager.h"
#include "startup/HeadlessRun.h"

namespace reach {
namespace {

using game::BallType;

constexpr const char* kPage = "RoleFragCollectViewModule";
constexpr const char* kShop = "ShoppingViewModule";
constexpr const char* kHome = "LoginViewModule";

// What the ball in the middle of the page stands at, as its button and bar show it.
enum class Mode { TooFew, Enough, InUse, NotInUse, OnTrial };

constexpr const char* kModeNames[] = {"with too few fragments", "with fragments enough to unlock", "owned and in use",
                                      "owned and not in use", "on trial and not in use"};

game::RoleFragCollectDataModule& Store() {
    return *game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::RoleFragCollectDataModule>(
        "RoleFragCollectDataModule");
}

game::BallManager& Balls() {
    return *game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::BallManager>("BallDataModule");
}

bool Locked(BallType ball) {
    const game::BallTestType state = Balls().IsCanTestBall(ball);
    return state == game::BallTestType::NOT_TEST || state == game::BallTestType::NOT_TEST_MERGE;
}

int32_t Needed(BallType ball) {
    const auto found = Store().mBallFragInfos.find(ball);
    return found == Store().mBallFragInfos.end() ? 0 : found->second.GetFragsNeeded();
}

// The page as a player reads it: the ball's name, its bar's "n/m", which button stands under
// the ball, that button's caption and whether it answers.
struct Look {
    std::string title;
    std::string progress;
    bool locked = false;
    bool unlock = false;
    bool answers = false;
    std::string caption;
    std::string mark;  // the mark the ball's cell in the middle shows: "lock", "free", "equip" or "unequip"
};

engine::GameObject* CellOf(BallType ball);

Look Read() {
    Look look;
    look.title = ShownText(kPage, "label_title");
    look.progress = ShownText(kPage, "label_progress_num");
    look.locked = ShownActive(kPage, "btn_locked");
    look.unlock = ShownActive(kPage, "btn_unlock");
    engine::GameObject* unlock = Shown(kPage, "btn_unlock");
    const auto* button = unlock == nullptr ? nullptr : unlock->GetComponent<engine::UIButton>();
    look.answers = look.unlock && button != nullptr && button->isEnabled();
    look.caption = ShownText(kPage, "label_unlock_text");
    if (engine::GameObject* cell = CellOf(Store().GetTargetBallType())) {
        for (const char* mark : {"lock", "free", "equip", "unequip"}) {
            engine::GameObject* at = AtPath(cell, mark);
            if (at != nullptr && at->activeInHierarchy()) {
                look.mark = mark;
            }
        }
    }
    return look;
}

// The bar's "have/needed": whether the fragments reach what the ball needs.
std::optional<bool> Reaches(const std::string& progress) {
    const size_t slash = progress.find('/');
    if (slash == std::string::npos) {
        return std::nullopt;
    }
    try {
        return std::stoi(progress.substr(0, slash)) >= std::stoi(progress.substr(slash + 1));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<Mode> ModeOf(const Look& look) {
    const std::optional<bool> reaches = Reaches(look.progress);
    if (look.locked && !look.unlock && reaches == false) {
        return Mode::TooFew;
    }
    if (!look.unlock || look.locked) {
        return std::nullopt;
    }
    if (look.caption == game::FoundationHooks::Text(105) && look.answers && reaches == true) {
        return Mode::Enough;
    }
    if (look.caption == game::FoundationHooks::Text(259) && !look.answers) {
        return Mode::InUse;
    }
    if (look.caption == game::FoundationHooks::Text(258) && look.answers && look.mark == "unequip") {
        return Mode::NotInUse;
    }
    if (look.caption == game::FoundationHooks::Text(258) && look.answers && look.mark == "free") {
        return Mode::OnTrial;
    }
    return std::nullopt;
}

// The mode and what the page shows in it, as a player reads it.
std::string Said(Mode mode, const Look& look) {
    return std::string(kModeNames[static_cast<int32_t>(mode)]) + " (" + look.title + ", bar \"" + look.progress + "\", " +
           (look.locked ? std::string("locked button") : "button \"" + look.caption + "\"") + ", cell " + look.mark + ")";
}

// What the page showed in each mode, the first time.
std::map<Mode, Look>& Seen() {
    static std::map<Mode, Look> seen;
    return seen;
}

// A list dragged by what shows of it until `wanted` shows, as a player scrolls to a row.
template <class Wanted>
bool ScrollTo(game::HeadlessRun& run, const Watch& watch, engine::GameObject* list, Wanted wanted) {
    for (const float dy : {150.0f, -150.0f}) {
        for (int32_t drag = 0; drag < 8 && list != nullptr; ++drag) {
            engine::GameObject* row = wanted();
            if (row != nullptr && Touchable(*row)) {
                return true;
            }
            engine::GameObject* handle = nullptr;  // a row a finger can put itself on
            for (engine::Transform* node : list->transform()->Walk(false)) {
                const auto* collider = node->gameObject()->GetComponent<engine::BoxCollider>();
                if (handle == nullptr && collider != nullptr && collider->enabled() && Touchable(*node->gameObject())) {
                    handle = node->gameObject();
                }
            }
            if (handle == nullptr) {
                return false;
            }
            DragFinger(run, watch, *handle, {0.0f, dy});
            Step(run, watch, 0.5f);
        }
    }
    engine::GameObject* row = wanted();
    return row != nullptr && Touchable(*row);
}

}  // namespace

bool OpenBallPage(game::HeadlessRun& run, const Watch& watch) {
    if (Views().IsViewOpen(kPage)) {
        return true;
    }
    if (!Views().IsViewOpen(kShop)) {
        if (!bench::MenuReady()) {
            bench::ReturnToMenu(run);
        }
        BackToHome(run, watch);
        // The home tab first: the bar opens the shop only from another tab.
        if (TapShown(run, kHome, "HomeButton")) {
            Step(run, watch, 0.5f);
        }
        if (!TapShown(run, kHome, "ShoppingButton")) {
            return false;
        }
        Step(run, watch, 1.0f);
    }
    const auto row = [] { return Shown(kShop, "btn_role_frag"); };
    if (!ScrollTo(run, watch, Shown(kShop, "product_scroll"), row) || !TapShown(run, kShop, "btn_role_frag")) {
        return false;
    }
    Step(run, watch, 1.0f);
    return Views().IsViewOpen(kPage);
}

void LeaveBallPage(game::HeadlessRun& run, const Watch& watch) {
    if (Views().IsViewOpen(kPage) && TapShown(run, kPage, "close")) {
        Step(run, watch, 0.5f);
    }
    if (Views().IsViewOpen(kShop) && TapShown(run, kHome, "HomeButton")) {
        Step(run, watch, 0.5f);
    }
    Views().CloseView(kPage);
    Views().CloseView(kShop);
    Step(run, watch, 0.5f);
}

namespace {

engine::GameObject* CellOf(BallType ball) {
    return Shown(kPage, std::string(engine::EnumToString(ball)).c_str());
}

}  // namespace

std::optional<std::string> BallPageShows() {
    const Look look = Read();
    const std::optional<Mode> mode = ModeOf(look);
    if (!mode || look.title.empty()) {
        return std::nullopt;
    }
    return Said(*mode, look);
}

bool DragBallPageTo(game::HeadlessRun& run, const Watch& watch, BallType ball) {
    engine::UICamera* ui = engine::UITouchDriver::CameraOf(Views().GetRoot());
    for (int32_t drag = 0; drag < 8 && ui != nullptr && Store().GetTargetBallType() != ball; ++drag) {
        engine::GameObject* middle = CellOf(Store().GetTargetBallType());
        engine::GameObject* wanted = CellOf(ball);
        if (middle == nullptr || wanted == nullptr || !Touchable(*middle)) {
            return false;
        }
        const engine::Vector2 from = engine::UITouchDriver::ScreenPointOf(*middle, *ui);
        const engine::Vector2 to = engine::UITouchDriver::ScreenPointOf(*wanted, *ui);
        // At most three cells a swipe, as a finger crosses the strip.
        const engine::GameObject* first = CellOf(BallType::DefaultBall);
        const engine::GameObject* second = CellOf(BallType::ShieldBall);
        const float cell = std::fabs(engine::UITouchDriver::ScreenPointOf(*second, *ui).x -
                                     engine::UITouchDriver::ScreenPointOf(*first, *ui).x);
        DragFinger(run, watch, *middle, {std::clamp(from.x - to.x, -3.0f * cell, 3.0f * cell), 0.0f});
        Step(run, watch, 1.0f);
    }
    Step(run, watch, 2.5f);
    return Store().GetTargetBallType() == ball;
}

namespace {

// The page open with `ball` in the middle in `mode`, reached as a player gets there.
bool Reach(game::HeadlessRun& run, const Watch& watch, BallType ball, Mode mode) {
    if (!OpenBallPage(run, watch) || !DragBallPageTo(run, watch, ball)) {
        return false;
    }
    const Look look = Read();
    if (ModeOf(look) != mode) {
        return false;
    }
    Seen().emplace(mode, look);
    return true;
}

// Every button a player sees in the mode tapped once, each from the mode reached again; the
// button under the ball last, since it leaves the mode.
void TapEachButton(game::HeadlessRun& run, const Watch& watch, BallType ball, Mode mode) {
    if (!Reach(run, watch, ball, mode)) {
        return;
    }
    watch.look();
    std::vector<std::string> buttons = Buttons(Views().GetViewObject(kPage));
    const auto rank = [](const std::string& path) { return path == "btn_unlock" ? 2 : path == "close" ? 1 : 0; };
    std::stable_sort(buttons.begin(), buttons.end(),
                     [&rank](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
    for (const std::string& path : buttons) {
        if (!Reach(run, watch, ball, mode)) {
            continue;  // what an earlier tap did leaves no way back to the mode
        }
        engine::GameObject* button = AtPath(Views().GetViewObject(kPage), path);
        if (button == nullptr || !Touchable(*button)) {
            continue;
        }
        const std::set<std::string> before = OpenPages();
        FingerTap(run, *button);
        Step(run, watch, 0.5f);
        watch.look();
        Leave(run, before, std::string(kPage) + "|" + kModeNames[static_cast<int32_t>(mode)] + "|" + path, watch);
    }
}

// A locked ball whose fragments are too few (`enough` false) or enough.
std::optional<BallType> LockedBall(bool enough) {
    const int32_t have = game::PropUtil::Role_Fragment();
    for (int32_t type = 2; type <= 13; ++type) {
        const auto ball = static_cast<BallType>(type);
        if (Locked(ball) && (have >= Needed(ball)) == enough) {
            return ball;
        }
    }
    return std::nullopt;
}

constexpr const char* kResult = "ResultNormalViewModule";

// The result page's card that offers the fragments the runs' milestones left: its button.
engine::GameObject* FragmentCard() {
    engine::GameObject* root = Views().IsViewOpen(kResult) ? Views().GetViewObject(kResult) : nullptr;
    if (root == nullptr) {
        return nullptr;
    }
    const std::string says =
        engine::Format(game::FoundationHooks::Text(310), game::RoleFragCollectDataModule::GetNotReceivedRoleFragNum());
    for (engine::Transform* node : root->transform()->Walk(false)) {
        const auto* label = node->gameObject()->GetComponent<engine::UILabel>();
        if (node->gameObject()->name == "label_title" && label != nullptr && label->text == says &&
            node->parent() != nullptr && node->parent()->gameObject()->name == "btn_item") {
            return node->parent()->gameObject();
        }
    }
    return nullptr;
}

// A level played by the pilot from the menu with the ball in use (the strip left closed), to
// the result page; `failing`: it steers off the track now and then.
void PlayWithBallInUse(game::HeadlessRun& run, const Watch& watch, bool failing) {
    if (!bench::ReturnToMenu(run)) {
        return;
    }
    run.SetPilot(failing ? 0.0f : 1.0f, failing);
    run.ResetResult();
    run.SetLevel(1);
    run.Launch();
    for (int32_t frame = 0; frame < run.FramesFor(10.0f) && !game::GameManager::runReady; ++frame) {
        run.StepFrame();
        watch.frame();
    }
    AnswerDialogs(run, watch);
    run.PlayOut([&](const game::HeadlessRun::Progress&) { watch.frame(); });
    Step(run, watch, 1.0f);
}

// The fragments the runs' milestones left, collected as a player takes them on the result page
// a run ended on: its list scrolled to the card that says them, the card tapped; the ball page
// it opens shown, then left.
bool CollectWaitingFragments(game::HeadlessRun& run, const Watch& watch) {
    for (int32_t tap = 0; tap < 3 && Views().IsViewOpen("ReceiveUnlockLevelFragViewModule"); ++tap) {
        TapShown(run, "ReceiveUnlockLevelFragViewModule", "btn_confirm");  // the walls' level fragments taken
        Step(run, watch, 1.0f);
    }
    if (Views().IsViewOpen("LevelInformationFlowViewModule")) {
        TapShown(run, "LevelInformationFlowViewModule", "close");
        Step(run, watch, 1.0f);
    }
    const int32_t before = game::PropUtil::Role_Fragment();
    if (!ScrollTo(run, watch, Shown(kResult, "scroll_view_recommend"), FragmentCard)) {
        return false;
    }
    Step(run, watch, 1.5f);  // the list at rest
    engine::GameObject* card = FragmentCard();
    if (card == nullptr || !Touchable(*card)) {
        return false;
    }
    const std::set<std::string> pages = OpenPages();
    FingerTap(run, *card);
    Step(run, watch, 3.0f);
    watch.look();
    Leave(run, pages, std::string(kResult) + "|fragments", watch);
    return game::PropUtil::Role_Fragment() > before;
}

// A ball locked as a player's free trials of it lock it: tried from the page ("use" under a
// ball on trial), then played until no trial is left.
void UseUpTrials(game::HeadlessRun& run, const Watch& watch) {
    std::optional<BallType> trial;
    for (int32_t type = 2; type <= 13 && !trial; ++type) {
        const auto ball = static_cast<BallType>(type);
        if (Balls().IsCanTestBall(ball) == game::BallTestType::CAN_TEST &&
            static_cast<int32_t>(ball) != game::RoleFragCollectDataModule::GetCurrentUserBall()) {
            trial = ball;
        }
    }
    if (!trial || !Reach(run, watch, *trial, Mode::OnTrial) || !TapShown(run, kPage, "btn_unlock")) {
        return;
    }
    Step(run, watch, 0.5f);
    LeaveBallPage(run, watch);
    int32_t runs = 0;
    for (; runs < 4 && !Locked(*trial); ++runs) {
        PlayWithBallInUse(run, watch, true);  // each death uses a trial
    }
    std::printf("reach: %s tried in %d runs, %s\n", std::string(engine::EnumToString(*trial)).c_str(), runs,
                Locked(*trial) ? "its trials used up" : "still on trial");
}

}  // namespace

void ShowBallPages(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    const auto ballInUse = [] { return static_cast<BallType>(game::RoleFragCollectDataModule::GetCurrentUserBall()); };
    bench::ReturnToMenu(run);
    if (!LockedBall(false) && !LockedBall(true)) {
        UseUpTrials(run, watch);
    }
    if (const std::optional<BallType> ball = LockedBall(false)) {
        TapEachButton(run, watch, *ball, Mode::TooFew);
    }
    LeaveBallPage(run, watch);
    if (!LockedBall(true)) {
        PlayWithBallInUse(run, watch, false);
        if (!CollectWaitingFragments(run, watch)) {
            problems.push_back("reach: the result page offered no card of the fragments the milestones left");
        }
        bench::ReturnToMenu(run);
    }
    // Unlocked by the button under it (tapped last), the ball is owned and in use; the ball it
    // replaced is owned and not, and its button makes it the ball in use again.
    const BallType before = ballInUse();
    if (const std::optional<BallType> ball = LockedBall(true)) {
        TapEachButton(run, watch, *ball, Mode::Enough);
        TapEachButton(run, watch, ballInUse(), Mode::InUse);
    }
    const BallType other = before != ballInUse() && !Locked(before) ? before : BallType::DefaultBall;
    TapEachButton(run, watch, other, Mode::NotInUse);
    LeaveBallPage(run, watch);
    bench::ReturnToMenu(run);
    std::string shown;
    for (const auto& [mode, look] : Seen()) {
        shown += std::string(shown.empty() ? " " : "; ") + Said(mode, look);
    }
    std::printf("reach: the ball page showed a ball%s\n", shown.c_str());
    for (const Mode mode : {Mode::TooFew, Mode::Enough, Mode::InUse, Mode::NotInUse}) {  // a trial only where one is used up
        if (!Seen().contains(mode)) {
            problems.push_back(std::string("reach: the ball page never showed a ball ") + kModeNames[static_cast<int32_t>(mode)]);
        }
    }
}

}  // namespace reach
