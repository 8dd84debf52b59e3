#include "pages/result/ResultHooks.h"

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/ViewModuleManager.h"
#include "platform/ADUtils.h"
#include "run/BackKey.h"
#include "pages/result/ResultDoubleRewardViewModule.h"
#include "pages/result/ResultWelfareDataModule.h"
#include "pages/result/ResultWelfareViewModule.h"

namespace game {

void InstallResultHooks() {
    BackKey::GrantDoubleReward = [] {
        if (auto* page = Singleton<ViewModuleManager>::GetInstance().GetView<ResultDoubleRewardViewModule>(
                "ResultDoubleRewardViewModule")) {
            page->GrantReward(true);
        }
    };
    ADUtils::OnWelfareImageClosed = [] {
        auto* welfare =
            Singleton<DataModuleManager>::GetInstance().GetModule<ResultWelfareDataModule>("ResultWelfareDataModule");
        if (welfare == nullptr) {
            return;
        }
        welfare->m_giftCount = ResultWelfareDataModule::kGiftCountAfterAd;
        ViewModuleManager& views = Singleton<ViewModuleManager>::GetInstance();
        if (auto* page = views.GetView<ResultWelfareViewModule>("ResultWelfareViewModule");
            page != nullptr && views.IsViewOpen("ResultWelfareViewModule")) {
            page->RefreshGiftLabel();
        }
    };
}

}  // namespace game
