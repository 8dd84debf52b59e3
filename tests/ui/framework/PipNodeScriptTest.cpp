/*
 * Checks that instantiating a page template fills the two sprite fields of a PipNodeScript from
 * the links stored beside it. Each test passes its links to Make, which puts them into a JSON
 * page, parses it and instantiates it; the test then reads the script on the "Pip" child. SetUp
 * registers the component types first, because the JSON refers to them by type name.
 */
#include "ui/framework/PipNodeScript.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UITools.h"
#include "framework/TemplateLinks.h"
#include "ui/framework/AlertManager.h"

namespace game {
namespace {

class PipNodeScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::UITools::RegisterComponents();
        TemplateLinks::RegisterType();
        PipNodeScript::RegisterType();
        AlertManager::RegisterType();
    }
    void TearDown() override { engine::Engine::Reset(); }

    // A dot as a page template carries it, with the links given, under a root holding an AlertManager.
    static engine::GameObject* Make(const nlohmann::json& links) {
        // In this JSON library a braced list made up only of pairs that begin with a string
        // becomes an object, and other lists become arrays. The extra braces around a lone
        // component therefore keep "components" an array of one object.
        const nlohmann::json json = {
            {"name", "Page"},
            {"components", {{{"type", "AlertManager"}}}},
            {"children",
             {{{"name", "Pip"},
               {"components",
                {{{"type", "PipNodeScript"}}, {{"type", "TemplateLinks"}, {"fields", {{"links", links}}}}}},
               {"children",
                {{{"name", "Back"}, {"components", {{{"type", "UISprite"}}}}},
                 {{"name", "Dot"}, {"components", {{{"type", "UISprite"}}}}},
                 {{"name", "Plain"}}}}}}}};
        std::string error;
        auto node = engine::GameObjectTemplate::ParseNode(json, error);
        EXPECT_TRUE(node.has_value()) << error;
        engine::GameObjectTemplate asset("Page", *node);
        return asset.Instantiate();
    }
};

TEST_F(PipNodeScriptTest, TheTemplateSetsBothSpritesOfTheDot) {
    // In a link the third string names the script's field and the fourth the child to take the
    // sprite from: "m_point" with "Dot" ends as the sprite on Dot.
    engine::GameObject* page = Make({{"", "PipNodeScript", "m_pointBackground", "Back"}, {"", "PipNodeScript", "m_point", "Dot"}});
    ASSERT_NE(page->GetComponent<AlertManager>(), nullptr);
    engine::Transform* pip = page->transform()->Find("Pip");
    auto* script = pip->gameObject()->GetComponent<PipNodeScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->m_pointBackground->gameObject(), pip->Find("Back")->gameObject());
    EXPECT_EQ(script->m_point->gameObject(), pip->Find("Dot")->gameObject());
}

// The fields stay empty for different reasons: Plain exists but carries no sprite for m_point,
// while no link mentions m_pointBackground at all.
TEST_F(PipNodeScriptTest, ALinkToAnObjectWithoutASpriteLeavesTheFieldEmpty) {
    engine::GameObject* page = Make({{"", "PipNodeScript", "m_point", "Plain"}});
    auto* script = page->transform()->Find("Pip")->gameObject()->GetComponent<PipNodeScript>();
    EXPECT_FALSE(script->m_point);
    EXPECT_FALSE(script->m_pointBackground);
}

}  // namespace
}  // namespace game
