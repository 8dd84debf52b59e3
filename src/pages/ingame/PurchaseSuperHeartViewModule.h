#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"
#include "platform/ADUtils.h"

namespace game {

// The offer of two super hearts for a rewarded video, when a run could be revived in place but
// the player holds too few. A watched video grants them and hands over to the revive-in-place
// page (CC_CLOSE_PURCHASE_SUPER_HEART_UI); closing gives the revive up. While no video is ready
// a preparation button counts ten seconds down and then polls every five seconds.
class PurchaseSuperHeartViewModule : public PageBase, public IAdVideoReceiver {
public:
    static constexpr const char* kTemplate = "Prefab/UI/PurchaseSuperHeartUI";
    static constexpr int32_t kSuperHeartsPerVideo = 2;

    std::string GetName() const override { return "PurchaseSuperHeartViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 85, 82 and 0
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnVideoRewarded(int32_t scene) override;  // the video of scene 30: GrantVideoReward
    void OnVideoFailed(int32_t scene) override;    // OnVideoRewardFailed

    void GrantVideoReward();
    void OnVideoRewardFailed() {}
    void CloseAndContinue();  // the close control, and the back key while the page is open
    void OnVideoClick();
    void RefreshView();

    int32_t waitSeconds() const { return m_waitSeconds; }
    static void InstallBackKey();  // the back key reaches the registered page

private:
    void ShowTexts();
    void ShowPreparation();
    void RefreshVideoButton();
    void OnPrivilegeExpired();
    engine::Routine PreparationCountdown();
    engine::Routine VideoReadyPoll();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_close;
    engine::Ref<engine::GameObject> m_btn1;
    engine::Ref<engine::GameObject> m_performance;
    engine::Ref<engine::GameObject> m_explain1;
    engine::Ref<engine::GameObject> m_explain2;
    engine::Ref<engine::GameObject> m_explain3;
    engine::Ref<engine::GameObject> m_num1;
    engine::Ref<engine::GameObject> m_btnPrepar;
    engine::Ref<engine::GameObject> m_preparLb;
    engine::Ref<engine::GameObject> m_item3Explain;
    engine::Ref<engine::GameObject> m_saleTag1;
    int32_t m_waitSeconds = 10;
    bool m_counting = false;
    bool m_preparing = false;  // the preparation label shows its count or its wait
};

}  // namespace game
