/*
 * Builds the game's data modules, views and states and hands them to their owners: data modules to
 * DataModuleManager, views to ViewModuleManager, states to the state machine this class derives
 * from. RegisterAll runs the three steps in that order, so the data modules are in place when the
 * first view is constructed, and both are when the states are. While the views are registered,
 * AddView also notes which of them name an object template, and ViewTemplates gives that list out.
 * The sequence of the calls is behaviour, not layout, because it decides who handles an event
 * first.
 */
#include "startup/ModuleRegistrar.h"

#include <memory>

#include "ball/BallManager.h"
#include "ball/props/PropsDataModule.h"
#include "framework/DataModuleManager.h"
#include "framework/GameDateModule.h"
#include "framework/GameState.h"
#include "framework/MenuState.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelInformationDataModule.h"
#include "level/LevelListDataModule.h"
#include "level/LevelSetDataModule.h"
#include "level/LoginDataModule.h"
#include "level/UnlockDataModule.h"
#include "meta/events/ClimbTowerViewModule.h"
#include "meta/events/ClimbingTowerDataModule.h"
#include "meta/events/ClimbingTowerViewModule.h"
#include "meta/events/FirstCollectFragUI.h"
#include "meta/events/LotteryDataModule.h"
#include "meta/events/PresentGiftDataModule.h"
#include "meta/events/PresentGiftViewModule.h"
#include "meta/events/ReceiveCollectionRewardViewModule.h"
#include "meta/events/RedeemViewModule.h"
#include "meta/fragments/FragPopUpViewModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/fragments/RoleFragCollectViewModule.h"
#include "meta/rewards/LevelRewardDataModule.h"
#include "meta/rewards/LevelRewardViewModule.h"
#include "meta/rewards/ReceiveUnlockLevelFragViewModule.h"
#include "meta/rewards/RedeemPresentViewModule.h"
#include "meta/rewards/StartWelfareDataModule.h"
#include "meta/rewards/StartWelfareViewModule.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "meta/shop/BuyDiamondSuccessViewModule.h"
#include "meta/shop/BuyDiamondViewModule.h"
#include "meta/shop/CorvaneSaleDataModule.h"
#include "meta/shop/CorvaneSaleViewModule.h"
#include "meta/shop/FillHealthViewModule.h"
#include "meta/shop/GetRoleDialogViewModule.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "meta/shop/PlayPackageViewModule.h"
#include "meta/shop/PurchaseInfiniteBallViewModule.h"
#include "meta/shop/ShopDataModule.h"
#include "meta/shop/ShoppingViewModule.h"
#include "meta/shop/SpringSaleViewModule.h"
#include "meta/social/ShareViewModule.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/PlayerDataModule.h"
#include "platform/LumbrelDataModule.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/InSituResurrectionDataModule.h"
#include "ui/framework/DialogViewModule.h"
#include "ui/framework/DownLoadViewModule.h"
#include "ui/framework/LoadingViewModule.h"
#include "ui/framework/ProcessingViewModule.h"
#include "ui/framework/PromptViewModule.h"
#include "ui/framework/ToastViewModule.h"
#include "ui/framework/TopViewModule.h"
#include "pages/home/HomePageDataModule.h"
#include "pages/home/LocalLumbrelViewModule.h"
#include "pages/home/LoginViewModule.h"
#include "pages/home/RewardLevelGuideViewModule.h"
#include "pages/home/SettingsViewModule.h"
#include "pages/ingame/ArchivePointResurrectionViewModule.h"
#include "pages/ingame/ArchivingPopViewModule.h"
#include "pages/ingame/InSituResurrectionViewModule.h"
#include "pages/ingame/MainViewModule.h"
#include "pages/ingame/PurchaseSuperHeartViewModule.h"
#include "pages/ingame/ResumeProgressViewModule.h"
#include "pages/ingame/TutorialViewModule.h"
#include "pages/levels/AccumulateUnlockViewModule.h"
#include "pages/levels/ExperienceRuleViewModule.h"
#include "pages/levels/LevelInformationFlowViewModule.h"
#include "pages/levels/LevelListViewModule.h"
#include "pages/levels/LevelSetViewModule.h"
#include "pages/levels/TicketsUseUpViewModule.h"
#include "pages/levels/UnlockViewModule.h"
#include "ui/framework/SelectLanguageViewModule.h"
#include "pages/recommend/RecommendLevelDataModule.h"
#include "pages/recommend/RecommendLevelViewModule.h"
#include "pages/result/ResultCountDownViewModule.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultDoubleRewardViewModule.h"
#include "pages/result/ResultLevelViewModule.h"
#include "pages/result/ResultNormalViewModule.h"
#include "pages/result/ResultWelfareDataModule.h"
#include "pages/result/ResultWelfareViewModule.h"

namespace game {

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other globals, and references to it stay valid until the program ends.
std::vector<ModuleRegistrar::ViewTemplate>& Templates() {
    static std::vector<ModuleRegistrar::ViewTemplate> templates;
    return templates;
}

// Handles one view type from construction to registration. The layer and mutex group are fixed
// here, so a view that needs others has to be registered by a call of its own.
template <class T>
void AddView(ViewModuleManager& views) {
    auto view = std::make_shared<T>();
    // The test is made at compile time for each view type: a type without an accessible kTemplate
    // drops the branch and still compiles. A misspelt constant therefore gives no error; the view
    // is just absent from the list. A constant inherited from a base class counts as well.
    if constexpr (requires { T::kTemplate; }) {
        // Must come before the move below, which leaves the view pointer null. The entry holds its
        // own strings, so it does not depend on the view's lifetime.
        Templates().push_back({view->GetName(), T::kTemplate});
    }
    views.RegisterView(std::move(view), ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
}

}  // namespace

// Empty until RegisterViewModules has run. The reference always names the same vector, but a new
// registration pass replaces its elements, so don't keep pointers to single entries across one.
const std::vector<ModuleRegistrar::ViewTemplate>& ModuleRegistrar::ViewTemplates() {
    return Templates();
}

// Keep the order of the three steps: constructors and subscriptions in a later step may count on
// the earlier ones. With views first, a view would handle a shared event before the data it shows
// had been updated.
void ModuleRegistrar::RegisterAll() {
    RegisterDataModules();
    RegisterViewModules();
    RegisterStates();
}

// Each module is registered, and so subscribed, before the next one is created: registration
// order is handler order, so data modules act before views on a shared event.
void ModuleRegistrar::RegisterDataModules() {
    // No pointer to a module is kept here, so a module lives on through what the manager holds. An
    // argument is constructed before its RegisterModule call runs, so a module's constructor can
    // find the modules above it but neither itself nor those below. ShopDataModule, number 27, can
    // look up the 26 before it and not BuyDiamondDataModule, number 28. Adding a module at the end
    // keeps the existing handler order; inserting one in the middle shifts the modules after it
    // and their numbers.
    DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
    modules.RegisterModule(std::make_shared<HomePageDataModule>());  // 1
    modules.RegisterModule(std::make_shared<LumbrelDataModule>());   // 2
    modules.RegisterModule(std::make_shared<GameDateModule>());      // 3
    // Position matters for shared events: if this module and ResultDataModule, number 15, both
    // handle one, the player's data acts first.
    modules.RegisterModule(std::make_shared<PlayerDataModule>());    // 4
    modules.RegisterModule(std::make_shared<LanguageDataModule>());  // 5
    // The content hooks in LayerHooks.cpp find this module by the name "LoginDataModule"; while
    // that lookup gives null, they report empty level lists and ignore flag changes.
    modules.RegisterModule(std::make_shared<LoginDataModule>());             // 6
    modules.RegisterModule(std::make_shared<PropsDataModule>());             // 7
    modules.RegisterModule(std::make_shared<LevelListDataModule>());         // 8
    modules.RegisterModule(std::make_shared<LotteryDataModule>());           // 9
    // The one module here whose class name differs from its registered name, so look it up by the
    // quoted name and not by the class.
    modules.RegisterModule(std::make_shared<BallManager>());                 // 10 "BallDataModule"
    modules.RegisterModule(std::make_shared<ResultWelfareDataModule>());     // 11
    modules.RegisterModule(std::make_shared<StartWelfareDataModule>());      // 12
    // A different class from LumbrelDataModule, number 2; both are registered. No header of its
    // own name is included above, so it comes in through another one.
    modules.RegisterModule(std::make_shared<LocalLumbrelDataModule>());      // 13
    modules.RegisterModule(std::make_shared<PresentGiftDataModule>());       // 14
    modules.RegisterModule(std::make_shared<ResultDataModule>());            // 15
    modules.RegisterModule(std::make_shared<RoleFragCollectDataModule>());   // 16
    modules.RegisterModule(std::make_shared<RecommendLevelDataModule>());    // 17
    modules.RegisterModule(std::make_shared<LevelRewardDataModule>());       // 18
    modules.RegisterModule(std::make_shared<ArchivePointResurrectionDataModule>());  // 19
    modules.RegisterModule(std::make_shared<InSituResurrectionDataModule>());        // 20
    modules.RegisterModule(std::make_shared<LevelInformationDataModule>());  // 21
    // Also has no header of its own name in the list above; keep that in mind before removing an
    // include that seems to serve a view alone.
    modules.RegisterModule(std::make_shared<ReceiveUnlockLevelFragDataModule>());  // 22
    modules.RegisterModule(std::make_shared<ClimbingTowerDataModule>());     // 23
    modules.RegisterModule(std::make_shared<CorvaneSaleDataModule>());       // 24
    modules.RegisterModule(std::make_shared<UnlockDataModule>());            // 25
    modules.RegisterModule(std::make_shared<PlayPackageDataModule>());       // 26
    modules.RegisterModule(std::make_shared<ShopDataModule>());              // 27
    modules.RegisterModule(std::make_shared<BuyDiamondDataModule>());        // 28
    modules.RegisterModule(std::make_shared<LevelSetDataModule>());          // 29
}

// The 56 view modules, in this order, each on VL_NORMAL in NONE_MUTEX, so that no view ever
// closes another through a group: LoadingViewModule, MainViewModule, LoginViewModule,
// SettingsViewModule, SelectLanguageViewModule, TopViewModule, PromptViewModule,
// TutorialViewModule, ProcessingViewModule, DialogViewModule, DialogYesViewModule,
// ShoppingViewModule, UnlockViewModule, RedeemViewModule, RewardLevelGuideViewModule,
// ResumeProgressViewModule, ShareViewModule, LevelListViewModule, DownLoadViewModule,
// DialogAllScreenTipsViewModule, ResultWelfareViewModule, StartWelfareViewModule,
// LocalLumbrelViewModule, PresentGiftViewModule, ReceiveCollectionRewardViewModule,
// FirstCollectFragUI, ResultNormalViewModule, ResultDoubleRewardViewModule,
// ResultCountDownViewModule, ResultLevelViewModule, FragPopUpViewModule, SpringSaleViewModule,
// RoleFragCollectViewModule, RedeemPresentViewModule, ToastViewModule, ArchivingPopViewModule,
// RecommendLevelViewModule, LevelRewardViewModule, ArchivePointResurrectionViewModule,
// InSituResurrectionViewModule, PurchaseSuperHeartViewModule, PurchaseInfiniteBallViewModule,
// LevelInformationFlowViewModule, TicketsUseUpViewModule, ReceiveUnlockLevelFragViewModule,
// ClimbingTowerViewModule, FillHealthViewModule, ClimbTowerViewModule, CorvaneSaleViewModule,
// PlayPackageViewModule, ExperienceRuleViewModule, AccumulateUnlockViewModule,
// BuyDiamondViewModule, BuyDiamondSuccessViewModule, LevelSetViewModule, GetRoleDialogViewModule.
void ModuleRegistrar::RegisterViewModules() {
    // The same rule holds among the views as among the data modules: the one registered earlier
    // handles a shared event earlier. A new view is best added as number 57, with the list and the
    // count above brought up to date.
    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    // Starts the list anew, so that a second pass would not enter each template twice.
    Templates().clear();
    AddView<LoadingViewModule>(views);              // 1
    // LayerHooks.cpp looks this view up by the name "MainViewModule" to switch the run's buttons,
    // so the name it reports has to stay the same.
    AddView<MainViewModule>(views);                 // 2
    AddView<LoginViewModule>(views);                // 3
    AddView<SettingsViewModule>(views);             // 4
    AddView<SelectLanguageViewModule>(views);       // 5
    AddView<TopViewModule>(views);                  // 6
    AddView<PromptViewModule>(views);               // 7
    AddView<TutorialViewModule>(views);             // 8
    AddView<ProcessingViewModule>(views);           // 9
    AddView<DialogViewModule>(views);               // 10
    // Declared in a header that does not bear its name, as is DialogAllScreenTipsViewModule,
    // number 20.
    AddView<DialogYesViewModule>(views);            // 11
    AddView<ShoppingViewModule>(views);             // 12
    AddView<UnlockViewModule>(views);               // 13
    AddView<RedeemViewModule>(views);               // 14
    AddView<RewardLevelGuideViewModule>(views);     // 15
    AddView<ResumeProgressViewModule>(views);       // 16
    AddView<ShareViewModule>(views);                // 17
    AddView<LevelListViewModule>(views);            // 18
    AddView<DownLoadViewModule>(views);             // 19
    AddView<DialogAllScreenTipsViewModule>(views);  // 20
    AddView<ResultWelfareViewModule>(views);        // 21
    AddView<StartWelfareViewModule>(views);         // 22
    AddView<LocalLumbrelViewModule>(views);         // 23
    AddView<PresentGiftViewModule>(views);          // 24
    AddView<ReceiveCollectionRewardViewModule>(views);  // 25
    // A view like the others despite its name: it goes through the same AddView and gets the same
    // layer and group.
    AddView<FirstCollectFragUI>(views);             // 26
    AddView<ResultNormalViewModule>(views);         // 27
    AddView<ResultDoubleRewardViewModule>(views);   // 28
    // The HUD's lives clock is taken from this page through the GetLivesClock hook, by the name
    // "ResultCountDownViewModule".
    AddView<ResultCountDownViewModule>(views);      // 29
    AddView<ResultLevelViewModule>(views);          // 30
    AddView<FragPopUpViewModule>(views);            // 31
    AddView<SpringSaleViewModule>(views);           // 32
    AddView<RoleFragCollectViewModule>(views);      // 33
    AddView<RedeemPresentViewModule>(views);        // 34
    AddView<ToastViewModule>(views);                // 35
    AddView<ArchivingPopViewModule>(views);         // 36
    AddView<RecommendLevelViewModule>(views);       // 37
    AddView<LevelRewardViewModule>(views);          // 38
    AddView<ArchivePointResurrectionViewModule>(views);  // 39
    AddView<InSituResurrectionViewModule>(views);        // 40
    AddView<PurchaseSuperHeartViewModule>(views);        // 41
    AddView<PurchaseInfiniteBallViewModule>(views);  // 42
    AddView<LevelInformationFlowViewModule>(views);  // 43
    // Its open state is a static field that the result page's hook writes, so that state can be
    // set without reaching this instance.
    AddView<TicketsUseUpViewModule>(views);         // 44
    AddView<ReceiveUnlockLevelFragViewModule>(views);  // 45
    // Not to be confused with ClimbTowerViewModule, number 48: the names are close, but they are
    // two classes and both are needed.
    AddView<ClimbingTowerViewModule>(views);        // 46
    AddView<FillHealthViewModule>(views);           // 47
    AddView<ClimbTowerViewModule>(views);           // 48
    AddView<CorvaneSaleViewModule>(views);          // 49
    AddView<PlayPackageViewModule>(views);          // 50
    AddView<ExperienceRuleViewModule>(views);       // 51
    AddView<AccumulateUnlockViewModule>(views);     // 52
    AddView<BuyDiamondViewModule>(views);           // 53
    AddView<BuyDiamondSuccessViewModule>(views);    // 54
    AddView<LevelSetViewModule>(views);             // 55
    // Last in the order, so on an event shared with other views this one acts after the 55 before
    // it.
    AddView<GetRoleDialogViewModule>(views);        // 56
}

// Registering stores a state under its name; it neither enters one nor makes one current.
void ModuleRegistrar::RegisterStates() {
    // RegisterState comes from AppStateMachine, so the states are stored in this very object.
    // RegisterAll must therefore run on the singleton that the game uses as its state machine; on
    // another instance the modules would still reach their shared managers, but the states would
    // not reach the game.
    RegisterState(std::make_shared<MenuState>());
    RegisterState(std::make_shared<GameState>());
}

}  // namespace game
