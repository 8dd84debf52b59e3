#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/DataFile.h"

namespace contentgen::media {

// The 75 world colour sets by theme index: the designers' sets as given, the others derived
// from them (hue turns of blends), with a few sets repeating another and the specular, gloss
// and fog values dealt out in fixed proportions. Values are kept in double precision, as the
// derivation computes them; the game reads them back as floats.
inline constexpr int32_t kColourSetCount = 75;
inline constexpr int32_t kColourValueCount = 83;
using ColourValues = std::array<double, kColourValueCount>;

struct ColourInputs {
    std::map<int32_t, ColourValues> given;  // by set index
    uint32_t seed = 0;
    double mixMin = 0.0, mixSpan = 0.0, alphaMin = 0.0, alphaSpan = 0.0;
    int32_t alphaDecimals = 2;
    struct Copy {
        int32_t copy, original;
        std::array<double, 4> tail;  // specular, gloss, fog start, fog end
    };
    std::vector<Copy> copies;
    std::vector<std::pair<double, double>> fog;  // before the shuffle; "*" rows left open
    std::vector<double> specular, gloss;
    // The "*" fill value of each list (none: the list must be exact).
    std::optional<std::pair<double, double>> fogFill;
    std::optional<double> specularFill, glossFill;
};

// Each reader throws ContentError with the file, the line and the reason.
void ReadGivenSets(const DataFile& file, ColourInputs& into);
void ReadDerivation(const DataFile& file, ColourInputs& into);
void ReadCopies(const DataFile& file, ColourInputs& into);
void ReadTails(const DataFile& file, ColourInputs& into);

// All 75 sets; throws ContentError (file "colours", line 0) when the inputs do not fit together.
std::vector<ColourValues> DeriveColourSets(const ColourInputs& inputs);
// The colour (red, green, blue 0..255) of the named three-value part of a set, e.g.
// "BallDiffuseColor"; none for an unknown name or a part that is not a colour.
std::optional<std::array<double, 3>> PartColour(const ColourValues& set, std::string_view part);
// The text asset the game reads ("Colours/WorldColorSets"): comments, then one line per set.
std::string FormatColourSets(const std::vector<ColourValues>& sets);

}  // namespace contentgen::media
