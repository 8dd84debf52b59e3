/*
 * Builds the 75 world colour sets, each a flat row of 83 numbers, from a few given sets and a
 * seeded generator. The Read functions each check one source file and fill their share of
 * ColourInputs; DeriveColourSets then needs all of them. It places the given sets, derives the
 * others by blending two given sets and turning the hues, deals out the specular, gloss and fog
 * values, and finally duplicates the paired sets. A single generator serves the whole run, so the
 * order of its draws is part of the result. FormatColourSets turns the sets into the text table.
 */
#include "contentgen/media/ColourSets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string_view>

#include "contentgen/media/MediaText.h"

namespace contentgen::media {
namespace {

// The parts of one set in value order, with how many values each takes.
struct Part {
    const char* name;
    int32_t count;
};
// The order here is the order of values in a row, so moving or resizing a part shifts all that
// follow. The three positions below must then be changed too: ten triples put the alpha at 30, and
// five more triples after it put the first particle colour at 31 + 15 = 46.
constexpr Part kParts[] = {
    {"PrimaryColor", 3},         {"SecondaryColor", 3},       {"GuiLightColor", 3},
    {"GuiLightAltColor", 3},     {"GuiMidColor", 3},          {"GuiMidAltColor", 3},
    {"GuiDarkColor", 3},         {"GuiButtonTextColor", 3},   {"GuiRevealColor", 3},
    {"GuiOverlayColor", 3},      {"GuiOverlayAlpha", 1},      {"EnergyHighColor", 3},
    {"EnergyColor", 3},          {"EnergyLowColor", 3},       {"PickupDiffuseColor", 3},
    {"PickupRimColor", 3},       {"PickupParticleColor1", 3}, {"PickupParticleColor2", 3},
    {"PickupParticleColor3", 3}, {"PickupParticleColor4", 3}, {"PickupParticleColor5", 3},
    {"BallDiffuseColor", 3},     {"BallSpecularColor", 3},    {"BallSpecularAltColor", 3},
    {"FadeColor", 3},            {"FogColor", 3},             {"EnemyColor", 3},
    {"Specular", 1},             {"Gloss", 1},                {"FogStart", 1},
    {"FogEnd", 1},
};
constexpr int32_t kAlphaAt = 30;          // 0-based value positions
constexpr int32_t kParticleWhiteAt = 46;  // the first pickup particle colour
constexpr int32_t kTailAt = 79;           // specular, gloss, fog start, fog end

int32_t PartStart(int32_t part) {
    int32_t at = 0;
    for (int32_t i = 0; i < part; ++i) {
        at += kParts[i].count;
    }
    return at;
}

// Every colour triple but the first pickup particle colour, which stays white.
std::vector<int32_t> TurnedColourStarts() {
    std::vector<int32_t> starts;
    for (int32_t p = 0; p < static_cast<int32_t>(std::size(kParts)); ++p) {
        const int32_t at = PartStart(p);
        // A count of 3 tells a colour from a single number, so the overlay alpha and the four tail
        // values are never treated as hues.
        if (kParts[p].count == 3 && at != kParticleWhiteAt) {
            starts.push_back(at);
        }
    }
    return starts;
}

// A linear congruential generator whose modulus of 2^32 is the wraparound of the unsigned state. A
// given seed repeats the same run of numbers, and an extra or moved draw changes everything drawn
// after it.
class Lcg {
public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_;
    }
    // Dividing by 2^32 keeps the result in [0, 1): the largest draw, 4294967295, still gives less
    // than 1.
    double Unit() { return static_cast<double>(Next()) / 4294967296.0; }
    template <class T>
    void Shuffle(std::vector<T>& items) {
        // Runs from the last item down to index 1, swapping each with one at or before it. Three
        // items take two draws; an empty or single-item list takes none, as the test fails before
        // the wrapped index is used.
        for (size_t i = items.size(); i-- > 1;) {
            const size_t j = Next() % (i + 1);
            std::swap(items[i], items[j]);
        }
    }

private:
    uint32_t state_;
};

// The remainder with the sign of the divisor (1), as the hue circle needs.
double Wrap1(double value) {
    // fmod keeps the sign of its first argument, so -0.25 stays -0.25 and needs the added 1 to
    // become 0.75.
    double r = std::fmod(value, 1.0);
    if (r < 0.0) {
        r += 1.0;
    }
    // Turns a negative zero into a plain zero.
    return r == 0.0 ? 0.0 : r;
}

std::array<double, 3> RgbToHsv(double r, double g, double b) {
    const double maxc = std::max({r, g, b});
    const double minc = std::min({r, g, b});
    // Greys leave here with hue and saturation 0. This also keeps the divisions below away from a
    // zero range and, for black, a zero maximum.
    if (minc == maxc) {
        return {0.0, 0.0, maxc};
    }
    const double range = maxc - minc;
    const double s = range / maxc;
    const double rc = (maxc - r) / range;
    const double gc = (maxc - g) / range;
    const double bc = (maxc - b) / range;
    double h = 0.0;
    if (r == maxc) {
        // Can be negative when blue exceeds green: (1, 0, 0.5) gives 0.5 - 1 = -0.5, and Wrap1
        // turns -0.5 / 6 into about 0.917.
        h = bc - gc;
    } else if (g == maxc) {
        h = 2.0 + rc - bc;
    } else {
        h = 4.0 + gc - rc;
    }
    return {Wrap1(h / 6.0), s, maxc};
}

std::array<double, 3> HsvToRgb(double h, double s, double v) {
    if (s == 0.0) {
        return {v, v, v};
    }
    // The whole part picks one of six sectors of the hue circle and f is the position inside it.
    // Hue 0.25 gives 1.5, so sector 1 with f = 0.5: green is at full value and red is halfway
    // down.
    const int64_t i = static_cast<int64_t>(h * 6.0);  // h is in [0, 1)
    const double f = h * 6.0 - static_cast<double>(i);
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    switch (i % 6) {
        case 0: return {v, t, p};
        case 1: return {q, v, p};
        case 2: return {p, v, t};
        case 3: return {p, q, v};
        case 4: return {t, p, v};
        default: return {v, p, q};
    }
}

// Round half to even, as the colour table was first made with.
double RoundEven(double value) {
    // nearbyint follows the current rounding mode, which by default sends ties to the even
    // neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return std::nearbyint(value);
}

// `value` rounded to `decimals` places through its exact decimal expansion.
double RoundDecimals(double value, int32_t decimals) {
    char text[64];
    // Going through text avoids the extra rounding error of scaling by a power of ten. 1.005 is
    // stored slightly below its written value, so two decimals give 1.00.
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return std::strtod(text, nullptr);
}

// Takes exactly three draws per set, in the order mix, turn, alpha. The result starts as a copy of
// the first base, so the tail values are that base's until DeriveColourSets overwrites them.
ColourValues Derive(int32_t index, const std::vector<const ColourValues*>& bases, const ColourInputs& in,
                    Lcg& rng) {
    const size_t n = bases.size();
    // The index is read as two digits in base n, which walks through the pairs of bases. With
    // three bases, index 5 pairs base 2 with base 1, while index 4 pairs base 1 with itself, so
    // that only the hue turn changes it.
    const ColourValues& a = *bases[static_cast<size_t>(index) % n];
    const ColourValues& b = *bases[(static_cast<size_t>(index) / n) % n];
    const double mix = in.mixMin + in.mixSpan * rng.Unit();
    // One turn serves the whole set, so its colours keep their hue distances from each other.
    const double turn = rng.Unit();
    ColourValues values = a;
    for (const int32_t at : TurnedColourStarts()) {
        std::array<double, 3> rgb{};
        for (int32_t k = 0; k < 3; ++k) {
            // A mix of 0 keeps the first base and 1 takes the second; dividing by 255 brings the
            // channels to the 0 to 1 scale of the hue functions.
            rgb[static_cast<size_t>(k)] = (a[static_cast<size_t>(at + k)] * (1.0 - mix) + b[static_cast<size_t>(at + k)] * mix) / 255.0;
        }
        const auto hsv = RgbToHsv(rgb[0], rgb[1], rgb[2]);
        const auto turned = HsvToRgb(Wrap1(hsv[0] + turn), hsv[1], hsv[2]);
        for (int32_t k = 0; k < 3; ++k) {
            values[static_cast<size_t>(at + k)] = std::clamp(RoundEven(turned[static_cast<size_t>(k)] * 255.0), 0.0, 255.0);
        }
    }
    for (int32_t k = 0; k < 3; ++k) {
        values[static_cast<size_t>(kParticleWhiteAt + k)] = 255.0;
    }
    values[kAlphaAt] = RoundDecimals(in.alphaMin + in.alphaSpan * rng.Unit(), in.alphaDecimals);
    return values;
}

template <class T>
std::vector<T> Filled(std::vector<T> list, const std::optional<T>& fill, size_t wanted, const char* quantity) {
    // Too many values is an error even when a fill exists, because some would never be dealt. Too
    // few is an error only without a fill: three values for five sets get the fill twice.
    if (list.size() > wanted || (list.size() < wanted && !fill)) {
        throw ContentError("content/colours/tails.csv", 0,
                           std::string(quantity) + " deals " + std::to_string(list.size()) + " values to " +
                               std::to_string(wanted) + " sets");
    }
    list.resize(wanted, fill.value_or(T{}));
    return list;
}

}  // namespace

// Each row gives one part of one set, in any order. The values land at the part's place in the
// row, and completeness can be judged only after the last row.
void ReadGivenSets(const DataFile& file, ColourInputs& into) {
    std::map<int32_t, std::set<std::string>> seen;
    std::map<int32_t, int32_t> firstLine;
    for (const DataFile::Row& row : file.Rows()) {
        const int32_t set = row.Int("set");
        if (set < 0 || set >= kColourSetCount) {
            row.Fail("set " + std::to_string(set) + " is not a theme index 0 to 74");
        }
        const std::string& name = row.Text("part");
        const auto part = std::find_if(std::begin(kParts), std::end(kParts), [&](const Part& p) { return name == p.name; });
        if (part == std::end(kParts)) {
            row.Fail("\"" + name + "\" is not a part of a colour set");
        }
        if (!seen[set].insert(name).second) {
            row.Fail("set " + std::to_string(set) + " names \"" + name + "\" twice");
        }
        // Keeps the line where the set first appears, for the error about missing parts.
        firstLine.try_emplace(set, row.line());
        const std::vector<double> values = Numbers(row, "values");
        if (static_cast<int32_t>(values.size()) != part->count) {
            row.Fail("\"" + name + "\" takes " + std::to_string(part->count) + " values, not " +
                     std::to_string(values.size()));
        }
        // Only colours are held to whole numbers from 0 to 255; the alpha, specular, gloss and fog
        // values may have fractions.
        if (part->count == 3) {
            for (const double v : values) {
                if (v < 0.0 || v > 255.0 || std::floor(v) != v) {
                    row.Fail("a colour value is a whole number 0 to 255");
                }
            }
        }
        const int32_t at = PartStart(static_cast<int32_t>(part - std::begin(kParts)));
        ColourValues& target = into.given[set];
        std::copy(values.begin(), values.end(), target.begin() + at);
    }
    for (const auto& [set, names] : seen) {
        // Unknown and repeated names were refused above, so an equal count means that every part
        // is there.
        if (names.size() != std::size(kParts)) {
            file.Fail(firstLine[set], "set " + std::to_string(set) + " names " + std::to_string(names.size()) +
                                          " of the " + std::to_string(std::size(kParts)) + " parts");
        }
    }
    // Derive takes indices modulo the number of given sets, so at least one must exist.
    if (into.given.empty()) {
        file.Fail(0, "no set is given");
    }
}

// The settings may come in any order, but each must appear exactly once: a repeat fails at its
// row, and a missing one fails after the loop.
void ReadDerivation(const DataFile& file, ColourInputs& into) {
    std::set<std::string> seen;
    for (const DataFile::Row& row : file.Rows()) {
        const std::string& name = row.Text("setting");
        if (!seen.insert(name).second) {
            row.Fail("\"" + name + "\" is set twice");
        }
        if (name == "seed") {
            const int32_t seed = row.Int("value");
            if (seed < 0) {
                row.Fail("the seed is a number 0 to 2147483647");
            }
            into.seed = static_cast<uint32_t>(seed);
        } else if (name == "alphaDecimals") {
            into.alphaDecimals = row.Int("value");
            if (into.alphaDecimals < 0 || into.alphaDecimals > 6) {
                row.Fail("alphaDecimals is 0 to 6");
            }
        } else if (name == "mixMin" || name == "mixSpan" || name == "alphaMin" || name == "alphaSpan") {
            const std::vector<double> v = Numbers(row, "value");
            if (v.size() != 1 || v[0] < 0.0 || v[0] > 1.0) {
                row.Fail("\"" + name + "\" is one number 0 to 1");
            }
            (name == "mixMin" ? into.mixMin : name == "mixSpan" ? into.mixSpan : name == "alphaMin" ? into.alphaMin : into.alphaSpan) = v[0];
        } else {
            row.Fail("\"" + name + "\" is not a derivation setting");
        }
    }
    for (const char* needed : {"seed", "mixMin", "mixSpan", "alphaMin", "alphaSpan", "alphaDecimals"}) {
        if (!seen.contains(needed)) {
            file.Fail(0, std::string("the setting \"") + needed + "\" is missing");
        }
    }
}

void ReadCopies(const DataFile& file, ColourInputs& into) {
    std::set<int32_t> used;
    for (const DataFile::Row& row : file.Rows()) {
        ColourInputs::Copy copy{row.Int("copy"), row.Int("original"), {}};
        for (const int32_t set : {copy.copy, copy.original}) {
            if (set < 0 || set >= kColourSetCount) {
                row.Fail("set " + std::to_string(set) + " is not a theme index 0 to 74");
            }
            // One set of used indices covers both columns, so a set belongs to at most one pair.
            // That rules out a copy of a copy and a set paired with itself, and lets
            // DeriveColourSets fill the copies in any order.
            if (!used.insert(set).second) {
                row.Fail("set " + std::to_string(set) + " is in two pairs");
            }
        }
        // Same order as the last four values of a row, because the tail is later copied there as a
        // block.
        const char* columns[4] = {"specular", "gloss", "fogStart", "fogEnd"};
        for (size_t k = 0; k < 4; ++k) {
            const std::vector<double> v = Numbers(row, columns[k]);
            if (v.size() != 1) {
                row.Fail(std::string(columns[k]) + " is one number");
            }
            copy.tail[k] = v[0];
        }
        into.copies.push_back(copy);
    }
}

// Collects the values to be dealt to the sets outside the given ones and the pairs. A row of two
// values with times 3 adds six entries; a "*" row stores a single value that pads the list to the
// needed length.
void ReadTails(const DataFile& file, ColourInputs& into) {
    std::set<std::string> filled;
    for (const DataFile::Row& row : file.Rows()) {
        const std::string& quantity = row.Text("quantity");
        if (quantity != "fog" && quantity != "specular" && quantity != "gloss") {
            row.Fail("\"" + quantity + "\" is not fog, specular or gloss");
        }
        // Any row of the same quantity after its "*" row fails, a second "*" row included; rows of
        // the other quantities may still follow.
        if (filled.contains(quantity)) {
            row.Fail("a \"*\" row of " + quantity + " must come last");
        }
        const std::string& times = row.Text("times");
        const bool fill = times == "*";
        const int32_t repeat = fill ? 1 : row.Int("times");
        if (repeat < 1) {
            row.Fail("times is 1 or more, or \"*\"");
        }
        const std::vector<std::string> items = Words(row.Text("values"));
        if (items.empty() || (fill && items.size() != 1)) {
            row.Fail(fill ? "a \"*\" row deals one value" : "no values");
        }
        for (int32_t r = 0; r < repeat; ++r) {
            for (const std::string& item : items) {
                if (quantity == "fog") {
                    const size_t slash = item.find('/');
                    // A fog item is written start/end, such as 20/60. Without a slash both halves
                    // stay empty and the item is refused; equal ends are accepted.
                    const auto start = slash == std::string::npos ? std::nullopt : ParseNumber(item.substr(0, slash));
                    const auto end = slash == std::string::npos ? std::nullopt : ParseNumber(item.substr(slash + 1));
                    if (!start || !end || *start > *end) {
                        row.Fail("\"" + item + "\" is not a fog range start/end");
                    }
                    if (fill) {
                        into.fogFill.emplace(*start, *end);
                    } else {
                        into.fog.emplace_back(*start, *end);
                    }
                } else {
                    const auto value = ParseNumber(item);
                    if (!value) {
                        row.Fail("\"" + item + "\" is not a number");
                    }
                    auto& list = quantity == "specular" ? into.specular : into.gloss;
                    auto& fillValue = quantity == "specular" ? into.specularFill : into.glossFill;
                    if (fill) {
                        fillValue.emplace(*value);
                    } else {
                        list.push_back(*value);
                    }
                }
            }
        }
        if (fill) {
            filled.insert(quantity);
        }
    }
}

// The steps build on each other: bases first, then derived colours, tails, and copies last. It
// expects the inputs as the Read functions leave them, with at least one given set and no set in
// two pairs.
std::vector<ColourValues> DeriveColourSets(const ColourInputs& in) {
    std::vector<std::optional<ColourValues>> sets(kColourSetCount);
    std::set<int32_t> copies, originals;
    for (const auto& c : in.copies) {
        if (in.given.contains(c.copy) || in.given.contains(c.original)) {
            throw ContentError("content/colours/copies.csv", 0, "a given set cannot be a copy or an original");
        }
        copies.insert(c.copy);
        originals.insert(c.original);
    }
    std::vector<const ColourValues*> bases;
    // The map runs in ascending theme index, which fixes the order of the bases and so which pair
    // Derive picks. The pointers stay valid because the inputs are not changed.
    for (const auto& [index, values] : in.given) {
        bases.push_back(&values);
        sets[static_cast<size_t>(index)] = values;
    }
    Lcg rng(in.seed);
    // Ascending order matters because each derived set uses up draws. Given sets and copies use
    // none, so adding one changes the random values of the sets after it.
    for (int32_t i = 0; i < kColourSetCount; ++i) {
        if (!in.given.contains(i) && !copies.contains(i)) {
            sets[static_cast<size_t>(i)] = Derive(i, bases, in, rng);
        }
    }
    for (const auto& c : in.copies) {
        // An original is neither given nor a copy, so the loop above has already filled it and the
        // dereference is valid.
        std::copy(c.tail.begin(), c.tail.end(), sets[static_cast<size_t>(c.original)]->begin() + kTailAt);
    }
    std::vector<int32_t> free;
    for (int32_t i = 0; i < kColourSetCount; ++i) {
        // These sets get their tails from the dealt lists. With 3 given sets and 4 pairs, 75 - 3 -
        // 8 = 64 remain, and each list must come to that length.
        if (!in.given.contains(i) && !copies.contains(i) && !originals.contains(i)) {
            free.push_back(i);
        }
    }
    auto fog = Filled(in.fog, in.fogFill, free.size(), "fog");
    auto specular = Filled(in.specular, in.specularFill, free.size(), "specular");
    auto gloss = Filled(in.gloss, in.glossFill, free.size(), "gloss");
    // The shuffles come after all the colour draws, so editing the tail lists leaves the colours
    // alone. The three lists have equal length and use equally many draws, so new values in one do
    // not reorder another.
    rng.Shuffle(fog);
    rng.Shuffle(specular);
    rng.Shuffle(gloss);
    for (size_t k = 0; k < free.size(); ++k) {
        ColourValues& set = *sets[static_cast<size_t>(free[k])];
        set[kTailAt] = specular[k];
        set[kTailAt + 1] = gloss[k];
        set[kTailAt + 2] = fog[k].first;
        set[kTailAt + 3] = fog[k].second;
    }
    // Comes last so that the copy receives the original's finished colours together with its tail.
    for (const auto& c : in.copies) {
        sets[static_cast<size_t>(c.copy)] = sets[static_cast<size_t>(c.original)];
    }
    std::vector<ColourValues> out;
    out.reserve(sets.size());
    for (auto& set : sets) {
        // Every entry is filled by now, as given, derived or copied, so none of these dereferences
        // meets an empty optional.
        out.push_back(*set);
    }
    return out;
}

// Gives the three channels on the 0 to 255 scale. An unknown name and a single-number part such as
// FogStart both give nullopt.
std::optional<std::array<double, 3>> PartColour(const ColourValues& set, std::string_view part) {
    for (int32_t p = 0; p < static_cast<int32_t>(std::size(kParts)); ++p) {
        if (part == kParts[p].name && kParts[p].count == 3) {
            const int32_t at = PartStart(p);
            return std::array<double, 3>{set[at], set[at + 1], set[at + 2]};
        }
    }
    return std::nullopt;
}

std::string FormatColourSets(const std::vector<ColourValues>& sets) {
    std::string text =
        "# The 75 world colour sets by theme index: the index, then 83 values in the order\n"
        "# page colours (10 x rgb), overlay alpha, energy high, energy, energy low, pickup\n"
        "# diffuse, pickup rim, five pickup particle colours, ball diffuse, ball specular,\n"
        "# ball specular alt, fade, fog, enemy (each rgb), specular, gloss, fog start, fog end.\n"
        "# Generated from data/content/colours; sets 0, 1 and 74 are the designers' own.\n";
    for (size_t i = 0; i < sets.size(); ++i) {
        text += std::to_string(i);
        for (const double v : sets[i]) {
            char value[32];
            // %g writes up to six significant digits and drops trailing zeros, so 255.0 appears as
            // 255 and 0.850 as 0.85.
            std::snprintf(value, sizeof value, " %g", v);
            text += value;
        }
        text += '\n';
    }
    return text;
}

}  // namespace contentgen::media
