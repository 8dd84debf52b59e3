/*
 * Checks helpers that let UTF-8 strings be measured, indexed and cut as if they were UTF-16.
 * Lengths and positions count 16-bit code units, so a character outside the BMP takes two.
 * Malformed input is not an error for these helpers: each bad byte reads as one U+FFFD, and the
 * validator and the repair function have to agree with that view.
 */
#include "engine/runtime/Utf16.h"

#include <gtest/gtest.h>

#include "engine/runtime/Exceptions.h"

namespace engine {
namespace {

constexpr const char* kChinese = "\xE4\xB8\xAD\xE6\x96\x87";  // two BMP characters
constexpr const char* kEmoji = "\xF0\x9F\x98\x80";            // one character outside the BMP
// U+FFFD, the replacement character, encoded in UTF-8.
constexpr const char* kReplacement = "\xEF\xBF\xBD";

TEST(Utf16Test, LengthCountsCodeUnits) {
    const struct {
        std::string text;
        int length;
    } cases[] = {
        {"", 0},         {"abc", 3},  {kChinese, 2}, {kEmoji, 2}, {std::string("a") + kEmoji + "b", 4},
        {"\xC3\xA9", 1}, {"\xFF", 1},  // a stray byte reads as one replacement character
        {"\xE4\xB8", 2},               // a cut sequence: each byte on its own
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16Length(c.text), c.length) << c.text;
    }
}

TEST(Utf16Test, IndexAndSubstringWorkInCodeUnits) {
    std::string text = std::string("a") + kEmoji + "b";
    EXPECT_EQ(Utf16At(text, 0), u'a');
    // The emoji is U+1F600. Less 0x10000 that leaves 0xF600, whose upper ten bits (0x3D) give
    // 0xD83D and lower ten (0x200) give 0xDE00.
    EXPECT_EQ(Utf16At(text, 1), 0xD83D);
    EXPECT_EQ(Utf16At(text, 2), 0xDE00);
    EXPECT_EQ(Utf16At(text, 3), u'b');
    EXPECT_THROW(Utf16At(text, 4), IndexOutOfRangeException);
    EXPECT_THROW(Utf16At(text, -1), IndexOutOfRangeException);

    EXPECT_EQ(Utf16Substring(text, 1, 2), kEmoji);
    EXPECT_EQ(Utf16Substring(text, 3), "b");
    // A start equal to the length, here 4, is allowed and gives an empty string; 5 throws.
    EXPECT_EQ(Utf16Substring(text, 4), "");
    // Unit 1 is byte 3 here, since each of these characters takes three bytes in UTF-8.
    EXPECT_EQ(Utf16Substring(kChinese, 1), "\xE6\x96\x87");
    EXPECT_EQ(Utf16Substring(text, 1, 1), kReplacement);  // half a pair
    EXPECT_THROW(Utf16Substring(text, 5), ArgumentOutOfRangeException);
    // 2 + 3 runs one unit past the end; the count is not cut down to fit.
    EXPECT_THROW(Utf16Substring(text, 2, 3), ArgumentOutOfRangeException);
    EXPECT_THROW(Utf16Substring(text, -1, 1), ArgumentOutOfRangeException);
}

TEST(Utf16Test, ConversionsRoundTripValidText) {
    std::string text = std::string("x\xC3\xA9") + kChinese + kEmoji;
    std::u16string units = Utf8ToUtf16(text);
    EXPECT_EQ(units, u"x\u00E9\u4E2D\u6587\U0001F600");
    EXPECT_EQ(Utf16ToUtf8(units), text);
    // A low surrogate with no high one before it has no UTF-8 form, so it is replaced.
    EXPECT_EQ(Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(0xDC00))), kReplacement);
}

TEST(Utf16Test, ValidationRejectsMalformedSequences) {
    // The bad rows are a cut sequence, an overlong NUL, an encoded surrogate (U+D800), a value
    // just above U+10FFFF and a stray continuation byte. F4 8F BF BF is U+10FFFF itself, the last
    // valid code point, and U+FFFD is valid text in its own right.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"abc", true},   {"\xC3\xA9", true},    {"\xEF\xBF\xBD", true},  {"\xF4\x8F\xBF\xBF", true},
        {"\xC3", false}, {"\xC0\x80", false},   {"\xED\xA0\x80", false}, {"\xF4\x90\x80\x80", false},
        {"\x80", false}, {"a\xE4\xB8z", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
    }
}

TEST(Utf16Test, RepairReplacesEachMalformedByteAndKeepsValidText) {
    const std::string r = kReplacement;
    // One replacement is expected per bad byte, not per sequence: ED A0 80 becomes three. The row
    // with a NUL passes explicit lengths, because building from a plain C string would stop at
    // that byte.
    const struct {
        std::string text;
        std::string repaired;
    } cases[] = {
        {"abc", "abc"},
        {std::string("x\xC3\xA9") + kChinese + kEmoji, std::string("x\xC3\xA9") + kChinese + kEmoji},
        {"\xC3", r},
        {"\xC0\x80", r + r},
        {"\xED\xA0\x80", r + r + r},
        {"a\xE4\xB8z", "a" + r + r + "z"},
        {std::string("\0\xFF", 2), std::string(1, '\0') + r},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToValidUtf8(c.text), c.repaired) << c.text;
        // Repaired text must satisfy the validator, whatever the input was.
        EXPECT_TRUE(IsValidUtf8(ToValidUtf8(c.text))) << c.text;
    }
}

}  // namespace
}  // namespace engine
