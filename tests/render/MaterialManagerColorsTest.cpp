/*
 * Checks how MaterialManager puts colour sets on the camera, fog and materials: at once through
 * Initialize, gradually through a started fade and its Recolor steps, and through the getters.
 * Initialize counts from one while StartRecolorTo and lastColorNum count from zero, so
 * Initialize(1) shows set 0 and StartRecolorTo(1) fades to set 1. The manager's state is static,
 * so the order within a test matters: Initialize gives the starting set, a start call picks the
 * target, and Recolor or one of the end calls applies it. The expected colours are literal values
 * from the sets, such as background 18, 217, 224 for set 0 and 65, 0, 120 for set 1.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MaterialFixture.h"
#include "engine/scene/TextMesh.h"

namespace game {
namespace {

using M = MaterialName;
using testing::ExpectColor;

class MaterialManagerColorsTest : public testing::MaterialFixture {
protected:
    // The base must run first, since it resets the engine and the manager; a manager made earlier
    // would be lost to those resets.
    void SetUp() override {
        MaterialFixture::SetUp();
        Enable(MakeManager(false));
    }
};

TEST_F(MaterialManagerColorsTest, InitializeShowsTheStartingSetAtOnce) {
    engine::GameObject* hud = engine::GameObject::Create("Score");
    auto* label = hud->AddComponent<engine::TextMesh>();
    MaterialManager::Initialize(1, hud->transform());
    ExpectColor(camera->backgroundColor, 18, 217, 224);
    ExpectColor(engine::RenderSettings::fogColor, 231, 124, 114);
    EXPECT_EQ(engine::RenderSettings::fogStartDistance, 5.0f);
    EXPECT_EQ(engine::RenderSettings::fogEndDistance, 25.0f);
    EXPECT_EQ(Mat(M::Ball)->GetFloat("_Ammount"), 0.0f);
    // Makes sure the zero above was really written to the material, whatever GetFloat gives for a
    // missing value.
    EXPECT_TRUE(Mat(M::Ball)->HasFloat("_Ammount"));
    ExpectColor(MaterialManager::GetCurrentBallColor(), 139, 30, 0);
    EXPECT_EQ(label->color.g, MaterialManager::colorSets()[0].ScoreColor->color.g);
    EXPECT_EQ(Mat(M::InGameHud)->GetColor("_Color"), MaterialManager::colorSets()[0].ScoreColor->color);
    EXPECT_EQ(Mat(M::NextWorldReveal)->GetColor("_Color"), MaterialManager::colorSets()[0].GuiRevealColor->color);
    // Built-in textures carry kind and theme in their names, so this shows that set 0 was chosen.
    EXPECT_EQ(Mat(M::General)->mainTexture()->name, "General0");
    EXPECT_FALSE(MaterialManager::transitioning);
}

TEST_F(MaterialManagerColorsTest, InitializeBeforeSetUpWarnsAndGoesOn) {
    // The manager is in fact enabled by SetUp; only the flag is turned back, so the warning
    // appears while the materials are there to be coloured.
    MaterialManager::isSetup = false;
    MaterialManager::Initialize(2);
    EXPECT_TRUE(log.Contains(
        "MTMN: ERROR: Attempt to Initialize() MaterialManager BEFORE it was setup in this scene"));
    // Number 2 means set 1, which is applied in spite of the warning.
    ExpectColor(camera->backgroundColor, 65, 0, 120);
}

TEST_F(MaterialManagerColorsTest, AFadeShowsTheBlendAndEndsOnTheTarget) {
    MaterialManager::Initialize(1);
    EXPECT_EQ(MaterialManager::StartRecolorTo(1), 1);
    MaterialManager::Recolor(0.5f);
    // Halfway, red is (18 + 65) / 2 = 41.5, green half of 217 because the target has none, and
    // blue (224 + 120) / 2 = 172, each over 255.
    EXPECT_FLOAT_EQ(camera->backgroundColor.r, (18.0f / 255.0f + 65.0f / 255.0f) / 2.0f);
    EXPECT_FLOAT_EQ(camera->backgroundColor.g, (217.0f / 255.0f) / 2.0f);
    EXPECT_FLOAT_EQ(camera->backgroundColor.b, (224.0f / 255.0f + 120.0f / 255.0f) / 2.0f);
    EXPECT_EQ(engine::RenderSettings::fogStartDistance, 5.0f);
    EXPECT_EQ(engine::RenderSettings::fogEndDistance, 25.0f);
    EXPECT_FLOAT_EQ(Mat(M::MenuOverlay)->GetFloat("_Alpha"), 0.45f);
    EXPECT_FLOAT_EQ(Mat(M::Enemy)->GetFloat("_Specular"), 0.65f);
    EXPECT_EQ(Mat(M::General)->mainTexture()->name, "General0");  // textures wait for the end
    EXPECT_TRUE(MaterialManager::transitioning);
    // A factor of one finishes the fade by itself: the textures change, transitioning drops and
    // lastColorNum moves to the target, with no separate end call.
    MaterialManager::Recolor(1.0f);
    ExpectColor(camera->backgroundColor, 65, 0, 120);
    EXPECT_EQ(Mat(M::General)->mainTexture()->name, "General1");
    EXPECT_FALSE(MaterialManager::transitioning);
    EXPECT_EQ(MaterialManager::lastColorNum, 1);
}

TEST_F(MaterialManagerColorsTest, AFadeStartedDuringAFadeStartsFromTheOldTarget) {
    MaterialManager::Initialize(1);
    MaterialManager::StartRecolorTo(74);
    MaterialManager::StartRecolorTo(1);
    // The second start takes the target of the interrupted fade as its origin, although no step of
    // that fade was shown.
    EXPECT_EQ(MaterialManager::lastColorNum, 74);
    MaterialManager::Recolor(0.0f);
    ExpectColor(camera->backgroundColor, 100, 100, 100);
    // Given a second argument, a factor of 0.25 shows the blend at three quarters, and the next
    // call expects the same for false. Red is then 100 + (65 - 100) * 0.75 = 73.75 over 255.
    MaterialManager::Recolor(0.25f, true);
    const engine::Color atThreeQuarters = camera->backgroundColor;
    MaterialManager::Recolor(0.25f, false);
    EXPECT_EQ(camera->backgroundColor.r, atThreeQuarters.r);
    EXPECT_FLOAT_EQ(atThreeQuarters.r, 100.0f / 255.0f + (65.0f / 255.0f - 100.0f / 255.0f) * 0.75f);
}

TEST_F(MaterialManagerColorsTest, FogDistancesBlendToWholeNumbers) {
    MaterialManager::Initialize(1);       // fog 5 to 25
    MaterialManager::StartRecolorTo(74);  // fog 5 to 40
    MaterialManager::Recolor(0.5f);
    // The blend is 25 + 15 * 0.5; rounding halves up would give 33, so this case tells cutting
    // from rounding up.
    EXPECT_EQ(engine::RenderSettings::fogEndDistance, 32.0f);  // 32.5 cut towards zero
}

TEST_F(MaterialManagerColorsTest, TheShaderFlagsDecideWhichMaterialsTakeColours) {
    struct Case {
        DeviceQuality quality;
        bool pickupDiffuse;  // "_ColorD" of the pickup: full shaders only
        bool pickupColor;    // "_Color" of the pickup: lit but not full
        bool enemy;          // enemy and midground: lit
    };
    const Case cases[] = {
        {DeviceQuality::High, true, false, true},
        {DeviceQuality::Low, false, true, true},
        {DeviceQuality::Pour, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.quality));
        // Colours written by the previous case would still answer the Has checks, so each case
        // starts from cleared materials.
        for (const M name : {M::Pickup, M::Enemy, M::Midground, M::Ball}) {
            Mat(name)->Clear();
        }
        DeviceQualityChecker::SetDeviceQuality(c.quality);
        // The quality is set first, so that the manager takes up the new level here, before
        // Initialize decides which colours to write.
        MaterialManager::ResetByQuality();
        MaterialManager::Initialize(2);
        EXPECT_EQ(Mat(M::Pickup)->HasColor("_ColorD"), c.pickupDiffuse);
        EXPECT_EQ(Mat(M::Pickup)->HasColor("_Color"), c.pickupColor);
        EXPECT_EQ(Mat(M::Enemy)->HasColor("_Color"), c.enemy);
        EXPECT_EQ(Mat(M::Midground)->HasColor("_ColorF"), c.enemy);
        // The ball takes its diffuse colour at all three qualities.
        ExpectColor(Mat(M::Ball)->GetColor("_ColorD"), 4, 16, 255);
    }
}

TEST_F(MaterialManagerColorsTest, TheMenuEndSetsOnlyBackdropAndOverlays) {
    MaterialManager::Initialize(1);
    MaterialManager::StartRecolorTo(1);
    // Ends the fade with no Recolor step in between, and only for part of the materials.
    MaterialManager::MenuEndRecolor();
    ExpectColor(camera->backgroundColor, 65, 0, 120);
    ExpectColor(Mat(M::MenuOverlay)->GetColor("_Color"), 65, 0, 120);
    ExpectColor(Mat(M::Midground)->GetColor("_ColorF"), 65, 0, 120);
    EXPECT_EQ(Mat(M::InGameHud)->GetColor("_Color"), MaterialManager::colorSets()[1].ScoreColor->color);
    // Ball, pickup and textures stay on set 0, and GetCurrentBallColor still answers for that set,
    // even though the fade counts as over.
    ExpectColor(Mat(M::Ball)->GetColor("_ColorD"), 139, 30, 0);
    ExpectColor(Mat(M::Pickup)->GetColor("_ColorD"), 255, 47, 4);
    EXPECT_EQ(Mat(M::General)->mainTexture()->name, "General0");
    ExpectColor(MaterialManager::GetCurrentBallColor(), 139, 30, 0);
    EXPECT_FALSE(MaterialManager::transitioning);
}

TEST_F(MaterialManagerColorsTest, SteppingWalksTheSetIndexAndAsksOnlyForWorldsThatExist) {
    std::vector<int32_t> asked;
    // Records each world asked for. It holds a reference to the local list, so it is usable only
    // inside this test body.
    MaterialExternals::GetStartingThemeIndexFor = [&](int32_t world) {
        asked.push_back(world);
        return world % 75;
    };
    // The number gives set index number - 1, one step moves it within 0 to 74, and the remainder
    // by 53 is the world. Number 1 backwards goes from 0 to 74, world 21; number 75 forwards wraps
    // to 0; number 60 forwards reaches 60, world 7; number 53 forwards reaches 53, world 0.
    const struct {
        int32_t startingNumber;
        bool toNext;
        int32_t world;
    } cases[] = {
        {1, true, 1}, {3, false, 1}, {1, false, 74 % 53}, {75, true, 0}, {60, true, 60 % 53}, {53, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.startingNumber);
        MaterialManager::Initialize(c.startingNumber);
        // Drops whatever Initialize may have asked, so the list holds the step's question alone.
        asked.clear();
        EXPECT_EQ(MaterialManager::StartSmartRecolor(c.toNext), c.world % 75);
        EXPECT_EQ(asked, std::vector<int32_t>{c.world});
        // Closes the fade so that the next case does not start during one.
        MaterialManager::EndRecolor(false);
    }
    // The text must match letter for letter, odd spacing included.
    EXPECT_TRUE(log.Contains("Ne wWorld: 0, New Color: 0"));
}

TEST_F(MaterialManagerColorsTest, AnIndexOutsideTheTableIsLoggedAndWrapped) {
    MaterialManager::Initialize(1);
    // One past the last index, 74, would be 75; 76 wraps to 76 - 75 = 1.
    MaterialManager::StartRecolorTo(76);
    MaterialManager::EndRecolor(false);
    EXPECT_TRUE(log.Contains("there is no colour set 76; showing set 1"));
    ExpectColor(camera->backgroundColor, 65, 0, 120);
}

TEST_F(MaterialManagerColorsTest, SmartRecolorFadesBetweenTwoWorldsFirstThemes) {
    MaterialExternals::GetStartingThemeIndexFor = [](int32_t world) { return world == 4 ? 74 : 1; };
    // World 4 maps to theme 74 and world 9 to theme 1: the return value is the target,
    // lastColorNum the origin.
    EXPECT_EQ(MaterialManager::StartSmartRecolor(4, 9), 1);
    EXPECT_EQ(MaterialManager::lastColorNum, 74);
}

TEST_F(MaterialManagerColorsTest, GettersReadTheSetOfTheirFamily) {
    // Different worlds lead to different sets, so a getter that asks for the wrong world can show
    // up as a wrong colour.
    MaterialExternals::GetStartingThemeIndexFor = [](int32_t world) {
        return world == 0 ? 1 : (world == 6 ? 74 : 0);
    };
    MaterialExternals::CurrentWorldThemeIndex = [] { return 74; };
    // World 6 maps to set 74 above, so the next-world getter reaches the same set as the current
    // ones, but by way of the world lookup.
    MaterialExternals::GetNextWorldIndex = [] { return 6; };
    ExpectColor(MaterialManager::GetStartingPrimaryColor(1), 238, 238, 255);
    ExpectColor(MaterialManager::GetCurrentPrimaryColor(), 105, 181, 255);
    ExpectColor(MaterialManager::GetGuiLightAltColor(), 255, 253, 125);
    ExpectColor(MaterialManager::GetNextStartingGuiDarkColor(), 52, 36, 104);
    EXPECT_FLOAT_EQ(MaterialManager::GetStartingGuiOverlayAlpha(1), 0.65f);
    // Shows only that both getters agree, not which set they read.
    EXPECT_EQ(MaterialManager::GetCurrentEnergyColors(), MaterialManager::GetCurrentEnergyParticleColors());
    EXPECT_EQ(MaterialManager::GetCurrentPickupParticleColors(),
              MaterialManager::colorSets()[74].PickupParticleColors);
}

TEST_F(MaterialManagerColorsTest, TheBallBlinksThroughTextureSetsAndColours) {
    MaterialManager::Initialize(3);
    // Changes the texture alone: the current index stays 2 from Initialize(3), which is what lets
    // the caller undo the blink by passing it back.
    MaterialManager::SetBallIndex(9);
    EXPECT_EQ(Mat(M::BallQuad)->mainTexture()->name, "BallQuad9");
    EXPECT_EQ(MaterialManager::GetCurrentBallIndex(), 2);
    MaterialManager::SetBallIndex(MaterialManager::GetCurrentBallIndex());
    EXPECT_EQ(Mat(M::BallQuad)->mainTexture()->name, "BallQuad2");
    // Works the same way for colour: the current ball colour still comes from set 2, so handing it
    // back ends the blink.
    MaterialManager::setBallColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    ExpectColor(Mat(M::Ball)->GetColor("_ColorD"), 255, 0, 0);
    MaterialManager::setBallColor(MaterialManager::GetCurrentBallColor());
    EXPECT_EQ(Mat(M::Ball)->GetColor("_ColorD").r, MaterialManager::colorSets()[2].BallDiffuseColor->color.r);
}

}  // namespace
}  // namespace game
