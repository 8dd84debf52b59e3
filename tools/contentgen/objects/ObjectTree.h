#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contentgen/DataFile.h"

namespace contentgen::objects {

// The value of an audio part whose clip the game sets at play: such a source carries
// "clipAtPlay" on its component, which the content check reads.
inline constexpr std::string_view kClipAtPlay = "@play";

// One object of a template being built from a child-list table.
struct Node {
    std::string name;
    int32_t line = 0;  // the row that made it; 0 for objects every template of a family has
    bool active = true;
    std::string tag;
    std::vector<float> position, euler, scale;  // empty: the default
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    // What the UI toolkit draws and routes on it; emitted before `components`.
    struct Ui {
        std::string widget;  // "UILabel", "UISprite", "UITexture"; "" for none
        std::string sprite;  // the sprite name of a UISprite, one of the atlas's
        std::string texture;  // the texture path of a UITexture; "" when the page gives it one
        bool button = false;
        bool area = false;            // a widget-sized collider for the page's own touch listeners
        std::vector<float> size;      // the widget's width and height; empty: the default
        std::optional<float> fill;    // a sprite's or texture's fill amount; none: full
        bool drag = false;            // forwards its touches to the scroll view above
        std::string scroll;           // the movement of a scroll view on it; "" for none
        std::string grid;             // the arrangement of a grid on it; "" for none
        bool center = false;          // keeps the child nearest the scroll view's middle centred
        bool panel = false;           // a plain panel
        std::optional<int32_t> depth;  // the starting depth of the object's panel
        std::vector<float> clip;       // the width and height of a scroll view's clip region
        bool item = false;             // the root of an item template, laid under a scroll view
        struct Tween {
            std::string type;  // "TweenAlpha", ...
            bool plays = false;  // plays once enabled
            nlohmann::ordered_json fields = nlohmann::ordered_json::object();  // from, to, duration...
        };
        std::vector<Tween> tweens;
        std::vector<nlohmann::ordered_json> players;  // the fields of each tween-group player
    } ui;
    // The page panel of a page root: what a click inside and outside its drawn area does.
    struct PagePanel {
        bool on = false;
        std::string inside, outside;  // "" for the panel's default
        bool tip = false;
    } pagePanel;
    struct Link {
        std::string component, field, target;
    };
    std::vector<Link> links;
    std::vector<Node> children;

    Node* Child(std::string_view childName);
};

// Reads the space-separated parts of a row into the node; a ContentError for an unknown part
// or a malformed value. The parts:
//   inactive | tag=T | pos=x:y:z | euler=x:y:z | scale=x:y:z
//   mesh=<material>                a mesh renderer and its material (a bare "mesh" is refused);
//                                  a page's is a shared one or a plain one made under
//                                  "UI/Materials/"
//   audio=<clip>                   an audio source that waits to be played, its clip's path
//   audio=@play                    one whose clip the game sets when it plays it (a bare
//                                  "audio" is refused)
//   particles | particles=<s>      a particle system, its lifetime s (1 s by default)
//   clips=<name>:<s>[:Loop]|...    a clip player that plays nothing by itself
//   curve=t:v:in:out|...           a ball curve
//   +Type | +Type:field=v;field=v  a component with field values (numbers, true/false, texts)
//   link=Type.field:<name>         the component's field refers to the template's object <name>
// and the UI toolkit's, one widget an object at most:
//   L | S | S=<sprite> | T | T=<texture>
//                                  a label, a sprite (of the atlas), a texture (the page gives a
//                                  bare T its picture; T=<path> names the one it shows); a page's
//                                  bare S gets a plain picture of its own, added to the atlas
//   B                              a button with a widget-sized box collider (and a plain
//                                  widget when the object has none of its own)
//   area                           a widget-sized box collider without a button, for the
//                                  page's own touch listeners (drags on a list's background)
//   fill=f                         a sprite's or texture's fill amount (0 to 1; full by default)
//   size=w:h                       the widget's width and height (a label without one takes a
//                                  line of text, 240 x 40; the labels of one parent that no pos=
//                                  places stand 48 apart downwards from its middle)
//   twA | twP | twS | twR | twW    an alpha, position, scale, rotation or width tween, idle
//                                  until the page plays it; after a ':' its settings joined by
//                                  ';': play (plays once enabled), from=, to= (x:y:z for
//                                  position, scale and rotation, one number for alpha and
//                                  width), duration=s, delay=s, style=Once|Loop|PingPong,
//                                  method=Linear|EaseIn|EaseOut|EaseInOut|BounceIn|BounceOut,
//                                  group=n (the tween group a player plays)
//   pt | pt:group=n;children;reset a tween-group player of the object's tweens of group n (0 by
//                                  default), its descendants' too with children, each play
//                                  from the start with reset
//   scroll=<movement>              a clipping panel with a scroll view (Horizontal, Vertical,
//                                  Unrestricted)
//   drag                           forwards its touches to the scroll view above it
//   grid | grid=<arrangement>      a grid laying out its children (Horizontal, Vertical)
//   center                         centres the child nearest the middle of the scroll view above
//   panel                          a panel of its own
//   depth=n                        the starting depth of the object's panel (page panel, panel,
//                                  overlay or scroll view): above the panels of depth 0
//   clip=w:h                       the size of a scroll view's clip region, centred on it
// and, on the root of a page only (`root`):
//   click=<inside>:<outside>       what a click on the page panel does inside and outside the
//                                  drawn area (PCO_None, PCO_PassTouchEvent, PCO_CloseView,
//                                  PCO_CloseViewAndPassTouchEvent)
//   tip                            a tip page, which closes on any click on its panel
//   item                           no page: an item template, without a page panel, whose
//                                  objects may forward drags to the scroll view it is laid in
//   overlay                        a plain panel in place of the page panel, whose collider
//                                  would take every touch meant for the run below
void ApplyParts(const DataFile::Row& row, std::string_view parts, Node& node, bool root = false);

// The templates of a child-list table (columns: template, parent, name, parts), in the order
// they first appear. A row's parent is a path of names below the template root ("" = the
// root); a parent in `expand` stands for each of its paths (e.g. "*geo" for the three ball
// geometries, "*geo/Scenode" below each). The name "(root)" gives parts to the root itself.
// `seed` makes the root of a new template (its name, the objects the family always has).
// Refused with file and line: an unknown parent, a name used twice in one template (pages,
// walls and balls are read through a name map in which the last of two wins).
class ChildList {
public:
    using Seed = Node (*)(const std::string& templatePath);

    static std::vector<std::pair<std::string, Node>> Read(const DataFile& file, Seed seed,
                                                          const std::map<std::string, std::vector<std::string>>& expand = {});
};

// The engine's template JSON of a tree, links resolved to paths relative to the root (a
// TemplateLinks component on the root carries them); a ContentError for a link to an
// unknown object, a sprite outside `sprites` (when given) or a drag without a scroll view above.
nlohmann::ordered_json ToTemplateJson(const Node& root, const std::string& file,
                                      const std::set<std::string>* sprites = nullptr);

// Every name in the tree, depth first, each object before its children.
std::vector<std::string> Names(const Node& root);

}  // namespace contentgen::objects
