#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"

namespace engine {
class Material;
class Renderer;
class Texture2D;
class TweenPosition;
class TweenScale;
class UISprite;
}  // namespace engine

namespace game {

class ResultDataModule;

// The next level's card: its world picture revealed by the material's "_Ammount" going from 1
// to 0 at m_speed a second once played, then its finished callback.
class DisplayGrid : public engine::ComponentOf<DisplayGrid> {
public:
    using FinishedCallback = std::function<void()>;

    void SetTexture(std::shared_ptr<engine::Texture2D> texture);
    void SetName(const std::string& spriteName);
    void ResetToBeginning();
    void Play() { m_isPlaying = true; }
    void SetFinished(FinishedCallback callback) { m_onFinished = std::move(callback); }
    void Update() override;

    float amount() const { return m_amount; }
    bool isPlaying() const { return m_isPlaying; }

    engine::Ref<engine::UISprite> m_name;
    engine::Ref<engine::Renderer> m_textureRenderer;
    FinishedCallback m_onFinished;
    float m_amount = 1.0f;
    float m_speed = 0.6f;
    bool m_isPlaying = false;
    std::shared_ptr<engine::Material> m_material;

private:
    void WriteAmount();
};

// The hand-over from a finished level to the next: the card of the next level slides in from
// the right, reveals itself, and the top view's loading bar enters the level.
class ResultLevelViewModule : public PageBase {
public:
    void HandleEvent(const EventMessage& message) override;  // 61: slide in
    std::string GetName() const override { return "ResultLevelViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override { Refresh(); }
    void OnClose() override;

    void Refresh();
    void OnTweenFinished();
    void OnCardFinished();
    engine::Routine EnterNextLevel();
    void OnLoadingFinished();
    engine::Routine CloseTopView();

    DisplayGrid* displayGrid() const { return m_displayGrid.Get(); }
    int32_t enteringLevel() const { return m_enteringLevel; }

    // Ends the finished run and starts the level. Unset on purpose: the game manager's answers;
    // tests watch the hand-over.
    static inline std::function<void(int32_t level)> EnterLevel;
    static constexpr const char* kTemplate = "Prefab/UI/ResultLevelUI";
    static constexpr float kSlideDistance = 1000.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kPauseSeconds = 0.8f;

private:
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<DisplayGrid> m_displayGrid;
    engine::Vector3 m_scaleFrom{1.0f, 1.0f, 1.0f};
    engine::Vector3 m_scaleTo{2.0f, 2.0f, 2.0f};
    ResultDataModule* m_resultData = nullptr;
    engine::Ref<engine::TweenPosition> m_positionTween;
    engine::Ref<engine::TweenScale> m_scaleTween;
    // The level this opening enters, from the card's first finish on; 0 while none. A card
    // finished again (another slide-in) or a second loading callback enters nothing more.
    int32_t m_enteringLevel = 0;
    bool m_entered = false;
};

}  // namespace game
