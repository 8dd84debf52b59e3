#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "framework/UIHelper.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace game {

class RoleFragCollectDataModule;

// How far the latest run went towards the level's three fragment milestones, with the
// fragments its award gave; closing it leads on to the role-fragment page unless the spring
// sale is open.
class FragPopUpViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/FragPopupUI";

    void HandleEvent(const EventMessage& message) override;
    std::string GetName() const override { return "FragPopUpViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnClickButton(engine::GameObject* sender);

    int32_t mFragCount = 0;  // the latest milestone award

private:
    engine::Ref<engine::GameObject> mRoot;
    UIHelper::NameMap mChildren;
    engine::Ref<engine::GameObject> mButton;
    engine::Ref<engine::UILabel> mTitleLabel;
    engine::Ref<engine::UILabel> mButtonLabel;
};

// The popup's bar: fills over two seconds from where the award's earlier milestones left it
// to the latest run's milestone, showing each mark as the fill passes it.
class FragPopupMono : public engine::ComponentOf<FragPopupMono> {
public:
    engine::Ref<engine::UISprite> mSpriteProgress;
    engine::Ref<engine::UISprite> mSpriteReach40;
    engine::Ref<engine::UISprite> mSpriteReach70;
    engine::Ref<engine::UISprite> mSpriteReach100;
    RoleFragCollectDataModule* mStore = nullptr;
    float mLastPercent = 0.0f;
    int32_t mStartNum = 0;
    int32_t mTargetNum = 0;
    float mFromFill = 0.0f;
    float mToFill = 0.0f;
    float mElapsed = 0.0f;
    float mFillTime = 2.0f;
    bool mFinished = false;

    void Start() override;
    void Update() override;
};

// The popup bar's component and its links, for the generated templates.
void RegisterFragmentTemplateTypes();

}  // namespace game
