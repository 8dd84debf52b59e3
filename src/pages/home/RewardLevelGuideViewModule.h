#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class Texture2D;
}

namespace game {

// The popup that introduces a reward level: its guide picture, the flag text, two info lines,
// the level's name and a guide button to the level's world page. It opens itself on
// CC_OPEN_REWARD_LEVEL_GUIDE when a guide picture exists for the level.
class RewardLevelGuideViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/RewardLevelGuideUI";
    static constexpr const char* kPicturePrefix = "Pack/Texture/RewardLevelGuide/RewardGuide";

    std::string GetName() const override { return "RewardLevelGuideViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange();

    void OnGuideClicked();
    void OnCloseClicked();
    engine::GameObject* Root() const { return m_root.Get(); }
    int32_t Level() const { return m_level; }

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_background;
    engine::Ref<engine::GameObject> m_flagLabel;
    engine::Ref<engine::GameObject> m_infoLabel;
    engine::Ref<engine::GameObject> m_guideLabel;
    engine::Ref<engine::GameObject> m_guideButton;
    engine::Ref<engine::GameObject> m_closeSprite;
    engine::Ref<engine::GameObject> m_levelNameLabel;
    int32_t m_level = 0;
    std::shared_ptr<engine::Texture2D> m_picture;
};

}  // namespace game
