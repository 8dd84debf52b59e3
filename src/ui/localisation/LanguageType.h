#pragma once
#include <cstdint>

#include "engine/runtime/EnumNames.h"

namespace game {

// The language indexes of the whole game; Normal names none.
enum class LanguageType : int32_t {
    Normal = -1,
    English = 0,
    Spanish = 1,
    ChineseSimplified = 2,
    ChineseTraditional = 3,
    Japanese = 4,
    French = 5,
    German = 6,
    Italian = 7,
    Dutch = 8,
    Russian = 9,
    Arabic = 10,
    Korean = 11,
};

}  // namespace game

ENGINE_ENUM_NAMES(game::LanguageType, Normal, English, Spanish, ChineseSimplified, ChineseTraditional, Japanese,
                  French, German, Italian, Dutch, Russian, Arabic, Korean)
