/*
 * Checks how renderers share, copy and override materials, and how materials, shaders, bounds and
 * line points behave. The fixture builds one material on a registered shader, and MakeRenderer
 * hands it to new renderers. Asking a renderer for its material swaps the shared one for a private
 * copy, while sharedMaterial only reads what the renderer holds; most renderer tests turn on that
 * difference, with instanceCount showing how many copies were made. Shaders live in a registry by
 * name, so registering a known name again updates the existing one.
 */
#include "engine/scene/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/EngineTest.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/Shader.h"

namespace engine {
namespace {

class RendererTest : public EngineTest {
protected:
    // A null material is allowed and leaves the renderer with nothing to copy.
    MeshRenderer* MakeRenderer(const std::shared_ptr<Material>& material) {
        auto* renderer = GameObject::Create("r")->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(material);
        return renderer;
    }
    // Built anew for each test, so values set on it do not carry over. The shader is registered
    // here as well, which is why a test can look up "Test/Tile" without registering it.
    std::shared_ptr<Material> shared_ =
        std::make_shared<Material>("Tile", Shader::Register("Test/Tile", 2450));
};

TEST_F(RendererTest, OwnMaterialIsCopiedOnFirstUseAndChangesNoOtherRenderer) {
    shared_->SetFloat("_Alpha", 1.0f);
    MeshRenderer* a = MakeRenderer(shared_);
    MeshRenderer* b = MakeRenderer(shared_);

    // The first call makes the copy and puts it in the renderer's slot, so from here
    // sharedMaterial returns the copy too.
    std::shared_ptr<Material> own = a->material();
    ASSERT_NE(shared_, own);
    EXPECT_EQ("Tile (Instance)", own->name);
    EXPECT_EQ(own, a->material());  // one copy per renderer
    EXPECT_EQ(own, a->sharedMaterial());
    EXPECT_EQ(1, a->instanceCount());
    own->SetFloat("_Alpha", 0.3f);
    // Sets a queue on the copy itself; the shared material still takes 2450 from the shader.
    own->SetRenderQueue(3001);
    EXPECT_FLOAT_EQ(1.0f, shared_->GetFloat("_Alpha"));
    EXPECT_EQ(2450, shared_->renderQueue());
    EXPECT_EQ(shared_, b->sharedMaterial());

    // A copy of the object shares what the original renderer holds but makes its own copy anew.
    auto* copy = Instantiate(a->gameObject())->GetComponent<MeshRenderer>();
    EXPECT_EQ(own, copy->sharedMaterial());
    // The held material is already an instance, but it was made for the other renderer, so this
    // one copies it again.
    EXPECT_NE(own, copy->material());
    EXPECT_FLOAT_EQ(0.3f, a->material()->GetFloat("_Alpha"));

    a->SetSharedMaterial(shared_);  // assigning gives the shared one back
    EXPECT_EQ(shared_, a->sharedMaterial());
}

TEST_F(RendererTest, PropertyBlockOverridesWithoutTouchingTheMaterial) {
    MeshRenderer* renderer = MakeRenderer(shared_);
    MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_TRUE(block.isEmpty());
    block.SetFloat("_AllPower", 2.0f);
    block.SetColor("_Color", Color::red());
    renderer->SetPropertyBlock(block);
    // Emptying the caller's block shows that the renderer kept its own copy of the values.
    block.Clear();
    EXPECT_TRUE(renderer->HasPropertyBlock());
    EXPECT_FLOAT_EQ(2.0f, renderer->propertyBlock().GetFloat("_AllPower"));
    EXPECT_FALSE(shared_->HasProperty("_AllPower"));
    // Overriding through a block needs no private material, unlike writing to material().
    EXPECT_EQ(0, renderer->instanceCount());
}

TEST_F(RendererTest, MaterialValuesKeywordsAndShaderLookup) {
    EXPECT_EQ(nullptr, Shader::Find("Test/NeverRegistered"));
    Shader* shader = Shader::Find("Test/Tile");
    ASSERT_NE(nullptr, shader);
    EXPECT_EQ(2450, shared_->renderQueue());

    shared_->EnableKeyword("_ALPHAANIM_ON");
    // Enabling twice stores the keyword once, so the single disable below is enough to remove it.
    shared_->EnableKeyword("_ALPHAANIM_ON");
    EXPECT_EQ(1u, shared_->shaderKeywords().size());
    shared_->DisableKeyword("_ALPHAANIM_ON");
    EXPECT_FALSE(shared_->IsKeywordEnabled("_ALPHAANIM_ON"));

    shared_->SetMainTextureOffset({0.0f, 0.25f});
    EXPECT_EQ(Vector2(0.0f, 0.25f), shared_->mainTextureOffset());
    // Setting only the offset leaves the scale at its default of one.
    EXPECT_EQ(Vector2::one(), shared_->GetTextureScale("_MainTex"));
    EXPECT_EQ(Color::clear(), shared_->GetColor("_Unset"));

    Material start("s", shader);
    Material end("e", shader);
    start.SetFloat("_Alpha", 0.0f);
    end.SetFloat("_Alpha", 1.0f);
    start.SetColor(Color::black());
    end.SetColor(Color::white());
    Material mid("m", shader);
    mid.Lerp(start, end, 0.25f);
    EXPECT_FLOAT_EQ(0.25f, mid.GetFloat("_Alpha"));
    EXPECT_FLOAT_EQ(0.25f, mid.color().g);
    // a value on one side only is taken as it is; t stays within the two ends
    start.SetFloat("_OnlyStart", 3.0f);
    end.SetFloat("_OnlyEnd", 4.0f);
    end.SetColor("_Tint", Color::red());
    // With t held at 1 the shared values equal the end's, yet _OnlyStart is still carried over at
    // its full 3 and not faded out.
    mid.Lerp(start, end, 7.0f);
    EXPECT_FLOAT_EQ(1.0f, mid.GetFloat("_Alpha"));
    EXPECT_EQ(Color::white(), mid.color());
    EXPECT_FLOAT_EQ(3.0f, mid.GetFloat("_OnlyStart"));
    EXPECT_FLOAT_EQ(4.0f, mid.GetFloat("_OnlyEnd"));
    EXPECT_EQ(Color::red(), mid.GetColor("_Tint"));
    mid.Lerp(start, end, -1.0f);
    EXPECT_FLOAT_EQ(0.0f, mid.GetFloat("_Alpha"));
}

TEST_F(RendererTest, ShaderValuesOfEveryKindAndCopies) {
    Material source("src", Shader::Register("Test/Other", 3000));
    source.SetVector("_Dir", {0.0f, 1.0f, 0.0f, 2.0f});
    source.SetFloat("_Steps", -2.75f);
    source.SetInt("_Count", 7);
    source.SetTextureScale("_MainTex", {2.0f, 0.5f});
    // Offset and scale of one texture are kept apart: setting the offset here does not undo the
    // scale from the line before.
    source.SetMainTextureOffset({0.5f, 0.0f});
    source.EnableKeyword("_GLOW_ON");
    EXPECT_EQ(Vector4(0.0f, 1.0f, 0.0f, 2.0f), source.GetVector("_Dir"));
    EXPECT_EQ(Vector4::zero(), source.GetVector("_Unset"));
    EXPECT_TRUE(source.HasProperty("_Dir"));
    // A value stored as a float can be read as an integer; -2.75 gives -2, where rounding down
    // would give -3.
    EXPECT_EQ(-2, source.GetInt("_Steps"));  // truncated toward zero
    EXPECT_EQ(7, source.GetInt("_Count"));
    EXPECT_EQ(Vector2(2.0f, 0.5f), source.GetTextureScale("_MainTex"));
    source.SetVector("_Dir", Vector4::one());  // a second set replaces the value
    EXPECT_EQ(Vector4::one(), source.GetVector("_Dir"));

    Material target("dst", shared_->shader);
    target.SetFloat("_Old", 1.0f);
    target.EnableKeyword("_OLD_ON");
    // Replaces the target's contents and does not merge: _Old and _OLD_ON are gone afterwards.
    target.CopyPropertiesFromMaterial(source);
    EXPECT_EQ(shared_->shader, target.shader);  // values and keywords move, the shader stays
    // The queue comes from the shader the target kept, not from the source's, which has 3000.
    EXPECT_EQ(2450, target.renderQueue());
    EXPECT_FALSE(target.HasFloat("_Old"));
    EXPECT_EQ(Vector4::one(), target.GetVector("_Dir"));
    EXPECT_EQ(Vector2(0.5f, 0.0f), target.mainTextureOffset());
    EXPECT_EQ(Vector2(2.0f, 0.5f), target.GetTextureScale("_MainTex"));
    EXPECT_TRUE(target.IsKeywordEnabled("_GLOW_ON"));
    EXPECT_FALSE(target.IsKeywordEnabled("_OLD_ON"));

    target.Clear();
    EXPECT_TRUE(target.isEmpty());
    // Clearing the target leaves the source filled, so the two share no storage after the copy.
    EXPECT_FALSE(source.isEmpty());
    MaterialPropertyBlock block;
    // A texture scale alone is enough for a block to count as filled.
    block.SetTextureScale("_MainTex", {3.0f, 3.0f});
    EXPECT_FALSE(block.isEmpty());
}

TEST_F(RendererTest, BoundsFollowTheTransform) {
    MeshRenderer* renderer = MakeRenderer(shared_);
    renderer->localBounds = Bounds(Vector3::zero(), {2.0f, 1.0f, 1.0f});
    renderer->transform()->SetPosition({10.0f, 0.0f, 0.0f});
    renderer->transform()->SetEulerAngles({0.0f, 90.0f, 0.0f});
    const Bounds world = renderer->bounds();
    EXPECT_EQ(Vector3(10.0f, 0.0f, 0.0f), world.center);
    // The quarter turn about y swaps the x and z extents, so the local size (2, 1, 1) becomes (1,
    // 1, 2) in the axis-aligned world box.
    EXPECT_EQ(Vector3(1.0f, 1.0f, 2.0f), world.size());
}

TEST_F(RendererTest, EverySlotGetsItsOwnCopyWhenTheMaterialsAreAskedFor) {
    auto other = std::make_shared<Material>("Edge", shared_->shader);
    MeshRenderer* renderer = MakeRenderer(shared_);
    renderer->SetSharedMaterials({shared_, other, nullptr});
    const auto& own = renderer->materials();
    ASSERT_EQ(3u, own.size());
    EXPECT_EQ("Tile (Instance)", own[0]->name);
    EXPECT_EQ("Edge (Instance)", own[1]->name);
    EXPECT_EQ(nullptr, own[2]) << "an empty slot stays empty";
    // Two copies for three slots, as the null one is not counted. The same figure after the second
    // request shows that nothing was copied again.
    EXPECT_EQ(2, renderer->instanceCount());
    EXPECT_EQ(own[1], renderer->materials()[1]) << "asked again: the same copies";
    EXPECT_EQ(2, renderer->instanceCount());
    renderer->SetSharedMaterials({other});
    // With a shorter list assigned, the single-material getter gives its first entry, and the
    // earlier copies are no longer held in that slot.
    EXPECT_EQ(other, renderer->sharedMaterial());
    EXPECT_EQ(nullptr, MakeRenderer(nullptr)->material());
}

TEST_F(RendererTest, ALineKeepsItsPointsAndIgnoresIndexesOutsideThem) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    EXPECT_EQ(3, line->positionCount());
    line->SetPosition(1, {1, 2, 3});
    // Three points make 0 to 2 the valid indexes. Writes at 3 and -1 are dropped without growing
    // the line, and reads there give zero, just as an unset point does.
    line->SetPosition(3, {9, 9, 9});
    line->SetPosition(-1, {9, 9, 9});
    EXPECT_EQ(Vector3(1, 2, 3), line->GetPosition(1));
    EXPECT_EQ(Vector3::zero(), line->GetPosition(0));
    EXPECT_EQ(Vector3::zero(), line->GetPosition(3));
    EXPECT_EQ(Vector3::zero(), line->GetPosition(-1));
    // A negative count is taken as zero.
    line->SetPositionCount(-2);
    EXPECT_EQ(0, line->positionCount());
}

TEST_F(RendererTest, ShadersAreRegisteredOnceByNameAndListedInOrder) {
    Shader* first = Shader::Register("Test/Zeta", 3000);
    // Pointers handed out earlier stay valid and see the new queue and support flag.
    EXPECT_EQ(first, Shader::Register("Test/Zeta", 3100, false));  // the same shader, updated
    EXPECT_EQ(3100, first->renderQueue());
    EXPECT_FALSE(first->isSupported());
    Shader::Register("Test/Alpha");
    const std::vector<std::string> names = Shader::RegisteredNames();
    // Searches for the two names instead of comparing the whole list, which also holds shaders
    // registered elsewhere, such as the fixture's.
    const auto alpha = std::find(names.begin(), names.end(), "Test/Alpha");
    const auto zeta = std::find(names.begin(), names.end(), "Test/Zeta");
    ASSERT_NE(names.end(), alpha);
    ASSERT_NE(names.end(), zeta);
    // Alpha was registered after Zeta but comes first, so the list is ordered by name and not by
    // registration.
    EXPECT_LT(alpha, zeta);
}

}  // namespace
}  // namespace engine
