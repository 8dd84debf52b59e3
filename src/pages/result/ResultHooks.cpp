#include "pages/result/ResultHooks.h"

#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "meta/rewards/ReceiveUnlockLevelFragViewModule.h"
#include "platform/ADUtils.h"
#include "run/BackKey.h"
#include "pages/ingame/ArchivePointResurrectionViewModule.h"
#include "pages/ingame/InSituResurrectionViewModule.h"
#include "pages/ingame/PurchaseSuperHeartViewModule.h"
#include "pages/result/ResultDataModule.h"
#include "pages/result/ResultDoubleRewardViewModule.h"
#include "pages/result/ResultNormalViewModule.h"
#include "pages/result/ResultWelfareDataModule.h"
#include "pages/result/ResultWelfareViewModule.h"

namespace game {
namespace {

// The pages the result flow may open first, the popup of the fragments that fragment walls give
// (opened over the first result page), the background every result page stands on and the
// cards of the normal result page's list are made ready while a run is set up, and the pictures
// those cards may show are held loaded, so that the run's end opens one without making its
// objects or reading a file.
class FirstResultPages final : public IEventHandler {
public:
    void HandleEvent(const EventMessage&) override {
        for (const char* page : {ResultDoubleRewardViewModule::kTemplate, ArchivePointResurrectionViewModule::kTemplate,
                                 InSituResurrectionViewModule::kTemplate, PurchaseSuperHeartViewModule::kTemplate,
                                 ReceiveUnlockLevelFragViewModule::kTemplate}) {
            PageBase::Prepare(page);
        }
        PageBase::Prepare(ResultDataModule::kBackgroundTemplate);
        PageBase::Prepare(ResultNormalViewModule::kItemTemplate, ResultNormalViewModule::kUsualCards);
        HoldCardPictures();
    }

private:
    void HoldCardPictures() {
        const auto* data = Singleton<DataModuleManager>::GetInstance().GetModule<ResultDataModule>("ResultDataModule");
        if (data == nullptr) {
            return;
        }
        pictures_.clear();
        for (std::string_view path : {std::string_view(ResultNormalViewModule::kNewLevelIcon),
                                      std::string_view(data->m_boxIcon), std::string_view(data->m_boxOpenIcon),
                                      std::string_view(data->m_fragIcon), std::string_view(data->m_towerIcon)}) {
            if (auto picture = engine::Resources::Load<engine::Texture2D>(path)) {
                pictures_.push_back(std::move(picture));
            }
        }
    }

    std::vector<std::shared_ptr<engine::Texture2D>> pictures_;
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
    BackKey::ResultViewOpen = [] { return ResultDataModule::IsResultViewOpen(); };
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
