#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"
#include "platform/ADUtils.h"
#include "framework/UIHelper.h"

namespace game {

// The popup over the result page after a run on a level that can be tried while locked: with
// its free plays used up it offers another try for a rewarded video, and it sells the level for
// good for diamonds; when the run reached the pass threshold it says so.
class TicketsUseUpViewModule : public PageBase, public IAdVideoReceiver {
public:
    enum class EOpenState : int32_t { USEUP = 0, USEUPANDPASS = 1, PASS = 2 };

    static constexpr const char* kTemplate = "Prefab/UI/TicketsUseUpUI";
    static constexpr int32_t kPrice = 180;
    static constexpr int32_t kFreePlaysPerVideo = 2;
    static constexpr int32_t kWaitCount = 5;

    std::string GetName() const override { return "TicketsUseUpViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override { SetTexts(); }
    void OnVideoRewarded(int32_t scene) override;

    static int32_t ProductOf(int32_t level);  // the product id the diamonds are spent on
    engine::Routine RefreshVideoButtonRoutine();

    static inline EOpenState m_openState = EOpenState::USEUP;  // set by the opener before it opens
    int32_t m_waitCount = 0;

private:
    void OnTryClick();
    void OnUnlockClick();
    void OnUnlockSucceeded(int32_t productId);
    void OnUnlockFailed(int32_t productId);
    void OnCloseClick();
    static void ReenterLevelOrReturnHome(int32_t level);
    void SetTexts();
    void SetWaitingText();
    void SetTryButton(bool ready);
    void Place(const char* name, float x);
    std::string ContentText() const;

    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
};

}  // namespace game
