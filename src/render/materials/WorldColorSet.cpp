/*
 * Turns the text resource into the built-in colour sets. The first call to All loads the resource
 * and hands its text to Parse, which reads it line by line, files each good line under its index,
 * and only then builds the sets in index order, so that a set's place in the vector is its theme
 * index. The constructor picks colours out of the 83 numbers by 1-based position and derives the
 * remaining ones from those. Bad or missing input costs a log entry and brings in the fallback
 * values; it does not stop the load.
 */
#include "render/materials/WorldColorSet.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "engine/assets/TextAsset.h"
#include "foundation/GameLog.h"
#include "framework/ResourceCache.h"

namespace game {

namespace {

constexpr const char* kResourcePath = "Colours/WorldColorSets";

// A colour from three values starting at 1-based position `at`.
Color255::Ptr Rgb(const WorldColorSet::Values& v, int32_t at) {
    // Position 4 with k = 0 reads v[3], so Rgb(v, 4) covers v[3] to v[5]. The cast loses nothing
    // for a parsed line, because ParseLine lets only whole numbers through at colour positions.
    const auto c = [&](int32_t k) { return static_cast<int32_t>(v[static_cast<size_t>(at - 1 + k)]); };
    return std::make_shared<Color255>(c(0), c(1), c(2));
}

// The alpha comes from the caller, since the values hold only red, green and blue for a colour.
Color255::Ptr Rgba(const WorldColorSet::Values& v, int32_t at, int32_t alpha) {
    const auto c = [&](int32_t k) { return static_cast<int32_t>(v[static_cast<size_t>(at - 1 + k)]); };
    return std::make_shared<Color255>(c(0), c(1), c(2), alpha);
}

// Position 31 (the overlay alpha) and 80 to 83 (specular, gloss, fog start and end) are left out,
// because these may be fractions such as 0.25 or lie outside the colour range.
bool IsColourPosition(int32_t position) {  // 1-based
    return position <= 30 || (position >= 32 && position <= 79);
}

// One line: the index, then 83 values; colour values whole numbers 0..255.
std::optional<std::pair<int32_t, WorldColorSet::Values>> ParseLine(const std::string& line) {
    std::istringstream in(line);
    // The classic locale keeps "." as the decimal point whatever the global locale is.
    in.imbue(std::locale::classic());
    int32_t index = -1;
    if (!(in >> index)) {
        return std::nullopt;
    }
    WorldColorSet::Values values{};
    for (int32_t position = 1; position <= WorldColorSet::kValueCount; ++position) {
        float value = 0.0f;
        if (!(in >> value) || !std::isfinite(value)) {
            return std::nullopt;
        }
        if (IsColourPosition(position) && (value < 0.0f || value > 255.0f || std::floor(value) != value)) {
            return std::nullopt;
        }
        values[static_cast<size_t>(position - 1)] = value;
    }
    // One more token, such as an 84th value, rejects the whole line. A trailing carriage return
    // counts as white space and does no harm.
    std::string rest;
    if (in >> rest) {
        return std::nullopt;
    }
    return std::make_pair(index, values);
}

}  // namespace

// Members are initialised in the order the class declares them, not in the order of this list.
// PickupSpecularColor, BackgroundColor and ScoreColor read BallSpecularColor, FadeColor and
// FogColor, so those three must stay declared ahead of them.
WorldColorSet::WorldColorSet(const Values& v)
    : PrimaryColor(Rgb(v, 1)),
      SecondaryColor(Rgb(v, 4)),
      GuiLightColor(Rgb(v, 7)),
      GuiLightAltColor(Rgb(v, 10)),
      GuiMidColor(Rgb(v, 13)),
      GuiMidAltColor(Rgb(v, 16)),
      GuiDarkColor(Rgb(v, 19)),
      GuiButtonTextColor(Rgb(v, 22)),
      GuiRevealColor(Rgb(v, 25)),
      GuiOverlayColor(Rgb(v, 28)),
      GuiOverlayAlpha(v[30]),
      BallDiffuseColor(Rgb(v, 62)),
      BallSpecularColor(Rgb(v, 65)),
      BallSpecularAltColor(Rgb(v, 68)),
      EnemyColor(Rgb(v, 77)),
      Specular(v[79]),
      Gloss(v[80]),
      PickupDiffuseColor(Rgb(v, 41)),
      PickupSpecularColor(BallSpecularColor->Clone()),
      PickupRimColor(Rgb(v, 44)),
      FadeColor(Rgb(v, 71)),
      FogColor(Rgb(v, 74)),
      BackgroundColor(FadeColor),
      ScoreColor(FogColor->Lerp(engine::Color::white(), 0.65f)),
      FogStart(static_cast<int32_t>(v[81])),
      FogEnd(static_cast<int32_t>(v[82])),
      EnergyHighColor(Rgb(v, 32)),
      EnergyColor(Rgb(v, 35)),
      EnergyLowColor(Rgb(v, 38)) {
    EnergyMidHighColor = EnergyColor->Lerp(*EnergyHighColor, 0.5f);
    EnergyMidLowColor = EnergyColor->Lerp(*EnergyLowColor, 0.5f);
    // The array takes copies of the colour values, so the alphas written below do not reach
    // EnergyHighColor and the other single colours.
    EnergyColors = std::make_shared<std::array<engine::Color, 5>>(
        std::array<engine::Color, 5>{EnergyHighColor->color, EnergyMidHighColor->color, EnergyColor->color,
                                     EnergyMidLowColor->color, EnergyLowColor->color});
    // Only the pointer is copied, so the loop below also sets the alphas seen through
    // EnergyColors.
    EnergyParticleColors = EnergyColors;
    const float energyAlphas[5] = {0.0f, 1.0f, 0.6666f, 0.3333f, 0.0f};
    for (size_t i = 0; i < 5; ++i) {
        (*EnergyParticleColors)[i].a = energyAlphas[i];
    }
    const int32_t pickupAlphas[5] = {0, 128, 128, 128, 0};
    PickupParticleColors = std::make_shared<std::array<engine::Color, 5>>();
    // Entry i starts at position 47 + 3 * i: entry 0 reads 47 to 49 and entry 4 reads 59 to 61,
    // just before BallDiffuseColor at 62.
    for (int32_t i = 0; i < 5; ++i) {
        (*PickupParticleColors)[static_cast<size_t>(i)] = Rgba(v, 47 + 3 * i, pickupAlphas[i])->color;
    }
}

const std::vector<WorldColorSet>& WorldColorSets::All() {
    static const std::vector<WorldColorSet> sets = [] {
        const auto asset = ResourceCache::Load<engine::TextAsset>(kResourcePath);
        if (!asset) {
            GameLog::LogWarning(std::string("MTMN: ERROR: the world colour sets resource '") + kResourcePath +
                                "' is missing; every set takes the first set's values");
            // Empty text gives a full vector built from the fallback values, with one further
            // warning for each set.
            return Parse("");
        }
        return Parse(asset->text());
    }();
    return sets;
}

std::vector<WorldColorSet> WorldColorSets::Parse(std::string_view text) {
    std::array<std::optional<WorldColorSet::Values>, kCount> found;
    std::istringstream lines{std::string(text)};
    std::string line;
    int32_t lineNumber = 0;
    while (std::getline(lines, line)) {
        // Counted before blank and "#" lines are skipped, so the number in a warning matches the
        // line in the file.
        ++lineNumber;
        const size_t start = line.find_first_not_of(" \t\r");
        if (start == std::string::npos || line[start] == '#') {
            continue;
        }
        const auto parsed = ParseLine(line);
        // The range tests must come before the lookup in found, which they keep within bounds.
        // When an index appears twice, the first good line wins and the later one is skipped.
        if (!parsed || parsed->first < 0 || parsed->first >= kCount ||
            found[static_cast<size_t>(parsed->first)]) {
            GameLog::LogWarning("MTMN: ERROR: world colour set line " + std::to_string(lineNumber) +
                                " is not a new set index 0 to 74 with 83 values; skipped");
            continue;
        }
        found[static_cast<size_t>(parsed->first)] = parsed->second;
    }
    std::vector<WorldColorSet> sets;
    sets.reserve(kCount);
    for (int32_t i = 0; i < kCount; ++i) {
        if (!found[static_cast<size_t>(i)]) {
            GameLog::LogWarning("MTMN: ERROR: world colour set " + std::to_string(i) +
                                " is missing; it takes the first set's values");
        }
        // Each set is built separately, so two sets that both use the fallback values still own
        // different colour objects.
        sets.emplace_back(found[static_cast<size_t>(i)].value_or(FallbackValues()));
    }
    return sets;
}

// Same order as the values of a line, without the index: 0.25 at position 31 is the overlay alpha,
// and 18, 217, 224 at 71 to 73 become FadeColor.
const WorldColorSet::Values& WorldColorSets::FallbackValues() {
    static const WorldColorSet::Values values = {
        249, 183, 79,  250, 129, 48,  248, 183, 79,  248, 183, 79,   117,  207,   220, 117, 207,
        220, 0,   124, 128, 206, 173, 79,  202, 253, 255, 0,   0,    0,    0.25f, 255, 255, 255,
        90,  255, 255, 55,  200, 255, 255, 47,  4,   255, 47,  4,    255,  255,   255, 255, 128,
        0,   255, 0,   128, 255, 64,  64,  255, 0,   0,   139, 30,   0,    255,   255, 255, 107,
        65,  65,  18,  217, 224, 231, 124, 114, 255, 255, 255, 0.3f, 0.1f, 5,     25};
    return values;
}

}  // namespace game
