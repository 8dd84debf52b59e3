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
// atlas holds, every tween moves, and every effect, frame, model and icon holds something drawn.
// In play: every sound the game plays has a clip; every child, path or component the game looks
// up on a shipped object is there; every object a step shows, hides or plays holds something
// drawn; every shared material but LaserSafe is shown by some renderer; the camera that answers
// as the main one in a run is the run's camera; a tween whose end the game waits for ends.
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
#include "CheckReach.h"
#include "CheckSession.h"
#include "WorldPlay.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ContentWatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPlayTween.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/ViewModuleManager.h"
#include "render/materials/MaterialName.h"
#include "run/GameManager.h"
#include "startup/HeadlessRun.h"

namespace {

using Json = nlohmann::json;

using bench::kWorlds;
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

// data/content/check/allowed.csv: "finding,reason", the finding a part of the text it allows.
std::vector<Allowed> ReadAllowed(bool& ok) {
    std::vector<Allowed> allowed;
    const std::filesystem::path file = std::filesystem::path(GAME_SOURCE_DIR) / "data/content/check/allowed.csv";
    std::ifstream in(file);
    ok = static_cast<bool>(in);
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
        const std::vector<std::string> fields = SplitCsv(line);
        if (fields.size() != 2 || fields[0].empty() || fields[1].empty()) {
            std::printf("%s:%d: an allowed finding is \"finding,reason\", both given\n", file.c_str(), number);
            ok = false;
            break;
        }
        allowed.push_back({fields[0], fields[1]});
    }
    return allowed;
}

class Findings {
public:
    explicit Findings(std::vector<Allowed> allowed) : allowed_(std::move(allowed)) {}

    void Add(const std::string& finding) {
        if (!seen_.insert(finding).second) {
            return;
        }
        for (Allowed& entry : allowed_) {
            if (finding.find(entry.finding) != std::string::npos) {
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
    std::set<std::string> atlasPictures;  // "atlas|picture"
    std::map<std::string, bool> known;     // resource path -> it loads

    bool Loads(const std::string& path, bool clip) {
        const std::string key = (clip ? "clip:" : "material:") + path;
        const auto at = known.find(key);
        if (at != known.end()) {
            return at->second;
        }
        const bool loads = clip ? engine::Resources::Load<engine::AudioClip>(path) != nullptr
                                : engine::Resources::Load<engine::Material>(path) != nullptr;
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

    // Whether the node draws something itself; findings for its own parts.
    bool Node(const std::string& where, const Json& node) {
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
                } else if (!Loads(clip, true)) {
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
                    } else if (!Loads(material, false)) {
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
            } else if (type.starts_with("Tween")) {
                if (!fields.contains("from") || !fields.contains("to") || fields.at("from") == fields.at("to")) {
                    findings.Add(where + ": a " + type + " moves nothing (its from and to are the same)");
                }
            } else if (type == "ParticleSystem" || type == "ParticleEmitter" || type == "TextMesh" ||
                       type == "UILabel" || type == "UITexture" || type == "UIWidget") {
                draws = true;
            }
        }
        return draws;
    }

    // Whether the subtree draws; findings for every part and every shown thing in it.
    bool Tree(const std::string& templatePath, const std::string& path, const Json& node) {
        const std::string name = node.value("name", "");
        const std::string here = path.empty() ? name : path + "/" + name;
        bool draws = Node("template " + templatePath + ", " + here, node);
        for (const Json& child : node.value("children", Json::array())) {
            draws = Tree(templatePath, here, child) || draws;
        }
        if (!draws && !path.empty() && NamesSomethingShown(name)) {
            findings.Add("template " + templatePath + ", " + here + ": holds nothing drawn");
        }
        return draws;
    }
};

int CheckTemplates(Findings& findings) {
    TemplateCheck check{findings, {}, {}};
    int32_t templates = 0;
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
            check.Tree(relative.string(), "", tree);
        }
    }
    std::printf("%d templates read\n", templates);
    return findings.Report("templates") ? 0 : 1;
}

// ---- in play ----

std::string PathOf(const engine::Transform* node) {
    std::string path;
    for (const engine::Transform* at = node; at != nullptr; at = at->parent()) {
        path = path.empty() ? at->gameObject()->name : at->gameObject()->name + "/" + path;
    }
    return path;
}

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

bool Draws(const engine::GameObject& object) {
    for (engine::Renderer* renderer : object.GetComponentsInChildren<engine::Renderer>(true)) {
        if (renderer->sharedMaterial() != nullptr) {
            return true;
        }
    }
    return object.GetComponentInChildren<engine::Camera>(true) != nullptr ||  // it draws what it sees
           object.GetComponentInChildren<engine::ParticleSystem>(true) != nullptr ||
           object.GetComponentInChildren<engine::ParticleEmitter>(true) != nullptr ||
           object.GetComponentInChildren<engine::TextMesh>(true) != nullptr ||
           object.GetComponentInChildren<engine::UIWidget>(true) != nullptr;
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
    std::set<std::string> materialsShown;
    bool recording = false;

    static PlayWatch& Get() {
        static PlayWatch watch;
        return watch;
    }

    struct Pending {
        engine::Ref<engine::GameObject> object;
        const char* what;
        std::string caller;
    };
    std::vector<Pending> pending;

    // The objects shown or hidden this frame that still hold nothing drawn.
    void Flush() {
        for (const Pending& entry : pending) {
            if (const engine::GameObject* object = entry.object.Get(); object != nullptr && !Draws(*object)) {
                Report(entry.what, object->transform(), [&entry] { return entry.caller; });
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
        for (size_t at = finding.find("(Clone)"); at != std::string::npos; at = finding.find("(Clone)")) {
            finding.erase(at, 7);
        }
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
        // Judged once the frame is over: a step may fill what it has just shown.
        engine::ContentWatch::activeSet = [](const engine::GameObject& object, bool active) {
            if (Get().recording && !Draws(object)) {
                Get().pending.push_back({engine::Ref<engine::GameObject>(const_cast<engine::GameObject*>(&object)),
                                         active ? "shown, holding nothing drawn:" : "hidden, holding nothing drawn:",
                                         Caller()});
            }
        };
        engine::ContentWatch::played = [](const engine::Component& player) {
            const auto* tween = dynamic_cast<const engine::UITweener*>(&player);
            if (tween != nullptr && Loops(*tween) && !tween->onFinished.empty()) {
                Get().Found("a looping tween waited for:", player.transform());
            }
            if (dynamic_cast<const engine::ParticleSystem*>(&player) == nullptr && !Draws(*player.gameObject())) {
                Get().Found("played, holding nothing drawn:", player.transform());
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
        using Kind = game::TransformUtils::LookupKind;
        game::TransformUtils::LookupMissed = [](Kind kind, std::string_view what, const engine::Transform* at) {
            if (at == nullptr) {
                return;
            }
            if (kind == Kind::Component) {
                int status = 0;
                char* plain = abi::__cxa_demangle(std::string(what).c_str(), nullptr, nullptr, &status);
                const std::string type = status == 0 && plain != nullptr ? plain : std::string(what);
                free(plain);
                Get().Found("no " + type + " on", at);
                return;
            }
            std::string wanted(what);
            std::transform(wanted.begin(), wanted.end(), wanted.begin(), [](unsigned char c) { return std::tolower(c); });
            for (const engine::Transform* node : at->Walk(true)) {
                std::string here = node->gameObject()->name;
                std::transform(here.begin(), here.end(), here.begin(), [](unsigned char c) { return std::tolower(c); });
                if (kind == Kind::ChildName && node != at && here.starts_with(wanted)) {
                    return;  // there, switched off: the game's own set-up hid it
                }
            }
            Get().Found(std::string(kind == Kind::ChildPath ? "nothing answers the path \"" : "nothing answers \"") +
                            std::string(what) + "\" below",
                        at);
        };
    }

    // What every live renderer shows now, and the sprites shown.
    void Sample() {
        for (engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>(false)) {
            SawMaterials(*renderer);
        }
        for (engine::UISprite* sprite : engine::FindObjectsOfType<engine::UISprite>(false)) {
            const auto atlas = sprite->atlas.empty() ? engine::Resources::Load<engine::UIAtlas>(kDefaultAtlas)
                                                     : engine::Resources::Load<engine::UIAtlas>(sprite->atlas);
            if (sprite->spriteName.empty() || atlas == nullptr || atlas->GetSprite(sprite->spriteName) == nullptr) {
                Found("a sprite shown without a picture of its atlas (\"" + sprite->spriteName + "\"):",
                      sprite->transform());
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
        views.OpenView(name);
        watch.Flush();  // what opening it did
        for (int32_t frame = 0; frame < run.FramesFor(1.0f); ++frame) {
            run.StepFrame();
            watch.Flush();
        }
        watch.Sample();
        reach::TapEveryButton(run, name, {[&watch] { watch.Flush(); }, [&watch] { watch.Sample(); }, nullptr});
        views.CloseView(name);
        run.StepFrame();
        watch.Flush();
    }
    std::printf("%zu pages opened\n", names.size());
}

int CheckPlay(Findings& findings, const std::vector<int32_t>& worlds) {
    const bench::CheckSession session("content-check");
    if (!session.problem().empty()) {
        std::printf("%s\n", session.problem().c_str());
        return 1;
    }
    PlayWatch& watch = PlayWatch::Get();
    watch.findings = &findings;
    watch.Install();
    watch.recording = true;
    reach::LoadAds(true);
    game::HeadlessRun::Options options;
    game::HeadlessRun run(options);
    if (!run.Boot()) {
        std::printf("the start-up never reached the menu\n");
        return 1;
    }
    watch.Flush();
    watch.Sample();
    OpenEveryPage(run, watch);  // as a new player meets them
    int failures = 0;
    for (const int32_t world : worlds) {
        bool cameraSeen = false;
        const bench::PlayOutcome outcome = bench::PlayWorld(
            run, world, [](bool) {},
            [&](const bench::FrameStep& step) {
                watch.Flush();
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
    std::vector<std::string> problems;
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
    watch.recording = false;
    std::printf("%zu worlds played once\n", worlds.size());
    return findings.Report("in play") && failures == 0 ? 0 : 1;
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
    if (!allowedRead) {
        std::printf("the allow-list cannot be read\n");
        return 1;
    }
    const std::string_view mode = argv[1];
    if (mode == "templates" && argc == 2) {
        return CheckTemplates(findings);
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
    return CheckPlay(findings, bench::EveryWorldIfNone(worlds));
}
