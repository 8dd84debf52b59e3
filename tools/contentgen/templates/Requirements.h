#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "contentgen/DataFile.h"

namespace contentgen::templates {

// How many objects a numbered name ("part#") stands for; a plain name is exactly one.
struct Count {
    int32_t min = 1;
    int32_t max = 1;
    static constexpr int32_t kOpen = std::numeric_limits<int32_t>::max();
};

// One row of the requirement table: what a template must carry when it serves one of the
// keys. The key says what the row applies to:
//   anim:<AnimType>[|...]      the templates a tile asks for with one of these animations
//   name:<PrefabName>[|...]    these templates
//   kind:<PrefabType>[|...]    the templates asked for with one of these kinds
//   folder:<folder>[|...]      the templates filed in one of these path-list folders
//   flag:<flag>[|...]          the templates asked for by a tile with one of these flags
//                              (sound, altSound, shadow, base, moverTrigger)
//   routine:<AnimRoutine>[|...] the templates asked for with an animation the dispatch table
//                              runs with one of these routines
// `path` is the object below the template root ("" is the root, "/" separates levels, a '#'
// in the last level numbers a series from 0). `component` is a component type the engine
// knows, "Object" (only the object), "Inactive" (the object starts switched off) or "Rule"
// (a naming rule, `value` names it: partsOnly, the only names beginning "part" are parts).
// `value` is the component's setting: clip names for Animation (';' between them, "@loop"
// after a looping one), the material name for a renderer (on a numbered name, materials by
// number may follow with ';', the last for the rest), "<clip>@<volume>" for an audio
// source ("@play@<volume>" when the game gives it its clip as it plays), the longest lifetime
// for a particle system. Clips for "part1" go to the clip player the
// part cache takes: the last "part1" of the tree.
// "Type.field:target;..." of a TemplateLinks row: the component's field refers to the object at
// the target path below the row's object ("" the object itself). Empty when malformed.
std::vector<std::array<std::string, 3>> ParseLinks(const std::string& value);

// "time:value" or "time:value:inTangent:outTangent" keys joined by '|' of an AnimationCurveForBall
// row, times rising. Empty when malformed.
std::vector<std::vector<float>> ParseCurve(const std::string& value);

// The clip a sound source names when the game gives it its clip as it plays.
inline constexpr const char* kClipAtPlay = "@play";

// "<clip>@<volume>" of an AudioSource row: false when no clip is named or the volume is no
// number in 0..1.
bool ParseSound(const std::string& value, std::string& clip, float& volume);

// Whether a clip's resource path names a clip the game ships.
using ClipCatalogue = std::function<bool(const std::string& path)>;

struct Requirement {
    enum class Scope { Anim, Name, Kind, Folder, Flag, Routine };

    std::string file;
    int32_t line = 0;
    Scope scope = Scope::Name;
    std::vector<std::string> keys;  // checked names of the scope's enumeration or flag set
    std::string path;
    std::string component;
    std::string value;
    Count count;
};

// The table as read and checked: every key names a real member, every component is known,
// every count is well formed and fits its path, every value reads for its component, every
// renderer names its material and every sound source a clip the catalogue knows (or @play).
class Requirements {
public:
    static Requirements Read(const DataFile& file, const ClipCatalogue& knownClip);

    const std::vector<Requirement>& rows() const { return rows_; }

    static const std::vector<std::string>& Flags();  // the flag names a key may use
    static const std::vector<std::string>& Rules();  // the rule names

private:
    std::vector<Requirement> rows_;
};

}  // namespace contentgen::templates
