#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"
#include "platform/ADUtils.h"
#include "framework/UIHelper.h"
#include "pages/result/RunSummaryPanel.h"

namespace game {

class ResultDataModule;

// The result page of a level's first completion: above the run summary, a reward of balls or
// shields and one key, taken once or doubled by a rewarded video; when it has flown into the
// counters the page offers the rating once in the player's life and goes on.
class ResultDoubleRewardViewModule : public PageBase, public IAdVideoReceiver {
public:
    enum class eRewardType : int32_t { Shield = 0, Ball = 1 };

    ResultDoubleRewardViewModule();

    void HandleEvent(const EventMessage& message) override;  // 19, 59, 74 and the language
    std::string GetName() const override { return "ResultDoubleRewardViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    engine::GameObject* OnCreate() override;  // made anew at every opening
    void OnOpen() override;
    void OnClose() override;

    void OnVideoRewarded(int32_t scene) override;
    void OnVideoFailed(int32_t scene) override;
    void GrantReward(bool animate);  // once an opening; the back key's too
    void AnimateGrantedReward();
    void OnGetClick();
    void OnDoubleClick();
    void OnQuitClick();
    void OnQuitConfirmed();
    void PlayRewardFly(eRewardType type);
    void RefreshCounters();
    void OnRewardFlyFinished();
    void OnVideoTimedOut();  // no video result came: the player goes on as after a failure

    const std::string& rewardText() const { return m_rewardText; }
    bool rewardGranted() const { return m_rewardGranted; }
    bool waitingForVideo() const { return m_videoPending; }
    RunSummaryPanel& summary() { return m_summary; }

    static inline std::function<void()> RateGame;  // the store's rating page; unset: nothing
    static constexpr const char* kTemplate = "Prefab/UI/ResultDoubleRewardUI";
    static constexpr float kRevealStepSeconds = 0.2f;
    static constexpr float kCounterDelaySeconds = 1.5f;
    static constexpr float kFlySeconds = 1.8f;
    // How long the page waits for the doubling video's result before it goes on without it.
    static constexpr float kVideoResultTimeoutSeconds = 45.0f;

private:
    bool IsOpen() const;
    engine::GameObject* W(const char* name) const { return m_children.Find(name); }
    void SetUpReward();
    void RefreshButtons();
    void ResetTitleScales();
    void OfferRating();
    engine::Routine RevealRoutine();
    engine::Routine CounterRoutine();
    engine::Routine VideoTimeoutRoutine();
    void ShowRemainBalls();

    ResultDataModule* m_resultData = nullptr;
    RunSummaryPanel m_summary;
    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
    std::string m_rewardText;
    bool m_rewardGranted = false;
    bool m_videoResultHandled = false;
    bool m_videoPending = false;   // the double button was pressed and no result came yet
    bool m_videoTimedOut = false;  // the page went on without the result; a late success still pays
};

}  // namespace game
