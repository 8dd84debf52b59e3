/*
 * Exercises the helpers that change how a renderer looks, plus two animated display objects, the
 * pickup text and the flying counter icon. The renderer tests share one quad and its material and
 * compare per-renderer overrides, texture offsets and renderer lookup with expected values. The
 * animation tests replace the display hooks with local lambdas and step the engine until the
 * object finishes. Hooks and engine state are static, so the fixture resets them around each test.
 */
#include "render/RendererUtilities.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"
#include "foundation/GameLog.h"
#include "render/CollectionTextAnimator.h"
#include "render/DisplayExternals.h"

namespace {

using game::MaterialBlockUtils;
using game::SmartRenderer;

class RendererUtilitiesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        game::DisplayExternals::ResetForTests();
        game::CollectionTextAnimator::ResetForTests();
        object = engine::GameObject::Create("quad");
        renderer = object->AddComponent<engine::MeshRenderer>();
        // The fixture keeps its own pointer to the shared material, so a test can change it
        // directly and see what the helpers read or leave alone.
        material = std::make_shared<engine::Material>();
        renderer->SetSharedMaterial(material);
    }
    // Some tests install hooks that refer to their own local variables, so the hooks must go
    // before another test steps the engine.
    void TearDown() override {
        game::DisplayExternals::ResetForTests();
        engine::Engine::Reset();
    }

    engine::GameObject* object = nullptr;
    engine::MeshRenderer* renderer = nullptr;
    std::shared_ptr<engine::Material> material;
};

TEST_F(RendererUtilitiesTest, ABlockValueLeavesTheSharedMaterialAndTheOtherOverridesAlone) {
    material->SetFloat("_AlPha", 0.7f);
    MaterialBlockUtils::SetColor(*renderer, "_Tint", engine::Color::red());
    // The override writes 0 to the renderer's block while the material keeps 0.7. The getter
    // returns 0.7, so a value written with SetFloat cannot be read back with GetFloat.
    MaterialBlockUtils::SetFloat(*renderer, "_AlPha", 0.0f);
    EXPECT_FLOAT_EQ(0.0f, renderer->propertyBlock().GetFloat("_AlPha"));
    EXPECT_EQ(engine::Color::red(), renderer->propertyBlock().GetColor("_Tint"));
    EXPECT_FLOAT_EQ(0.7f, MaterialBlockUtils::GetFloat(*renderer, "_AlPha"));  // read from the material
    material->SetColor("_Tint", engine::Color::blue());
    EXPECT_EQ(engine::Color::blue(), MaterialBlockUtils::GetColor(*renderer, "_Tint"));
    // No material instance was made for the renderer, so the overrides did not split it off from
    // the shared material.
    EXPECT_EQ(0, renderer->instanceCount());

    // The one shared block must not carry one renderer's overrides over to another.
    auto* other = engine::GameObject::Create("other")->AddComponent<engine::MeshRenderer>();
    other->SetSharedMaterial(material);
    MaterialBlockUtils::SetColor(*other, "_Tint", engine::Color::green());
    // This write comes straight after one for the other renderer. It must start from this
    // renderer's own overrides; if it kept what the last write left behind, the tint would turn
    // from red to green.
    MaterialBlockUtils::SetFloat(*renderer, "_AlPha", 0.5f);
    EXPECT_EQ(engine::Color::red(), renderer->propertyBlock().GetColor("_Tint"));
}

TEST_F(RendererUtilitiesTest, TextureOffsetsChangeAsEachOperationSays) {
    // Every operation is handed both the renderer and its transform and uses one of them, so a
    // single table can cover both overloads. The lambdas capture nothing, which lets them convert
    // to plain function pointers.
    struct Case {
        void (*operation)(engine::Renderer*, engine::Transform*);
        engine::Vector2 after;  // from (0.25, 0.5)
    };
    // Set replaces a coordinate and Shift adds to it, leaving the other one as it was. In the
    // mixed calls the arguments stay in u, v order whatever the name says first: SetVShiftU with 1
    // and 3 gives u = 0.25 + 1 = 1.25 and v = 3.
    const Case cases[] = {
        {[](engine::Renderer* r, engine::Transform*) { SmartRenderer::SetUV(r, 1.0f, 2.0f, "_MainTex"); }, {1.0f, 2.0f}},
        {[](engine::Renderer* r, engine::Transform*) { SmartRenderer::SetU(r, 1.0f, "_MainTex"); }, {1.0f, 0.5f}},
        {[](engine::Renderer*, engine::Transform* t) { SmartRenderer::SetV(t, 1.0f, "_MainTex"); }, {0.25f, 1.0f}},
        {[](engine::Renderer* r, engine::Transform*) { SmartRenderer::ShiftUV(r, 1.0f, 1.0f, "_MainTex"); },
         {1.25f, 1.5f}},
        {[](engine::Renderer*, engine::Transform* t) { SmartRenderer::ShiftU(t, 1.0f, "_MainTex"); }, {1.25f, 0.5f}},
        {[](engine::Renderer* r, engine::Transform*) { SmartRenderer::ShiftV(r, 1.0f, "_MainTex"); }, {0.25f, 1.5f}},
        {[](engine::Renderer*, engine::Transform* t) { SmartRenderer::SetUV(t, 1.0f, 2.0f, "_MainTex"); }, {1.0f, 2.0f}},
        {[](engine::Renderer*, engine::Transform* t) { SmartRenderer::SetU(t, 1.0f, "_MainTex"); }, {1.0f, 0.5f}},
        {[](engine::Renderer* r, engine::Transform*) { SmartRenderer::SetV(r, 1.0f, "_MainTex"); }, {0.25f, 1.0f}},
        {[](engine::Renderer*, engine::Transform* t) { SmartRenderer::ShiftUV(t, 1.0f, 1.0f, "_MainTex"); },
         {1.25f, 1.5f}},
        {[](engine::Renderer* r, engine::Transform*) { SmartRenderer::ShiftU(r, 1.0f, "_MainTex"); }, {1.25f, 0.5f}},
        {[](engine::Renderer*, engine::Transform* t) { SmartRenderer::ShiftV(t, 1.0f, "_MainTex"); }, {0.25f, 1.5f}},
        {[](engine::Renderer* r, engine::Transform*) { SmartRenderer::SetVShiftU(r, 1.0f, 3.0f, "_MainTex"); },
         {1.25f, 3.0f}},
        {[](engine::Renderer* r, engine::Transform*) { SmartRenderer::SetUShiftV(r, 3.0f, 1.0f, "_MainTex"); },
         {3.0f, 1.5f}},
    };
    for (const Case& c : cases) {
        // The offset is put back before each case, as shifts would otherwise add up from one row
        // to the next.
        material->SetTextureOffset("_MainTex", {0.25f, 0.5f});
        c.operation(renderer, object->transform());
        EXPECT_EQ(c.after, SmartRenderer::GetUV(object->transform(), "_MainTex"));
    }
    // The casts choose the Renderer overload, since a bare nullptr would fit the Transform one as
    // well. A null renderer ignores the write and reads as (0, 0).
    SmartRenderer::SetUV(static_cast<engine::Renderer*>(nullptr), 9.0f, 9.0f, "_MainTex");  // nothing
    EXPECT_EQ(engine::Vector2::zero(), SmartRenderer::GetUV(static_cast<engine::Renderer*>(nullptr), "_MainTex"));
}

TEST_F(RendererUtilitiesTest, GetRendererLooksBelowAndLogsWhatItCannotFind) {
    engine::LogCapture log;
    game::GameLog::m_enabled = true;
    auto* parent = engine::GameObject::Create("holder");
    object->transform()->SetParent(parent->transform());
    // The holder has no renderer of its own, so the result must come from its child.
    EXPECT_EQ(renderer, SmartRenderer::GetRenderer(parent->transform()));
    EXPECT_EQ(nullptr, SmartRenderer::GetRenderer(nullptr));
    EXPECT_TRUE(log.Contains("Error NUL - recieved null Transform-type variable named 'componentTransform'"));
    EXPECT_EQ(nullptr, SmartRenderer::GetRenderer(engine::GameObject::Create("bare")->transform()));
    EXPECT_TRUE(log.Contains("Error UFD - unable to find a Renderer using search-name 'bare'"));
    // The switch is static and would stay on for later tests.
    game::GameLog::m_enabled = false;
}

TEST_F(RendererUtilitiesTest, APickupTextRisesFadesAndGoesBackAfterOneSecond) {
    struct Case {
        float extraScale;
        float characterSize;
    };
    auto* held = engine::GameObject::Create("_Buffered");
    held->transform()->SetPosition({-1000.0f, -1000.0f, 0.0f});
    // The character size grows with the extra scale: 0 leaves 1.5 as it is, and 1 doubles it to
    // 3.0.
    for (const Case c : {Case{0.0f, 1.5f}, Case{1.0f, 3.0f}}) {
        int given = 0;
        game::DisplayExternals::GiveGeo = [&given](engine::Transform*, int32_t type, int32_t name, bool) {
            EXPECT_EQ(game::DisplayPrefabType::Pickup, type);
            EXPECT_EQ(73, name);
            ++given;
        };
        auto* ball = engine::GameObject::Create("Ball");
        ball->transform()->SetPosition({3.0f, 12.0f, -0.5f});
        auto* text = engine::GameObject::Create("PickupText");
        // The text must leave this holder on Initialize; it is then found under "_Collection Text"
        // at the ball's position.
        text->transform()->SetParent(held->transform());  // lent by the pools, which keep it aside
        auto* mesh = text->AddComponent<engine::TextMesh>();
        mesh->characterSize = 1.5f;
        mesh->color = {1.0f, 1.0f, 0.0f, 0.4f};
        auto* animator = text->AddComponent<game::CollectionTextAnimator>();
        animator->Initialize(ball->transform(), game::DisplayPrefabType::Pickup, 73, 5, c.extraScale);
        EXPECT_EQ("+5", mesh->text);
        EXPECT_FLOAT_EQ(c.characterSize, mesh->characterSize);
        EXPECT_EQ("_Collection Text", text->transform()->parent()->gameObject()->name);
        EXPECT_EQ(ball->transform()->position(), text->transform()->position());
        // 59 frames of 1/60 s stop just short of one second. By then the text has moved about 2.5
        // along negative z, from -0.5 to near -3.0, and has almost faded out, but has not been
        // given back.
        for (int frame = 0; frame < 59; ++frame) {
            engine::Engine::Step(1.0f / 60.0f);
        }
        EXPECT_NEAR(-0.5f - 2.5f, text->transform()->position().z, 0.01f);
        EXPECT_LT(mesh->color.a, 0.01f);
        EXPECT_EQ(0, given);
        // Two more steps pass the one-second mark even if the summed frame times round slightly
        // low. The count must be exactly one, so the second step must not give the text back
        // again.
        engine::Engine::Step(1.0f / 60.0f);
        engine::Engine::Step(1.0f / 60.0f);
        EXPECT_EQ(1, given);
        EXPECT_EQ(game::CollectionTextAnimator::State::DeActivated, animator->state());
        // The original size has to be restored before the text is lent again; otherwise an extra
        // scale of 1 would start from 3.0 the next time and keep growing.
        EXPECT_FLOAT_EQ(1.5f, mesh->characterSize);
    }
}

TEST_F(RendererUtilitiesTest, AnIconFliesToItsOwnCounterAndDisappearsThere) {
    engine::GameObject* counters[3] = {engine::GameObject::Create("crowns"), engine::GameObject::Create("balls"),
                                       engine::GameObject::Create("shields")};
    // Only this counter is placed at (5, 5, 0), so an icon that ends there has followed type 2 to
    // the right entry.
    counters[2]->transform()->SetPosition({5.0f, 5.0f, 0.0f});
    game::DisplayExternals::HudCounter = [&counters](int32_t type) { return counters[type]->transform(); };
    auto* icon = engine::GameObject::Create("icon");
    icon->transform()->SetLocalScale({10.0f, 10.0f, 1.0f});
    auto* mover = icon->AddComponent<game::IconMover>();
    // The type is all the test sets; the mover looks up its target itself through the HudCounter
    // hook.
    mover->type = 2;
    int frames = 0;
    // The limit of 200 frames, a little under 7 seconds, ends the loop if the icon never switches
    // itself off, and the check below then fails instead of the test hanging.
    while (icon->activeSelf() && frames < 200) {
        engine::Engine::Step(1.0f / 30.0f);
        ++frames;
    }
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_EQ(counters[2]->transform(), mover->target.Get());
    EXPECT_LE(engine::Vector3::Distance(icon->transform()->position(), {5.0f, 5.0f, 0.0f}), 0.1f);
    // The icon began at a scale of 10, so it must shrink on its way as well as move.
    EXPECT_LT(icon->transform()->localScale().x, 1.0f);
}

}  // namespace
