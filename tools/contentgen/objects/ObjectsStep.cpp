/*
 * Turns the ball sheet and the child-list tables into template files, then writes the plain
 * materials and the sprite atlas the pages rely on. WriteObjects drives it: a seed function makes
 * a template's root, ChildList::Read hangs the table's rows below it, References checks its sounds
 * and renderers, and Dump makes the JSON. A page first goes through CompletePage, which names its
 * bare sprites and records its plain materials, so that the later checks find them. The pages
 * share one PageContent, and what it gathers is written after the last list is read.
 */
#include "contentgen/objects/ObjectsStep.h"

#include <fstream>
#include <optional>
#include <set>

#include "contentgen/media/Audio.h"
#include "contentgen/media/Textures.h"
#include "contentgen/objects/ObjectTree.h"
#include "render/materials/MaterialManagerFields.h"

namespace contentgen::objects {
namespace {

constexpr const char* kBallSheet = "tables/Balls_ballsTable.txt";

// Keeps empty fields, so a column's index stays the same in each row: "a\t\tb" gives "a", "", "b",
// a trailing tab gives a last empty field, and an empty line gives one empty field.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// "a/b/c" gives "c"; a path without a slash is returned whole.
std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Node Named(const std::string& name) {
    Node node;
    node.name = name;
    return node;
}

// `fields` carries the renderer's other settings; the material is set here last, so a "material"
// already in them would be replaced.
Node Drawn(const std::string& name, const char* renderer, game::MaterialName material,
           nlohmann::ordered_json fields = nlohmann::ordered_json::object()) {
    Node node = Named(name);
    fields["material"] = game::MaterialManagerFields::MaterialPath(material);
    node.components.push_back({{"type", renderer}, {"fields", std::move(fields)}});
    return node;
}

// The geometries show the shared ball materials, so the world colours and the shield's blink
// reach every ball model; the energy glow inside each takes the world's energy colours.
Node Geometry(const std::string& name, game::MaterialName material) {
    // The glow is a child of the geometry and not its sibling, so it belongs to that one geometry
    // and each of the three has its own.
    Node node = Drawn(name, "MeshRenderer", material);
    node.children.push_back(Drawn("InnerGlow", "MeshRenderer", game::MaterialName::BallInner));
    return node;
}

// Every ball model has the quad, the two polygon geometries, the fragments its death shows and
// the trail it leaves; per-type children that follow the active geometry sit below each of the
// three ("*geo").
Node BallSeed(const std::string& ballName) {
    // The names given here are also the paths that "*geo" expands to in WriteObjects; renaming a
    // group or a geometry means changing both places.
    Node root = Named(ballName);
    Node quad = Named("QuadGroup");
    quad.children.push_back(Geometry("BallQuad", game::MaterialName::BallQuad));
    Node geo = Named("GeoGroup");
    geo.children.push_back(Geometry("BallGeo_LowPoly", game::MaterialName::Ball));
    geo.children.push_back(Geometry("BallGeo_HighPoly", game::MaterialName::Ball));
    Node fragments = Named("FragmentsGroup");
    fragments.children.push_back(Drawn("Fragment0", "MeshRenderer", game::MaterialName::Ball));
    fragments.children.push_back(Drawn("Fragment1", "MeshRenderer", game::MaterialName::Ball));
    // Short and tapering, so that it streaks behind the rolling ball and stays a dot in the menus.
    Node trail = Drawn("Trail", "TrailRenderer", game::MaterialName::BallTrail,
                       {{"time", 0.3f}, {"startWidth", 0.6f}, {"endWidth", 0.0f}});
    // The list copies the finished nodes, so each group needs its children before this line; a
    // child added to `geo` afterwards would not reach the root.
    root.children = {quad, geo, fragments, trail};
    return root;
}

Node PathSeed(const std::string& path) {
    return Named(LastSegment(path));
}

// A page stands on a page panel of its own, unless its root row says it is an item.
Node PageSeed(const std::string& path) {
    Node root = Named(LastSegment(path));
    root.pagePanel.on = true;
    return root;
}

// The UI root: one UI unit a screen pixel, its first child the orthographic camera through
// which the toolkit routes touches, drawing over the scene's cameras.
Node UIRootTree() {
    Node root = Named("UI Root");
    root.components.push_back({{"type", "UIRoot"}});
    Node camera = Named("Camera");
    camera.components.push_back({{"type", "Camera"},
                                 {"fields",
                                  {{"orthographic", true},
                                   {"orthographicSize", 1.0f},
                                   {"nearClipPlane", -10.0f},
                                   {"farClipPlane", 10.0f},
                                   {"clearFlags", "Depth"},
                                   {"depth", 1.0f}}}});
    camera.components.push_back({{"type", "UICamera"}});
    root.children.push_back(std::move(camera));
    return root;
}

// Whether the path is a shared material's, as the materials object names them.
bool IsSharedMaterial(const std::string& path) {
    // Built on the first call and kept, since the check runs for each renderer of each template.
    static const std::set<std::string> shared = [] {
        std::set<std::string> paths;
        for (const auto& [field, name] : game::MaterialManagerFields::kMaterials) {
            paths.insert(game::MaterialManagerFields::MaterialPath(name));
        }
        return paths;
    }();
    return shared.contains(path);
}

// What a template's sounds and renderers may name: the media step's clips, the shared materials
// and the materials built in. As an asset import refuses a missing reference, a row that names
// anything else stops the build.
struct References {
    // Held by reference, because the clip table is read through it later; the context must outlive
    // this object.
    const Context& context;
    mutable std::optional<std::set<std::string>> clips;  // read when a sound first names one
    std::filesystem::path builtIn;
    // WriteObjects refreshes this after each completed page. The files themselves are written only
    // at the end, so a lookup on disk would not find them yet.
    std::set<std::string> made;  // the plain materials this step writes for the pages

    explicit References(const Context& from) : context(from), builtIn(from.dataDir() / "Resources") {}
    bool Clip(const std::string& path) const {
        // An empty optional means the table is unread, which differs from a table that was read
        // and lists no clips. This is why the member is mutable: filling it does not change what
        // the check answers.
        if (!clips) {
            clips.emplace();
            for (const media::Clip& clip : media::ReadClips(*context.Data("content/media/clips.csv"))) {
                clips->insert(clip.path);
            }
        }
        return clips->contains(path);
    }
    bool Material(const std::string& path) const {
        // The path has no extension; ".json" is added only for the lookup under the data
        // directory's Resources.
        return IsSharedMaterial(path) || made.contains(path) || std::filesystem::exists(builtIn / (path + ".json"));
    }

    void Check(const Node& node, const std::string& file) const {
        for (const auto& component : node.components) {
            const std::string type = component.value("type", "");
            const nlohmann::ordered_json fields = component.value("fields", nlohmann::ordered_json::object());
            // "clipAtPlay" is read from the component itself, beside "type", and not from its
            // "fields". A source that carries it is let through without a clip.
            if (type == "AudioSource" && !component.value("clipAtPlay", false)) {
                const std::string clip = fields.value("clip", "");
                if (clip.empty()) {
                    throw ContentError(file, node.line, "\"" + node.name + "\": a sound source names no clip");
                }
                if (!Clip(clip)) {
                    throw ContentError(file, node.line, "clip \"" + clip + "\" is not one of the clips");
                }
            }
            // The suffix covers MeshRenderer and TrailRenderer alike. A component with a
            // "materials" list is passed over; only the single "material" is checked.
            if (type.ends_with("Renderer") && !fields.contains("materials")) {
                const std::string material = fields.value("material", "");
                if (material.empty()) {
                    throw ContentError(file, node.line, "\"" + node.name + "\": a " + type + " names no material");
                }
                if (!Material(material)) {
                    throw ContentError(file, node.line, "material \"" + material + "\" is not there");
                }
            }
        }
        for (const Node& child : node.children) {
            Check(child, file);
        }
    }
};

std::string Dump(const Node& root, const std::string& file, const std::set<std::string>* sprites = nullptr) {
    return ToTemplateJson(root, file, sprites).dump(1) + "\n";
}

// The plain materials of the pages' renderers, made here where no shared one serves.
constexpr std::string_view kPlainMaterials = "UI/Materials/";

}  // namespace

// Finds its columns by header name, so their order in the sheet is free and further columns are
// ignored. The balls come back in sheet order; a sheet with no header row gives an empty list.
std::vector<BallModel> ReadBallSheet(const std::filesystem::path& sheet) {
    std::ifstream in(sheet);
    if (!in) {
        throw ContentError(sheet.string(), 0, "cannot read the ball sheet");
    }
    std::vector<BallModel> balls;
    std::string line;
    int32_t number = 0;
    int32_t idColumn = -1;
    int32_t nameColumn = -1;
    int32_t pathColumn = -1;
    bool header = false;
    while (std::getline(in, line)) {
        // Counts blank and comment lines too, so that the number in an error is the line's place
        // in the file.
        ++number;
        // Taken off before the blank test, so an empty line with a Windows ending is still skipped
        // and the last field carries no stray character.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> fields = SplitTabs(line);
        if (!header) {
            for (size_t i = 0; i < fields.size(); ++i) {
                // A header cell may have a suffix after a colon: "id:x" counts as "id". Without a
                // colon, find gives npos and the whole cell is kept.
                const std::string column = fields[i].substr(0, fields[i].find(':'));
                if (column == "id") idColumn = static_cast<int32_t>(i);
                if (column == "name") nameColumn = static_cast<int32_t>(i);
                if (column == "modelPath") pathColumn = static_cast<int32_t>(i);
            }
            if (idColumn < 0 || nameColumn < 0 || pathColumn < 0) {
                throw ContentError(sheet.string(), number, "the header lacks id, name or modelPath");
            }
            header = true;
            continue;
        }
        // The highest index used decides how long a row must be: with the columns at 0, 1 and 4, a
        // row needs at least five fields. The reads below rely on this.
        const auto need = static_cast<size_t>(std::max({idColumn, nameColumn, pathColumn}));
        if (fields.size() <= need) {
            throw ContentError(sheet.string(), number, "the row has too few columns");
        }
        BallModel ball;
        try {
            ball.id = std::stoi(fields[static_cast<size_t>(idColumn)]);
        } catch (const std::exception&) {
            throw ContentError(sheet.string(), number, "the id is no number");
        }
        ball.name = fields[static_cast<size_t>(nameColumn)];
        ball.modelPath = fields[static_cast<size_t>(pathColumn)];
        if (ball.name.empty() || ball.modelPath.empty()) {
            throw ContentError(sheet.string(), number, "no name or model path");
        }
        balls.push_back(std::move(ball));
    }
    return balls;
}

// Changes the tree in place and adds to `content`. It has to run before the page is written, as
// the material check and the sprite check both look up what it records.
void CompletePage(Node& node, const std::string& page, const std::string& file, PageContent& content) {
    for (const nlohmann::ordered_json& component : node.components) {
        const std::string type = component.value("type", "");
        const nlohmann::ordered_json fields = component.value("fields", nlohmann::ordered_json::object());
        if (type == "MeshRenderer") {
            const std::string material = fields.value("material", "");
            const bool shared = IsSharedMaterial(material);
            if (!shared && !material.starts_with(kPlainMaterials)) {
                throw ContentError(file, node.line, "\"" + material + "\" is neither a shared material nor one of " +
                                                        std::string(kPlainMaterials));
            }
            // The set keeps a material used by several renderers or pages once, so its file is
            // written once.
            if (!shared) {
                content.materials.insert(material);
            }
        }
    }
    if (node.ui.widget == "UISprite" && node.ui.sprite.empty()) {
        // The prefix is the page's name at any depth, not the parent's: a bare sprite "Back" on
        // page "Shop" becomes "Shop_Back".
        node.ui.sprite = page + "_" + node.name;
        // Only a name new to the set gets a plain picture; if the atlas already has a sprite of
        // that name, the object shows that one.
        if (content.sprites.insert(node.ui.sprite).second) {
            content.plainSprites.push_back(node.ui.sprite);
        }
    }
    for (Node& child : node.children) {
        CompletePage(child, page, file, content);
    }
}

std::vector<std::string> WriteObjects(Context& context) {
    std::vector<std::string> written;
    std::set<std::string> paths;
    References references(context);
    // Each template goes through here, so a path claimed by two tables, or by two balls of the
    // sheet, is refused. The references are checked before the file is written. Without `sprites`,
    // as for balls and the UI root, sprite names are not checked.
    auto write = [&](const std::string& path, const Node& root, const std::string& file, int32_t line,
                     const std::set<std::string>* sprites = nullptr) {
        if (!paths.insert(path).second) {
            throw ContentError(file, line, "template \"" + path + "\" is written twice");
        }
        references.Check(root, file);
        context.Write(path + ".prefab", Dump(root, file, sprites));
        written.push_back(path);
    };

    // Ball models: one a sheet row, at the row's model path.
    const std::filesystem::path sheet = context.dataDir() / kBallSheet;
    const std::vector<BallModel> balls = ReadBallSheet(sheet);
    const auto ballList = context.Data(kBallList);
    const std::map<std::string, std::vector<std::string>> geometries{
        {"*geo", {"QuadGroup/BallQuad", "GeoGroup/BallGeo_LowPoly", "GeoGroup/BallGeo_HighPoly"}}};
    std::map<std::string, Node> models;
    std::map<std::string, int32_t> firstLine;
    for (auto& [name, root] : ChildList::Read(*ballList, &BallSeed, geometries)) {
        models.emplace(name, std::move(root));
    }
    for (const DataFile::Row& row : ballList->Rows()) {
        // emplace keeps the first entry, so this is the row where the template first appears.
        firstLine.emplace(row.Text("template"), row.line());
    }
    std::set<std::string> known;
    for (const BallModel& ball : balls) {
        known.insert(ball.name);
        const auto model = models.find(ball.name);
        // The sheet decides which balls exist: one without rows in the child list still gets the
        // plain seed model.
        write(ball.modelPath, model != models.end() ? model->second : BallSeed(ball.name), ballList->name(), 0);
    }
    // The reverse check: a template in the child list that no sheet row names would otherwise be
    // dropped silently.
    for (const auto& [name, line] : firstLine) {
        if (!known.contains(name)) {
            ballList->Fail(line, "ball \"" + name + "\" has no row in " + std::string(kBallSheet));
        }
    }

    // Walls, the collection item, the flying icons, the pages and the main scene: at the path
    // the table names.
    std::vector<std::string> spriteList = media::NamedSprites(context);
    // The sprite set starts with the named sprites and grows with each page, while `spriteList`
    // keeps their order for the atlas.
    PageContent content{{}, {spriteList.begin(), spriteList.end()}, {}};
    for (const char* list : {kObjectList, kPageList, kSceneList}) {
        const auto file = context.Data(list);
        const bool pages = list == kPageList;
        std::map<std::string, int32_t> lines;
        for (const DataFile::Row& row : file->Rows()) {
            lines.emplace(row.Text("template"), row.line());
        }
        for (auto& [path, root] : ChildList::Read(*file, pages ? &PageSeed : &PathSeed)) {
            if (pages) {
                CompletePage(root, LastSegment(path), file->name(), content);
                // Copied before `write`, whose check must already accept the materials this page
                // has just asked for.
                references.made = content.materials;
            }
            write(path, root, file->name(), lines[path], &content.sprites);
        }
    }
    write(kUIRootPath, UIRootTree(), "", 0);
    for (const std::string& material : content.materials) {
        context.Write(material + ".json", "{\"type\": \"Material\", \"shader\": \"UI/Picture\"}\n");
    }
    // Only now are all bare sprites known. The plain ones follow the named ones, in the order the
    // pages brought them up.
    spriteList.insert(spriteList.end(), content.plainSprites.begin(), content.plainSprites.end());
    media::WriteAtlas(context, spriteList);
    return written;
}

namespace {

void Run(Context& context) {
    WriteObjects(context);
}

// The initialiser makes the call when this unit's statics are set up, so nothing else has to
// mention Run; the constant exists only to hold that call.
const bool registered = RegisterStep({35, "objects", &Run});

}  // namespace

}  // namespace contentgen::objects
