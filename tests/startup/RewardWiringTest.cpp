/*
 * Checks that InstallRewardWiring ties the run's welfare hooks and the result pages' level reward
 * request to the modules that answer them. The fixture finds or makes those modules, installs the
 * wiring and keeps plain pointers to them. The tests then act through a hook and look at the
 * module, or change the module and ask the hook.
 */
#include "startup/RewardWiring.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelExternals.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/rewards/LevelRewardViewModule.h"
#include "meta/rewards/StartWelfareDataModule.h"
#include "run/RunExternals.h"
#include "support/StoreFixture.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

// The registrar's modules when an earlier test registered them (they stay subscribed), else
// new ones, taken back at the end.
class RewardWiringTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        welfare = Take<StartWelfareDataModule>("StartWelfareDataModule");
        fragments = Take<RoleFragCollectDataModule>("RoleFragCollectDataModule");
        ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
        popup = views.GetView<LevelRewardViewModule>("LevelRewardViewModule");
        if (popup == nullptr) {
            auto made = std::make_shared<LevelRewardViewModule>();
            popup = made.get();
            views.RegisterView(made, ViewLayer::VL_NORMAL, MutexType::NONE_MUTEX);
            // Only objects made here are listed, so TearDown leaves the registrar's own modules
            // subscribed.
            added.push_back(made.get());
            addedView = true;
        }
        InstallRewardWiring();
    }
    // Listeners are removed while the objects still exist. Removing a module or view first could
    // free it and leave a dangling pointer in the list and in the dispatcher.
    void TearDown() override {
        EventDispatcher& events = Singleton<EventDispatcher>::GetInstance();
        for (IEventHandler* handler : added) {
            // Sweeps ids 0 to 100 inclusive, so the fixture need not know which events a module
            // listens to. A module listening to an id above 100 would need a wider range.
            for (int32_t id = 0; id <= 100; ++id) {
                events.RemoveListener(id, handler);
            }
        }
        for (const std::string& name : addedModules) {
            Singleton<DataModuleManager>::GetInstance().Remove(name);
        }
        if (addedView) {
            Singleton<ViewModuleManager>::GetInstance().Remove("LevelRewardViewModule");
        }
        RunExternals::ResetForTests();
        ResultNeighbours::ResetForTests();
        // The welfare test makes this hook answer true; left in place, it would make later tests
        // look like tower runs.
        LevelExternals::IsTowerRun = nullptr;
        StoreFixture::TearDown();
    }
    // Returns the registered module or registers a new one; the caller does not own the result.
    // The name must be the one the module registers under, since RegisterModule is not given it,
    // while the lookup and the later Remove rely on it.
    template <class T>
    T* Take(const std::string& name) {
        DataModuleManager& modules = Singleton<DataModuleManager>::GetInstance();
        if (T* found = modules.GetModule<T>(name)) {
            return found;
        }
        auto made = std::make_shared<T>();
        modules.RegisterModule(made);
        added.push_back(made.get());
        addedModules.push_back(name);
        return made.get();
    }

    StartWelfareDataModule* welfare = nullptr;
    RoleFragCollectDataModule* fragments = nullptr;
    LevelRewardViewModule* popup = nullptr;
    std::vector<IEventHandler*> added;
    std::vector<std::string> addedModules;
    bool addedView = false;
};

// The run's pre-start checks are the welfare module's, which reads the tower run and the
// fragment store's pending trial page; its counter is the one the run advances.
TEST_F(RewardWiringTest, TheRunsWelfareChecksAreTheWelfareModules) {
    ASSERT_TRUE(RunExternals::StartWelfareMayShowWithoutVideo);
    EXPECT_TRUE(RunExternals::StartWelfareMayShowWithoutVideo());
    RunExternals::StartWelfareAdvanceCounter();
    EXPECT_EQ(welfare->StartCount(), 1);
    // One blocking condition at a time: the trial page is set back to None before the tower run is
    // switched on, so each false has a single cause.
    fragments->mOpenType = RoleFragOpenType::OutOfTest;
    EXPECT_FALSE(RunExternals::StartWelfareMayShowWithoutVideo());
    fragments->mOpenType = RoleFragOpenType::None;
    LevelExternals::IsTowerRun = [] { return true; };
    EXPECT_FALSE(RunExternals::StartWelfareMayShowWithoutVideo());
}

TEST_F(RewardWiringTest, TheResultPagesRequestOfTheLevelRewardReachesThePopup) {
    // Starts from values unlike the expected ones, so leftovers cannot pass: ClimbTower and 4 must
    // become Level and 0.
    popup->m_openType = LevelRewardOpenParams::EOpenType::ClimbTower;
    popup->m_openValue = 4;
    ResultNeighbours::RequestLevelReward(0);
    EXPECT_EQ(popup->m_openType, LevelRewardOpenParams::EOpenType::Level);
    EXPECT_EQ(popup->m_openValue, 0);
}

}  // namespace
}  // namespace game
