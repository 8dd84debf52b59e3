#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/PageBase.h"

namespace game {

// The overlay of the menu's start-up loading, on the view pool's m_loadingView: its bar grows
// by each loading-progress event's frame time over 2 s and stays full from then on.
class LoadingViewModule : public PageBase {
public:
    void HandleEvent(const EventMessage& message) override;
    std::string GetName() const override { return "LoadingViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override {}
    void OnClose() override {}

    float fillProgress() const { return m_fillProgress; }

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::UILabel> m_messageLabel;
    engine::Ref<engine::UITexture> m_fillTexture;
    float m_fillProgress = 0.0f;
    float m_fillDuration = 2.0f;
};

}  // namespace game
