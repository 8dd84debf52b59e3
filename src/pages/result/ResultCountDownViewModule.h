#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"
#include "framework/UIHelper.h"

namespace engine {
class TweenPosition;
class UILabel;
}  // namespace engine

namespace game {

class ClockUtils;
class ResultDataModule;

// The page of a player without balls: the lives clock until the next recharge, a video for
// balls, the unlimited-balls purchase and the way to the menu. It leaves when balls come back,
// and while it is up over the normal result page it watches for the welfare gift's chance.
class ResultCountDownViewModule : public PageBase {
public:
    void HandleEvent(const EventMessage& message) override;
    std::string GetName() const override { return "ResultCountDownViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 12, 60, 11, 13, 53, 63 and the language
    engine::GameObject* OnCreate() override;                     // the view pool's page object
    void OnOpen() override;
    void OnClose() override;

    ClockUtils* GetClock();  // the HUD's lives clock, on the pool's object, opened or not
    void RefreshButtons();
    void RefreshTexts() override;
    void StartWaitForPopResultWelfare();
    void OnClickCharge();
    void OnClickFreeVideo();
    void OnClickMenu();
    void OnTweenFinished();

    static constexpr float kSlideDistance = 1500.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kWatchSeconds = 1.0f;

private:
    bool IsOpen() const;
    engine::Routine WaitForPopResultWelfare();
    void CloseToNormalResult();
    static bool WelfareMayPop(const ResultDataModule& data);

    engine::Ref<engine::GameObject> m_viewObject;
    ResultDataModule* m_dataModule = nullptr;
    UIHelper::NameMap m_children;
    engine::Ref<engine::GameObject> m_chargeButton;
    engine::Ref<engine::GameObject> m_videoButton;
    engine::Ref<engine::TweenPosition> m_slideTween;
    engine::Ref<engine::GameObject> m_menuSprite;
    engine::Ref<engine::UILabel> m_remainBallLabel;
    engine::Ref<engine::UILabel> m_videoLabel;
    engine::Ref<engine::UILabel> m_chargeLabel;
};

}  // namespace game
