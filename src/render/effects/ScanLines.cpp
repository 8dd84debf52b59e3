/*
 * Lays lines or a mask texture over the camera's picture, passing it on unchanged when the blend
 * is zero or no material is available. ScanLines uses the material of its base class and carries
 * its scroll position from picture to picture, while ImageOverlay makes and keeps its own.
 */
#include "render/effects/ScanLines.h"

#include "engine/scene/Time.h"
#include "foundation/FloatCompare.h"

namespace game {

void ScanLines::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    engine::Material* lines = material();
    if (mathutils::Approximately(LineBlend, 0.0f) || lines == nullptr) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    // Scaled by frame time, so the speed does not depend on the frame rate: at 0.1, a frame of
    // 0.02 s adds 0.002.
    m_verticalOffset += engine::Time::deltaTime() * VerticalSpeed;
    lines->SetColor("_LineColor", LineColor);
    lines->SetFloat("_LineBlend", LineBlend);
    lines->SetFloat("_LineVertFreq", VertLineFreq);
    lines->SetFloat("_VerticalOffset", m_verticalOffset);
    engine::Graphics::Blit(source, destination, *lines);
}

void ImageOverlay::Awake() {
    MakeMaterial();
}

// When the shader is not found, m_material stays as it was, so the caller has to test it again.
void ImageOverlay::MakeMaterial() {
    if (engine::Shader* shader = engine::Shader::Find(kShaderName); shader != nullptr) {
        m_material = std::make_shared<engine::Material>(kShaderName, shader);
    }
}

// A lost material is made again before use; without the shader the picture passes unchanged.
void ImageOverlay::OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
    if (!m_material || !m_material->IsAlive()) {
        MakeMaterial();
    }
    if (mathutils::Approximately(intensity, 0.0f) || !m_material || !m_material->IsAlive()) {
        engine::Graphics::Blit(source, destination);
        return;
    }
    m_material->SetTexture("_MaskTex", scanline_texture);
    m_material->SetFloat("_MaskBlend", intensity);
    m_material->SetFloat("_MaskSize", size);
    engine::Graphics::Blit(source, destination, *m_material);
}

}  // namespace game
