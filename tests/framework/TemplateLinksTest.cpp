/*
 * Small scenes are built from JSON whose root carries a TemplateLinks component, to check that
 * component references can be filled from template data. A link is four strings: the holder's
 * path, the component type, the field name and the target's path. While the template is
 * instantiated, a link is applied through the setter registered for its type and field, so types
 * and setters must be registered before a scene is made.
 */
#include "framework/TemplateLinks.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/ComponentFactory.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace game {
namespace {

// Start copies the reference, which lets a test tell whether the link was already in place at that
// moment.
struct LinkHolder : engine::ComponentOf<LinkHolder> {
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> targetSeenAtStart;
    void Start() override { targetSeenAtStart = target; }
};

class TemplateLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        TemplateLinks::RegisterType();
        // The fixture's set-up runs before each test, and the type may still be registered from an
        // earlier one.
        if (!engine::ComponentFactory::IsRegistered("LinkHolder")) {
            engine::RegisterComponentType<LinkHolder>("LinkHolder");
        }
        // The setter is found by type and field name. Returning false, as for a holder without the
        // component, makes the link count as not set.
        TemplateLinks::RegisterSetter("LinkHolder", "target", [](engine::GameObject& holder, engine::GameObject& target) {
            auto* h = holder.GetComponent<LinkHolder>();
            if (h == nullptr) {
                return false;
            }
            h->target = target.transform();
            return true;
        });
    }
    void TearDown() override { engine::Engine::Reset(); }

    // A root with a holder child and a target two levels down; the links as given.
    static engine::GameObject* Make(const nlohmann::json& links) {
        // The JSON library turns a braced list into an object when its elements are all pairs that
        // begin with a string, and into an array otherwise. The doubled braces make lists of
        // nodes, and a link of four strings stays an array.
        const nlohmann::json json = {
            {"name", "Scene"},
            {"components", {{{"type", "TemplateLinks"}, {"fields", {{"links", links}}}}}},
            {"children",
             {{{"name", "Holder"}, {"components", {{{"type", "LinkHolder"}}}}},
              {{"name", "Rig"}, {"children", {{{"name", "Eye"}}}}}}}};
        std::string error;
        auto node = engine::GameObjectTemplate::ParseNode(json, error);
        EXPECT_TRUE(node.has_value()) << error;
        engine::GameObjectTemplate asset("Scene", *node);
        // The template is a local and ends here, while the scene it built lives on in the engine.
        return asset.Instantiate();
    }
};

// The field is set from the template before the holder's Start reads it.
TEST_F(TemplateLinksTest, SetsTheFieldBeforeStart) {
    engine::GameObject* scene = Make({{"Holder", "LinkHolder", "target", "Rig/Eye"}});
    auto* holder = scene->transform()->Find("Holder")->gameObject()->GetComponent<LinkHolder>();
    // Checked before a frame is stepped: the link is made during Instantiate.
    ASSERT_NE(holder->target.Get(), nullptr);
    EXPECT_EQ(holder->target.Get(), scene->transform()->Find("Rig/Eye"));
    engine::Engine::Step(0.02f);
    EXPECT_EQ(holder->targetSeenAtStart.Get(), scene->transform()->Find("Rig/Eye"));
}

// A link that cannot be made is reported and skipped; the others are still made.
TEST_F(TemplateLinksTest, ReportsALinkThatCannotBeMadeAndMakesTheRest) {
    struct Case {
        // Differs from a working link in one of its four strings, so a case tests one cause of
        // failure.
        nlohmann::json bad;
        const char* what;
    };
    const Case cases[] = {
        {{"Holder", "LinkHolder", "target", "Rig/Nose"}, "a target that is not there"},
        {{"Nobody", "LinkHolder", "target", "Rig/Eye"}, "a holder that is not there"},
        {{"Rig", "LinkHolder", "target", "Rig/Eye"}, "a holder without the component"},
        {{"Holder", "LinkHolder", "other", "Rig/Eye"}, "a field nobody registered"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture per case keeps the count to the messages of one scene.
        engine::LogCapture log;
        // The bad link comes first, so the good one is made only if the failure does not end the
        // work. Its target is Rig and not Rig/Eye, which shows which link set the field.
        engine::GameObject* scene = Make({c.bad, {"Holder", "LinkHolder", "target", "Rig"}});
        // Exactly one message: the bad link is reported once and the good one not at all.
        EXPECT_EQ(log.CountContaining("not set"), 1);
        auto* holder = scene->transform()->Find("Holder")->gameObject()->GetComponent<LinkHolder>();
        EXPECT_EQ(holder->target.Get(), scene->transform()->Find("Rig"));
    }
}

}  // namespace
}  // namespace game
