/*
 * Checks that engine components can be filled from JSON, both through a whole object template and
 * by applying fields to one component directly. SetUp writes a sound, a material and a template to
 * a temporary folder and makes that folder the resource root, so asset paths inside the template
 * lead to those files. Instantiating the template builds the children, sets their fields and loads
 * the assets they name. Bad values are logged as warnings and skipped, which is why the tests
 * count warnings as well as reading fields back.
 */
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
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using engine::testing::TempFolder;
using engine::testing::WriteBytes;

// Gives each test its own folder of assets and points Resources at it.
class BuiltinComponentsTest : public EngineTest {
protected:
    // The base setup runs first, and the root is set last, once the files it is to serve are in
    // place.
    void SetUp() override {
        EngineTest::SetUp();
        WriteBytes(folder_ / "Sounds/beep.json", R"({"type": "AudioClip", "length": 1.5})");
        // The JSON holds no name, and the colour has three numbers instead of four; the first test
        // relies on both.
        WriteBytes(folder_ / "Materials/Tile.json",
                   R"({"type": "Material", "shader": "Test/FromData", "renderQueue": 3000,
                       "color": [1, 0, 0], "floats": {"_Alpha": 0.5}, "keywords": ["_GLOW"]})");
        // One child per component group, found again by its name in the test. Several fields hold
        // non-default or array values so that a field that was ignored shows up.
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
        // Drops the roots and loaded assets before the base teardown, so that later tests do not
        // look into this test's folder.
        Resources::ResetForTests();
        EngineTest::TearDown();
    }
    // The name must be one of the template's children, because callers use the result without a
    // null check.
    static Transform* Child(GameObject* root, const char* name) { return root->transform()->Find(name); }

    // Declared as a member, so the folder lasts through SetUp, the test and TearDown.
    TempFolder folder_;
};

TEST_F(BuiltinComponentsTest, TemplatesCarryTheEngineComponentsWithTheirFields) {
    TemplateFields::ClearForTests();  // a test clearing the registry leaves the engine's own types
    auto tmpl = Resources::Load<GameObjectTemplate>("Prefabs/T");
    ASSERT_NE(nullptr, tmpl);
    LogCapture log;
    GameObject* root = tmpl->Instantiate();
    // A malformed value would have logged a warning, as the next test shows, so a count of zero
    // means the whole template was accepted.
    EXPECT_EQ(0, log.Count(LogType::Warning));

    auto* anim = Child(root, "part1")->GetComponent<Animation>();
    ASSERT_NE(nullptr, anim);
    EXPECT_EQ(2, anim->GetClipCount());
    // The default clip is set to "0", but playAutomatically is false, so instantiating must not
    // start it.
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(1.5f, anim->GetState("0")->length());
    EXPECT_EQ(WrapMode::Loop, anim->wrapMode());
    // The player is set to Loop, and clip "hide" still ends up with the Once from its own entry.
    EXPECT_EQ(WrapMode::Once, anim->GetState("hide")->wrapMode);  // a clip's own mode comes after

    auto* sound = Child(root, "sound")->GetComponent<AudioSource>();
    ASSERT_NE(nullptr, sound);
    // The field holds a path, "Sounds/beep", which has been turned into the loaded clip of 1.5 s.
    ASSERT_NE(nullptr, sound->clip);
    EXPECT_FLOAT_EQ(1.5f, sound->clip->length());
    EXPECT_FLOAT_EQ(0.5f, sound->volume);
    // Zero plays shows that playOnAwake was already false when the object became active.
    EXPECT_EQ(0, sound->playCount());

    auto* particles = Child(root, "particles")->GetComponent<ParticleSystem>();
    ASSERT_NE(nullptr, particles);
    // A pair such as [0.2, 0.6] becomes a range between two constants, and Max() returns its upper
    // end.
    EXPECT_EQ(ParticleSystemCurveMode::TwoConstants, particles->main().startDelay.mode);
    EXPECT_FLOAT_EQ(0.6f, particles->main().startDelay.Max());
    EXPECT_EQ(Color::green(), particles->main().startColor);
    EXPECT_FALSE(particles->isPlaying());

    auto* renderer = Child(root, "geo")->GetComponent<MeshRenderer>();
    ASSERT_NE(nullptr, renderer);
    ASSERT_EQ(2u, renderer->sharedMaterials().size());
    EXPECT_EQ(renderer->sharedMaterials()[0], renderer->sharedMaterials()[1]);  // one loaded asset
    std::shared_ptr<Material> material = renderer->sharedMaterial();
    // The name comes from the file name, Materials/Tile.
    EXPECT_EQ("Tile", material->name);
    // The shader is found by its name, so a lookup with that name must give the very same object.
    EXPECT_EQ(Shader::Find("Test/FromData"), material->shader);
    EXPECT_EQ(3000, material->renderQueue());
    // The file gives just [1, 0, 0]; the missing alpha is read as opaque.
    EXPECT_EQ(Color::red(), material->color());
    EXPECT_FLOAT_EQ(0.5f, material->GetFloat("_Alpha"));
    EXPECT_TRUE(material->IsKeywordEnabled("_GLOW"));
    // The bounds give a size and no centre, so a partial object is accepted.
    EXPECT_EQ(Vector3(2.0f, 2.0f, 2.0f), renderer->bounds().size());
    EXPECT_EQ(LightType::Spot, Child(root, "geo")->GetComponent<Light>()->type);

    auto* line = Child(root, "beam")->GetComponent<LineRenderer>();
    EXPECT_EQ(2, line->positionCount());
    EXPECT_EQ(Vector3(0.0f, 0.0f, 5.0f), line->GetPosition(1));
    // The template's enabled flag switches off the component itself; its positions are still read.
    EXPECT_FALSE(line->enabled());

    auto* camera = Child(root, "cam")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(75.0f, camera->fieldOfView);
    EXPECT_EQ(CameraClearFlags::SolidColor, camera->clearFlags);
}

TEST_F(BuiltinComponentsTest, MalformedOrMissingValuesAreLoggedAndSkipped) {
    EXPECT_TRUE(ComponentFactory::IsRegistered("ParticleSystem"));
    auto* system = GameObject::Create("p")->AddComponent<ParticleSystem>();
    LogCapture log;
    // Apply returns how many fields it set. A colour with one number and a range with three are
    // refused, so of the three fields only duration counts, and a bad field does not stop the ones
    // beside it.
    const int applied = TemplateFields::Apply(
        *system, "ParticleSystem",
        nlohmann::json::parse(R"({"startColor": [1], "startDelay": [1, 2, 3], "duration": 2})"));
    EXPECT_EQ(1, applied);
    EXPECT_FLOAT_EQ(2.0f, system->main().duration);
    EXPECT_EQ(2, log.Count(LogType::Warning));

    auto* sound = GameObject::Create("s")->AddComponent<AudioSource>();
    // The value is a well-formed path, but no such asset exists: the clip stays null and the log
    // names the path.
    TemplateFields::Apply(*sound, "AudioSource", nlohmann::json::parse(R"({"clip": "Sounds/none"})"));
    EXPECT_EQ(nullptr, sound->clip);
    EXPECT_TRUE(log.Contains("Sounds/none"));
}

// Applies JSON straight to components added by hand, without a template in between.
TEST_F(BuiltinComponentsTest, EveryFieldOfTheSimplerComponentsIsRead) {
    LogCapture log;
    GameObject* go = GameObject::Create("all");
    auto* system = go->AddComponent<ParticleSystem>();
    // All ten keys must count as applied; one unknown or misread key would lower the result.
    EXPECT_EQ(10, TemplateFields::Apply(*system, "ParticleSystem", nlohmann::json::parse(R"({
        "startLifetime": 2, "startSpeed": [1, 3], "startSize": 0.5, "maxParticles": 40, "simulationSpeed": 2,
        "emission": false, "rateOverTime": 25, "duration": 4, "loop": true, "playOnAwake": false})")));
    // A single number is read as a constant, and Max() returns that number.
    EXPECT_FLOAT_EQ(2.0f, system->main().startLifetime.Max());
    EXPECT_FLOAT_EQ(3.0f, system->main().startSpeed.Max());
    // The lower end of the pair [1, 3].
    EXPECT_FLOAT_EQ(1.0f, system->main().startSpeed.constantMin);
    EXPECT_FLOAT_EQ(0.5f, system->main().startSize.Max());
    EXPECT_EQ(40, system->main().maxParticles);
    EXPECT_FLOAT_EQ(2.0f, system->main().simulationSpeed);
    EXPECT_FALSE(system->emission().enabled);
    EXPECT_FLOAT_EQ(25.0f, system->emission().rateOverTime.Max());

    auto* animator = go->AddComponent<ParticleAnimator>();
    TemplateFields::Apply(*animator, "ParticleAnimator",
                          nlohmann::json::parse(R"({"force": [0, -9, 0], "rndForce": [1, 1, 1], "damping": 0.5})"));
    EXPECT_EQ(Vector3(0, -9, 0), animator->force);
    EXPECT_EQ(Vector3(1, 1, 1), animator->rndForce);
    EXPECT_FLOAT_EQ(0.5f, animator->damping);

    auto* light = go->AddComponent<Light>();
    // Fields left out of the JSON, such as the light's type, are no obstacle to setting the
    // others.
    TemplateFields::Apply(*light, "Light", nlohmann::json::parse(R"({"color": [0, 0, 1, 1], "range": 12})"));
    EXPECT_EQ(Color::blue(), light->color);
    EXPECT_FLOAT_EQ(12.0f, light->range);

    auto* camera = go->AddComponent<Camera>();
    TemplateFields::Apply(*camera, "Camera", nlohmann::json::parse(R"({"backgroundColor": [0, 0, 0, 1]})"));
    EXPECT_EQ(Color::black(), camera->backgroundColor);

    auto* text = go->AddComponent<TextMesh>();
    TemplateFields::Apply(*text, "TextMesh",
                          nlohmann::json::parse(R"({"text": "x3", "color": [1, 0, 0, 1], "characterSize": 0.1})"));
    EXPECT_EQ("x3", text->text);
    EXPECT_EQ(Color::red(), text->color);
    EXPECT_FLOAT_EQ(0.1f, text->characterSize);

    auto* box = go->AddComponent<BoxCollider>();
    TemplateFields::Apply(*box, "BoxCollider", nlohmann::json::parse(R"({"center": [0, 1, 0], "size": [2, 2, 2]})"));
    EXPECT_EQ(Vector3(0, 1, 0), box->center);
    EXPECT_EQ(Vector3(2, 2, 2), box->size);

    auto* renderer = go->AddComponent<MeshRenderer>();
    // The singular "material" takes one path, where the template above used "materials" with a
    // list.
    TemplateFields::Apply(*renderer, "MeshRenderer",
                          nlohmann::json::parse(R"({"material": "Materials/Tile", "sortingOrder": 4,
                                                    "bounds": {"center": [1, 0, 0], "size": [2, 2, 2]}})"));
    ASSERT_NE(nullptr, renderer->sharedMaterial());
    EXPECT_EQ("Tile", renderer->sharedMaterial()->name);
    EXPECT_EQ(4, renderer->sortingOrder);
    // localBounds holds the box as written in the JSON, before the object's position plays a part.
    EXPECT_EQ(Vector3(1, 0, 0), renderer->localBounds.center);
    // Has to come before the next call, which logs a problem on purpose.
    EXPECT_EQ(0, log.Count(LogType::Warning));

    // The renderer already has the Tile material. A path that cannot be loaded clears it instead
    // of leaving the old one in place.
    TemplateFields::Apply(*renderer, "MeshRenderer", nlohmann::json::parse(R"({"material": "Materials/None"})"));
    EXPECT_EQ(nullptr, renderer->sharedMaterial());
    EXPECT_TRUE(log.Contains("Materials/None"));
    auto* anim = go->AddComponent<Animation>();
    // "clips" must be an array. An object in its place is refused as a whole, so nothing is
    // applied and no clip is added.
    EXPECT_EQ(0, TemplateFields::Apply(*anim, "Animation", nlohmann::json::parse(R"({"clips": {"name": "a"}})")));
    EXPECT_EQ(0, anim->GetClipCount());
}

}  // namespace
}  // namespace engine
