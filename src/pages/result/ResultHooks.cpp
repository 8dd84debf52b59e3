#include "pages/result/ResultHooks.h"

#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "platform/ADUtils.h"
#include "run/BackKey.h"
#include "pages/ingame/ArchivePointResurrectionViewModule.h"
#include "pages/ingame/InSituResurrectionViewModule.h"
#include "pages/ingame/PurchaseSuperHeartViewModule.h"
#include "pages/result/ResultDoubleRewardViewModule.h"
#include "pages/result/ResultNormalViewModule.h"
#include "pages/result/ResultWelfareDataModule.h"
#include "pages/result/ResultWelfareViewModule.h"

namespace game {
namespace {

// The pages the result flow may open first, and the cards of the normal result page's list, are
// made ready while a run is set up, so that the run's end opens one without making its objects.
class FirstResultPages final : public IEventHandler {
public:
    void HandleEvent(const EventMessage&) override {
        for (const char* page : {ResultDoubleRewardViewModule::kTemplate, ArchivePointResurrectionViewModule::kTemplate,
                                 InSituResurrectionViewModule::kTemplate, PurchaseSuperHeartViewModule::kTemplate}) {
            PageBase::Prepare(page);
        }
        PageBase::Prepare(ResultNormalViewModule::kItemTemplate, ResultNormalViewModule::kUsualCards);
    }
};

FirstResultPages& TheFirstResultPages() {
    static FirstResultPages pages;
    return pages;
}

}  // namespace

void InstallResultHooks() {
    EventDispatcher& events = Singleton<EventDispatcher>::GetInstance();
    events.RemoveListener(LocalMessageType::CC_ENTER_LEVEL, &TheFirstResultPages());
    events.AddListener(LocalMessageType::CC_ENTER_LEVEL, &TheFirstResultPages());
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
