#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace game {

// The offer to go on from where the ball fell, for super hearts (1, 2, 4, 8 a run) or for free
// with a running revive privilege. A paid revive, or super hearts granted on the offer page
// (CC_CLOSE_PURCHASE_SUPER_HEART_UI), plays the gain and spend animations and then rebuilds the
// run from its in-place snapshot; closing leads to the checkpoint offer or the normal result.
class InSituResurrectionViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/InSituResurrectionUI";

    std::string GetName() const override { return "InSituResurrectionViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 71, 82, 85 and 0
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void RefreshView();
    void OnReviveClick();
    void OnPrivilegeReviveClick();
    void CloseAndContinue();
    void OnPrivilegeExpired();

    int32_t price() const { return m_price; }
    engine::GameObject* Root() const { return m_root.Get(); }

    // The result pages opened since launch, from the result area; unset: none yet.
    static inline std::function<int32_t()> ResultPagesShown;

private:
    void ShowProgress();
    void GiveBackLife();
    void LockButtons();
    void PlayGainTween();
    void PlaySpendTween();
    void ReviveInPlace();
    void OnSuperHeartsGranted(int32_t granted);

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_close;
    engine::Ref<engine::GameObject> m_progress;
    engine::Ref<engine::GameObject> m_explain1;
    engine::Ref<engine::GameObject> m_explain2;
    engine::Ref<engine::GameObject> m_labelAdd;
    engine::Ref<engine::GameObject> m_labelSub;
    engine::Ref<engine::GameObject> m_btn;
    engine::Ref<engine::GameObject> m_btnLabel;
    engine::Ref<engine::GameObject> m_superHeartNum;
    engine::Ref<engine::GameObject> m_effect;
    engine::Ref<engine::GameObject> m_time;
    engine::Ref<engine::GameObject> m_btnPrivilegeLabel;
    engine::Ref<engine::GameObject> m_btnPrivilege;
    engine::Ref<engine::GameObject> m_explainPrivilege;
    engine::Ref<engine::GameObject> m_privilege;
    engine::Ref<engine::GameObject> m_nonePrivilege;
    int32_t m_price = 1;
};

}  // namespace game
