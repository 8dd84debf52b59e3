#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/PageBase.h"

namespace game {

// The one-time tutorial prompt over the track, on the view pool's m_Turorial: its yes button
// shows when the HUD's tutorial timer runs out and restarts the run.
class TutorialViewModule : public PageBase {
public:
    std::string GetName() const override { return "TutorialViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override {}

    void SetTexts();
    void OnYesClick();

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_yes;
    engine::Ref<engine::UILabel> m_prompt, m_info, m_yesLabel;
    engine::Ref<engine::GameObject> m_texture;
};

}  // namespace game
