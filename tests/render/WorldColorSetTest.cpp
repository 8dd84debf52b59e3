/*
 * Pins the world colour table from two sides: the shipped sets through WorldColorSets::All and
 * hand-written lines through WorldColorSets::Parse. The first three tests read the shipped sets,
 * checking ranges and counts, a few sets value by value, and colours worked out from other
 * colours. The last one gives Parse a text with broken lines and expects the full number of sets
 * back, with fallback values wherever a line did not read. The fixture switches logging on around
 * each test because log messages are part of what is checked.
 */
#include "render/materials/WorldColorSet.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"

namespace game {
namespace {

class WorldColorSetTest : public ::testing::Test {
protected:
    void SetUp() override { GameLog::m_enabled = true; }
    // The flag is static, so it has to be put back or it would stay on for the tests that follow.
    void TearDown() override { GameLog::m_enabled = false; }
    engine::LogCapture log;
};

// The sets as the game ships them: all 75 read, and the table keeps the shape its designers gave.
TEST_F(WorldColorSetTest, TheShippedTableHasEverySetWithinItsRanges) {
    const auto& sets = WorldColorSets::All();
    ASSERT_EQ(sets.size(), 75u);
    std::map<std::pair<int32_t, int32_t>, int32_t> fogPairs;
    int32_t specularOne = 0;
    int32_t glossTwo = 0;
    for (const WorldColorSet& s : sets) {
        ++fogPairs[{s.FogStart, s.FogEnd}];
        specularOne += s.Specular == 1.0f;
        glossTwo += s.Gloss == 2.0f;
        EXPECT_TRUE(s.Specular == 0.3f || s.Specular == 1.0f || s.Specular == 1.5f);
        EXPECT_GE(s.Gloss, 0.1f);
        EXPECT_LE(s.Gloss, 2.0f);
        EXPECT_GE(s.GuiOverlayAlpha, 0.25f);
        EXPECT_LE(s.GuiOverlayAlpha, 0.65f);
        // With channels of at most 1, a sum of 3 is possible only for white, so the first pickup
        // particle colour must be white.
        EXPECT_EQ(
            (*s.PickupParticleColors)[0].r + (*s.PickupParticleColors)[0].g + (*s.PickupParticleColors)[0].b,
            3.0f);
    }
    EXPECT_EQ((fogPairs[{5, 45}]), 47);
    EXPECT_EQ((fogPairs[{10, 25}]), 17);
    for (const auto& pair :
         {std::pair{5, 25}, std::pair{15, 25}, std::pair{10, 30}, std::pair{20, 25}, std::pair{5, 40}}) {
        EXPECT_GE(fogPairs[pair], 1);
    }
    // The lookups above insert a pair that is absent, with count 0, and the check for at least 1
    // then fails. Seven is the two counted pairs plus the five listed ones, so an eighth
    // combination in the table fails here.
    EXPECT_EQ(fogPairs.size(), 7u);
    EXPECT_EQ(specularOne, 67);
    EXPECT_EQ(glossTwo, 60);
    for (const auto& [a, b] : {std::pair{4, 20}, std::pair{5, 10}, std::pair{12, 13}, std::pair{18, 19}}) {
        EXPECT_EQ(sets[static_cast<size_t>(a)].PrimaryColor->color.r,
                  sets[static_cast<size_t>(b)].PrimaryColor->color.r);
        EXPECT_EQ(sets[static_cast<size_t>(a)].FogColor->color.g,
                  sets[static_cast<size_t>(b)].FogColor->color.g);
        EXPECT_EQ(sets[static_cast<size_t>(a)].Gloss, sets[static_cast<size_t>(b)].Gloss);
    }
    EXPECT_EQ(log.CountContaining("MTMN"), 0);
}

TEST_F(WorldColorSetTest, TheDesignersSetsReadAsGiven) {
    const auto& sets = WorldColorSets::All();
    const WorldColorSet fallback(WorldColorSets::FallbackValues());
    const struct {
        int32_t index;
        engine::Color fade;
        engine::Color ball;
        float specular;
        float gloss;
        int32_t fogEnd;
    } cases[] = {
        {0, {18, 217, 224}, {139, 30, 0}, 0.3f, 0.1f, 25},
        {1, {65, 0, 120}, {4, 16, 255}, 1.0f, 0.1f, 25},
        {74, {100, 100, 100}, {240, 160, 30}, 1.0f, 2.0f, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        const WorldColorSet& s = sets[static_cast<size_t>(c.index)];
        // The case table keeps colours as numbers from 0 to 255, while the sets hold fractions: a
        // green of 217 is expected as 217 / 255, about 0.851.
        EXPECT_FLOAT_EQ(s.FadeColor->color.g, c.fade.g / 255.0f);
        EXPECT_FLOAT_EQ(s.FadeColor->color.b, c.fade.b / 255.0f);
        EXPECT_FLOAT_EQ(s.BallDiffuseColor->color.r, c.ball.r / 255.0f);
        EXPECT_FLOAT_EQ(s.BallDiffuseColor->color.b, c.ball.b / 255.0f);
        EXPECT_EQ(s.Specular, c.specular);
        EXPECT_EQ(s.Gloss, c.gloss);
        EXPECT_EQ(s.FogStart, 5);
        EXPECT_EQ(s.FogEnd, c.fogEnd);
    }
    // The built-in fallback is set 0 value for value.
    EXPECT_EQ(fallback.GuiDarkColor->color.b, sets[0].GuiDarkColor->color.b);
    EXPECT_EQ(fallback.EnemyColor->color.r, sets[0].EnemyColor->color.r);
    EXPECT_EQ(fallback.FogEnd, sets[0].FogEnd);
    EXPECT_EQ(fallback.Gloss, sets[0].Gloss);
}

TEST_F(WorldColorSetTest, DerivedColoursFollowTheirSources) {
    const WorldColorSet& s = WorldColorSets::All()[0];
    // These two compare the pointers, not the channels: the background shares the fade colour's
    // object, while the pickup specular is an object of its own with the same red.
    EXPECT_EQ(s.BackgroundColor, s.FadeColor);
    EXPECT_NE(s.PickupSpecularColor, s.BallSpecularColor);
    EXPECT_EQ(s.PickupSpecularColor->color.r, s.BallSpecularColor->color.r);
    // Fog (231, 124, 114) 65 % towards white.
    EXPECT_FLOAT_EQ(s.ScoreColor->color.g, 124.0f / 255.0f + (1.0f - 124.0f / 255.0f) * 0.65f);
    // Energy (90, 255, 255) half way to energy high (255, 255, 255) and to energy low (55, 200, 255).
    EXPECT_FLOAT_EQ(s.EnergyMidHighColor->color.r, (90.0f / 255.0f + 1.0f) / 2.0f);
    EXPECT_FLOAT_EQ(s.EnergyMidLowColor->color.g, (1.0f + 200.0f / 255.0f) / 2.0f);
    EXPECT_EQ(s.EnergyColors, s.EnergyParticleColors);
    const float energyAlphas[5] = {0.0f, 1.0f, 0.6666f, 0.3333f, 0.0f};
    const float pickupAlphas[5] = {0.0f, 128.0f / 255.0f, 128.0f / 255.0f, 128.0f / 255.0f, 0.0f};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_FLOAT_EQ((*s.EnergyColors)[i].a, energyAlphas[i]);
        EXPECT_FLOAT_EQ((*s.PickupParticleColors)[i].a, pickupAlphas[i]);
    }
    EXPECT_FLOAT_EQ((*s.PickupParticleColors)[4].r, 1.0f);  // (255, 0, 0)
    EXPECT_FLOAT_EQ((*s.EnergyColors)[2].r, 90.0f / 255.0f);
}

TEST_F(WorldColorSetTest, LinesThatDoNotReadLeaveTheirSetToTheFallback) {
    // Index 3 followed by 83 values. Position 30 holds 0.5, so a fraction must be accepted there,
    // positions 79 and 80 hold 1, the last two hold 30, and the rest hold 10.
    std::string good = "3";
    for (int32_t i = 0; i < 83; ++i) {
        good += i == 30 ? " 0.5" : (i >= 79 ? (i < 81 ? " 1" : " 30") : " 10");
    }
    // The lines built from the good one drop its index digit but keep the space after it, so
    // replace(1, 2, ...) swaps the first 10: the colour case reads "5 256 10 ...".
    const struct {
        const char* name;
        std::string line;
    } bad[] = {
        {"too few values", "4 1 2 3"},
        {"a colour above 255", "5" + good.substr(1, good.size() - 1).replace(1, 2, "256")},
        {"a fractional colour", "6" + good.substr(1).replace(1, 2, "1.5")},
        {"an index beyond the table", "75" + good.substr(1)},
        {"a word", "7 red"},
        {"a repeated index", good},
    };
    // The good line goes first, so that its second copy at the end of the bad ones is the repeat.
    std::string text = "# comment\n" + good + "\n";
    for (const auto& b : bad) {
        text += b.line + "\n";
    }
    const auto sets = WorldColorSets::Parse(text);
    ASSERT_EQ(sets.size(), 75u);
    EXPECT_FLOAT_EQ(sets[3].PrimaryColor->color.r, 10.0f / 255.0f);
    EXPECT_EQ(sets[3].FogEnd, 30);
    for (const int32_t index : {4, 5, 6, 7, 0}) {
        EXPECT_FLOAT_EQ(sets[static_cast<size_t>(index)].PrimaryColor->color.r, 249.0f / 255.0f) << index;
    }
    // One message for each of the six bad lines, the repeat included; then 74 sets are missing,
    // since only index 3 of the 75 was read.
    EXPECT_EQ(log.CountContaining("is not a new set index"), 6);
    EXPECT_EQ(log.CountContaining("is missing; it takes the first set's values"), 74);
}

}  // namespace
}  // namespace game
