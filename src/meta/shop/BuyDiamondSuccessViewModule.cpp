/*
 * Fills the purchase popup's three labels, announces the purchase and runs the opener's follow-up
 * action when the player confirms. The opener has to put that action in the diamond data module
 * before the confirm click, because the click reads it there and not at opening. OnConfirmClick
 * depends on OnClose, which wipes the action and the widget references.
 */
#include "meta/shop/BuyDiamondSuccessViewModule.h"

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "meta/shop/ShopPageParts.h"
#include "framework/UIHelper.h"

namespace game {

engine::GameObject* BuyDiamondSuccessViewModule::OnCreate() {
    diamondData_ = Singleton<DataModuleManager>::GetInstance().GetModule<BuyDiamondDataModule>("BuyDiamondDataModule");
    root_ = Instantiate(kTemplate);
    if (!root_) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(root_.Get());
    confirm_ = names.Get("btn_confirm");
    lineLabel_ = names.Component<engine::UILabel>("progress");
    remainingLabel_ = names.Component<engine::UILabel>("surplus");
    diamondLabel_ = names.Component<engine::UILabel>("dia1lab");
    return root_.Get();
}

void BuyDiamondSuccessViewModule::OnOpen() {
    ShopPageParts::OnClick(confirm_.Get(), [this] { OnConfirmClick(); });
    Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_CHANGE_LEVEL_BUYOFF));
    RefreshTexts();
}

void BuyDiamondSuccessViewModule::RefreshTexts() {
    const int32_t diamonds = PropUtil::Get_Diamond();
    ShopPageParts::SetText(lineLabel_.Get(), ShopPageParts::Text(421));
    // The count is capped at three digits: 999 shows as "999", while 1000 and above show as
    // "999+".
    ShopPageParts::SetText(remainingLabel_.Get(),
                           engine::Format(ShopPageParts::Text(422), diamonds < 1000 ? std::to_string(diamonds) : "999+"));
    ShopPageParts::SetText(diamondLabel_.Get(), ShopPageParts::Text(149));
}

// The close clears the action, so it runs from a copy after the close: an action that opens
// this popup again with a new action keeps that popup open and its action set.
void BuyDiamondSuccessViewModule::OnConfirmClick() {
    // A missing data module gives an empty action, and the click then only closes the popup.
    const auto action = diamondData_ != nullptr ? diamondData_->onSuccessPopupClosed : nullptr;
    Close();
    if (action) {
        action();
    }
}

// Also runs for closes that skip the confirm button, and then the action is dropped without being
// called. The widget references go before the root that holds their objects.
void BuyDiamondSuccessViewModule::OnClose() {
    if (diamondData_ != nullptr) {
        diamondData_->onSuccessPopupClosed = nullptr;
    }
    confirm_ = nullptr;
    lineLabel_ = nullptr;
    remainingLabel_ = nullptr;
    diamondLabel_ = nullptr;
    Release(root_, kTemplate, true);
}

}  // namespace game
