#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/PageBase.h"

namespace game {

// The finger and two-line tip over the track while a run waits for its first touch, on the
// view pool's m_prompt. The two tips take turns, one per opening.
class PromptViewModule : public PageBase {
public:
    void HandleEvent(const EventMessage&) override {}
    std::string GetName() const override { return "PromptViewModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_finger;
    engine::Ref<engine::TweenPosition> m_fingerTween;
    engine::Ref<engine::UILabel> m_tipLabel;
    bool m_firstTip = true;
};

}  // namespace game
