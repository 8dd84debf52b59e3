#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UITouchDriver.h"

namespace engine {
class UICamera;
}  // namespace engine

namespace game::pages {

// Drives the game's pages headless as a player would: a screen of a fixed size, the UI root
// from its template handed to the view registry, pages opened and closed by registry name,
// touches routed through the UI camera at an object's place on screen, frames stepped, and what
// the open pages show read back as a tree.
//
// Paths name objects: "PageRoot/child/grandchild" from the root of a page under the UI root
// (its name without the "(Clone)" an instance gets), or a path whose first name is looked for
// anywhere below the open pages (the first in depth-first order, inactive objects included).
class PageHarness {
public:
    struct Options {
        int32_t width = 720;
        int32_t height = 1280;
        float frameSeconds = 1.0f / 30.0f;
    };

    // What a page shows of one active object; the optional parts only where it has them.
    struct Shown {
        std::string name;
        std::optional<std::string> text;     // a label's
        std::optional<std::string> sprite;   // a sprite's name
        std::optional<std::string> texture;  // a texture's resource path ("" for one made in code)
        std::optional<float> fill;           // a sprite's or texture's fill amount
        std::optional<float> alpha;          // a widget's alpha, panels above included
        bool button = false;                 // takes clicks (an enabled button)
        std::vector<Shown> children;         // the active ones
        const Shown* Child(std::string_view childName) const;
    };

    PageHarness();
    explicit PageHarness(const Options& options);
    ~PageHarness();  // closes every view and destroys the UI root
    PageHarness(const PageHarness&) = delete;
    PageHarness& operator=(const PageHarness&) = delete;

    engine::GameObject* root() const;    // the UI root
    engine::UICamera* camera() const;    // its UI camera

    void Open(std::string_view view);  // through the view registry, then one frame
    void Close(std::string_view view);
    bool IsOpen(std::string_view view) const;

    engine::GameObject* Find(std::string_view path) const;  // none when nothing matches
    engine::GameObject& Get(std::string_view path) const;   // throws std::out_of_range when nothing matches

    // Touches, at the object's point on screen, routed by the UI camera over frames; each
    // answers the object the touch went down on (none when it reached nothing, or when that
    // object is gone since). A path that finds nothing throws std::out_of_range.
    using Reached = engine::Ref<engine::GameObject>;
    Reached Tap(std::string_view path);
    Reached Press(std::string_view path);  // down, held until Release
    void Release();
    Reached Drag(std::string_view path, engine::Vector2 pixels, int32_t moves = 6);  // then released
    Reached TapAt(engine::Vector2 screenPoint);
    // From a point on screen; held, the finger stays down at the end until Release.
    Reached DragAt(engine::Vector2 from, engine::Vector2 pixels, int32_t moves = 6, bool hold = false);
    engine::Vector2 ScreenPoint(std::string_view path) const;  // the object's centre (its collider's when it has one)
    engine::GameObject* ObjectAt(engine::Vector2 screenPoint) const;  // what a touch there would reach

    void Step(int32_t frames = 1);
    void Seconds(float seconds);

    // Reading: the tree of active objects below a path ("" for every open page).
    Shown Read(std::string_view path = "") const;
    std::string Print(std::string_view path = "") const;  // indented, one object a line
    std::string Text(std::string_view path) const;         // throws std::out_of_range without a label
    std::string Sprite(std::string_view path) const;       // without a sprite
    std::string Texture(std::string_view path) const;      // without a texture widget
    float Fill(std::string_view path) const;               // without a sprite or texture
    float Alpha(std::string_view path) const;              // without a widget
    bool IsShown(std::string_view path) const;  // active, on an open page, and not fully transparent

private:
    std::vector<engine::GameObject*> OpenPages() const;
    Reached Touch(engine::Vector2 from, engine::Vector2 to, int32_t moves, bool release);

    Options options_;
    engine::Ref<engine::GameObject> root_;
    engine::UITouchDriver touch_;
};

}  // namespace game::pages
