#pragma once
// The debug panel's page: the controls of "Prefab/UI/DebugConfig" bound to the panel's logic.
// Compiled only outside the shipped build, like the logic.
#ifndef NDEBUG
#include <memory>

#include "diagnostics/DebugView.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class UIInput;
class UIToggle;
}  // namespace engine

namespace game {

class DebugViewPage : public engine::ComponentOf<DebugViewPage> {
public:
    // A new panel from the template under the parent, at its origin; none without the template.
    static DebugViewPage* Open(engine::GameObject* parent);

    void Start() override;  // shows the switches, filters the inputs, binds the two buttons
    void OnClickApply();
    void OnClickClose();
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DebugViewPage>(*this); }

    engine::Ref<engine::UIToggle> DebugLog;
    engine::Ref<engine::UIToggle> NotDeath;
    engine::Ref<engine::UIToggle> LevelUnlock;
    engine::Ref<engine::UIToggle> DebugDeath100;
    engine::Ref<engine::UIToggle> DisableInterstitial;
    engine::Ref<engine::UIToggle> DisableNeitui;
    engine::Ref<engine::UIToggle> DisableSupersonic;
    engine::Ref<engine::UIToggle> AddProp;
    engine::Ref<engine::UIToggle> ChangeRole;
    engine::Ref<engine::UIInput> ID;
    engine::Ref<engine::UIInput> Num;
    engine::Ref<engine::UIInput> DebugSpeed;
    engine::Ref<engine::GameObject> Close;
    engine::Ref<engine::GameObject> Apply;
    engine::Ref<engine::GameObject> _debugView;

private:
    void Bind();
    DebugView m_view;
};

}  // namespace game
#endif
