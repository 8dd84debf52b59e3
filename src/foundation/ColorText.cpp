/*
 * Converts between eight-digit hex text and float colour channels, one byte per channel, dividing
 * by 255 on the way in and rounding on the way out.
 */
#include "foundation/ColorText.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

int HexByte(std::string_view hex, size_t at) {
    // A lone trailing digit counts as a missing pair, so six digits give alpha 0.
    if (at + 2 > hex.size()) {
        return 0;
    }
    int value = 0;
    for (size_t i = at; i < at + 2; ++i) {
        const char c = hex[i];
        // Shifts even for an invalid digit: "5g" reads 80.
        value <<= 4;
        if (c >= '0' && c <= '9') {
            value |= c - '0';
        } else if (c >= 'a' && c <= 'f') {
            value |= c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            value |= c - 'A' + 10;
        }
    }
    return value;
}

int RoundChannel(float channel) {
    return static_cast<int>(std::nearbyint(static_cast<double>(channel) * 255.0));  // halves to even
}

}  // namespace

engine::Color ColorText::FromHex(std::string_view hex) {
    return engine::Color{HexByte(hex, 0) / 255.0f, HexByte(hex, 2) / 255.0f, HexByte(hex, 4) / 255.0f,
                         HexByte(hex, 6) / 255.0f};
}

std::string ColorText::ToHex(float r, float g, float b, float a) {
    char text[9];
    // The mask keeps each channel to two digits, filling the nine bytes exactly; channels outside
    // 0..1 wrap instead of clamping.
    std::snprintf(text, sizeof(text), "%02X%02X%02X%02X", RoundChannel(r) & 0xFF, RoundChannel(g) & 0xFF,
                  RoundChannel(b) & 0xFF, RoundChannel(a) & 0xFF);
    return text;
}

}  // namespace game
