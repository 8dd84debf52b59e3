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
    static void Label(Rect rect, std::string_view text, Color color = Color::white(), int32_t fontSize = 0);

    static void ClickAt(Vector2 pointFromTopLeft);  // taken in the next pass
    static const std::vector<Drawn>& Shown();       // what the last pass drew
    static void RunPass();                          // the engine's, once a frame
    static void ResetForTests();                    // no drawers, nothing drawn, no click
};

}  // namespace engine
