#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

namespace game {

// A failed read of the built-in sheet format: the bytes end, or a length is impossible.
class SheetFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Big-endian cursor over one window of a sheet's bytes. Every read is checked against the
// window; a read that does not fit throws SheetFormatError and leaves the cursor unchanged.
class SheetReader {
public:
    SheetReader(std::span<const uint8_t> bytes, size_t offset, size_t end);

    int32_t ReadInt();                      // 4 bytes
    uint32_t ReadUInt32();                  // 4 bytes
    uint16_t ReadUInt16();                  // 2 bytes
    float ReadFloat();                      // 4-byte IEEE single
    std::optional<std::string> ReadText();  // 2-byte length counting itself, then UTF-8; none when not UTF-8

    size_t Offset() const { return offset_; }
    size_t End() const { return end_; }

    static bool IsValidUtf8(std::span<const uint8_t> text);

private:
    void Require(size_t count, const char* what) const;

    std::span<const uint8_t> bytes_;
    size_t offset_;
    size_t end_;
};

}  // namespace game
