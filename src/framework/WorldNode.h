#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"

namespace game {

// Colours of a world's level-name label on the menu pages.
struct SkinColors {
    engine::Color m_levelName = engine::Color::white();
    engine::Color m_levelNameDisabled{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Color m_levelNameEffect = engine::Color::white();
    engine::Color m_levelNameEffectDisabled = engine::Color::black();
    engine::Color m_wroldFront{0.5f, 0.5f, 0.5f, 1.0f};
};

// Font size and name text of a world's level-name label.
struct SkinFonts {
    int32_t m_levelNameFontSize = 70;
    int32_t m_levelNameLanguageID = 511;
};

// One world of the world selector, made from a row of the level attribute table.
struct WorldNode {
    int32_t m_levelNumber = 1;
    engine::Ref<engine::GameObject> m_node;  // its card on the home page, once one is made
    SkinColors m_skinColors;
    SkinFonts m_skinFonts;
    std::vector<int32_t> m_childLevelNumbers;
    int32_t m_levelType = 0;
    int32_t m_LevelDifficulty = 1;
    int32_t m_HideLanguage = -1;
};

}  // namespace game
