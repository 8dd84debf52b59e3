/*
 * Moves the level fragments waiting on a counter into the player's store, offers one repeat of the
 * grant for a video, and passes the total on to the level information page. OnOpen puts the amount
 * into m_granted, which the label, the double button and the confirm step then read, while
 * m_doubled records that the repeat was given. The video's reward comes back through
 * OnVideoRewarded, not from the tap itself. OnClose zeroes both fields, so whatever needs the
 * total takes it before closing.
 */
#include "meta/rewards/ReceiveUnlockLevelFragViewModule.h"

#include "ball/props/PropUtil.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "level/LevelInformationDataModule.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "meta/shop/ShopPageParts.h"
#include "platform/ADUtils.h"

namespace game {
// The ad policy reaches the page whether it is open or not: a closed page doubles nothing.
void ReceiveUnlockLevelFragViewModule::OnVideoRewarded(int32_t scene) {
    if (scene == kVideoScene && IsOpen()) {
        GrantDouble();
    }
}

engine::GameObject* ReceiveUnlockLevelFragViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    TakeParts(m_root, kTemplate, [this] {
        m_children = UIHelper::MapChildrenByName(m_root.Get());
        ShopPageParts::OnClick(m_children.Get("btn_confirm"), [this] { OnConfirmClick(); });
        ShopPageParts::OnClick(m_children.Get("btn_double"), [this] { OnDoubleClick(); });
    });
    return m_root.Get();
}

// The fragments are the player's from here on: the counter is emptied with the grant, in one
// store write, so neither a second opening nor a close before any tap changes them.
void ReceiveUnlockLevelFragViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    auto* counter = Singleton<DataModuleManager>::GetInstance().GetModule<ReceiveUnlockLevelFragDataModule>(
        "ReceiveUnlockLevelFragDataModule");
    const int32_t pending = counter != nullptr ? counter->mLevelFragNum : 0;
    // With nothing pending both fields stay as they are: after a close they are 0 and false, so
    // the double button is hidden, while a repeated opening without a close still shows the
    // earlier amount.
    if (pending > 0) {
        engine::StoreTransaction transaction;
        PropUtil::addProp(PropUtil::ID_LEVEL_FRAG, pending);
        counter->mLevelFragNum = 0;
        m_granted = pending;
        m_doubled = false;
    }
    UIHelper::SetActive(m_children.Get("btn_double"), !m_doubled && m_granted > 0);
    RefreshTexts();
}

void ReceiveUnlockLevelFragViewModule::OnConfirmClick() {
    // Taken before Close(), since OnClose resets both fields. A grant of 4 gives 8 if doubled,
    // otherwise 4.
    const int32_t gained = m_doubled ? 2 * m_granted : m_granted;
    Close();
    auto* information = Singleton<DataModuleManager>::GetInstance().GetModule<LevelInformationDataModule>(
        "LevelInformationDataModule");
    const int32_t level = information != nullptr ? information->FragmentGoalLevel() : 0;
    // Level 0 means there is no goal to show, which also covers an absent module; the page then
    // just closes.
    if (level == 0) {
        return;
    }
    // The level and the two gain values are set before OpenView, so the information page can find
    // them as it opens.
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, level));
    LevelInformationDataModule::AnimateFragmentGain = gained > 0;
    LevelInformationDataModule::FragmentGain = gained;
    Views().OpenView("LevelInformationFlowViewModule");
}

void ReceiveUnlockLevelFragViewModule::OnDoubleClick() {
    if (m_doubled || m_granted <= 0) {
        return;
    }
    ADUtils::showAd(static_cast<ADUtils::AD_SENCE>(kVideoScene), ADUtils::AD_TYPE::TYPE_AD_VIDEO);
}

void ReceiveUnlockLevelFragViewModule::GrantDouble() {
    // Tested again although the tap tested it too: time passes between tap and reward, and a
    // second reward must find m_doubled set and add nothing.
    if (m_doubled || m_granted <= 0) {
        return;
    }
    m_doubled = true;
    {
        engine::StoreTransaction transaction;
        // Adds the opening's amount once more, not twice, because the first share was stored in
        // OnOpen: 4 then 4 makes the 8 that the label shows as 2 * m_granted.
        PropUtil::addProp(PropUtil::ID_LEVEL_FRAG, m_granted);
    }
    UIHelper::SetActive(m_children.Get("btn_double"), false);
    RefreshTexts();
}

void ReceiveUnlockLevelFragViewModule::RefreshTexts() {
    if (!m_root) {
        return;
    }
    ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_title"), ShopPageParts::Text(264));
    ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_num"),
                           std::string("x").append(std::to_string(m_doubled ? 2 * m_granted : m_granted)));
    ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_confirm"), ShopPageParts::Text(262));
    ShopPageParts::SetText(m_children.Component<engine::UILabel>("label_double"), ShopPageParts::Text(109));
}

void ReceiveUnlockLevelFragViewModule::OnClose() {
    Release(m_root, kTemplate, true);
    m_children = UIHelper::NameMap();
    m_granted = 0;
    m_doubled = false;
}

}  // namespace game
