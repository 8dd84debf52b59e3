#include "startup/HeadlessRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "ball/props/PropUtil.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/device/HeadlessTexturePlugin.h"
#include "engine/device/NativeTexturePlugin.h"
#include "engine/device/RenderThread.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Input.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Time.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UITouchDriver.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "framework/ViewPool.h"
#include "level/LevelExternals.h"
#include "level/UnlockDataModule.h"
#include "level/objects/FinishManager.h"
#include "level/pools/BufferManager.h"
#include "meta/shop/ZynPurchaseUtils.h"
#include "platform/ADUtils.h"
#include "platform/LocalNotification.h"
#include "render/CameraControl.h"
#include "render/materials/MaterialManager.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/GameManager.h"
#include "run/GameManagerLeave.h"
#include "run/InSituResurrectionDataModule.h"
#include "run/LevelLauncher.h"
#include "run/LivesManager.h"
#include "run/MenuController.h"
#include "run/MenuViewOptions.h"
#include "run/MusicPlayer.h"
#include "run/RunCallLog.h"
#include "run/RunExternals.h"
#include "run/SceneSwitcher.h"
#include "run/ViewCalls.h"
#include "startup/CollectWiring.h"
#include "startup/GameConfigWiring.h"
#include "startup/GameLaunger.h"
#include "startup/LayerHooks.h"
#include "startup/LevelPagesWiring.h"
#include "startup/ModuleRegistrar.h"
#include "startup/PageServiceWiring.h"
#include "startup/PlatformWiring.h"
#include "startup/RewardWiring.h"
#include "startup/SocialWiring.h"
#include "startup/ContentWiring.h"
#include "startup/ShellWiring.h"
#include "startup/ShopWiring.h"
#include "startup/TowerWiring.h"
#include "startup/UIScene.h"
#include "engine/assets/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "tables/ConfigTables.h"
#include "tables/LanguageTables.h"
#include "ui/framework/PageObjects.h"
#include "ui/framework/SelectLanguageViewModule.h"
#include "ui/localisation/LanguageManager.h"
#include "ui/localisation/LanguageUIScript.h"
#include "framework/UIHelper.h"
#include "pages/home/LoginViewModule.h"
#include "pages/ingame/GameHud.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultHooks.h"

namespace game {
namespace {

constexpr float kBootSeconds = 30.0f;
constexpr float kRunSeconds = 900.0f;  // a run's safety stop
constexpr const char* kTutorialYes = "m_Turorial/btn_yes";
constexpr const char* kMenuScenePath = "Prefabs/MenuScene";

bool MenuReady() {
    const MenuController* menu = MenuController::Current();
    return menu != nullptr && menu->m_gameType == MenuController::GameType::Ready;
}

// The menu's scene from its template, kept across scene loads; the camera control takes its
// camera and backdrop until a run gives it its own.
engine::GameObject* BuildMenuScene() {
    const auto scene = engine::Resources::Load<engine::GameObjectTemplate>(kMenuScenePath);
    engine::GameObject* root = scene ? scene->Instantiate() : nullptr;
    if (root == nullptr) {
        engine::Debug::LogError(std::string("Start-up: no menu scene at \"") + kMenuScenePath + "\"");
        return nullptr;
    }
    root->SetName("MenuScene");
    engine::DontDestroyOnLoad(root);
    if (engine::Transform* camera = TransformUtils::FindPath(root, "CameraGroup/ShakeHolder/Main Camera")) {
        CameraControl::SetMainCamera(TransformUtils::Component<engine::Camera>(camera));
        if (engine::Transform* background = TransformUtils::FindPath(camera, "Background")) {
            CameraControl::SetBackground(background);
        }
    }
    return root;
}

// The first scene's own objects; the others it starts with are kept across loads. A launcher
// built when one lives already destroys itself.
void BuildFirstScene(engine::GameObject* uiRoot, ViewPool* viewPool) {
    engine::GameObject* launcherObject = engine::GameObject::Create("GameLaunger");
    launcherObject->AddComponent<LocalNotification>();  // the launcher's reminder notifications
    auto* launcher = launcherObject->AddComponent<GameLaunger>();
    if (GameLaunger::m_gameLaunger.Get() != launcher) {
        return;
    }
    AttachGameConfiguration(*launcher);
    launcher->m_root = uiRoot;
    launcher->m_viewPool = viewPool;
}

}  // namespace

void HeadlessRun::PrepareProcess() {
    InstallLayerHooks();
    InstallShellWiring();
    InstallPlatformWiring();
    InstallShopWiring();
    InstallSocialWiring();
    InstallResultHooks();
    InstallContentWiring();
    InstallLevelPagesWiring();
    InstallCollectWiring();
    InstallRewardWiring();
    InstallTowerWiring();
    InstallPageServiceWiring();
    engine::NativePlugins::InstallTexturePlugin("nativeulmec", std::make_shared<engine::HeadlessTexturePlugin>());
}

HeadlessRun::HeadlessRun(Options options)
    : options_(options),
      startTicks_(options.startTime.value_or(engine::Clock::SystemUtcNow()).Ticks()),
      stepTicks_(std::llround(static_cast<double>(options.dt) * static_cast<double>(engine::TimeSpan::TicksPerSecond))),
      pilot_(options.skill, static_cast<uint32_t>(options.seed), options.failing),
      revivesLeft_(options.revives) {
    if (options_.maxFrames <= 0) {
        options_.maxFrames = FramesFor(kRunSeconds);
    }
    engine::Clock::SetSource([this] { return CalendarNow(); });
}

int32_t HeadlessRun::FramesFor(float seconds) const {
    return static_cast<int32_t>(std::ceil(static_cast<double>(seconds) / static_cast<double>(options_.dt)));
}

engine::DateTime HeadlessRun::CalendarNow() const {
    return engine::DateTime(startTicks_ + static_cast<int64_t>(frame_) * stepTicks_, engine::DateTimeKind::Utc);
}

HeadlessRun::~HeadlessRun() {
    engine::Clock::SetSource(nullptr);
    if (reviveCount_) {
        Singleton<EventDispatcher>::GetInstance().RemoveListener(LocalMessageType::CC_SET_REVIVEONCE, reviveCount_.get());
    }
    if (entryCount_) {
        Singleton<EventDispatcher>::GetInstance().RemoveListener(LocalMessageType::CC_ENTER_LEVEL, entryCount_.get());
    }
    RunExternals::OpenViewHook = nullptr;
    LevelExternals::OpenView = nullptr;
    RunExternals::CloseViewHook = nullptr;
    RunExternals::IsViewOpenHook = nullptr;
    ViewCalls::CloseAllViewsHook = nullptr;
}

void HeadlessRun::InstallPageRecorder() {
    // Records each page, then opens it for real; a page that is not built yet stays a name.
    RunExternals::OpenViewHook = [this](std::string_view name) {
        open_.insert(std::string(name));
        result_.pagesOpened.emplace_back(name);
        if (IsResultFlowPage(name)) {
            result_.resultPages.emplace_back(name);
            flowPage_ = std::string(name);
        }
        Singleton<ViewModuleManager>::GetInstance().OpenView(name);
    };
    LevelExternals::OpenView = RunExternals::OpenViewHook;  // the unlock page, opened by its data module
    RunExternals::CloseViewHook = [this](std::string_view name) {
        open_.erase(std::string(name));
        Singleton<ViewModuleManager>::GetInstance().CloseView(name);
    };
    // A built page answers for itself: it may have closed itself since it was recorded.
    RunExternals::IsViewOpenHook = [this](std::string_view name) {
        const ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
        return views.GetView<IViewModule>(name) != nullptr ? views.IsViewOpen(name) : open_.contains(name);
    };
    ViewCalls::CloseAllViewsHook = [this] {
        open_.clear();
        Singleton<ViewModuleManager>::GetInstance().CloseAllViews();
    };
    // A run set up again from a checkpoint or in place after the pilot's tap: a revive taken.
    class ReviveCount final : public IEventHandler {
    public:
        ReviveCount(Result& result, bool& tapped) : result_(result), tapped_(tapped) {}
        void HandleEvent(const EventMessage&) override {
            if (!tapped_) {
                return;  // another restart (the tutorial's)
            }
            tapped_ = false;
            if (RunState::archivingType == EArchivingType::ArchivingPoint) {
                ++result_.checkpointRevives;
            } else if (RunState::archivingType == EArchivingType::InSitu) {
                ++result_.inSituRevives;
            }
        }

    private:
        Result& result_;
        bool& tapped_;
    };
    reviveCount_ = std::make_unique<ReviveCount>(result_, reviveTapped_);
    Singleton<EventDispatcher>::GetInstance().AddListener(LocalMessageType::CC_SET_REVIVEONCE, reviveCount_.get());
    // Every run's set-up: the pilot knows that the next run has begun.
    class EntryCount final : public IEventHandler {
    public:
        explicit EntryCount(int32_t& entries) : entries_(entries) {}
        void HandleEvent(const EventMessage&) override { ++entries_; }

    private:
        int32_t& entries_;
    };
    entryCount_ = std::make_unique<EntryCount>(levelEntries_);
    Singleton<EventDispatcher>::GetInstance().AddListener(LocalMessageType::CC_ENTER_LEVEL, entryCount_.get());
}

bool HeadlessRun::Boot() {
    const auto launched = std::chrono::steady_clock::now();
    InstallPageRecorder();
    // The menu's scene: its camera rig (group, shake holder, camera) and the backdrop it shows.
    // The scene switcher hides it for a run, so the run's camera is the main one there.
    engine::GameObject* menuScene = BuildMenuScene();
    // The first scene's permanent holders of the geometry pools and the shared materials; the
    // materials object comes with the built-in world textures when they ship.
    engine::GameObject* pools = engine::GameObject::Create("BufferManager");
    engine::DontDestroyOnLoad(pools);
    pools->AddComponent<BufferManager>();
    const auto materials = engine::Resources::Load<engine::GameObjectTemplate>("Prefabs/MaterialManager");
    engine::GameObject* materialHolder = materials ? materials->Instantiate() : nullptr;
    if (materialHolder == nullptr) {
        materialHolder = engine::GameObject::Create("MaterialManager");
        materialHolder->AddComponent<MaterialManager>();
    }
    materialHolder->SetName("MaterialManager");
    engine::DontDestroyOnLoad(materialHolder);
    engine::GameObject* switcherObject = engine::GameObject::Create("SceneSwitcher");
    SceneSwitcher* switcher = switcherObject->AddComponent<SceneSwitcher>();
    switcher->mainSceneNameListToLoad = {"Prefabs/MainScene"};
    switcher->mainSceneNameListToDestroy = {"MainScene"};
    if (menuScene != nullptr) {
        switcher->menuSceneNameListToHide = {menuScene->name};
    }
    engine::DontDestroyOnLoad(switcherObject);
    engine::GameObject::Create("PurchaseBridge")->AddComponent<ZynPurchaseUtils>();  // the store's messages
    engine::GameObject* uiRoot = UIScene::BuildRoot();
    uiRoot_ = uiRoot;
    ViewPool* viewPool = UIScene::BuildViewPool(uiRoot);
    // The first scene, build index 0: a scene that loads it gets these objects again beside the
    // kept ones.
    engine::SceneManager::RegisterScene(engine::SceneManager::firstSceneName,
                                        [root = uiRoot_, pool = engine::Ref<ViewPool>(viewPool)](engine::Scene&) {
                                            BuildFirstScene(root.Get(), pool.Get());
                                        });
    BuildFirstScene(uiRoot, viewPool);
    auto& states = Singleton<ModuleRegistrar>::GetInstance();
    const int32_t bootFrames = FramesFor(kBootSeconds);
    for (int32_t i = 0; i < bootFrames && !MenuReady(); ++i) {
        StepFrame();
        if (result_.launchToMenuStateMs == 0.0 && states.IsCurrentState(AppStateNames::MenuState)) {
            result_.launchToMenuStateMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launched).count();
        }
    }
    result_.reachedMenu = MenuReady();
    result_.menuFrames = frame_;
    return result_.reachedMenu;
}

void HeadlessRun::StepFrame() {
    if (pilotActive_ && MenuController::Current() == nullptr) {
        pilot_.Step();
    }
    engine::Engine::Step(options_.dt);
    engine::RenderThread::Run();
    ++frame_;
    AnswerTutorial();
}

// The player's first tutorial holds the start until its yes is pressed, which restarts the run
// from its checkpoint or its start; the tutorial shows once per player. The pilot taps the yes
// once the page shows it.
void HeadlessRun::AnswerTutorial() {
    if (tutorialAnswered_ || !Singleton<ViewModuleManager>::GetInstance().IsViewOpen("TutorialViewModule")) {
        return;
    }
    engine::GameObject* yes = PageObjects::Find(uiRoot_.Get(), kTutorialYes);
    if (yes == nullptr || !yes->activeInHierarchy()) {
        return;
    }
    tutorialAnswered_ = true;
    if (!TapObject(kTutorialYes)) {
        tutorialAnswered_ = false;
    }
}

HeadlessRun::Progress HeadlessRun::Snapshot() const {
    Progress p;
    p.frame = frame_ - runStart_;
    p.simulatedSeconds = static_cast<float>(p.frame) * options_.dt;
    p.percent = FinishManager::ProgressPercentage();
    p.gems = GameManager::GemsThisGame;
    p.crowns = GameManager::CrownsThisGame;
    p.lives = LivesManager::LivesLeft();
    p.musicSeconds = MusicPlayer::mInstance().GetTime();
    return p;
}

void HeadlessRun::Launch() {
    pilot_.Lift();  // a press held over from the last level is no press in this one
    if (!ChooseOnHomePage(options_.level)) {
        LevelLauncher::EnterLevel(options_.level);
    }
}

// As a player would: the start page's way to the world pages, the arrows the shorter way round
// to the level's page, then the level button over its card.
bool HeadlessRun::ChooseOnHomePage(int32_t level) {
    LoginViewModule* home = LoginViewModule::Find();
    if (home == nullptr || home->worldSelectPanel() == nullptr ||
        !Singleton<ViewModuleManager>::GetInstance().IsViewOpen("LoginViewModule")) {
        return false;
    }
    const int32_t target = home->GetNodeIndexOfLevel(level);
    if (target == 0) {
        return false;
    }
    const int32_t settleFrames = FramesFor(2.0f);  // frames a page move or the opening takes at most
    const auto settled = [] {
        const MenuController* menu = MenuController::Current();
        return menu != nullptr && menu->m_backKeyEnabled && !RoutineSlots::HasHost(RoutinePurpose::WAIT_ENABLE_LOGINVIEW_COLLIDER);
    };
    StepUntil(settled, settleFrames);
    if (home->CurrentPage() == 0) {
        result_.homeTaps.emplace_back("start page -> world pages");
        Singleton<EventDispatcher>::GetInstance().Dispatch(
            EventMessage(LocalMessageType::CC_REFRESH_LOGINKEY, ViewOpenOptions(1, true, 0.3f, false)));
        StepUntil([] { return false; }, settleFrames / 4);
    }
    const int32_t count = home->PageCount();
    while (home->CurrentPage() != target) {
        const int32_t ahead = (target - home->CurrentPage() + count) % count;
        const char* arrow = ahead <= count - ahead ? "RightButtonCollider" : "LeftButtonCollider";
        if (!TapHomeObject(arrow)) {
            return false;
        }
        StepUntil([] { return false; }, settleFrames / 4);
    }
    return TapHomeObject("LevelButton");
}

// The tap goes down on the screen at the object's point and is routed by the UI camera like a
// finger's, so only what a player could touch there takes it.
bool HeadlessRun::TapHomeObject(const std::string& path) {
    ViewPool* pool = Singleton<ViewModuleManager>::GetInstance().GetViewPool();
    engine::GameObject* fixed = pool == nullptr ? nullptr : pool->m_selectLevelForDontMove.Get();
    engine::Transform* found = TransformUtils::FindPath(fixed, path);
    if (found == nullptr || !TapOn(found->gameObject())) {
        return false;
    }
    result_.homeTaps.push_back(path);
    return true;
}

bool HeadlessRun::TapObject(const std::string& path) {
    return TapOn(PageObjects::Find(uiRoot_.Get(), path));
}

bool HeadlessRun::TapOn(engine::GameObject* target) {
    engine::UICamera* ui = engine::UITouchDriver::CameraOf(uiRoot_.Get());
    if (target == nullptr || ui == nullptr || !target->activeInHierarchy()) {
        return false;
    }
    const engine::Vector2 point = engine::UITouchDriver::ScreenPointOf(*target, *ui);
    const engine::Ref<engine::GameObject> aimedAt(target);  // the tap may destroy it with its page
    engine::GameObject* under = ui->Raycast(point);
    const bool onTarget = under != nullptr && under->transform()->IsChildOf(target->transform());
    const bool pilot = pilotActive_;
    pilotActive_ = false;  // the steering finger is lifted while the other one taps
    if (pilot) {
        // A finger still down makes the tap a move of that finger: lift it for a frame first.
        pilot_.Lift();
        StepFrame();
    }
    engine::UITouchDriver driver([this] { StepFrame(); }, options_.dt);
    const engine::UITouchDriver::Reached reached = driver.Tap(point);
    pilotActive_ = pilot;
    if (!aimedAt) {
        return onTarget;  // the tap closed its page, which destroyed the object it reached
    }
    return reached && reached->transform()->IsChildOf(aimedAt->transform());
}

int32_t HeadlessRun::StepUntil(const std::function<bool()>& condition, int32_t limit) {
    int32_t n = 0;
    while (!condition() && n < limit) {
        StepFrame();
        ++n;
    }
    return n;
}

void HeadlessRun::PressEscape() {
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    StepFrame();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    StepFrame();
}

void HeadlessRun::ResetResult() {
    const bool menu = result_.reachedMenu;
    const int32_t menuFrames = result_.menuFrames;
    result_ = Result{};
    result_.reachedMenu = menu;
    result_.menuFrames = menuFrames;
    revivesLeft_ = options_.revives;
    flowPage_.clear();
    answered_.clear();
    reviveTapped_ = false;
    revivePage_.clear();
    wasOver_ = false;
}

HeadlessRun::Result HeadlessRun::Play(const std::function<void(const Progress&)>& report) {
    Launch();
    // A level that may not be played leaves the menu as it was (its unlock page opens instead).
    result_.refused = MenuReady();
    if (result_.refused) {
        StepUntil([] { return false; }, FramesFor(0.5f));  // the page that opens instead shows
        const ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
        for (const char* page : {"DialogViewModule", "UnlockViewModule", "AccumulateUnlockViewModule",
                                 "LevelInformationFlowViewModule", "TicketsUseUpViewModule"}) {
            if (views.IsViewOpen(page)) {
                if (std::find(result_.pagesOpened.begin(), result_.pagesOpened.end(), page) == result_.pagesOpened.end()) {
                    result_.pagesOpened.emplace_back(page);  // opened by the registry itself
                }
                result_.refusalPages.emplace_back(page);
                for (std::string& text : ShownTexts(page)) {
                    result_.refusalTexts.push_back(std::move(text));
                }
            }
        }
        return result_;
    }
    return PlayOut(report);
}

HeadlessRun::Result HeadlessRun::PlayOut(const std::function<void(const Progress&)>& report) {
    runStart_ = frame_;
    while (!result_.handedOver && frame_ - runStart_ < options_.maxFrames) {
        StepFrame();
        result_.launched = result_.launched || GameManager::runReady;
        const bool over = GameManager::GameOver && FinishManager::ProgressPercentage() < 100;
        if (over && !wasOver_) {
            ++result_.deaths;
        }
        wasOver_ = over;
        AnswerResultPage();
        if (report) {
            report(Snapshot());
        }
    }
    const Progress last = Snapshot();
    ReadHud();
    result_.percent = last.percent;
    result_.gems = GameManager::GemsThisGame;
    result_.crowns = GameManager::CrownsThisGame;
    result_.lives = last.lives;
    result_.frames = last.frame;
    result_.simulatedSeconds = last.simulatedSeconds;
    return result_;
}

// As a player goes on from the result pages: the double reward taken (doubled when a video is
// there), the rating asked later, the next level (or the same again) chosen, balls fetched by a
// video when there are none; the level result page then enters the level by itself. A way on
// that ends on the home page (the next level still locked) is followed there by the level's
// button and its unlock popup.
int32_t HeadlessRun::FollowToNextRun() {
    std::vector<std::string> taps;
    const int32_t before = GameManager::WorldNum();
    const int32_t next = GameManager::GetNextWorldNum();
    const int32_t entries = levelEntries_;
    bool fromHome = false;
    const int32_t followFrames = FramesFor(120.0f);
    std::vector<std::string> pages;  // the pages passed through, in the order they showed
    const ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    for (int32_t n = 0; n < followFrames; ++n) {
        StepFrame();
        for (const char* page : {"ResultDoubleRewardViewModule", "ResultNormalViewModule", "ResultCountDownViewModule",
                                 "ResultWelfareViewModule", "ResultLevelViewModule", "UnlockViewModule"}) {
            if (views.IsViewOpen(page) && std::find(pages.begin(), pages.end(), page) == pages.end()) {
                pages.emplace_back(page);
            }
        }
        if (levelEntries_ != entries && GameManager::runReady && !GameManager::GameOver) {
            ResetResult();
            result_.followTaps = std::move(taps);
            result_.followPages = std::move(pages);
            pilot_.Lift();  // a press held over from the last level is no press in this one
            return GameManager::WorldNum();
        }
        if (MenuReady() && !fromHome) {
            // Gone home with the next level shown: entered from there as a player would.
            fromHome = true;
            SetLevel(ResultDataModule::IsWorldJustCompleted() ? next : before);
            taps.emplace_back("home page -> level " + std::to_string(options_.level));
            Launch();
            continue;
        }
        GoOnFromResultPages(taps);
    }
    result_.followTaps = std::move(taps);
    result_.followPages = std::move(pages);
    return 0;
}

bool HeadlessRun::TapShown(std::string_view page, const char* name, std::vector<std::string>& taps) {
    const ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    engine::GameObject* root = views.IsViewOpen(page) ? views.GetViewObject(page) : nullptr;
    engine::GameObject* found = root == nullptr ? nullptr : UIHelper::MapChildrenByName(root).Find(name);
    if (found == nullptr || !found->activeInHierarchy()) {
        return false;
    }
    if (!TapResultPage(page, name)) {
        result_.resultTaps.pop_back();
        return false;
    }
    taps.push_back(result_.resultTaps.back());
    result_.resultTaps.pop_back();
    return true;
}

// A button is tapped once; the same button again only when it still shows a while later.
bool HeadlessRun::GoOnFromResultPages(std::vector<std::string>& taps) {
    const int32_t retapFrames = FramesFor(3.0f);
    if (frame_ - lastFollowTap_ < retapFrames / 6) {
        return false;  // the last tap's page is still moving
    }
    const auto tap = [&](std::string_view page, const char* name) {
        const std::string key = std::string(page) + "/" + name;
        if (key == lastFollowKey_ && frame_ - lastFollowTap_ < retapFrames) {
            return false;
        }
        if (!TapShown(page, name, taps)) {
            return false;
        }
        lastFollowKey_ = key;
        lastFollowTap_ = frame_;
        return true;
    };
    const ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    if (views.IsViewOpen("DialogViewModule")) {
        return tap("DialogViewModule", "noButton");
    }
    // The next level is still locked: the home page's popup unlocks it by a video, else by keys.
    if (views.IsViewOpen("UnlockViewModule")) {
        return tap("UnlockViewModule", "btn_video") || tap("UnlockViewModule", "btn_unlock");
    }
    // The fragments of the walls passed, shown over the result page: taken as they are.
    if (views.IsViewOpen("ReceiveUnlockLevelFragViewModule")) {
        return tap("ReceiveUnlockLevelFragViewModule", "btn_confirm");
    }
    // The confirm shows the information page of the level those fragments go toward: seen, closed.
    if (views.IsViewOpen("LevelInformationFlowViewModule")) {
        return tap("LevelInformationFlowViewModule", "close");
    }
    if (views.IsViewOpen("ResultWelfareViewModule")) {
        return tap("ResultWelfareViewModule", "btn_get");
    }
    if (views.IsViewOpen("ResultCountDownViewModule")) {
        return tap("ResultCountDownViewModule", "btn_video_free");
    }
    if (views.IsViewOpen("ResultDoubleRewardViewModule")) {
        return tap("ResultDoubleRewardViewModule", "btn_double_prize") || tap("ResultDoubleRewardViewModule", "btn_get");
    }
    if (views.IsViewOpen("ResultNormalViewModule")) {
        return tap("ResultNormalViewModule", "btn_next") || tap("ResultNormalViewModule", "btn_play") ||
               tap("ResultNormalViewModule", "btn_video_free");
    }
    return false;
}

// The pages the result flow opens first, and the revive pages' ways on to the normal result.
bool HeadlessRun::IsResultFlowPage(std::string_view name) {
    for (const char* page :
         {"ArchivePointResurrectionViewModule", "InSituResurrectionViewModule", "PurchaseSuperHeartViewModule",
          "ResultNormalViewModule", "ResultDoubleRewardViewModule", "ClimbingTowerViewModule"}) {
        if (name == page) {
            return true;
        }
    }
    return false;
}

// What the heads-up display shows, from its own texts.
void HeadlessRun::ReadHud() {
    const auto text = [](const engine::Ref<engine::TextMesh>& mesh) {
        return mesh ? mesh->text : std::string();
    };
    result_.hudProgress = text(GameHud::scoreText);
    result_.hudCrowns = text(GameHud::crownsNum);
    result_.hudBalls = text(GameHud::ballsNum);
    result_.hudShields = text(GameHud::shieldsNum);
}

std::vector<std::string> HeadlessRun::ShownTexts(std::string_view page) {
    std::vector<std::string> texts;
    const ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    engine::GameObject* root = views.IsViewOpen(page) ? views.GetViewObject(page) : nullptr;
    if (root == nullptr) {
        return texts;
    }
    for (const engine::UILabel* label : root->GetComponentsInChildren<engine::UILabel>()) {
        if (!label->text.empty()) {
            texts.push_back(label->text);
        }
    }
    return texts;
}

bool HeadlessRun::ChooseLanguage(const std::string& name) {
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    views.OpenView("SelectLanguageViewModule");
    StepUntil([] { return false; }, FramesFor(0.5f));
    const auto* page = views.GetView<SelectLanguageViewModule>("SelectLanguageViewModule");
    if (page == nullptr || !views.IsViewOpen("SelectLanguageViewModule")) {
        return false;
    }
    engine::GameObject* entry = nullptr;
    for (const LogogramRow* row : LanguageManager::Tables().GetLogogramTableHolder().GetAll()) {
        const auto item = page->Items().find(row->GetId());
        if (item != page->Items().end() && item->second->BgSprite() != nullptr &&
            LanguageUIScript::ToolkitLanguageName(row->GetCol4()) == name) {
            entry = item->second->BgSprite()->gameObject();
        }
    }
    const bool tapped = TapOn(entry);
    StepUntil([] { return false; }, FramesFor(0.5f));
    if (views.IsViewOpen("SelectLanguageViewModule")) {
        views.CloseView("SelectLanguageViewModule");
        StepUntil([] { return false; }, FramesFor(0.5f));
    }
    return tapped && engine::Localization::language() == name;
}

std::string HeadlessRun::WayToLevel(int32_t level) {
    using State = UnlockDataModule::eLockState;
    switch (UnlockDataModule::GetLockState(level)) {
        case State::UNFIFISH_lEVEL_LOCK:
            return "to play it, pass the level the message names first: --levels N from an open level goes on "
                   "level by level, opening each next one on its unlock popup";
        case State::ACCUMULATE_BUY:
            return "to play it, play six other levels first (--levels N goes on from one to the next), or unlock it "
                   "on its page";
        case State::TICKETS:
            return "to play it, use a ticket on the level's information page";
        default:
            return "to play it, unlock it on its unlock popup by a video or keys: --levels N from the level "
                   "before it goes on to it that way";
    }
}

bool HeadlessRun::IsBuilt(std::string_view page) {
    return Singleton<ViewModuleManager>::GetInstance().GetView<IViewModule>(page) != nullptr;
}

// The pilot answers the page the result flow opened as a player would: a revive offer is taken
// while the allowance of revives lasts and declined after it, which leads to the normal result
// page; any other result page ends the attempt. A page that is not built yet, or whose button
// takes no tap, is answered as that button would: the revive restarts the run, the way out
// opens the normal result page.
void HeadlessRun::AnswerResultPage() {
    // An offer the tap could not take (a purchase, a video that never comes) is given up.
    if (reviveTapped_ && !revivePage_.empty() && frame_ - reviveTapFrame_ > FramesFor(kReviveWaitSeconds) &&
        Singleton<ViewModuleManager>::GetInstance().IsViewOpen(revivePage_)) {
        reviveTapped_ = false;
        flowPage_ = revivePage_;
        revivePage_.clear();
        revivesLeft_ = 0;
    }
    const ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    if (!answered_.empty() && !views.IsViewOpen(answered_)) {
        answered_.clear();
    }
    // The checkpoint offer that the super heart offer's close opens through the registry itself.
    constexpr std::string_view kCheckpointPage = "ArchivePointResurrectionViewModule";
    if (flowPage_.empty() && answered_ != kCheckpointPage && revivePage_ != kCheckpointPage &&
        views.IsViewOpen(kCheckpointPage)) {
        result_.pagesOpened.emplace_back(kCheckpointPage);
        result_.resultPages.emplace_back(kCheckpointPage);
        flowPage_ = kCheckpointPage;
    }
    // A page that opens the normal result page through the registry itself is followed too.
    if (flowPage_.empty() && views.IsViewOpen("ResultNormalViewModule")) {
        result_.resultPages.emplace_back("ResultNormalViewModule");
        result_.handedOver = true;
        return;
    }
    if (flowPage_.empty()) {
        return;
    }
    const std::string page = std::move(flowPage_);
    flowPage_.clear();
    answered_ = page;
    const bool checkpoint = page == "ArchivePointResurrectionViewModule";
    const bool inSitu = page == "InSituResurrectionViewModule";
    if ((checkpoint || inSitu) && revivesLeft_ > 0) {
        --revivesLeft_;
        const char* button = checkpoint                                         ? "play"
                             : InSituResurrectionDataModule::CheckRevivePrivilege() ? "btn_privilege"
                                                                                    : "btn";
        if (IsBuilt(page) && TapResultPage(page, button)) {
            reviveTapped_ = true;  // counted when the run restarts
            revivePage_ = page;
            reviveTapFrame_ = frame_;
            result_.reviveTaps.push_back(result_.resultTaps.back());
            result_.resultTaps.pop_back();
            return;
        }
        TakeRevive(checkpoint);
        wasOver_ = false;  // set up again at once: the next game over is a new death
        ++(checkpoint ? result_.checkpointRevives : result_.inSituRevives);
        return;
    }
    if (checkpoint || inSitu || page == "PurchaseSuperHeartViewModule") {
        if (!IsBuilt(page) || !TapResultPage(page, checkpoint ? "return" : "close")) {
            RunExternals::CloseView(page);
            RunExternals::OpenView("ResultNormalViewModule");
        }
        return;
    }
    result_.handedOver = true;
}

// What the revive pages' button does: the props spent and the run set up again from its
// checkpoint or in place.
void HeadlessRun::TakeRevive(bool checkpoint) {
    if (checkpoint) {
        RunExternals::CloseView("ArchivePointResurrectionViewModule");
        PropUtil::Set_Fuhuo(std::max(0, PropUtil::Get_Fuhuo() - ArchivePointResurrectionDataModule::GetReviveCostForUseCount()));
        ++ArchivePointResurrectionDataModule::m_reviveCount;
        RunState::archivingType = EArchivingType::ArchivingPoint;
    } else {
        RunExternals::CloseView("InSituResurrectionViewModule");
        if (InSituResurrectionDataModule::CheckRevivePrivilege()) {
            --InSituResurrectionDataModule::m_privilegeRevivesLeft;
        } else {
            PropUtil::Set_SuperHeart(PropUtil::Super_Heart() - InSituResurrectionDataModule::GetPriceMultiplier());
            InSituResurrectionDataModule::m_reviveCount = std::min(InSituResurrectionDataModule::m_reviveCount + 1, 3);
        }
        LivesManager::RechargeLives(1);
        RunState::archivingType = EArchivingType::InSitu;
    }
    GameManager::ArchivingEndGame(false);
}

// A tap on an open result page's object of that name, as a player's finger lands on it; the
// tap is noted by the object's path from the page root.
bool HeadlessRun::TapResultPage(std::string_view page, const std::string& name) {
    engine::GameObject* root = Singleton<ViewModuleManager>::GetInstance().GetViewObject(page);
    engine::GameObject* found = root == nullptr ? nullptr : UIHelper::MapChildrenByName(root).Find(name);
    if (found == nullptr) {
        return false;
    }
    std::string path = name;
    for (engine::Transform* up = found->transform()->parent(); up != nullptr && up != root->transform(); up = up->parent()) {
        path = up->gameObject()->name + "/" + path;
    }
    result_.resultTaps.push_back(std::string(PageObjects::TemplateName(root)) + "/" + path);
    return TapOn(found);
}

}  // namespace game
