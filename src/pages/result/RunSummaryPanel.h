#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "framework/UIHelper.h"
#include "ui/framework/ResultProgressBarMono.h"

namespace engine {
class AudioSource;
class TweenAlpha;
class TweenPosition;
class TweenScale;
class UILabel;
class UIPlayTween;
class UISprite;
class UITweener;
class UIWidget;
}  // namespace engine

namespace game {

class ResultDataModule;

// The summary of a run that the normal and the double reward result pages both show (crowns,
// percent bars and new best, gems, streak, balls left, the collection mark) and the ways out
// both share. A page builds one over its own template and calls these as its own operations.
class RunSummaryPanel {
public:
    enum class Page { Normal, DoubleReward };

    RunSummaryPanel(Page page, std::string pageName, ResultDataModule* data);
    void Bind(const UIHelper::NameMap& children, engine::GameObject* root);  // the page's create handler

    void ShowCrowns(int32_t crowns);
    void ShowRunSummary();
    void LayoutDiamondAndPercent();
    void ShowCollectFragment();
    engine::Routine CrownSoundRoutine(int32_t times);
    void ReturnHome(int32_t level);
    void ReturnToLevelSet();
    void GoOn();
    void SlideOutToLevelResult(int32_t level);
    void OnClickFragment();
    void OnClickMenu();
    void EmptyBars();  // both bars at 0, as a closing page leaves them

    static int32_t NewScoreX(int32_t percent);  // the new-best mark's x along the bar
    std::function<void()> afterExit;  // the double reward page's own step after each way out

    engine::GameObject* fragmentSprite() const { return m_fragSprite.Get(); }
    engine::TweenPosition* rootTween() const { return m_rootTween.Get(); }

private:
    void PlayableOrHome(int32_t next);
    void FinishExit();

    Page m_page;
    std::string m_pageName;
    ResultDataModule* m_data;
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::TweenPosition> m_rootTween;
    engine::Ref<engine::GameObject> m_crown;
    std::array<engine::Ref<engine::GameObject>, 3> m_crownFront;
    std::array<engine::Ref<engine::GameObject>, 3> m_crownShade;
    engine::Ref<engine::GameObject> m_containerProgress;
    engine::Ref<engine::UISprite> m_foreCurrent;
    engine::Ref<engine::UISprite> m_foreHistory;
    engine::Ref<engine::GameObject> m_labelPercent;
    engine::Ref<engine::GameObject> m_labelPercentNum;
    engine::Ref<engine::GameObject> m_containerPercent;
    engine::Ref<engine::GameObject> m_newScore;
    engine::Ref<engine::GameObject> m_labelNewScore;
    engine::Ref<engine::GameObject> m_diamond;
    engine::Ref<engine::GameObject> m_labelDiamond;
    engine::Ref<engine::GameObject> m_labelDiamondMax;
    engine::Ref<engine::GameObject> m_labelStreak;
    engine::Ref<engine::GameObject> m_remainBalls;
    engine::Ref<engine::GameObject> m_fragSprite;
    engine::Ref<engine::GameObject> m_giftBox;
    engine::Ref<engine::GameObject> m_fragNum;
};

// Small widget helpers of the result pages: each skips an absent object or component.
struct ResultWidgets {
    static void SetText(engine::GameObject* go, const std::string& text);
    static void SetActive(engine::GameObject* go, bool active);
    static void SetLocalY(engine::GameObject* go, float y);  // x and z kept
    static void SetLocalX(engine::GameObject* go, float x);  // y and z kept
    static void SetLocalPosition(engine::GameObject* go, float x, float y, float z);
    static void SetFill(engine::GameObject* go, float fill);
    static void SetSprite(engine::GameObject* go, const std::string& sprite);
    static void SetTexture(engine::GameObject* go, const std::string& path);  // a built-in texture
    static void PlayTweens(engine::GameObject* go);  // every tween of the object, from its start
    static void PlayGroup(engine::GameObject* go);   // its tween-group player, set to restart on play
    static void ClearTweens(engine::GameObject* go);  // every tween stopped at its start
    static std::string Text(int32_t id);  // the language table's text
};

}  // namespace game
