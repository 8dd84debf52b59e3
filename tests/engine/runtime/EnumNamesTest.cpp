/*
 * Checks the tables that tie enum values to their texts, registered at global scope by two macros:
 * one takes the identifiers as names, the other takes a chosen text for each value. Printing and
 * parsing go through the same table, with plain numbers for values that have no name. The sample
 * enums cover combinable bits, an unsigned byte and a negative value.
 */
#include "engine/runtime/EnumNames.h"

#include <gtest/gtest.h>

namespace {

enum class Color { Red = 1, Green = 2, Blue = 4, Black = 0 };
enum class Tiny : uint8_t { Low = 200, High = 3 };
struct Holder {
    enum class Mode { Off = -1, On = 1 };
};

}  // namespace

ENGINE_ENUM_NAMES(Color, Red, Green, Blue, Black)
ENGINE_ENUM_NAMES(Tiny, Low, High)
ENGINE_ENUM_NAME_TABLE(Holder::Mode, {Holder::Mode::Off, "off-state"}, {Holder::Mode::On, "On"})

namespace engine {
namespace {

TEST(EnumNamesTest, ValuesPrintByNameAndUnnamedOnesByNumber) {
    EXPECT_EQ(EnumToString(Color::Green), "Green");
    EXPECT_EQ(EnumToString(Color::Black), "Black");
    EXPECT_EQ(EnumToString(static_cast<Color>(7)), "7");
    EXPECT_EQ(EnumToString(static_cast<Tiny>(250)), "250");
    EXPECT_EQ(EnumToString(Holder::Mode::Off), "off-state");
    EXPECT_EQ(EnumToString(static_cast<Holder::Mode>(-5)), "-5");
    EXPECT_TRUE(IsDefined(Color::Blue));
    EXPECT_FALSE(IsDefined(static_cast<Color>(3)));
}

TEST(EnumNamesTest, ParseTakesNamesNumbersAndCombinations) {
    // Comma-separated parts are combined as bits: Red, Blue gives 1 | 4 = 5. A number needs no
    // name, but it must fit the underlying type, so 99999999999 is refused.
    const struct {
        const char* text;
        bool ignoreCase;
        bool ok;
        int value;
    } cases[] = {
        {"Green", false, true, 2},     {" Blue ", false, true, 4}, {"green", true, true, 2},
        {"green", false, false, 0},    {"5", false, true, 5},      {"-3", false, true, -3},
        {"Red, Blue", false, true, 5}, {"Red,2", false, true, 3},  {"Purple", false, false, 0},
        {"", false, false, 0},         {"Red,", false, false, 0},  {"99999999999", false, false, 0},
    };
    for (const auto& c : cases) {
        // Starts as Blue, 4, so the rows that expect 0 show that a failed parse overwrites the
        // output.
        Color value = Color::Blue;
        EXPECT_EQ(TryParseEnum(c.text, value, c.ignoreCase), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(static_cast<int>(value), c.value) << '"' << c.text << '"';
    }
    Tiny tiny{};
    EXPECT_FALSE(TryParseEnum("256", tiny));
    EXPECT_FALSE(TryParseEnum("-1", tiny));
    EXPECT_EQ(ParseEnum<Holder::Mode>("OFF-STATE", true), Holder::Mode::Off);
    EXPECT_THROW(ParseEnum<Color>("Purple"), ArgumentException);
}

TEST(EnumNamesTest, ValuesAreListedByUnsignedMagnitude) {
    EXPECT_EQ(EnumValues<Color>(), (std::vector<Color>{Color::Black, Color::Red, Color::Green, Color::Blue}));
    // Off is -1, the largest value when read as unsigned, so it comes after On.
    EXPECT_EQ(EnumValues<Holder::Mode>(), (std::vector<Holder::Mode>{Holder::Mode::On, Holder::Mode::Off}));
    EXPECT_EQ(EnumNameList<Tiny>(), (std::vector<std::string>{"High", "Low"}));
}

}  // namespace
}  // namespace engine
