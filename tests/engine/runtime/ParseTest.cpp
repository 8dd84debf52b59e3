/*
 * Checks the text-to-number and text-to-bool parsers in both their forms. The Try forms return a
 * flag and overwrite the output even on failure, while the throwing forms separate malformed text
 * (FormatException) from a well-formed number out of range (OverflowException). Table rows pair a
 * text with the expected flag and output, and the output variable is preset to something else so
 * that a parser that leaves it untouched is noticed.
 */
#include "engine/runtime/Parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime/Exceptions.h"

namespace engine {
namespace {

// One row of the integer table; value is what the output must hold afterwards, which is 0 for
// rejected text.
struct IntCase {
    const char* text;
    bool ok;
    int32_t value;
};

TEST(ParseTest, IntAcceptsWhiteSpaceAndSignButNothingElse) {
    const IntCase cases[] = {
        {"12", true, 12},
        {" 12 ", true, 12},
        {"\t7\n", true, 7},
        {"+5", true, 5},
        {"-0", true, 0},
        {"-17", true, -17},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"12a", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"+", false, 0},
        {"1 2", false, 0},
        {"0x10", false, 0},
        {"1.0", false, 0},
        {"+-1", false, 0},
        {"1,000", false, 0},
    };
    for (const auto& c : cases) {
        // 99 appears in no row, so it cannot pass for a parsed result.
        int32_t value = 99;
        EXPECT_EQ(TryParseInt(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
}

TEST(ParseTest, ThrowingIntParseTellsFormatFromOverflow) {
    EXPECT_EQ(ParseInt(" -3 "), -3);
    EXPECT_THROW(ParseInt("abc"), FormatException);
    EXPECT_THROW(ParseInt(""), FormatException);
    EXPECT_THROW(ParseInt("2147483648"), OverflowException);
    // 9223372036854775808 is 2^63, one more than int64_t can hold; with a minus sign it is exactly
    // the minimum and parses.
    EXPECT_THROW(ParseLong("9223372036854775808"), OverflowException);
    EXPECT_EQ(ParseLong("-9223372036854775808"), std::numeric_limits<int64_t>::min());
    int64_t value = 1;
    EXPECT_FALSE(TryParseLong("12b", value));
    EXPECT_EQ(value, 0);
}

// Same layout as IntCase, with the expected value kept as a double and narrowed where it is
// compared.
struct RealCase {
    const char* text;
    bool ok;
    double value;
};

TEST(ParseTest, FloatAcceptsInvariantNumbersOnly) {
    // Commas pass as group separators after a digit, so "1,000.5" reads as 1000.5 but ",5" fails.
    // "1e39" is well formed yet beyond the float maximum of about 3.4e38, and the spelling "inf"
    // is refused although "Infinity" is accepted below.
    const RealCase cases[] = {
        {"1.5", true, 1.5},        {" -2.25 ", true, -2.25}, {"1e3", true, 1000}, {"1E-2", true, 0.01},
        {"1,000.5", true, 1000.5}, {".5", true, 0.5},        {"5.", true, 5},     {"+3", true, 3},
        {"abc", false, 0},         {"", false, 0},           {"1.2.3", false, 0}, {"1e", false, 0},
        {"1,5e", false, 0},        {",5", false, 0},         {"1 5", false, 0},   {"0x1p3", false, 0},
        {"1e39", false, 0},        {"inf", false, 0},        {"-", false, 0},     {".", false, 0},
    };
    for (const auto& c : cases) {
        float value = 99;
        EXPECT_EQ(TryParseFloat(c.text, value), c.ok) << '"' << c.text << '"';
        // The cast rounds the expectation the same way as the result: 0.01 as a float differs from
        // 0.01 as a double.
        EXPECT_EQ(value, static_cast<float>(c.value)) << '"' << c.text << '"';
    }
    float special = 0;
    EXPECT_TRUE(TryParseFloat("NaN", special));
    // NaN compares unequal even to itself, so it needs isnan instead of EXPECT_EQ.
    EXPECT_TRUE(std::isnan(special));
    EXPECT_TRUE(TryParseFloat("-Infinity", special));
    EXPECT_EQ(special, -std::numeric_limits<float>::infinity());
}

TEST(ParseTest, DoubleKeepsItsOwnRangeAndThrowingFormsThrow) {
    double value = 0;
    // The text TryParseFloat rejects as too large is well inside the range of a double.
    EXPECT_TRUE(TryParseDouble("1e39", value));
    EXPECT_EQ(value, 1e39);
    EXPECT_TRUE(TryParseDouble("0.1", value));
    EXPECT_EQ(value, 0.1);
    EXPECT_FALSE(TryParseDouble("1e400", value));
    EXPECT_TRUE(TryParseDouble("1e-400", value));  // too small rounds to zero
    EXPECT_EQ(value, 0.0);
    EXPECT_TRUE(TryParseDouble("-1e-400", value));
    EXPECT_EQ(value, 0.0);
    // -0.0 equals 0.0 in a comparison, so the kept sign shows only through signbit.
    EXPECT_TRUE(std::signbit(value));
    EXPECT_TRUE(TryParseDouble(" Infinity", value));
    EXPECT_EQ(value, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(TryParseDouble("+Infinity", value));
    EXPECT_EQ(value, std::numeric_limits<double>::infinity());
    EXPECT_EQ(ParseFloat("0.25"), 0.25f);
    EXPECT_THROW(ParseFloat("1e39"), OverflowException);
    EXPECT_THROW(ParseFloat("x"), FormatException);
    EXPECT_THROW(ParseDouble("1e400"), OverflowException);
}

TEST(ParseTest, BoolAcceptsTrueAndFalseInAnyCaseTrimmed) {
    const struct {
        const char* text;
        bool ok;
        bool value;
    } cases[] = {
        {"True", true, true}, {"false", true, false},     {" TRUE ", true, true},
        {"tRuE", true, true}, {"\tFalse\n", true, false}, {"yes", false, false},
        {"1", false, false},  {"", false, false},         {"Truee", false, false},
    };
    for (const auto& c : cases) {
        // Preset to the opposite of the expected result, so each row passes only if the parser
        // writes the output.
        bool value = !c.value;
        EXPECT_EQ(TryParseBool(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.value) << '"' << c.text << '"';
    }
    EXPECT_TRUE(ParseBool("true"));
    EXPECT_THROW(ParseBool("x"), FormatException);
}

}  // namespace
}  // namespace engine
