/*
 * Draws full-screen effects by copying the camera's picture from source to destination through a
 * material. Each OnRenderImage sets its shader values anew before the copy, so changes to the
 * public fields show on the next picture. ColorOffset also keeps a countdown between pictures:
 * AddJitter starts it and OnRenderImage runs it down.
 */
#include "render/ScreenEffects.h"

#include <algorithm>

#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "foundation/Easing.h"
#include "foundation/FloatCompare.h"

namespace game {

void ColorMonitor::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    engine::Material* effect = material();
    // An effect of no strength or without a material still has to fill the destination, so the
    // picture is copied as it is.
    if (mathutils::Approximately(EffectIntensity, 0.0f) || effect == nullptr) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    effect->SetFloat("_GreenIntensity", GreenIntensity);
    effect->SetFloat("_BackgroundIntensity", BackgroundIntensity);
    effect->SetFloat("_EffectIntensity", EffectIntensity);
    effect->SetColor("_MainColor", m_color);
    engine::Graphics::Blit(source, destination, *effect);
}

void GreenMonitor::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    engine::Material* effect = material();
    if (mathutils::Approximately(EffectIntensity, 0.0f) || effect == nullptr) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    effect->SetFloat("_GreenIntensity", GreenIntensity);
    effect->SetFloat("_BackgroundIntensity", BackgroundIntensity);
    effect->SetFloat("_EffectIntensity", EffectIntensity);
    engine::Graphics::Blit(source, destination, *effect);
}

void ColorOffset::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    engine::Material* effect = material();
    if (mathutils::Approximately(Intensity, 0.0f) || effect == nullptr) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    if (jitterTimeLeft_ > 0.0f) {
        // Stopped at zero so that the last step cannot make the ratio below negative. With 0.375 s
        // left of 0.75 s the ratio is 0.5. Time runs only while the effect draws, since the plain
        // copy above returns first.
        jitterTimeLeft_ = std::max(0.0f, jitterTimeLeft_ - engine::Time::deltaTime());
        const float eased = Easing::EasePower(jitterTimeLeft_ / jitterDuration_, false, true, 3);
        const engine::Vector2 jitter = jitterDirection_ * jitterSize_ * eased;
        // The jitter's x moves the vertical offset and its y the horizontal one, each on top of
        // the set value.
        effect->SetFloat("_VertOffset", jitter.x + VertOffset);
        effect->SetFloat("_HoriOffset", jitter.y + HorizOffset);
    } else {
        effect->SetFloat("_VertOffset", VertOffset);
        effect->SetFloat("_HoriOffset", HorizOffset);
    }
    effect->SetFloat("_ColorDistance", ColorDistance);
    effect->SetFloat("_BlendEffect", Intensity);
    engine::Graphics::Blit(source, destination, *effect);
}

// A point inside the unit circle, drawn from the engine's generator.
void ColorOffset::AddJitter() {
    jitterTimeLeft_ = jitterDuration_;
    engine::Vector2 point;
    // Points are drawn in the square from -1 to 1 until one falls in the circle: (0.9, 0.8) has
    // squared length 1.45 and is drawn again, (0.6, 0.6) has 0.72 and is kept. The length is not
    // normalised, so jitters differ in strength too.
    do {
        point = {engine::Random::value() * 2.0f - 1.0f, engine::Random::value() * 2.0f - 1.0f};
    } while (point.sqrMagnitude() > 1.0f);
    jitterDirection_ = point;
}

}  // namespace game
