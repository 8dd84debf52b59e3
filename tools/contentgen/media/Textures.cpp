/*
 * Turns the texture, sprite and material lists into JSON assets: solid pictures, one atlas with
 * its picture, and the materials object's template. Number ranges in a row are spread out by
 * Expand, and each resulting path or name is checked before it is used. Colours are eight hex
 * digits, either given, taken from the world colour sets or hashed from the name. WriteTextures
 * reads the textures before the material lists, which may name only those; the atlas goes its own
 * way, from NamedSprites to WriteAtlas.
 */
#include "contentgen/media/Textures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>

#include "contentgen/media/GameSheets.h"
#include "render/materials/MaterialManagerFields.h"
#include "tables/BallTables.h"

namespace contentgen::media {
namespace {

constexpr int32_t kCell = 64;      // one sprite's square cell in the atlas
constexpr int32_t kAtlasWidth = 1024;

// `{n}` in the pattern for each number first..last, or the pattern itself when both are empty.
std::vector<std::string> Expand(const DataFile::Row& row, const std::string& pattern) {
    // One number alone does not make a row single: it then counts as a range and both numbers are
    // read.
    const bool single = row.Text("first").empty() && row.Text("last").empty();
    const size_t at = pattern.find("{n}");
    if (single) {
        if (at != std::string::npos) {
            row.Fail("\"" + pattern + "\" has {n} but no first and last number");
        }
        return {pattern};
    }
    if (at == std::string::npos) {
        row.Fail("a range needs {n} in \"" + pattern + "\"");
    }
    const int32_t first = row.Int("first");
    const int32_t last = row.Int("last");
    // The span is bounded so that a mistyped number cannot flood the build; 0 to 1000 still passes
    // and gives 1001 entries.
    if (first < 0 || last < first || last - first > 1000) {
        row.Fail("the range " + std::to_string(first) + " to " + std::to_string(last) + " is not 0 <= first <= last");
    }
    std::vector<std::string> out;
    for (int32_t n = first; n <= last; ++n) {
        // The 3 is the length of "{n}". "World{n}/Sky" with 1 to 2 gives "World1/Sky" and
        // "World2/Sky"; a second {n} in the pattern would stay as it is.
        out.push_back(pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 3));
    }
    return out;
}

// The path gets an extension and is written below the output folder, so it must be relative and
// must not climb out. Any ".." is refused, even inside a name such as "a..b".
bool IsResourcePath(const std::string& path) {
    return !path.empty() && path.front() != '/' && path.back() != '/' && path.find("..") == std::string::npos &&
           path.find('\\') == std::string::npos;
}

bool IsColour(const std::string& text) {
    return text.size() == 8 && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
}

std::string Hex(const std::array<double, 3>& rgb) {
    // Eight digits and the closing zero. The clamp keeps each channel to two digits: {40, 127.6,
    // 300} becomes "2880FFFF", the last FF being the alpha.
    char text[9];
    const auto byte = [](double v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0, 255.0))); };
    std::snprintf(text, sizeof text, "%02X%02X%02XFF", byte(rgb[0]), byte(rgb[1]), byte(rgb[2]));
    return text;
}

// Gives 1 for anything up to 1; 192 becomes 256 and 256 stays 256.
int32_t RoundUpToPowerOfTwo(int32_t value) {
    int32_t p = 1;
    while (p < value) {
        p *= 2;
    }
    return p;
}

}  // namespace

std::string OwnColour(std::string_view name) {
    uint32_t hash = 2166136261u;  // FNV-1a
    // Taken as unsigned char so that bytes above 127 hash alike whether or not the platform's char
    // is signed.
    for (const unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    // Spread the last letters over every channel: "WorldTitle1" and "WorldTitle2" look apart.
    hash ^= hash >> 16;
    hash *= 0x85EBCA6Bu;
    hash ^= hash >> 13;
    hash *= 0xC2B2AE35u;
    hash ^= hash >> 16;
    // Mid-range channels, so that no placeholder reads as plain white or black.
    const auto channel = [hash](int shift) { return 40.0 + static_cast<double>((hash >> shift) & 0xFFu) * 176.0 / 255.0; };
    // Uses the low 24 bits of the hash, a byte for each channel. A byte of 0 gives 40 (28 in hex)
    // and 255 gives 216 (D8).
    return Hex({channel(0), channel(8), channel(16)});
}

namespace {

// The name's own colour, or, where another picture of the list has it already, the first free
// one of the name's numbered variants: every picture of the list stays its own.
std::string FreeOwnColour(const std::string& name, std::set<std::string>& taken) {
    std::string colour = OwnColour(name);
    // insert answers false for a colour already taken, so "Sky" goes on to "Sky#1", "Sky#2" and so
    // on. Which name keeps its plain colour depends on the order of the list, so reordering the
    // rows may change colours.
    for (int32_t variant = 1; !taken.insert(colour).second; ++variant) {
        colour = OwnColour(name + "#" + std::to_string(variant));
    }
    return colour;
}

}  // namespace

// Checks the size and the kind of colour once for the row, then makes one texture for each path
// the row expands to. `seen` and `ownColours` span the whole file, so repeats are caught across
// rows too.
std::vector<SolidTexture> ReadTextures(const DataFile& file, const std::vector<ColourValues>* worldSets) {
    std::vector<SolidTexture> textures;
    std::set<std::string> seen;
    std::set<std::string> ownColours;
    for (const DataFile::Row& row : file.Rows()) {
        const int32_t width = row.Int("width");
        const int32_t height = row.Int("height");
        if (width < 1 || height < 1 || width > 8192 || height > 8192) {
            row.Fail("a texture is 1 to 8192 pixels wide and high");
        }
        const std::string& colour = row.Text("colour");
        const bool own = colour == "own";
        // The set of zeros only serves to ask whether PartColour knows the name; its values are
        // not used. The real set is looked up for each path below.
        const bool fromSets = !IsColour(colour) && !own && PartColour(ColourValues{}, colour).has_value();
        if (!IsColour(colour) && !fromSets && !own) {
            row.Fail("\"" + colour + "\" is neither a colour RRGGBBAA, \"own\" nor a colour of the world colour sets");
        }
        if (fromSets && (row.Text("first").empty() || worldSets == nullptr)) {
            row.Fail("a colour of the world colour sets is taken by the set number: it needs a range and the sets");
        }
        const std::vector<std::string> paths = Expand(row, row.Text("path"));
        for (size_t i = 0; i < paths.size(); ++i) {
            const std::string& path = paths[i];
            if (!IsResourcePath(path)) {
                row.Fail("\"" + path + "\" is not a resource path below the resource folder");
            }
            if (!seen.insert(path).second) {
                row.Fail("\"" + path + "\" is listed twice");
            }
            // Kept apart from the other "own" colours only; a fixed colour or one from the sets
            // may still equal it.
            std::string shown = own ? FreeOwnColour(path, ownColours) : colour;
            if (fromSets) {
                // The path's place in the range gives its set: with first 3, the paths take sets
                // 3, 4 and 5. Expand has already refused a negative first, so the cast cannot
                // wrap.
                const size_t set = static_cast<size_t>(row.Int("first")) + i;
                if (set >= worldSets->size()) {
                    row.Fail("there is no world colour set " + std::to_string(set));
                }
                shown = Hex(*PartColour((*worldSets)[set], colour));
            }
            // Cell size 0 and no cell colours make a plain picture, for which TextureAsset leaves
            // "cells" out.
            textures.push_back({path, width, height, std::move(shown), 0, {}});
        }
    }
    return textures;
}

std::vector<std::string> ReadSpriteNames(const DataFile& file) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const DataFile::Row& row : file.Rows()) {
        for (std::string& name : Expand(row, row.Text("name"))) {
            if (name.empty()) {
                row.Fail("a sprite has a name");
            }
            // The set takes a copy, so the name can still be moved into the list afterwards.
            if (!seen.insert(name).second) {
                row.Fail("the sprite \"" + name + "\" is listed twice");
            }
            names.push_back(std::move(name));
        }
    }
    return names;
}

std::string TextureAsset(const SolidTexture& texture) {
    // The ordered JSON type keeps keys as inserted, so the same texture gives the same text in
    // every build.
    nlohmann::ordered_json json = {
        {"type", "Texture2D"}, {"width", texture.width}, {"height", texture.height}, {"color", texture.colour}};
    if (!texture.cellColours.empty()) {
        json["cells"] = {{"size", texture.cell}, {"colors", texture.cellColours}};
    }
    return json.dump() + "\n";
}

Atlas BuildAtlas(const std::vector<std::string>& names) {
    constexpr int32_t perRow = kAtlasWidth / kCell;
    // Rounds up to whole rows of 16 cells: 17 names give (17 + 15) / 16 = 2 rows. An empty list
    // still gets one row, so the picture has a height.
    const int32_t rows = std::max<int32_t>(1, (static_cast<int32_t>(names.size()) + perRow - 1) / perRow);
    // Three rows are 192 pixels and become 256; the spare space keeps the picture's white base
    // colour.
    const int32_t height = RoundUpToPowerOfTwo(rows * kCell);
    nlohmann::ordered_json sprites = nlohmann::ordered_json::array();
    std::set<std::string> seen;
    SolidTexture picture{kAtlasTexturePath, kAtlasWidth, height, "FFFFFFFF", kCell, {}};
    std::set<std::string> colours;
    for (size_t i = 0; i < names.size(); ++i) {
        // One colour goes in for each name, in order, so colour i belongs to sprite i and to cell
        // i below. Keep these in step, or sprites would show a neighbour's colour.
        picture.cellColours.push_back(FreeOwnColour(names[i], colours));
        if (!seen.insert(names[i]).second) {
            throw ContentError(kAtlasPath, 0, "the sprite \"" + names[i] + "\" is named twice");
        }
        const int32_t cell = static_cast<int32_t>(i);
        // Cell 17 lies in column 1 of row 1, so its x and y are both 64.
        sprites.push_back({{"name", names[i]},
                           {"x", (cell % perRow) * kCell},
                           {"y", (cell / perRow) * kCell},
                           {"width", kCell},
                           {"height", kCell}});
    }
    // One sprite a line, so that the atlas reads (and diffs) as a list.
    std::string json = "{\"type\": \"SpriteAtlas\", \"texture\": \"" + std::string(kAtlasTexturePath) +
                       "\", \"width\": " + std::to_string(kAtlasWidth) + ", \"height\": " + std::to_string(height) +
                       ",\n \"sprites\": [\n";
    for (size_t i = 0; i < sprites.size(); ++i) {
        // JSON allows no comma after the last element, hence the separate ending.
        json += "  " + sprites[i].dump() + (i + 1 < sprites.size() ? ",\n" : "\n");
    }
    json += " ]}\n";
    return {json, std::move(picture)};
}

// Builds the fields in three groups: the texture lists from the rows, then the shared materials,
// then the shaders. A list may name only textures in `known`, so a mistyped path stops the build
// here.
std::string MaterialsTemplate(const DataFile& lists, const std::vector<SolidTexture>& known) {
    std::set<std::string> paths;
    for (const SolidTexture& texture : known) {
        paths.insert(texture.path);
    }
    constexpr const char* kFields[] = {"WorldBallQuadTextures",  "WorldGeneralTextures",    "WorldFragileTextures",
                                       "WorldFragileActiveTextures", "WorldMoverTextures", "WorldMoverAutoTextures",
                                       "WorldEnemyTextures",     "WorldBackgroundTextures", "WorldShowTextures",
                                       "WorldThumbnailTextures"};
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (const DataFile::Row& row : lists.Rows()) {
        const std::string& field = row.Text("field");
        if (std::find(std::begin(kFields), std::end(kFields), field) == std::end(kFields)) {
            row.Fail("\"" + field + "\" is not a texture list of the materials object");
        }
        // Assigning a second list under the same name would silently replace the first, so it is
        // refused.
        if (fields.contains(field)) {
            row.Fail("\"" + field + "\" is listed twice");
        }
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const std::string& path : Expand(row, row.Text("texture"))) {
            if (!paths.contains(path)) {
                row.Fail("\"" + path + "\" is not a texture of textures.csv");
            }
            list.push_back(path);
        }
        fields[field] = std::move(list);
    }
    // The shared materials by their asset paths and the shaders by name: the same material
    // objects the object templates' renderers name.
    for (const auto& [field, material] : game::MaterialManagerFields::kMaterials) {
        fields[field] = game::MaterialManagerFields::MaterialPath(material);
    }
    for (const auto& [field, shader] : game::MaterialManagerFields::kShaders) {
        fields[field] = shader;
    }
    const nlohmann::ordered_json root = {
        {"type", "GameObject"},
        {"name", "MaterialManager"},
        {"components", nlohmann::ordered_json::array({{{"type", "MaterialManager"}, {"fields", fields}}})}};
    return root.dump(1) + "\n";
}

void WriteTextures(Context& context, const std::vector<ColourValues>& worldSets) {
    const std::vector<SolidTexture> textures = ReadTextures(*context.Data("content/media/textures.csv"), &worldSets);
    for (const SolidTexture& texture : textures) {
        context.Write(texture.path + ".json", TextureAsset(texture));
    }
    context.Write(std::string(kMaterialsTemplatePath) + ".prefab",
                  MaterialsTemplate(*context.Data("content/media/materials.csv"), textures));
}

// The listed sprites come first in their own order, then the ball icons not yet among them, which
// fixes each sprite's cell in the atlas.
std::vector<std::string> NamedSprites(Context& context) {
    std::vector<std::string> names = ReadSpriteNames(*context.Data("content/media/sprites.csv"));
    // Must stand before the table: the loader has to be in place while the table is built and
    // read, and it is taken out after the table is gone.
    const GameSheets sheets(context);
    const game::BallMessageTable balls;
    for (const game::BallMessageRow* row : balls.GetRows()) {
        const std::string& icon = row->GetCol6();
        // Several balls may share an icon, and BuildAtlas throws on a repeated name, so repeats
        // are dropped here; an empty icon is skipped.
        if (!icon.empty() && std::find(names.begin(), names.end(), icon) == names.end()) {
            names.push_back(icon);
        }
    }
    return names;
}

void WriteAtlas(Context& context, const std::vector<std::string>& names) {
    const Atlas atlas = BuildAtlas(names);
    context.Write(std::string(kAtlasPath) + ".json", atlas.json);
    context.Write(std::string(kAtlasTexturePath) + ".json", TextureAsset(atlas.texture));
}

}  // namespace contentgen::media
