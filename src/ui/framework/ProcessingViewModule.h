#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/PageBase.h"

namespace game {

// The busy overlay on the view pool's m_processView: a spinning icon while an answer from
// outside is awaited. It closes itself 20 s after an opening in case the answer never comes.
class ProcessingViewModule : public PageBase {
public:
    static constexpr float kTimeoutSeconds = 20.0f;

    void HandleEvent(const EventMessage&) override {}
    std::string GetName() const override { return "ProcessingViewModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    static engine::Routine MakeTimeoutRoutine();

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::TweenRotation> m_rotateTween;
};

}  // namespace game
