/*
 * Passes a camera's picture through the image effects on its object, where drawing is only a
 * record: a blit copies the list of passes and may append a material's name. Each effect reads the
 * picture the one before it wrote.
 */
#include "engine/scene/ImageEffect.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination) {
    if (&source != &destination) {
        destination.passes = source.passes;
    }
}

void Graphics::Blit(const RenderTexture& source, RenderTexture& destination, const Material& material) {
    Blit(source, destination);
    destination.passes.push_back(material.name);
}

void ImageEffect::RenderCamera(const Camera& camera, const RenderTexture& picture, RenderTexture& target) {
    RenderTexture current = picture;
    for (ImageEffect* effect : camera.GetComponents<ImageEffect>()) {
        if (!effect->isActiveAndEnabled()) {
            continue;
        }
        // A fresh picture starts with no passes, so an effect that writes nothing also drops the
        // passes recorded before it.
        RenderTexture next(target.width(), target.height());
        effect->OnRenderImage(current, next);
        current = std::move(next);
    }
    // Only the pass list is copied; the target keeps its own size.
    Graphics::Blit(current, target);
}

Material* ImageEffectBase::material() {
    if (!material_ && shader != nullptr) {
        material_ = std::make_shared<Material>(shader->name(), shader);
    }
    return material_.get();
}

void ImageEffectBase::Start() {
    if (!supportsImageEffects || shader == nullptr || !shader->isSupported()) {
        SetEnabled(false);
    }
}

}  // namespace engine
