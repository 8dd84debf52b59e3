#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "meta/fragments/RoleFragCollectDataModule.h"
#include "framework/UIHelper.h"

namespace engine {
class UILabel;
}

namespace game {

class ProductRow;

// The spring sale: one pack of role fragments at its sale price beside the normal price, with
// the player's progress towards 200 fragments. It closes when the sale is over, and leads back
// to the role-fragment page whenever it closes.
class SpringSaleViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/SpringSaleUI";

    std::string GetName() const override { return "SpringSaleViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnPurchaseClick();
    void OnAbandonClick();
    void OnPurchased();
    void OnPurchaseFailed();
    static std::string PriceText(const ProductRow* row);

    engine::Ref<engine::GameObject> mRoot;
    UIHelper::NameMap mChildren;
    RoleFragCollectDataModule* mStore = nullptr;
    std::string mTierKey;
    RoleFragCollectDataModule::RoleFragSaleTier mTier;
    bool mHasTier = false;
    const ProductRow* mSaleRow = nullptr;
    const ProductRow* mNormalRow = nullptr;
    engine::Ref<engine::UILabel> mFragNum, mNowPrice, mPreviousPrice, mQuit, mNeedNum, mTitle, mSubTitle;
};

}  // namespace game
