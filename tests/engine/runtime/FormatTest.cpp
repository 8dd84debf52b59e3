/*
 * Checks how numbers, text, enums and dates are turned into strings: ToString for one value with
 * an optional format, and Format for a template with numbered items. Floating-point values are
 * first reduced to decimal digits, normally seven for float and fifteen for double, and rounding
 * then works on those digits, with halves going away from zero. A format is either a standard
 * letter with an optional precision or a custom digit pattern. Tables of value, format and
 * expected text drive most of the tests.
 */
#include "engine/runtime/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime/DateTime.h"
#include "engine/runtime/Exceptions.h"

namespace {

enum class Suit { Hearts = 1, Spades = 2 };

}  // namespace

ENGINE_ENUM_NAMES(Suit, Hearts, Spades)

namespace engine {
namespace {

struct FloatCase {
    float value;
    const char* expected;
};

TEST(FormatTest, FloatGeneralTextUsesSevenSignificantDigits) {
    // Scientific form begins where seven digits no longer reach the units place: 1234567 prints
    // plainly, 12345678 becomes 1.234568E+07. At the small end 0.0001 is still plain and 0.00001
    // is not. Negative zero prints without its sign.
    const FloatCase cases[] = {
        {1.0f / 3.0f, "0.3333333"},
        {0.1f, "0.1"},
        {1e-5f, "1E-05"},
        {1e10f, "1E+10"},
        {100.0f, "100"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {0.0001f, "0.0001"},
        {-2.5f, "-2.5"},
        {3.14159265f, "3.141593"},
        {0.0f, "0"},
        {-0.0f, "0"},
        {2.0f / 3.0f, "0.6666667"},
        {1.5e-7f, "1.5E-07"},
        {3.4028235e38f, "3.402823E+38"},
        {16777216.0f, "1.677722E+07"},
        {0.3f, "0.3"},
        {-1e-10f, "-1E-10"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.value), c.expected) << "value " << static_cast<double>(c.value);
    }
    EXPECT_EQ(ToString(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(ToString(std::numeric_limits<float>::infinity()), "Infinity");
    EXPECT_EQ(ToString(-std::numeric_limits<float>::infinity()), "-Infinity");
}

struct DoubleCase {
    double value;
    const char* expected;
};

TEST(FormatTest, DoubleGeneralTextUsesFifteenSignificantDigits) {
    // Fifteen digits hide the binary error of 0.1 + 0.2, which is stored as slightly more than
    // 0.3. A float widened to double reveals its own error instead, so 0.1f must not be printed by
    // way of double.
    const DoubleCase cases[] = {
        {0.1 + 0.2, "0.3"},   {1.0 / 3.0, "0.333333333333333"},
        {1e15, "1E+15"},      {123456789012345.0, "123456789012345"},
        {1e-5, "1E-05"},      {0.00012345, "0.00012345"},
        {-1234.5, "-1234.5"}, {static_cast<double>(0.1f), "0.100000001490116"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.value), c.expected) << "value " << c.value;
    }
}

TEST(FormatTest, IntegersAndBoolsPrintPlainly) {
    EXPECT_EQ(ToString(int32_t{-42}), "-42");
    EXPECT_EQ(ToString(std::numeric_limits<int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(ToString(uint32_t{4000000000u}), "4000000000");
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
    EXPECT_EQ(ToString('x'), "x");
    EXPECT_EQ(ToString("text"), "text");
    EXPECT_EQ(ToString(std::string("text")), "text");
    EXPECT_EQ(ToString(std::string_view("view")), "view");
}

struct PatternCase {
    double value;
    const char* format;
    const char* expected;
};

TEST(FormatTest, PatternsOnDoublesRoundHalvesAwayFromZeroOnTheDecimalValue) {
    // Up to three sections, split by semicolons, serve positive, negative and zero values; the
    // negative section gets no automatic minus sign. Commas at the end of the digits divide by
    // 1000 each, so #,, turns 1234567 into 1, while a comma between digit places groups by
    // thousands. A percent sign multiplies by 100 before rounding: 0.256 gives 25.6, then 26%. A #
    // prints no padding zero, so plain zero under # is empty. Literals may sit between digits, as
    // in 12-34.
    const PatternCase cases[] = {
        {9.25, "0.0", "9.3"},
        {-9.25, "0.0", "-9.3"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {1.005, "0.00", "1.01"},  // binary value is below 1.005; its 15 digits are not
        {2.675, "F2", "2.68"},
        {3.14159, "0.0000", "3.1416"},
        {5, "00", "05"},
        {123, "00", "123"},
        {0, "#", ""},
        {0.5, "#.##", ".5"},
        {3.14159, "0.##", "3.14"},
        {3, "0.##", "3"},
        {3.04, "0.#", "3"},
        {1234.5, "#,##0.00", "1,234.50"},
        {1234567, "#,##0", "1,234,567"},
        {1234567, "#,,", "1"},
        {0.256, "0%", "26%"},
        {-0.04, "0.0", "0.0"},  // rounds to zero and loses the sign
        {-1.5, "0.0;(0.0)", "(1.5)"},
        {0, "0.0;(0.0);zero", "zero"},
        {0.01, "0.0;(0.0);zero", "zero"},  // rounds to zero: the zero section
        {1234.5678, "0.0E+00", "1.2E+03"},
        {0.00012, "0.0e0", "1.2e-4"},
        {5, "'#'0", "#5"},
        {42, "\\#0", "#42"},
        {7, "0 pts", "7 pts"},
        {1234, "00-00", "12-34"},
        {1.5, ".00", "1.50"},
        {0.5, ".00", ".50"},
        {9.96, "0.0", "10.0"},  // the carry adds a digit
        {99.5, "0", "100"},
        {0.999, "#.##", "1"},
        {0.0125, "0.0\xE2\x80\xB0", "12.5\xE2\x80\xB0"},  // per mille
        {1234567, "#,#,##0", "1,234,567"},
        {1234.5678, "0.0E+00 pts", "1.2E+03 pts"},
        {7, "x#", "x7"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with " << c.format;
    }
}

TEST(FormatTest, PatternsOnFloatsUseTheFloatsSevenDigits) {
    EXPECT_EQ(ToString(9.25f, "0.0"), "9.3");
    EXPECT_EQ(ToString(0.15f, "0.0"), "0.2");  // 0.1500000059604645 reads as 0.15
    EXPECT_EQ(ToString(1.0f / 3.0f, "0.00"), "0.33");
    EXPECT_EQ(ToString(2.5f, "F0"), "3");
    EXPECT_EQ(ToString(0.1f, "R"), "0.1");
    // The float nearest to 16777217 is 16777216; cut to seven digits that is 1.677722E+07, and the
    // pattern fills the last place with a zero.
    EXPECT_EQ(ToString(16777217.0f, "0"), "16777220");
}

struct IntegerCase {
    int32_t value;
    const char* format;
    const char* expected;
};

TEST(FormatTest, StandardFormatsOnIntegers) {
    // Precision means digits for D and X, where the minus sign is not counted (-1 as D2 is -01),
    // but decimals for F, N, E, P and C. G2 keeps two significant digits and writes a two-digit
    // exponent, whereas E writes three. C puts negative amounts in parentheses.
    const IntegerCase cases[] = {
        {-1, "D2", "-01"},     {5, "D3", "005"},           {123, "D2", "123"},
        {0, "D", "0"},         {1234, "N0", "1,234"},      {-1234567, "N2", "-1,234,567.00"},
        {5, "F2", "5.00"},     {255, "X", "FF"},           {255, "x4", "00ff"},
        {-1, "X", "FFFFFFFF"}, {12345, "G", "12345"},      {12345, "G2", "1.2E+04"},
        {5, "0.0", "5.0"},     {12345, "E2", "1.23E+004"}, {0, "N0", "0"},
        {7, "P0", "700 %"},     {5, "", "5"},               {5, "C0", "\xC2\xA4" "5"},
        {-1234, "C", "(\xC2\xA4" "1,234.00)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with " << c.format;
    }
    // Hexadecimal shows the two's complement bits at the width of the type: sixteen F's here,
    // eight for the 32-bit -1 above.
    EXPECT_EQ(ToString(int64_t{-1}, "X"), "FFFFFFFFFFFFFFFF");
    EXPECT_EQ(ToString(uint64_t{1000000}, "N0"), "1,000,000");
    EXPECT_EQ(ToString(uint32_t{4000000000u}, "N0"), "4,000,000,000");
    EXPECT_EQ(ToString(uint32_t{255}, "x"), "ff");
}

TEST(FormatTest, StandardFormatsOnDoubles) {
    // R uses the short form when it reads back to the same double, as for 0.1, and otherwise 17
    // digits, as for 1.0 / 3.0. G17 asks for all 17 outright, which exposes the binary error of
    // 0.1. A result that rounds to zero loses its minus sign: -0.001 as F2 is 0.00.
    const PatternCase cases[] = {
        {3.14159, "F2", "3.14"},
        {2.5, "F0", "3"},
        {-0.001, "F2", "0.00"},
        {1234567.891, "N2", "1,234,567.89"},
        {-1234.5, "N0", "-1,235"},
        {0.256, "P0", "26 %"},
        {0.5, "P2", "50.00 %"},
        {12345.678, "E2", "1.23E+004"},
        {-0.000123, "e3", "-1.230e-004"},
        {0.1, "R", "0.1"},
        {1.0 / 3.0, "R", "0.33333333333333331"},
        {1234.5678, "G6", "1234.57"},
        {0.1, "G17", "0.10000000000000001"},
        {1234.5, "C", "\xC2\xA4" "1,234.50"},
        {-2.5, "C1", "(\xC2\xA4" "2.5)"},
        {1.0 / 3.0, "E16", "3.3333333333333331E-001"},  // past 15 digits: the exact ones
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.expected) << c.value << " with " << c.format;
    }
    // A value that is not a number ignores the pattern and prints its name.
    EXPECT_EQ(ToString(std::nan(""), "0.00"), "NaN");
    // E8 needs nine digits, more than the usual seven, so the digits come from the float's exact
    // value.
    EXPECT_EQ(ToString(1.0f / 3.0f, "E8"), "3.33333343E-001");
}

TEST(FormatTest, UnknownStandardFormatThrows) {
    EXPECT_THROW(ToString(1.5, "Z"), FormatException);
    // D is for integers and R for floating-point values; the wrong pairing throws just like an
    // unknown letter.
    EXPECT_THROW(ToString(1.5, "D2"), FormatException);
    EXPECT_THROW(ToString(5, "R"), FormatException);
}

TEST(FormatTest, CompositeFormatPlacesFormatsAndAlignsItems) {
    EXPECT_EQ(Format("{0} of {1:0.0}", 3, 9.25), "3 of 9.3");
    EXPECT_EQ(Format("{1:00}/{0}", "a", 7), "07/a");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(Format("{0,5}|{0,-5}|", 42), "   42|42   |");
    EXPECT_EQ(Format("[{0,4}]", "\xE4\xB8\xAD"), "[   \xE4\xB8\xAD]");  // pads by UTF-16 units
    // Doubled braces print as one brace, so the text reads as an opening brace, the item, and a
    // closing brace.
    EXPECT_EQ(Format("{{{0}}}", 1), "{1}");
    EXPECT_EQ(Format("no items"), "no items");
    EXPECT_EQ(Format("{0} {1} {2} {3}", true, 'c', std::string("s"), std::string_view("v")), "True c s v");
    EXPECT_EQ(Format("{0}", 1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(Format("{0} {1}", int16_t{-3}, uint64_t{18446744073709551615u}), "-3 18446744073709551615");
    EXPECT_EQ(Format("{0:D2}:{1:D2}", 5, 7), "05:07");
    // An enum prints its name by default and its number under D; a value without a name prints as
    // a number either way.
    EXPECT_EQ(Format("{0}/{0:D}", Suit::Spades), "Spades/2");
    EXPECT_EQ(Format("{0}", static_cast<Suit>(9)), "9");
    EXPECT_EQ(Format("{0:yyyy-MM-dd}", DateTime(2024, 3, 5)), "2024-03-05");
    const char* none = nullptr;
    EXPECT_EQ(Format("[{0}]", none), "[]");
    // Blanks around the index and the width are ignored; what follows the colon is the format, so
    // 5 is padded to width 3.
    EXPECT_EQ(Format("{0 , 3 :0}|{1 }", 5, 6), "  5|6");
    EXPECT_EQ(Format("{0:0}}}", 5), "5}");  // a doubled brace inside the format is one brace
    EXPECT_EQ(Format("{0:{{0}", 5), "{5");
}

TEST(FormatTest, MalformedCompositeFormatThrows) {
    // One argument is passed, so {1} is out of range. The others have an unclosed item, a stray
    // brace, an index that is not a number, a missing width, an index or width that is too large,
    // or a single opening brace inside the format.
    const char* cases[] = {"{1}", "{0", "}", "{x}", "{0,}", "{0:0", "a { b", "{1000000}", "{0,1000000}", "{0:a{b}"};
    for (const char* c : cases) {
        EXPECT_THROW(Format(c, 1), FormatException) << c;
    }
}

}  // namespace
}  // namespace engine
