#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/UIHelper.h"
#include "platform/ADUtils.h"
#include "ui/framework/PageBase.h"

namespace game {

// The level fragments of the walls passed in the last run: granted as the page opens (and
// taken off the counter, so they are granted once), granted again by the page's video; its
// confirm leads on to the information page of the level they go toward. The ad policy hands it
// its video's reward.
class ReceiveUnlockLevelFragViewModule : public PageBase, public IAdVideoReceiver {
public:
    static constexpr const char* kTemplate = "Prefab/UI/ReceiveUnlockLevelFragUI";
    static constexpr int32_t kVideoScene = 25;  // an ad scene of this page alone

    std::string GetName() const override { return "ReceiveUnlockLevelFragViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnConfirmClick();  // closes, then shows the gain on the information page
    void OnDoubleClick();
    void OnVideoRewarded(int32_t scene) override;  // the double, while the page is open
    void GrantDouble();
    void RefreshTexts() override;

    int32_t m_granted = 0;  // this opening's fragments, before any doubling

private:
    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
    bool m_doubled = false;
};

}  // namespace game
