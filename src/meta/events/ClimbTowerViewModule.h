#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/PageBase.h"

namespace game {

// The popup that asks the player to think again: after a declined revive in a tower run it
// shows the tower health and offers to give up the run ("play") or go back to the offer; after
// the back key on the play-package page it shows a title only.
class ClimbTowerViewModule : public PageBase {
public:
    enum class eOpenType : int32_t { ClimbTower = 0, PlayPackage = 1 };
    static constexpr const char* kTemplate = "Prefab/UI/ClimbTowerRetainUI";

    std::string GetName() const override { return "ClimbTowerViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 83, and the language
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    bool WantsTexts() const override { return root && IsOpen(); }  // made and open
    void RefreshTexts() override;

    void OnCloseClick();
    void OnPlayClick();

    eOpenType openType = eOpenType::ClimbTower;

private:
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> closeObject;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> thinkAgainButton;
    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UILabel> playLabel;
    engine::Ref<engine::UILabel> thinkAgainLabel;
    engine::Ref<engine::UILabel> healthLabel;
};

}  // namespace game
