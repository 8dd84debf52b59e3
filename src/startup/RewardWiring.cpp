/*
 * Links the welfare offer and the level rewards to the run, the launcher and the result page. The
 * run's questions go to the welfare data module, which in turn asks the launcher and the fragment
 * store through hooks set here. The level reward popup is requested by an event, so the result
 * page needs no pointer to it.
 */
#include "startup/RewardWiring.h"

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/rewards/LevelRewardDataModule.h"
#include "meta/rewards/StartWelfareDataModule.h"
#include "meta/rewards/StartWelfareViewModule.h"
#include "run/RunExternals.h"
#include "startup/GameLaunger.h"
#include "pages/result/ResultNeighbours.h"

namespace game {
namespace {

StartWelfareDataModule* Welfare() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<StartWelfareDataModule>("StartWelfareDataModule");
}

}  // namespace

void InstallRewardWiring() {
    StartWelfareDataModule::IsNewUser = [] { return GameLaunger::m_Is_New_User; };
    StartWelfareDataModule::RoleFragTrialPending = [] {
        const auto* store =
            Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>("RoleFragCollectDataModule");
        // Only OutOfTest counts as a pending trial; a missing store means none.
        return store != nullptr && store->mOpenType == RoleFragOpenType::OutOfTest;
    };
    RunExternals::StartWelfareMayShow = [] {
        const StartWelfareDataModule* welfare = Welfare();
        return welfare != nullptr && welfare->MayShow();
    };
    RunExternals::StartWelfareMayShowWithoutVideo = [] {
        const StartWelfareDataModule* welfare = Welfare();
        return welfare != nullptr && welfare->MayShowWithoutVideo();
    };
    RunExternals::StartWelfareAdvanceCounter = [] {
        if (StartWelfareDataModule* welfare = Welfare()) {
            welfare->AdvanceStartCounter();
        }
    };
    RunExternals::StartWelfareSetOpenTypeOther = [] {
        // The open type is set on an existing page only; if the registry has none, the request is
        // dropped.
        if (auto* page = Singleton<ViewModuleManager>::GetInstance().GetView<StartWelfareViewModule>(
                "StartWelfareViewModule")) {
            page->m_openType = StartWelfareViewModule::EOpenType::other;
        }
    };
    ResultNeighbours::RequestLevelReward = [](int32_t openType) {
        // The cast does not check its range, so callers must pass the number of a real EOpenType
        // value.
        const auto type = static_cast<LevelRewardOpenParams::EOpenType>(openType);
        Singleton<EventDispatcher>::GetInstance().Dispatch(
            EventMessage(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW, LevelRewardOpenParams(type)));
    };
}

}  // namespace game
