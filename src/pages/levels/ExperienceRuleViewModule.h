#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/IViewModule.h"
#include "framework/UIHelper.h"

namespace game {

// The rules of the level opened by play: how many levels to enter in a day, and today's count.
class ExperienceRuleViewModule : public IViewModule {
public:
    static constexpr const char* kTemplate = "Prefab/UI/ExperienceRuleUI";
    static constexpr int32_t kEntriesNeeded = 6;

    std::string GetName() const override { return "ExperienceRuleViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // the language, to show its texts again
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    static std::string RuleText();      // text 390 with the entries needed
    static std::string ProgressText();  // today's entries over the entries needed

private:
    void SetTexts();

    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
};

}  // namespace game
