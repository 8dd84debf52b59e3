/*
 * Sets up the sound ball's model with two separately started clips and a texture loaded for its
 * body. The shield clip starts in the constructor, while the body clip starts with each
 * ShowQualityFrame. The texture loaded in the constructor is given back in DestroyModel, so the
 * two must stay paired on the same path.
 */
#include "ball/display/SoundBallSkin.h"

#include <string>
#include <vector>

#include "ball/BallChildMap.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "framework/ResourceCache.h"

namespace game {

SoundBallSkin::SoundBallSkin(engine::GameObject* model, DeviceQuality quality) : BallSkin(quality) {
    const BallChildMap map(model);
    BindModel(model, map);
    const BallChildMap active(GetActiveGroup());
    m_animation = active.ComponentOf<engine::Animation>("level_37_juseqiu");
    m_shieldAnimation = active.ComponentOf<engine::Animation>("dun_1");
    if (auto* renderer = active.ComponentOf<engine::MeshRenderer>("jueseqiu3702"); renderer != nullptr) {
        // This is the renderer's shared material, so the texture set below shows on whatever else
        // uses that material.
        m_bodyMaterial = renderer->sharedMaterial();
    }
    if (m_bodyMaterial) {
        m_bodyMaterial->SetMainTexture(ResourceCache::Load<engine::Texture2D>(kTexturePath));
    }
    if (m_shieldAnimation) {
        m_shieldAnimation->SetWrapMode(engine::WrapMode::Loop);
        m_shieldAnimation->Play("hudun_idle");
    }
    m_qualityFrames = FrameList{m_quadGroup.Get(), m_geoLowPoly.Get(), m_geoHighPoly.Get()};
}

void SoundBallSkin::ShowQualityFrame() {
    BallSkin::ShowQualityFrame();
    if (m_model) {
        m_model->transform()->SetLocalPosition({0.0f, -0.04f, 1.9f});
    }
    if (engine::GameObject* parent = GetActiveGroupParent(); parent != nullptr) {
        parent->transform()->SetLocalEulerAngles({-5.0f, 0.0f, 0.0f});
    }
    if (m_animation) {
        m_animation->SetWrapMode(engine::WrapMode::Loop);
        m_animation->Play("SoundBall05");
    }
}

void SoundBallSkin::DestroyModel() {
    // The base destroys the model before the texture is unloaded and unused resources are
    // released.
    BallSkin::DestroyModel();
    ResourceCache::Unload({std::string(kTexturePath)});
    ResourceCache::ReleaseUnused();
}

}  // namespace game
