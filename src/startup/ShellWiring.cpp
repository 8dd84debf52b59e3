/*
 * Connects hooks declared by the controllers, pages and services to the objects that answer them,
 * so those callers need not know the owners. InstallShellWiring assigns the hooks once; the views,
 * data modules and launcher are looked up when a hook runs, so they may appear or go after the
 * wiring. Where a looked-up owner is absent, the hook answers with a neutral value or does
 * nothing. The launcher's isMenu and m_Is_New_User are shared by several of these hooks.
 */
#include "startup/ShellWiring.h"

#include "ball/BallExternals.h"
#include "engine/assets/Localization.h"
#include "content/DownloadWindow.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "run/MenuViewOptions.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/GameObject.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "level/LoginDataModule.h"
#include "meta/fragments/FragmentHooks.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "render/textures/WorldTextureLoader.h"
#include "run/BackKey.h"
#include "run/GameController.h"
#include "run/GameManager.h"
#include "run/GameManagerLeave.h"
#include "run/LevelLauncher.h"
#include "run/MenuController.h"
#include "run/RunExternals.h"
#include "run/SceneSwitcher.h"
#include "render/materials/MaterialExternals.h"
#include "startup/GameLaunger.h"
#include "startup/ModuleRegistrar.h"
#include "startup/ObjectTemplateTypes.h"
#include "ui/framework/DialogViewModule.h"
#include "ui/framework/TopViewModule.h"
#include "pages/home/HomeHooks.h"
#include "pages/home/HomeScreenPanel.h"
#include "pages/home/LoginViewModule.h"
#include "pages/home/WorldSelectPanel.h"
#include "pages/levels/LevelsHooks.h"
#include "pages/ingame/PurchaseSuperHeartViewModule.h"
#include "ui/localisation/LanguageManager.h"
#include "pages/recommend/RecommendHooks.h"
#include "pages/recommend/RecommendLevelDataModule.h"

namespace game {

namespace {

// May be null while the view is not there, so each caller checks the result.
LoginViewModule* Home() {
    return Singleton<ViewModuleManager>::GetInstance().GetView<LoginViewModule>("LoginViewModule");
}

// The download window's level is the one of the home screen's current page; a finished download
// moves the home screen to that page and enters the level through the world selector.
void InstallDownloadWindowHome() {
    DownloadWindow& window = DownloadWindow::Get();
    window.home.CurrentLevel = []() -> std::optional<int32_t> {
        const LoginViewModule* home = Home();
        const int32_t level = home == nullptr ? 0 : home->GetCurrentLevelNumber();
        // Level numbers start at 1 here: 3 is passed on as 3, while 0, also used for an absent
        // home screen, becomes no level.
        return level > 0 ? std::optional<int32_t>(level) : std::nullopt;
    };
    window.home.CurrentPageIndex = [] {
        const LoginViewModule* home = Home();
        return home == nullptr ? 0 : home->CurrentPage();
    };
    window.home.EnterLevel = [](int32_t page, int32_t) {
        // The message carries the page and must go out before the entry below, because
        // EnterSelectedWorld is not told the page and works on the current selection.
        Singleton<EventDispatcher>::GetInstance().Dispatch(
            EventMessage(LocalMessageType::CC_REFRESH_LOGINKEY, ViewOpenOptions(page, false, 0.3f, false)));
        // Looked up after the dispatch, so the pointer reflects the view as the message's handlers
        // left it.
        if (LoginViewModule* home = Home(); home != nullptr && home->worldSelectPanel() != nullptr) {
            home->worldSelectPanel()->EnterSelectedWorld(0);
        }
    };
}

}  // namespace

void InstallShellWiring() {
    GameController::InstallHooks();
    GameController::PlayExitFade = [](std::function<void()> finished, float seconds) {
        auto* cover = Singleton<ViewModuleManager>::GetInstance().GetView<TopViewModule>("TopViewModule");
        // False tells the caller that no fade was started; `finished` is not called in that case.
        if (cover == nullptr) {
            return false;
        }
        return cover->PlayProgressTween(std::move(finished), seconds, 0.0f, 1.0f);
    };
    MenuController::InstallHooks();
    BackKey::InstallHooks();
    PurchaseSuperHeartViewModule::InstallBackKey();
    GameManagerLeave::InstallHooks();
    // The registrar itself is the state machine. It is fetched on each call, so installing the
    // hook does not create it.
    RunExternals::GetStateMachine = []() -> AppStateMachine* { return &Singleton<ModuleRegistrar>::GetInstance(); };
    MaterialExternals::IsMenu = [] {
        // Without a launcher the answer is that this is not the menu. The flag is the one that
        // LoginViewModule's SetIsMenu hook writes further down.
        const GameLaunger* launcher = GameLaunger::m_gameLaunger.Get();
        return launcher != nullptr && launcher->isMenu;
    };
    SceneSwitcher::launcherSwitchToSceneMenu = [](engine::GameObject* object) {
        // Objects without a launcher component are ignored, but the object itself must not be
        // null.
        if (GameLaunger* launcher = object->GetComponent<GameLaunger>()) {
            launcher->SwitchToSceneMenu();
        }
    };
    LevelLauncher::services.ShowLoadingBar = [](bool show, int32_t level, std::function<void()> onFinished) {
        // The finish callback is handed over to the cover page, which is the only one that can run
        // it.
        if (auto* cover = Singleton<ViewModuleManager>::GetInstance().GetView<TopViewModule>("TopViewModule")) {
            cover->ShowLoadingBar(show, level, std::move(onFinished));
        }
    };
    WorldTextureLoader::IsLevelFlagSet = [](int32_t level) {
        const auto* login = Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
        // An absent login module reads as an unset flag, so the texture loader gets an answer at
        // any time.
        return login != nullptr && login->IsLevelFlagSet(level);
    };
    GameLaunger::services.InitFromSystemLanguage = [] {
        Singleton<LanguageManager>::GetInstance().InitFromSystemLanguage();
    };
    GameLaunger::services.LoadLocalization = [](const std::vector<uint8_t>& bytes) {
        engine::Localization::LoadCSV(bytes);
    };
    WorldSelectPanel::Subscribe();
    InstallHomeHooks();
    InstallLevelsHooks();
    InstallRecommendHooks();
    InstallFragmentHooks();
    // The flag is read at each call rather than copied now, so a value set after the wiring is
    // still seen. The other IsNewUser hooks below do the same.
    RoleFragCollectDataModule::services.IsNewUser = [] { return GameLaunger::m_Is_New_User; };
    RecommendLevelDataModule::services.IsNewUser = [] { return GameLaunger::m_Is_New_User; };
    // GameLaunger::services.HomePageData: the bridge's promotion text (InstallPlatformWiring).
    LoginViewModule::services.SetIsMenu = [](bool menu) {
        // Writes the flag that MaterialExternals::IsMenu reads, so a change of page is visible to
        // the materials at once. Without a launcher the change is dropped.
        if (GameLaunger* launcher = GameLaunger::m_gameLaunger.Get()) {
            launcher->isMenu = menu;
        }
    };
    LoginViewModule::services.IsNewUser = [] { return GameLaunger::m_Is_New_User; };
    HomeScreenPanel::services.IsNewUser = [] { return GameLaunger::m_Is_New_User; };
    HomeScreenPanel::services.LevelCount = [] {
        const GameLaunger* launcher = GameLaunger::m_gameLaunger.Get();
        // Zero stands for no launcher, so callers must accept a count of 0.
        return launcher == nullptr ? 0 : launcher->levelCount;
    };
    LoginViewModule::services.MoreGamesAllowed = [] {
        const GameLaunger* launcher = GameLaunger::m_gameLaunger.Get();
        // All conditions must hold: a launcher, a connection, its isMoreGames switch and no
        // premium purchase. The null test has to come first because isMoreGames is read through
        // the pointer.
        return launcher != nullptr && GameLaunger::HasInternet() && launcher->isMoreGames &&
               !BallExternals::PremiumPurchased();
    };
    InstallDownloadWindowHome();
    DialogAllScreenTipsViewModule::GetSelectType = []() -> int32_t {
        const LoginViewModule* home = Home();
        // The enum is passed as its number; without a home screen the dialog gets DefaultIn.
        return home == nullptr ? static_cast<int32_t>(SelectType::DefaultIn) : static_cast<int32_t>(home->GetSelectType());
    };
    InstallObjectTemplateTypes();  // registers GameManager with its template fields
}

}  // namespace game
