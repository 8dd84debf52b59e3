/*
 * Connects the game to the native bridge, the SDK script, ads, analytics, recording, notifications
 * and the debug tools. InstallPlatformWiring registers the component types and then assigns hooks
 * group by group. Nearly all of the work is deferred into lambdas that find their singleton when
 * called; the exceptions are the bridges' inbound side and the analytics identity, which are
 * handled at once. The run reaches the profiler and the recorder through two small adapter objects
 * that live until the program ends. PlatformSummary later reads back what ads, analytics and
 * notifications have gathered.
 */
#include "startup/PlatformWiring.h"

#include <cstdint>
#include <map>

#include "ball/BallExternals.h"
#include "ball/props/PropUtil.h"
#include "ball/props/PropsShield.h"
#include "content/Constants.h"
#include "content/ContentHooks.h"
#include "content/LevelDataUpdater.h"
#include "diagnostics/Benchmarking.h"
#include "diagnostics/DebugSettings.h"
#include "diagnostics/DebugView.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "diagnostics/FPSManager.h"
#include "engine/device/AdMediation.h"
#include "engine/device/AnalyticsSink.h"
#include "engine/device/DeviceServices.h"
#include "engine/scene/Application.h"
#include "engine/scene/ComponentFactory.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "level/track/SegmentTracker.h"
#include "meta/shop/ShoppingViewModule.h"
#include "platform/ADUtils.h"
#include "platform/AnalyticsHelper.h"
#include "platform/HalvexSDKScript.h"
#include "platform/InterstitialTimer.h"
#include "platform/LoadNativeAssets.h"
#include "platform/LocalNotification.h"
#include "platform/LumbrelDataModule.h"
#include "platform/NativeDialogs.h"
#include "platform/NativeUtils.h"
#include "platform/PlayerProfiler.h"
#include "platform/VideoSharingManager.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "run/MenuController.h"
#include "run/MusicPlayer.h"
#include "run/RunExternals.h"
#include "run/RunTuning.h"
#include "startup/GameLaunger.h"
#include "framework/UIHelper.h"
#include "pages/home/HomePageManager.h"
#include "ui/localisation/LanguageManager.h"
#include "ui/localisation/LocalisationExternals.h"

namespace game {
namespace {

// Lets the run call the static PlayerProfiler through an interface pointer. The adapter has no
// fields: counts and purchase state stay in PlayerProfiler, so one instance serves everybody and a
// new interface method needs just one more forwarding line.
class ProfilerBridge final : public IPlayerProfiler {
public:
    void OnGameplayStart() override { PlayerProfiler::OnGameplayStart(); }
    void OnGameplayEnd() override { PlayerProfiler::OnGameplayEnd(); }
    void OnDeath() override { PlayerProfiler::OnDeath(); }
    void OnRecordingStart() override { PlayerProfiler::OnRecordingStart(); }
    void OnTutorial() override { PlayerProfiler::OnTutorial(); }
    int32_t TutorialNumber() const override { return PlayerProfiler::TutorialNumber(); }
    int32_t GameNumber() const override { return PlayerProfiler::GameNumber(); }
    bool HavePurchasedPremium() const override { return PlayerProfiler::HavePurchasedPremium(); }
};

// The same kind of adapter for recording. Whether a recording runs or is paused is asked of
// VideoSharingManager each time and never remembered here, so the two cannot drift apart.
class RecorderBridge final : public IGameplayRecorder {
public:
    void Initialize() override { VideoSharingManager::Initialize(); }
    void StartRecording() override { VideoSharingManager::StartRecording(); }
    void StopRecording() override { VideoSharingManager::StopRecording(); }
    void ResumeRecording() override { VideoSharingManager::ResumeRecording(); }
    bool IsRecording() const override { return VideoSharingManager::IsRecording(); }
    bool IsRecordingPaused() const override { return VideoSharingManager::IsRecordingPaused(); }
    void SetMetaData(const std::map<std::string, std::string>& data) override {
        VideoSharingManager::SetMetaData(data);
    }
};

// Callers must expect null and must not delete the result. The menu hooks look the module up on
// every call, so it may be created after the wiring.
LocalLumbrelDataModule* LocalPromotion() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<LocalLumbrelDataModule>("LocalLumbrelDataModule");
}

void WireBridges() {
    NativeUtils& bridge = NativeUtils::Instance();
    // Unlike the hooks, these two calls act during the wiring itself, so both bridge singletons
    // come into being here at the latest.
    bridge.InstallInbound();
    HalvexSDKScript::m_builder().InstallInbound();
    NativeUtils::AddProp = [](int32_t id, int32_t count) { PropUtil::addProp(id, count); };
    // The launcher's answer goes back through the bridge, so the native side's request can learn
    // how the jump went.
    NativeUtils::MoveHomeToLevel = [](int32_t level) { return LevelLauncher::JumpHomeToLevel(level); };
    HalvexSDKScript::MusicPause = [] { MusicPlayer::mInstance().Pause(); };
    HalvexSDKScript::MusicUnpause = [] { MusicPlayer::mInstance().Unpause(); };
    // The native side is asked once, now, and the text it returns at this moment is what the sink
    // gets. An id that changes later does not reach the sink through this line.
    engine::AnalyticsSink::AddIdentity(bridge.Call_string("getResumeUserId"));
    // Fetches the instance again instead of capturing the local reference above, which keeps the
    // lambda free of captures and of anything bound to this function's scope.
    ContentHooks::GetPathMemory = [](const std::string& folder) { return NativeUtils::Instance().GetPathMemory(folder); };
    ContentHooks::GetDevice = [] { return NativeUtils::Instance().Call_string("getDevice"); };
    // The cast fixes the lambda's return type at 64 bits, wide enough for a byte count beyond 2
    // GB.
    NativeDialogs::FreeStorage = [] {
        return static_cast<int64_t>(Singleton<LevelDataUpdater>::GetInstance().GetFreeStorage());
    };
}

void WireAds() {
    // These four scenes share the run's reward. Being called is what grants it: the handler does
    // not read its argument and passes true itself. A scene that should pay the same reward only
    // has to be added to the list.
    for (int32_t scene : {1, 12, 18, 20}) {
        ADUtils::SetSceneHandler(static_cast<ADUtils::AD_SENCE>(scene), [](bool) { GameManager::RewardForVideo(true); });
    }
    // The in-game scene pays out a shield instead, so it has its own handler and stays out of the
    // list above.
    ADUtils::SetSceneHandler(ADUtils::AD_SENCE::SENCE_GAME, [](bool) { PropsShield::ShieldVideoCallback(true); });
    ADUtils::ShowOfflineDialog = [] {
        UIHelper::ShowDialogYes(FoundationHooks::Text(72), FoundationHooks::Text(58), nullptr, 0);
    };
    // The configured interval counts if it is zero or more: 45 gives 45 and 0 gives 0, while -1
    // falls back to the default. The default also covers the time before the launcher or its
    // constants exist, so callers always get a usable number.
    ADUtils::AdsInterval = [] {
        const GameLaunger* launcher = GameLaunger::m_gameLaunger.Get();
        // Two steps can fail here, the launcher and its constants, and both end in a null config
        // that the next test catches.
        const Constants* config = launcher != nullptr ? launcher->constants.Get() : nullptr;
        if (config != nullptr && config->AdsInterval >= 0.0f) {
            return static_cast<double>(config->AdsInterval);
        }
        return ADUtils::kDefaultAdsInterval;
    };
    // Readiness is asked for one exact pair, the result page's revive scene and the video type, so
    // an ad that is ready for another scene does not by itself enable the revive offer.
    ArchivePointResurrectionDataModule::RewardedVideoReady = [] {
        return ADUtils::adCanShow(ADUtils::AD_SENCE::SCENCE_RESULT_FUHUO, ADUtils::AD_TYPE::TYPE_AD_VIDEO);
    };
}

void WireProfiler() {
    // The run is given the addresses of these adapters, so they must outlive this function; as
    // ordinary locals they would be gone at its end. Being static, they are built once, and wiring
    // again passes the same addresses.
    static ProfilerBridge profiler;
    static RecorderBridge recorder;
    RunExternals::SetProfiler(&profiler);
    RunExternals::SetRecorder(&recorder);
    RunExternals::NetworkReachable = [] { return GameLaunger::HasInternet(); };
    // The profiler reads the position on the track through these two hooks, while the ball reads
    // the profiler through the hooks that follow, so neither side has to know the other directly.
    PlayerProfiler::CurrentSegmentCount = [] { return SegmentTracker::CurrentSegmentCount(); };
    PlayerProfiler::CurrentSegmentTypeAsInt = [] { return SegmentTracker::CurrentSegmentTypeAsInt(); };
    BallExternals::HavePurchasedPermanentPremium = [] { return PlayerProfiler::HavePurchasedPermanentPremium(); };
    BallExternals::OnPremiumModePurchase = [] { PlayerProfiler::OnPremiumModePurchase(); };
    BallExternals::ShakePhone = [] { NativeUtils::Instance().ShakePhone(); };
    BallExternals::ReportAppsflyer = [](std::string_view event, std::string_view json) {
        NativeUtils::Instance().reportAppsflyer(event, json);
    };
    BallExternals::LogEventTwice = [](std::string_view table, std::string_view text) {
        AnalyticsHelper::LogEventTwice(table, text);
    };
}

void WireLaunchAndMenu() {
    // Runs when the launcher starts the ads, not during the wiring. The frame-rate manager needs
    // the launcher's object and is skipped without one; the SDK and ads steps run either way. The
    // SDK gets the language name current at that moment.
    GameLaunger::services.InitializeAds = [] {
        if (GameLaunger* launcher = GameLaunger::m_gameLaunger.Get()) {
            DebugToolsInstaller().InstallFpsManager(launcher->gameObject());
        }
        HalvexSDKScript& sdk = HalvexSDKScript::m_builder();
        const LanguageManager& language = Singleton<LanguageManager>::GetInstance();
        sdk.InitMagic(language.GetCurrentLanguageName());
        ADUtils::InitializeAds();  // the launcher then hands the bridge the language
    };
    LocalisationExternals::ChangeGameLanguage = [](const std::string& code) {
        HalvexSDKScript::m_builder().ChangeGameLanguage(code);
    };
    LocalisationExternals::GetSystemLanguage = [] { return HalvexSDKScript::m_builder().GetSystemLanguage(); };
    GameLaunger::services.ScheduleNotifications = [] { LocalNotification::ScheduleNotification(); };
    // The promotion text of the native side, read by the home page's promotion manager.
    GameLaunger::services.HomePageData = [] {
        // The icon step takes no argument and works on the same manager, so the native text has to
        // be parsed first.
        HomePageManager& promotion = Singleton<HomePageManager>::GetInstance();
        promotion.ParseHomePage(HalvexSDKScript::m_builder().GetHomePageData());
        promotion.LoadOrDownloadIcon();
    };
    LocalLumbrelDataModule::IsNewUser = [] { return GameLaunger::m_Is_New_User; };

    auto& menu = MenuController::services;
    menu.StoreInterstitialTime = [] { InterstitialTimer::StoreNow(); };
    menu.AskForConsent = [] { return ADUtils::isGDPR(); };
    // Only asks whether the promotion is due. The showing is counted by the separate hook below,
    // so the menu must call that one when it really shows it. Without the module nothing is due.
    menu.LocalPromotionDue = [] {
        const LocalLumbrelDataModule* promotion = LocalPromotion();
        return promotion != nullptr && promotion->ShouldShow();
    };
    menu.CountLocalPromotion = [] {
        if (LocalLumbrelDataModule* promotion = LocalPromotion()) {
            promotion->CountShow();
        }
    };
    menu.LaunchLevelFromNotification = [] { return NativeUtils::Instance().LoginFromNotificaiton(); };
    // The bridge takes the level as text, so 12 is passed as "12".
    menu.OpenLevelFromNotification = [](int32_t level) { NativeUtils::Instance().jumpToLevel(std::to_string(level)); };
    // A shop view that does not exist counts as not opened as a tab.
    menu.ShopOpenedAsTab = [] {
        const auto* shop = Singleton<ViewModuleManager>::GetInstance().GetView<ShoppingViewModule>("ShoppingViewModule");
        return shop != nullptr && shop->isTabMode;
    };
}

void WireDiagnostics() {
    // The debug values are read inside the lambda, so a change made after the wiring takes effect
    // at the next question.
    DeviceQualityChecker::GameDebugQuality = [] { return GameManager::DebugQuality; };
    DeviceQualityChecker::DontShowVideosPoorQualityDevice = [] { return RunTuning::DontShowVideosPoorQualityDevice; };
    DeviceQualityUtil::ReadNativeDevice = [] { return NativeUtils::Instance().Call_string("getDevice"); };
    DebugToolsInstaller::NativeBuildConfig = [] { return NativeUtils::Instance().Call_bool("getBuildConfig"); };
    DebugSettings::SetGameNotDeath = [](bool on) { GameManager::Not_Death = on; };
    DebugSettings::SendPrize = [](std::string_view text) { NativeUtils::Instance().sendPrize(text); };
    // The release flag outranks the switch: in a release the answer is false even with LockSwitch
    // on, and otherwise the switch alone decides. The progress hook below follows the same rule.
    LevelExternals::DebugUnlockAll = [] { return !DebugSettings::IsRelease && DebugSettings::LockSwitch; };
    LevelExternals::DebugFullProgress = [] { return !DebugSettings::IsRelease && DebugSettings::ProgressSwitch; };
#ifndef NDEBUG
    // Compiled only when NDEBUG is not defined; in other builds this function leaves the hook as
    // it was.
    DebugView::AddProp = [](int32_t id, int32_t count) { PropUtil::addProp(id, count); };
#endif
}

// Object templates may name these components.
void RegisterComponents() {
    // Each name is tested first, so a second install, or a type already registered elsewhere under
    // that name, leaves the existing registration in place.
    if (!engine::ComponentFactory::IsRegistered("LoadNativeAssets")) {
        engine::RegisterComponentType<LoadNativeAssets>("LoadNativeAssets");
    }
    if (!engine::ComponentFactory::IsRegistered("LocalNotification")) {
        engine::RegisterComponentType<LocalNotification>("LocalNotification");
    }
    if (!engine::ComponentFactory::IsRegistered("DebugTimer")) {
        engine::RegisterComponentType<DebugTimer>("DebugTimer");
    }
}

}  // namespace

void InstallPlatformWiring() {
    RegisterComponents();
    WireBridges();
    WireAds();
    WireProfiler();
    WireLaunchAndMenu();
    WireDiagnostics();
}

// The lines come in a fixed order: ads, analytics, notifications. Analytics and notifications say
// "none" when empty, while ads simply add no line, so a session in which nothing fired yields
// exactly two lines.
std::vector<std::string> PlatformSummary() {
    std::vector<std::string> lines;
    for (const std::string& ad : ADUtils::Fired()) {
        lines.push_back("ad: " + ad);
    }
    for (const auto& event : engine::AnalyticsSink::Events()) {
        lines.push_back("analytics: " + engine::AnalyticsSink::Line(event));
    }
    if (engine::AnalyticsSink::Events().empty()) {
        lines.emplace_back("analytics: none");
    }
    for (const auto& notification : engine::LocalNotifications::Pending()) {
        // 86400 is the number of seconds in a day, so a delay of 259200 seconds is reported as 3
        // days.
        lines.push_back("notification: \"" + notification.title + "\" \"" + notification.body + "\" in " +
                        std::to_string(notification.delaySeconds / 86400) + " days");
    }
    if (engine::LocalNotifications::Pending().empty()) {
        lines.emplace_back("notifications: none");
    }
    return lines;
}

}  // namespace game
