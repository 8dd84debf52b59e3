/*
 * Runs the two camera overlays, ScanLines and ImageOverlay, over a small picture and checks what
 * they draw and store. Each render records the names of its passes, so a result of "scene" alone
 * means the picture went through untouched, and a shader name after it means the effect drew.
 */
#include "render/effects/ScanLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "foundation/FrameFixture.h"

namespace game {
namespace {

using Passes = std::vector<std::string>;

class OverlayEffectsTest : public FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        cameraObject = engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<engine::Camera>();
        picture.passes = {"scene"};
    }
    // Uses a new target each time, so the returned list holds the passes of this render alone. The
    // source picture always starts with the single pass "scene".
    Passes Render() {
        engine::RenderTexture target(4, 4);
        engine::ImageEffect::RenderCamera(*camera, picture, target);
        return target.passes;
    }

    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    engine::RenderTexture picture{4, 4};
};

TEST_F(OverlayEffectsTest, ScanLinesMoveWithFrameTimeAndPassThePictureAtBlendZero) {
    auto* lines = cameraObject->AddComponent<ScanLines>();
    lines->shader = engine::Shader::Register("Test/ScanLines");
    Frame(0.1f);
    for (int frame = 0; frame < 10; ++frame) {
        Frame(0.1f);
        EXPECT_EQ(Render(), (Passes{"scene", "Test/ScanLines"}));
    }
    // The ten frames of the loop make one second, which works out at an offset of 0.1 per second.
    // The comparison allows for rounding in the repeated float additions.
    EXPECT_NEAR(lines->m_verticalOffset, 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(lines->material()->GetFloat("_VerticalOffset"), lines->m_verticalOffset);
    EXPECT_EQ(lines->material()->GetFloat("_LineBlend"), 0.2f);
    EXPECT_EQ(lines->material()->GetFloat("_LineVertFreq"), 1000.0f);
    EXPECT_EQ(lines->material()->GetColor("_LineColor").g, 1.0f);

    lines->LineBlend = 0.0f;
    // The material is emptied so that any value written during the next render would show. At
    // blend zero the effect must neither fill it nor move its offset.
    lines->material()->Clear();
    const float offset = lines->m_verticalOffset;
    EXPECT_EQ(Render(), Passes{"scene"});
    EXPECT_EQ(lines->m_verticalOffset, offset);
    EXPECT_TRUE(lines->material()->isEmpty());
}

TEST_F(OverlayEffectsTest, TheOverlayBlendsItsMaskAndRebuildsALostMaterial) {
    engine::Shader::Register(ImageOverlay::kShaderName);
    auto* overlay = cameraObject->AddComponent<ImageOverlay>();
    EXPECT_EQ(Render(), Passes{"scene"});  // intensity 0
    // The material already exists at intensity 0, but the skipped pass has written no parameters
    // to it.
    EXPECT_FALSE(overlay->m_material->HasFloat("_MaskBlend"));
    overlay->intensity = 0.5f;
    overlay->size = 2.0f;
    overlay->scanline_texture = std::make_shared<engine::Texture2D>("Mask", 4, 4);
    EXPECT_EQ(Render(), (Passes{"scene", ImageOverlay::kShaderName}));
    EXPECT_EQ(overlay->m_material->GetFloat("_MaskBlend"), 0.5f);
    EXPECT_EQ(overlay->m_material->GetFloat("_MaskSize"), 2.0f);
    EXPECT_EQ(overlay->m_material->GetTexture("_MaskTex")->name, "Mask");

    // Holding the old pointer keeps its address in use, so the comparison below proves that a new
    // material was made. The parameters must also be written to the new one.
    const auto lost = overlay->m_material;
    lost->Unload();
    EXPECT_EQ(Render(), (Passes{"scene", ImageOverlay::kShaderName}));
    EXPECT_NE(overlay->m_material, lost);
    EXPECT_EQ(overlay->m_material->GetFloat("_MaskBlend"), 0.5f);
}

TEST_F(OverlayEffectsTest, EffectsSwitchedOffOrWithoutTheirShaderLeaveThePicture) {
    auto* lines = cameraObject->AddComponent<ScanLines>();
    Frame(0.1f);  // no shader: it switches itself off
    EXPECT_FALSE(lines->enabled());
    auto* overlay = cameraObject->AddComponent<ImageOverlay>();
    overlay->intensity = 1.0f;
    // With both the material and the registered shader gone, the render has nothing to build from:
    // it passes the picture on and leaves the material null.
    overlay->m_material.reset();
    engine::Shader::ResetForTests();  // the overlay's shader is not in the build
    EXPECT_EQ(Render(), Passes{"scene"});
    EXPECT_EQ(overlay->m_material, nullptr);

    engine::Shader::Register(ImageOverlay::kShaderName);
    overlay->SetEnabled(false);
    EXPECT_EQ(Render(), Passes{"scene"});
    overlay->SetEnabled(true);
    // The overlay draws again once its shader is registered and it is enabled, so the earlier
    // failed render did not switch it off for good. ScanLines stays disabled and adds no pass.
    EXPECT_EQ(Render(), (Passes{"scene", ImageOverlay::kShaderName}));
}

}  // namespace
}  // namespace game
