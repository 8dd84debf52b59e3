/*
 * Offers one fixed level in two ways: trying it on the strength of enough level entries, or
 * unlocking it with diamonds. The child map built in OnCreate serves both the click binding and
 * the texts, and stays valid until OnClose. Both successful paths close the page and then start
 * the level through LevelLauncher, but only the purchase changes the lock state.
 */
#include "pages/levels/AccumulateUnlockViewModule.h"

#include "engine/runtime/Format.h"
#include "engine/ui/UILabel.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "level/UnlockDataModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "meta/shop/ShopPageParts.h"
#include "platform/AnalyticsHelper.h"
#include "run/GameManager.h"
#include "run/LevelLauncher.h"
#include "pages/levels/ExperienceRuleViewModule.h"

namespace game {
engine::GameObject* AccumulateUnlockViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    m_children = UIHelper::MapChildrenByName(m_root.Get());
    return m_root.Get();
}

void AccumulateUnlockViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    ShopPageParts::OnClick(m_children.Find("close"), [this] { OnClickClose(); });
    ShopPageParts::OnClick(m_children.Find("btn_buy"), [this] { OnClickBuy(); });
    ShopPageParts::OnClick(m_children.Find("btn_try"), [this] { OnClickTry(); });
    SetTexts();
}

void AccumulateUnlockViewModule::SetTexts() {
    if (!m_root) {
        return;
    }
    // Labels are found by name at each call, so the names here must match those in the template.
    auto set = [this](const char* name, const std::string& text) {
        ShopPageParts::SetText(m_children.Component<engine::UILabel>(name), text);
    };
    set("label_play_num", ExperienceRuleViewModule::ProgressText());
    set("label_explain", ExperienceRuleViewModule::RuleText());
    set("label_explain_1", ShopPageParts::Text(391));
    set("label_try", ShopPageParts::Text(149));
    set("label_price", ShopPageParts::Text(105));
    set("label_diamond_num", engine::Format("x{0}", kPrice));
}

// Enough entries play the level on their strength: its lock state stays as it is.
void AccumulateUnlockViewModule::OnClickTry() {
    // Reaching the needed number exactly is enough. One entry fewer opens the rule page instead,
    // and this page stays open beneath it.
    if (GameManager::EnterLevelNum() < ExperienceRuleViewModule::kEntriesNeeded) {
        Views().OpenView("ExperienceRuleViewModule");
        return;
    }
    Close();
    LevelLauncher::StartLevel(kLevel);
    AnalyticsHelper::LogEventTwice("vostrel_games_unlock", engine::Format("level={0}&action={1}", kLevel, kTryAction));
}

void AccumulateUnlockViewModule::OnClickBuy() {
    // The charge uses the same kPrice that SetTexts shows, so the label and the amount spent
    // cannot drift apart. The last callback opens the diamond shop and leaves this page open, so
    // the purchase can be tried again.
    Singleton<DiamondSpendManager>::GetInstance().SpendDiamonds(
        kProduct, kPrice,
        [this](int32_t) {
            // The unlock is recorded before the level starts, so the launch already finds it open.
            UnlockDataModule::SetLockState(kLevel, UnlockDataModule::eLockState::UNLOCK);
            Close();
            LevelLauncher::StartLevel(kLevel);
        },
        [](int32_t) { Views().OpenView("BuyDiamondViewModule"); });
}

void AccumulateUnlockViewModule::OnClickClose() {
    Close();
}

void AccumulateUnlockViewModule::OnClose() {
    // The map refers to children of the root, so it is emptied before the root is released.
    m_children = UIHelper::NameMap();
    Release(m_root, kTemplate, true);
}

}  // namespace game
