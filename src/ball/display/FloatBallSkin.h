#pragma once
#include "ball/display/BallSkin.h"
#include "engine/scene/Animation.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// The float ball's menu model: tilted 15 degrees, its lift clip started again whenever it stops,
// with the glow on High devices.
class FloatBallSkin final : public BallSkin {
public:
    FloatBallSkin(engine::GameObject* model, DeviceQuality quality);
    void UpdateSkin() override;
    void ShowQualityFrame() override;

    engine::Ref<engine::Animation> m_animation;
    engine::Ref<engine::ParticleSystem> m_glow;

    static constexpr float ExtraGlowDelay = 0.8f;
};

}  // namespace game
