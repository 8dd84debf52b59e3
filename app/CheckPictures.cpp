/*
 * Reports, row by row, pictures that cannot be found and pictures that come out as the same image
 * as an earlier one in their row. A row's list is split into entries, each entry is resolved by
 * its form to one or more pictures, and each picture is reduced to a text key describing its
 * content. Two pictures count as one image when their keys are equal, so the comparison works
 * across textures, sprites and materials, whatever their paths.
 */
#include "CheckPictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/assets/AssetJson.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Material.h"
#include "engine/ui/UISprite.h"
#include "tables/BallTables.h"

namespace check {
namespace {

using Json = nlohmann::json;

// What a picture shows, comparable with another's; empty when it is not there (`missing` says
// why).
struct Image {
    // Either this or `missing` is filled, not both. Keys begin with their kind (one colour,
    // pixels, cells, region), which keeps different kinds from matching by accident.
    std::string key;
    std::string missing;
};

std::string Upper(std::string text) {
    // The unsigned char parameter matters: std::toupper is undefined for negative values other
    // than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// Plain textures, uniform atlas regions and materials without a main texture share this key form,
// so they can equal each other; upper case makes "ff00aaff" and "FF00AAFF" one colour.
std::string Solid(const std::string& colour) {
    return "one colour " + Upper(colour);
}

// The texture stub's description, when the texture is one: its colour and its cells.
std::optional<Json> Stub(const engine::AssetSource& source) {
    if (source.extension != ".json") {
        return std::nullopt;
    }
    Json json = engine::AssetJson::Parse(source);
    // The object test has to come first, as value() throws on JSON that is not an object.
    if (!json.is_object() || json.value("type", "") != "Texture2D") {
        return std::nullopt;
    }
    return json;
}

Image TextureImage(const std::string& path) {
    const auto source = engine::Resources::ReadSource(path, engine::Texture2D::Extensions());
    if (!source) {
        return {"", "not there"};
    }
    const auto stub = Stub(*source);
    if (!stub) {
        // The file's own bytes are the key, so two copies of one picture under different paths
        // match.
        return {std::string("pixels ") + std::string(source->bytes.begin(), source->bytes.end()), ""};
    }
    if (!stub->contains("cells")) {
        return {Solid(stub->value("color", "FFFFFFFF")), ""};
    }
    // The whole description goes into the key, so cell textures match only when all their fields
    // agree. The order of fields in the file does not matter, since nlohmann::json keeps object
    // keys sorted.
    return {"cells " + stub->dump(), ""};
}

// The colour of each cell a rectangle covers, or the picture's colour outside its cells.
Image RegionImage(const std::string& texturePath, const engine::UIAtlas::Sprite& rect) {
    const auto source = engine::Resources::ReadSource(texturePath, engine::Texture2D::Extensions());
    if (!source) {
        return {"", "its atlas's picture " + texturePath + " is not there"};
    }
    const auto stub = Stub(*source);
    if (!stub) {
        // Without a description the pixels are not examined; the texture path and rectangle stand
        // in for them, so two sprites match only if they name the same region of the same texture.
        return {"region of " + texturePath + " at " + std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
                    std::to_string(rect.width) + "x" + std::to_string(rect.height),
                ""};
    }
    const std::string colour = stub->value("color", "FFFFFFFF");
    const Json none = Json::object();
    const Json& cells = stub->contains("cells") ? stub->at("cells") : none;
    const int32_t size = engine::AssetJson::Int(cells, "size", 0);
    const int32_t width = engine::AssetJson::Int(*stub, "width", 0);
    // Without a usable grid the whole picture is its one colour. This also protects the arithmetic
    // below: `size` is a divisor, and a width below it would give zero cells per row.
    if (size <= 0 || width < size || !cells.contains("colors") || !cells.at("colors").is_array()) {
        return {Solid(colour), ""};
    }
    const Json& colours = cells.at("colors");
    const int32_t perRow = width / size;
    std::vector<std::string> covered;
    // Walks the cells the rectangle touches, row by row, partly covered ones included. With size
    // 32, x 40 and width 50, it starts at column 1 and stops before column 3, as 96 is not below
    // 90, so columns 1 and 2 count. Columns past the grid are skipped; an index past the colour
    // list takes the picture's own colour.
    for (int32_t y = rect.y / size; y * size < rect.y + rect.height; ++y) {
        for (int32_t x = rect.x / size; x * size < rect.x + rect.width && x < perRow; ++x) {
            const size_t index = static_cast<size_t>(y * perRow + x);
            covered.push_back(index < colours.size() && colours[index].is_string() ? Upper(colours[index].get<std::string>())
                                                                                   : Upper(colour));
        }
    }
    // all_of is true for an empty list without calling the lambda, so front() is not reached there
    // and the picture's colour is used. A uniform region loses its size: a small and a large red
    // one are the same image.
    if (std::all_of(covered.begin(), covered.end(), [&](const std::string& c) { return c == covered.front(); })) {
        return {Solid(covered.empty() ? colour : covered.front()), ""};
    }
    // The size separates shapes whose colour lists read alike: with cells of 32, an aligned 64x32
    // and an aligned 32x64 both cover two cells. The texture path is left out, so equal regions of
    // different atlases match.
    std::string key = "cells " + std::to_string(rect.width) + "x" + std::to_string(rect.height);
    for (const std::string& c : covered) {
        key += " " + c;
    }
    return {key, ""};
}

Image SpriteImage(const std::string& atlasPath, const std::string& name) {
    const auto atlas = engine::Resources::Load<engine::UIAtlas>(atlasPath);
    if (atlas == nullptr) {
        return {"", "its atlas " + atlasPath + " is not there"};
    }
    const engine::UIAtlas::Sprite* sprite = atlas->GetSprite(name);
    if (sprite == nullptr) {
        return {"", "not in its atlas " + atlasPath};
    }
    // Two sprite names that point at equal regions get the same key, since the name does not enter
    // it.
    return RegionImage(atlas->texturePath(), *sprite);
}

Image MaterialImage(const std::string& path) {
    const auto source = engine::Resources::ReadSource(path, engine::Material::Extensions());
    if (!source) {
        return {"", "not there"};
    }
    const Json json = engine::AssetJson::Parse(*source);
    const Json none = Json::object();
    const Json& textures = json.is_object() && json.contains("textures") ? json.at("textures") : none;
    const std::string main = engine::AssetJson::String(textures, "_MainTex", "");
    // Only the main texture decides; other properties of the material are not compared. With none
    // named, the material counts as plain white.
    return main.empty() ? Image{Solid("FFFFFFFF"), ""} : TextureImage(main);
}

struct Picture {
    std::string name;  // as the row names it, with what it resolves to
    Image image;
};

// The object of that name in a template's tree, depth first.
const Json* FindObject(const Json& node, const std::string& name) {
    // The node itself is tested before its children, so the root can match too. The pointer
    // returned leads into the caller's tree and is valid only as long as that lives.
    if (node.value("name", "") == name) {
        return &node;
    }
    const auto children = node.find("children");
    if (children == node.end() || !children->is_array()) {
        return nullptr;
    }
    for (const Json& child : *children) {
        if (const Json* found = FindObject(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Takes "template>name", where the name is first sought as a list field on the root's components
// and only then as an object in the tree. Resolve calls this only for entries that contain the
// mark.
void TemplatePictures(const std::string& entry, std::vector<Picture>& out) {
    const size_t mark = entry.find('>');
    const std::string templatePath = entry.substr(0, mark);
    const std::string name = entry.substr(mark + 1);
    static constexpr std::array<std::string_view, 1> kTemplate = {".prefab"};
    const auto source = engine::Resources::ReadSource(templatePath, kTemplate);
    // A template that is not there becomes a null value, so it fails the object test below
    // together with one that parses to something else.
    const Json tree = source ? engine::AssetJson::Parse(*source) : Json();
    if (!tree.is_object()) {
        out.push_back({entry, {"", "no such template"}});
        return;
    }
    for (const Json& component : tree.value("components", Json::array())) {
        const Json none = Json::object();
        const Json& fields = component.contains("fields") ? component.at("fields") : none;
        // Each element of the list becomes a picture of its own, numbered from 0, and the return
        // keeps an object of the same name from being considered.
        if (fields.contains(name) && fields.at(name).is_array()) {
            int32_t index = 0;
            for (const Json& path : fields.at(name)) {
                const std::string texture = path.is_string() ? path.get<std::string>() : std::string();
                out.push_back({entry + "[" + std::to_string(index++) + "] (texture " + texture + ")", TextureImage(texture)});
            }
            return;
        }
    }
    const Json* object = FindObject(tree, name);
    if (object == nullptr) {
        out.push_back({entry, {"", "the template has no object or list of that name"}});
        return;
    }
    for (const Json& component : object->value("components", Json::array())) {
        const std::string type = component.value("type", "");
        const Json none = Json::object();
        const Json& fields = component.contains("fields") ? component.at("fields") : none;
        if (type == "UISprite") {
            const std::string sprite = engine::AssetJson::String(fields, "spriteName", "");
            const std::string atlas = engine::AssetJson::String(fields, "atlas", engine::UIAtlas::kGameAtlas);
            out.push_back({entry + " (sprite " + sprite + ")", SpriteImage(atlas, sprite)});
            return;
        }
        // A UITexture with no texture set is passed over, so a later component may still supply
        // the picture; if none does, the entry is reported as showing none.
        if (type == "UITexture" && !engine::AssetJson::String(fields, "texture", "").empty()) {
            const std::string texture = engine::AssetJson::String(fields, "texture", "");
            out.push_back({entry + " (texture " + texture + ")", TextureImage(texture)});
            return;
        }
    }
    out.push_back({entry, {"", "the object shows no picture of its own"}});
}

// The prefixes are tested before the '>' mark, so an entry starting with "sprite:" is a sprite
// name even if it contains one. What fits no other form is taken as a texture path.
void Resolve(const std::string& entry, std::vector<Picture>& out) {
    constexpr std::string_view kSprite = "sprite:";
    constexpr std::string_view kMaterial = "material:";
    constexpr std::string_view kBallIcons = "sheet:BallMessage.icon";
    if (entry.starts_with(kSprite)) {
        const std::string name = entry.substr(kSprite.size());
        out.push_back({"sprite " + name, SpriteImage(std::string(engine::UIAtlas::kGameAtlas), name)});
    } else if (entry.starts_with(kMaterial)) {
        const std::string path = entry.substr(kMaterial.size());
        out.push_back({"material " + path, MaterialImage(path)});
    } else if (entry == kBallIcons) {
        const game::BallMessageTable balls;
        // One entry yields a picture for each row of the table, so two balls sharing an icon are
        // reported as one image.
        for (const game::BallMessageRow* row : balls.GetRows()) {
            const std::string& icon = row->GetCol6();
            out.push_back({"the icon of ball " + std::to_string(row->GetCol3()) + " (sprite " + icon + ")",
                           SpriteImage(std::string(engine::UIAtlas::kGameAtlas), icon)});
        }
    } else if (entry.starts_with("sheet:")) {
        // Must stay after the exact comparison above, because that entry starts with "sheet:" too.
        out.push_back({entry, {"", "no such sheet column"}});
    } else if (entry.find('>') != std::string::npos) {
        TemplatePictures(entry, out);
    } else {
        out.push_back({"texture " + entry, TextureImage(entry)});
    }
}

// The row's entries, "{a-b}" expanded.
std::vector<std::string> Entries(std::string_view list) {
    std::vector<std::string> entries;
    while (!list.empty()) {
        const size_t end = list.find(';');
        const std::string entry(list.substr(0, end));
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
        const size_t open = entry.find('{');
        // Searching from the brace skips dashes earlier in the path: "a-b{1-3}" gives a-b1, a-b2
        // and a-b3.
        const size_t dash = entry.find('-', open);
        const size_t close = entry.find('}', open);
        int32_t first = 0;
        int32_t last = 0;
        if (open == std::string::npos || dash == std::string::npos || close == std::string::npos ||
            !engine::TryParseInt(entry.substr(open + 1, dash - open - 1), first) ||
            !engine::TryParseInt(entry.substr(dash + 1, close - dash - 1), last)) {
            // An entry without a well-formed number range is kept as written, braces included.
            entries.push_back(entry);
            continue;
        }
        // Both ends are included, and a range that runs backwards, such as {3-1}, adds nothing.
        // Only the first pair of braces is expanded.
        for (int32_t n = first; n <= last; ++n) {
            entries.push_back(entry.substr(0, open) + std::to_string(n) + entry.substr(close + 1));
        }
    }
    return entries;
}

}  // namespace

// Each row needs at least two fields: the list of pictures, and the text put in brackets at the
// end of a finding. Rows are judged separately, so an image may recur in another row.
void CheckPictures(const std::vector<std::vector<std::string>>& rows, const std::function<void(const std::string&)>& add) {
    for (const std::vector<std::string>& row : rows) {
        std::vector<Picture> pictures;
        for (const std::string& entry : Entries(row[0])) {
            Resolve(entry, pictures);
        }
        // Holds pointers into `pictures`, which is why that list is filled completely first:
        // growing it later could move its elements.
        std::vector<const Picture*> shown;
        for (const Picture& picture : pictures) {
            if (picture.image.key.empty()) {
                add("a picture a step chooses: " + picture.name + ": " + picture.image.missing + " (" + row[1] + ")");
                continue;
            }
            // Only the first picture of each image is kept, so when A, B and C are alike, B and C
            // are both reported against A.
            const auto same = std::find_if(shown.begin(), shown.end(),
                                           [&](const Picture* other) { return other->image.key == picture.image.key; });
            if (same != shown.end()) {
                add("a picture a step chooses: " + picture.name + " is one image with " + (*same)->name +
                    ", so the choice shows nothing (" + row[1] + ")");
                continue;
            }
            shown.push_back(&picture);
        }
    }
}

}  // namespace check
