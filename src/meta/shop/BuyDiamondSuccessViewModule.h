#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UILabel;
}

namespace game {

class BuyDiamondDataModule;

// The popup that confirms a purchase paid with diamonds and shows the diamonds left. Its
// confirm button closes it, then runs the confirm action the opener left in the diamond data
// module; every close clears that action, so a later opener cannot run a stale one.
class BuyDiamondSuccessViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/BuyDiamondSuccessUI";

    std::string GetName() const override { return "BuyDiamondSuccessViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnConfirmClick();
    void RefreshTexts() override;

private:
    BuyDiamondDataModule* diamondData_ = nullptr;
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> confirm_;
    engine::Ref<engine::UILabel> lineLabel_;
    engine::Ref<engine::UILabel> remainingLabel_;
    engine::Ref<engine::UILabel> diamondLabel_;
};

}  // namespace game
