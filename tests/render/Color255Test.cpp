/*
 * Pins down the arithmetic of Color255: how its constructors read their arguments, how blends and
 * adjustments treat each channel and alpha, and which calls return new objects. Most checks are
 * tables of a made colour beside the expected channels, compared through one helper. The expected
 * numbers are the specification, so a change to a formula, a clamp or an alpha rule shows up as a
 * named row.
 */
#include "render/materials/Color255.h"

#include <gtest/gtest.h>

namespace game {
namespace {

using engine::Color;

// Compares with float tolerance, since blended channels are rarely exact. The checks are
// non-fatal, so one failure still reports the other channels; the loops add a trace name because
// the failing line is always in here.
void ExpectEq(Color actual, Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

// The argument type selects the rule: an int is divided by 255 and a float is kept, so 51 gives
// 0.2 while 0.5f stays 0.5, and alpha follows its own type. With two colours the constructor
// blends, half way unless t is given, and clamps t: cyan to yellow at 1.5 ends at yellow instead
// of (1.5, 1, -0.5).
TEST(Color255Test, ConstructorsDivideWholeNumbersAndKeepFloats) {
    const float grey = 128.0f / 255.0f;
    const struct {
        const char* name;
        Color255 made;
        Color expected;
    } cases[] = {
        {"three ints", Color255(255, 0, 0), {1, 0, 0, 1}},
        {"grey 128", Color255(128, 128, 128), {grey, grey, grey, 1}},
        {"int alpha", Color255(0, 0, 0, 128), {0, 0, 0, grey}},
        {"out of range, unclamped", Color255(300, -5, 0), {300.0f / 255.0f, -5.0f / 255.0f, 0, 1}},
        {"float alpha on ints", Color255(255, 255, 0, 0.25f), {1, 1, 0, 0.25f}},
        {"floats", Color255(0.1f, 0.2f, 0.3f), {0.1f, 0.2f, 0.3f, 1}},
        {"floats, int alpha", Color255(0.1f, 0.2f, 0.3f, 51), {0.1f, 0.2f, 0.3f, 0.2f}},
        {"int grey", Color255(51), {0.2f, 0.2f, 0.2f, 1}},
        {"int grey, int alpha", Color255(51, 0), {0.2f, 0.2f, 0.2f, 0}},
        {"int grey, float alpha", Color255(51, 0.5f), {0.2f, 0.2f, 0.2f, 0.5f}},
        {"float grey", Color255(0.5f), {0.5f, 0.5f, 0.5f, 1}},
        {"float grey, float alpha", Color255(0.5f, 0.25f), {0.5f, 0.5f, 0.5f, 0.25f}},
        {"float grey, int alpha", Color255(0.5f, 255), {0.5f, 0.5f, 0.5f, 1}},
        {"engine colour", Color255(Color(0.1f, 0.2f, 0.3f, 0.4f)), {0.1f, 0.2f, 0.3f, 0.4f}},
        {"half way", Color255(*Color255::Red(), *Color255::Blue()), {0.5f, 0, 0.5f, 1}},
        {"at t", Color255(Color::black(), *Color255::White(), 0.25f), {0.25f, 0.25f, 0.25f, 1}},
        {"half way, engine colours", Color255(Color::black(), Color::white()), {0.5f, 0.5f, 0.5f, 1}},
        {"half way, engine then ours", Color255(Color::black(), *Color255::White()), {0.5f, 0.5f, 0.5f, 1}},
        {"half way, ours then engine", Color255(*Color255::Red(), Color::black()), {0.5f, 0, 0, 1}},
        {"at t, engine colours", Color255(Color::black(), Color::white(), 0.75f), {0.75f, 0.75f, 0.75f, 1}},
        {"at t, ours then engine", Color255(*Color255::Green(), Color::black(), 0.25f), {0, 0.75f, 0, 1}},
        {"at t, ours", Color255(*Color255::Cyan(), *Color255::Yellow(), 1.5f), {1, 1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEq(c.made.color, c.expected);
    }
    ExpectEq(Color255::Grey()->color, {grey, grey, grey, 1});
    ExpectEq(Color255::Clear()->color, {0, 0, 0, 0});
    ExpectEq(Color255::Magenta()->color, {1, 0, 1, 1});
}

// LerpColor returns a plain colour and Lerp a new object. Both measure t from the object called
// on, so red to blue at 0.25 keeps 0.75 of the red. The sources are checked at the end because no
// blend may write to them.
TEST(Color255Test, BlendsClampTAndMakeNewObjects) {
    const Color255 red(255, 0, 0);
    const Color255 blue(0, 0, 255);
    ExpectEq(red.LerpColor(blue, 0.5f), {0.5f, 0, 0.5f, 1});
    ExpectEq(red.LerpColor(blue, 1.5f), {0, 0, 1, 1});
    ExpectEq(red.LerpColor(blue, -1.0f), {1, 0, 0, 1});
    const auto white65 = Color255(0, 0, 0).Lerp(Color::white(), 0.65f);
    ExpectEq(white65->color, {0.65f, 0.65f, 0.65f, 1});
    ExpectEq(red.LerpColor(Color::black(), 0.25f), {0.75f, 0, 0, 1});
    ExpectEq(red.Lerp(blue, 0.25f)->color, {0.75f, 0, 0.25f, 1});
    const auto made = Color255::Lerp(red, blue, 0.5f);
    ExpectEq(red.color, {1, 0, 0, 1});
    ExpectEq(blue.color, {0, 0, 1, 1});
    EXPECT_NE(made.get(), &red);
}

TEST(Color255Test, SetClonesAndText) {
    Color255 c(0, 0, 0);
    // Unlike the int constructors, Set stores the numbers as they are. A fifth argument divides
    // all four channels, alpha included: 3 / 2 = 1.5.
    c.Set(1, 2, 3, 4);
    ExpectEq(c.color, {1, 2, 3, 4});
    c.Set(1, 2, 3, 4, 2);
    ExpectEq(c.color, {0.5f, 1, 1.5f, 2});
    const auto copy = c.Clone();
    copy->Set(0, 0, 0, 0);
    ExpectEq(c.color, {0.5f, 1, 1.5f, 2});
    // The text scales back to 255 with one decimal, so 0.25 is 63.75 and prints as 63.8. Alpha is
    // left out when it is 1.
    EXPECT_EQ(Color255(255, 0, 0).ToString(), "255.0, 0.0, 0.0");
    EXPECT_EQ(Color255(0, 0, 0, 128).ToString(), "0.0, 0.0, 0.0, 128.0");
    EXPECT_EQ(Color255(0.5f, 0.25f, 1.0f, 0.5f).ToString(), "127.5, 63.8, 255.0, 127.5");
}

TEST(Color255Test, AdjustmentsFollowTheirRules) {
    // Luminance is the plain mean of the three channels: (0.2 + 0.4 + 0.6) / 3. Saturating moves a
    // channel away from it by the amount times its distance: at 2, red becomes 0.2 - 2 * 0.2 =
    // -0.2 before clamping. The alpha of 0.5 shows which adjustments make the result opaque and
    // which keep or blend it.
    const Color255 c(0.2f, 0.4f, 0.6f, 0.5f);  // luminance 0.4
    EXPECT_FLOAT_EQ(c.Luminance(), 0.4f);
    ExpectEq(c.Greyscale(), {0.4f, 0.4f, 0.4f, 1});
    const struct {
        const char* name;
        Color actual;
        Color expected;
    } cases[] = {
        {"desaturate 0", c.Desaturate(0.0f), {0.2f, 0.4f, 0.6f, 1}},
        {"desaturate 1", c.Desaturate(1.0f), {0.4f, 0.4f, 0.4f, 1}},
        {"desaturate half", c.Desaturate(0.5f), {0.3f, 0.4f, 0.5f, 1}},
        {"saturate 1", c.Saturate(), {0.0f, 0.4f, 0.8f, 1}},
        {"saturate 2, clamped", c.Saturate(2.0f), {0.0f, 0.4f, 1.0f, 1}},
        {"saturate 2, unclamped", c.Saturate(2.0f, false), {-0.2f, 0.4f, 1.0f, 1}},
        {"darken 0 keeps alpha", c.Darken(0.0f), {0.2f, 0.4f, 0.6f, 0.5f}},
        {"darken half", c.Darken(0.5f), {0.1f, 0.2f, 0.3f, 1}},
        {"darken by minus lightens", c.Darken(-0.5f), {0.6f, 0.7f, 0.8f, 0.75f}},
        {"lighten half, alpha too", c.Lighten(0.5f), {0.6f, 0.7f, 0.8f, 0.75f}},
        {"lighten by minus darkens", c.Lighten(-0.5f), {0.1f, 0.2f, 0.3f, 1}},
        {"saturate then darken", c.SaturateAndDarken(0.5f), {0.05f, 0.2f, 0.35f, 1}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        ExpectEq(k.actual, k.expected);
    }
    EXPECT_FLOAT_EQ(Color255::BlendChannel(0.2f, 0.8f, 2.0f), 1.4f);
    EXPECT_FLOAT_EQ(Color255::SaturateChannel(0.9f, 0.4f, 1.0f, true), 1.0f);
    // Brightness is the sum of the three channels, not their mean, and ignores alpha.
    EXPECT_FLOAT_EQ(c.Brightness(), 1.2f);
    EXPECT_FLOAT_EQ(Color255::Brightness(c), 1.2f);
    ExpectEq(c.Desaturate255(1.0f)->color, {0.4f, 0.4f, 0.4f, 1});
    ExpectEq(c.Saturate255(1.0f)->color, {0.0f, 0.4f, 0.8f, 1});
    ExpectEq(c.Saturate255(2.0f, false)->color, {-0.2f, 0.4f, 1.0f, 1});
    // A lone bool is the clamp flag, with the amount at 1. The mean here is 0.5, so blue becomes
    // 1.0 + 0.5 = 1.5.
    ExpectEq(Color255(0.1f, 0.4f, 1.0f).Saturate(false), {-0.3f, 0.3f, 1.5f, 1});
    ExpectEq(c.Halved(false)->color, {0.1f, 0.2f, 0.3f, 0.5f});
    ExpectEq(c.Halved(true)->color, {0.1f, 0.2f, 0.3f, 0.25f});
    EXPECT_FALSE(c.IsOpaque());
    EXPECT_TRUE(Color255(1.0f, 1.0f, 1.0f, 1.5f).IsOpaque());
}

// Red and blue both sum to 1, so the first is returned. Pointers are compared, which also requires
// White() to hand out the same object on each call. In the last check the alphas differ but the
// colours still tie.
TEST(Color255Test, BrighterKeepsTheFirstOnATie) {
    const auto a = std::make_shared<Color255>(255, 0, 0);
    const auto b = std::make_shared<Color255>(0, 0, 255);
    EXPECT_EQ(Color255::Brighter(a, b), a);
    EXPECT_EQ(Color255::Brighter(a, Color255::White()), Color255::White());
    ExpectEq(Color255::Brighter(Color(0, 1, 0, 0.5f), Color(1, 0, 0, 1)), {0, 1, 0, 0.5f});
}

}  // namespace
}  // namespace game
