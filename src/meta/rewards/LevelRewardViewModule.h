#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"
#include "meta/rewards/LevelRewardDataModule.h"
#include "framework/UIHelper.h"

namespace engine {
class UILabel;
class UISprite;
class UITexture;
class UITweener;
}  // namespace engine

namespace game {

// The gift-box popup: in Level mode it draws and grants the recommended level's gift, in
// ClimbTower mode it grants the current tower floor's 50 % and 100 % rewards; then the box
// waits, shakes, opens and the reward layer shows, and its button closes the popup (event 76).
class LevelRewardViewModule : public PageBase {
public:
    using EOpenType = LevelRewardOpenParams::EOpenType;
    static constexpr const char* kTemplate = "Prefab/UI/LevelRewardUI";
    static constexpr int32_t RewardItemSpacing = 180;

    // One reward entry of a tower floor (0 = none).
    struct FloorReward {
        int32_t healthCount = 0;
        int32_t heartCount = 0;
        int32_t levelFragCount = 0;
        int32_t roleFragCount = 0;
        int32_t shieldCount = 0;
        bool hasNewRole = false;
    };
    // What the popup reads of the climbing tower, set by the tower's owner at start-up; unset,
    // no floor reward is waiting.
    struct TowerState {
        std::function<int32_t()> GetTowerPhase;  // Play 1, Reward_50 2, Reward_100 3, Reward_Double 4
        std::function<std::vector<FloorReward>()> GetCurrentFloorRewards;  // [0] at 50 %, [1] at 100 %
    };
    static inline TowerState tower;

    void HandleEvent(const EventMessage& message) override;  // 75 sets the mode; the language
    std::string GetName() const override { return "LevelRewardViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnGoClick();
    void RefreshTexts() override;

    EOpenType m_openType = EOpenType::Level;
    int32_t m_openValue = 0;
    std::string m_closedBoxIconPath;
    std::string m_openBoxIconPath;

private:
    void ShowFloorReward(const FloorReward& reward, bool fiftyRow);
    void SetTowerBoxIcon(bool closed);
    void SetBoxTexture(const std::string& path);
    void OnLevelRewardShown();
    void OnTowerRewardShown();
    void ShowGoButton();
    void GrantTowerRewards();
    engine::Routine CreateRevealRoutine();

    LevelRewardDataModule* m_rewardData = nullptr;
    engine::Ref<engine::GameObject> m_popupRoot;
    UIHelper::NameMap m_children;
    engine::Ref<engine::UITexture> m_giftBox;
    engine::Ref<engine::GameObject> m_light;
    engine::Ref<engine::GameObject> m_towerReward;
    engine::Ref<engine::GameObject> m_bgFront;
    engine::Ref<engine::GameObject> m_guidance;
    engine::Ref<engine::GameObject> m_go;
    engine::Ref<engine::UILabel> m_goLabel;
    engine::Ref<engine::UILabel> m_numLabel;
    bool m_rowShown[2] = {false, false};  // the 50 % and the 100 % row, for their captions
    bool m_goShown = false;
    bool m_guidanceShown = false;
};

}  // namespace game
