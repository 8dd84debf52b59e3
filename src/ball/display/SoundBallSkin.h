#pragma once
#include <memory>

#include "ball/display/BallSkin.h"
#include "engine/scene/Animation.h"

namespace engine {
class Material;
}

namespace game {

// The sound ball's menu model: still, tipped 5 degrees, its shield and body clips looping; its body
// material takes a texture of its own, released with the model.
class SoundBallSkin final : public BallSkin {
public:
    SoundBallSkin(engine::GameObject* model, DeviceQuality quality);
    void UpdateSkin() override {}
    void DestroyModel() override;
    void ShowQualityFrame() override;

    engine::Ref<engine::Animation> m_animation;
    engine::Ref<engine::Animation> m_shieldAnimation;
    std::shared_ptr<engine::Material> m_bodyMaterial;

    static constexpr std::string_view kTexturePath = "Base/Role/jueseqiu_yinxiang2";
};

}  // namespace game
