#pragma once
#include <cstdint>

#include "engine/scene/Math3D.h"

namespace game {

// Colours of a world's label on the home page.
struct SkinColors {
    engine::Color m_levelName;
    engine::Color m_levelNameDisabled;
    engine::Color m_levelNameEffect;
    engine::Color m_levelNameEffectDisabled;
    engine::Color m_wroldFront;
};

struct SkinFonts {
    int32_t m_levelNameFontSize = 0;
    int32_t m_levelNameLanguageID = 0;
};

// One world of the world selector, made from a row of the level attribute table.
struct WorldNode {
    int32_t m_levelNumber = 1;
    SkinColors m_skinColors;
    SkinFonts m_skinFonts;
    int32_t m_levelType = 0;
    int32_t m_LevelDifficulty = 1;
    int32_t m_HideLanguage = -1;
};

}  // namespace game
