/*
 * Fills the function slots that lower areas expose with lambdas that call the managers, pages and
 * launcher which hold the answers. The lambdas here capture nothing and find their target when
 * they are called, so this code can run before the modules and views exist, and a hook follows
 * whatever object is current at that moment. Where a module, page or launcher lookup can give
 * null, the hook answers with an empty list, false or null, or does nothing. The function also
 * registers the tile, ball and material types that object templates refer to.
 */
#include "startup/LayerHooks.h"

#include "ball/BallComponents.h"
#include "ball/BallLevelHooks.h"
#include "content/ContentHooks.h"
#include "content/LevelDataUpdater.h"
#include "content/RepositoryPaths.h"
#include "content/ServerConfigs.h"
#include "foundation/FoundationHooks.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "level/GameManagerState.h"
#include "level/LoginDataModule.h"
#include "level/pools/BufferManager.h"
#include "level/tiles/TileComponents.h"
#include "level/track/LevelDesigner.h"
#include "level/track/TrackHooks.h"
#include "meta/shop/CorvaneSaleDataModule.h"
#include "meta/shop/ShoppingViewModule.h"
#include "platform/NativeDialogs.h"
#include "render/effects/ParticleRecycler.h"
#include "render/materials/MaterialExternals.h"
#include "render/materials/MaterialManagerFields.h"
#include "run/RunExternals.h"
#include "run/RunTuning.h"
#include "startup/GameLaunger.h"
#include "startup/RunLinks.h"
#include "framework/UIHelper.h"
#include "pages/ingame/ClockUtils.h"
#include "pages/ingame/GameHud.h"
#include "pages/ingame/MainViewModule.h"
#include "ui/localisation/LanguageManager.h"
#include "pages/result/ResultCountDownViewModule.h"
#include "pages/result/ResultFlow.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

// Looked up afresh on every call, so no pointer outlives the module. The result can be null, which
// each caller tests, and it is const, so the hooks reach const methods alone.
const LoginDataModule* Login() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<LoginDataModule>("LoginDataModule");
}

// The content downloads reach the level lists, the launcher's switch and the run's tuning;
// "getPathMemory" and "getDevice" go to the native bridge (InstallPlatformWiring).
void InstallContentHooks() {
    // The callback arrives by value and is moved on, which spares a copy of whatever state it has
    // captured.
    ContentHooks::ShowDialogYes = [](const std::string& message, const std::string& button, std::function<void()> onButton) {
        UIHelper::ShowDialogYes(message, button, std::move(onButton), 0);
    };
    // Without a login module the caller gets an empty list, the same answer as a module that has
    // no levels.
    ContentHooks::BaseLevels = [] { return Login() != nullptr ? Login()->BaseLevels() : std::vector<int32_t>{}; };
    ContentHooks::GetFlaggedLevels = [](bool all) {
        return Login() != nullptr ? Login()->GetFlaggedLevels(all) : std::vector<int32_t>{};
    };
    ContentHooks::SetLevelFlag = [](int32_t level, int32_t value) {
        if (Login() != nullptr) {
            Login()->SetLevelFlag(level, value);
        }
    };
    // Read on each call, so a later change of the launcher's switch takes effect at once; no
    // launcher counts as false.
    RepositoryPaths::UseNewURI = [] {
        const GameLaunger* launcher = GameLaunger::m_gameLaunger.Get();
        return launcher != nullptr && launcher->useNewURI;
    };
    ServerConfigs::refreshHandler = [] { RunTuning::RefreshServerParameters(); };
}

}  // namespace

void InstallLayerHooks() {
    FoundationHooks::ShowStorageDialog = [] { Singleton<NativeDialogs>::GetInstance().ShowStorageDialog(); };
    FoundationHooks::GetFreeStorage = [] { return Singleton<LevelDataUpdater>::GetInstance().GetFreeStorage(); };
    FoundationHooks::GetText = [](int32_t textId) { return Singleton<LanguageManager>::GetInstance().GetText(textId); };
    InstallContentHooks();
    GameHud::Install();  // the run's HUD and what the pickups and prop grants reach of it
    // The lives clock belongs to the result countdown page, so the HUD borrows it by view name; a
    // null answer means that the page or its clock is not there.
    GameHud::GetLivesClock = []() -> ClockUtils* {
        auto* page = Singleton<ViewModuleManager>::GetInstance().GetView<ResultCountDownViewModule>(
            "ResultCountDownViewModule");
        return page == nullptr ? nullptr : page->GetClock();
    };

    MaterialExternals::GetStartingThemeIndexFor = [](int32_t world) {
        return LevelDesigner::GetStartingThemeIndexFor(world);
    };
    MaterialExternals::GetStartingThemeNumberFor = [](int32_t world) {
        return LevelDesigner::GetStartingThemeNumberFor(world);
    };
    MaterialExternals::CurrentWorldThemeIndex = [] { return LevelDesigner::CurrentWorldThemeIndex(); };
    MaterialExternals::NextWorldThemeIndex = [] { return LevelDesigner::NextWorldThemeIndex(); };
    MaterialExternals::GetNextWorldIndex = [] { return GameManagerState::NextWorldIndex(); };
    // The recycler passes plain integers, and the casts turn them back into the enums without a
    // range check, so the values must come from PrefabType and PrefabName, in that order.
    ParticleRecycler::GiveGeo = [](engine::Transform* instance, int32_t type, int32_t name, bool hide) {
        BufferManager::GiveGeo(instance,
                               PrefabID(static_cast<PrefabType>(type), static_cast<PrefabName>(name)), hide);
    };
    InstallTrackHooks();
    // Object templates name the tile and ball components; the tiles ask the ball through hooks.
    RegisterTileComponents();
    // InstallObjectTemplateTypes makes the same call, so the ball components do not depend on
    // which of the two functions runs first.
    BallComponents::EnsureRegistered();
    MaterialManagerFields::Register();
    BallLevelHooks::Install();
    InstallRunLinks();
    // The run hands every ending to the result flow; the result pages read the launcher's setting.
    RunExternals::ResultFlowShowResult = [] { ResultFlow::ShowResult(); };
    ResultNeighbours::StartLivesClock = [] {
        GameHud::LivesClockUtilsInitialize();
        GameHud::SetGetLivesAppearing();
    };
    // The shop's daily shield video, offered by the overlay and the result page.
    ResultNeighbours::ShieldVideoDailyFlag = [] { return ShoppingViewModule::GetDailyShowFlag(); };
    // Reads the same flag as the hook above, so the overlay and the result page agree on whether
    // the offer is open.
    MainViewModule::DailyShieldOfferOpen = [] { return ShoppingViewModule::GetDailyShowFlag(); };
    // With no overlay found the request is dropped, not kept for later.
    RunExternals::SetRunButtonsActive = [](bool active) {
        if (auto* overlay = Singleton<ViewModuleManager>::GetInstance().GetView<MainViewModule>("MainViewModule")) {
            overlay->SetRunButtonsActive(active);
        }
    };
    ResultNeighbours::HasBoughtAllSaleItems = [] { return CorvaneSaleDataModule::HasBoughtAllSaleItems(); };
    ResultNeighbours::IsMoreGames = [] {
        const GameLaunger* launcher = GameLaunger::m_gameLaunger.Get();
        return launcher != nullptr && launcher->isMoreGames;
    };
}

}  // namespace game
