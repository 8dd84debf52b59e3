#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Material.h"
#include "engine/scene/Shader.h"

namespace engine {

class Camera;

// A picture a camera draws into. Nothing is drawn headless: a picture records the passes that
// made it, so what an image effect did to it can be read back.
class RenderTexture {
public:
    RenderTexture(int32_t width, int32_t height) : width_(width), height_(height) {}

    int32_t width() const { return width_; }
    int32_t height() const { return height_; }
    std::vector<std::string> passes;  // the names of the materials it was drawn through, in order

private:
    int32_t width_;
    int32_t height_;
};

class Graphics {
public:
    static void Blit(const RenderTexture& source, RenderTexture& destination);  // an unchanged copy
    static void Blit(const RenderTexture& source, RenderTexture& destination, const Material& material);
};

// A full-screen effect: after its camera has drawn, it gets the picture and writes the target.
class ImageEffect : public Component {
public:
    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

    // Runs the enabled effects on the camera's object in order, each reading the last one's
    // result; without any, the picture is copied.
    static void RenderCamera(const Camera& camera, const RenderTexture& picture, RenderTexture& target);
    static inline bool supportsImageEffects = true;  // the device's support
};

// The standard base of shader effects: the shader is set on the component, the material is
// made from it on first use, and the effect switches itself off when it starts on a device
// without image effects or with a shader that is missing or unsupported.
class ImageEffectBase : public ImageEffect {
public:
    Shader* shader = nullptr;

    Material* material();  // made on first use; none without a shader
    void Start() override;

protected:
    ImageEffectBase() = default;
    ImageEffectBase(const ImageEffectBase& other) : ImageEffect(other), shader(other.shader) {}

private:
    std::shared_ptr<Material> material_;
};

}  // namespace engine
