#pragma once
#include <memory>

#include "engine/scene/ImageEffect.h"
#include "engine/scene/Math3D.h"

namespace game {

// Moving horizontal lines over the camera's picture; LineBlend 0 passes the picture unchanged.
class ScanLines : public engine::ImageEffectBase {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ScanLines>(*this); }
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    engine::Color LineColor = engine::Color::white();
    float LineBlend = 0.2f;
    float VerticalSpeed = 0.1f;
    float m_verticalOffset = 0.0f;  // grows while the lines draw; the shader repeats them
    float VertLineFreq = 1000.0f;
};

// A mask texture blended over the camera's picture; intensity 0 passes it unchanged.
class ImageOverlay : public engine::ImageEffect {
public:
    static constexpr const char* kShaderName = "Vashmire/ImageOverlay";

    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<ImageOverlay>(*this);
    }
    void Awake() override;
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    float intensity = 0.0f;
    float size = 0.0f;
    std::shared_ptr<engine::Texture2D> scanline_texture;
    std::shared_ptr<engine::Material> m_material;

private:
    void MakeMaterial();
};

}  // namespace game
