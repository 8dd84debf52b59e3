#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateFields.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/store/TempFolder.h"

namespace engine {
namespace {

using engine::testing::TempFolder;
using engine::testing::WriteBytes;

// Records what Awake saw, to show fields arrive first and the whole tree exists by then.
class Probe : public ComponentOf<Probe> {
public:
    float speed = 0.0f;
    std::string label;
    std::vector<int> steps;
    float speedAtAwake = -1.0f;
    int childrenAtAwake = -1;
    int awakeCount = 0;

    void Awake() override {
        ++awakeCount;
        speedAtAwake = speed;
        childrenAtAwake = transform()->childCount();
    }
};

class TemplateInstantiateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::SetRoots({folder_.Path()});
        RegisterComponentType<Probe>("Probe");
        TemplateFields::Register<Probe>(
            "Probe",
            {TemplateFields::Field("speed", &Probe::speed),
             TemplateFields::Field("label", &Probe::label),
             {"steps", [](Probe& p, const nlohmann::json& v) { p.steps = v.get<std::vector<int>>(); }}});
    }
    void TearDown() override {
        Engine::Reset();
        ComponentFactory::Unregister("Probe");
        TemplateFields::ClearForTests();
        Resources::ResetForTests();
    }
    std::shared_ptr<GameObjectTemplate> Write(const std::string& json,
                                              const std::string& extension = ".json") {
        WriteBytes(folder_ / ("Prefabs/T" + extension), json);
        Resources::ResetForTests();
        Resources::SetRoots({folder_.Path()});
        return Resources::Load<GameObjectTemplate>("Prefabs/T");
    }
    TempFolder folder_;
};

TEST_F(TemplateInstantiateTest, BuildsTheNamedTreeWithPosesTagsLayersAndActiveFlags) {
    auto tmpl = Write(R"({"type": "GameObject", "name": "Track", "tag": "Track", "layer": 3,
        "position": [1, 2, 3], "euler": [0, 90, 0], "scale": [2, 2, 2],
        "children": [
          {"name": "Ball", "tag": "Player", "position": [0, 0.5, 0]},
          {"name": "Tiles", "children": [{"name": "Tile0", "active": false}, {"name": "Tile1"}]}]})");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->NodeCount(), 5);
    GameObject* root = tmpl->Instantiate();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "Track(Clone)");
    EXPECT_EQ(root->tag, "Track");
    EXPECT_EQ(root->layer, 3);
    EXPECT_TRUE(root->activeInHierarchy());
    const Vector3 p = root->transform()->localPosition();
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.z, 3.0f);
    EXPECT_NEAR(root->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_EQ(root->transform()->localScale().y, 2.0f);

    Transform* ball = root->transform()->Find("Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->gameObject()->tag, "Player");
    EXPECT_EQ(ball->localPosition().y, 0.5f);
    Transform* tile0 = root->transform()->Find("Tiles/Tile0");
    Transform* tile1 = root->transform()->Find("Tiles/Tile1");
    ASSERT_NE(tile0, nullptr);
    ASSERT_NE(tile1, nullptr);
    EXPECT_FALSE(tile0->gameObject()->activeSelf());
    EXPECT_TRUE(tile1->gameObject()->activeInHierarchy());
    EXPECT_EQ(root->transform()->GetChild(1)->name, "Tiles") << "children keep their order";
}

TEST_F(TemplateInstantiateTest, FieldsAreAppliedBeforeAwakeWhichRunsOnceOnTheWholeTree) {
    auto tmpl = Write(R"({"type": "GameObject", "name": "T",
        "components": [{"type": "Probe", "fields": {"speed": 6.5, "label": "root", "steps": [1, 2]}}],
        "children": [{"name": "A"}, {"name": "B"}]})");
    GameObject* root = tmpl->Instantiate();
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->speed, 6.5f);
    EXPECT_EQ(probe->label, "root");
    EXPECT_EQ(probe->steps, (std::vector<int>{1, 2}));
    EXPECT_EQ(probe->speedAtAwake, 6.5f);
    EXPECT_EQ(probe->childrenAtAwake, 2);
    EXPECT_EQ(probe->awakeCount, 1);
}

TEST_F(TemplateInstantiateTest, InactiveTemplatesWaitForActivationBeforeAwake) {
    auto tmpl =
        Write(R"({"type": "GameObject", "name": "T", "active": false, "components": [{"type": "Probe"}]})");
    GameObject* root = tmpl->Instantiate();
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->awakeCount, 0);
    root->SetActive(true);
    EXPECT_EQ(probe->awakeCount, 1);
}

TEST_F(TemplateInstantiateTest, UnknownTypesAndFieldsAreLoggedAndSkipped) {
    auto tmpl = Write(R"({"type": "GameObject", "name": "T", "components": [
        {"type": "NoSuchType", "fields": {"x": 1}},
        {"type": "Probe", "fields": {"speed": "fast", "colour": 3, "label": "kept"}}]})");
    LogCapture log;
    GameObject* root = tmpl->Instantiate();
    EXPECT_EQ(root->ComponentCount(), 1);
    auto* probe = root->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "kept");
    EXPECT_EQ(probe->speed, 0.0f);
    EXPECT_TRUE(log.Contains("NoSuchType"));
    EXPECT_TRUE(log.Contains("colour"));
    EXPECT_TRUE(log.Contains("speed"));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(TemplateInstantiateTest, AParentKeepsTheLocalPose) {
    auto tmpl = Write(R"({"type": "GameObject", "name": "T", "position": [0, 1, 0]})");
    GameObject* holder = GameObject::Create("Holder");
    holder->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    GameObject* root = tmpl->Instantiate(holder->transform());
    EXPECT_EQ(root->transform()->parent(), holder->transform());
    EXPECT_EQ(root->transform()->localPosition().y, 1.0f);
    EXPECT_NEAR(root->transform()->position().x, 10.0f, 1e-5f);
}

TEST_F(TemplateInstantiateTest, MalformedTemplatesAnswerNoneAndSayWhy) {
    struct Case {
        const char* json;
        const char* reason;
        const char* extension;
    };
    const Case cases[] = {
        {R"({"type": "GameObject", "position": [1, 2]})", "position", ".json"},
        {R"({"type": "GameObject", "children": {"name": "x"}})", "children", ".json"},
        {R"({"type": "GameObject", "components": [{"fields": {}}]})", "no type", ".json"},
        {R"({"type": "GameObject", "name": "T", "children": [{"tag": "x"}]})", "a child of \"T\" has no name",
         ".json"},
        {R"({"type": "GameObject", "name": "T", "children": [{"name": 3}]})", "has no name", ".json"},
        {R"({"name": "T", )", "not JSON", ".prefab"},
        {R"({"type": "GameObject", "name": "T", "components": {"type": "Probe"}})", "\"components\" of \"T\"",
         ".json"},
        {R"({"type": "GameObject", "name": "T", "children": [3]})", "not a JSON object", ".json"},
    };
    std::string deep = R"({"type": "GameObject", "name": "T")";
    for (int i = 0; i < 70; ++i) {
        deep += R"(, "children": [{"name": "c")";
    }
    for (int i = 0; i < 70; ++i) {
        deep += "}]";
    }
    deep += "}";
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back({deep.c_str(), "too deep", ".json"});
    for (const Case& c : all) {
        LogCapture log;
        EXPECT_EQ(Write(c.json, c.extension), nullptr) << c.json;
        EXPECT_TRUE(log.Contains(c.reason)) << c.json;
        std::filesystem::remove(folder_ / "Prefabs/T.json");
        std::filesystem::remove(folder_ / "Prefabs/T.prefab");
    }

    // a template without a name takes its file's; a file of another kind is no template
    auto unnamed = Write(R"({"type": "GameObject", "children": [{"name": "a"}, {"name": "b"}]})");
    ASSERT_NE(unnamed, nullptr);
    EXPECT_EQ(unnamed->root().name, "T");
    EXPECT_EQ(unnamed->NodeCount(), 3);
    EXPECT_EQ(Write(R"({"type": "AudioClip", "length": 1})"), nullptr);
}

}  // namespace
}  // namespace engine
