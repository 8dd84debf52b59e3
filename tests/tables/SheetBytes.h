/*
 * Chained calls append big-endian values to one byte vector that is read back through Bytes(). A
 * record is built in two steps: its columns go into a builder of their own, as in TokenRecord, and
 * Record then puts their length in front.
 */
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Builds handmade sheet bytes, big-endian, so fixtures show exactly what lies where.
class SheetBytes {
public:
    SheetBytes& Int(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes_.push_back(static_cast<uint8_t>(bits >> shift));
        }
        return *this;
    }
    SheetBytes& U16(uint16_t value) {
        bytes_.push_back(static_cast<uint8_t>(value >> 8));
        bytes_.push_back(static_cast<uint8_t>(value));
        return *this;
    }
    // The length counts its own two bytes: "ab" gives 00 04 61 62. Record's length leaves its own
    // out.
    SheetBytes& Text(std::string_view text) {
        U16(static_cast<uint16_t>(text.size() + 2));
        bytes_.insert(bytes_.end(), text.begin(), text.end());
        return *this;
    }
    SheetBytes& Raw(std::initializer_list<uint8_t> raw) {
        bytes_.insert(bytes_.end(), raw.begin(), raw.end());
        return *this;
    }
    SheetBytes& Append(const std::vector<uint8_t>& more) {
        bytes_.insert(bytes_.end(), more.begin(), more.end());
        return *this;
    }
    // A record: its 2-byte length, then the column bytes.
    SheetBytes& Record(const SheetBytes& columns) {
        U16(static_cast<uint16_t>(columns.bytes_.size()));
        return Append(columns.bytes_);
    }
    // Drops bytes from the end to make truncated input; count must not exceed the bytes held.
    SheetBytes& Cut(size_t count) {
        bytes_.resize(bytes_.size() - count);
        return *this;
    }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

// A token-product record: id, name, amount.
inline SheetBytes TokenRecord(int32_t id, std::string_view name, int32_t amount) {
    SheetBytes columns;
    columns.Int(id).Text(name).Int(amount);
    return columns;
}
