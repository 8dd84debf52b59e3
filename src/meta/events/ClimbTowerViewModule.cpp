/*
 * Runs a popup that opens in answer to a message, whose payload decides which of two forms it
 * takes. HandleEvent stores that form in openType and asks for the view by name; OnCreate then
 * finds the parts, and OnOpen fills in the texts and connects the buttons. RefreshTexts and
 * OnPlayClick both branch on openType, which keeps its value until the next such message. OnClose
 * drops the parts again.
 */
#include "meta/events/ClimbTowerViewModule.h"

#include "ball/props/PropUtil.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "level/tiles/FinishManager.h"
#include "meta/shop/ShopPageParts.h"
#include "framework/UIHelper.h"

namespace game {
void ClimbTowerViewModule::SubscribeEvents(EventDispatcher& dispatcher) {
    PageBase::SubscribeEvents(dispatcher);
    dispatcher.AddListener(LocalMessageType::CC_OPEN_RETAIN_VIEW, this);
}

// Language messages are dealt with first and go no further.
void ClimbTowerViewModule::HandleEvent(const EventMessage& message) {
    if (HandleLanguage(message)) {
        return;
    }
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_OPEN_RETAIN_VIEW)) {
        // Stored before the view is opened, since OnOpen fills the texts by it.
        openType = message.PayloadAs<eOpenType>();
        Views().OpenView(GetName());
    }
}

// Gives null when the template can't be instantiated; root then stays empty and OnOpen does
// nothing.
engine::GameObject* ClimbTowerViewModule::OnCreate() {
    root = Instantiate(kTemplate);
    if (!root) {
        return nullptr;
    }
    TakeParts(root, kTemplate, [this] {
        const UIHelper::NameMap names = UIHelper::MapChildrenByName(root.Get());
        closeObject = names.Get("close");
        playButton = names.Get("play");
        thinkAgainButton = names.Get("think_again");
        titleLabel = names.Component<engine::UILabel>("title");
        playLabel = names.Component<engine::UILabel>("label_play");
        thinkAgainLabel = names.Component<engine::UILabel>("label_think_again");
        healthLabel = names.Component<engine::UILabel>("health_num");
    });
    return root.Get();
}

void ClimbTowerViewModule::OnOpen() {
    if (!root) {
        return;
    }
    RefreshTexts();
    engine::UIEventListener::Get(closeObject.Get())->onClick = [this](engine::GameObject*) { OnCloseClick(); };
    // Thinking again is the same as closing: the popup goes away and the views beneath it are left
    // as they are.
    engine::UIEventListener::Get(thinkAgainButton.Get())->onClick = [this](engine::GameObject*) { OnCloseClick(); };
    engine::UIEventListener::Get(playButton.Get())->onClick = [this](engine::GameObject*) { OnPlayClick(); };
}

// The tower form shows the health from before the death, so a health() of 2 reads "3/5". The
// package form returns early, with its title set and no health.
void ClimbTowerViewModule::RefreshTexts() {
    ShopPageParts::SetText(playLabel.Get(), ShopPageParts::Text(110));
    ShopPageParts::SetText(thinkAgainLabel.Get(), ShopPageParts::Text(348));
    // The label's parent is switched, not the label, so whatever else stands in that row hides
    // along with it.
    engine::Transform* row = healthLabel ? healthLabel->transform()->parent() : nullptr;
    if (openType == eOpenType::PlayPackage) {
        if (row != nullptr) {
            row->gameObject()->SetActive(false);
        }
        ShopPageParts::SetText(titleLabel.Get(), ShopPageParts::Text(396));
        return;
    }
    if (row != nullptr) {
        // Needed because the package form may have hidden the row before.
        row->gameObject()->SetActive(true);
    }
    // The death that led here has already taken its point.
    ShopPageParts::SetText(healthLabel.Get(), engine::Format("{0}/5", PropUtil::health() + 1));
    ShopPageParts::SetText(titleLabel.Get(), ShopPageParts::Text(378) + "\n" + ShopPageParts::Text(379));
}

void ClimbTowerViewModule::OnCloseClick() {
    Close();
}

// In the package form a click does nothing and the popup stays open. In the tower form the
// progress is saved before the views change, and the result page opens after the revive and
// purchase views are closed.
void ClimbTowerViewModule::OnPlayClick() {
    if (openType != eOpenType::ClimbTower) {
        return;
    }
    FinishManager::SaveProgress(false);
    Views().CloseView("InSituResurrectionViewModule");
    Close();
    Views().CloseView("PurchaseSuperHeartViewModule");
    Views().OpenView("ResultNormalViewModule");
    // This is the health without the added point, so 0 here is what the popup shows as "1/5". The
    // tower view then opens after the result page.
    if (PropUtil::health() == 0) {
        Views().OpenView("ClimbingTowerViewModule");
    }
}

// The parts are found in OnCreate alone, so OnCreate must run again before another opening can use
// them. They are cleared before root is released, so no reference to a child outlasts it here.
void ClimbTowerViewModule::OnClose() {
    closeObject = nullptr;
    playButton = nullptr;
    thinkAgainButton = nullptr;
    titleLabel = nullptr;
    playLabel = nullptr;
    thinkAgainLabel = nullptr;
    healthLabel = nullptr;
    Release(root, kTemplate, false);
}

}  // namespace game
