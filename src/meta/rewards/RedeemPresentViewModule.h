#pragma once
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "framework/UIHelper.h"

namespace game {

// The present page: the ball just won (the role-fragment store's target ball) or, with
// ShowLevelUnlock set, the information level just unlocked, whose dismissal runs
// DismissCallback once.
class RedeemPresentViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/RedeemPresentUI";

    std::string GetName() const override { return "RedeemPresentViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;  // the level mode's callback runs here, once; the flag is cleared
    void RefreshTexts() override;

    static inline bool ShowLevelUnlock = false;
    // Unset on purpose: a one-shot callback that the level information page leaves while the
    // popup it opened is shown.
    static inline std::function<void()> DismissCallback;

private:
    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
    bool m_levelMode = false;  // as opened
};

}  // namespace game
