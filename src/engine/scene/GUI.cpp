#include "engine/scene/GUI.h"

#include <optional>
#include <utility>

#include "engine/scene/Debug.h"

namespace engine {
namespace {

struct State {
    // A drawer removed during a pass loses its owner and stays until the pass ends, so the
    // function running is never destroyed or moved; one added during a pass waits in `added`.
    std::vector<std::pair<const void*, std::function<void()>>> drawers;
    std::vector<std::pair<const void*, std::function<void()>>> added;
    bool passing = false;
    bool removedInPass = false;
    GUISkin skin;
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
    State& s = S();
    (s.passing ? s.added : s.drawers).emplace_back(owner, std::move(draw));
}

void GUI::RemoveDrawer(const void* owner) {
    State& s = S();
    const auto owned = [owner](const auto& entry) { return entry.first == owner; };
    std::erase_if(s.added, owned);
    if (!s.passing) {
        std::erase_if(s.drawers, owned);
        return;
    }
    for (auto& entry : s.drawers) {
        if (entry.first == owner) {
            entry.first = nullptr;
            s.removedInPass = true;
        }
    }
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

void GUI::Label(Rect rect, std::string_view text) {
    Label(rect, text, S().skin.label);
}

void GUI::Label(Rect rect, std::string_view text, const GUIStyle& style) {
    Label(rect, text, style.normal.textColor, style.fontSize);
}

void GUI::Label(Rect rect, std::string_view text, Color color, int32_t fontSize) {
    S().shown.push_back({"label", Placed(rect), std::string(text), color, fontSize});
}

GUISkin& GUI::skin() {
    return S().skin;
}

void GUI::ClickAt(Vector2 pointFromTopLeft) {
    S().click = pointFromTopLeft;
}

const std::vector<GUI::Drawn>& GUI::Shown() {
    return S().shown;
}

// A drawer that throws ends its own drawing only. Each drawer is called where it is kept, with
// no copy, so a steady pass allocates nothing; drawers added during the pass draw from the next.
void GUI::RunPass() {
    State& s = S();
    if (s.passing) {
        return;
    }
    s.shown.clear();
    s.clicking = std::exchange(s.click, std::nullopt);
    s.passing = true;
    for (auto& [owner, draw] : s.drawers) {
        if (owner == nullptr) {
            continue;
        }
        s.areas.clear();
        try {
            draw();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("GUI: a drawer failed: ") + e.what());
        }
    }
    s.passing = false;
    if (s.removedInPass) {
        std::erase_if(s.drawers, [](const auto& entry) { return entry.first == nullptr; });
        s.removedInPass = false;
    }
    for (auto& entry : s.added) {
        s.drawers.push_back(std::move(entry));
    }
    s.added.clear();
    s.areas.clear();
    s.clicking.reset();
}

void GUI::ResetForTests() {
    S() = State{};
}

}  // namespace engine
