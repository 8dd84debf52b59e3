#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UILabel;
}

namespace game {

// The play package's offer page: title, subtitle, the three things the package gives, a value
// line, the price on the buy button and a quit button. Nothing in the game opens it by itself.
class PlayPackageViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/PlayPackageUI";
    static constexpr int32_t kProduct = 1026;

    std::string GetName() const override { return "PlayPackageViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnQuitClick(engine::GameObject* clicked);
    void OnBuyClick(engine::GameObject* clicked);  // the offer starts no purchase
    void RefreshTexts() override;

private:
    engine::Ref<engine::GameObject> root_;
    engine::Ref<engine::GameObject> buy_;
    engine::Ref<engine::UILabel> quit_, title_, titleSub_, unlimitedHeart_, unlimitedBall_, noAd_, value_, price_;
};

}  // namespace game
