#pragma once
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/IViewModule.h"

namespace engine {
class UILabel;
}

namespace game {

class PresentGiftDataModule;

// Tells how many collection pickups the run just ended picked up, and leads to the
// present-gift page.
class FirstCollectFragUI : public IViewModule {
public:
    static constexpr const char* kTemplate = "Prefab/UI/FirstCollectFragUI";

    std::string GetName() const override { return "FirstCollectFragUI"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;  // the language: texts again
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OnKnowClick();
    void OnCloseClick();
    void RefreshTexts();

    engine::Ref<engine::GameObject> mRoot;
    engine::GameObject* mKnowButton = nullptr;
    engine::GameObject* mCloseSprite = nullptr;
    engine::UILabel* mTitleLabel = nullptr;
    engine::UILabel* mNumLabel = nullptr;
    engine::UILabel* mButtonNameLabel = nullptr;
    PresentGiftDataModule* mDataModule = nullptr;
};

}  // namespace game
