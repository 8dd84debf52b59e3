/*
 * Turns the text of the world table into two parallel vectors, one of worlds and one of their
 * theme lists, and supplies a replacement when that fails. Parse goes through the text line by
 * line and uses expectThemes to switch between a world line, handed to ParseWorld, and a themes
 * line, whose entries go to ParseTheme and on to ParseFlags. The first error ends the parse,
 * passed up through a string to which Parse adds the line number. LoadBuiltIn logs that string and
 * returns Fallback's table, so its caller gets kWorldCount worlds either way.
 */
#include "level/track/WorldTable.h"

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"

namespace game {
namespace {

// Narrows the view without copying, so the result still points into the caller's text. A carriage
// return is dropped at the end only, which lets lines ending in CR LF parse like those ending in
// LF; a text of nothing but blanks comes out empty.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Yields at least one part, since an empty text gives one empty part. Empty parts are kept: "a;b;"
// gives "a", "b" and "", so a trailing ";" in a themes line ends as a malformed entry. The parts
// are views, valid only as long as the text behind them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.push_back(
            Trim(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start)));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// substr clamps its length, so a text shorter than the prefix compares as unequal instead of being
// read past its end.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

struct Flags {
    bool trees = false, towers = false, altGround = false, pyramids = false, palmTrees = false,
         hammers = false, slashers = false, buildings = false, floodLights = false, filmGrain = false,
         greenMonitor = false, colorMonitor = false, altPalmTrees = false, teslas = false, retro = false;
};

// On failure the flags read so far stay set, so a caller must discard them, as ParseTheme does. A
// blank between letters counts as an unknown letter.
bool ParseFlags(std::string_view letters, Flags& flags, std::string& error) {
    for (char letter : letters) {
        bool* flag = nullptr;
        switch (letter) {
            case 'T':
                flag = &flags.trees;
                break;
            case 'W':
                flag = &flags.towers;
                break;
            case 'G':
                flag = &flags.altGround;
                break;
            case 'Y':
                flag = &flags.pyramids;
                break;
            case 'P':
                flag = &flags.palmTrees;
                break;
            case 'H':
                flag = &flags.hammers;
                break;
            case 'S':
                flag = &flags.slashers;
                break;
            case 'B':
                flag = &flags.buildings;
                break;
            case 'F':
                flag = &flags.floodLights;
                break;
            case 'N':
                flag = &flags.filmGrain;
                break;
            case 'M':
                flag = &flags.greenMonitor;
                break;
            case 'C':
                flag = &flags.colorMonitor;
                break;
            case 'A':
                flag = &flags.altPalmTrees;
                break;
            case 'E':
                flag = &flags.teslas;
                break;
            case 'R':
                flag = &flags.retro;
                break;
            default:
                break;
        }
        // A flag that is already true means its letter came before, so "TTH" fails at the second
        // T.
        if (flag == nullptr || *flag) {
            error = std::string("unknown or repeated flag letter '") + letter + "'";
            return false;
        }
        *flag = true;
    }
    // Equal values mean that both letters are present or both are absent. Theme receives the
    // slashers flag alone and derives hammers as its opposite, so either case would otherwise be
    // lost without a word.
    if (flags.hammers == flags.slashers) {
        error = "an entry names neither or both of H and S";
        return false;
    }
    return true;
}

// "<number> at <distance> <letters>"
std::optional<LevelDesigner::Theme> ParseTheme(std::string_view entry, std::string& error) {
    // Take "3 at 120 TWH": the number is 3, the rest after the four characters of " at " is "120
    // TWH", and its first blank parts the distance 120 from the letters.
    const size_t at = entry.find(" at ");
    if (at == std::string_view::npos) {
        error = "a theme entry lacks \" at \"";
        return std::nullopt;
    }
    int32_t number = 0;
    if (!engine::TryParseInt(entry.substr(0, at), number) || number < 1) {
        error = "a theme number is not a whole number from 1";
        return std::nullopt;
    }
    const std::string_view rest = Trim(entry.substr(at + 4));
    const size_t blank = rest.find(' ');
    int32_t distance = 0;
    // The missing blank is tested first because the substr calls here and below rely on a valid
    // position. An entry without letters, such as "3 at 120", is turned down here.
    if (blank == std::string_view::npos || !engine::TryParseInt(rest.substr(0, blank), distance) ||
        distance < 0) {
        error = "a theme distance is not a whole number of 0 or more followed by its flags";
        return std::nullopt;
    }
    Flags f;
    if (!ParseFlags(Trim(rest.substr(blank + 1)), f, error)) {
        return std::nullopt;
    }
    // The arguments follow the constructor's order, not that of Flags: slashers come right after
    // palm trees, and the two monitor flags come last. They are all bool, so a swapped pair would
    // still compile.
    return LevelDesigner::Theme(distance, number, 1.0f, f.trees, f.towers, f.altGround, f.pyramids,
                                f.palmTrees, f.slashers, f.buildings, f.floodLights, f.filmGrain,
                                f.altPalmTrees, f.teslas, f.retro, f.greenMonitor, f.colorMonitor);
}

// The line must carry its own number as well as stand in the right place, so a left out, doubled
// or misplaced world is reported instead of shifting the worlds after it.
std::optional<LevelDesigner::WorldData> ParseWorld(std::string_view fields, int32_t expectedWorld,
                                                   std::string& error) {
    const std::vector<std::string_view> parts = Split(fields, ',');
    int32_t world = 0;
    int32_t goalLength = 0;
    float values[4] = {};
    bool ok = parts.size() == 6 && engine::TryParseInt(parts[0], world) &&
              engine::TryParseInt(parts[1], goalLength);
    // The size check in ok comes before any indexing, and ok in the loop condition stops at the
    // first bad number. The values fill from parts[2] to parts[5].
    for (size_t i = 0; ok && i < 4; ++i) {
        ok = engine::TryParseFloat(parts[i + 2], values[i]);
    }
    if (!ok) {
        error = "a world line is not six comma-separated numbers";
        return std::nullopt;
    }
    if (world != expectedWorld) {
        error = "world " + std::to_string(world) + " stands where world " + std::to_string(expectedWorld) +
                " belongs";
        return std::nullopt;
    }
    return LevelDesigner::WorldData(std::to_string(world), goalLength, values[0], values[1], values[2],
                                    values[3]);
}

}  // namespace

std::optional<WorldTable> WorldTable::Parse(std::string_view text, std::string& error) {
    WorldTable table;
    int32_t lineNumber = 0;
    bool expectThemes = false;
    for (std::string_view line : Split(text, '\n')) {
        ++lineNumber;
        // Skipped lines leave expectThemes alone, so blank lines and comments may also stand
        // between a world and its themes. They still count towards lineNumber, which keeps error
        // messages true to the text.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::string lineError;
        if (!expectThemes && StartsWith(line, "world ")) {
            const int32_t expected = static_cast<int32_t>(table.worlds.size()) + 1;
            auto world = ParseWorld(line.substr(6), expected, lineError);
            if (world.has_value()) {
                table.worlds.push_back(std::move(*world));
                expectThemes = true;
                continue;
            }
        } else if (expectThemes && StartsWith(line, "themes ")) {
            const std::string_view entries = Trim(line.substr(7));
            // The world was pushed by the line before, so the size is the number of the world
            // these themes belong to. For another world "level" is read as an ordinary entry and
            // fails for lack of " at ".
            if (entries == "level" && table.worlds.size() == 37) {  // only world 37 builds its own list
                table.themes.emplace_back(static_cast<int32_t>(table.worlds.size()));
                expectThemes = false;
                continue;
            }
            std::vector<LevelDesigner::Theme> themes;
            for (std::string_view entry : Split(entries, ';')) {
                auto theme = ParseTheme(entry, lineError);
                if (!theme.has_value()) {
                    break;
                }
                themes.push_back(*theme);
            }
            // An empty lineError means that the whole list parsed, and Split gave at least one
            // entry, so front() exists. The first theme applies from the start without its
            // distance being tested, so another value than 0 would have no effect.
            if (lineError.empty() && themes.front().Distance != 0) {
                lineError = "the first theme does not begin at distance 0";
            }
            if (lineError.empty()) {
                table.themes.emplace_back(std::move(themes));
                expectThemes = false;
                continue;
            }
        } else {
            lineError =
                expectThemes ? "a \"themes\" line must follow each world line" : "expected a \"world\" line";
        }
        error = "line " + std::to_string(lineNumber) + ": " + lineError;
        return std::nullopt;
    }
    // expectThemes is still true when the text ends after a world line, which would leave themes
    // one shorter than worlds.
    if (expectThemes || table.worlds.size() != static_cast<size_t>(kWorldCount)) {
        error = "the table holds " + std::to_string(table.worlds.size()) + " complete worlds instead of " +
                std::to_string(kWorldCount);
        return std::nullopt;
    }
    return table;
}

WorldTable WorldTable::LoadBuiltIn() {
    const auto asset = engine::Resources::Load<engine::TextAsset>(LevelDesigner::kWorldTablePath);
    // This text stands if there is no asset; a failing Parse overwrites it with its own message.
    std::string error = "the asset is missing";
    if (asset) {
        auto table = Parse(asset->text(), error);
        if (table.has_value()) {
            return std::move(*table);
        }
    }
    engine::Debug::LogError(std::string("Level Designer: Error: the built-in world table '") +
                            LevelDesigner::kWorldTablePath + "' could not be read (" + error +
                            "); every world is endless");
    return Fallback();
}

// Keeps the shape of a parsed table, with kWorldCount entries in both vectors, so indexing by
// world works the same. The single theme starts at distance 0 and, with the default flags, has
// hammers.
WorldTable WorldTable::Fallback() {
    WorldTable table;
    for (int32_t world = 1; world <= kWorldCount; ++world) {
        table.worlds.emplace_back(std::to_string(world));
        table.themes.emplace_back(std::vector<LevelDesigner::Theme>{LevelDesigner::Theme(0, 1, 1.0f)});
    }
    return table;
}

}  // namespace game
