#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math3D.h"

namespace engine {

// A rectangle in screen pixels from the top left, as the immediate-mode interface lays out.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
};

// How a label draws its text. The skin's label style is shared by every label drawn without
// one of its own, so a change to it shows in each later label.
struct GUIStyle {
    struct State {
        Color textColor = Color::white();
    };
    State normal;
    int32_t fontSize = 0;  // 0: the font's own size
};

struct GUISkin {
    GUIStyle label;
};

// The immediate-mode interface, headless. Once a frame, after the late updates, the engine
// runs every registered drawer; what they draw is kept until the next pass, so tests read it,
// and a click scripted at a point is taken by the button drawn under it in the next pass.
class GUI {
public:
    struct Drawn {
        std::string kind;  // "button" or "label"
        Rect rect;         // on screen, areas applied
        std::string text;
        Color color = Color::white();
        int32_t fontSize = 0;
    };

    static void AddDrawer(const void* owner, std::function<void()> draw);
    static void RemoveDrawer(const void* owner);

    // Inside a drawer only.
    static void BeginArea(Rect area);
    static void EndArea();
    static bool Button(Rect rect, std::string_view text);  // true in the pass that takes a click on it
    static void Label(Rect rect, std::string_view text);  // in the skin's label style
    static void Label(Rect rect, std::string_view text, const GUIStyle& style);
    static void Label(Rect rect, std::string_view text, Color color, int32_t fontSize);  // the skin untouched
    static GUISkin& skin();  // the shared skin, back to its defaults on ResetForTests

    static void ClickAt(Vector2 pointFromTopLeft);  // taken in the next pass
    static const std::vector<Drawn>& Shown();       // what the last pass drew
    static void RunPass();                          // the engine's, once a frame
    static void ResetForTests();                    // no drawers, nothing drawn, no click, default skin
};

}  // namespace engine
