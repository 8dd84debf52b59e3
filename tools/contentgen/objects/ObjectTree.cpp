/*
 * Builds object templates from rows of a child list and writes them as JSON. ChildList::Read finds
 * or seeds the template of each row, lets ApplyParts turn the row's part words into a Node, and
 * hangs that node below its parent. ApplyParts offers each word to the toolkit's parts first, then
 * to its own, and checks afterwards that the parts fit together. ToTemplateJson first collects the
 * path of every name, then walks the tree to write nodes, components and links. Bad rows fail with
 * their row; faults found while writing throw with the file and the node's line.
 */
#include "contentgen/objects/ObjectTree.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

namespace contentgen::objects {
namespace {

using Json = nlohmann::ordered_json;

// Keeps empty pieces: "a::b" gives "a", "" and "b", and an empty text gives one empty piece.
// Callers rely on this to count pieces and to notice a missing one.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        pieces.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return pieces;
        }
        start = at + 1;
    }
}

// Unlike Split, runs of blanks count as one and leave no empty tokens. There is no quoting, so a
// part's value cannot hold a blank.
std::vector<std::string> Tokens(std::string_view text) {
    std::vector<std::string> tokens;
    std::string current;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!current.empty()) {
                tokens.push_back(std::move(current));
                // A moved-from string has no promised content; clearing it makes sure the next
                // token starts empty.
                current.clear();
            }
        } else {
            current += c;
        }
    }
    if (!current.empty()) {
        tokens.push_back(std::move(current));
    }
    return tokens;
}

float Number(const DataFile::Row& row, const std::string& text, const std::string& part) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof reads as far as it can, so the end must be the end of the text: "3px" fails. It also
    // accepts "inf" and "nan" and turns a huge number into infinity, which isfinite refuses.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value)) {
        row.Fail("part \"" + part + "\": \"" + text + "\" is no number");
    }
    return value;
}

std::vector<float> Numbers(const DataFile::Row& row, const std::string& text, size_t count, const std::string& part) {
    const std::vector<std::string> pieces = Split(text, ':');
    // The count must match exactly: with three wanted, "1:2" fails here, while "1::3" has three
    // pieces and fails in Number at the empty one.
    if (pieces.size() != count) {
        row.Fail("part \"" + part + "\" needs " + std::to_string(count) + " numbers joined by ':'");
    }
    std::vector<float> values;
    for (const std::string& piece : pieces) {
        values.push_back(Number(row, piece, part));
    }
    return values;
}

// A field value: a number, true/false, else the text itself.
Json Value(const std::string& text) {
    // The order of the attempts sets the type: "3" becomes an integer, "3.0" a real number because
    // strtol stops at the dot, and "3px" stays text.
    if (text == "true" || text == "false") {
        return text == "true";
    }
    char* end = nullptr;
    const long whole = std::strtol(text.c_str(), &end, 10);
    // The empty test matters: on an empty text strtol ends at the text's end as well, and a field
    // with no value would turn into 0 instead of an empty text.
    if (!text.empty() && end == text.c_str() + text.size()) {
        return static_cast<int32_t>(whole);
    }
    const float real = std::strtof(text.c_str(), &end);
    // Words such as "inf" and "nan" parse as numbers but have no JSON number form, so they fall
    // through and stay text.
    if (!text.empty() && end == text.c_str() + text.size() && std::isfinite(real)) {
        return real;
    }
    return text;
}

// Reads clips joined by '|': "Idle:1.5:Loop|Hit:0.4" gives Idle, 1.5 seconds, looping, and Hit,
// 0.4 seconds, played once since it names no wrap mode. Names must differ within the part.
Json Clips(const DataFile::Row& row, const std::string& text, const std::string& part) {
    Json clips = Json::array();
    std::set<std::string> seen;
    for (const std::string& entry : Split(text, '|')) {
        const std::vector<std::string> pieces = Split(entry, ':');
        if (pieces.size() < 2 || pieces.size() > 3 || pieces[0].empty()) {
            row.Fail("part \"" + part + "\": a clip is <name>:<seconds>[:Loop|:Once]");
        }
        const float length = Number(row, pieces[1], part);
        if (length <= 0.0f) {
            row.Fail("part \"" + part + "\": clip \"" + pieces[0] + "\" needs a length above 0");
        }
        const std::string wrap = pieces.size() == 3 ? pieces[2] : "Once";
        if (wrap != "Loop" && wrap != "Once") {
            row.Fail("part \"" + part + "\": wrap mode \"" + wrap + "\" is neither Loop nor Once");
        }
        if (!seen.insert(pieces[0]).second) {
            row.Fail("part \"" + part + "\": clip \"" + pieces[0] + "\" twice");
        }
        clips.push_back(Json{{"name", pieces[0]}, {"length", length}, {"wrapMode", wrap}});
    }
    return clips;
}

Json Component(std::string type, Json fields = Json::object()) {
    Json component{{"type", std::move(type)}};
    // A component without settings is written as its type alone, with no empty "fields".
    if (!fields.empty()) {
        component["fields"] = std::move(fields);
    }
    return component;
}

}  // namespace

// Looks at direct children only and answers the first of that name, or null. The pointer holds
// only until `children` next grows.
Node* Node::Child(std::string_view childName) {
    for (Node& child : children) {
        if (child.name == childName) {
            return &child;
        }
    }
    return nullptr;
}

namespace {

// A text a row gives no size takes a line of text; the texts of one parent that rows give no
// place stand one line below the other, so that they do not all stand on the parent's middle.
constexpr int32_t kTextLine[3] = {240, 40, 48};  // width, height, the step from one to the next

const char* const kOperations[] = {"PCO_None", "PCO_PassTouchEvent", "PCO_CloseView", "PCO_CloseViewAndPassTouchEvent"};

bool IsOperation(const std::string& text) {
    for (const char* operation : kOperations) {
        if (text == operation) {
            return true;
        }
    }
    return false;
}

// Answers null for an unknown kind, so a caller must test the result before making a string of it.
const char* TweenType(std::string_view kind) {
    if (kind == "twA") return "TweenAlpha";
    if (kind == "twP") return "TweenPosition";
    if (kind == "twS") return "TweenScale";
    if (kind == "twR") return "TweenRotation";
    if (kind == "twW") return "TweenWidth";
    return nullptr;
}

bool OneOf(const std::string& value, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (value == name) {
            return true;
        }
    }
    return false;
}

// A tween's settings: "play" and name=value pairs joined by ';'.
Node::Ui::Tween ReadTween(const DataFile::Row& row, const std::string& part, const char* type,
                          const std::string& settings) {
    Node::Ui::Tween tween{type, false, Json::object()};
    if (settings.empty()) {
        return tween;
    }
    // The type is a C string, so it is compared through std::string: comparing the pointers would
    // not compare the text. Position, scale and rotation take three numbers, alpha and width a
    // single one.
    const bool vector = type != std::string("TweenAlpha") && type != std::string("TweenWidth");
    for (const std::string& setting : Split(settings, ';')) {
        const size_t at = setting.find('=');
        // Without a '=' the position is npos and the name is the whole setting. A setting given
        // twice keeps its last value, since the fields are assigned by name.
        const std::string name = setting.substr(0, at);
        const std::string value = at == std::string::npos ? std::string() : setting.substr(at + 1);
        if (setting == "play") {
            tween.plays = true;
        } else if (at == std::string::npos) {
            row.Fail("part \"" + part + "\": a tween's setting is play or <name>=<value>, not \"" + setting + "\"");
        } else if (name == "from" || name == "to") {
            if (vector) {
                tween.fields[name] = Numbers(row, value, 3, part);
            } else if (type == std::string("TweenWidth")) {
                // Widths are whole numbers: 120.5 is rounded to 121.
                tween.fields[name] = static_cast<int32_t>(std::lround(Number(row, value, part)));
            } else {
                tween.fields[name] = Number(row, value, part);
            }
        } else if (name == "duration" || name == "delay") {
            const float seconds = Number(row, value, part);
            if (seconds < 0.0f) {
                row.Fail("part \"" + part + "\": " + name + " below 0");
            }
            tween.fields[name] = seconds;
        } else if (name == "style" && OneOf(value, {"Once", "Loop", "PingPong"})) {
            // The allowed words are part of the branch condition, so a wrong style or method falls
            // through to the unknown setting failure at the end.
            tween.fields["style"] = value;
        } else if (name == "method" && OneOf(value, {"Linear", "EaseIn", "EaseOut", "EaseInOut", "BounceIn", "BounceOut"})) {
            tween.fields["method"] = value;
        } else if (name == "group") {
            tween.fields["tweenGroup"] = static_cast<int32_t>(std::lround(Number(row, value, part)));
        } else {
            row.Fail("part \"" + part + "\": unknown tween setting \"" + setting + "\"");
        }
    }
    return tween;
}

// Empty settings give an empty object, which UiComponents still writes as a player, just without
// fields.
Json ReadPlayer(const DataFile::Row& row, const std::string& part, const std::string& settings) {
    Json fields = Json::object();
    if (settings.empty()) {
        return fields;
    }
    for (const std::string& setting : Split(settings, ';')) {
        if (setting == "children") {
            fields["includeChildren"] = true;
        } else if (setting == "reset") {
            fields["resetOnPlay"] = true;
        } else if (setting.rfind("group=", 0) == 0) {
            // The 6 skips "group="; the rest must be a number and is rounded to a whole group.
            fields["tweenGroup"] = static_cast<int32_t>(std::lround(Number(row, setting.substr(6), part)));
        } else {
            row.Fail("part \"" + part + "\": a player takes group=n, children and reset, not \"" + setting + "\"");
        }
    }
    return fields;
}

void SetWidget(const DataFile::Row& row, const std::string& part, Node& node, const char* type) {
    // An object carries at most one widget, even of the same kind: "L S=icon" fails at the second
    // part.
    if (!node.ui.widget.empty()) {
        row.Fail("part \"" + part + "\": the object has a widget already (" + node.ui.widget + ")");
    }
    node.ui.widget = type;
}

// The toolkit's parts of a row; false for a part that is none of them.
bool ApplyUiPart(const DataFile::Row& row, const std::string& part, const std::string& key, const std::string& value,
                 bool hasValue, Node& node, bool root) {
    // `part` is the whole word, `key` and `value` its halves around the first '='. Comparing
    // `part` accepts the bare word only; comparing `key` with `hasValue` needs the '=' form.
    if (part == "L") {
        SetWidget(row, part, node, "UILabel");
    } else if (part == "S" || (key == "S" && hasValue)) {
        // A bare S is a sprite widget with no sprite set, but "S=" is taken as a forgotten name
        // and refused.
        if (hasValue && value.empty()) {
            row.Fail("part \"" + part + "\": no sprite name");
        }
        SetWidget(row, part, node, "UISprite");
        node.ui.sprite = value;
    } else if (part == "T" || (key == "T" && hasValue)) {
        if (hasValue && value.empty()) {
            row.Fail("part \"" + part + "\": no texture path");
        }
        SetWidget(row, part, node, "UITexture");
        node.ui.texture = value;
    } else if (part == "B") {
        if (node.ui.button) {
            row.Fail("part \"B\" twice");
        }
        node.ui.button = true;
    } else if (part == "area") {
        node.ui.area = true;
    } else if (key == "fill" && hasValue) {
        // Held as an optional, so that a fill of 0 stays distinct from no fill at all.
        node.ui.fill = Number(row, value, part);
        if (*node.ui.fill < 0.0f || *node.ui.fill > 1.0f) {
            row.Fail("part \"" + part + "\": a fill is 0 to 1");
        }
    } else if (key == "size" && hasValue) {
        node.ui.size = Numbers(row, value, 2, part);
        if (node.ui.size[0] <= 0.0f || node.ui.size[1] <= 0.0f) {
            row.Fail("part \"" + part + "\": a size needs a width and a height above 0");
        }
    } else if (part == "tw") {
        row.Fail("part \"tw\": a tween names its kind: twA, twP, twS, twR or twW");
    } else if (part.rfind("tw", 0) == 0 && TweenType(part.substr(0, part.find(':'))) != nullptr) {
        // Cuts at the first colon only, since the numbers use colons too:
        // "twP:from=0:0:0;to=0:50:0" gives the kind "twP" and the settings "from=0:0:0;to=0:50:0".
        // The split at '=' made by ApplyParts plays no part here.
        const size_t colon = part.find(':');
        const std::string kind = part.substr(0, colon);
        // One tween of each type for an object; tweens of different types may stand together.
        for (const Node::Ui::Tween& tween : node.ui.tweens) {
            if (tween.type == TweenType(kind)) {
                row.Fail("part \"" + part + "\": the object has a " + tween.type + " already");
            }
        }
        node.ui.tweens.push_back(ReadTween(row, part, TweenType(kind),
                                           colon == std::string::npos ? std::string() : part.substr(colon + 1)));
    } else if (part == "pt" || part.rfind("pt:", 0) == 0) {
        // Both "pt" and "pt:" give a player without settings. Unlike tweens, an object may have
        // several players.
        node.ui.players.push_back(ReadPlayer(row, part, part.size() > 3 ? part.substr(3) : std::string()));
    } else if (key == "scroll" && hasValue) {
        if (value != "Horizontal" && value != "Vertical" && value != "Unrestricted") {
            row.Fail("part \"" + part + "\": a scroll view moves Horizontal, Vertical or Unrestricted");
        }
        node.ui.scroll = value;
    } else if (part == "drag") {
        node.ui.drag = true;
    } else if (part == "grid" || (key == "grid" && hasValue)) {
        if (hasValue && value != "Horizontal" && value != "Vertical") {
            row.Fail("part \"" + part + "\": a grid is laid out Horizontal or Vertical");
        }
        node.ui.grid = hasValue ? value : "Horizontal";
    } else if (part == "center") {
        node.ui.center = true;
    } else if (part == "panel") {
        node.ui.panel = true;
    } else if (key == "depth" && hasValue) {
        const float depth = Number(row, value, part);
        // Checked for a fraction and for size before the cast, so that the conversion neither cuts
        // the value nor overflows.
        if (depth != std::floor(depth) || std::fabs(depth) > 100000.0f) {
            row.Fail("part \"" + part + "\": a depth is a whole number");
        }
        node.ui.depth = static_cast<int32_t>(depth);
    } else if (key == "clip" && hasValue) {
        node.ui.clip = Numbers(row, value, 2, part);
        if (node.ui.clip[0] <= 0.0f || node.ui.clip[1] <= 0.0f) {
            row.Fail("part \"" + part + "\": a clip region needs a width and a height above 0");
        }
    } else if (part == "tip" || part == "item" || part == "overlay" || key == "click") {
        if (!root) {
            row.Fail("part \"" + part + "\" is for the page root");
        }
        // The item and overlay parts switch the page panel off, so the order of words counts: any
        // of these four parts fails when it comes after one of them.
        if (!node.pagePanel.on) {
            row.Fail("part \"" + part + "\": the root has no page panel");
        }
        if (part == "tip") {
            node.pagePanel.tip = true;
        } else if (part == "item" || part == "overlay") {
            node.pagePanel.on = false;
            // An overlay swaps the page panel for a plain panel, while an item gets neither and is
            // later treated as lying below a scroll view.
            node.ui.panel = part == "overlay";
            node.ui.item = part == "item";
        } else {
            // Without a colon `outside` is empty, which is no operation, so both halves are
            // required.
            const size_t colon = value.find(':');
            const std::string inside = value.substr(0, colon);
            const std::string outside = colon == std::string::npos ? std::string() : value.substr(colon + 1);
            if (!hasValue || !IsOperation(inside) || !IsOperation(outside)) {
                row.Fail("part \"" + part + "\": click=<inside>:<outside>, each PCO_None, PCO_PassTouchEvent, "
                         "PCO_CloseView or PCO_CloseViewAndPassTouchEvent");
            }
            // Both are set together or not at all; UiComponents depends on this and tests only the
            // inside one.
            node.pagePanel.inside = inside;
            node.pagePanel.outside = outside;
        }
    } else {
        // Not a failure: ApplyParts goes on to try the word as one of its own parts.
        return false;
    }
    return true;
}

}  // namespace

// Works in two passes: the loop stores the parts in the node from left to right, and the checks
// after it look at the finished node. That is why a size may stand before the widget it belongs
// to. A part added here needs its check after the loop if it depends on another part.
void ApplyParts(const DataFile::Row& row, std::string_view parts, Node& node, bool root) {
    for (const std::string& part : Tokens(parts)) {
        const size_t equals = part.find('=');
        const std::string key = part.substr(0, equals);
        const std::string value = equals == std::string::npos ? std::string() : part.substr(equals + 1);
        const bool hasValue = equals != std::string::npos;
        if (ApplyUiPart(row, part, key, value, hasValue, node, root)) {
            continue;
        }
        if (part == "inactive") {
            node.active = false;
        } else if (key == "tag" && hasValue && !value.empty()) {
            node.tag = value;
        } else if (key == "pos" && hasValue) {
            // A place, turn or scale that no part gives stays an empty list, and NodeJson then
            // leaves its key out.
            node.position = Numbers(row, value, 3, part);
        } else if (key == "euler" && hasValue) {
            node.euler = Numbers(row, value, 3, part);
        } else if (key == "scale" && hasValue) {
            node.scale = Numbers(row, value, 3, part);
        } else if (part == "mesh") {
            // A renderer without a material draws nothing: refused as a missing reference is.
            row.Fail("part \"mesh\": a mesh names its material (mesh=<material>)");
        } else if (key == "mesh" && hasValue && !value.empty()) {
            node.components.push_back(Component("MeshRenderer", Json{{"material", value}}));
        } else if (part == "audio") {
            row.Fail("part \"audio\": a sound names its clip (audio=<clip>, or audio=@play where the game gives it)");
        } else if (key == "audio" && value == kClipAtPlay) {
            // The game gives this source its clip when it plays it.
            Json source = Component("AudioSource", Json{{"playOnAwake", false}});
            // Stands beside "type" and "fields" in the component, not inside the fields.
            source["clipAtPlay"] = true;
            node.components.push_back(std::move(source));
        } else if (key == "audio" && hasValue && !value.empty()) {
            node.components.push_back(Component("AudioSource", Json{{"clip", value}, {"playOnAwake", false}}));
        } else if (key == "particles") {
            // A bare "particles" takes a lifetime of 1 second.
            const float lifetime = hasValue ? Number(row, value, part) : 1.0f;
            if (lifetime <= 0.0f) {
                row.Fail("part \"" + part + "\": a lifetime above 0 is needed");
            }
            node.components.push_back(Component("ParticleSystem", Json{{"playOnAwake", false},
                                                                       {"loop", false},
                                                                       {"duration", 1.0f},
                                                                       {"startLifetime", lifetime}}));
        } else if (key == "clips" && hasValue) {
            node.components.push_back(
                Component("Animation", Json{{"playAutomatically", false}, {"clips", Clips(row, value, part)}}));
        } else if (key == "curve" && hasValue) {
            Json keys = Json::array();
            for (const std::string& entry : Split(value, '|')) {
                // Each key is exactly four numbers: "0:0:0:1|1:1:1:0" makes a curve of two keys.
                const std::vector<float> k = Numbers(row, entry, 4, part);
                keys.push_back(Json::array({k[0], k[1], k[2], k[3]}));
            }
            node.components.push_back(Component("AnimationCurveForBall", Json{{"keys", keys}}));
        } else if (key == "link" && hasValue) {
            const size_t dot = value.find('.');
            const size_t colon = value.find(':');
            // In "Mover.target:Arm" the dot is at 5 and the colon at 12. The colon must be at 7 or
            // later here, so that the field has at least one character, and something must follow
            // it.
            if (dot == std::string::npos || colon == std::string::npos || dot == 0 || colon < dot + 2 ||
                colon + 1 == value.size()) {
                row.Fail("part \"" + part + "\": a link is link=<Type>.<field>:<object name>");
            }
            // The target stays a bare name at this point and is looked up in NodeJson, once the
            // whole tree is known, so a link may name an object of a later row.
            node.links.push_back({value.substr(0, dot), value.substr(dot + 1, colon - dot - 1), value.substr(colon + 1)});
        } else if (part.size() > 1 && part[0] == '+') {
            const size_t colon = part.find(':');
            // "+Spin:speed=3;axis=up" gives the type "Spin" and the fields speed, the number 3,
            // and axis, the text "up".
            const std::string type = part.substr(1, colon == std::string::npos ? std::string::npos : colon - 1);
            // A '=' in the type means that the colon before the fields was left out, as in
            // "+Spin=3".
            if (type.empty() || type.find('=') != std::string::npos) {
                row.Fail("part \"" + part + "\": no component type");
            }
            Json fields = Json::object();
            if (colon != std::string::npos) {
                for (const std::string& field : Split(part.substr(colon + 1), ';')) {
                    const size_t at = field.find('=');
                    if (at == std::string::npos || at == 0) {
                        row.Fail("part \"" + part + "\": a field is <name>=<value>");
                    }
                    fields[field.substr(0, at)] = Value(field.substr(at + 1));
                }
            }
            node.components.push_back(Component(type, std::move(fields)));
        } else {
            row.Fail("unknown part \"" + part + "\"");
        }
    }
    // The root's page panel already serves as its panel. An overlay root passes, because its part
    // has switched the page panel off.
    if (root && node.pagePanel.on && (node.ui.panel || !node.ui.scroll.empty())) {
        row.Fail("the page root stands on its page panel already");
    }
    // A depth is written into a panel component: the plain one, the scroll view's or the root's
    // page panel. Without one of them it would be lost silently.
    if (node.ui.depth && !node.ui.panel && node.ui.scroll.empty() && !(root && node.pagePanel.on)) {
        row.Fail("a depth needs a panel on the object");
    }
    // The clip region is written only with the scroll view's own panel.
    if (!node.ui.clip.empty() && node.ui.scroll.empty()) {
        row.Fail("a clip region needs a scroll view on the object");
    }
    // Both a button and an area make the same collider sized by the widget, so an area adds
    // nothing to a button and means nothing without a widget.
    if (node.ui.area && (node.ui.button || node.ui.widget.empty())) {
        row.Fail(node.ui.button ? "a button takes touches already" : "an area needs a widget on the object");
    }
    if (node.ui.fill && node.ui.widget != "UISprite" && node.ui.widget != "UITexture") {
        row.Fail("a fill needs a sprite or a texture on the object");
    }
    if (!node.ui.size.empty() && node.ui.widget.empty()) {
        row.Fail("a size needs a widget on the object");
    }
    for (const Node::Ui::Tween& tween : node.ui.tweens) {
        const std::string& type = tween.type;
        const bool panel = node.ui.panel || !node.ui.scroll.empty() || node.pagePanel.on;
        // A button without a widget passes, because UiComponents gives it a plain one, whose width
        // and alpha can be tweened.
        if (type == std::string("TweenWidth") && node.ui.widget.empty() && !node.ui.button) {
            row.Fail("a width tween needs a widget on the object");
        }
        if (type == std::string("TweenAlpha") && node.ui.widget.empty() && !node.ui.button && !panel) {
            row.Fail("an alpha tween needs a widget or a panel on the object");
        }
    }
}

// Handles the rows in file order. The first row of a template creates it through `seed`, and later
// rows add to it, so a parent must come before its children. The templates are answered in the
// order in which they first appear.
std::vector<std::pair<std::string, Node>> ChildList::Read(const DataFile& file, Seed seed,
                                                          const std::map<std::string, std::vector<std::string>>& expand) {
    std::vector<std::pair<std::string, Node>> templates;
    // Keeps places in `templates` rather than pointers, since the vector moves its elements when
    // it grows.
    std::map<std::string, size_t> index;
    std::map<std::string, std::map<std::string, int32_t>> namesSeen;  // template -> name -> line
    for (const DataFile::Row& row : file.Rows()) {
        const std::string& path = row.Text("template");
        const std::string& parent = row.Text("parent");
        const std::string& name = row.Text("name");
        if (path.empty()) {
            row.Fail("no template path");
        }
        if (name.empty()) {
            row.Fail("no object name");
        }
        auto found = index.find(path);
        if (found == index.end()) {
            found = index.emplace(path, templates.size()).first;
            templates.emplace_back(path, seed(path));
            for (const std::string& seeded : Names(templates.back().second)) {
                namesSeen[path].emplace(seeded, 0);
            }
        }
        Node& root = templates[found->second].second;
        if (name == "(root)") {
            if (!parent.empty()) {
                row.Fail("the root has no parent");
            }
            // A root row changes the seeded root in place and adds no child. It may stand anywhere
            // among the rows and be repeated, each time adding to what is there.
            ApplyParts(row, row.Text("parts"), root, true);
            continue;
        }
        if (name.find('/') != std::string::npos) {
            row.Fail("object name \"" + name + "\" holds a '/'");
        }
        // A name must be new in the whole template, not just among its siblings, because links
        // find their targets by name alone.
        const auto [seen, fresh] = namesSeen[path].emplace(name, row.line());
        if (!fresh) {
            row.Fail("\"" + name + "\" is already in " + path +
                     (seen->second > 0 ? " (line " + std::to_string(seen->second) + ")" : " (every such template has it)"));
        }
        // The parent paths: an expanded head stands for each of its paths.
        std::vector<std::string> parents{parent};
        const std::string head = parent.substr(0, parent.find('/'));
        if (const auto alias = expand.find(head); alias != expand.end()) {
            parents.clear();
            // Keeps the leading '/' of the rest. If "Balls" stands for "A" and "B", the parent
            // "Balls/Mesh" becomes "A/Mesh" and "B/Mesh".
            const std::string rest = parent.size() > head.size() ? parent.substr(head.size()) : std::string();
            for (const std::string& base : alias->second) {
                parents.push_back(base + rest);
            }
        }
        // Built once and copied below each parent, so an expanded row gives equal copies. Changing
        // one copy later leaves the others as they are.
        Node child;
        child.name = name;
        child.line = row.line();
        ApplyParts(row, row.Text("parts"), child);
        for (const std::string& at : parents) {
            Node* holder = &root;
            // An empty parent means the root itself. Otherwise each step goes one level down, and
            // the walk stops the row at the first name not found.
            if (!at.empty()) {
                for (const std::string& step : Split(at, '/')) {
                    holder = holder->Child(step);
                    if (holder == nullptr) {
                        row.Fail("parent \"" + parent + "\" is not in " + path + " above this row");
                    }
                }
            }
            holder->children.push_back(child);
        }
    }
    return templates;
}

namespace {

// Goes depth first, a parent before its children. The paths leave out the root's name, so a child
// of the root has just its own name as its path.
void CollectPaths(const Node& node, const std::string& path, std::map<std::string, std::string>& paths) {
    for (const Node& child : node.children) {
        const std::string childPath = path.empty() ? child.name : path + "/" + child.name;
        paths.emplace(child.name, childPath);  // a repeated name (ball geometries) keeps the first
        CollectPaths(child, childPath, paths);
    }
}

// The toolkit's components of an object, in the order they act: panels, then the widget and
// what routes touches to it, then its tweens.
void UiComponents(const Node& node, const std::string& file, const std::set<std::string>* sprites, bool belowScroll,
                  Json& out) {
    if (node.pagePanel.on) {
        Json fields = Json::object();
        // Without a click part neither operation is written.
        if (!node.pagePanel.inside.empty()) {
            fields["m_insidePanelClickedOperation"] = node.pagePanel.inside;
            fields["m_outOfPanelClickedOperation"] = node.pagePanel.outside;
        }
        if (node.pagePanel.tip) {
            fields["m_isTip"] = true;
        }
        if (node.ui.depth) {
            fields["depth"] = *node.ui.depth;
        }
        out.push_back(Component("XTSPanel", std::move(fields)));
    }
    // Shared by the plain panel and the scroll view's panel, so that the depth goes into either in
    // the same way.
    const auto panel = [&node](Json fields) {
        if (node.ui.depth) {
            fields["depth"] = *node.ui.depth;
        }
        return Component("UIPanel", std::move(fields));
    };
    if (node.ui.panel) {
        out.push_back(panel(Json::object()));
    }
    if (!node.ui.scroll.empty()) {
        Json fields{{"clipping", "SoftClip"}};
        if (!node.ui.clip.empty()) {
            // "clip=300:200" is written as [0, 0, 300, 200].
            fields["baseClipRegion"] = Json::array({0.0f, 0.0f, node.ui.clip[0], node.ui.clip[1]});
        }
        out.push_back(panel(std::move(fields)));
        out.push_back(Component("UIScrollView", Json{{"movement", node.ui.scroll}}));
    }
    if (!node.ui.grid.empty()) {
        out.push_back(Component("UIGrid", Json{{"arrangement", node.ui.grid}}));
    }
    // A button with no widget of its own gets a plain UIWidget, which can then carry the size and
    // the collider setting below.
    const std::string widget = !node.ui.widget.empty() ? node.ui.widget : node.ui.button ? "UIWidget" : "";
    if (!widget.empty()) {
        Json fields = Json::object();
        if (widget == "UISprite" && !node.ui.sprite.empty()) {
            // A null set turns the check off; otherwise a sprite missing from the atlas stops the
            // build instead of showing nothing.
            if (sprites != nullptr && !sprites->contains(node.ui.sprite)) {
                throw ContentError(file, node.line, "sprite \"" + node.ui.sprite + "\" is not in the atlas");
            }
            fields["spriteName"] = node.ui.sprite;
        }
        if (widget == "UITexture" && !node.ui.texture.empty()) {
            fields["texture"] = node.ui.texture;
        }
        if (node.ui.fill) {
            fields["fillAmount"] = *node.ui.fill;
        }
        // A given size wins. Without one, only a label gets a size here; the other widgets are
        // written without width and height.
        if (!node.ui.size.empty()) {
            fields["width"] = static_cast<int32_t>(std::lround(node.ui.size[0]));
            fields["height"] = static_cast<int32_t>(std::lround(node.ui.size[1]));
        } else if (widget == "UILabel") {
            fields["width"] = kTextLine[0];  // a line of text, not the toolkit's square
            fields["height"] = kTextLine[1];
        }
        if (node.ui.button || node.ui.area) {
            fields["autoResizeBoxCollider"] = true;
        }
        out.push_back(Component(widget == "UIWidget" ? "UIWidget" : widget, std::move(fields)));
    }
    if (node.ui.button || node.ui.area) {
        // The widget's default size until it starts and fits the collider itself.
        out.push_back(Component("BoxCollider", Json{{"size", Json::array({100.0f, 100.0f, 0.0f})}}));
    }
    if (node.ui.button) {
        out.push_back(Component("UIButton"));
    }
    // Only a scroll view on an ancestor counts, not one on this object itself: the caller passes
    // what lies above.
    if ((node.ui.drag || node.ui.center) && !belowScroll) {
        throw ContentError(file, node.line,
                           "\"" + node.name + "\" " + (node.ui.drag ? "forwards drags" : "centres a child") +
                               ", but no scroll view is above it");
    }
    if (node.ui.center) {
        out.push_back(Component("UICenterOnChild"));
    }
    if (node.ui.drag) {
        out.push_back(Component("UIDragScrollView"));
    }
    for (const Node::Ui::Tween& tween : node.ui.tweens) {
        // A tween without "play" is written as disabled; one with it has no "enabled" key at all.
        // ReadTween produces no field of that name, so the merge cannot undo this.
        Json fields = tween.plays ? Json::object() : Json{{"enabled", false}};
        fields.update(tween.fields);
        out.push_back(Component(tween.type, std::move(fields)));
    }
    for (const Json& player : node.ui.players) {
        out.push_back(Component("UIPlayTween", player));
    }
}

Json NodeJson(const Node& node, const std::string& path, const std::map<std::string, std::string>& paths,
              const std::string& file, Json& links, const std::set<std::string>* sprites, bool belowScroll,
              int32_t line = 0) {
    // Keys are written only where the node differs from the plain case, such as a tag, a place or
    // being inactive, which keeps the templates short.
    Json json{{"name", node.name}};
    if (!node.tag.empty()) {
        json["tag"] = node.tag;
    }
    if (!node.active) {
        json["active"] = false;
    }
    if (!node.position.empty()) {
        json["position"] = node.position;
    } else if (line > 0) {
        json["position"] = Json::array({0.0f, -static_cast<float>(line * kTextLine[2]), 0.0f});
    }
    if (!node.euler.empty()) {
        json["euler"] = node.euler;
    }
    if (!node.scale.empty()) {
        json["scale"] = node.scale;
    }
    // Each link becomes four texts: the path of this object, the component, the field and the path
    // of the target. They gather in one list for the whole tree.
    for (const Node::Link& link : node.links) {
        const auto target = paths.find(link.target);
        if (target == paths.end()) {
            throw ContentError(file, node.line, "link target \"" + link.target + "\" is not in the template");
        }
        links.push_back(Json::array({path, link.component, link.field, target->second}));
    }
    Json components = Json::array();
    // The toolkit's components come before the ones the row adds itself, in whatever order its
    // parts are written.
    UiComponents(node, file, sprites, belowScroll, components);
    for (const Json& component : node.components) {
        components.push_back(component);
    }
    if (!components.empty()) {
        json["components"] = std::move(components);
    }
    if (!node.children.empty()) {
        Json children = Json::array();
        // A scroll view counts for everything below it, however deep, once it has been met on the
        // way down.
        const bool scrolls = belowScroll || !node.ui.scroll.empty();
        int32_t lines = 0;  // the texts placed so far that their rows give no place
        for (const Node& child : node.children) {
            // Only labels without a position take a line; placed texts and other children neither
            // move nor use one up.
            const bool unplaced = child.ui.widget == "UILabel" && child.position.empty();
            // The path must be put together as in CollectPaths, or the two ends of a link would
            // follow different rules.
            children.push_back(NodeJson(child, path.empty() ? child.name : path + "/" + child.name, paths, file, links,
                                        sprites, scrolls, unplaced ? lines : 0));
            lines += unplaced ? 1 : 0;
        }
        json["children"] = std::move(children);
    }
    return json;
}

void CollectNames(const Node& node, std::vector<std::string>& names) {
    names.push_back(node.name);
    for (const Node& child : node.children) {
        CollectNames(child, names);
    }
}

}  // namespace

nlohmann::ordered_json ToTemplateJson(const Node& root, const std::string& file, const std::set<std::string>* sprites) {
    std::map<std::string, std::string> paths;
    // The root's own name leads to the empty path. It goes in first, and emplace keeps the first
    // entry, so a link to that name means the root.
    paths.emplace(root.name, "");
    // Has to be complete before NodeJson runs, since a link may point to an object further on in
    // the tree.
    CollectPaths(root, "", paths);
    Json links = Json::array();
    // An item root counts as lying below a scroll view, so it may forward drags although its own
    // template holds none.
    Json body = NodeJson(root, "", paths, file, links, sprites, root.ui.item);
    Json json{{"type", "GameObject"}};
    // Copies the body behind "type", so that the type is the first key of the file.
    for (auto& [key, value] : body.items()) {
        json[key] = value;
    }
    if (!links.empty()) {
        // NodeJson leaves "components" out when the root has none, so the list may have to be made
        // for the links.
        if (!json.contains("components")) {
            json["components"] = Json::array();
        }
        json["components"].push_back(Component("TemplateLinks", Json{{"links", links}}));
    }
    return json;
}

// The root's name comes first, then each child followed by its own children; repeated names are
// kept.
std::vector<std::string> Names(const Node& root) {
    std::vector<std::string> names;
    CollectNames(root, names);
    return names;
}

}  // namespace contentgen::objects
