/*
 * Checks how ParseUtils turns text into numbers: each parse answers whether it worked and also
 * writes its out argument, even when it fails. For integers, empty text leaves -1 there, while
 * malformed or too large text leaves 0. The nullable forms answer an empty optional instead when
 * the text holds no number.
 */
#include "foundation/ParseUtils.h"

#include <gtest/gtest.h>

using game::ParseUtils;

TEST(ParseUtilsTest, IntegerParsingReportsValueAndOutcome) {
    struct Case {
        const char* text;
        bool trim;
        bool parsed;
        int32_t value;
    };
    // Blank text depends on trimming: three spaces trimmed become empty text and leave -1, but
    // untrimmed they count as malformed and leave 0. The tab row still parses untrimmed, so white
    // space around the digits is accepted even without trimming. 2147483648 is one past the
    // int32_t maximum.
    const Case cases[] = {
        {" 42 ", true, true, 42},       {"-7", true, true, -7},   {"3.5", true, false, 0},
        {"12abc", true, false, 0},      {"", true, false, -1},    {"   ", true, false, -1},
        {"   ", false, false, 0},       {"\t5\t", true, true, 5}, {"\t5\t", false, true, 5},
        {"2147483648", true, false, 0},
    };
    for (const Case& c : cases) {
        // No case expects 99, so a call that left the out argument unwritten would show.
        int32_t value = 99;
        EXPECT_EQ(ParseUtils::CanParseToInt(c.text, c.trim, value), c.parsed) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
        EXPECT_EQ(ParseUtils::CannotParseToInt(c.text, c.trim, value), !c.parsed);
    }
}

TEST(ParseUtilsTest, FloatAndOptionalForms) {
    float value = 0.0f;
    EXPECT_TRUE(ParseUtils::CanParseToFloat("3.5", value));
    EXPECT_EQ(value, 3.5f);
    // A comma is accepted as a thousands separator.
    EXPECT_TRUE(ParseUtils::CanParseToFloat("1,000.5", value));
    EXPECT_EQ(value, 1000.5f);
    EXPECT_FALSE(ParseUtils::CanParseToFloat("", value));
    EXPECT_EQ(value, -1.0f);
    EXPECT_EQ(ParseUtils::ParseToNullableFloat("3.5"), 3.5f);
    EXPECT_FALSE(ParseUtils::ParseToNullableInt("3.5").has_value());
    EXPECT_EQ(ParseUtils::ParseToNullableInt(" 8 "), 8);
    EXPECT_FALSE(ParseUtils::ParseToNullableInt("").has_value());
}

TEST(ParseUtilsTest, ShortAndNegatedFormsTrimByDefault) {
    int32_t number = 0;
    EXPECT_TRUE(ParseUtils::CanParseToInt(" 6 ", number));
    EXPECT_EQ(number, 6);
    EXPECT_TRUE(ParseUtils::CannotParseToInt("six", number));
    EXPECT_FALSE(ParseUtils::CannotParseToInt(" -2", number));
    EXPECT_EQ(number, -2);
    float value = 0.0f;
    EXPECT_TRUE(ParseUtils::CannotParseToFloat("x", value));
    EXPECT_FALSE(ParseUtils::CannotParseToFloat(" 2.5 ", value));
    EXPECT_EQ(value, 2.5f);
    EXPECT_TRUE(ParseUtils::CannotParseToFloat("   ", true, value));
    EXPECT_EQ(value, -1.0f);
    EXPECT_FALSE(ParseUtils::CannotParseToFloat("0.25", false, value));
    EXPECT_EQ(value, 0.25f);
    EXPECT_FALSE(ParseUtils::ParseToNullableFloat("nope").has_value());
}
