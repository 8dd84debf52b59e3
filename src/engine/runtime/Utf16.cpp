/*
 * Walks UTF-8 bytes one code point at a time to answer questions counted in UTF-16 code units, and
 * converts between the two encodings. DecodeNext is the one decoder behind length, indexing,
 * conversion, repair and validation, so they all agree on how malformed bytes count. Going back to
 * UTF-8 runs through AppendUtf8. Nothing is cached between calls, so each one scans again from the
 * start of its text.
 */
#include "engine/runtime/Utf16.h"

#include "engine/runtime/Exceptions.h"

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one code point at `pos` and advances past it; a malformed sequence yields U+FFFD and
// advances one byte.
char32_t DecodeNext(std::string_view text, size_t& pos) {
    // The lead byte is read unchecked, so callers must keep pos below text.size().
    unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    // Smallest code point that needs this many bytes. It rejects overlong forms: C0 80 decodes to
    // 0, below 0x80, and so becomes two U+FFFD, one for each byte.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
        minimum = 0x10000;
    } else {
        // A stray continuation byte (80 to BF) or a byte from F8 up cannot start a sequence.
        ++pos;
        return kReplacement;
    }
    // A sequence cut off by the end of the text fails before any byte past the end is read.
    if (pos + static_cast<size_t>(length) > text.size()) {
        ++pos;
        return kReplacement;
    }
    for (int i = 1; i < length; ++i) {
        unsigned char next = static_cast<unsigned char>(text[pos + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is consumed, so the byte that broke the sequence is decoded on its
            // own: E2 41 42 gives U+FFFD, then 'A' and 'B'.
            ++pos;
            return kReplacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // Surrogate values are not code points in UTF-8; letting them through would put unpaired
    // halves into the UTF-16 output.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return kReplacement;
    }
    pos += static_cast<size_t>(length);
    return code;
}

// Picks the shortest form for the code point, from one to four bytes: 0x20AC falls below 0x10000
// and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

}  // namespace

int Utf16Length(std::string_view utf8) {
    int length = 0;
    size_t pos = 0;
    while (pos < utf8.size()) {
        length += DecodeNext(utf8, pos) >= 0x10000 ? 2 : 1;
    }
    return length;
}

char16_t Utf16At(std::string_view utf8, int index) {
    if (index >= 0) {
        // Index of the first code unit of the code point about to be decoded.
        int unit = 0;
        size_t pos = 0;
        while (pos < utf8.size()) {
            char32_t code = DecodeNext(utf8, pos);
            if (code >= 0x10000) {
                if (unit == index) {
                    // The 20 bits above 0x10000 are split into two halves: for U+1F600 the offset
                    // is 0xF600, giving D83D here and DE00 for the following index.
                    return static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
                }
                if (unit + 1 == index) {
                    return static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
                }
                unit += 2;
            } else {
                if (unit == index) {
                    return static_cast<char16_t>(code);
                }
                unit += 1;
            }
        }
    }
    // Reached for a negative index and for one at or past the length, so also for any index into
    // an empty text.
    throw IndexOutOfRangeException();
}

std::string Utf16Substring(std::string_view utf8, int start) {
    int length = Utf16Length(utf8);
    // A start equal to the length is accepted and gives an empty string.
    if (start < 0 || start > length) {
        throw ArgumentOutOfRangeException("startIndex cannot be larger than length of string.");
    }
    return Utf16Substring(utf8, start, length - start);
}

std::string Utf16Substring(std::string_view utf8, int start, int length) {
    int total = Utf16Length(utf8);
    // Comparing with total - start avoids the int overflow that start + length could hit; the
    // earlier tests keep the difference from going negative.
    if (start < 0 || length < 0 || start > total || length > total - start) {
        throw ArgumentOutOfRangeException("Index and length must refer to a location within the string.");
    }
    // A cut may fall inside a surrogate pair. The half that remains is then unpaired and comes
    // back as U+FFFD, so units 0 to 1 of U+1F600 do not give the original character.
    std::u16string units = Utf8ToUtf16(utf8);
    return Utf16ToUtf8(
        std::u16string_view(units).substr(static_cast<size_t>(start), static_cast<size_t>(length)));
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // No sequence yields more units than it has bytes, so this reservation suffices.
    out.reserve(utf8.size());
    size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t code = DecodeNext(utf8, pos);
        if (code >= 0x10000) {
            out.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t unit = utf16[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            // Reverses the split: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
            // extra increment skips the low half.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            ++i;
        } else if (unit >= 0xD800 && unit <= 0xDFFF) {
            AppendUtf8(out, kReplacement);
        } else {
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string ToValidUtf8(std::string_view text) {
    std::string out;
    // Only a first estimate: a malformed byte grows to the three bytes of U+FFFD.
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        AppendUtf8(out, DecodeNext(text, pos));
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t before = pos;
        char32_t code = DecodeNext(text, pos);
        // A U+FFFD really present in the text is the three bytes EF BF BD and advances pos by
        // three. Only a failed decode returns it after a single byte, so the width tells the two
        // apart.
        if (code == kReplacement && pos == before + 1 && static_cast<unsigned char>(text[before]) >= 0x80) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
