// What the shipped run shows of its effects: the theme's post effects on the run's camera, the
// world's colours on the particle effects it sets off, the music's pitch while the ball is slowed.
#include "HeadlessRunFixture.h"

#include <string>
#include <vector>

#include "ball/Ball.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ImageEffect.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/RenderSettings.h"
#include "level/track/LevelDesigner.h"
#include "render/CameraControl.h"
#include "render/CameraPostEffectManager.h"
#include "render/ParticleManager.h"
#include "render/ScreenEffects.h"
#include "render/materials/MaterialManager.h"
#include "run/GameMusicPlayer.h"

namespace startup_tests {
namespace {

engine::Camera* RunCamera() {
    GameManager* manager = GameManager::thisScript.Get();
    return manager != nullptr ? manager->m_mainCamera.Get() : nullptr;
}

// The passes the run camera's enabled effects draw its picture through, in order.
std::vector<std::string> Passes(const engine::Camera& camera) {
    const engine::RenderTexture picture(64, 64);
    engine::RenderTexture screen(64, 64);
    engine::ImageEffect::RenderCamera(camera, picture, screen);
    return screen.passes;
}

}  // namespace

// A film-grain world starts with its low-end set on; a retro one shows nothing; the colour
// monitor comes on with its theme's values when the world turns to that theme on a new row.
// Only the set the theme names draws over the picture, and the fog is off while one is on. The
// run's camera is the main one while the run is on, the menu's again once it is left.
TEST_F(HeadlessRunTest, ThemesTurnTheirPostEffectsOnOnTheRunCamera) {
    ASSERT_TRUE(InMenu());
    ASSERT_FALSE(game::DeviceQualityChecker::QualityIsPour());
    struct Case {
        int32_t level;
        int32_t theme;  // played up to it
        std::vector<std::string> passes;
    };
    const Case cases[] = {
        {6, 8, {"Vashmire/ImageOverlay"}},  // film grain from the start
        {7, 10, {}},                        // retro: both retro sets stay off
        {9, 16, {"Effects/ColorMonitor"}},  // the colour monitor from row 277
    };
    engine::Camera* menuCamera = engine::Camera::main();
    ASSERT_NE(menuCamera, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayLevel(c.level);
        ASSERT_TRUE(GameManager::GameStarted);
        run->StepUntil([&c] { return game::LevelDesigner::CurrentWorldThemeNumber() == c.theme; }, 4000);
        ASSERT_EQ(game::LevelDesigner::CurrentWorldThemeNumber(), c.theme);
        run->StepUntil([] { return false; }, 2);
        engine::Camera* camera = RunCamera();
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(game::CameraControl::MainCamera(), camera);
        EXPECT_EQ(engine::Camera::main(), camera);  // the menu's camera is hidden with its scene
        EXPECT_FALSE(menuCamera->isActiveAndEnabled());
        auto* effects = camera->gameObject()->GetComponent<game::CameraPostEffectManager>();
        ASSERT_NE(effects, nullptr);
        EXPECT_EQ(Passes(*camera), c.passes);
        EXPECT_FALSE(engine::RenderSettings::fog);
        if (c.level == 6) {
            ASSERT_EQ(effects->LowEndPostEffectFilmGrainComponents.size(), 1u);
            EXPECT_TRUE(effects->LowEndPostEffectFilmGrainComponents[0]->enabled());
            EXPECT_FALSE(effects->HighEndPostEffectFilmGrainComponents[0]->enabled());
        }
        if (c.level == 9) {
            ASSERT_EQ(effects->HighEndPostEffectColorMonitorComponents.size(), 1u);
            const auto* monitor =
                dynamic_cast<const game::ColorMonitor*>(effects->HighEndPostEffectColorMonitorComponents[0].Get());
            ASSERT_NE(monitor, nullptr);
            EXPECT_EQ(monitor->m_color, engine::Color(1.0f, 189.0f / 255.0f, 0.0f, 1.0f));
            EXPECT_FLOAT_EQ(monitor->GreenIntensity, 0.43f);
            EXPECT_FLOAT_EQ(monitor->BackgroundIntensity, 0.0f);
            EXPECT_FLOAT_EQ(monitor->EffectIntensity, 0.679f);
        }
        LeaveLevel();
        EXPECT_EQ(engine::Camera::main(), menuCamera);
    }
}

// A gem scored sets off its burst at the ball: the burst's particle animators carry the energy
// colours of the world's current theme, and its emitters run.
TEST_F(HeadlessRunTest, APickupBurstTakesTheWorldsEnergyColours) {
    ASSERT_TRUE(InMenu());
    PlayLevel(1);
    run->StepUntil([] { return GameManager::GemsThisGame > 0; }, 2000);
    ASSERT_GT(GameManager::GemsThisGame, 0);
    engine::Transform* explosions = game::ParticleManager::ExplosionsParent();
    ASSERT_NE(explosions, nullptr);
    ASSERT_GT(explosions->childCount(), 0);
    engine::Transform* burst = explosions->GetChild(explosions->childCount() - 1);
    const auto animators = burst->gameObject()->GetComponentsInChildren<engine::ParticleAnimator>(true);
    ASSERT_FALSE(animators.empty());
    const auto energy = game::MaterialManager::GetCurrentEnergyParticleColors();
    ASSERT_NE(energy, nullptr);
    for (const engine::ParticleAnimator* animator : animators) {
        EXPECT_TRUE(animator->colorAnimation == *energy);
    }
    const auto emitters = burst->gameObject()->GetComponentsInChildren<engine::ParticleEmitter>(true);
    ASSERT_FALSE(emitters.empty());
    EXPECT_TRUE(emitters[0]->emit);
    LeaveLevel();
}

// A tile that slows the ball lowers the music's pitch while the ball is slow, and the music is
// back at its own pitch once the ball is back to speed.
TEST_F(HeadlessRunTest, ASlowedBallLowersTheMusicsPitchUntilItIsBackToSpeed) {
    ASSERT_TRUE(InMenu());
    PlayLevel(1);
    ASSERT_TRUE(GameManager::GameStarted);
    game::Ball* ball = GameManager::theBall();
    game::GameMusicPlayer* music = game::GameMusicPlayer::Instance();
    ASSERT_NE(ball, nullptr);
    ASSERT_NE(music, nullptr);
    engine::AudioSource* source = music->player.GetAudioSource();
    ASSERT_NE(source, nullptr);
    EXPECT_FLOAT_EQ(source->pitch, 1.0f);
    ball->mBallSpeedcoefficient = 0.5f;  // as the slowing bean sets it
    run->StepFrame();
    EXPECT_FLOAT_EQ(source->pitch, 0.9f);
    ball->mBallSpeedcoefficient = 1.0f;
    run->StepFrame();
    EXPECT_FLOAT_EQ(source->pitch, 1.0f);
    LeaveLevel();
}

}  // namespace startup_tests
