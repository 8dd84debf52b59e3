#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/Math3D.h"
#include "render/materials/Color255.h"

namespace game {

// The colours of one world theme: materials, sky and fog, score and HUD, and the menu pages.
// Made once from 83 numbers (see the constructor) and never changed afterwards.
class WorldColorSet {
public:
    static constexpr int32_t kValueCount = 83;
    using Values = std::array<float, kValueCount>;
    using ColorArray = std::shared_ptr<std::array<engine::Color, 5>>;

    // In order: the ten page colours (PrimaryColor to GuiOverlayColor), GuiOverlayAlpha,
    // EnergyHighColor, EnergyColor, EnergyLowColor, PickupDiffuseColor, PickupRimColor, the five
    // pickup particle colours, BallDiffuseColor, BallSpecularColor, BallSpecularAltColor,
    // FadeColor, FogColor, EnemyColor (each red, green, blue 0..255), Specular, Gloss, FogStart,
    // FogEnd.
    explicit WorldColorSet(const Values& values);
    WorldColorSet(const WorldColorSet&) = delete;
    WorldColorSet& operator=(const WorldColorSet&) = delete;
    WorldColorSet(WorldColorSet&&) = default;
    WorldColorSet& operator=(WorldColorSet&&) = default;

    Color255::Ptr PrimaryColor;
    Color255::Ptr SecondaryColor;
    Color255::Ptr GuiLightColor;
    Color255::Ptr GuiLightAltColor;
    Color255::Ptr GuiMidColor;
    Color255::Ptr GuiMidAltColor;
    Color255::Ptr GuiDarkColor;
    Color255::Ptr GuiButtonTextColor;
    Color255::Ptr GuiRevealColor;
    Color255::Ptr GuiOverlayColor;
    float GuiOverlayAlpha = 0.0f;
    Color255::Ptr BallDiffuseColor;
    Color255::Ptr BallSpecularColor;
    Color255::Ptr BallSpecularAltColor;
    Color255::Ptr EnemyColor;
    float Specular = 0.0f;
    float Gloss = 0.0f;
    Color255::Ptr PickupDiffuseColor;
    Color255::Ptr PickupSpecularColor;  // a copy of BallSpecularColor
    Color255::Ptr PickupRimColor;
    Color255::Ptr FadeColor;
    Color255::Ptr FogColor;
    Color255::Ptr BackgroundColor;  // the very object of FadeColor
    Color255::Ptr ScoreColor;       // FogColor 65 % towards white
    int32_t FogStart = 0;
    int32_t FogEnd = 0;
    Color255::Ptr EnergyHighColor;
    Color255::Ptr EnergyMidHighColor;
    Color255::Ptr EnergyColor;
    Color255::Ptr EnergyMidLowColor;
    Color255::Ptr EnergyLowColor;
    ColorArray EnergyColors;          // high, mid-high, energy, mid-low, low
    ColorArray EnergyParticleColors;  // the very array of EnergyColors, alphas 0, 1, 0.6666, 0.3333, 0
    ColorArray PickupParticleColors;  // alphas 0, 128, 128, 128, 0 of 255
};

// The 75 built-in sets by theme index, read once from the resource "Colours/WorldColorSets":
// one line per set, its index then its 83 values. A set missing from the file, or a line that
// does not read, is logged and takes the values of the first set, so every index has a set.
class WorldColorSets {
public:
    static constexpr int32_t kCount = 75;

    static const std::vector<WorldColorSet>& All();
    static std::vector<WorldColorSet> Parse(std::string_view text);  // always kCount sets
    static const WorldColorSet::Values& FallbackValues();            // the first set's values
};

}  // namespace game
