#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"
#include "platform/ADUtils.h"
#include "framework/UIHelper.h"

namespace engine {
class UILabel;
}  // namespace engine

namespace game {

class LevelInformationDataModule;
struct LevelInformationRecord;

// The fragment count of the level information page, "{0}/{1}", counted up over two seconds
// toward the player's fragments. A count that goes down is not animated.
class LevelInformationFlowMono : public engine::ComponentOf<LevelInformationFlowMono> {
public:
    void Start() override;
    void Update() override;
    void RefeshProgress();  // counts on from the shown number to the current fragments

    engine::Ref<engine::UILabel> labelNum;
    LevelInformationDataModule* m_infoData = nullptr;
    int32_t m_from = 0;
    int32_t m_current = 0;
    int32_t m_target = 0;
    float m_elapsed = 0.0f;
    float m_duration = 2.0f;

private:
    int32_t Required() const;
    void Show(int32_t shown);
};

// The page of a locked fragment level: its picture, the player's best run on it, the level
// fragments against those it needs, and every way in: fragments, diamonds, a video's two free
// plays, playing it, a free fragment claim a day, or back to the home page.
class LevelInformationFlowViewModule : public PageBase, public IAdVideoReceiver {
public:
    static constexpr int32_t kDiamondPrice = 180;
    static constexpr int32_t kFragmentProp = 1015;
    static constexpr int32_t kFreeClaims = 7;
    static constexpr int32_t kVideoFreePlays = 2;
    static constexpr const char* kTemplatePath = "Prefab/UI/LevelInformationFlowUI";

    LevelInformationFlowViewModule();
    void HandleEvent(const EventMessage& message) override;  // 0 and 19, while open
    std::string GetName() const override { return "LevelInformationFlowViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override { OnLanguageChange(); }
    void OnLanguageChange();

    void OnVideoRewarded(int32_t scene) override;

    static int32_t DiamondPropOf(int32_t level);  // 15, 2001 or 2002
    int32_t Level() const;                        // the data module's current level

private:
    void RefreshFragmentPanel();
    void RefreshLevelStats();
    void RefreshFreeClaim(bool setButton);
    void Bind(const char* name, void (LevelInformationFlowViewModule::*handler)());
    void Show(const char* name, bool shown);
    void SetText(const char* name, const std::string& text);
    void SetButton(const char* name, bool enabled);
    bool IsButtonEnabled(const char* name) const;

    void OnCloseClick();
    void OnGoClick();
    void OnGetFreeFragmentsClick();
    void OnDiamondUnlockClick();
    void OnDiamondUnlockSuccess(int32_t prop);
    void OnPlayClick();
    void OnFragmentUnlockClick();
    void OnUnlockPresentClosed();
    void OnClickTry();
    void EnterLevel();

    engine::Routine VideoWaitRoutine();
    engine::Routine FreeFragmentRefreshRoutine();
    engine::Routine VideoRewardRoutine(int32_t scene, int32_t level);

    engine::Ref<engine::GameObject> m_root;
    UIHelper::NameMap m_children;
    LevelInformationDataModule* m_infoData = nullptr;
    engine::Ref<LevelInformationFlowMono> m_progressLabel;
    std::vector<engine::Ref<engine::GameObject>> m_crowns;
    int32_t m_videoWaitCount = 5;
};

}  // namespace game
