#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UILabel;
class UIButton;
}  // namespace engine

namespace game {

// The popup of the continue-countdown page that offers infinite balls for good (product 14):
// its price, a buy button that hands the purchase to the HUD, and a close control. It closes
// itself when infinite balls are granted (13) or balls are added (11).
class PurchaseInfiniteBallViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/PurchaseInfiniteBallUI";
    static constexpr int32_t kProduct = 14;
    static constexpr int32_t kPurchaseKind = 1;

    void HandleEvent(const EventMessage& message) override;
    std::string GetName() const override { return "PurchaseInfiniteBallViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 13, 11, and the language
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    // The HUD's purchase routine, set by the in-game views at start-up; unset, the purchase of
    // kind 1 is made here the same way (the busy overlay around the purchase manager's call).
    static inline std::function<void(int32_t kind)> TryPurchase;
    static void BuyInfiniteBalls();
    void RefreshTexts() override;

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> close_;
    engine::Ref<engine::UIButton> buy_;
    engine::Ref<engine::UILabel> title_;
    engine::Ref<engine::UILabel> price_;
};

}  // namespace game
