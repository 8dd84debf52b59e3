#pragma once
#include <string>
#include <string_view>

// Texts are UTF-8; lengths and indexes that callers reason about are counted in UTF-16 code
// units, as the original runtime's strings were. A malformed UTF-8 byte counts as one unit
// (it decodes to U+FFFD).
namespace engine {

int Utf16Length(std::string_view utf8);                        // code units, a pair counts 2
char16_t Utf16At(std::string_view utf8, int index);            // IndexOutOfRangeException
std::string Utf16Substring(std::string_view utf8, int start);  // ArgumentOutOfRangeException
std::string Utf16Substring(std::string_view utf8, int start, int length);
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);  // a lone surrogate gives U+FFFD
bool IsValidUtf8(std::string_view text);
std::string ToValidUtf8(std::string_view text);  // each malformed byte becomes U+FFFD

}  // namespace engine
