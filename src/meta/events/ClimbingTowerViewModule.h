#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "ui/framework/PageBase.h"

namespace game {

class ClimbingTowerDataModule;
class ClimbingTowerMono;

// The climbing-tower page: six floors on one screen, each a level shown by its world picture.
// Tapping the current floor starts a tower run on it; a waiting floor reward is handed to the
// level reward popup, and after the full reward the tower moves up a floor. It shows the tower
// health, counts down to the refill at 0 and refills at once for two keys.
class ClimbingTowerViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/ClimbingTowerUI";
    static constexpr const char* kDefaultWorld = "Base/Texture/default_world";
    static constexpr int32_t kKeyProp = 4;
    static constexpr int32_t kRefillKeys = 2;

    std::string GetName() const override { return "ClimbingTowerViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 80, 76, and the language
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnCloseClick(engine::GameObject* clicked);  // also the back keys' step, with no sender
    void OnFillClick();
    void OnFloorClick(engine::GameObject* picture);
    void RefreshTexts() override { RefreshHealthPanel(); }

    bool IsClosing() const { return isClosing; }
    ClimbingTowerMono* Animation() const;

    bool healthRefilled = false;  // refilled with keys during this opening (here or by the fill popup)

    // Posts the level reward popup's open request for a tower floor (event 75); set by the
    // popup's owner at start-up. Unset, the popup opens with what it last heard.
    static inline std::function<void(int32_t floor)> RequestFloorReward;
    static void ResetForTests() { RequestFloorReward = nullptr; }

private:
    void RefreshGiftIcons();
    void RefreshHealthPanel();
    void OpenFloorReward();
    void ResetTower();
    void ShowHalfMarker(int32_t floor, bool shown);
    static bool InState(std::string_view state);  // the game's state machine's current state
    bool IsOpenAlive() const;

    bool isClosing = false;
    ClimbingTowerDataModule* towerData = nullptr;
    engine::Ref<engine::GameObject> root;
    engine::Ref<ClimbingTowerMono> towerAnimation;
    std::array<engine::Ref<engine::UISprite>, 6> floorMasks;
    std::array<engine::Ref<engine::UITexture>, 6> floorGifts;
    std::array<engine::Ref<engine::UITexture>, 6> floorPictures;
    std::array<engine::Ref<engine::GameObject>, 6> halfMarkers;
    engine::Ref<engine::UILabel> healthLabel;
    engine::Ref<engine::UILabel> timeLabel;
    engine::Ref<engine::GameObject> fillButton;
    engine::Ref<engine::GameObject> closeObject;
    engine::Ref<engine::UILabel> keyExplainLabel;
    engine::Ref<engine::UILabel> explainLabel;
    engine::Ref<engine::UISprite> background;
    engine::Ref<engine::TweenScale> closeScale;
    engine::Ref<engine::TweenPosition> closePosition;
};

}  // namespace game
