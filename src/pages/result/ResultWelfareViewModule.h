#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UIPlayTween.h"
#include "ui/framework/PageBase.h"

namespace engine {
class TweenPosition;
class TweenRotation;
class TweenScale;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class ResultWelfareDataModule;

// Counts the welfare popup down and reports the fraction of time left (1 at the start, 0 at
// the end) every frame until it has reported 0; then its object goes.
class ResultWelfareCountDown : public engine::ComponentOf<ResultWelfareCountDown> {
public:
    using ChangeProgressDelegate = std::function<void(float fractionLeft)>;

    void Start() override;
    void Update() override;

    ChangeProgressDelegate changeProgressDelegate;
    float mLeftTime = 0.0f;
    float mTotalTime = 5.0f;
};

// The gift popup over the continue countdown: it counts down, asks for an image ad near the
// end, then offers its balls (5, or 10 after the ad) once; taking them closes it and posts 53.
class ResultWelfareViewModule : public PageBase {
public:
    std::string GetName() const override { return "ResultWelfareViewModule"; }
    engine::GameObject* OnCreate() override;  // made anew at every opening
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override { OnLanguageChange(); }
    void OnLanguageChange();

    void OnCountDownProgress(float fractionLeft);
    void OnGetClicked(engine::GameObject* clicked);
    void OnIconTweenFinished();
    void RefreshGiftLabel();  // while the number shows: the gift as it stands

    bool adShown() const { return m_adShown; }

    static constexpr const char* kTemplate = "Prefab/UI/ResultWelfare";
    static constexpr float kCloseDelaySeconds = 2.6f;

private:
    engine::Routine CloseAfterRewardRoutine();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<ResultWelfareCountDown> m_countDown;
    ResultWelfareDataModule* m_dataModule = nullptr;
    engine::Ref<engine::GameObject> m_progress;
    engine::Ref<engine::UISprite> m_foreSprite;
    engine::Ref<engine::GameObject> m_getObject;
    engine::Ref<engine::UIButton> m_getButton;
    engine::Ref<engine::UILabel> m_buttonLabel;
    engine::Ref<engine::UILabel> m_titleMainLabel;
    engine::Ref<engine::UILabel> m_titleSubLabel;
    bool m_adShown = false;
    engine::Ref<engine::TweenScale> m_iconScaleTween;
    engine::Ref<engine::TweenPosition> m_iconPositionTween;
    engine::Ref<engine::TweenRotation> m_lightRotationTween;
    engine::Ref<engine::GameObject> m_lightSprite;
    engine::Ref<engine::UILabel> m_numLabel;
    engine::Ref<engine::GameObject> m_numGroup;
    engine::Ref<engine::UIPlayTween> m_numTweenGroup;  // plays the number's tweens together
};

}  // namespace game
