#include "ReachDays.h"
#include "ReachSteps.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <sys/wait.h>

#include "WorldPlay.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Application.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITouchDriver.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "persistence/EncodeConfig.h"
#include "run/GameManager.h"
#include "startup/HeadlessRun.h"

namespace reach {
namespace {

namespace fs = std::filesystem;
using Key = game::EncodeConfig::Key;

constexpr const char* kRecommendPage = "RecommendLevelViewModule";
constexpr const char* kResultPage = "ResultNormalViewModule";
constexpr const char* kRewardPage = "LevelRewardViewModule";
constexpr const char* kShowedLine = ": the level reward popup showed ";
constexpr int32_t kPlaysForGift = 10;
// The kinds the popup hands out, by the icon it shows: balls, shields and hearts on the shop
// sprite by name, role fragments and super hearts on sprites of their own.
constexpr const char* kKinds[] = {"ball_1", "shield_1", "fuhuo", "sprite_frag", "sprite_super_heart"};
// The first three gifts come in a fixed order, the later ones are drawn: days enough for the
// draws to have shown every kind, and a stop.
constexpr int32_t kMostDays = 14;

int32_t StoredInt(Key key) {
    int32_t value = 0;
    engine::TryParseInt(game::EncodeConfig::GetConfigUnecode(key, "0"), value);
    return value;
}

// The recommended level's card on the normal result page: its button, shown or not.
engine::GameObject* RecommendCardButton() {
    engine::GameObject* root = Views().IsViewOpen(kResultPage) ? Views().GetViewObject(kResultPage) : nullptr;
    if (root == nullptr) {
        return nullptr;
    }
    for (engine::Transform* node : root->transform()->Walk(false)) {
        if (node->gameObject()->name != "level_container" || !node->gameObject()->activeSelf()) {
            continue;  // only the recommended level's card shows its level
        }
        for (engine::Transform* card = node->parent(); card != nullptr && card != root->transform(); card = card->parent()) {
            for (engine::Transform* part : card->Walk(false)) {
                if (part->gameObject()->name == "btn_item") {
                    return part->gameObject();
                }
            }
        }
    }
    return nullptr;
}

// The result page's list of cards dragged by a finger until the card's button is in its view.
bool DragIntoView(game::HeadlessRun& run, const Watch& watch, engine::GameObject& button) {
    engine::UICamera* ui = engine::UITouchDriver::CameraOf(Views().GetRoot());
    engine::GameObject* root = Views().IsViewOpen(kResultPage) ? Views().GetViewObject(kResultPage) : nullptr;
    engine::GameObject* list = root == nullptr ? nullptr : AtPath(root, "scroll_view_recommend");
    if (ui == nullptr || list == nullptr) {
        return false;
    }
    const engine::Ref<engine::GameObject> aimed(&button);
    // Short drags from where the list shows, towards the card's side, then back the other way.
    const engine::Vector2 middle = engine::UITouchDriver::ScreenPointOf(*list, *ui);
    const float side = engine::UITouchDriver::ScreenPointOf(button, *ui).y < middle.y ? 1.0f : -1.0f;
    for (int32_t drag = 0; drag < 12 && aimed && !Touchable(button); ++drag) {
        const float way = drag < 6 ? side : -side;
        DragFinger(run, watch, middle, {0.0f, way * 120.0f});  // from where the list showed first
        Step(run, watch, 1.0f);
    }
    return aimed && Touchable(button);
}

// The reward's icon the popup shows once its box has opened.
std::string ShownReward() {
    engine::GameObject* root = Views().IsViewOpen(kRewardPage) ? Views().GetViewObject(kRewardPage) : nullptr;
    if (root == nullptr) {
        return {};
    }
    for (engine::Transform* node : root->transform()->Walk(false)) {
        engine::GameObject* object = node->gameObject();
        if (!object->activeInHierarchy()) {
            continue;
        }
        if (object->name == "sprite_shop") {
            const auto* icon = object->GetComponent<engine::UISprite>();
            return icon != nullptr ? icon->spriteName : std::string("sprite_shop");
        }
        if (object->name == "sprite_frag" || object->name == "sprite_super_heart") {
            return object->name;
        }
    }
    return {};
}

// One run of the recommended level, given up early as a player does who falls and takes no
// revive: to the normal result page.
bool GiveUpEarly(game::HeadlessRun& run, const Watch& watch) {
    AnswerDialogs(run, watch);
    run.ResetResult();
    int32_t frames = 0;
    run.PlayOut([&](const game::HeadlessRun::Progress&) {
        watch.frame();
        if (++frames % 30 != 0) {
            return;
        }
        watch.look();
        constexpr const char* kBallPage = "RoleFragCollectViewModule";
        if (!game::GameManager::GameStarted && Views().IsViewOpen(kBallPage)) {
            // The ball page a used-up trial brings over the start: closed, and the run goes on.
            if (!TapShown(run, kBallPage, "close") || Views().IsViewOpen(kBallPage)) {
                Views().CloseView(kBallPage);
            }
        }
    });
    Step(run, watch, 1.0f);
    if (!Views().IsViewOpen(kResultPage)) {
        std::string pages;
        for (const std::string& page : run.result().resultPages) {
            pages += " " + page;
        }
        std::printf("reach: a run at %d%% came to no normal result page (result pages:%s)\n", run.result().percent,
                    pages.empty() ? " none" : pages.c_str());
    }
    return Views().IsViewOpen(kResultPage);
}

game::ClimbingTowerDataModule* Tower() {
    return game::Singleton<game::DataModuleManager>::GetInstance().GetModule<game::ClimbingTowerDataModule>(
        "ClimbingTowerDataModule");
}

// The climbing tower played floor by floor from its page to its top, each floor's reward popup
// closed by its button as it comes.
void ClimbTower(game::HeadlessRun& run, const Watch& watch, const std::string& name) {
    game::ClimbingTowerDataModule* tower = Tower();
    if (tower == nullptr || tower->IsTowerTopReached()) {
        return;
    }
    constexpr const char* kTowerPage = "ClimbingTowerViewModule";
    run.SetPilot(1.0f, false);
    for (int32_t attempt = 0; attempt < 3 * game::ClimbingTowerDataModule::kTopFloor && !tower->IsTowerTopReached();
         ++attempt) {
        if (Views().IsViewOpen(kRewardPage)) {
            Step(run, watch, 3.0f);  // the floor's reward shows, then its button
            watch.look();
            TapShown(run, kRewardPage, "btn_go");
            Step(run, watch, 1.0f);
            continue;
        }
        if (!Views().IsViewOpen(kTowerPage)) {
            bench::ReturnToMenu(run);
            Views().OpenView(kTowerPage);
            Step(run, watch, 1.0f);
        }
        const std::string floor = "texture_level_" + std::to_string(tower->GetCurrentTowerLevel());
        if (!TapShown(run, kTowerPage, floor.c_str()) || !RunComes(run, watch)) {
            Step(run, watch, 2.0f);  // the page's own animation, or its reward to come
            continue;
        }
        AnswerDialogs(run, watch);
        run.ResetResult();
        run.PlayOut([&watch](const game::HeadlessRun::Progress&) { watch.frame(); });
        Step(run, watch, 2.0f);
    }
    std::printf("reach: %s: the climbing tower climbed to floor %d\n", name.c_str(), tower->GetCurrentTowerLevel());
    Views().CloseView(kRewardPage);
    bench::ReturnToMenu(run);
    watch.frame();
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

void PlayDay(game::HeadlessRun& run, const Watch& watch, const DayStart& day, std::vector<std::string>& problems) {
    const std::string name = "day " + std::to_string(day.day);
    Step(run, watch, 1.0f);
    const int32_t level = StoredInt(Key::KEY_CURRENT_RECOMMEND_LEVEL);
    if (!Views().IsViewOpen(kRecommendPage) || level == 0) {
        std::printf("reach: %s: the start-up recommended no level\n", name.c_str());
        // Until the climbing tower's top is reached its page claims the start: the day climbs it.
        ClimbTower(run, watch, name);  // a day's tower health may not last to the top
        return;
    }
    watch.look();
    const bool firstGift = StoredInt(Key::KEY_RECOMMEND_LEVEL_REWARD_NUM) == 0;
    run.SetPilot(0.0f, true);
    // Its button shows the level's world on the home page, where the level's button enters it.
    const bool went = TapShown(run, kRecommendPage, "btn_go");
    Step(run, watch, 1.0f);
    if (went) {
        run.SetLevel(level);
        run.Launch();
    }
    if (!went || !RunComes(run, watch)) {
        problems.push_back("reach: " + name + ": the recommendation popup's button started no run of level " +
                           std::to_string(level));
        return;
    }
    int32_t runs = 0;
    while (GiveUpEarly(run, watch)) {
        ++runs;
        if (StoredInt(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM) >= kPlaysForGift || runs > kPlaysForGift) {
            break;
        }
        // The same level again, as the result page offers it after a fall (its unlock popup first
        // when the free entry of the day's choice is spent).
        const int32_t next = run.FollowToNextRun();
        if (next != level) {
            std::string way;
            for (const std::string& tap : run.result().followTaps) {
                way += " " + tap;
            }
            std::printf("reach: %s: the result pages led to level %d, not %d again:%s\n", name.c_str(), next, level,
                        way.c_str());
            break;
        }
    }
    std::printf("reach: %s: level %d played %d times, counted %d\n", name.c_str(), level, runs,
                StoredInt(Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM));
    watch.look();
    engine::GameObject* gift = RecommendCardButton();
    if (gift == nullptr || !DragIntoView(run, watch, *gift)) {
        // A day the player did not get to ten runs: no gift that day (the kinds still missing
        // at the end are the check's problem).
        std::printf("reach: %s: after %d runs of level %d the normal result page showed no gift card\n", name.c_str(),
                    runs, level);
        bench::ReturnToMenu(run);
        return;
    }
    run.LiftPilot();
    run.SetPilotActive(false);  // the steering finger is off the screen while this one taps
    Tap(run, *gift);
    Step(run, watch, 0.5f);
    if (!Views().IsViewOpen(kRewardPage)) {
        problems.push_back("reach: " + name + ": the gift card opened no level reward popup");
        return;
    }
    // The box waits, shakes and opens; then the reward and its button show.
    for (int32_t look = 0; look < 8; ++look) {
        Step(run, watch, 0.5f);
        watch.look();
    }
    const std::string shown = ShownReward();
    std::printf("reach: %s%s%s\n", name.c_str(), kShowedLine, shown.empty() ? "nothing" : shown.c_str());
    if (engine::GameObject* root = Views().GetViewObject(kRewardPage)) {
        for (const std::string& path : Buttons(root)) {
            engine::GameObject* page = Views().IsViewOpen(kRewardPage) ? Views().GetViewObject(kRewardPage) : nullptr;
            engine::GameObject* button = page == nullptr ? nullptr : AtPath(page, path);
            if (button != nullptr && Touchable(*button)) {
                run.LiftPilot();
                run.SetPilotActive(false);
                Tap(run, *button);
                Step(run, watch, 0.5f);
                watch.look();
            }
        }
    }
    if (Views().IsViewOpen(kRewardPage)) {
        problems.push_back("reach: " + name + ": the level reward popup's buttons left it open");
    }
    run.SetPilotActive(true);
    bench::ReturnToMenu(run);
    watch.frame();
    if (firstGift && watch.tour) {
        watch.tour();  // the pages as a day with a recommended level leaves them
    }
}

void PlayDays(game::HeadlessRun& run, const Watch& watch, std::vector<std::string>& problems) {
    const auto began = std::chrono::steady_clock::now();
    bench::ReturnToMenu(run);
    watch.frame();
    // The game leaves the screen as a player leaves it, and the store is written out; the days
    // start from a copy of the data folder, so this session goes on with its own.
    engine::Engine::Focus(false);
    engine::Engine::Pause(true);
    engine::PlayerPrefs::Save();
    const fs::path here = engine::Application::persistentDataPath();
    const fs::path days = here.string() + "-days";
    std::error_code ec;
    fs::remove_all(days, ec);
    fs::copy(here, days, fs::copy_options::recursive, ec);
    engine::Engine::Pause(false);
    engine::Engine::Focus(true);
    if (ec) {
        problems.push_back("reach: the data folder could not be copied for the later days: " + ec.message());
        return;
    }
    const std::string program = fs::read_symlink("/proc/self/exe", ec).string();
    std::set<std::string> kinds;
    int32_t day = 1;
    for (; day <= kMostDays && kinds.size() < std::size(kKinds); ++day) {
        // Each next morning.
        const engine::DateTime start = run.CalendarNow().Date().AddDays(day).AddHours(10.0);
        const std::string command = Quoted(program) + " day " + Quoted(days.string()) + " " +
                                    start.ToString("yyyy-MM-ddTHH:mm:ss") + " " + std::to_string(day) + " 2>&1";
        FILE* session = popen(command.c_str(), "r");
        if (session == nullptr) {
            problems.push_back("reach: day " + std::to_string(day) + "'s start could not be made");
            break;
        }
        char line[4096];
        while (std::fgets(line, sizeof line, session) != nullptr) {
            std::string text(line);
            std::fputs(("  " + text).c_str(), stdout);
            const size_t at = text.find(kShowedLine);
            if (text.starts_with("reach: day ") && at != std::string::npos) {
                std::string kind = text.substr(at + std::string_view(kShowedLine).size());
                while (!kind.empty() && (kind.back() == '\n' || kind.back() == '\r')) {
                    kind.pop_back();
                }
                if (std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds)) {
                    kinds.insert(kind);
                }
            }
        }
        const int status = pclose(session);
        if (status != 0) {
            problems.push_back("reach: day " + std::to_string(day) + "'s session failed (exit " +
                               std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "), its lines above");
        }
    }
    fs::remove_all(days, ec);
    std::string shown;
    for (const std::string& kind : kinds) {
        shown += " " + kind;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("reach: %d later days (%.0f s), the level reward popup showed the rewards%s\n", day - 1, seconds,
                shown.c_str());
    for (const char* kind : kKinds) {
        if (!kinds.contains(kind)) {
            problems.push_back(std::string("reach: the level reward popup never showed the reward ") + kind);
        }
    }
}

}  // namespace reach
