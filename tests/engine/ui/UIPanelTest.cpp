/*
 * Panels are checked for the depth they record, the way they gather widgets into draw calls, and
 * the area they clip to. No frame is stepped: a test changes a depth, an alpha or a clip setting
 * and asks the panel again at once, so the answers must follow the current state. The scene is
 * global, so each test resets the engine before and after itself, by hand in the plain tests and
 * through the fixture in the others.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"

namespace {

TEST(UIPanelTest, StartingDepthIsRecordedAtTheFirstAsk) {
    engine::Engine::Reset();
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<engine::UIPanel>();
    panel->SetDepth(4);
    // This first call is what fixes the record at 4. The later move to depth 10004 leaves it
    // alone.
    EXPECT_EQ(4, panel->startingDepth());
    panel->SetDepth(10004);
    EXPECT_EQ(10004, panel->depth());
    EXPECT_EQ(4, panel->startingDepth());
    engine::Engine::Reset();
}

TEST(UIPanelTest, CopiesKeepTheRecordedStartingDepth) {
    engine::Engine::Reset();
    engine::GameObject* original = engine::GameObject::Create("Panel");
    auto* panel = original->AddComponent<engine::UIPanel>();
    panel->SetDepth(2);
    // Called for its side effect, with the result dropped: it records 2 while that is still the
    // depth. Without it the first ask would come on the copy, at depth 50.
    panel->startingDepth();
    panel->SetDepth(50);
    auto* copy = engine::Instantiate(original)->GetComponent<engine::UIPanel>();
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(50, copy->depth());
    EXPECT_EQ(2, copy->startingDepth());
    engine::Engine::Reset();
}

// A panel at the scene's root (one unit is one world unit) with widgets placed below it.
class UIPanelDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Screen::ResetForTests();
        panel = engine::GameObject::Create("Panel")->AddComponent<engine::UIPanel>();
    }
    void TearDown() override { engine::Engine::Reset(); }
    template <class W>
    W* Add(const char* name, int32_t depth, engine::Vector3 at, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = engine::GameObject::Create(name);
        // Without a parent given, the widget goes directly below the panel. The false keeps the
        // local placement instead of the world one.
        go->transform()->SetParent((parent != nullptr ? parent : panel->gameObject())->transform(), false);
        go->transform()->SetLocalPosition(at);
        auto* widget = go->AddComponent<W>();
        widget->SetDepth(depth);
        // Half of 20 by 10 is 10 and 5, the reach to each side of the centre that the bounds below
        // are worked out from.
        widget->SetDimensions(20, 10);
        return widget;
    }
    engine::UIPanel* panel = nullptr;
};

TEST_F(UIPanelDrawTest, NeighboursInDepthOrderOfOneMaterialShareADrawCall) {
    // The widgets are created out of depth order. By depth they run First 0, Second 1, Label 2,
    // Last 3, so the label's font material parts the sprites, and Last needs a third call although
    // it shares the atlas with the first two.
    auto* label = Add<engine::UILabel>("Label", 2, {100.0f, 0.0f, 0.0f});
    auto* first = Add<engine::UISprite>("First", 0, {0.0f, 0.0f, 0.0f});
    auto* last = Add<engine::UISprite>("Last", 3, {0.0f, 50.0f, 0.0f});
    auto* second = Add<engine::UISprite>("Second", 1, {-40.0f, 0.0f, 0.0f});
    panel->startingRenderQueue = 3100;

    const auto& calls = panel->drawCalls();
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ("atlas:UI/Atlas/GameAtlas", calls[0].materialKey);
    EXPECT_EQ((std::vector<engine::UIWidget*>{first, second}), calls[0].widgets);
    EXPECT_EQ("font:default", calls[1].materialKey);
    EXPECT_EQ(std::vector<engine::UIWidget*>{label}, calls[1].widgets);
    EXPECT_EQ(std::vector<engine::UIWidget*>{last}, calls[2].widgets);
    // The queues count up by one from the panel's start: 3100, 3101, 3102.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(3100 + i, calls[static_cast<size_t>(i)].renderQueue);
    }
    // The box around First (-10..10, -5..5) and Second (-50..-30).
    EXPECT_FLOAT_EQ(-50.0f, calls[0].bounds.min().x);
    EXPECT_FLOAT_EQ(10.0f, calls[0].bounds.max().x);
    EXPECT_FLOAT_EQ(-5.0f, calls[0].bounds.min().y);
    EXPECT_FLOAT_EQ(5.0f, calls[0].bounds.max().y);
    // Addresses are compared: the widget points at the entry in the panel's own list, not at a
    // copy of it.
    EXPECT_EQ(&panel->drawCalls()[1], label->drawCall());

    // The label moved behind the sprites: the three sprites are one call.
    label->SetDepth(-1);
    ASSERT_EQ(2u, panel->drawCalls().size());
    // At depth -1 the label is drawn first and alone as call 0, so nothing parts the sprites any
    // more and call 1 holds all three.
    EXPECT_EQ(3u, panel->drawCalls()[1].widgets.size());
}

TEST_F(UIPanelDrawTest, HiddenWidgetsAndThoseOfANestedPanelAreNotDrawnByIt) {
    auto* shown = Add<engine::UISprite>("Shown", 0, {});
    auto* clear = Add<engine::UISprite>("Clear", 1, {});
    // Three ways to be left out follow: zero alpha, an inactive object and a disabled component.
    clear->SetAlpha(0.0f);
    Add<engine::UISprite>("Off", 2, {})->gameObject()->SetActive(false);
    Add<engine::UISprite>("Disabled", 3, {})->SetEnabled(false);
    engine::GameObject* nested = engine::GameObject::Create("Nested");
    nested->transform()->SetParent(panel->transform(), false);
    auto* inner = nested->AddComponent<engine::UIPanel>();
    // Inner sits below both panels and belongs to the nearer one, so the outer panel must not list
    // it.
    auto* innerWidget = Add<engine::UISprite>("Inner", 4, {}, nested);

    ASSERT_EQ(1u, panel->drawCalls().size());
    EXPECT_EQ(std::vector<engine::UIWidget*>{shown}, panel->drawCalls()[0].widgets);
    EXPECT_EQ(nullptr, clear->drawCall());
    EXPECT_EQ(inner, innerWidget->panel());
    // Uses at(), which throws on an empty list and so fails the test instead of reading past the
    // end.
    EXPECT_EQ(innerWidget, inner->drawCalls().at(0).widgets.at(0));
    panel->alpha = 0.0f;  // a transparent panel hides what is below it, nested panels too
    EXPECT_TRUE(panel->drawCalls().empty());
    EXPECT_FALSE(innerWidget->isVisible());
}

TEST_F(UIPanelDrawTest, ViewSizeAndCornersAreTheClipRegionsWhenItClipsElseTheScreens) {
    EXPECT_FLOAT_EQ(720.0f, panel->GetViewSize().x);
    EXPECT_FLOAT_EQ(1280.0f, panel->GetViewSize().y);
    panel->clipping = engine::UIPanel::Clipping::SoftClip;
    // The region is a centre followed by a size, and clipOffset shifts the centre: (10 + 50, 0 +
    // 20) gives (60, 20).
    panel->baseClipRegion = {10.0f, 0.0f, 300.0f, 200.0f};
    panel->clipOffset = {50.0f, 20.0f};
    EXPECT_FLOAT_EQ(300.0f, panel->GetViewSize().x);
    const auto corners = panel->worldCorners();
    EXPECT_FLOAT_EQ(-90.0f, corners[0].x);  // 10 + 50 - 150
    EXPECT_FLOAT_EQ(-80.0f, corners[0].y);
    // Corner 2 is opposite corner 0: 60 + 150 = 210 across and 20 + 100 = 120 up.
    EXPECT_FLOAT_EQ(210.0f, corners[2].x);
    EXPECT_FLOAT_EQ(120.0f, corners[2].y);
    EXPECT_TRUE(panel->IsVisible({200.0f, 100.0f, 0.0f}));
    // Its x of -100 lies beyond the left edge at -90, while its y is within the range.
    EXPECT_FALSE(panel->IsVisible({-100.0f, 0.0f, 0.0f}));
}

}  // namespace
