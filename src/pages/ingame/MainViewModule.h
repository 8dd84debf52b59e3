#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "ball/BallTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/PageBase.h"
#include "framework/UIHelper.h"

namespace game {

// The page over the track of a run, on the view pool's m_mainView: before the first touch the
// shield button, the ball-switch panel and the return button; during the run the pause menu
// (home, continue) and the resume countdown that the HUD drives.
class MainViewModule : public PageBase {
public:
    std::string GetName() const override { return "MainViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void SetRunButtonsActive(bool active);
    void ShowPauseMenu();
    void OnPauseClick() { ShowPauseMenu(); }
    void OnContinueClick();
    void OnHomeClick();
    void OnReturnClick();
    void OnRecordClick();
    void OnShieldClick();
    void OnShieldVideoAccepted();
    void OnShieldVideoDeclined();
    void ShowRewardUnlockToast();
    void StartCheckpointBallBonus();
    void OnAddBallTweenFinished();

    // The ball-switch panel.
    void SelectSwitchBall(BallType type);
    void ToggleSwitchBallPanel();
    void FillSwitchBallPanel();
    void ShowCurrentBallIcon(int32_t ballType);
    void ShowSwitchBallRedPointOnce();
    void OnSwitchBallBackgroundClick();
    void OnShieldBallIconClick() { SelectSwitchBall(BallType::ShieldBall); }
    void OnBasketballIconClick() { SelectSwitchBall(BallType::Basketball); }
    void OnDefaultBallIconClick() { SelectSwitchBall(BallType::DefaultBall); }
    void OnEyeBallIconClick() { SelectSwitchBall(BallType::EyeBall); }
    bool m_switchPanelOpen = false;

    static std::string ShieldText(int32_t shields);  // "999+" from 1000 up

    // What pages of other areas answer; unset, as if they were absent.
    static inline std::function<bool()> DailyShieldOfferOpen;                 // the shop's daily free-shield flag
    static inline std::function<std::string(int32_t ballType)> BallIconSprite;  // unset: "ball_<type>"

private:
    engine::GameObject* Child(const char* name) const { return m_children.Find(name); }
    void Show(const char* name, bool on) const;
    void OnPause();
    bool ShieldVideoReady() const;
    void ResetSwitchBallPanel();
    engine::Routine HideToastRoutine();
    engine::Routine EnableHomeColliderRoutine();
    engine::Routine AddBallRoutine(bool fromCheckpoint);

    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
    engine::Ref<engine::UILabel> m_scoreLabel, m_countDownLabel, m_shieldNum, m_toastText, m_ballAddLabel;
    engine::Ref<engine::UILabel> m_roleTitle, m_shieldTitle;
    engine::Ref<engine::UISprite> m_background, m_recordSprite, m_ballIcon, m_addBallIcon;
    engine::Ref<engine::TweenPosition> m_shieldPos;
    engine::Ref<engine::TweenScale> m_shield1Scale, m_shield2Scale;
    engine::Ref<engine::TweenAlpha> m_shield2Alpha;
    engine::Ref<engine::TweenWidth> m_switchWidth;
    engine::Ref<engine::UIPlayTween> m_ballAddGroup;
    engine::Ref<engine::UISprite> m_switchBackground;
    bool m_created = false;
};

}  // namespace game
