#include "engine/scene/BuiltinComponents.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateFields.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/Light.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using engine::testing::TempFolder;
using engine::testing::WriteBytes;

class BuiltinComponentsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteBytes(folder_ / "Sounds/beep.json", R"({"type": "AudioClip", "length": 1.5})");
        WriteBytes(folder_ / "Materials/Tile.json",
                   R"({"type": "Material", "shader": "Test/FromData", "renderQueue": 3000,
                       "color": [1, 0, 0], "floats": {"_Alpha": 0.5}, "keywords": ["_GLOW"]})");
        WriteBytes(folder_ / "Prefabs/T.json", R"({"type": "GameObject", "name": "Tile", "children": [
            {"name": "part1", "components": [
              {"type": "Animation", "fields": {"clip": "0", "playAutomatically": false, "wrapMode": "Loop",
                "clips": [{"name": "0", "length": 1.5}, {"name": "hide", "length": 0.5, "wrapMode": "Once"}]}}]},
            {"name": "sound", "components": [
              {"type": "AudioSource", "fields": {"clip": "Sounds/beep", "volume": 0.5, "playOnAwake": false}}]},
            {"name": "particles", "components": [
              {"type": "ParticleSystem", "fields": {"startDelay": [0.2, 0.6], "startColor": [0, 1, 0, 1],
                "loop": false, "playOnAwake": false}}]},
            {"name": "geo", "components": [
              {"type": "MeshRenderer", "fields": {"materials": ["Materials/Tile", "Materials/Tile"],
                "bounds": {"size": [2, 2, 2]}}},
              {"type": "Light", "fields": {"type": "Spot", "intensity": 2}}]},
            {"name": "beam", "components": [
              {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [0, 0, 5]], "enabled": false}}]},
            {"name": "cam", "components": [
              {"type": "Camera", "fields": {"fieldOfView": 75, "clearFlags": "SolidColor"}}]}]})");
        Resources::SetRoots({folder_.Path()});
    }
    void TearDown() override {
        Resources::ResetForTests();
        EngineTest::TearDown();
    }
    static Transform* Child(GameObject* root, const char* name) { return root->transform()->Find(name); }

    TempFolder folder_;
};

TEST_F(BuiltinComponentsTest, TemplatesCarryTheEngineComponentsWithTheirFields) {
    TemplateFields::ClearForTests();  // a test clearing the registry leaves the engine's own types
    auto tmpl = Resources::Load<GameObjectTemplate>("Prefabs/T");
    ASSERT_NE(nullptr, tmpl);
    LogCapture log;
    GameObject* root = tmpl->Instantiate();
    EXPECT_EQ(0, log.Count(LogType::Warning));

    auto* anim = Child(root, "part1")->GetComponent<Animation>();
    ASSERT_NE(nullptr, anim);
    EXPECT_EQ(2, anim->GetClipCount());
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(1.5f, anim->GetState("0")->length());
    EXPECT_EQ(WrapMode::Loop, anim->wrapMode());
    EXPECT_EQ(WrapMode::Once, anim->GetState("hide")->wrapMode);  // a clip's own mode comes after

    auto* sound = Child(root, "sound")->GetComponent<AudioSource>();
    ASSERT_NE(nullptr, sound);
    ASSERT_NE(nullptr, sound->clip);
    EXPECT_FLOAT_EQ(1.5f, sound->clip->length());
    EXPECT_FLOAT_EQ(0.5f, sound->volume);
    EXPECT_EQ(0, sound->playCount());

    auto* particles = Child(root, "particles")->GetComponent<ParticleSystem>();
    ASSERT_NE(nullptr, particles);
    EXPECT_EQ(ParticleSystemCurveMode::TwoConstants, particles->main().startDelay.mode);
    EXPECT_FLOAT_EQ(0.6f, particles->main().startDelay.Max());
    EXPECT_EQ(Color::green(), particles->main().startColor);
    EXPECT_FALSE(particles->isPlaying());

    auto* renderer = Child(root, "geo")->GetComponent<MeshRenderer>();
    ASSERT_NE(nullptr, renderer);
    ASSERT_EQ(2u, renderer->sharedMaterials().size());
    EXPECT_EQ(renderer->sharedMaterials()[0], renderer->sharedMaterials()[1]);  // one loaded asset
    std::shared_ptr<Material> material = renderer->sharedMaterial();
    EXPECT_EQ("Tile", material->name);
    EXPECT_EQ(Shader::Find("Test/FromData"), material->shader);
    EXPECT_EQ(3000, material->renderQueue());
    EXPECT_EQ(Color::red(), material->color());
    EXPECT_FLOAT_EQ(0.5f, material->GetFloat("_Alpha"));
    EXPECT_TRUE(material->IsKeywordEnabled("_GLOW"));
    EXPECT_EQ(Vector3(2.0f, 2.0f, 2.0f), renderer->bounds().size());
    EXPECT_EQ(LightType::Spot, Child(root, "geo")->GetComponent<Light>()->type);

    auto* line = Child(root, "beam")->GetComponent<LineRenderer>();
    EXPECT_EQ(2, line->positionCount());
    EXPECT_EQ(Vector3(0.0f, 0.0f, 5.0f), line->GetPosition(1));
    EXPECT_FALSE(line->enabled());

    auto* camera = Child(root, "cam")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(75.0f, camera->fieldOfView);
    EXPECT_EQ(CameraClearFlags::SolidColor, camera->clearFlags);
}

TEST_F(BuiltinComponentsTest, MalformedOrMissingValuesAreLoggedAndSkipped) {
    EXPECT_TRUE(ComponentFactory::IsRegistered("ParticleSystem"));
    auto* system = GameObject::Create("p")->AddComponent<ParticleSystem>();
    LogCapture log;
    const int applied = TemplateFields::Apply(
        *system, "ParticleSystem",
        nlohmann::json::parse(R"({"startColor": [1], "startDelay": [1, 2, 3], "duration": 2})"));
    EXPECT_EQ(1, applied);
    EXPECT_FLOAT_EQ(2.0f, system->main().duration);
    EXPECT_EQ(2, log.Count(LogType::Warning));

    auto* sound = GameObject::Create("s")->AddComponent<AudioSource>();
    TemplateFields::Apply(*sound, "AudioSource", nlohmann::json::parse(R"({"clip": "Sounds/none"})"));
    EXPECT_EQ(nullptr, sound->clip);
    EXPECT_TRUE(log.Contains("Sounds/none"));
}

}  // namespace
}  // namespace engine
