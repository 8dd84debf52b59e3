/*
 * Shows a popup with the daily-entry rule and today's count. OnCreate builds the view and maps its
 * children by name, OnOpen wires the button and fills the texts, and OnClose drops both.
 */
#include "pages/levels/ExperienceRuleViewModule.h"

#include "engine/runtime/Format.h"
#include "engine/ui/UILabel.h"
#include "meta/shop/ShopPageParts.h"
#include "run/GameManager.h"

namespace game {

engine::GameObject* ExperienceRuleViewModule::OnCreate() {
    m_root = Instantiate(kTemplate);
    // Leaves m_root empty, which OnOpen and SetTexts test before they touch a child.
    if (!m_root) {
        return nullptr;
    }
    m_children = UIHelper::MapChildrenByName(m_root.Get());
    return m_root.Get();
}

void ExperienceRuleViewModule::OnOpen() {
    if (!m_root) {
        return;
    }
    ShopPageParts::OnClick(m_children.Find("btn_know"),
                           [this] { Close(); });
    SetTexts();
}

std::string ExperienceRuleViewModule::RuleText() {
    return engine::Format(ShopPageParts::Text(390), kEntriesNeeded);
}

// The count is not capped here: with 6 needed, 2 entries read "2/6" and 8 would read "8/6".
std::string ExperienceRuleViewModule::ProgressText() {
    return engine::Format("{0}/{1}", GameManager::EnterLevelNum(), kEntriesNeeded);
}

void ExperienceRuleViewModule::SetTexts() {
    if (!m_root) {
        return;
    }
    auto set = [this](const char* name, const std::string& text) {
        ShopPageParts::SetText(m_children.Component<engine::UILabel>(name), text);
    };
    set("title", ShopPageParts::Text(389));
    set("explain", engine::Format("{0}\n{1}", RuleText(), ShopPageParts::Text(391)));
    set("label_play_num", ProgressText());
    set("label_know", ShopPageParts::Text(30));
}

void ExperienceRuleViewModule::OnClose() {
    // The map refers to children of the root, so it is emptied before the root is released.
    m_children = UIHelper::NameMap();
    Release(m_root, kTemplate, true);
}

}  // namespace game
