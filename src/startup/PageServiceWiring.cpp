/*
 * Fills the hooks that pages, level parts and run parts expose as static members, so that they
 * reach data modules, singletons and the native bridges through a call they hold themselves.
 * InstallPageServiceWiring runs six groups, and since no two of them assign the same hook, their
 * order is free. The lambdas capture nothing and look up their target when they are called, so a
 * module may appear after the wiring is done. Where a module, table row or launcher can be absent,
 * the hook answers with a neutral value such as 0, false or an empty string.
 */
#include "startup/PageServiceWiring.h"

#include <string>

#include "ball/Ball.h"
#include "content/CloudConfig.h"
#include "content/Constants.h"
#include "content/LevelDataUpdater.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/device/NativeTexturePlugin.h"
#include "engine/device/RenderThread.h"
#include "engine/assets/Localization.h"
#include "engine/scene/Application.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/UIHelper.h"
#include "level/LevelExternals.h"
#include "level/LoginDataModule.h"
#include "level/tiles/CrownBoxManager.h"
#include "level/tiles/FinishManager.h"
#include "level/tiles/LevelFragWalls.h"
#include "level/tiles/TileAnimatorSetup.h"
#include "level/tiles/TileDisplay.h"
#include "level/tiles/TileFrames.h"
#include "meta/events/PresentGiftDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/PurchaseInfiniteBallViewModule.h"
#include "pages/home/HomePageManager.h"
#include "pages/home/LocalLumbrelViewModule.h"
#include "pages/home/LoginViewModule.h"
#include "pages/home/WorldNodeScript.h"
#include "pages/ingame/GameHud.h"
#include "pages/ingame/InSituResurrectionViewModule.h"
#include "pages/ingame/MainViewModule.h"
#include "pages/ingame/ResumeProgressViewModule.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultDoubleRewardViewModule.h"
#include "pages/result/ResultFlow.h"
#include "persistence/SynchronizeDataManager.h"
#include "platform/HalvexSDKScript.h"
#include "platform/LocalNotification.h"
#include "platform/LumbrelDataModule.h"
#include "platform/NativeDialogs.h"
#include "platform/NativeUtils.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/NativeTextureLoader.h"
#include "run/ArchivingCushion.h"
#include "run/GameManager.h"
#include "run/GameManagerLeave.h"
#include "run/RunExternals.h"
#include "startup/GameLaunger.h"
#include "tables/ConfigTables.h"
#include "tables/LevelTables.h"
#include "ui/framework/TopViewModule.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

// T and the name go together: the name selects the module and T is the type it is handed back as.
// The hooks below test the result for null on each call instead of keeping the pointer.
template <class T>
T* Module(const char* name) {
    return Singleton<DataModuleManager>::GetInstance().GetModule<T>(name);
}

// The row belongs to the level table, so callers read it and let it go. Both users turn a missing
// row into 0.
const LevelTableRow* LevelRow(int32_t level) {
    return LevelExternals::Tables().GetLevelConfig().GetRow(level);
}

// An empty string means that there is no link to open, which covers a launcher that is not there
// yet and one without its constants. The caller tests for that before it goes to the browser.
std::string RatingLink() {
    const GameLaunger* launcher = GameLaunger::m_gameLaunger.Get();
    return launcher != nullptr && launcher->constants ? launcher->constants->RateGame : std::string();
}

// The restore of the resume dialog: the data service's, whose ending shows the dialog's outcome.
void WireResume() {
    // The page passes a number and the data service takes a bool. Exactly 1 asks for a response;
    // 0, 2 or a negative number all become false.
    ResumeProgressViewModule::SyncUserData = [](int32_t needResponse) {
        SynchronizeDataManager::getInstance().SyncUserData(needResponse == 1);
    };
    SyncHooks::ResumeEnded = [](int32_t outcome) {
        using Outcome = ResumeProgressViewModule::ResumeOutcome;
        // Outcome 0 is a restore and 1 is an account without data. Every other number, negative
        // ones included, is shown as a failure, so a new outcome code needs its own branch here.
        ResumeProgressViewModule::ResumeFinished(outcome == 0   ? Outcome::Restored
                                                 : outcome == 1 ? Outcome::NoData
                                                                : Outcome::Failed);
    };
}

void WireRunPages() {
    // Before the result module exists no result page can have been counted, so the answer is 0.
    InSituResurrectionViewModule::ResultPagesShown = [] {
        const auto* result = Module<ResultDataModule>("ResultDataModule");
        return result != nullptr ? result->m_resultPagesOpened : 0;
    };
    // The sprite name stored with the ball's fragments wins. Without the fragment module, or for a
    // ball type it does not list, the name is built from the number: type 7 gives "ball_7".
    MainViewModule::BallIconSprite = [](int32_t ballType) {
        const auto* frags = ResultDataModule::GetRoleFragModule();
        if (frags != nullptr) {
            // A lookup with find leaves the map as it is; an unknown type must fall through to the
            // built name and not gain an empty entry.
            const auto found = frags->mBallFragInfos.find(static_cast<BallType>(ballType));
            if (found != frags->mBallFragInfos.end()) {
                return found->second.GetIconSpriteName();
            }
        }
        return "ball_" + std::to_string(ballType);
    };
    ResultDataModule::ResultRewardList = [] { return CloudConfig::GetResultRewardList(); };
    // The hook receives a purchase kind, and only the infinite ball's own kind starts a purchase.
    // Any other kind is ignored without a message.
    PurchaseInfiniteBallViewModule::TryPurchase = [](int32_t kind) {
        if (kind == PurchaseInfiniteBallViewModule::kPurchaseKind) {
            GameHud::TryPurchase(true);
        }
    };
    IAPManager::services.AddBalls = [](int32_t count) { GameHud::AddBalls(count); };
    GameManagerLeave::DestroyLevelFragWalls = [] { LevelFragWalls::Clear(); };
    // With no current ball the answer is false, the same as for a ball of any quality other than
    // High.
    TileAnimatorSetup::BallQualityIsHigh = [] {
        const Ball* ball = Ball::Current();
        return ball != nullptr && ball->m_quality == DeviceQuality::High;
    };
    // A level without a table row reports kind 0, so the crown boxes can ask about any number.
    CrownBoxManager::LevelKindOf = [](int32_t level) {
        const LevelTableRow* row = LevelRow(level);
        return row != nullptr ? row->GetCol7() : 0;
    };
    TileDisplay::MakeFrames = [](engine::Transform* root, std::string_view prefix) {
        return TileFrames::Make(root, prefix);
    };
    ArchivingCushion::ballLook.setBallColor = [](engine::Color color) { MaterialManager::setBallColor(color); };
    ArchivingCushion::ballLook.setBallIndex = [](int32_t index) { MaterialManager::SetBallIndex(index); };
    // Until the login module is present no level counts as a base level.
    TopViewModule::IsBaseLevel = [](int32_t level) {
        const auto* login = Module<LoginDataModule>("LoginDataModule");
        return login != nullptr && login->IsBaseLevel(level);
    };
}

// What the lower areas ask of the run, the cloud, the view registry and the texture plug-in.
void WireNeighbours() {
    TileDisplay::ProgressPercent = [] { return FinishManager::ProgressPercent(); };
    LevelExternals::IsViewOpen = [](std::string_view view) { return RunExternals::IsViewOpen(view); };
    DeviceQualityUtil::QualityBlacklist = [] { return CloudConfig::GetQualityBlacklist(); };
    ResultFlow::CloudValue = [](std::string_view key, std::string_view fallback) {
        return CloudConfig::GetValue(key, fallback);
    };
    // The plug-in is found by the library name the texture loader uses, so both talk to the same
    // one. Its render function is fetched anew for each event and passed on together with the
    // event id.
    GameManager::issueRenderEvent = [](int32_t eventId) {
        engine::NativeTexturePlugin& plugin = engine::NativePlugins::TexturePlugin(NativeTextureLoader::dllFileName);
        engine::GL::IssuePluginEvent(plugin.GetRenderEventFunc(), eventId);
    };
}

// The platform's browser: the rating page after the double reward, a world card's video link.
void WireLinks() {
    // The link is read when the rating is asked for, not at wiring time, because the launcher's
    // constants may arrive later. An empty link opens nothing.
    ResultDoubleRewardViewModule::RateGame = [] {
        const std::string link = RatingLink();
        if (!link.empty()) {
            engine::Application::OpenURL(link);
        }
    };
    WorldNodeScript::OpenUrl = [](const std::string& url) { engine::Application::OpenURL(url); };
}

void WireHome() {
    LoginViewModule::services.ActivityEnable = [] { return GameManager::ActivityEnable; };
    // As with the crown boxes' level kind, a level missing from the table yields 0.
    LoginViewModule::services.LevelTableCol4 = [](int32_t level) {
        const LevelTableRow* row = LevelRow(level);
        return row != nullptr ? row->GetCol4() : 0;
    };
    LoginViewModule::services.JumpToLevel = [](const std::string& level) { NativeUtils::Instance().jumpToLevel(level); };
    LoginViewModule::services.InsideDownload = [](bool inside) { NativeUtils::Instance().InsideDownload(inside); };
    HomePageManager::services.IsInstalled = [](const std::string& packages) {
        return HalvexSDKScript::m_builder().IsInstalled(packages);
    };
    // The showing is counted in the promotion's data module; if that module is absent, the call
    // does nothing.
    LocalLumbrelViewModule::CountShow = [] {
        if (auto* promotion = Module<LocalLumbrelDataModule>("LocalLumbrelDataModule")) {
            promotion->CountShow();
        }
    };
    LocalNotification::LocalizedText = [](std::string_view key) { return engine::Localization::Get(key); };
}

// The storage dialogs of a failed file operation: a full disk names the shortfall and its button
// stops the downloads; a missing permission says so.
void WireStorageDialogs() {
    // Only the storage-full code leads to the shortfall dialog. All other codes end in the
    // permission text, so a further kind of failure would need a branch of its own.
    NativeDialogs::ShowDialog = [](int32_t code, int64_t freeBytes) {
        if (code == NativeDialogs::kCodeStorageFull) {
            constexpr int64_t kMegabyte = 1024 * 1024;
            // A negative free size counts as 0, which keeps the shortfall from exceeding the
            // download minimum.
            const int64_t missing = NativeDialogs::kDownloadMinimum - std::max<int64_t>(freeBytes, 0);
            // Rounds up to whole megabytes so that a small shortfall is not shown as 0: one
            // missing byte gives 1, and 1572864 bytes (one and a half megabytes) give 2. The
            // queues are stopped by the callback, not when the dialog opens.
            Singleton<LevelDataUpdater>::GetInstance().ShowStorageFullDialog(
                (missing + kMegabyte - 1) / kMegabyte, [] { Singleton<LevelDataUpdater>::GetInstance().StopQueues(); });
        } else {
            LanguageManager& words = Singleton<LanguageManager>::GetInstance();
            UIHelper::ShowDialogYes(words.GetText(NativeDialogs::kTextNoPermission), words.GetText(58), nullptr, 0);
        }
    };
}

}  // namespace

void InstallPageServiceWiring() {
    WireResume();
    WireRunPages();
    WireNeighbours();
    WireLinks();
    WireHome();
    WireStorageDialogs();
}

}  // namespace game
