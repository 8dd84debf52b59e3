/*
 * Checks which of the manager's effect sets come on at each device quality, which values a theme
 * gives the colour monitor, and when an effect draws instead of copying. The fixture puts one
 * component in each set of a manager on a new camera; its tests call the TurnOn methods and read
 * the enabled flags back. The ScreenEffects tests need no manager: they call OnRenderImage
 * directly and count the passes recorded on the destination. Quality and theme number are static
 * state, so the fixture resets both after each test.
 */
#include "render/CameraPostEffectManager.h"

#include <gtest/gtest.h>

#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Shader.h"
#include "render/DisplayExternals.h"
#include "render/ScreenEffects.h"

namespace {

using game::CameraPostEffectManager;
using game::DeviceQuality;

// One effect component in each of the seven sets; the colour-monitor set holds a ColorMonitor.
class CameraPostEffectManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        game::DisplayExternals::ResetForTests();
        auto* camera = engine::GameObject::Create("Main Camera");
        manager = camera->AddComponent<CameraPostEffectManager>();
        // Six sets get the same component type, so only the returned pointers tell them apart;
        // swapping two of the calls below would make the tests read the wrong set.
        auto add = [camera](CameraPostEffectManager::EffectSet& set) {
            auto* effect = camera->AddComponent<game::GreenMonitor>();
            set.emplace_back(effect);
            return effect;
        };
        highFilm = add(manager->HighEndPostEffectFilmGrainComponents);
        lowFilm = add(manager->LowEndPostEffectFilmGrainComponents);
        highRetro = add(manager->HighEndPostEffectRetroComponents);
        lowRetro = add(manager->LowEndPostEffectRetroComponents);
        highGreen = add(manager->HighEndPostEffectGreenMonitorComponents);
        lowGreen = add(manager->LowEndPostEffectGreenMonitorComponents);
        monitor = camera->AddComponent<game::ColorMonitor>();
        manager->HighEndPostEffectColorMonitorComponents.emplace_back(monitor);
    }
    void TearDown() override {
        // The quality is set statically and SetUp does not choose one. Left on Pour, it would keep
        // the monitor off in the theme test, which expects it enabled.
        game::DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        game::DisplayExternals::ResetForTests();
        engine::Engine::Reset();
    }

    CameraPostEffectManager* manager = nullptr;
    engine::ImageEffect *highFilm, *lowFilm, *highRetro, *lowRetro, *highGreen, *lowGreen;
    game::ColorMonitor* monitor = nullptr;
};

TEST_F(CameraPostEffectManagerTest, OnlyTheLowEndSetsComeOnAndNeverOnTheLowestQuality) {
    struct Case {
        DeviceQuality quality;
        bool on;
    };
    for (const Case c : {Case{DeviceQuality::Pour, false}, Case{DeviceQuality::Low, true}, Case{DeviceQuality::High, true}}) {
        game::DeviceQualityChecker::SetDeviceQuality(c.quality);
        // Each quality starts with the effects off; otherwise a component left on by the previous
        // pass could be taken for one that this quality turned on.
        manager->TurnOff();
        manager->TurnOnFilmGrain();
        manager->TurnOnGreenMonitor();
        manager->TurnOnRetro();
        manager->TurnOnColorMonitor();
        EXPECT_EQ(c.on, lowFilm->enabled());
        EXPECT_EQ(c.on, lowGreen->enabled());
        EXPECT_EQ(c.on, monitor->enabled());
        EXPECT_FALSE(highFilm->enabled());
        EXPECT_FALSE(highGreen->enabled());
        EXPECT_FALSE(highRetro->enabled());
        EXPECT_FALSE(lowRetro->enabled());  // a retro theme shows no retro component
    }
    manager->TurnOff();
    EXPECT_FALSE(lowFilm->enabled());
    EXPECT_FALSE(monitor->enabled());
}

TEST_F(CameraPostEffectManagerTest, TheColourMonitorTakesTheValuesOfItsTheme) {
    struct Case {
        int32_t theme;
        engine::Color color;
        float effect;
    };
    // The order of the rows matters: theme 18 sets nothing, so its row expects what theme 20 left
    // behind (green 79/255, intensity 0.75) and has to come straight after it. Theme 22 then shows
    // that the values still change.
    const Case cases[] = {
        {16, {1.0f, 189.0f / 255.0f, 0.0f, 1.0f}, 0.679f},
        {20, {1.0f, 79.0f / 255.0f, 0.0f, 1.0f}, 0.75f},
        {18, {1.0f, 79.0f / 255.0f, 0.0f, 1.0f}, 0.75f},  // no values: the previous ones stay
        {22, {1.0f, 207.0f / 255.0f, 122.0f / 255.0f, 1.0f}, 0.5f},
    };
    for (const Case& c : cases) {
        // The hook keeps a reference to a row of the local array, so it must not be called once
        // the test body has ended. Each pass replaces it before the manager reads the theme.
        game::DisplayExternals::CurrentWorldThemeNumber = [&c] { return c.theme; };
        manager->TurnOnColorMonitor();
        EXPECT_EQ(c.color, monitor->m_color) << c.theme;
        EXPECT_FLOAT_EQ(c.effect, monitor->EffectIntensity) << c.theme;
        EXPECT_TRUE(monitor->enabled());
    }
    EXPECT_FLOAT_EQ(0.054f, monitor->BackgroundIntensity);
}

// Both monitors copy the picture unchanged at an effect intensity of 0 and draw it through their
// material otherwise.
TEST(ScreenEffects, TheMonitorsCopyThePictureAtNoIntensity) {
    engine::Engine::Reset();
    auto* camera = engine::GameObject::Create("camera");
    engine::Shader* shader = engine::Shader::Register("Hidden/Monitor");
    auto* colour = camera->AddComponent<game::ColorMonitor>();
    auto* green = camera->AddComponent<game::GreenMonitor>();
    colour->shader = shader;
    green->shader = shader;
    struct Case {
        const char* name;
        engine::ImageEffectBase* effect;
        // Points at the component's own field, because the loop sees both monitors only as
        // ImageEffectBase.
        float* intensity;
    };
    for (const Case& c :
         {Case{"colour", colour, &colour->EffectIntensity}, Case{"green", green, &green->EffectIntensity}}) {
        engine::RenderTexture source(8, 8);
        *c.intensity = 0.0f;
        engine::RenderTexture copy(8, 8);
        c.effect->OnRenderImage(source, copy);
        EXPECT_TRUE(copy.passes.empty()) << c.name;
        *c.intensity = 0.6f;
        engine::RenderTexture drawn(8, 8);
        c.effect->OnRenderImage(source, drawn);
        EXPECT_EQ(1u, drawn.passes.size()) << c.name;
        EXPECT_FLOAT_EQ(0.6f, c.effect->material()->GetFloat("_EffectIntensity")) << c.name;
    }
    engine::Engine::Reset();
}

TEST(ScreenEffects, TheEffectsDrawThroughTheirMaterialUnlessTheyAreTurnedDown) {
    engine::Engine::Reset();
    auto* camera = engine::GameObject::Create("camera");
    engine::Shader* shader = engine::Shader::Register("Hidden/ColorOffset");
    auto* offset = camera->AddComponent<game::ColorOffset>();
    offset->shader = shader;
    engine::RenderTexture source(8, 8);
    engine::RenderTexture destination(8, 8);
    offset->OnRenderImage(source, destination);
    EXPECT_EQ(1u, destination.passes.size());
    EXPECT_FLOAT_EQ(0.05f, offset->material()->GetFloat("_VertOffset"));

    // The jitter starts with 0.75 s. Time comes off inside OnRenderImage, and only when the effect
    // really draws: the 0.1 s step followed by a copy leaves 0.75, and the next draw in the same
    // frame takes it to 0.75 - 0.1 = 0.65.
    offset->AddJitter();
    offset->Intensity = 0.0f;  // a plain copy, and the jitter does not run down
    engine::Engine::Step(0.1f);
    engine::RenderTexture copy(8, 8);
    offset->OnRenderImage(source, copy);
    EXPECT_TRUE(copy.passes.empty());
    EXPECT_FLOAT_EQ(0.75f, offset->JitterTimeLeft());
    offset->Intensity = 0.5f;
    offset->OnRenderImage(source, copy);
    EXPECT_NEAR(0.65f, offset->JitterTimeLeft(), 1e-5f);
    EXPECT_FLOAT_EQ(0.5f, offset->material()->GetFloat("_BlendEffect"));
    engine::Engine::Reset();
}

}  // namespace
