#include "engine/scene/GUI.h"

#include <optional>
#include <utility>

#include "engine/scene/Debug.h"

namespace engine {
namespace {

struct State {
    std::vector<std::pair<const void*, std::function<void()>>> drawers;
    std::vector<GUI::Drawn> shown;
    std::optional<Vector2> click;     // scripted for the next pass
    std::optional<Vector2> clicking;  // the one this pass may hand to a button
    std::vector<Vector2> areas;       // the open areas' origins
};

State& S() {
    static State state;
    return state;
}

Vector2 Origin() {
    return S().areas.empty() ? Vector2{} : S().areas.back();
}

Rect Placed(Rect rect) {
    const Vector2 origin = Origin();
    return {rect.x + origin.x, rect.y + origin.y, rect.width, rect.height};
}

}  // namespace


void GUI::AddDrawer(const void* owner, std::function<void()> draw) {
    RemoveDrawer(owner);
    S().drawers.emplace_back(owner, std::move(draw));
}

void GUI::RemoveDrawer(const void* owner) {
    auto& drawers = S().drawers;
    std::erase_if(drawers, [owner](const auto& entry) { return entry.first == owner; });
}

void GUI::BeginArea(Rect area) {
    const Rect placed = Placed(area);
    S().areas.push_back({placed.x, placed.y});
}

void GUI::EndArea() {
    if (!S().areas.empty()) {
        S().areas.pop_back();
    }
}

bool GUI::Button(Rect rect, std::string_view text) {
    const Rect placed = Placed(rect);
    S().shown.push_back({"button", placed, std::string(text), Color::white(), 0});
    if (S().clicking && placed.Contains(*S().clicking)) {
        S().clicking.reset();
        return true;
    }
    return false;
}

void GUI::Label(Rect rect, std::string_view text, Color color, int32_t fontSize) {
    S().shown.push_back({"label", Placed(rect), std::string(text), color, fontSize});
}

void GUI::ClickAt(Vector2 pointFromTopLeft) {
    S().click = pointFromTopLeft;
}

const std::vector<GUI::Drawn>& GUI::Shown() {
    return S().shown;
}

// A drawer that throws ends its own drawing only.
void GUI::RunPass() {
    State& s = S();
    s.shown.clear();
    s.clicking = std::exchange(s.click, std::nullopt);
    // By index and without a copy, so a steady frame allocates nothing; a drawer may add or
    // remove drawers, which the index then meets or skips.
    for (size_t i = 0; i < s.drawers.size(); ++i) {
        s.areas.clear();
        const std::function<void()> draw = s.drawers[i].second;  // kept alive while it runs
        try {
            draw();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("GUI: a drawer failed: ") + e.what());
        }
    }
    s.areas.clear();
    s.clicking.reset();
}

void GUI::ResetForTests() {
    S() = State{};
}

}  // namespace engine
