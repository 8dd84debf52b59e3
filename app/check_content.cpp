// A check of the tests: the built-in content carries what the game's steps play and show.
//
//   game_content_check templates        every object template of the resource roots
//   game_content_check play [LEVEL...]  the shipped start-up: every world played once by the
//                                       autopilot, every registered page opened and its buttons
//                                       tapped, then the runs and states a player reaches
//                                       (CheckReach.h)
//
// Over the templates: every sound source names a clip that exists (unless its row says the game
// gives the clip as it plays), every renderer a material that exists, every sprite a picture its
// atlas holds, every texture widget a texture that exists, every tween moves, every effect,
// frame, model and icon holds something drawn, every button shows a picture or text on it or
// under it (a plain widget draws nothing), every effect of data/content/check/effects.csv loops
// when its step keeps it on and not when it is a burst, and the pictures a step chooses between
// (data/content/check/swaps.csv) are not one image (CheckPictures.h); and where the pieces stand
// (CheckLayout.h): no two shown texts of one page over each other (but under two pieces
// data/content/check/states.csv says the page shows one at a time), a caption on a drawn piece
// of its button and inside it, a button or touch area over something drawn, and what stands on a
// widget a tween brings in part of it.
// In play: every sound the game plays has a clip; every child, path or component the game looks
// up on a shipped object answers (a part switched off so that the lookup misses it too); every
// resource loaded by name is there; the session logs no warning or error; every object a step
// shows, hides or plays holds something drawn (a sprite with its atlas's picture, a texture
// widget with a texture, a label with a text), and so does every part only for showing that a
// page shows at its open; every effect a page looks up is played by a step or starts itself
// (CheckPageOpen.h); every sprite, texture widget and button a player
// can see draws; every effect the rules keep on loops; every shared material but LaserSafe is
// shown by some renderer; the camera that answers as the main one in a run is the run's camera;
// a tween whose end the game waits for ends; the texts of one page shown at once stand apart, no
// two pieces a page shows one at a time are seen together, and a button a player sees without a picture of its own stands over one.
// Each finding names the template or the object path (and in play the caller); what
// data/content/check/allowed.csv allows, with its reason, is counted apart. Exit code 1 on any
// other finding.
#include <cxxabi.h>
#include <execinfo.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "BuildPaths.h"
#include "CheckLayout.h"
#include "CheckPageOpen.h"
#include "CheckPictures.h"
#include "CheckReach.h"
#include "CheckSession.h"
#include "ReachDays.h"
#include "WorldPlay.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Debug.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/assets/Texture2D.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "render/materials/MaterialName.h"
#include "run/GameManager.h"
#include "startup/HeadlessRun.h"

namespace {

using Json = nlohmann::json;

using bench::kWorlds;
using layout::PathOf;
using layout::WithoutClone;
constexpr const char* kDefaultAtlas = "UI/Atlas/GameAtlas";

// ---- what the allow-list lets pass ----

struct Allowed {
    std::string finding;  // a part of the finding's text
    std::string reason;
    int32_t count = 0;
};

std::vector<std::string> SplitCsv(const std::string& line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == ',' && !quoted) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

// Whether the finding holds the pattern's pieces between its '*'s, in their order.
bool MatchesAllowed(std::string_view finding, std::string_view pattern) {
    size_t from = 0;
    while (true) {
        const size_t star = pattern.find('*');
        const std::string_view piece = pattern.substr(0, star);
        const size_t at = finding.find(piece, from);
        if (at == std::string_view::npos) {
            return false;
        }
        from = at + piece.size();
        if (star == std::string_view::npos) {
            return true;
        }
        pattern.remove_prefix(star + 1);
    }
}

// The rows of a table of data/content/check (comments and the header left out), each of
// `columns` fields, all given.
std::vector<std::vector<std::string>> ReadTable(const char* name, size_t columns, bool& ok) {
    std::vector<std::vector<std::string>> rows;
    const std::filesystem::path file = std::filesystem::path(GAME_SOURCE_DIR) / "data/content/check" / name;
    std::ifstream in(file);
    ok = static_cast<bool>(in);
    if (!ok) {
        std::printf("%s cannot be read\n", file.c_str());
    }
    std::string line;
    bool header = true;
    int32_t number = 0;
    while (ok && std::getline(in, line)) {
        ++number;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> fields = SplitCsv(line);
        if (fields.size() != columns ||
            std::any_of(fields.begin(), fields.end(), [](const std::string& field) { return field.empty(); })) {
            std::printf("%s:%d: a row has %zu fields, all given\n", file.c_str(), number, columns);
            ok = false;
            break;
        }
        rows.push_back(std::move(fields));
    }
    return rows;
}

// data/content/check/allowed.csv: "finding,reason", the finding a part of the text it allows
// ('*' stands for any text between two parts).
std::vector<Allowed> ReadAllowed(bool& ok) {
    std::vector<Allowed> allowed;
    for (const std::vector<std::string>& row : ReadTable("allowed.csv", 2, ok)) {
        allowed.push_back({row[0], row[1]});
    }
    return allowed;
}

// data/content/check/effects.csv: how long a step shows each particle effect it plays.
struct EffectRule {
    std::string owner;   // the template's name (the last part of its path)
    std::string effect;  // the effect's object
    bool keptOn = false;  // "on": the step keeps it on, so it loops; "burst": a one-shot
};

std::vector<EffectRule> ReadEffects(bool& ok) {
    std::vector<EffectRule> rules;
    for (const std::vector<std::string>& row : ReadTable("effects.csv", 4, ok)) {
        if (row[2] != "on" && row[2] != "burst") {
            std::printf("effects.csv: the duration of %s/%s is \"on\" or \"burst\"\n", row[0].c_str(), row[1].c_str());
            ok = false;
        }
        rules.push_back({row[0], row[1], row[2] == "on"});
    }
    return rules;
}

// data/content/check/states.csv: the pieces of a template its page shows one at a time.
std::vector<layout::OneAtATime> ReadStates(bool& ok) {
    std::vector<layout::OneAtATime> states;
    for (const std::vector<std::string>& row : ReadTable("states.csv", 3, ok)) {
        layout::OneAtATime& state = states.emplace_back();
        state.templatePath = row[0];
        for (size_t from = 0; from <= row[1].size();) {
            const size_t end = std::min(row[1].find(';', from), row[1].size());
            state.pieces.push_back(row[1].substr(from, end - from));
            from = end + 1;
        }
        state.step = row[2];
        if (state.pieces.size() < 2) {
            std::printf("states.csv: %s names fewer than two pieces\n", row[0].c_str());
            ok = false;
        }
    }
    return states;
}

// The check's tables of what the steps do.
struct Tables {
    std::vector<EffectRule> effects;
    std::vector<std::vector<std::string>> swaps;
    std::vector<layout::OneAtATime> states;
};

// The owner a rule names: the template or object of that name, its clone suffix aside.
bool NamesOwner(std::string_view name, std::string_view owner) {
    constexpr std::string_view kClone = "(Clone)";
    while (name.ends_with(kClone)) {
        name.remove_suffix(kClone.size());
    }
    return name == owner;
}

class Findings {
public:
    explicit Findings(std::vector<Allowed> allowed) : allowed_(std::move(allowed)) {}

    void Add(const std::string& finding) {
        if (!seen_.insert(finding).second) {
            return;
        }
        for (Allowed& entry : allowed_) {
            if (MatchesAllowed(finding, entry.finding)) {
                entry.count += 1;
                return;
            }
        }
        failing_.push_back(finding);
    }

    // Prints the failing findings and what the allow-list took; true when none fails.
    bool Report(const char* what) const {
        for (const std::string& finding : failing_) {
            std::printf("%s\n", finding.c_str());
        }
        for (const Allowed& entry : allowed_) {
            if (entry.count > 0) {
                std::printf("[allowed] %d x \"%s\" (%s)\n", entry.count, entry.finding.c_str(), entry.reason.c_str());
            }
        }
        std::printf("%s: %zu findings\n", what, failing_.size());
        return failing_.empty();
    }

private:
    std::vector<Allowed> allowed_;
    std::vector<std::string> failing_;
    std::set<std::string> seen_;
};

// ---- what counts as drawn ----

// The parts the game's Parts name effects, frames, models and icons: their subtree must draw.
bool NamesSomethingShown(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool frame = lower.starts_with("state") && lower.size() > 5 &&
                       std::all_of(lower.begin() + 5, lower.end(), [](unsigned char c) { return std::isdigit(c); });
    return frame || lower.ends_with("effect") || lower.ends_with("icon") || lower.starts_with("fragment") ||
           lower.ends_with("model");
}

// ---- the templates ----

struct TemplateCheck {
    Findings& findings;
    const std::vector<EffectRule>& effects;
    std::set<std::string> atlasPictures;  // "atlas|picture"
    std::map<std::string, bool> known;     // resource path -> it loads
    std::set<const EffectRule*> effectsMet;
    const layout::TemplateLayout* layout = nullptr;  // the template being read

    enum class Kind { Clip, Material, Texture };
    bool Loads(const std::string& path, Kind kind) {
        const std::string key = std::to_string(static_cast<int>(kind)) + ":" + path;
        const auto at = known.find(key);
        if (at != known.end()) {
            return at->second;
        }
        const bool loads = kind == Kind::Clip       ? engine::Resources::Load<engine::AudioClip>(path) != nullptr
                           : kind == Kind::Material ? engine::Resources::Load<engine::Material>(path) != nullptr
                                                    : engine::Resources::Load<engine::Texture2D>(path) != nullptr;
        known.emplace(key, loads);
        return loads;
    }

    bool HoldsPicture(const std::string& atlas, const std::string& picture) {
        const std::string key = atlas + "|" + picture;
        if (atlasPictures.contains(key)) {
            return true;
        }
        const auto loaded = engine::Resources::Load<engine::UIAtlas>(atlas);
        if (loaded != nullptr && loaded->GetSprite(picture) != nullptr) {
            atlasPictures.insert(key);
            return true;
        }
        return false;
    }

    static std::string Text(const Json& fields, const char* name) {
        const auto at = fields.find(name);
        return at != fields.end() && at->is_string() ? at->get<std::string>() : std::string();
    }

    // Whether the node draws something itself; findings for its own parts. A label or texture
    // counts: the page gives it its text or picture in play, where it is judged.
    bool Node(const std::string& where, const Json& node, bool& button, const EffectRule* effect) {
        bool draws = false;
        const Json none = Json::object();
        for (const Json& component : node.value("components", Json::array())) {
            const std::string type = component.value("type", "");
            const Json& fields = component.contains("fields") ? component.at("fields") : none;
            if (type == "AudioSource") {
                const std::string clip = Text(fields, "clip");
                if (component.value("clipAtPlay", false)) {
                    continue;
                }
                if (clip.empty()) {
                    findings.Add(where + ": a sound source names no clip");
                } else if (!Loads(clip, Kind::Clip)) {
                    findings.Add(where + ": a sound source names the clip \"" + clip + "\", which is not there");
                }
            } else if (type.ends_with("Renderer")) {
                std::vector<std::string> materials;
                if (fields.contains("materials") && fields.at("materials").is_array()) {
                    for (const Json& path : fields.at("materials")) {
                        materials.push_back(path.is_string() ? path.get<std::string>() : std::string());
                    }
                } else {
                    materials.push_back(Text(fields, "material"));
                }
                bool shows = !materials.empty();
                for (const std::string& material : materials) {
                    if (material.empty()) {
                        findings.Add(where + ": a " + type + " names no material");
                        shows = false;
                    } else if (!Loads(material, Kind::Material)) {
                        findings.Add(where + ": a " + type + " names the material \"" + material + "\", which is not there");
                        shows = false;
                    }
                }
                draws = draws || shows;
            } else if (type == "UISprite") {
                const std::string picture = Text(fields, "spriteName");
                const std::string atlas = Text(fields, "atlas").empty() ? kDefaultAtlas : Text(fields, "atlas");
                if (picture.empty()) {
                    findings.Add(where + ": a sprite names no picture");
                } else if (!HoldsPicture(atlas, picture)) {
                    findings.Add(where + ": a sprite names \"" + picture + "\", which its atlas does not hold");
                } else {
                    draws = true;
                }
            } else if (type == "UITexture" && !Text(fields, "texture").empty() && !Loads(Text(fields, "texture"), Kind::Texture)) {
                findings.Add(where + ": a texture widget names the texture \"" + Text(fields, "texture") + "\", which is not there");
            } else if (type == "UIButton") {
                button = true;
            } else if (type == "ParticleSystem" && effect != nullptr) {
                const bool loops = fields.value("loop", true);
                if (effect->keptOn && !loops) {
                    findings.Add(where + ": a one-shot effect, which its step keeps on");
                } else if (!effect->keptOn && loops) {
                    findings.Add(where + ": a looping effect, which its step plays as a burst");
                }
                draws = true;
            } else if (type.starts_with("Tween")) {
                if (!fields.contains("from") || !fields.contains("to") || fields.at("from") == fields.at("to")) {
                    findings.Add(where + ": a " + type + " moves nothing (its from and to are the same)");
                }
            } else if (type == "ParticleSystem" || type == "ParticleEmitter" || type == "TextMesh" ||
                       type == "UILabel" || type == "UITexture") {
                draws = true;  // a plain UIWidget draws nothing
            }
        }
        return draws;
    }

    // Whether the subtree draws; findings for every part and every shown thing in it.
    bool Tree(const std::string& templatePath, const std::string& path, const Json& node) {
        const std::string name = node.value("name", "");
        const std::string here = path.empty() ? name : path + "/" + name;
        const std::string owner = std::filesystem::path(templatePath).filename().string();
        const EffectRule* effect = nullptr;
        for (const EffectRule& rule : effects) {
            if (rule.owner == owner && rule.effect == name) {
                effect = &rule;
                effectsMet.insert(&rule);
            }
        }
        bool button = false;
        bool draws = Node("template " + templatePath + ", " + here, node, button, effect);
        for (const Json& child : node.value("children", Json::array())) {
            draws = Tree(templatePath, here, child) || draws;
        }
        if (!draws && !path.empty() && NamesSomethingShown(name)) {
            findings.Add("template " + templatePath + ", " + here + ": holds nothing drawn");
        }
        if (button && !draws && (layout == nullptr || !layout->DrawnUnder(here))) {
            findings.Add("template " + templatePath + ", " + here + ": a button with no picture or text on it or under it");
        }
        return draws;
    }
};

int CheckTemplates(Findings& findings, const Tables& tables) {
    TemplateCheck check{findings, tables.effects, {}, {}, {}};
    int32_t templates = 0;
    std::set<std::string> read;
    for (const std::filesystem::path& root : engine::Resources::Roots()) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) {
            continue;
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".prefab") {
                files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        for (const std::filesystem::path& file : files) {
            std::filesystem::path relative = std::filesystem::relative(file, root);
            relative.replace_extension();
            std::ifstream in(file);
            const Json tree = Json::parse(in, nullptr, false);
            ++templates;
            if (tree.is_discarded()) {
                findings.Add("template " + relative.string() + ": not JSON");
                continue;
            }
            read.insert(relative.string());
            const layout::TemplateLayout layout(relative.string(), tree);
            layout.Check([&findings](const std::string& finding) { findings.Add(finding); }, tables.states);
            check.layout = &layout;
            check.Tree(relative.string(), "", tree);
            check.layout = nullptr;
        }
    }
    for (const EffectRule& rule : tables.effects) {
        if (!check.effectsMet.contains(&rule)) {
            findings.Add("effects.csv: no template " + rule.owner + " holds the effect " + rule.effect);
        }
    }
    for (const layout::OneAtATime& row : tables.states) {
        if (!read.contains(row.templatePath)) {
            findings.Add("states.csv: no template " + row.templatePath);
        }
    }
    check::CheckPictures(tables.swaps, [&findings](const std::string& finding) { findings.Add(finding); });
    std::printf("%d templates read\n", templates);
    return findings.Report("templates") ? 0 : 1;
}

// ---- in play ----

// The nearest function of the game on the stack, past the engine and this check.
std::string Caller() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    std::string caller = "an unnamed caller";
    for (int i = 1; symbols != nullptr && i < count; ++i) {
        const std::string line = symbols[i];
        const size_t open = line.find('(');
        const size_t plus = line.find('+', open);
        if (open == std::string::npos || plus == std::string::npos || plus == open + 1) {
            continue;
        }
        const std::string mangled = line.substr(open + 1, plus - open - 1);
        int status = 0;
        char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
        std::string name = status == 0 && plain != nullptr ? plain : mangled;
        free(plain);
        if (name.starts_with("engine::") || name.find("(anonymous namespace)") != std::string::npos ||
            name.starts_with("std::") || name.starts_with("game::TransformUtils::") || name.starts_with("game::UIHelper::") ||
            name.starts_with("void std::") || name.starts_with("game::TransformUtils::Component")) {
            continue;
        }
        caller = name.substr(0, name.find('('));
        break;
    }
    free(static_cast<void*>(symbols));
    return caller;
}

bool HoldsPicture(const engine::UISprite& sprite) {
    const auto atlas = engine::Resources::Load<engine::UIAtlas>(sprite.atlas.empty() ? kDefaultAtlas : sprite.atlas);
    return !sprite.spriteName.empty() && atlas != nullptr && atlas->GetSprite(sprite.spriteName) != nullptr;
}

// A widget draws with what it shows: a sprite its atlas's picture, a texture a texture, a label
// a text; a plain widget nothing.
bool WidgetDraws(const engine::UIWidget& widget) {
    if (const auto* sprite = dynamic_cast<const engine::UISprite*>(&widget)) {
        return HoldsPicture(*sprite);
    }
    if (const auto* texture = dynamic_cast<const engine::UITexture*>(&widget)) {
        return texture->mainTexture != nullptr;
    }
    if (const auto* label = dynamic_cast<const engine::UILabel*>(&widget)) {
        return !label->text.empty();
    }
    return false;
}

// Whether the object or a part below draws (switched-off parts too, unless only active ones);
// with `given`, a label or texture counts as the text or picture its page gives it on showing.
bool Draws(const engine::GameObject& object, bool includeInactive = true, bool given = false) {
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(includeInactive)) {
        if (renderer->sharedMaterial() != nullptr) {
            return true;
        }
    }
    for (engine::TextMesh* text : object.GetComponentsInChildren<engine::TextMesh>(includeInactive)) {
        if (!text->text.empty()) {
            return true;
        }
    }
    for (engine::UIWidget* widget : object.GetComponentsInChildren<engine::UIWidget>(includeInactive)) {
        if (WidgetDraws(*widget) ||
            (given && (dynamic_cast<const engine::UILabel*>(widget) != nullptr ||
                       dynamic_cast<const engine::UITexture*>(widget) != nullptr))) {
            return true;
        }
    }
    return object.GetComponentInChildren<engine::Camera>(includeInactive) != nullptr ||  // it draws what it sees
           object.GetComponentInChildren<engine::ParticleSystem>(includeInactive) != nullptr ||
           object.GetComponentInChildren<engine::ParticleEmitter>(includeInactive) != nullptr;
}

std::string Demangled(const char* name) {
    int status = 0;
    char* plain = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string type = status == 0 && plain != nullptr ? plain : std::string(name);
    free(plain);
    return type;
}

// Whether a function whose name holds `part` is on the stack.
bool OnStack(std::string_view part) {
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    bool found = false;
    for (int i = 1; symbols != nullptr && i < count && !found; ++i) {
        const std::string line = symbols[i];
        const size_t open = line.find('(');
        const size_t plus = line.find('+', open);
        if (open != std::string::npos && plus != std::string::npos && plus > open + 1) {
            found = Demangled(line.substr(open + 1, plus - open - 1).c_str()).find(part) != std::string::npos;
        }
    }
    free(static_cast<void*>(symbols));
    return found;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

bool Loops(const engine::UITweener& tween) {
    return tween.style != engine::UITweener::Style::Once;
}

std::string BaseMaterialName(std::string name) {
    constexpr std::string_view kCopy = " (Instance)";
    while (name.ends_with(kCopy)) {
        name.resize(name.size() - kCopy.size());
    }
    return name;
}

struct PlayWatch {
    Findings* findings = nullptr;
    const std::vector<EffectRule>* effects = nullptr;
    const std::vector<layout::OneAtATime>* states = nullptr;
    std::set<std::string> materialsShown;
    bool recording = false;

    static PlayWatch& Get() {
        static PlayWatch watch;
        return watch;
    }

    struct Pending {
        engine::Ref<engine::GameObject> object;
        bool shown;
        std::string caller;
    };
    std::vector<Pending> pending;

    // The objects shown or hidden this frame that still hold nothing drawn.
    void Flush() {
        for (const Pending& entry : pending) {
            if (const engine::GameObject* object = entry.object.Get();
                object != nullptr && !Draws(*object, true, !entry.shown)) {
                Report(entry.shown ? "shown, holding nothing drawn:" : "hidden, holding nothing drawn:",
                       object->transform(), [&entry] { return entry.caller; });
            }
        }
        pending.clear();
    }

    // Once per finding and object, named as in the template: the caller is asked for the first.
    template <class CallerName>
    void Report(std::string_view what, const engine::Transform* where, CallerName caller) {
        std::string finding(what);
        finding += ' ';
        finding += PathOf(where);
        finding = WithoutClone(std::move(finding));
        if (seen.insert(finding).second) {
            findings->Add(finding + " (by " + caller() + ")");
        }
    }
    void Found(std::string_view what, const engine::Transform* where) {
        if (recording) {
            Report(what, where, [] { return Caller(); });
        }
    }
    std::set<std::string> seen;

    void SawMaterials(const engine::Renderer& renderer) {
        for (const auto& material : renderer.sharedMaterials()) {
            if (material != nullptr) {
                materialsShown.insert(BaseMaterialName(material->name));
            }
        }
    }

    void Install() {
        engine::ContentWatch::soundWithoutClip = [](const engine::AudioSource& source) {
            Get().Found("a sound played without a clip:", source.transform());
        };
        // Judged once the frame is over: a step may fill what it has just shown. What is hidden is
        // judged by what it holds: a label or texture there gets its text or picture when shown.
        engine::ContentWatch::activeSet = [](const engine::GameObject& object, bool active) {
            if (Get().recording && !Draws(object, true, !active)) {
                Get().pending.push_back(
                    {engine::Ref<engine::GameObject>(const_cast<engine::GameObject*>(&object)), active, Caller()});
            }
        };
        engine::ContentWatch::played = [](const engine::Component& player) {
            const auto* tween = dynamic_cast<const engine::UITweener*>(&player);
            if (tween != nullptr && Loops(*tween) && !tween->onFinished.empty()) {
                Get().Found("a looping tween waited for:", player.transform());
            }
            const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&player);
            if (particles == nullptr && !Draws(*player.gameObject())) {
                Get().Found("played, holding nothing drawn:", player.transform());
            }
            if (particles != nullptr) {
                Get().PlayedEffect(*particles);
                Get().quietEffects.Played(WithoutClone(PathOf(particles->transform())));
            }
        };
        engine::ContentWatch::awaited = [](const engine::Component& awaited) {
            if (const auto* tween = dynamic_cast<const engine::UITweener*>(&awaited); tween != nullptr && Loops(*tween)) {
                Get().Found("a looping tween waited for:", awaited.transform());
            }
            if (const auto* group = dynamic_cast<const engine::UIPlayTween*>(&awaited)) {
                for (const engine::UITweener* tween : group->Tweens()) {
                    if (Loops(*tween)) {
                        Get().Found("a looping tween waited for in a group:", tween->transform());
                    }
                }
            }
        };
        engine::ContentWatch::materialSet = [](const engine::Renderer& renderer) {
            if (renderer.gameObject() != nullptr && renderer.gameObject()->activeInHierarchy()) {
                Get().SawMaterials(renderer);  // a swap on a live renderer shows at once
            }
        };
        engine::ContentWatch::loadMissed = [](std::string_view path, const char* type) {
            if (Get().recording && Get().missedLoads.insert(std::string(path) + "|" + type).second) {
                Get().findings->Add("loaded by name and not there: " + Demangled(type) + " \"" + std::string(path) +
                                    "\" (by " + Caller() + ")");
            }
        };
        // Every miss of the game's own lookup is a finding; one whose part is there below, switched
        // off (a lookup of active parts misses it), says so. A name map holds the switched-off
        // parts too: its miss is an absence.
        game::TransformUtils::LookupFound = [](const engine::GameObject& found) { Get().quietEffects.LookedUp(found); };
        using Kind = game::TransformUtils::LookupKind;
        game::TransformUtils::LookupMissed = [](Kind kind, std::string_view what, const engine::Transform* at) {
            if (at == nullptr) {
                return;
            }
            if (kind == Kind::Component) {
                Get().Found("no " + Demangled(std::string(what).c_str()) + " on", at);
                return;
            }
            bool switchedOff = false;
            if (kind == Kind::ChildName && Get().recording) {
                for (const engine::Transform* node : at->Walk(true)) {
                    if (node != at && SameNameIgnoringCase(WithoutClone(node->gameObject()->name), what)) {
                        switchedOff = !node->gameObject()->activeInHierarchy() && !OnStack("UIHelper::NameMap");
                        break;
                    }
                }
            }
            Get().Found(std::string(kind == Kind::ChildPath ? "nothing answers the path \""
                                    : switchedOff           ? "a lookup of active parts misses the switched-off \""
                                                            : "nothing answers \"") +
                            std::string(what) + "\" below",
                        at);
        };
    }

    std::set<std::string> missedLoads;
    check::QuietEffects quietEffects;

    // What a page shows once open: a shown part holding nothing drawn is one at the open too, not
    // only when a step switches it on; and the effects it holds that nothing may ever start.
    void PageOpen(const engine::GameObject& page, const std::string& name) {
        for (const engine::Transform* empty : check::ShownAndEmpty(page, [](const engine::GameObject& o) { return Draws(o, true, true); })) {
            Report("shown at its page's open, holding nothing drawn:", empty, [&name] { return "the open of " + name; });
        }
        quietEffects.Look(page, name, [](const engine::Transform* at) { return WithoutClone(PathOf(at)); });
    }

    // A particle system a step plays: one the rules keep on loops, a burst does not.
    void PlayedEffect(const engine::ParticleSystem& particles) {
        if (effects == nullptr) {
            return;
        }
        const std::string name = particles.gameObject()->name;
        for (const EffectRule& rule : *effects) {
            if (rule.effect != name || rule.keptOn == particles.main().loop) {
                continue;
            }
            for (const engine::Transform* at = particles.transform()->parent(); at != nullptr; at = at->parent()) {
                if (NamesOwner(at->gameObject()->name, rule.owner)) {
                    Found(rule.keptOn ? "a one-shot effect played for a step that keeps it on:"
                                      : "a looping effect played for a burst:",
                          particles.transform());
                    break;
                }
            }
        }
    }

    // The session's warnings and errors: a player's build logs none.
    void Logged(const engine::LogEntry& entry) {
        if (recording && entry.type != engine::LogType::Log) {
            findings->Add(std::string(entry.type == engine::LogType::Warning ? "the session logged a warning: "
                                                                             : "the session logged an error: ") +
                          entry.message);
        }
    }

    // A widget a player can see: switched on and inside its panel's clip region (a list parks the
    // entries it is not showing outside it).
    static bool InView(const engine::UIWidget& widget) {
        const engine::UIPanel* panel = widget.panel();
        return widget.enabled() && (panel == nullptr || panel->IsVisible(widget.transform()->position()));
    }

    static bool Seen(const engine::UIWidget& widget) { return InView(widget) && widget.isVisible() && WidgetDraws(widget); }

    // What every live renderer shows now, the sprites, textures and buttons shown, and where
    // the texts shown stand.
    void Sample() {
        layout::CheckShownTexts([this](const std::string& finding) { findings->Add(finding); }, Seen);
        layout::CheckOneAtATime([this](const std::string& finding) { findings->Add(finding); }, Seen, *states);
        for (engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>(false)) {
            SawMaterials(*renderer);
        }
        for (engine::UISprite* sprite : engine::FindObjectsOfType<engine::UISprite>(false)) {
            if (InView(*sprite) && !HoldsPicture(*sprite)) {
                Found("a sprite shown without a picture of its atlas (\"" + sprite->spriteName + "\"):",
                      sprite->transform());
            }
        }
        for (engine::UITexture* texture : engine::FindObjectsOfType<engine::UITexture>(false)) {
            if (InView(*texture) && texture->mainTexture == nullptr) {
                Found("a texture widget shown without a texture:", texture->transform());
            }
        }
        for (engine::UIButton* button : engine::FindObjectsOfType<engine::UIButton>(false)) {
            const auto* area = button->gameObject()->GetComponent<engine::UIWidget>();
            if (button->enabled() && (area == nullptr || InView(*area)) && !Draws(*button->gameObject(), false) &&
                (area == nullptr || !layout::DrawnUnder(*area, Seen))) {
                Found("a button shown with no picture or text on it or under it:", button->transform());
            }
        }
    }
};


// Every page the registry holds, opened from the menu and stepped for a second, then closed.
void OpenEveryPage(game::HeadlessRun& run, PlayWatch& watch) {
    bench::ReturnToMenu(run);
    game::ViewModuleManager& views = game::Singleton<game::ViewModuleManager>::GetInstance();
    const std::vector<std::string> names(views.Keys().begin(), views.Keys().end());
    for (const std::string& name : names) {
        if (!reach::PlayerMeets(name)) {
            continue;
        }
        if (name == "RewardLevelGuideViewModule") {
            // It opens only on its guide event, which loads the level's picture first.
            game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
                game::EventMessage(game::LocalMessageType::CC_OPEN_REWARD_LEVEL_GUIDE, int32_t{1}));
        } else {
            views.OpenView(name);
        }
        watch.Flush();  // what opening it did
        for (int32_t frame = 0; frame < run.FramesFor(1.0f); ++frame) {
            run.StepFrame();
            watch.Flush();
        }
        watch.Sample();
        if (const engine::GameObject* page = views.GetViewObject(name)) {
            watch.PageOpen(*page, name);
        }
        reach::TapEveryButton(run, name, {[&watch] { watch.Flush(); }, [&watch] { watch.Sample(); }, nullptr});
        views.CloseView(name);
        run.StepFrame();
        watch.Flush();
    }
    std::printf("%zu pages opened\n", names.size());
}

// The play's watch over a session: installed with the rules and the log sink, recording until
// it goes.
struct Watching {
    PlayWatch& watch = PlayWatch::Get();
    engine::Debug::Sink previousSink = engine::Debug::GetSink();
    Watching(Findings& findings, const Tables& tables) {
        watch.findings = &findings;
        watch.effects = &tables.effects;
        watch.states = &tables.states;
        watch.Install();
        engine::Debug::SetSink([this](const engine::LogEntry& entry) {
            watch.Logged(entry);
            if (previousSink) {
                previousSink(entry);
            }
        });
        watch.recording = true;
    }
    ~Watching() { End(); }
    void End() {
        if (watch.recording) {
            watch.recording = false;
            engine::Debug::SetSink(previousSink);
        }
    }
    Watching(const Watching&) = delete;
    Watching& operator=(const Watching&) = delete;
};

int CheckPlay(Findings& findings, const Tables& tables, const std::vector<int32_t>& worlds) {
    const bench::CheckSession session("content-check");
    if (!session.problem().empty()) {
        std::printf("%s\n", session.problem().c_str());
        return 1;
    }
    Watching watching(findings, tables);
    PlayWatch& watch = watching.watch;
    reach::LoadAds(true);
    game::HeadlessRun::Options options;
    // A fixed start: the draws seeded from the calendar (a first completion's double reward) and
    // the pages of the day then come out the same in every run of the check.
    options.startTime = engine::DateTime(2027, 1, 2, 10, 0, 0, engine::DateTimeKind::Utc);
    game::HeadlessRun run(options);
    if (!run.Boot()) {
        std::printf("the start-up never reached the menu\n");
        return 1;
    }
    watch.Flush();
    watch.Sample();
    std::vector<std::string> problems;
    reach::PlayAsANewPlayer(run, {[&watch] { watch.Flush(); }, [&watch] { watch.Sample(); }, nullptr}, problems);
    OpenEveryPage(run, watch);  // as a player of the first levels meets them
    // The next mornings' starts, while levels are left to recommend: each day's level ten times, its gift.
    reach::PlayDays(run, {[&watch] { watch.Flush(); }, [&watch] { watch.Sample(); }, nullptr}, problems);
    int failures = 0;
    for (const int32_t world : worlds) {
        bool cameraSeen = false;
        const bench::PlayOutcome outcome = bench::PlayWorld(
            run, world, [](bool) {},
            [&](const bench::FrameStep& step) {
                watch.Flush();
                reach::NoteResultPages();
                if (step.playFrame % 30 == 0) {
                    watch.Sample();
                }
                if (!step.steady || cameraSeen) {
                    return;
                }
                cameraSeen = true;
                const engine::Camera* main = engine::Camera::main();
                game::GameManager* manager = engine::FindObjectsOfType<game::GameManager>(false).empty()
                                                 ? nullptr
                                                 : engine::FindObjectsOfType<game::GameManager>(false).front();
                const engine::Camera* own = manager != nullptr ? manager->m_mainCamera.Get() : nullptr;
                if (main != own) {
                    findings.Add("world " + std::to_string(world) + ": the main camera in the run is " +
                                 (main != nullptr ? PathOf(main->transform()) : std::string("none")) +
                                 ", not the run's camera " + (own != nullptr ? PathOf(own->transform()) : std::string("(none)")));
                }
            });
        std::printf("world %d played\n", world);
        if (world == worlds[worlds.size() / 2]) {
            OpenEveryPage(run, watch);  // the pages with the player's progress part done
        }
        if (!outcome.fromMenu || outcome.percent < 100) {
            std::printf("world %d: %s (%d %%)\n", world,
                        outcome.fromMenu ? "the play did not reach its end" : "the menu was not reached before it",
                        outcome.percent);
            ++failures;
        }
    }
    // The pages again, as the worlds played have left the player's store.
    OpenEveryPage(run, watch);
    reach::PlayAsPlayers(run, {[&watch] { watch.Flush(); }, [&watch] { watch.Sample(); }, [&] { OpenEveryPage(run, watch); }},
                         problems);
    for (const std::string& problem : problems) {
        std::printf("%s\n", problem.c_str());
        ++failures;
    }
    for (int32_t value = 0; value <= static_cast<int32_t>(game::MaterialName::DisplayDefaultBall); ++value) {
        const auto material = static_cast<game::MaterialName>(value);
        if (material == game::MaterialName::LaserSafe) {
            continue;  // the safe laser has no material of its own
        }
        const std::string name = engine::EnumToString(material);
        if (!watch.materialsShown.contains(name)) {
            findings.Add("shared material " + name + ": shown by no renderer of the shipped game");
        }
    }
    for (const std::string& quiet : watch.quietEffects.Findings()) {
        findings.Add(quiet);
    }
    watching.End();
    std::printf("%zu worlds played once\n", worlds.size());
    return findings.Report("in play") && failures == 0 ? 0 : 1;
}

// A later day of the session that played (reach::PlayDays): the game started again on its data
// folder at that day's time, watched as in play.
int CheckDay(Findings& findings, const Tables& tables, const reach::DayStart& day) {
    engine::DateTime start;
    if (!engine::DateTime::TryParseExact(day.start, "yyyy-MM-ddTHH:mm:ss", start)) {
        std::printf("day %d: no start time in \"%s\"\n", day.day, day.start.c_str());
        return 1;
    }
    const bench::CheckSession session(bench::CheckSession::Existing{day.folder});
    if (!session.problem().empty()) {
        std::printf("%s\n", session.problem().c_str());
        return 1;
    }
    Watching watching(findings, tables);
    PlayWatch& watch = watching.watch;
    reach::LoadAds(true);
    game::HeadlessRun::Options options;
    options.startTime = engine::DateTime::SpecifyKind(start, engine::DateTimeKind::Utc);
    options.revives = 0;  // a run given up at its first fall
    options.maxFrames = static_cast<int32_t>(300.0f / options.dt);  // a run that never ends is given up
    game::HeadlessRun run(options);
    if (!run.Boot()) {
        std::printf("day %d: the start-up never reached the menu\n", day.day);
        return 1;
    }
    watch.Flush();
    watch.Sample();
    std::vector<std::string> problems;
    reach::PlayDay(run, {[&watch] { watch.Flush(); }, [&watch] { watch.Sample(); }, [&] { OpenEveryPage(run, watch); }},
                   day, problems);
    for (const std::string& problem : problems) {
        std::printf("%s\n", problem.c_str());
    }
    watching.End();
    const std::string what = "on day " + std::to_string(day.day);
    return findings.Report(what.c_str()) && problems.empty() ? 0 : 1;
}

void Usage() {
    std::fprintf(stderr, "usage: game_content_check templates | play [LEVEL...] (1 to %d)\n", kWorlds);
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // a line at a time, as the worlds are played
    if (argc < 2) {
        Usage();
        return 2;
    }
    bool allowedRead = false;
    Findings findings(ReadAllowed(allowedRead));
    bool effectsRead = false;
    bool swapsRead = false;
    bool statesRead = false;
    const Tables tables{ReadEffects(effectsRead), ReadTable("swaps.csv", 2, swapsRead), ReadStates(statesRead)};
    if (!allowedRead || !effectsRead || !swapsRead || !statesRead) {
        std::printf("the check's tables cannot be read\n");
        return 1;
    }
    const std::string_view mode = argv[1];
    if (mode == "templates" && argc == 2) {
        return CheckTemplates(findings, tables);
    }
    int32_t day = 0;
    if (mode == "day" && argc == 5 && engine::TryParseInt(argv[4], day)) {
        return CheckDay(findings, tables, {argv[2], argv[3], day});  // started by the play's later days
    }
    if (mode != "play") {
        Usage();
        return 2;
    }
    std::vector<int32_t> worlds;
    for (int i = 2; i < argc; ++i) {
        if (!bench::ReadWorld(argv[i], worlds)) {
            Usage();
            return 2;
        }
    }
    return CheckPlay(findings, tables, bench::EveryWorldIfNone(worlds));
}
