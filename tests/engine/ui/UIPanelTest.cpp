#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIPanel.h"

namespace {

TEST(UIPanelTest, StartingDepthIsRecordedAtTheFirstAsk) {
    engine::Engine::Reset();
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<engine::UIPanel>();
    panel->SetDepth(4);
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
    panel->startingDepth();
    panel->SetDepth(50);
    auto* copy = engine::Instantiate(original)->GetComponent<engine::UIPanel>();
    ASSERT_NE(nullptr, copy);
    EXPECT_EQ(50, copy->depth());
    EXPECT_EQ(2, copy->startingDepth());
    engine::Engine::Reset();
}

}  // namespace
