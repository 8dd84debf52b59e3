/*
 * Checks that a camera's image effects run as a chain and that an effect without what it needs
 * turns itself off. Each blit adds its shader's name to the picture's list of passes, so the order
 * of effects can be read from the final target.
 */
#include "engine/scene/ImageEffect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

class TintEffect : public ImageEffectBase {
public:
    // Copies through the concrete type, so the clone is a TintEffect with the same fields.
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TintEffect>(*this); }
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        Graphics::Blit(source, destination, *material());
    }
};

class ImageEffectTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override {
        // Static and shared by the whole process. A test that clears it would otherwise switch off
        // effects in later tests.
        ImageEffect::supportsImageEffects = true;
        Engine::Reset();
    }

    TintEffect* AddEffect(GameObject* go, const std::string& shaderName, bool supported = true) {
        auto* effect = go->AddComponent<TintEffect>();
        // The shader arrives after AddComponent returned, so the effect can judge it no earlier
        // than the next frame.
        effect->shader = Shader::Register(shaderName, 2000, supported);
        return effect;
    }
};

TEST_F(ImageEffectTest, EnabledEffectsRunInOrderEachOnTheLastResult) {
    GameObject* go = GameObject::Create("Camera");
    auto* camera = go->AddComponent<Camera>();
    AddEffect(go, "Test/First");
    // Skipped as if absent: Second receives First's result.
    AddEffect(go, "Test/Off")->SetEnabled(false);
    AddEffect(go, "Test/Second");
    RenderTexture picture(4, 4);
    picture.passes = {"scene"};
    RenderTexture target(4, 4);
    ImageEffect::RenderCamera(*camera, picture, target);
    EXPECT_EQ(target.passes, (std::vector<std::string>{"scene", "Test/First", "Test/Second"}));
}

TEST_F(ImageEffectTest, TheBaseSwitchesOffWithoutUsableShaderOrSupport) {
    GameObject* go = GameObject::Create("Camera");
    auto* good = AddEffect(go, "Test/Good");
    auto* unsupported = AddEffect(go, "Test/Unsupported", false);
    auto* none = go->AddComponent<TintEffect>();
    // The usability check happens during this frame.
    Engine::Step(0.1f);
    EXPECT_TRUE(good->enabled());
    EXPECT_FALSE(unsupported->enabled());
    EXPECT_FALSE(none->enabled());
    EXPECT_EQ(none->material(), nullptr);

    ImageEffect::supportsImageEffects = false;
    // Same shader name as the effect that stayed on, so the global flag alone explains the
    // difference.
    auto* late = AddEffect(go, "Test/Good");
    Engine::Step(0.1f);
    EXPECT_FALSE(late->enabled());
}

}  // namespace
}  // namespace engine
