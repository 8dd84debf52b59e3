/*
 * Helpers for UI object trees are tested, chiefly a map from object names to objects that covers a
 * root and its descendants. Find gives null for an unknown name, while Get and Component throw,
 * and misses of these three are passed to the static hook TransformUtils::LookupMissed. The
 * remaining tests cover adding click handlers and switching objects on or off.
 */
#include "framework/UIHelper.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"

namespace {

using game::UIHelper;

// Children are attached in call order, which decides the order of the walk and so which of two
// equal names wins.
engine::GameObject* Under(engine::GameObject* parent, const char* name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

class UIHelperTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
};

TEST_F(UIHelperTest, TheObjectVisitedLastWinsASharedName) {
    engine::GameObject* p = engine::GameObject::Create("P");
    engine::GameObject* a = Under(p, "A");
    Under(a, "B");  // visited before the root's second child of the same name
    engine::GameObject* b = Under(p, "B");
    b->SetActive(false);  // inactive objects are mapped as well
    const UIHelper::NameMap map = UIHelper::MapChildrenByName(p);
    // Four objects but three names, as the two called B share an entry. The later one wins because
    // the walk goes down through A before it reaches the root's next child.
    EXPECT_EQ(3u, map.size());
    EXPECT_EQ(b, map.Get("B"));

    engine::GameObject* q = engine::GameObject::Create("Q");
    engine::GameObject* deep = Under(Under(q, "x"), "Q");
    // The root is in the map under its own name, and a descendant of the same name replaces it.
    EXPECT_EQ(deep, UIHelper::MapChildrenByName(q).Get("Q"));
    EXPECT_EQ(1u, UIHelper::MapChildrenByName(engine::GameObject::Create("Alone")).size());
}

TEST_F(UIHelperTest, LookupsAreStrict) {
    const UIHelper::NameMap map = UIHelper::MapChildrenByName(engine::GameObject::Create("Page"));
    EXPECT_THROW(map.Get("Missing"), engine::KeyNotFoundException);
    EXPECT_EQ(nullptr, map.Find("Missing"));
    // The object exists but has no button, and that throws the same exception as an unknown name.
    EXPECT_THROW(map.Component<engine::UIButton>("Page"), engine::KeyNotFoundException);
}

// A name or component asked for and absent is told with the map's top; a test of a name is not.
TEST_F(UIHelperTest, MissesAreToldToTheLookupHook) {
    using Kind = game::TransformUtils::LookupKind;
    engine::GameObject* page = engine::GameObject::Create("Page");
    Under(page, "label");
    const UIHelper::NameMap map = UIHelper::MapChildrenByName(page);
    std::vector<std::tuple<Kind, std::string, const engine::Transform*>> heard;
    game::TransformUtils::LookupMissed = [&heard](Kind kind, std::string_view what, const engine::Transform* at) {
        // The text arrives as a view, so it is copied for reading after the call.
        heard.emplace_back(kind, std::string(what), at);
    };
    EXPECT_NE(nullptr, map.Find("label"));
    EXPECT_FALSE(map.Contains("btn"));
    EXPECT_EQ(nullptr, map.Find("btn"));
    EXPECT_THROW(map.Get("icon"), engine::KeyNotFoundException);
    EXPECT_THROW(map.Component<engine::UIButton>("label"), engine::KeyNotFoundException);
    // The hook is still set here, so a report from a map without a tree would add a fourth entry.
    EXPECT_EQ(nullptr, UIHelper::NameMap().Find("btn"));  // no tree: nothing to tell
    // The hook is static and its lambda refers to the local heard, so it must be cleared before
    // the test returns.
    game::TransformUtils::LookupMissed = nullptr;
    const engine::Transform* top = page->transform();
    // Find, Get and Component account for one entry each; Contains and the successful Find add
    // none. A missing name is reported with the map's top, a missing component with the object
    // that lacks it.
    EXPECT_EQ(heard, (std::vector<std::tuple<Kind, std::string, const engine::Transform*>>{
                         {Kind::ChildName, "btn", top},
                         {Kind::ChildName, "icon", top},
                         {Kind::Component, typeid(engine::UIButton).name(), map.Get("label")->transform()}}));
}

// Names that share beginnings or sort beside one another each find their own object, and a
// name between them finds none.
TEST_F(UIHelperTest, EachNameFindsItsOwnObjectAmongNeighbouringNames) {
    engine::GameObject* page = engine::GameObject::Create("page");
    // Covers names that begin alike, differ in case, are long, or are empty.
    const char* names[] = {"btn", "btn_next", "btn_next_2", "a_long_name_beyond_a_short_text", "btn_", "Btn", ""};
    std::vector<engine::GameObject*> made;
    for (const char* name : names) {
        made.push_back(Under(page, name));
    }
    const UIHelper::NameMap map = UIHelper::MapChildrenByName(page);
    // Seven children plus the page itself make eight entries.
    EXPECT_EQ(std::size(names) + 1, map.size());
    for (size_t i = 0; i < std::size(names); ++i) {
        SCOPED_TRACE(names[i]);
        EXPECT_EQ(made[i], map.Find(names[i]));
    }
    EXPECT_EQ(page, map.Find("page"));
    // These are beginnings of real names or fall beside them in sort order, so a lookup that
    // accepts a partial or nearest match would fail here.
    for (const char* absent : {"bt", "btn_n", "btn_next_", "btn_next_3", "c", "a_long_name"}) {
        SCOPED_TRACE(absent);
        EXPECT_EQ(nullptr, map.Find(absent));
    }
    // A null root gives an empty map and no exception.
    EXPECT_EQ(0u, UIHelper::MapChildrenByName(nullptr).size());
}

TEST_F(UIHelperTest, AHandlerAddedTwiceRunsTwicePerClick) {
    engine::GameObject* go = engine::GameObject::Create("Button");
    auto* button = go->AddComponent<engine::UIButton>();
    int runs = 0;
    const auto handler = [&] { ++runs; };
    UIHelper::AddButtonClick(go, handler);
    UIHelper::AddButtonClick(go, handler);
    // One click runs the handler twice, because equal handlers are not merged when added.
    button->OnClick();
    EXPECT_EQ(2, runs);
    // An object without a button is refused by an exception, so the handler is not silently lost.
    EXPECT_THROW(UIHelper::AddButtonClick(engine::GameObject::Create("Plain"), handler), engine::NullReferenceException);
}

TEST_F(UIHelperTest, SetActiveSkipsAnAbsentObject) {
    engine::GameObject* go = engine::GameObject::Create("Page");
    UIHelper::SetActive(go, false);
    EXPECT_FALSE(go->activeSelf());
    // There is no expectation after this call: returning without a crash is the check.
    UIHelper::SetActive(nullptr, true);
}

}  // namespace
