/*
 * Runs the module registrar once against the process-wide managers and checks what it leaves
 * there: data modules, views, event subscriptions and the two states. The key lists are compared
 * with fixed order tables, and the same order is then used to judge the handler list of each
 * event. The main test is one long sequence, because a state change is tried before registration
 * and repeated after it. It ends by undoing the menu's subscriptions and the preference store,
 * since both are shared by the whole process.
 */
#include "startup/ModuleRegistrar.h"

#include <gtest/gtest.h>

#include "ball/BallManager.h"
#include "ball/props/PropsDataModule.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/GameDateModule.h"
#include "framework/GameState.h"
#include "framework/MenuState.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "persistence/LanguageDataModule.h"
#include "persistence/PlayerDataModule.h"

namespace game {
namespace {

// Records the id of each event it receives. It is subscribed after the modules, so it also shows
// that a dispatch gets past the language module to a later listener.
class LateHandler : public IEventHandler {
public:
    void HandleEvent(const EventMessage& message) override { seen.push_back(message.id); }
    std::vector<int32_t> seen;
};

// The launch order of every data module and view module.
const std::vector<std::string> kDataModuleOrder = {"HomePageDataModule",
                                                   "LumbrelDataModule",
                                                   "GameDateModule",
                                                   "PlayerDataModule",
                                                   "LanguageDataModule",
                                                   "LoginDataModule",
                                                   "PropsDataModule",
                                                   "LevelListDataModule",
                                                   "LotteryDataModule",
                                                   "BallDataModule",
                                                   "ResultWelfareDataModule",
                                                   "StartWelfareDataModule",
                                                   "LocalLumbrelDataModule",
                                                   "PresentGiftDataModule",
                                                   "ResultDataModule",
                                                   "RoleFragCollectDataModule",
                                                   "RecommendLevelDataModule",
                                                   "LevelRewardDataModule",
                                                   "ArchivePointResurrectionDataModule",
                                                   "InSituResurrectionDataModule",
                                                   "LevelInformationDataModule",
                                                   "ReceiveUnlockLevelFragDataModule",
                                                   "ClimbingTowerDataModule",
                                                   "CorvaneSaleDataModule",
                                                   "UnlockDataModule",
                                                   "PlayPackageDataModule",
                                                   "ShopDataModule",
                                                   "BuyDiamondDataModule",
                                                   "LevelSetDataModule"};

// The position in this table matters, not only membership: the test compares it element by element
// with the manager's keys, so a view that is added, dropped or moved in the registrar needs the
// same change here.
const std::vector<std::string> kViewModuleOrder = {"LoadingViewModule",
                                                   "MainViewModule",
                                                   "LoginViewModule",
                                                   "SettingsViewModule",
                                                   "SelectLanguageViewModule",
                                                   "TopViewModule",
                                                   "PromptViewModule",
                                                   "TutorialViewModule",
                                                   "ProcessingViewModule",
                                                   "DialogViewModule",
                                                   "DialogYesViewModule",
                                                   "ShoppingViewModule",
                                                   "UnlockViewModule",
                                                   "RedeemViewModule",
                                                   "RewardLevelGuideViewModule",
                                                   "ResumeProgressViewModule",
                                                   "ShareViewModule",
                                                   "LevelListViewModule",
                                                   "DownLoadViewModule",
                                                   "DialogAllScreenTipsViewModule",
                                                   "ResultWelfareViewModule",
                                                   "StartWelfareViewModule",
                                                   "LocalLumbrelViewModule",
                                                   "PresentGiftViewModule",
                                                   "ReceiveCollectionRewardViewModule",
                                                   "FirstCollectFragUI",
                                                   "ResultNormalViewModule",
                                                   "ResultDoubleRewardViewModule",
                                                   "ResultCountDownViewModule",
                                                   "ResultLevelViewModule",
                                                   "FragPopUpViewModule",
                                                   "SpringSaleViewModule",
                                                   "RoleFragCollectViewModule",
                                                   "RedeemPresentViewModule",
                                                   "ToastViewModule",
                                                   "ArchivingPopViewModule",
                                                   "RecommendLevelViewModule",
                                                   "LevelRewardViewModule",
                                                   "ArchivePointResurrectionViewModule",
                                                   "InSituResurrectionViewModule",
                                                   "PurchaseSuperHeartViewModule",
                                                   "PurchaseInfiniteBallViewModule",
                                                   "LevelInformationFlowViewModule",
                                                   "TicketsUseUpViewModule",
                                                   "ReceiveUnlockLevelFragViewModule",
                                                   "ClimbingTowerViewModule",
                                                   "FillHealthViewModule",
                                                   "ClimbTowerViewModule",
                                                   "CorvaneSaleViewModule",
                                                   "PlayPackageViewModule",
                                                   "ExperienceRuleViewModule",
                                                   "AccumulateUnlockViewModule",
                                                   "BuyDiamondViewModule",
                                                   "BuyDiamondSuccessViewModule",
                                                   "LevelSetViewModule",
                                                   "GetRoleDialogViewModule"};

// True when every registered name is in the table, each once, in the table's order.
bool InTableOrder(const std::vector<std::string>& registered, const std::vector<std::string>& table) {
    // The search resumes just after the last match and never goes back, which is what rejects
    // swaps and repeats. With the table A, B, C, the input A, C matches at 0 and then at 2. For C,
    // A the first match leaves nothing to search, so A is not found.
    auto from = table.begin();
    for (const std::string& name : registered) {
        from = std::find(from, table.end(), name);
        // Reaching the end covers both an unknown name and a name that lies before the current
        // position. Returning here also keeps the increment below from stepping past the end.
        if (from == table.end()) {
            return false;
        }
        ++from;
    }
    // Gaps are allowed, so a shorter list passes, and so does an empty one. Callers that need the
    // full table must compare for equality as well.
    return true;
}

// Compares addresses, so it finds this very handler object and not merely another one of the same
// type.
bool Contains(const std::vector<IEventHandler*>& handlers, const IEventHandler* handler) {
    return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
}

// Tests the helper itself, because an order check that accepted everything would make the registry
// test below pass without proving anything.
TEST(ModuleRegistrarTest, InTableOrderRejectsStrangersRepeatsAndSwaps) {
    const std::vector<std::string> table = {"A", "B", "C"};
    EXPECT_TRUE(InTableOrder({"A", "C"}, table));
    EXPECT_FALSE(InTableOrder({"C", "A"}, table));
    EXPECT_FALSE(InTableOrder({"A", "A"}, table));
    EXPECT_FALSE(InTableOrder({"A", "X"}, table));
}

// The registrar fills the process-wide registries once, as the launcher does.
TEST(ModuleRegistrarTest, RegistersTheBuiltDataModulesInOrderAndSubscribesThem) {
    // The store must be in place before RegisterAll, since modules write preferences when they
    // handle events; the two keys checked further down are read back from it.
    engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
    ModuleRegistrar& registrar = Singleton<ModuleRegistrar>::GetInstance();
    registrar.ChangeState("MenuState");  // nothing registered yet: nothing happens
    // Asking for a state that is not stored is tolerated and does not make that name current.
    EXPECT_FALSE(registrar.IsCurrentState("MenuState"));
    registrar.RegisterAll();
    // Registration fills the existing singleton; the reference taken before it still names the
    // same object.
    EXPECT_EQ(&registrar, &Singleton<ModuleRegistrar>::GetInstance());

    DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
    EXPECT_TRUE(InTableOrder(modules.Keys(), kDataModuleOrder));
    // The order check above would accept a list with modules left out; equality closes that gap.
    EXPECT_EQ(modules.Keys(), kDataModuleOrder);  // every one, none missing
    for (const char* built : {"LumbrelDataModule", "GameDateModule", "PlayerDataModule", "LanguageDataModule",
                              "LocalLumbrelDataModule"}) {
        EXPECT_NE(std::find(modules.Keys().begin(), modules.Keys().end(), built), modules.Keys().end())
            << built;
    }
    EXPECT_NE(modules.GetModule<LanguageDataModule>("LanguageDataModule"), nullptr);
    // Lookup goes by the registered key. Neither a name outside the table nor the class name
    // BallManager finds a module.
    EXPECT_EQ(modules.GetModule<PlayerDataModule>("MainDataModule"), nullptr);
    EXPECT_EQ(modules.GetModule<PlayerDataModule>("BallManager"), nullptr);
    EXPECT_NE(modules.GetModule<game::BallManager>("BallDataModule"), nullptr);  // its name differs from its class
    EXPECT_NE(modules.GetModule<game::PropsDataModule>("PropsDataModule"), nullptr);

    ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
    EXPECT_TRUE(InTableOrder(views.Keys(), kViewModuleOrder));
    EXPECT_EQ(views.Keys(), kViewModuleOrder);  // every one, the leaderboards left out
    // Opening a view that was never registered must be harmless: it does not count as open and has
    // no object.
    views.OpenView("LeaderboardViewModule");
    EXPECT_FALSE(views.IsViewOpen("LeaderboardViewModule"));
    EXPECT_EQ(views.GetViewObject("LeaderboardViewModule"), nullptr);

    // Where several modules handle one event, they handle it in the registrar's order: every
    // data module before every view, each group in its table's order.
    std::vector<const IEventHandler*> order;
    // Builds one combined ranking, data modules first and views after them. With 29 data modules,
    // LanguageDataModule has place 4 and the first view, LoadingViewModule, has place 29. The
    // pointers are only compared; the managers keep ownership.
    for (const std::string& name : modules.Keys()) {
        order.push_back(modules.Get(name).get());
    }
    for (const std::string& name : views.Keys()) {
        order.push_back(views.Get(name).get());
    }
    EventDispatcher& events = Singleton<EventDispatcher>::GetInstance();
    int32_t shared = 0;
    for (const int32_t id : events.Keys()) {
        std::vector<size_t> places;
        for (const IEventHandler* handler : events.Get(id)) {
            // Turns each handler into its place in the ranking. Handlers that are not modules have
            // no place and are skipped, so they cannot disturb the order check.
            const auto at = std::find(order.begin(), order.end(), handler);
            if (at != order.end()) {
                places.push_back(static_cast<size_t>(at - order.begin()));
            }
        }
        // Counts events with at least two ranked handlers. With none or one, the sorted check
        // below holds trivially and proves nothing.
        shared += places.size() > 1 ? 1 : 0;
        // The places must not decrease along the handler list: 4, 29 is accepted, while 29, 4
        // means a view is called before a data module.
        EXPECT_TRUE(std::is_sorted(places.begin(), places.end())) << "event " << id << " reaches its modules out of order";
    }
    // Guards against an empty proof: without enough shared events, the loop above could pass
    // without comparing any order.
    EXPECT_GT(shared, 5);  // CC_ON_GAMEPLAY_START, CC_REFRESH_LANGUAGE, ...

    // A handler added after registration runs after the language module has stored the index.
    LateHandler late;
    EventDispatcher& dispatcher = Singleton<EventDispatcher>::GetInstance();
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_LANGUAGE, &late);
    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_LANGUAGE, 7));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Chosen Language"), 7);
    // The list holds event ids, not payloads: the 0 is the id of CC_REFRESH_LANGUAGE, while the 7
    // went to the preferences. A single entry also shows that the handler was called exactly once.
    EXPECT_EQ(late.seen, std::vector<int32_t>{0});
    // The dispatcher holds a raw pointer to this local object, so it must be removed before the
    // test returns, or a later dispatch would call a destroyed handler.
    dispatcher.RemoveListener(LocalMessageType::CC_REFRESH_LANGUAGE, &late);

    dispatcher.Dispatch(EventMessage(LocalMessageType::CC_REFRESH_TIME));
    // Only the presence of the key is checked, not the stored value.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GetLastLoginTime"));

    // The two states, menu first, stored but neither entered nor current.
    EXPECT_EQ(registrar.Keys(), (std::vector<std::string>{"MenuState", "GameState"}));
    auto* menu = registrar.GetState<MenuState>("MenuState");
    // Stops the test on null, because the pointer is dereferenced at the end to leave the state.
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(registrar.GetState<GameState>("GameState"), nullptr);
    EXPECT_FALSE(registrar.IsCurrentState("MenuState"));
    EXPECT_FALSE(registrar.IsCurrentState("GameState"));
    // Storing a state must not subscribe it. This is the counterpart of the check after
    // ChangeState, and shows that entering the menu is what adds the listener.
    EXPECT_FALSE(Contains(dispatcher.Get(static_cast<int32_t>(LocalMessageType::CC_REFRESH_GAMETYPE)), menu));

    // The same call as before registration now enters the menu, which subscribes.
    registrar.ChangeState("MenuState");
    EXPECT_TRUE(registrar.IsCurrentState("MenuState"));
    EXPECT_TRUE(Contains(dispatcher.Get(static_cast<int32_t>(LocalMessageType::CC_REFRESH_GAMETYPE)), menu));
    EXPECT_TRUE(Contains(dispatcher.Get(static_cast<int32_t>(LocalMessageType::CC_REFRESH_MISUSE)), menu));
    menu->Exit();  // leave the process-wide dispatcher as other tests expect it
    // Takes the test's memory store out again, so that its values do not reach later tests in this
    // process.
    engine::PlayerPrefs::SetBackend(nullptr);
}

}  // namespace
}  // namespace game
