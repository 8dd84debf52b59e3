#pragma once

#include "engine/scene/ImageEffect.h"
#include "engine/scene/Math3D.h"

namespace game {

// A screen tinted like an old monitor of one colour.
class ColorMonitor : public engine::ImageEffectBase {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ColorMonitor>(*this); }
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    float GreenIntensity = 0.5f;
    float BackgroundIntensity = 0.5f;
    float EffectIntensity = 1.0f;
    engine::Color m_color{0.0f, 1.0f, 0.0f, 1.0f};
};

// The green monitor look.
class GreenMonitor : public engine::ImageEffectBase {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GreenMonitor>(*this); }
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

    float GreenIntensity = 0.5f;
    float BackgroundIntensity = 0.5f;
    float EffectIntensity = 1.0f;
};

// Colour channels drawn apart, with a jitter that starts at full size and shrinks away.
class ColorOffset : public engine::ImageEffectBase {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ColorOffset>(*this); }
    void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
    void AddJitter();  // restarts the jitter in a random direction

    float VertOffset = 0.05f;
    float HorizOffset = 0.05f;
    float ColorDistance = 0.01f;
    float Intensity = 0.5f;

    float JitterTimeLeft() const { return jitterTimeLeft_; }

private:
    float jitterDuration_ = 0.75f;
    float jitterTimeLeft_ = 0.0f;
    engine::Vector2 jitterDirection_;
    float jitterSize_ = 0.05f;
};

}  // namespace game
