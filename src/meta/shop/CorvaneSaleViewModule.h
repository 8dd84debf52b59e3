#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UILabel;
class UITexture;
}  // namespace engine

namespace game {

// The artist sale: three song levels (46, 47, 48) for 540 diamonds during three days from the
// sale's first showing, with their pictures and a countdown. A purchase unlocks the levels,
// grants the sale's three check props (so the result page drops its sale card) and takes the
// player to level 48 on the home page.
class CorvaneSaleViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/CorvaneSaleUI";
    static constexpr const char* kFallbackPicture = "Base/Texture/default_world";
    static constexpr int32_t kProduct = 1025;
    static constexpr int32_t kPrice = 540;
    static constexpr int32_t kLevelAlone = 46;
    static constexpr int32_t kLevelAloneRemix = 47;
    static constexpr int32_t kLevelFaded = 48;
    static constexpr int32_t kSaleDays = 3;

    std::string GetName() const override { return "CorvaneSaleViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnCloseClick(engine::GameObject* clicked);
    void OnBuyClick(engine::GameObject* clicked);
    void OnSpendSuccess(int32_t productId);
    void OnSpendFailed(int32_t productId);
    static void OnCountdownEnd();
    void RefreshTexts() override;

    static bool HasBoughtAllSaleItems();  // the sale data's answer: props 7, 2001 and 2002 held

private:
    void GrantSaleItems();
    void ShowLevel48();

    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> close_;
    engine::Ref<engine::GameObject> purchase_;
    engine::Ref<engine::UILabel> buyCaption_, singlePrice_, giftTitle_, saleCaption_, saleTime_, price_;
    engine::Ref<engine::UITexture> singleFaded_, alone_, faded_, aloneRemix_;
};

}  // namespace game
