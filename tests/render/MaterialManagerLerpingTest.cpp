/*
 * Checks the blend between the backdrops of two worlds. StartSmartLerping puts a texture of each
 * world on Background and Midground and selects the blending shaders, UpdateLerping moves the
 * "_Ammount" factor, and EndLerping brings the normal shaders back. Tests replace
 * GetStartingThemeIndexFor to fix which theme stands for a world. Midground draws on the Fragile
 * textures, hence names such as "Fragile6" there.
 */
#include <gtest/gtest.h>

#include "MaterialFixture.h"

namespace game {
namespace {

using M = MaterialName;

// Unlike the colour tests, no manager is made in SetUp, because each test chooses between built-in
// textures and files.
class MaterialManagerLerpingTest : public testing::MaterialFixture {};

TEST_F(MaterialManagerLerpingTest, ABlendPutsBothWorldsOnTheBackdropWithTheBlendingShaders) {
    Enable(MakeManager(false));
    MaterialExternals::GetStartingThemeIndexFor = [](int32_t world) { return world == 2 ? 6 : 9; };
    // The flag changes none of the checked values: the first world stays in "_MainTex", the second
    // in "_AltTex", and the factor starts at zero.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        MaterialManager::StartSmartLerping(2, 5, reversed);
        for (const M name : {M::Background, M::Midground}) {
            EXPECT_EQ(Mat(name)->GetFloat("_Ammount"), 0.0f);
            EXPECT_TRUE(Mat(name)->HasFloat("_Ammount"));
        }
        EXPECT_EQ(Mat(M::Background)->shader, ShaderNamed("backgroundLerped"));
        EXPECT_EQ(Mat(M::Midground)->shader, ShaderNamed("midgroundLerped"));
        EXPECT_EQ(Mat(M::Background)->GetTexture("_MainTex")->name, "Background6");
        EXPECT_EQ(Mat(M::Background)->GetTexture("_AltTex")->name, "Background9");
        EXPECT_EQ(Mat(M::Midground)->GetTexture("_MainTex")->name, "Fragile6");
        EXPECT_EQ(Mat(M::Midground)->GetTexture("_AltTex")->name, "Fragile9");
    }
    EXPECT_TRUE(log.Contains("secondWorldIndex = 5firstTextureIndex = 6secondTextureIndex = 9"));
    // Initialize never ran here, so a texture on General could only have come from the blend.
    EXPECT_EQ(Mat(M::General)->mainTexture(), nullptr);  // nothing else is touched
}

TEST_F(MaterialManagerLerpingTest, TheBlendFactorGoesToBothBackdropsUnclamped) {
    Enable(MakeManager(false));
    // The value 1.25 arrives as it is, so keeping the factor in range is up to the caller.
    for (const float t : {0.4f, 1.0f, 1.25f}) {
        MaterialManager::UpdateLerping(t);
        EXPECT_EQ(Mat(M::Background)->GetFloat("_Ammount"), t);
        EXPECT_EQ(Mat(M::Midground)->GetFloat("_Ammount"), t);
    }
}

TEST_F(MaterialManagerLerpingTest, WorldThirtyThreeShowsSetFiftyTwoForFiftyOne) {
    Enable(MakeManager(false));
    const struct {
        int32_t first;
        int32_t second;
        const char* main;
        const char* alt;
    } cases[] = {
        {0, 33, "Background52", "Background52"},
        {0, 32, "Background51", "Background51"},
    };
    // Every world gets theme 51, so the difference between the cases comes from the world number
    // alone. With 33 as second world both slots move to 52; with 32 both stay at 51.
    MaterialExternals::GetStartingThemeIndexFor = [](int32_t) { return 51; };
    for (const auto& c : cases) {
        MaterialManager::StartSmartLerping(c.first, c.second, false);
        EXPECT_EQ(Mat(M::Background)->GetTexture("_MainTex")->name, c.main);
        EXPECT_EQ(Mat(M::Background)->GetTexture("_AltTex")->name, c.alt);
    }
}

TEST_F(MaterialManagerLerpingTest, EndingRestoresTheNormalShadersAndOptionallyOneSet) {
    Enable(MakeManager(false));
    MaterialExternals::GetStartingThemeIndexFor = [](int32_t world) { return world; };
    MaterialManager::StartSmartLerping(3, 4, false);
    MaterialManager::UpdateLerping(1.0f);
    // Without an argument only the shaders change back: "_MainTex" keeps the first world's texture
    // and the factor stays at 1.
    MaterialManager::EndLerping();
    EXPECT_EQ(Mat(M::Background)->shader, ShaderNamed("backgroundNormal"));
    EXPECT_EQ(Mat(M::Midground)->shader, ShaderNamed("midgroundNormal"));
    EXPECT_EQ(Mat(M::Background)->GetTexture("_MainTex")->name, "Background3");
    EXPECT_EQ(Mat(M::Background)->GetFloat("_Ammount"), 1.0f);
    // With an index, the textures of that set are put on both backdrops as well, even when the
    // blend has already ended.
    MaterialManager::EndLerping(7);
    EXPECT_EQ(Mat(M::Background)->mainTexture()->name, "Background7");
    EXPECT_EQ(Mat(M::Midground)->mainTexture()->name, "Fragile7");
}

TEST_F(MaterialManagerLerpingTest, FromFilesBothBackdropsLoadIntoTheTwoBuffers) {
    Enable(MakeManager(true));
    for (const int32_t theme : {0, 6, 9, 45}) {
        WriteThemeFiles(theme);
    }
    MaterialExternals::GetStartingThemeIndexFor = [](int32_t world) { return world == 2 ? 6 : 9; };
    MaterialManager::StartSmartLerping(2, 5, false);
    // The uploads are carried out on the render thread, so nothing can be checked before it has
    // run.
    engine::RenderThread::Run();
    ASSERT_EQ(plugin->calls.size(), 4u);  // fragile and background of each world only
    // The blue channel of the files tells which theme landed in which slot.
    EXPECT_EQ(ThemeIn(Mat(M::Background)->GetTexture("_MainTex")), 6);
    EXPECT_EQ(ThemeIn(Mat(M::Background)->GetTexture("_AltTex")), 9);
    EXPECT_EQ(ThemeIn(Mat(M::Midground)->GetTexture("_MainTex")), 6);
    EXPECT_EQ(ThemeIn(Mat(M::Midground)->GetTexture("_AltTex")), 9);
    // Two loads have taken place, one for each world; the switch ends on buffer 1 and curText on
    // the second world's theme.
    EXPECT_EQ(MaterialManager::texSwitch, 1);
    EXPECT_EQ(MaterialManager::curText, 9);
    // Every textured material shows buffer 1 after the second load.
    EXPECT_EQ(Mat(M::General)->mainTexture(), MaterialManager::WorldTextureSet(1).Get(M::General));
    // Laser has no kind of its own in kKinds, yet it follows the buffer switch too.
    EXPECT_EQ(Mat(M::Laser)->mainTexture(), MaterialManager::WorldTextureSet(1).Get(M::Laser));
}

}  // namespace
}  // namespace game
