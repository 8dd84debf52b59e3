#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Math3D.h"

namespace game {

// Colours written as eight hex digits, red, green, blue and alpha ("08a0d6ff"), as the data
// sheets and the card tables give them.
class ColorText {
public:
    // Either case; a pair that is missing reads 0 and a digit that is no hex digit counts 0.
    static engine::Color FromHex(std::string_view hex);
    static std::string ToHex(float r, float g, float b, float a);  // upper case, channels rounded
};

}  // namespace game
