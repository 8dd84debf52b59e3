#pragma once
// Where the pieces of a page stand, for the content check: texts that cover each other,
// captions away from their buttons, touch areas over nothing drawn, and pieces a reveal leaves
// out.
#include <functional>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Transform;
class UIWidget;
}

namespace layout {

using Add = std::function<void(const std::string&)>;

// Pieces of a template its page shows one at a time (data/content/check/states.csv): texts under
// two of them are never seen together, so the template's texts are not judged against each other
// there; in play the check holds the page to it.
struct OneAtATime {
    std::string templatePath;
    std::vector<std::string> pieces;  // paths below the template's root, joined by '/'
    std::string step;
};

// One object template's pieces with the rectangles they take in the template's own units.
// Texts of one page over each other (the page being the nearest panel above them that does not
// clip), captions off their buttons, touch areas (click areas
// without a button) over nothing drawn, and pieces over a widget a tween brings in that stand
// outside it.
class TemplateLayout {
public:
    TemplateLayout(std::string templatePath, const nlohmann::json& tree);
    ~TemplateLayout();
    TemplateLayout(const TemplateLayout&) = delete;
    TemplateLayout& operator=(const TemplateLayout&) = delete;

    void Check(const Add& add, const std::vector<OneAtATime>& states) const;

    // Whether a picture or text of the template, outside the object at `path` (names from the
    // root's, joined by '/'), stands under the middle of its rectangle.
    bool DrawnUnder(const std::string& path) const;

    struct Piece;

private:
    std::optional<size_t> IndexOf(const std::string& path) const;
    bool DrawnUnder(size_t piece) const;

    std::string templatePath_;
    std::vector<Piece> pieces_;
};

// Whether a player sees the widget draw: switched on, in its panel's view and holding what it
// draws with.
using Seen = std::function<bool(const engine::UIWidget&)>;

// An object's path from its scene root, names joined by '/'.
std::string PathOf(const engine::Transform* node);

// A name or path without the copies' "(Clone)".
std::string WithoutClone(std::string name);

// In play: the texts of one page shown at once that stand over each other.
void CheckShownTexts(const Add& add, const Seen& seen);

// In play: two pieces of a row of `states` a player sees at once.
void CheckOneAtATime(const Add& add, const Seen& seen, const std::vector<OneAtATime>& states);

// In play: whether a widget a player sees, outside `area`'s object, draws under the middle of
// its rectangle.
bool DrawnUnder(const engine::UIWidget& area, const Seen& seen);

}  // namespace layout
