#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/PageBase.h"

namespace game {

// A short message that fades in, stays, fades out and closes itself; an instance of
// "Prefab/UI/ToastUI" that lives while the toast is shown. Opened through UIHelper::ShowToast.
class ToastViewModule : public PageBase {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/ToastUI";

    void HandleEvent(const EventMessage&) override {}
    std::string GetName() const override { return "ToastViewModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void SetText(const std::string& text);
    void CloseAfter(float seconds);

private:
    engine::Routine ToastCloseRoutine(float seconds);

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::UILabel> m_contentLabel;
    engine::Ref<engine::TweenAlpha> m_fade;
};

}  // namespace game
