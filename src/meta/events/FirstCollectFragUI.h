#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UILabel;
}

namespace game {

class PresentGiftDataModule;

// Tells how many collection pickups the run just ended picked up, and leads to the
// present-gift page.
class FirstCollectFragUI : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/FirstCollectFragUI";

    std::string GetName() const override { return "FirstCollectFragUI"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    bool WantsTexts() const override { return mRoot && IsOpen(); }  // made and open

private:
    void OnKnowClick();
    void OnCloseClick();
    void RefreshTexts() override;  // the words only: the count stays as the popup opened with it

    engine::Ref<engine::GameObject> mRoot;
    engine::GameObject* mKnowButton = nullptr;
    engine::GameObject* mCloseSprite = nullptr;
    engine::UILabel* mTitleLabel = nullptr;
    engine::UILabel* mNumLabel = nullptr;
    engine::UILabel* mButtonNameLabel = nullptr;
    PresentGiftDataModule* mDataModule = nullptr;
};

}  // namespace game
