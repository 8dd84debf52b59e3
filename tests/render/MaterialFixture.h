/*
 * Gives the MaterialManager tests a controlled world: clean global state, a texture plug-in that
 * records its uploads, and a manager filled with recognisable materials, shaders and textures.
 * SetUp prepares the statics, MakeManager builds the manager while it is inactive, and Enable
 * activates it, so changes to its settings belong between those two calls. With file entries, a
 * test writes PNGs under the folder that SetUp made the persistent data path, lets the render
 * thread run, and reads back through ThemeIn which theme reached a texture. MakeManager and
 * WriteThemeFiles both walk kKinds, which keeps entry names and files on disk in step.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/RepositoryPaths.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/device/GpuTextures.h"
#include "engine/device/HeadlessTexturePlugin.h"
#include "engine/device/PngFile.h"
#include "engine/device/RenderThread.h"
#include "engine/scene/Application.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RenderSettings.h"
#include "engine/store/TempFolder.h"
#include "foundation/GameLog.h"
#include "render/materials/MaterialExternals.h"
#include "render/materials/MaterialManager.h"
#include "render/textures/NativeTextureLoader.h"

namespace game::testing {

// The texture plug-in of the platform, recording every SetTextureData call.
class RecordingPlugin : public engine::HeadlessTexturePlugin {
public:
    // One upload request as it arrived, together with what the base plug-in answered.
    struct Call {
        std::vector<uint8_t> bytes;  // up to and including the 10 zero bytes
        int32_t handle;
        int32_t length;
        int32_t width;
        int32_t sync;
        int32_t result;
    };
    int32_t SetTextureData(const uint8_t* pPathName, int32_t nTexId, int32_t texLength, int32_t texWidth,
                           int32_t isSync) override {
        // The path comes without a length, so it ends at the first zero byte. The buffer must hold
        // ten bytes from there on, because the copy below takes n + 10: for "a.png", n is 5 and 15
        // bytes are kept.
        size_t n = 0;
        while (pPathName[n] != 0) {
            ++n;
        }
        // The base class does the real work, and its result goes back unchanged, so recording does
        // not alter what the caller sees.
        const int32_t result =
            HeadlessTexturePlugin::SetTextureData(pPathName, nTexId, texLength, texWidth, isSync);
        calls.push_back({std::vector<uint8_t>(pPathName, pPathName + n + 10), nTexId, texLength, texWidth,
                         isSync, result});
        return result;
    }
    // Counts and forwards; the recorded calls stay, so the record of a test runs on across clears.
    int32_t TexClear() override {
        ++clears;
        return HeadlessTexturePlugin::TexClear();
    }
    // Cuts off the ten trailing bytes that SetTextureData stored, which leaves the bare path. Each
    // record has at least those ten, so even an empty path is in range; a call number past the end
    // throws from at().
    std::string PathOf(size_t call) const {
        const auto& b = calls.at(call).bytes;
        return std::string(b.begin(), b.end() - 10);
    }
    std::vector<Call> calls;
    int32_t clears = 0;
};

// A fresh engine, texture device, plug-in and data folder; the main camera; every shared
// material and shader of the manager's scene settings, named after its field.
class MaterialFixture : public ::testing::Test {
protected:
    // Themes run from 0 to 74; every kind gets one texture slot for each.
    static constexpr int32_t kThemes = 75;

    // Statics outlive a test within one process, so all of them are reset here too, whatever ran
    // before. The camera is created after Engine::Reset so that it belongs to the new scene.
    void SetUp() override {
        engine::Engine::Reset();
        engine::RenderSettings::ResetForTests();
        engine::GpuTextures::ResetForTests();
        engine::RenderThread::ResetForTests();
        MaterialManager::ResetForTests();
        MaterialExternals::ResetForTests();
        NativeTextureLoader::ResetForTests();
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        engine::Application::SetPersistentDataPath(data.Path().string());
        RepositoryPaths::ResetForTests();
        plugin = std::make_shared<RecordingPlugin>();
        // The fixture shares ownership of the plug-in, so a test can read calls and clears while
        // the engine uses it.
        engine::NativePlugins::InstallTexturePlugin("nativeulmec", plugin);
        // Tests search the captured log for messages, so logging is on for the length of a test;
        // TearDown turns it off again.
        GameLog::m_enabled = true;
        engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        camera = cameraObject->AddComponent<engine::Camera>();
    }
    // Runs before the fixture's members are destroyed, so the global data path is emptied while
    // the folder object still exists and no later test inherits it.
    void TearDown() override {
        GameLog::m_enabled = false;
        MaterialManager::ResetForTests();
        MaterialExternals::ResetForTests();
        NativeTextureLoader::ResetForTests();
        engine::NativePlugins::ResetForTests();
        engine::RenderThread::ResetForTests();
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        engine::Engine::Reset();
        engine::Application::SetPersistentDataPath("");
        RepositoryPaths::ResetForTests();
    }

    // Tests call this again with the same name and compare pointers, so they rely on Register
    // giving the same shader for a repeated name.
    static engine::Shader* ShaderNamed(const std::string& name) {
        return engine::Shader::Register("Test/" + name);
    }

    // The scene settings of a manager, not yet enabled: built-in textures for every theme
    // ("General7" and so on), or, with files, texture file entries "Kind/7.png|w|h".
    MaterialManager* MakeManager(bool files, int32_t width = 4, int32_t height = 4) {
        engine::GameObject* go = engine::GameObject::Create("MaterialManager");
        // Deactivated before the component is added, so the manager is not enabled until Enable,
        // when all the fields below are filled.
        go->SetActive(false);
        auto* m = go->AddComponent<MaterialManager>();
        // Pointers to members let one loop fill differently named fields; a material added to the
        // manager needs a row here to be set.
        const struct {
            MaterialManager::MaterialPtr MaterialManager::*field;
            const char* name;
        } materials[] = {
            {&MaterialManager::generalMasterMaterial, "General"},
            {&MaterialManager::fragileMasterMaterial, "Fragile"},
            {&MaterialManager::fragileActiveMasterMaterial, "FragileActive"},
            {&MaterialManager::moverMasterMaterial, "Mover"},
            {&MaterialManager::moverAutoMasterMaterial, "MoverAuto"},
            {&MaterialManager::enemyMasterMaterial, "Enemy"},
            {&MaterialManager::ballMaterial, "Ball"},
            {&MaterialManager::ballQuadMaterial, "BallQuad"},
            {&MaterialManager::ballTrailMaterial, "BallTrail"},
            {&MaterialManager::ballInnerMaterial, "BallInner"},
            {&MaterialManager::pickupMaterial, "Pickup"},
            {&MaterialManager::laserMaterial, "Laser"},
            {&MaterialManager::portalMaterial, "Portal"},
            {&MaterialManager::particleMaterial, "Particle"},
            {&MaterialManager::finishMaterial, "Finish"},
            {&MaterialManager::midgroundMaterial, "Midground"},
            {&MaterialManager::backgroundMaterial, "Background"},
            {&MaterialManager::hudForegroundMaterial, "HudForeground"},
            {&MaterialManager::hudBackgroundMaterial, "HudBackground"},
            {&MaterialManager::inGameHudMaterial, "InGameHud"},
            {&MaterialManager::menuOverlayMaterial, "MenuOverlay"},
            {&MaterialManager::nextWorldRevealMaterial, "NextWorldReveal"},
            {&MaterialManager::propMaterial, "Props"},
            {&MaterialManager::displayDefaultBallMaterial, "DisplayDefaultBall"},
        };
        // All materials start on a shader that is not among the manager's own shaders below, so a
        // later change of shader is visible.
        engine::Shader* scene = ShaderNamed("Scene");
        for (const auto& [field, name] : materials) {
            m->*field = std::make_shared<engine::Material>(name, scene);
        }
        const struct {
            engine::Shader* MaterialManager::*field;
            const char* name;
        } shaders[] = {
            {&MaterialManager::unlitShader, "unlit"},
            {&MaterialManager::unlitBallQuadShader, "unlitBallQuad"},
            {&MaterialManager::litBallGeoShader, "litBallGeo"},
            {&MaterialManager::litPickupShader, "litPickup"},
            {&MaterialManager::litEnemyShader, "litEnemy"},
            {&MaterialManager::fullPickupShader, "fullPickup"},
            {&MaterialManager::transparentShader, "transparent"},
            {&MaterialManager::backgroundShaderNormal, "backgroundNormal"},
            {&MaterialManager::backgroundShaderLerped, "backgroundLerped"},
            {&MaterialManager::midgroundShaderNormal, "midgroundNormal"},
            {&MaterialManager::midgroundShaderLerped, "midgroundLerped"},
            {&MaterialManager::fullBallInnerShader, "fullBallInner"},
            {&MaterialManager::basicBallInnerShader, "basicBallInner"},
        };
        for (const auto& [field, name] : shaders) {
            m->*field = ShaderNamed(name);
        }
        // The bound must match the size of kKinds; index k selects both the texture array and the
        // entry list of one kind.
        for (size_t k = 0; k < 8; ++k) {
            auto& textures = m->*kKinds[k].textures;
            auto& entries = m->*kKinds[k].entries;
            for (int32_t t = 0; t < kThemes; ++t) {
                if (files) {
                    textures.push_back(nullptr);  // the scene's arrays keep their length
                    // Theme 7 of General at the default size becomes "General/7.png|4|4", the
                    // relative path that WriteThemeFile uses. The sizes default to 4 by 4 in both
                    // places, so a test that changes one should pass the same size to the other.
                    entries.push_back(std::string(kKinds[k].name) + "/" + std::to_string(t) + ".png|" +
                                      std::to_string(width) + "|" + std::to_string(height));
                } else {
                    textures.push_back(std::make_shared<engine::Texture2D>(
                        std::string(kKinds[k].name) + std::to_string(t), width, height));
                }
            }
        }
        if (!files) {
            // The loop added no entries in this mode, so this removes only what the component
            // brought with it.
            m->strWorldBackgrounds.clear();
            m->WorldShowTextures.push_back(std::make_shared<engine::Texture2D>("Show1", 8, 8));
        }
        return m;
    }
    // Returns its argument so that creation and activation fit in one expression.
    MaterialManager* Enable(MaterialManager* m) {
        m->gameObject()->SetActive(true);
        return m;
    }

    // The PNG file of a kind and theme under the data folder, its blue channel the theme.
    void WriteThemeFile(const std::string& kind, int32_t theme, int32_t w = 4, int32_t h = 4) {
        // Succeeds when the folder is already there, so several themes of one kind can be written
        // in turn.
        std::filesystem::create_directories(data.Path() / kind);
        // Starts as opaque white; the loop then replaces every third byte of a pixel, so theme 7
        // gives 255, 255, 7, 255 throughout.
        engine::PngImage image{w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255)};
        for (size_t p = 0; p < image.rgba.size(); p += 4) {
            // The cast keeps eight bits, so only themes 0 to 255 can be told apart, which covers
            // kThemes.
            image.rgba[p + 2] = static_cast<uint8_t>(theme);
        }
        // A failed assertion leaves only this helper; the calling test carries on.
        ASSERT_TRUE(
            engine::PngFile::Write((data.Path() / kind / (std::to_string(theme) + ".png")).string(), image));
    }
    void WriteThemeFiles(int32_t theme) {
        for (const auto& kind : kKinds) {
            WriteThemeFile(kind.name, theme);
        }
    }
    // The theme whose file filled a texture (its blue channel), -1 when it was not filled.
    static int32_t ThemeIn(const std::shared_ptr<engine::Texture2D>& texture) {
        const engine::TextureStorage* storage = engine::GpuTextures::Of(texture);
        if (storage == nullptr || storage->state != engine::TextureStorage::Fill::Filled) {
            return -1;
        }
        // Reads the first pixel only. Every pixel of a theme file has the same colour, so the
        // order of the rows does not matter.
        return storage->pixels.at(2);
    }
    // Goes through the manager's static table instead of the fields set in MakeManager, so tests
    // look at what the manager itself hands out.
    static MaterialManager::MaterialPtr Mat(MaterialName name) {
        return MaterialManager::Materials()[name].Value();
    }

    // Joins the two parallel lists of a kind, both indexed by theme, with the name they share.
    struct KindFields {
        MaterialManager::Textures MaterialManager::*textures;
        std::vector<std::string> MaterialManager::*entries;
        const char* name;
    };
    // The name serves as prefix of the built-in textures, as folder in the file entries and as
    // folder on disk, so a change here moves all three together.
    static constexpr KindFields kKinds[8] = {
        {&MaterialManager::WorldBallQuadTextures, &MaterialManager::strWorldBallQuads, "BallQuad"},
        {&MaterialManager::WorldGeneralTextures, &MaterialManager::strWorldGenerals, "General"},
        {&MaterialManager::WorldFragileTextures, &MaterialManager::strWorldFragiles, "Fragile"},
        {&MaterialManager::WorldFragileActiveTextures, &MaterialManager::strWorldFragileActives,
         "FragileActive"},
        {&MaterialManager::WorldMoverTextures, &MaterialManager::strWorldMovers, "Mover"},
        {&MaterialManager::WorldMoverAutoTextures, &MaterialManager::strWorldMoverAutos, "MoverAuto"},
        {&MaterialManager::WorldEnemyTextures, &MaterialManager::strWorldEnemys, "Enemy"},
        {&MaterialManager::WorldBackgroundTextures, &MaterialManager::strWorldBackgrounds, "Background"},
    };

    // Root of the files of one test, and the persistent data path while it runs.
    engine::testing::TempFolder data;
    std::shared_ptr<RecordingPlugin> plugin;
    engine::Camera* camera = nullptr;
    engine::LogCapture log;
};

// Takes channels from 0 to 255 and compares them as fractions, so 18 stands for 18/255, about
// 0.0706. Alpha is not compared.
inline void ExpectColor(engine::Color actual, int32_t r, int32_t g, int32_t b) {
    EXPECT_FLOAT_EQ(actual.r, static_cast<float>(r) / 255.0f);
    EXPECT_FLOAT_EQ(actual.g, static_cast<float>(g) / 255.0f);
    EXPECT_FLOAT_EQ(actual.b, static_cast<float>(b) / 255.0f);
}

}  // namespace game::testing
