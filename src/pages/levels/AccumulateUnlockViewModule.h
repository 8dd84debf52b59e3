#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "framework/UIHelper.h"

namespace game {

// The popup of the level opened by play: it plays once enough levels were entered today,
// explains the rule until then, and sells the level for good for diamonds.
class AccumulateUnlockViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/AccumulateUnlockUI";
    static constexpr int32_t kLevel = 49;
    static constexpr int32_t kProduct = 2003;
    static constexpr int32_t kPrice = 180;
    static constexpr int32_t kTryAction = 10;  // the analytics action of a try that plays

    std::string GetName() const override { return "AccumulateUnlockViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override { SetTexts(); }

    void OnClickClose();
    void OnClickBuy();
    void OnClickTry();

private:
    void SetTexts();

    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
};

}  // namespace game
