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

class ProductRow;

// The climbing tower's refill for money: sells the three-key pack (product 6) and, once it is
// bought, refills the tower health to five with two of the keys.
class FillHealthViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/FillHealthUI";
    static constexpr int32_t kProduct = 6;
    static constexpr int32_t kRefillKeys = 2;
    static constexpr int32_t kFullHealth = 5;

    std::string GetName() const override { return "FillHealthViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void Buy();
    void OnPurchaseSucceeded(const ProductRow* product);  // the module's own: runs after a close too
    void OnPurchaseFailed(int32_t response);
    void RefreshTexts() override;

    // Marks the tower page's refill, set by the tower's owner at start-up.
    static inline std::function<void()> MarkTowerHealthRefilled;

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::UILabel> price_;
    engine::Ref<engine::UILabel> title_;
    engine::Ref<engine::GameObject> close_;
    engine::Ref<engine::UIButton> buy_;
};

}  // namespace game
