/*
 * Checks the conversion between hex text, two digits per channel in the order red, green, blue,
 * alpha, and colours with float channels from 0 to 1.
 */
#include "foundation/ColorText.h"

#include <gtest/gtest.h>

namespace {
using game::ColorText;

TEST(ColorTextTest, ReadsEightHexDigitsInEitherCase) {
    const engine::Color color = ColorText::FromHex("08a0D6ff");
    EXPECT_FLOAT_EQ(8.0f / 255.0f, color.r);
    EXPECT_FLOAT_EQ(160.0f / 255.0f, color.g);
    EXPECT_FLOAT_EQ(214.0f / 255.0f, color.b);
    EXPECT_FLOAT_EQ(1.0f, color.a);
    const engine::Color noAlpha = ColorText::FromHex("FFFFFF");  // a missing pair reads 0
    EXPECT_FLOAT_EQ(1.0f, noAlpha.r);
    EXPECT_FLOAT_EQ(0.0f, noAlpha.a);
    // A pair that is not hex reads 0.
    EXPECT_FLOAT_EQ(0.0f, ColorText::FromHex("zz000000").r);
}

TEST(ColorTextTest, WritesUpperCaseWithRoundedChannels) {
    EXPECT_EQ("FF0080FF", ColorText::ToHex(1.0f, 0.0f, 0.5f, 1.0f));  // 127.5 rounds to the even 128
    EXPECT_EQ("08A0D6FF", ColorText::ToHex(8.0f / 255.0f, 160.0f / 255.0f, 214.0f / 255.0f, 1.0f));
    // Eight bits hold a channel to within half a step, hence the tolerance of 0.5 / 255.
    const engine::Color back = ColorText::FromHex(ColorText::ToHex(0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_NEAR(0.2f, back.r, 0.5f / 255.0f);
    EXPECT_NEAR(0.8f, back.a, 0.5f / 255.0f);
}

}  // namespace
