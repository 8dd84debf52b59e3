/*
 * Turns path lists and the checked requirement table into one JSON object tree per template file.
 * ReadPathList groups the names that share a file; BuildTemplates gathers the demand of those
 * names, lays every matching row into a SpecNode tree and writes that tree out. The steps depend
 * on their order: clips are placed once the rows have shaped the tree, because the clip player is
 * searched for in it, and PlaceBody settles the materials before CheckRenderers and Emit read
 * them. Rows that contradict each other, and bad list records, end in a ContentError with file and
 * line.
 */
#include <array>
#include "contentgen/templates/TemplateBuilder.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <memory>

#include "contentgen/ContentError.h"
#include "engine/runtime/EnumNames.h"
#include "level/animation/AnimDispatch.h"
#include "render/materials/MaterialManagerFields.h"
#include "level/animation/EnemyWindowRoutines.h"

namespace contentgen::templates {
namespace {

using Scope = Requirement::Scope;
using Json = nlohmann::ordered_json;

constexpr float kClipOnce = 1.0f;  // seconds; a clip that ends
constexpr float kClipLoop = 2.0f;  // seconds; a looping clip

// `from` is the row that asked for the clip, or null when the animation table did; AddClip needs
// it to name the other side of a conflict.
struct Clip {
    std::string name;
    bool loop = false;
    const Requirement* from = nullptr;
};

// What the rows ask of one object (or one numbered series of objects) of a template.
struct SpecNode {
    std::string name;  // may hold '#'
    Count count;
    // Null until a row states a count. It tells the default 1..1 from a stated one; without it the
    // first "3" would be met with 1..1 and refused.
    const Requirement* countFrom = nullptr;
    bool inactive = false;
    std::vector<std::string> order;  // component types in the order first asked
    std::vector<Clip> clips;
    // Set together with the Animation component. FillModels reads it to let a played model draw
    // the body even over effects it carries.
    bool clipPlayer = false;
    std::vector<game::MaterialName> materials;  // by number in a series, the last for the rest
    const Requirement* materialFrom = nullptr;
    std::string rendererType;
    float volume = 0.0f;
    std::string clip;  // the clip's resource path, or "@play"
    const Requirement* clipFrom = nullptr;
    // The Breadth of the row in clipFrom; a row of higher rank may replace the clip.
    int32_t clipRank = 0;
    float lifetime = 0.0f;
    std::string curve;  // a ball curve's keys, "t:v[:in:out]" joined by '|'
    std::vector<std::array<std::string, 3>> links;  // component type, field, target path below the node
    // Held by pointer so that a node keeps its address when the list grows; Apply and ClipPlayer
    // hand out plain pointers and references to nodes.
    std::vector<std::unique_ptr<SpecNode>> children;

    // Finds the child or creates it. Names are compared as written in the path, so "part#" and
    // "part1" are two nodes.
    SpecNode* Child(const std::string& childName) {
        for (auto& child : children) {
            if (child->name == childName) {
                return child.get();
            }
        }
        children.push_back(std::make_unique<SpecNode>());
        children.back()->name = childName;
        return children.back().get();
    }
    // Adds a type once and keeps its first position, which is the order Emit writes the components
    // in.
    void Want(const std::string& type) {
        if (std::find(order.begin(), order.end(), type) == order.end()) {
            order.push_back(type);
        }
    }
};

[[noreturn]] void Refuse(const Requirement& row, const std::string& reason) {
    throw ContentError(row.file, row.line, reason);
}

std::string Where(const Requirement& row) {
    return row.file + ":" + std::to_string(row.line);
}

// The fallback also stands when the text does not parse, since from_chars then leaves `value` as
// it was.
float Number(const std::string& text, float fallback) {
    float value = fallback;
    if (!text.empty()) {
        std::from_chars(text.data(), text.data() + text.size(), value);
    }
    return value;
}

// An empty path gives no levels at all, which keeps Apply at the root; "a/b" gives two.
std::vector<std::string> Levels(const std::string& path) {
    std::vector<std::string> levels;
    size_t start = 0;
    while (!path.empty()) {
        const size_t at = path.find('/', start);
        levels.push_back(path.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) {
            break;
        }
        start = at + 1;
    }
    return levels;
}

// The keys of a row are alternatives, so the first that fits decides. Enumeration values are
// compared by their names, the form the table holds them in.
bool Matches(const Requirement& row, const TemplateSource& source, const Demand& demand) {
    for (const std::string& key : row.keys) {
        switch (row.scope) {
            case Scope::Anim:
                for (game::TileAnimType anim : demand.anims) {
                    if (engine::EnumToString(anim) == key) {
                        return true;
                    }
                }
                break;
            case Scope::Name:
                // Names come from the path list and not from the demand, so a row for a named
                // template holds even if no tile asks for it. The same goes for folders.
                for (game::PrefabName name : source.names) {
                    if (engine::EnumToString(name) == key) {
                        return true;
                    }
                }
                break;
            case Scope::Kind:
                for (game::PrefabType kind : demand.kinds) {
                    if (engine::EnumToString(kind) == key) {
                        return true;
                    }
                }
                break;
            case Scope::Folder:
                if (source.Folder() == key) {
                    return true;
                }
                break;
            case Scope::Flag:
                if (demand.flags.count(key) != 0) {
                    return true;
                }
                break;
            case Scope::Routine:
                // Goes through the dispatch table: a demanded animation fits when the routine its
                // row runs has the key's name.
                for (game::TileAnimType anim : demand.anims) {
                    if (engine::EnumToString(game::AnimDispatch::RowOf(anim).routine) == key) {
                        return true;
                    }
                }
                break;
        }
    }
    return false;
}

// Needs a value that CheckValue has passed, as the parse result is not tested. It gives at least
// one material, so an empty list on a node means that no row gave it any.
std::vector<game::MaterialName> MaterialsOf(const std::string& value) {
    std::vector<game::MaterialName> materials;
    size_t start = 0;
    while (true) {
        const size_t at = value.find(';', start);
        game::MaterialName material{};
        engine::TryParseEnum(value.substr(start, at == std::string::npos ? std::string::npos : at - start), material);
        materials.push_back(material);
        if (at == std::string::npos) {
            return materials;
        }
        start = at + 1;
    }
}

// How narrowly a row picks its templates: named templates, then animations, then kinds,
// folders and flags.
int32_t Breadth(const Requirement& row) {
    // The higher number is the narrower choice and wins when two rows name different clips for one
    // sound.
    switch (row.scope) {
        case Scope::Name:
            return 2;
        case Scope::Anim:
        case Scope::Routine:
            return 1;
        default:
            return 0;
    }
}

// Adding a held clip again changes nothing. A row that asks for it with the other wrap mode,
// "run@loop" against "run", is refused, while a clip from the animation table (null `row`) yields
// to the one held.
void AddClip(SpecNode& node, const std::string& text, const Requirement* row) {
    Clip clip;
    clip.loop = text.ends_with("@loop");
    clip.name = clip.loop ? text.substr(0, text.size() - 5) : text;
    clip.from = row;
    node.clipPlayer = true;
    node.Want("Animation");
    for (const Clip& held : node.clips) {
        if (held.name == clip.name) {
            if (held.loop != clip.loop && row != nullptr) {
                Refuse(*row, "clip \"" + clip.name + "\" " + (clip.loop ? "loops" : "ends") + " here but " +
                                 (held.loop ? "loops" : "ends") +
                                 (held.from != nullptr ? " at " + Where(*held.from) : std::string(" in the animation table")));
            }
            return;
        }
    }
    node.clips.push_back(clip);
}

// Walks the row's path, creating the nodes it lacks, and merges the row into the last one. Counts
// narrow each other, volumes and lifetimes take the larger figure, and materials, curves and
// looping must agree.
void Apply(SpecNode& root, const Requirement& row) {
    SpecNode* node = &root;
    for (const std::string& level : Levels(row.path)) {
        node = node->Child(level);
    }
    // The count belongs to the last level alone. For "a#/b" the node "a#" keeps its default of one
    // object until a row whose path ends there states a count.
    if (!row.path.empty() && row.path.back() != '/' && Levels(row.path).back().find('#') != std::string::npos) {
        if (node->countFrom == nullptr) {
            node->count = row.count;
        } else {
            // The two ranges are intersected: 2-5 met with 4+ gives 4-5, while 1-2 met with 4+
            // gives 4..2 and is refused.
            const Count met{std::max(node->count.min, row.count.min), std::min(node->count.max, row.count.max)};
            if (met.min > met.max) {
                Refuse(row, "the count of \"" + row.path + "\" does not meet the one at " + Where(*node->countFrom));
            }
            node->count = met;
        }
        node->countFrom = &row;
    }
    const std::string& c = row.component;
    // The object exists once its path has been walked, so "Object" needs nothing more; a rule is
    // gathered by BuildTemplates.
    if (c == "Object" || c == "Rule") {
        return;
    }
    if (c == "Inactive") {
        node->inactive = true;
    } else if (c == "Animation") {
        size_t start = 0;
        while (start <= row.value.size()) {
            const size_t at = row.value.find(';', start);
            AddClip(*node, row.value.substr(start, at == std::string::npos ? std::string::npos : at - start), &row);
            if (at == std::string::npos) {
                break;
            }
            start = at + 1;
        }
    } else if (c == "MeshRenderer" || c == "SkinnedMeshRenderer") {
        const std::vector<game::MaterialName> materials = MaterialsOf(row.value);
        // An object has one renderer, so the same materials under the other renderer type are a
        // conflict too.
        if (!node->materials.empty() && (node->materials != materials || node->rendererType != c)) {
            Refuse(row, "\"" + row.path + "\" takes the material " + row.value + " here but " + node->materialFrom->value +
                            " at " + Where(*node->materialFrom));
        }
        node->materials = materials;
        node->materialFrom = &row;
        node->rendererType = c;
        node->Want(c);
    } else if (c == "AudioSource") {
        std::string clip;
        float volume = 0.5f;
        ParseSound(row.value, clip, volume);
        // The loudest row decides, whichever row names the clip: 0.4 and 0.7 give 0.7.
        node->volume = std::max(node->volume, volume);
        // A row for named templates or animations says which clip a tile's own sound plays over
        // the flag rows that give every such sound one; rows of one breadth must agree.
        const int32_t rank = Breadth(row);
        // A flag row's clip (rank 0) gives way to a later name row's clip (rank 2). If the name
        // row came first, the flag row passes both tests and affects at most the volume.
        if (node->clipFrom == nullptr || rank > node->clipRank) {
            node->clip = clip;
            node->clipFrom = &row;
            node->clipRank = rank;
        } else if (rank == node->clipRank && node->clip != clip) {
            Refuse(row, "\"" + row.path + "\" plays the clip " + clip + " here but " + node->clip + " at " +
                            Where(*node->clipFrom));
        }
        node->Want(c);
    } else if (c == "ParticleSystem") {
        node->lifetime = std::max(node->lifetime, Number(row.value, 1.0f));
        node->Want(c);
    } else if (c == "AnimationCurveForBall") {
        // Compared as text, so "0:0|1:1" and "0:0|1:1.0" count as different curves.
        if (!node->curve.empty() && node->curve != row.value) {
            Refuse(row, "the curve of \"" + row.path + "\" has other keys already");
        }
        node->curve = row.value;
        node->Want(c);
    } else if (c == "TemplateLinks") {
        // Links of several rows add up on the node, with exact repeats dropped.
        for (const auto& link : ParseLinks(row.value)) {
            if (std::find(node->links.begin(), node->links.end(), link) == node->links.end()) {
                node->links.push_back(link);
            }
        }
        node->Want(c);
    } else {
        node->Want(c);
    }
}

// The clip an animation's routine plays, as the animation table or the enemy windows give it.
std::string_view TableClip(game::TileAnimType anim) {
    const game::AnimDispatchRow& row = game::AnimDispatch::RowOf(anim);
    // The dispatch row's own clip comes first, and the enemy windows are asked only if it has
    // none. An empty view means that neither gives a clip.
    if (!row.args.clip.empty()) {
        return row.args.clip;
    }
    const game::EnemyWindowRoutines::Member* member = game::EnemyWindowRoutines::MemberOf(row.routine);
    return member != nullptr ? member->clip : std::string_view();
}

// The clip player the routines play on: the part cache takes "part1"'s, the last one in the
// tree, so the clips go there (to a "part1" under the root when there is none).
SpecNode& ClipPlayer(SpecNode& root) {
    SpecNode* last = nullptr;
    // A stack stands in for recursion. Children are pushed in reverse so that they are popped in
    // their own order, and the last "part1" met overwrites earlier ones: with "part1" and then
    // "x/part1", the second is the player.
    std::vector<SpecNode*> walk = {&root};
    while (!walk.empty()) {
        SpecNode* node = walk.back();
        walk.pop_back();
        if (node->name == "part1") {
            last = node;  // depth first, each object before its children, as the cache walks
        }
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it) {
            walk.push_back(it->get());
        }
    }
    SpecNode* player = last != nullptr ? last : root.Child("part1");
    player->clipPlayer = true;
    player->Want("Animation");
    return *player;
}

// BuildTemplates holds these rows back from Apply, because a later row may bring in a deeper
// "part1" that comes last in the tree and has to get the clips instead.
bool IsClipPlayerRow(const Requirement& row) {
    return row.path == "part1" && row.component == "Animation";
}

// Must run after all other rows are applied. The player is looked up anew each time and stays the
// same node, since the first call creates a "part1" if there is none and nothing here adds
// another.
void AddTableClips(SpecNode& root, const Demand& demand, const std::vector<const Requirement*>& playerRows) {
    for (game::TileAnimType anim : demand.anims) {
        const std::string_view clip = TableClip(anim);
        // An animation can need a player without naming a clip; the player is then made, and its
        // clips are left to the rows.
        if (game::AnimDispatch::NeedsClipPlayer(anim) || !clip.empty()) {
            SpecNode& player = ClipPlayer(root);
            if (!clip.empty()) {
                AddClip(player, std::string(clip), nullptr);
            }
        }
    }
    // The table's clips are already in place, so a row that loops a clip the table lists as ending
    // is refused with the animation table named as the other side.
    for (const Requirement* row : playerRows) {
        SpecNode& player = ClipPlayer(root);
        size_t start = 0;
        while (true) {
            const size_t at = row->value.find(';', start);
            AddClip(player, row->value.substr(start, at == std::string::npos ? std::string::npos : at - start), row);
            if (at == std::string::npos) {
                break;
            }
            start = at + 1;
        }
    }
}

// Writes one component and adds the material it uses to `materials`. A type without a branch here
// gets no "fields" entry, just its type.
Json ComponentJson(const SpecNode& node, const std::string& type, int32_t number,
                   std::set<game::MaterialName>& materials) {
    Json component = {{"type", type}};
    Json fields = Json::object();
    if (type == "Animation") {
        Json clips = Json::array();
        for (const Clip& clip : node.clips) {
            clips.push_back({{"name", clip.name},
                             {"length", clip.loop ? kClipLoop : kClipOnce},
                             {"wrapMode", clip.loop ? "Loop" : "Once"}});
        }
        fields["playAutomatically"] = false;
        fields["clips"] = clips;
    } else if (type == "MeshRenderer" || type == "SkinnedMeshRenderer") {
        // With two materials, object 0 takes the first and objects 1, 2 and 3 the second. The list
        // must not be empty, as size() - 1 would wrap around; CheckRenderers sees to that
        // beforehand, and Emit lends General to ground objects.
        const game::MaterialName material = node.materials[std::min<size_t>(number, node.materials.size() - 1)];
        fields["material"] = MaterialPath(material);
        materials.insert(material);
    } else if (type == "AudioSource") {
        // The marker is no resource path, so it becomes a flag beside the type, and "clip" is left
        // out of the fields.
        if (node.clip == "@play") {
            component["clipAtPlay"] = true;
        } else if (!node.clip.empty()) {
            fields["clip"] = node.clip;
        }
        fields["volume"] = node.volume;
        fields["playOnAwake"] = false;
    } else if (type == "ParticleSystem") {
        fields["loop"] = false;
        fields["duration"] = node.lifetime;
        fields["startLifetime"] = node.lifetime;
        fields["playOnAwake"] = false;
    } else if (type == "ParticleEmitter") {
        fields["emit"] = false;
    } else if (type == "TweenScale") {
        // A part that grows into its scale when its routine plays the tween; still until then.
        fields["from"] = Json::array({0.0f, 0.0f, 0.0f});
        fields["to"] = Json::array({1.0f, 1.0f, 1.0f});
        fields["enabled"] = false;
    } else if (type == "AnimationCurveForBall") {
        fields["keys"] = ParseCurve(node.curve);  // [[time, value(, inTangent, outTangent)], ...]
    } else if (type == "TemplateLinks") {
        Json links = Json::array();
        for (const auto& [component, field, target] : node.links) {
            links.push_back(Json::array({"", component, field, target}));
        }
        fields["links"] = links;
    }
    if (!fields.empty()) {
        component["fields"] = fields;
    }
    return component;
}

// A test on the prefix, so "shadow2" and "base#" count as well. Emit, IsModel and CheckRenderers
// all rely on it: what the check lets pass without a material must be what Emit supplies with one.
bool TakesGroundMaterial(const std::string& name) {
    return name.starts_with("shadow") || name.starts_with("base");
}

// Writes a node and everything below it. `name` is the finished name with its number filled in,
// and `number` is the object's place in its series, which picks the material.
void Emit(const SpecNode& node, const std::string& name, int32_t number, Json& out,
          std::set<game::MaterialName>& materials, bool isRoot) {
    out["name"] = name;
    if (node.inactive) {
        out["active"] = false;
    }
    SpecNode copy;  // the renderer the display recolours, where the rows gave none
    const SpecNode* shown = &node;
    std::vector<std::string> order = node.order;
    // Works on copies because the tree is const here. The root is left out: its name is the file's
    // stem, and a file called "base..." is not a ground object for that.
    if (!isRoot && TakesGroundMaterial(name) && node.materials.empty()) {
        copy.materials = {game::MaterialName::General};
        order.insert(order.begin(), "MeshRenderer");
        shown = &copy;
    }
    Json components = Json::array();
    for (const std::string& type : order) {
        // Only the lent renderer reads from `copy`; the node's other components still take their
        // settings from the node itself.
        const SpecNode& source = (type == "MeshRenderer" && shown == &copy) ? copy : node;
        components.push_back(ComponentJson(source, type, number, materials));
    }
    if (!components.empty()) {
        out["components"] = components;
    }
    Json children = Json::array();
    for (const auto& child : node.children) {
        const size_t hash = child->name.find('#');
        // Builds the smallest number that meets the rows, as the upper end may be kOpen. "part#"
        // with 3+ gives part0, part1 and part2.
        const int32_t n = hash == std::string::npos ? 1 : child->count.min;
        for (int32_t i = 0; i < n; ++i) {
            std::string childName = child->name;
            if (hash != std::string::npos) {
                childName.replace(hash, 1, std::to_string(i));
            }
            Json emitted = Json::object();
            Emit(*child, childName, i, emitted, materials, false);
            children.push_back(emitted);
        }
    }
    if (!children.empty()) {
        out["children"] = children;
    }
}

// Looks at the node alone. A renderer shows through its materials, because the two are set
// together; effects and text draw without a shared material.
bool Draws(const SpecNode& node) {
    return !node.materials.empty() || std::any_of(node.order.begin(), node.order.end(), [](const std::string& type) {
               return type == "ParticleSystem" || type == "ParticleEmitter" || type == "TextMesh";
           });
}

// Counts the node itself as well as its descendants.
bool DrawsBelow(const SpecNode& node) {
    return Draws(node) || std::any_of(node.children.begin(), node.children.end(),
                                      [](const auto& child) { return DrawsBelow(*child); });
}

// What the set-ups show, hide, move or play: every object below the root but the sound
// holders and the renderers that take the ground's material.
bool IsModel(const SpecNode& node) {
    // The test for an empty order is needed because all_of holds for an empty list: a bare object
    // is a model, not a sound holder. A sound holder with children is a model too.
    const bool onlySounds = !node.order.empty() && node.children.empty() &&
                            std::all_of(node.order.begin(), node.order.end(),
                                        [](const std::string& type) { return type == "AudioSource"; });
    return !onlySounds && !TakesGroundMaterial(node.name);
}

// Gives every model below `node` that draws nothing the body; answers whether a model below
// draws the body or a look of its own.
bool FillModels(SpecNode& node, game::MaterialName body) {
    bool drawn = false;
    for (auto& child : node.children) {
        // Skips the whole branch, so nothing below a shadow or base object is given the body.
        if (!IsModel(*child)) {
            continue;
        }
        // Children are settled before their parent, so the body lands on the innermost model. With
        // bare "a/b", b takes it, and a then stays empty because something below it draws.
        const bool shown = FillModels(*child, body);
        drawn = shown || drawn;
        // A model played by its clips draws the body over the effects it carries.
        if (!shown && child->materials.empty() && (!DrawsBelow(*child) || child->clipPlayer)) {
            // An object that holds only particles already draws and does not get here, unless it
            // plays clips.
            child->materials = {body};
            child->rendererType = "MeshRenderer";
            child->order.insert(child->order.begin(), "MeshRenderer");
        }
        drawn = drawn || !child->materials.empty();
    }
    return drawn;
}

// Searches each node before its children, so the root's material comes first. A node it returns
// has at least one material, which makes front() valid for the caller; null means that no row gave
// any.
const SpecNode* FirstRenderer(const SpecNode& node) {
    if (!node.materials.empty()) {
        return &node;
    }
    for (const auto& child : node.children) {
        if (const SpecNode* found = FirstRenderer(*child)) {
            return found;
        }
    }
    return nullptr;
}

// The models, frames and effects the steps act on draw: those the rows left empty take the
// template's body (the root's material, else the first the rows give, else General). Where a
// kind's body sat on the root while models below it draw, it moves into them: hiding a
// model, or dropping a line, then hides what is drawn.
void PlaceBody(SpecNode& root, const TemplateSource& source) {
    const bool ball = std::find(source.names.begin(), source.names.end(), game::PrefabName::Ball) != source.names.end();
    if (ball) {
        return;  // its display group takes the ball's model as the run starts: a body would draw a second ball
    }
    // Chosen before FillModels writes to the tree, so the body comes from the rows. It is copied
    // because the root's list may be cleared further down.
    const SpecNode* first = FirstRenderer(root);
    const game::MaterialName body = first != nullptr ? first->materials.front() : game::MaterialName::General;
    const bool drawn = FillModels(root, body);
    // A template no tile asks for still draws where its pool shows it; the root and the pooled
    // sound are plain by design (the tile's geometry goes under the one, the other only sounds).
    const auto plain = [&source](game::PrefabName name) {
        return std::find(source.names.begin(), source.names.end(), name) != source.names.end();
    };
    // Reached when there was no model to fill, for example when the root holds only sounds; the
    // root then takes the body itself.
    if (!DrawsBelow(root) && !plain(game::PrefabName::Root) && !plain(game::PrefabName::Sound)) {
        root.materials = {body};
        root.rendererType = "MeshRenderer";
        root.order.insert(root.order.begin(), "MeshRenderer");
        return;
    }
    // Only a material that a kind row gave is taken off the root; one from a name, animation or
    // other row was meant for the root and stays.
    if (drawn && !root.materials.empty() && root.materialFrom != nullptr && root.materialFrom->scope == Scope::Kind) {
        root.materials.clear();
        // The renderer has to go along with its material, or CheckRenderers would refuse the
        // template.
        root.order.erase(std::remove(root.order.begin(), root.order.end(), root.rendererType), root.order.end());
    }
}

// Every renderer of a template names its material.
void CheckRenderers(const SpecNode& node, const TemplateSource& source) {
    // Relies on PlaceBody having run. The error points at the template's path-list record, as the
    // gap belongs to the finished tree and not to one row.
    for (const std::string& type : node.order) {
        if ((type == "MeshRenderer" || type == "SkinnedMeshRenderer") && node.materials.empty() &&
            !TakesGroundMaterial(node.name)) {
            throw ContentError(source.listFile, source.listLine,
                               source.ResourcePath() + ": \"" + node.name + "\" has a renderer without a material");
        }
    }
    for (const auto& child : node.children) {
        CheckRenderers(*child, source);
    }
}

std::string Stem(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string MaterialPath(game::MaterialName name) {
    return game::MaterialManagerFields::MaterialPath(name);
}

// Appends to `into`, so several lists can be read one after another and are checked against each
// other. Growing the vector may move its entries; pointers to them are to be taken only after the
// last list is read.
void ReadPathList(const std::string& text, const std::string& fileName, const std::string& root,
                  std::vector<TemplateSource>& into) {
    int32_t line = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string record = text.substr(start, end - start);
        start = end + 1;
        // Counted before empty records are skipped, so the number in an error matches the line in
        // the file.
        ++line;
        if (!record.empty() && record.back() == '\r') {
            record.pop_back();
        }
        if (record.empty()) {
            continue;
        }
        const size_t comma = record.find(',');
        int32_t value = -1;
        // Without a comma the range is empty and the parse fails. The number must end right at the
        // comma: "12,a/b" is read, "12 ,a/b" is refused. Further commas belong to the path.
        const auto [stop, error] =
            std::from_chars(record.data(), record.data() + (comma == std::string::npos ? 0 : comma), value);
        if (comma == std::string::npos || error != std::errc() || stop != record.data() + comma) {
            throw ContentError(fileName, line, "expected \"value,path\", found \"" + record + "\"");
        }
        const auto name = static_cast<game::PrefabName>(value);
        if (!engine::IsDefined(name)) {
            throw ContentError(fileName, line, std::to_string(value) + " is not a PrefabName value");
        }
        const std::string path = record.substr(comma + 1);
        // Keeps the path below its folder. ".." is refused anywhere, even inside a name such as
        // "a..b".
        if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("..") != std::string::npos ||
            path.find('\\') != std::string::npos) {
            throw ContentError(fileName, line, "\"" + path + "\" is not a relative path inside the folder");
        }
        TemplateSource* source = nullptr;
        // Does not stop at the matching file, because the search for a name filed earlier has to
        // cover every entry, whatever its root. A name repeated with the same path is refused as
        // well.
        for (TemplateSource& held : into) {
            if (std::find(held.names.begin(), held.names.end(), name) != held.names.end()) {
                throw ContentError(fileName, line,
                                   engine::EnumToString(name) + " is filed twice (first at " + held.listFile + ":" +
                                       std::to_string(held.listLine) + ")");
            }
            if (held.root == root && held.path == path) {
                source = &held;
            }
        }
        if (source == nullptr) {
            // The entry keeps the file and line of its first record, even when later names join
            // it. The pointer is taken after push_back, which may have moved the entries.
            into.push_back(TemplateSource{root, path, {}, fileName, line});
            source = &into.back();
        }
        source->names.push_back(name);
    }
}

// Gives one result per source, in the same order. The results point into `sources` and into the
// rows of `table`, so both must outlive them and stay unchanged.
std::vector<BuiltTemplate> BuildTemplates(const std::vector<TemplateSource>& sources, const Requirements& table,
                                          const DemandTable& demand) {
    std::vector<BuiltTemplate> built;
    built.reserve(sources.size());
    for (const TemplateSource& source : sources) {
        BuiltTemplate result;
        result.source = &source;
        for (game::PrefabName name : source.names) {
            // A file with several names is built once for the demands of all of them together.
            // Without any demand the sets stay empty, and only name and folder rows can match.
            if (auto it = demand.find(name); it != demand.end()) {
                result.demand.kinds.insert(it->second.kinds.begin(), it->second.kinds.end());
                result.demand.anims.insert(it->second.anims.begin(), it->second.anims.end());
                result.demand.flags.insert(it->second.flags.begin(), it->second.flags.end());
            }
        }
        // The root's own name stays empty, so it can be taken neither for "part1" nor for a ground
        // object; Emit is given the file's stem instead.
        SpecNode root;
        std::vector<const Requirement*> playerRows;
        for (const Requirement& row : table.rows()) {
            if (!Matches(row, source, result.demand)) {
                continue;
            }
            // Rule and clip-player rows are recorded here too, though they do not go through Apply
            // in the usual way.
            result.rows.push_back(&row);
            if (row.component == "Rule") {
                result.rules.insert(row.value);
            }
            if (IsClipPlayerRow(row)) {
                playerRows.push_back(&row);
            } else {
                Apply(root, row);
            }
        }
        AddTableClips(root, result.demand, playerRows);
        result.json = Json::object();
        // ordered_json keeps the order of insertion, so "type" comes before the name that Emit
        // adds.
        result.json["type"] = "GameObject";
        PlaceBody(root, source);
        CheckRenderers(root, source);
        Emit(root, Stem(source.path), 0, result.json, result.materials, true);
        built.push_back(std::move(result));
    }
    return built;
}

}  // namespace contentgen::templates
