#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"

namespace engine {
class Renderer;
class TextMesh;
class Texture2D;
class Transform;
}  // namespace engine

namespace game {

// A world card drawn in the 3D scene: the picture and its overlay on the object's own
// renderer, the title as a texture, a padlock, an infinity sign, the best percent and the
// gems as text meshes with outline copies, and the new-world marker. A caller sets it up in
// one Configure call; it keeps no state of its own.
class WorldDisplay : public engine::ComponentOf<WorldDisplay> {
public:
    static constexpr int32_t kMarkedWorld = 8;
    static constexpr const char* kOverlayProperty = "_Ammount";
    static constexpr float kLockedOverlay = 0.5f;

    void Configure(const std::string& worldName, engine::Color colour1, engine::Color percentColor,
                   engine::Color colour3, engine::Color gemsColor, engine::Color colour5, int32_t percent,
                   int32_t gems, int32_t count3, bool locked, bool infinite);
    void SetOverlay(float amount);
    void SetTexture(std::shared_ptr<engine::Texture2D> texture);
    static bool HasEnteredWorld(int32_t world);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<WorldDisplay>(*this); }

    engine::Ref<engine::Renderer> border;
    engine::Ref<engine::Renderer> padlock;
    engine::Ref<engine::Renderer> infinity;
    engine::Ref<engine::TextMesh> worldPercent;
    engine::Ref<engine::TextMesh> worldPercentOutline;
    engine::Ref<engine::TextMesh> worldGems;
    engine::Ref<engine::TextMesh> worldGemsOutline;
    engine::Ref<engine::TextMesh> worldGemsTotal;
    engine::Ref<engine::TextMesh> worldGemsTotalOutline;
    engine::Ref<engine::Renderer> worldGemsIcon;
    engine::Ref<engine::Renderer> worldGemsIconOutline;
    engine::Ref<engine::Transform> worldGemsGroup;
    engine::Ref<engine::Transform> worldTitleQuad;
    engine::Ref<engine::Transform> worldNewQuad;

private:
    void LoadTitle(const std::string& path);
};

}  // namespace game
