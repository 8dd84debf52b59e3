#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/PageBase.h"

namespace game {

using LoadingFinishedCallback = std::function<void()>;

// The cover over a level entry or a run's exit, on the view pool's m_topView. Two services:
// a loading bar that counts up in 0.1 s ticks and then waits for the level's music before it
// runs the opener's callback, and a fade of the whole cover with a callback at its end. The
// cover never closes itself but when a bar times out (a run being switched then goes to the
// menu, the menu gets its music back); its opener closes it.
class TopViewModule : public PageBase {
public:
    static constexpr float kTickSeconds = 0.1f;
    static constexpr float kTimeoutSeconds = 20.0f;  // as long as the busy overlay waits

    void HandleEvent(const EventMessage&) override {}
    std::string GetName() const override { return "TopViewModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;  // a bar still running stops: its callback never runs after a close

    void ShowLoadingBar(bool show, int32_t level, LoadingFinishedCallback finished);
    // False, and `finished` never runs, when the cover has lost its fade.
    bool PlayProgressTween(std::function<void()> finished, float duration, float from, float to);
    void RefreshPercentLabel();
    bool IsLevelReady() const;

    float progress() const { return m_progress; }
    int32_t targetLevel() const { return m_targetLevel; }

    // Whether a level is built in; unset, the level data module answers.
    static inline std::function<bool(int32_t)> IsBaseLevel;
    // What the menu does when a bar gives up there: the home page plays the music the level's
    // entry stopped and the menu is ready again. Set by the home page's hooks.
    static inline std::function<void()> MenuGaveUp;

private:
    engine::Routine LoadingBarRoutine();
    engine::Routine TimeoutRoutine();
    static void StopBar();

    engine::Ref<engine::GameObject> m_view;
    engine::Ref<engine::TweenAlpha> m_fadeTween;
    engine::Ref<engine::UILabel> m_percentLabel;
    engine::Ref<engine::GameObject> m_barsObject;
    engine::Ref<engine::UISprite> m_loadingSprite;
    float m_progress = 0.0f;
    int32_t m_targetLevel = -1;
    static inline LoadingFinishedCallback s_onLoadingFinished;
};

}  // namespace game
