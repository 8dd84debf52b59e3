/*
 * Checks the render queue that RenderQueueModifier gives the renderers of an effect, relative to
 * the widget it targets. SetUp builds a panel with the sprite and the effect side by side beneath
 * it, then steps one frame. The tests set the panel's starting queue and call FixedUpdate
 * themselves, so each change is seen at once.
 */
#include "ui/framework/RenderQueueModifier.h"

#include <gtest/gtest.h>

#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "ui/framework/UIFixture.h"

namespace {

using game::RenderQueueModifier;

class RenderQueueModifierTest : public uitest::UIFixture {
protected:
    void SetUp() override {
        SetUpScreen(720, 1280);
        auto* page = Child("Page");
        panel = page->AddComponent<engine::UIPanel>();
        sprite = Child("Sprite", page)->AddComponent<engine::UISprite>();
        effect = Child("Effect", page);
        renderer = effect->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::make_shared<engine::Material>());
        modifier = effect->AddComponent<RenderQueueModifier>();
        modifier->target = sprite;
        engine::Engine::Step(1.0f / 60.0f);  // it starts and takes the renderers
    }
    engine::UIPanel* panel = nullptr;
    engine::UISprite* sprite = nullptr;
    engine::GameObject* effect = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    RenderQueueModifier* modifier = nullptr;
};

TEST_F(RenderQueueModifierTest, RenderersDrawJustInFrontOfOrBehindTheirWidget) {
    // The sprite's queue follows from the panel's start: with 3000 the default type gives 3000 +
    // 1, and Back gives 3000 - 1.
    panel->startingRenderQueue = 3000;
    modifier->FixedUpdate();
    EXPECT_EQ(3001, renderer->material()->renderQueue());
    modifier->type = RenderQueueModifier::RenderType::Back;
    modifier->FixedUpdate();
    EXPECT_EQ(2999, modifier->lastQueue);
    EXPECT_EQ(2999, renderer->material()->renderQueue());
}

TEST_F(RenderQueueModifierTest, TheSameQueueIsNotWrittenAgainAndNoTargetWritesNothing) {
    panel->startingRenderQueue = 1;
    // A start of 1 is chosen so that Back gives 1 - 1 = 0, equal to the initial lastQueue, and the
    // write is skipped.
    modifier->type = RenderQueueModifier::RenderType::Back;  // 0: what it starts with
    modifier->FixedUpdate();
    EXPECT_EQ(0, modifier->lastQueue);
    // 2000 is the queue the material from SetUp came with, still there because nothing was
    // written.
    EXPECT_EQ(2000, renderer->sharedMaterial()->renderQueue());  // its own copy was never made
    modifier->target = nullptr;
    modifier->FixedUpdate();
    EXPECT_EQ(0, modifier->lastQueue);
}

}  // namespace
