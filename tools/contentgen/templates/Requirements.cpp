/*
 * Reads the requirement table into checked Requirement records and parses the small notations a
 * value may hold: sounds, curves and links. Requirements::Read registers the component types
 * first, because both the component check and ParseLinks look types up by name. It then takes each
 * row in the order key, path, component, value, count, and reports the first thing that does not
 * hold through row.Fail; the code after such a call counts on it not returning. The Parse
 * functions report malformed input through their result instead, so the reader can word the
 * message and the template builder can reuse them on values already checked.
 */
#include "contentgen/templates/Requirements.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "ball/BallComponents.h"
#include "engine/runtime/EnumNames.h"
#include "engine/scene/BuiltinComponents.h"
#include "engine/scene/ComponentFactory.h"
#include "level/animation/AnimRoutines.h"
#include "level/pools/PrefabName.h"
#include "level/tiles/AnimType.h"
#include "level/tiles/TileComponents.h"
#include "render/EffectTemplateTypes.h"
#include "render/materials/MaterialName.h"

namespace contentgen::templates {
namespace {

using Scope = Requirement::Scope;

// Keeps empty parts: "a||b" gives "a", "" and "b", and an empty text gives one empty part. The
// result therefore has at least one entry, and a stray separator reaches the callers as an empty
// name they can refuse.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        parts.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

// "a/part#" gives "part#"; a path without a slash, the empty root path included, comes back whole.
std::string LastLevel(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The whole text must be the number: from_chars stops at the first foreign character, so "3x"
// fails on the end test. "-1" parses and is then refused by the sign test, so `out` may have been
// written even when the answer is false.
bool ReadInt(std::string_view text, int32_t& out) {
    if (text.empty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

// Like ReadInt, "0.5s" is refused because the parse must reach the end. Negative numbers pass
// here; a caller that needs a range tests it itself.
bool ReadFloat(std::string_view text, float& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Has to run before the first lookup in the component factory, or a type whose registration had
// not happened yet would be refused as unknown.
void EnsureGameComponents() {
    engine::BuiltinComponents::Ensure();
    game::BallComponents::EnsureRegistered();
    game::RegisterTileComponents();  // registers each type once
    game::EffectTemplateTypes::Register();
}

bool IsRenderer(const std::string& component) {
    return component == "MeshRenderer" || component == "SkinnedMeshRenderer";
}

// Tests one member against the set its scope draws from. Four scopes ask an enumeration and flags
// ask the fixed list, while a folder is checked for its form alone: not empty and a single level.
void CheckKey(const DataFile::Row& row, Scope scope, const std::string& key) {
    // Members are named, never numbered: the enumerations would read a number as a value.
    bool known = false;
    // "12" or "_x" fails here, before TryParseEnum sees it. An empty key skips this test and is
    // left to the switch, and folders are exempt because they are no enumeration members and may
    // begin with a digit.
    if (!key.empty() && (key[0] < 'A' || (key[0] > 'Z' && key[0] < 'a') || key[0] > 'z') && scope != Scope::Folder) {
        row.Fail("key: \"" + key + "\" is not a member of its scope");
    }
    switch (scope) {
        case Scope::Anim: {
            game::TileAnimType anim{};
            known = engine::TryParseEnum(key, anim);
            break;
        }
        case Scope::Name: {
            game::PrefabName name{};
            known = engine::TryParseEnum(key, name);
            break;
        }
        case Scope::Kind: {
            game::PrefabType kind{};
            known = engine::TryParseEnum(key, kind);
            break;
        }
        case Scope::Routine: {
            game::AnimRoutine routine{};
            known = engine::TryParseEnum(key, routine);
            break;
        }
        case Scope::Folder:
            known = !key.empty() && key.find('/') == std::string::npos;
            break;
        case Scope::Flag: {
            const auto& flags = Requirements::Flags();
            known = std::find(flags.begin(), flags.end(), key) != flags.end();
            break;
        }
    }
    if (!known) {
        row.Fail("key: \"" + key + "\" is not a member of its scope");
    }
}

// `series` says whether the last path level holds a '#'. A plain name accepts an empty count or
// "1" and stands for one object; for a series "3" gives 3..3, "2-5" gives 2..5 and "4+" gives
// 4..kOpen.
Count ReadCount(const DataFile::Row& row, const std::string& text, bool series) {
    if (!series) {
        if (!text.empty() && text != "1") {
            row.Fail("count: \"" + text + "\" needs a numbered name (a '#' in the last level of the path)");
        }
        return Count{};
    }
    if (text.empty()) {
        row.Fail("count: a numbered name needs a count (N, N-M or N+)");
    }
    Count count;
    const size_t dash = text.find('-');
    bool ok = false;
    // The '+' is tested before the dash, so "2-5+" is read as the number "2-5" and refused. back()
    // relies on the empty text having been turned away above.
    if (text.back() == '+') {
        ok = ReadInt(std::string_view(text).substr(0, text.size() - 1), count.min);
        count.max = Count::kOpen;
    } else if (dash != std::string::npos) {
        ok = ReadInt(std::string_view(text).substr(0, dash), count.min) &&
             ReadInt(std::string_view(text).substr(dash + 1), count.max);
    } else {
        ok = ReadInt(text, count.min);
        count.max = count.min;
    }
    // Turns away "0", "5-2" and "-3"; the last has an empty first number.
    if (!ok || count.min < 1 || count.max < count.min) {
        row.Fail("count: \"" + text + "\" is not N, N-M or N+ with 1 <= N <= M");
    }
    return count;
}

// The root's empty path must return early, since Split would give it one empty level. A leading,
// trailing or doubled slash produces such a level and is refused. One '#' per level is the limit
// because the builder replaces a single '#' with the object's number.
void CheckPath(const DataFile::Row& row, const std::string& path) {
    if (path.empty()) {
        return;
    }
    for (const std::string& level : Split(path, '/')) {
        if (level.empty()) {
            row.Fail("path: \"" + path + "\" has an empty level");
        }
        if (std::count(level.begin(), level.end(), '#') > 1) {
            row.Fail("path: \"" + level + "\" numbers a series twice");
        }
    }
}

// Each component has its own notation for the value. Those without a branch here, "Object" and
// "Inactive" among them, must leave it empty, so a setting that would be ignored is reported.
void CheckValue(const DataFile::Row& row, const Requirement& r, const ClipCatalogue& knownClip) {
    const std::string& v = r.value;
    if (r.component == "TemplateLinks") {
        if (ParseLinks(v).empty()) {
            row.Fail("value: \"" + v + "\" is not a list of Type.field:target links");
        }
        return;
    }
    if (r.component == "Animation") {
        if (v.empty()) {
            row.Fail("value: an Animation needs its clip names");
        }
        for (const std::string& clip : Split(v, ';')) {
            // "run@loop" is cut by five characters to "run". A bare "@loop" is not longer than
            // five, stays whole and is then refused for its '@'.
            const std::string name = clip.size() > 5 && clip.ends_with("@loop") ? clip.substr(0, clip.size() - 5) : clip;
            if (name.empty() || name.find('@') != std::string::npos) {
                row.Fail("value: \"" + clip + "\" is not a clip name (with \"@loop\" for a looping one)");
            }
        }
    } else if (IsRenderer(r.component)) {
        if (v.empty()) {
            row.Fail("value: a " + r.component + " needs its material");
        }
        const std::vector<std::string> names = Split(v, ';');
        // The builder picks a material by the object's number in its series. A plain object has
        // number 0, so a second material could never be used there.
        if (names.size() > 1 && LastLevel(r.path).find('#') == std::string::npos) {
            row.Fail("value: materials by number (\"" + v + "\") need a numbered name");
        }
        for (const std::string& name : names) {
            game::MaterialName material{};
            // The builder parses these names again without testing the result, so this check is
            // what keeps an unknown name from becoming a default material.
            if (!engine::TryParseEnum(name, material)) {
                row.Fail("value: \"" + name + "\" is not a shared material name");
            }
            if (material == game::MaterialName::LaserSafe) {
                row.Fail("value: LaserSafe has no shared material");
            }
        }
    } else if (r.component == "AudioSource") {
        std::string clip;
        float volume = 0.0f;
        if (!ParseSound(v, clip, volume)) {
            // ParseSound leaves `clip` empty when nothing stands before the last '@'; with a clip
            // present, it was the volume that failed.
            row.Fail(clip.empty() ? "value: \"" + v + "\" names no clip (<clip>@<volume>, or @play@<volume> when the game gives it)"
                                  : "value: \"" + v + "\" is not a clip and a volume 0..1");
        }
        if (clip != kClipAtPlay && !knownClip(clip)) {
            row.Fail("value: \"" + clip + "\" is no clip of the media (clips.csv or a music track)");
        }
    } else if (r.component == "ParticleSystem") {
        float number = 0.0f;
        // An empty value is allowed; the builder then takes a lifetime of one second.
        if (!v.empty() && (!ReadFloat(v, number) || number < 0.0f)) {
            row.Fail("value: \"" + v + "\" is not a lifetime");
        }
    } else if (r.component == "AnimationCurveForBall") {
        if (ParseCurve(v).empty()) {
            row.Fail("value: \"" + v + "\" is not a curve of time:value keys with rising times");
        }
    } else if (r.component == "Rule") {
        const auto& rules = Requirements::Rules();
        if (std::find(rules.begin(), rules.end(), v) == rules.end()) {
            row.Fail("value: \"" + v + "\" is not a naming rule");
        }
        if (!r.path.empty()) {
            row.Fail("path: a rule holds for the whole template, its path stays empty");
        }
    } else if (!v.empty()) {
        row.Fail("value: a " + r.component + " takes no value");
    }
}

}  // namespace

// CheckKey admits just these strings, and the builder looks the same strings up in a template's
// demand, so a spelling here must equal the one the demand uses.
const std::vector<std::string>& Requirements::Flags() {
    static const std::vector<std::string> flags = {"sound", "altSound", "shadow", "base", "moverTrigger"};
    return flags;
}

const std::vector<std::string>& Requirements::Rules() {
    static const std::vector<std::string> rules = {"partsOnly"};
    return rules;
}

// Rows keep their file order, which decides the order of components in a built template. Each
// record also keeps its file and line, so that a later conflict between two rows can name both
// places.
Requirements Requirements::Read(const DataFile& file, const ClipCatalogue& knownClip) {
    EnsureGameComponents();
    Requirements table;
    for (const DataFile::Row& row : file.Rows()) {
        Requirement r;
        r.file = file.name();
        r.line = row.line();
        const std::string& key = row.Text("key");
        // Splits at the first colon: "name:A|B" gives the scope "name" and the keys A and B.
        // "name:" leaves one empty key, which CheckKey refuses.
        const size_t colon = key.find(':');
        if (colon == std::string::npos) {
            row.Fail("key: \"" + key + "\" is not scope:member (anim, name, kind, folder, flag or routine)");
        }
        const std::string scope = key.substr(0, colon);
        static const std::pair<const char*, Scope> kScopes[] = {{"anim", Scope::Anim},
                                                                {"name", Scope::Name},
                                                                {"kind", Scope::Kind},
                                                                {"folder", Scope::Folder},
                                                                {"flag", Scope::Flag},
                                                                {"routine", Scope::Routine}};
        const auto found = std::find_if(std::begin(kScopes), std::end(kScopes),
                                        [&scope](const auto& s) { return scope == s.first; });
        if (found == std::end(kScopes)) {
            row.Fail("key: \"" + scope + "\" is not a scope (anim, name, kind, folder, flag or routine)");
        }
        r.scope = found->second;
        r.keys = Split(std::string_view(key).substr(colon + 1), '|');
        for (const std::string& member : r.keys) {
            CheckKey(row, r.scope, member);
        }
        r.path = row.Text("path");
        CheckPath(row, r.path);
        r.component = row.Text("component");
        // These three are words of the table and not component types, so the factory is not asked
        // about them.
        if (r.component != "Object" && r.component != "Inactive" && r.component != "Rule" &&
            !engine::ComponentFactory::IsRegistered(r.component)) {
            row.Fail("component: \"" + r.component + "\" is not a component type the engine knows");
        }
        r.value = row.Text("value");
        CheckValue(row, r, knownClip);
        // Only the last level makes a series: "part#" needs a count, while "a#/b" must not state
        // one above 1, since its row speaks of the plain object b.
        r.count = ReadCount(row, row.Text("count"), LastLevel(r.path).find('#') != std::string::npos);
        table.rows_.push_back(std::move(r));
    }
    return table;
}

bool ParseSound(const std::string& value, std::string& clip, float& volume) {
    const size_t at = value.rfind('@');
    clip = at == std::string::npos || at == 0 ? std::string() : value.substr(0, at);
    if (clip.empty()) {
        return false;
    }
    return ReadFloat(std::string_view(value).substr(at + 1), volume) && volume >= 0.0f && volume <= 1.0f;
}

// A key has two or four numbers, and both forms may be mixed in one curve. An empty result can
// stand for "malformed" because even an empty text gives one part, which fails the size test.
std::vector<std::vector<float>> ParseCurve(const std::string& value) {
    std::vector<std::vector<float>> keys;
    for (const std::string& key : Split(value, '|')) {
        const std::vector<std::string> numbers = Split(key, ':');
        if (numbers.size() != 2 && numbers.size() != 4) {
            return {};
        }
        std::vector<float> read(numbers.size());
        for (size_t i = 0; i < numbers.size(); ++i) {
            if (!ReadFloat(numbers[i], read[i])) {
                return {};
            }
        }
        // Times must rise strictly: "0:1|0:2" is refused.
        if (!keys.empty() && read[0] <= keys.back()[0]) {
            return {};
        }
        keys.push_back(std::move(read));
    }
    return keys;
}

// Cuts each entry at its first dot and first colon: "T.f:a/b" gives T, f and "a/b". A single bad
// entry voids the whole list, so a caller never gets half of it.
std::vector<std::array<std::string, 3>> ParseLinks(const std::string& value) {
    std::vector<std::array<std::string, 3>> links;
    for (const std::string& entry : Split(value, ';')) {
        const size_t dot = entry.find('.');
        const size_t colon = entry.find(':');
        // `colon <= dot + 1` catches both an empty field and a colon before the dot. An empty
        // target is allowed and means the row's own object.
        if (dot == std::string::npos || colon == std::string::npos || dot == 0 || colon <= dot + 1) {
            return {};
        }
        const std::string type = entry.substr(0, dot);
        if (!engine::ComponentFactory::IsRegistered(type)) {
            return {};
        }
        links.push_back({type, entry.substr(dot + 1, colon - dot - 1), entry.substr(colon + 1)});
    }
    return links;
}

}  // namespace contentgen::templates
