#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "framework/UIHelper.h"
#include "platform/ADUtils.h"
#include "ui/framework/PageBase.h"

namespace game {

// The gift offered before a run: a video gives a shield (or, as event 64 chooses, three balls
// or a revive). A shield so won is put on as the page closes (event 56). Left untouched the
// offer closes itself, so the run is never held by it. The ad policy hands it its video's reward.
class StartWelfareViewModule : public PageBase, public IAdVideoReceiver {
public:
    enum class EOpenType : int32_t { first = 0, other = 1 };
    enum class EGift : int32_t { balls = 0, shield = 1, revive = 2 };
    static constexpr const char* kTemplate = "Prefab/UI/StartWelfareUI";
    static constexpr int32_t kVideoScene = 3;  // the free-shield ad scene
    static constexpr float kAutoCloseSeconds = 5.0f;  // untouched, the offer goes and the run waits no more

    void HandleEvent(const EventMessage& message) override;  // 64 and the language
    std::string GetName() const override { return "StartWelfareViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnVideoClick();
    void OnVideoRewarded(int32_t scene) override;  // the gift, while the offer stands
    void GrantGift();  // the gift, in one store write; then the page closes
    void RefreshTexts() override;
    static int32_t PropOf(EGift gift);
    static int32_t CountOf(EGift gift);
    static engine::Routine CloseUnlessTaken(float seconds);

    EOpenType m_openType = EOpenType::other;
    EGift m_gift = EGift::shield;

private:
    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
    bool m_granted = false;
};

}  // namespace game
