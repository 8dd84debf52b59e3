#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "framework/UIHelper.h"

namespace game {

// The rules of the level opened by play: how many levels to enter in a day, and today's count.
class ExperienceRuleViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/ExperienceRuleUI";
    static constexpr int32_t kEntriesNeeded = 6;

    std::string GetName() const override { return "ExperienceRuleViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override { SetTexts(); }

    static std::string RuleText();      // text 390 with the entries needed
    static std::string ProgressText();  // today's entries over the entries needed

private:
    void SetTexts();

    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
};

}  // namespace game
