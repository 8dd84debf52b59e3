#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"

namespace engine {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine

namespace game {

class RecommendLevelDataModule;

// The popup of the day's recommended level: its picture, title, name, explanation and a GO
// button to the home page at the level, painted in the level's card style. Opening it marks the
// day's recommendation as shown; every close destroys the page.
class RecommendLevelViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/RecommendLevelUI";
    static constexpr const char* kDefaultPicture = "Base/Texture/default_world";

    std::string GetName() const override { return "RecommendLevelViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnCloseClick(engine::GameObject* sender);
    void OnGoClick(engine::GameObject* sender);

private:
    void ShowPicture(int32_t level);
    void Paint(int32_t level);

    engine::Ref<engine::GameObject> m_root;
    RecommendLevelDataModule* m_data = nullptr;
    engine::UITexture* m_picture = nullptr;
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_subtitle = nullptr;
    engine::UILabel* m_explain = nullptr;
    engine::UILabel* m_goLabel = nullptr;
    engine::UISprite* m_light = nullptr;
    engine::UISprite* m_banner = nullptr;
    engine::UISprite* m_front = nullptr;
    engine::Ref<engine::GameObject> m_goButton;
    int32_t recommendedLevel = 0;
    engine::Ref<engine::GameObject> m_closeButton;
};

}  // namespace game
