/*
 * Checks which actions on scene objects are reported through the static hooks of ContentWatch, and
 * which are not. The fixture points every hook it uses at a lambda that appends one line, a word
 * and the object's name, to the shared list g_told. A test sets up its objects, clears the list,
 * acts, and then compares the whole list, so a missing, extra or misplaced report fails it.
 */
#include "engine/scene/ContentWatch.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/AudioClip.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/Material.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UITweener.h"

namespace engine {
namespace {

// What the watch was told, one line a call.
std::vector<std::string> g_told;

class ContentWatchTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_told.clear();
        ContentWatch::soundWithoutClip = [](const AudioSource& s) { g_told.push_back("silent " + s.gameObject()->name); };
        ContentWatch::activeSet = [](const GameObject& o, bool on) {
            g_told.push_back((on ? "shown " : "hidden ") + o.name);
        };
        ContentWatch::played = [](const Component& c) { g_told.push_back("played " + c.gameObject()->name); };
        ContentWatch::awaited = [](const Component& c) { g_told.push_back("awaited " + c.gameObject()->name); };
        ContentWatch::materialSet = [](const Renderer& r) { g_told.push_back("material " + r.gameObject()->name); };
    }
    // The hooks are static and would outlive the test. They are unset before the base class resets
    // the engine, so nothing that happens to the objects during that reset is written to the list.
    void TearDown() override {
        ContentWatch::soundWithoutClip = nullptr;
        ContentWatch::activeSet = nullptr;
        ContentWatch::played = nullptr;
        ContentWatch::awaited = nullptr;
        ContentWatch::materialSet = nullptr;
        EngineTest::TearDown();
    }
};

TEST_F(ContentWatchTest, IsToldWhatTheGameDoesToItsObjects) {
    GameObject* quiet = GameObject::Create("quiet");
    auto* silent = quiet->AddComponent<AudioSource>();
    GameObject* loud = GameObject::Create("loud");
    auto* sounding = loud->AddComponent<AudioSource>();
    sounding->clip = std::make_shared<AudioClip>("beep", 1.0f);
    GameObject* body = GameObject::Create("body");
    auto* renderer = body->AddComponent<MeshRenderer>();
    GameObject* model = GameObject::Create("model");
    auto* clips = model->AddComponent<Animation>();
    clips->AddClip("spin", 1.0f, WrapMode::Once);
    GameObject* sparks = GameObject::Create("sparks");
    auto* particles = sparks->AddComponent<ParticleSystem>();
    GameObject* fade = GameObject::Create("fade");
    auto* tween = fade->AddComponent<TweenAlpha>();
    GameObject* group = GameObject::Create("group");
    auto* player = group->AddComponent<UIPlayTween>();
    // Drops whatever was told while the objects were being built, so that the list holds only the
    // calls below.
    g_told.clear();

    silent->Play();
    silent->PlayOneShot(nullptr);
    sounding->Play();  // has its clip: nothing told
    body->SetActive(false);
    body->SetActive(false);  // no change: nothing told
    body->SetActive(true);
    renderer->SetSharedMaterial(std::make_shared<Material>("General", nullptr));
    // An empty list of materials is still a setting of materials and is told like the single form
    // above.
    renderer->SetSharedMaterials({});
    clips->Play("spin");
    clips->Play("none");  // no such clip: nothing played
    particles->Play();
    tween->PlayForward();
    // Asking to hear of the end counts as awaiting, separately from playing: the tween is told
    // once for each, while the player below is only awaited because it is never played.
    tween->AddOnFinished([] {});
    player->SetOnFinished([] {});

    // Of the fourteen calls above three tell nothing, the clip that is present, the repeated
    // SetActive and the unknown animation, which leaves these eleven lines in call order.
    EXPECT_EQ(g_told, (std::vector<std::string>{"silent quiet", "silent quiet", "hidden body", "shown body",
                                                 "material body", "material body", "played model", "played sparks",
                                                 "played fade", "awaited fade", "awaited group"}));
}

// A template's build switches its objects as it makes them: no step of the game's, so only the
// finished tree's activation is told, and what the game switches afterwards.
TEST_F(ContentWatchTest, ATemplateBeingBuiltTellsOnlyItsFinishedActivation) {
    std::string error;
    const std::optional<TemplateNode> node = GameObjectTemplate::ParseNode(
        nlohmann::json::parse(R"({"name": "tree", "children": [{"name": "leaf", "active": false}, {"name": "twig"}]})"),
        error);
    ASSERT_TRUE(node.has_value()) << error;
    const GameObjectTemplate tree("T", *node);
    g_told.clear();
    // The leaf is switched off during this call, yet no "hidden leaf" may appear. The root is told
    // under its clone name, and the active twig is not told on its own.
    GameObject* made = tree.Instantiate();
    // Child 0 is the leaf, since children keep the order of the JSON. The build is over by now, so
    // this switch is told.
    made->transform()->GetChild(0)->gameObject()->SetActive(true);
    EXPECT_EQ(g_told, (std::vector<std::string>{"shown tree(Clone)", "shown leaf"}));
}

}  // namespace
}  // namespace engine
