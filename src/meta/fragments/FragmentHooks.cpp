/*
 * Fills three static callbacks, one on the ball display and two on the run, that reach the
 * role-fragment page and store by name. Each callback looks its module up when it is called, so
 * installing them does not need either module to exist yet.
 */
#include "meta/fragments/FragmentHooks.h"

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/fragments/RoleFragCollectViewModule.h"
#include "framework/ViewModuleManager.h"
#include "ball/display/DisplayBallMono.h"
#include "run/RunExternals.h"

namespace game {
namespace {

RoleFragCollectDataModule* Store() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<RoleFragCollectDataModule>(
        "RoleFragCollectDataModule");
}

}  // namespace

void InstallFragmentHooks() {
    DisplayBallMono::FindPage = []() -> IDisplayBallPage* {
        return Singleton<ViewModuleManager>::GetInstance().GetView<RoleFragCollectViewModule>("RoleFragCollectViewModule");
    };
    // The open type crosses as a plain int32_t, and without a store the answer is the value of
    // None.
    RunExternals::RoleFragPendingOpenType = [] {
        const RoleFragCollectDataModule* store = Store();
        return static_cast<int32_t>(store == nullptr ? RoleFragOpenType::None : store->mOpenType);
    };
    RunExternals::SetRoleFragPendingOpenType = [](int32_t type) {
        if (RoleFragCollectDataModule* store = Store()) {
            store->mOpenType = static_cast<RoleFragOpenType>(type);
        }
    };
}

}  // namespace game
