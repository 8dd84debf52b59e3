/*
 * Decodes big-endian integers, floats and length-prefixed UTF-8 text from a byte span, moving one
 * shared offset forward with each successful read. Data that ends too early throws
 * SheetFormatError, while badly encoded text gives an empty optional. The reader only views the
 * bytes, so their owner must outlive it; returned strings are copies.
 */
#include "tables/SheetReader.h"

#include <bit>
#include <cstring>

namespace game {

SheetReader::SheetReader(std::span<const uint8_t> bytes, size_t offset, size_t end)
    : bytes_(bytes), offset_(offset), end_(end < bytes.size() ? end : bytes.size()) {
    // Keeps offset_ at or below end_, which the unsigned subtractions in Require and ReadText
    // depend on. A start past the end leaves an empty range, so the first read throws.
    if (offset_ > end_) {
        offset_ = end_;
    }
}

void SheetReader::Require(size_t count, const char* what) const {
    // Comparing with the bytes left avoids the overflow that offset_ + count could have.
    if (end_ - offset_ < count) {
        throw SheetFormatError(std::string("sheet data ends inside ") + what + " at offset " +
                               std::to_string(offset_));
    }
}

uint16_t SheetReader::ReadUInt16() {
    Require(2, "a length");
    const uint16_t value = static_cast<uint16_t>((bytes_[offset_] << 8) | bytes_[offset_ + 1]);
    offset_ += 2;
    return value;
}

uint32_t SheetReader::ReadUInt32() {
    Require(4, "an integer");
    // Most significant byte first: 00 00 01 02 gives 258.
    const uint32_t value = (uint32_t{bytes_[offset_]} << 24) | (uint32_t{bytes_[offset_ + 1]} << 16) |
                           (uint32_t{bytes_[offset_ + 2]} << 8) | uint32_t{bytes_[offset_ + 3]};
    offset_ += 4;
    return value;
}

int32_t SheetReader::ReadInt() {
    return std::bit_cast<int32_t>(ReadUInt32());
}

float SheetReader::ReadFloat() {
    // Checked here as well as in ReadUInt32 so that the error names a float.
    Require(4, "a float");
    const int32_t bits = ReadInt();
    return std::bit_cast<float>(bits);
}

std::optional<std::string> SheetReader::ReadText() {
    Require(2, "a text length");
    const size_t start = offset_;
    const uint16_t length = static_cast<uint16_t>((bytes_[offset_] << 8) | bytes_[offset_ + 1]);
    // The length counts its own two bytes: 00 05 is followed by three bytes of text, and 00 02 is
    // an empty string.
    if (length < 2) {
        throw SheetFormatError("text length " + std::to_string(length) + " below 2 at offset " +
                               std::to_string(start));
    }
    // offset_ still points at the prefix, so the full length is compared, and a throw leaves the
    // offset unmoved.
    if (end_ - offset_ < length) {
        throw SheetFormatError("text of length " + std::to_string(length) + " runs past the data at offset " +
                               std::to_string(start));
    }
    offset_ += 2;
    const std::span<const uint8_t> text = bytes_.subspan(offset_, length - 2u);
    // Moved past the text before validation, so after a nullopt the next read starts at the
    // following field.
    offset_ += length - 2u;
    if (!IsValidUtf8(text)) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool SheetReader::IsValidUtf8(std::span<const uint8_t> text) {
    size_t i = 0;
    while (i < text.size()) {
        const uint8_t lead = text[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t extra = 0;
        uint32_t code = 0;
        uint32_t minimum = 0;
        if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            code = lead & 0x1Fu;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            code = lead & 0x0Fu;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            code = lead & 0x07u;
            minimum = 0x10000;
        } else {
            // A stray continuation byte (0x80 to 0xBF) or a lead of 0xF8 and above.
            return false;
        }
        // The lead and its continuation bytes need extra + 1 bytes, so text cut off mid-character
        // fails before the loop indexes past it.
        if (text.size() - i <= extra) {
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            const uint8_t next = text[i + k];
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            code = (code << 6) | (next & 0x3Fu);
        }
        // C0 80 decodes to 0, below the two-byte minimum of 0x80, and is refused; E2 82 AC gives
        // 0x20AC and passes.
        if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace game
