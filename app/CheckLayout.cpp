#include "CheckLayout.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

namespace layout {

using Json = nlohmann::json;

namespace {

struct Rect {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;

    float MidX() const { return (x0 + x1) * 0.5f; }
    float MidY() const { return (y0 + y1) * 0.5f; }
    bool Holds(float x, float y) const { return x0 <= x && x <= x1 && y0 <= y && y <= y1; }
    // Overlapping by more than a sliver: texts that only touch at an edge stand apart.
    bool Covers(const Rect& other) const {
        const float w = std::min(x1, other.x1) - std::max(x0, other.x0);
        const float h = std::min(y1, other.y1) - std::max(y0, other.y0);
        const float slack = 0.02f * std::min({x1 - x0, y1 - y0, other.x1 - other.x0, other.y1 - other.y0});
        return w > slack && h > slack;
    }
};

Rect Around(float x, float y, float w, float h) {
    return {x - w * 0.5f, y - h * 0.5f, x + w * 0.5f, y + h * 0.5f};
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

// A label's or button's name without the words that say which it is: "Label_btn_play",
// "btn_play" and "PlayButton" all come to "play".
std::string CaptionKey(std::string_view name) {
    std::string key = Lower(name);
    for (const std::string_view word : {"label", "button", "lbl", "btn"}) {
        for (size_t at = key.find(word); at != std::string::npos; at = key.find(word)) {
            key.erase(at, word.size());
        }
    }
    std::erase(key, '_');
    return key;
}

bool NamesALabel(std::string_view name) {
    const std::string lower = Lower(name);
    return lower.find("label") != std::string::npos || lower.find("lbl") != std::string::npos;
}

bool NamesAButton(std::string_view name) {
    const std::string lower = Lower(name);
    return lower.find("button") != std::string::npos || lower.find("btn") != std::string::npos;
}

std::vector<float> Numbers(const Json& value) {
    std::vector<float> numbers;
    if (value.is_number()) {
        numbers.push_back(value.get<float>());
    } else if (value.is_array()) {
        for (const Json& number : value) {
            numbers.push_back(number.is_number() ? number.get<float>() : 0.0f);
        }
    }
    return numbers;
}

}  // namespace

struct TemplateLayout::Piece {
    enum class Kind { None, Plain, Label, Sprite, Texture };
    std::string name, path;
    int32_t parent = -1;
    int32_t end = 0;  // one past the last piece of its subtree (pieces are in walk order)
    bool active = true;
    Kind kind = Kind::None;
    Rect rect;
    bool button = false;
    bool area = false;  // a collider without a button
    bool tweened = false;
    bool page = false;  // carries a panel that does not clip: what stands below is one page
    std::optional<Rect> revealed;  // where a tween that brings it in leaves it

    bool Draws() const { return kind == Kind::Label || kind == Kind::Sprite || kind == Kind::Texture; }
    bool Picture() const { return kind == Kind::Sprite || kind == Kind::Texture; }
};

namespace {

using Piece = TemplateLayout::Piece;

void Walk(const Json& node, const std::string& path, int32_t parent, float x, float y, float sx, float sy, bool active,
          std::vector<Piece>& pieces) {
    Piece piece;
    piece.name = node.value("name", "");
    piece.path = path.empty() ? piece.name : path + "/" + piece.name;
    piece.parent = parent;
    piece.active = active && node.value("active", true);
    const std::vector<float> position = node.contains("position") ? Numbers(node.at("position")) : std::vector<float>{};
    const std::vector<float> scale = node.contains("scale") ? Numbers(node.at("scale")) : std::vector<float>{};
    if (position.size() >= 2) {
        x += sx * position[0];
        y += sy * position[1];
    }
    const float ownX = scale.size() >= 2 ? scale[0] : 1.0f;
    const float ownY = scale.size() >= 2 ? scale[1] : 1.0f;
    const float parentSx = sx;
    const float parentSy = sy;
    sx *= ownX;
    sy *= ownY;
    float width = 100.0f;  // the toolkit's default size
    float height = 100.0f;
    bool collider = false;
    std::optional<float> revealScale;
    bool fadesOut = false;
    for (const Json& component : node.value("components", Json::array())) {
        const std::string type = component.value("type", "");
        const Json fields = component.value("fields", Json::object());
        if (type == "UILabel" || type == "UISprite" || type == "UITexture" || type == "UIWidget") {
            piece.kind = type == "UILabel"    ? Piece::Kind::Label
                         : type == "UISprite" ? Piece::Kind::Sprite
                         : type == "UITexture" ? Piece::Kind::Texture
                                               : Piece::Kind::Plain;
            width = fields.value("width", 100.0f);
            height = fields.value("height", 100.0f);
        } else if (type == "UIButton") {
            piece.button = true;
        } else if (type == "BoxCollider") {
            collider = true;
        } else if (type == "XTSPanel" || type == "UIPanel") {
            const std::string clipping = fields.value("clipping", "None");
            piece.page = clipping != "SoftClip" && clipping != "TextureMask";
        } else if (type.starts_with("Tween")) {
            piece.tweened = true;
            const std::vector<float> from = fields.contains("from") ? Numbers(fields.at("from")) : std::vector<float>{};
            const std::vector<float> to = fields.contains("to") ? Numbers(fields.at("to")) : std::vector<float>{};
            // A loop or ping-pong pulses what is there; it brings nothing in.
            if (from.empty() || to.empty() || fields.value("style", "Once") != "Once") {
                continue;
            }
            fadesOut = fadesOut || (type == "TweenAlpha" && from[0] > to[0]);
            if (type == "TweenAlpha" && from[0] < to[0]) {
                revealScale = revealScale.value_or(ownX);  // a fade in: where it stands
            } else if (type == "TweenScale" && from[0] < to[0] && std::abs(to[0] - 1.0f) < 0.01f) {
                revealScale = to[0];  // a pop-in: it grows into its own size
            }
        }
    }
    piece.area = collider && !piece.button && piece.kind != Piece::Kind::None;  // a page's, not a scene's
    piece.rect = Around(x, y, width * std::abs(sx), height * std::abs(sy));
    if (revealScale && !fadesOut && piece.Draws()) {  // growing as it fades out, it goes
        piece.revealed = Around(x, y, width * std::abs(parentSx * *revealScale), height * std::abs(parentSy * *revealScale));
    }
    const auto index = static_cast<int32_t>(pieces.size());
    pieces.push_back(std::move(piece));
    for (const Json& child : node.value("children", Json::array())) {
        Walk(child, pieces[static_cast<size_t>(index)].path, index, x, y, sx, sy, pieces[static_cast<size_t>(index)].active,
             pieces);
    }
    pieces[static_cast<size_t>(index)].end = static_cast<int32_t>(pieces.size());
}

// Whether piece `i` is piece `of` or lies below it.
bool Within(const std::vector<Piece>& pieces, size_t i, size_t of) {
    return of <= i && static_cast<int32_t>(i) < pieces[of].end;
}

bool SubtreeDraws(const std::vector<Piece>& pieces, size_t of) {
    for (size_t i = of; static_cast<int32_t>(i) < pieces[of].end; ++i) {
        if (pieces[i].Draws()) {
            return true;
        }
    }
    return false;
}

}  // namespace

TemplateLayout::TemplateLayout(std::string templatePath, const Json& tree) : templatePath_(std::move(templatePath)) {
    Walk(tree, "", -1, 0.0f, 0.0f, 1.0f, 1.0f, true, pieces_);
}

TemplateLayout::~TemplateLayout() = default;

std::optional<size_t> TemplateLayout::IndexOf(const std::string& path) const {
    const auto at = std::find_if(pieces_.begin(), pieces_.end(), [&](const Piece& piece) { return piece.path == path; });
    return at == pieces_.end() ? std::nullopt : std::optional<size_t>(static_cast<size_t>(at - pieces_.begin()));
}

bool TemplateLayout::DrawnUnder(const std::string& path) const {
    const std::optional<size_t> of = IndexOf(path);
    return of && DrawnUnder(*of);
}

bool TemplateLayout::DrawnUnder(size_t of) const {
    const Rect& rect = pieces_[of].rect;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (!Within(pieces_, i, of) && pieces_[i].active && pieces_[i].Draws() && pieces_[i].rect.Holds(rect.MidX(), rect.MidY())) {
            return true;
        }
    }
    return false;
}

void TemplateLayout::Check(const Add& add, const std::vector<OneAtATime>& states) const {
    const std::string where = "template " + templatePath_ + ", ";
    // Each piece a page shows one at a time, by index: the two texts under two of them are apart.
    std::vector<std::vector<size_t>> alternatives;
    for (const OneAtATime& row : states) {
        if (row.templatePath != templatePath_) {
            continue;
        }
        std::vector<size_t>& members = alternatives.emplace_back();
        for (const std::string& piece : row.pieces) {
            if (const std::optional<size_t> at = IndexOf(pieces_[0].path + "/" + piece)) {
                members.push_back(*at);
            } else {
                add("states.csv: template " + templatePath_ + " has no " + piece);
            }
        }
    }
    const auto apart = [&](size_t i, size_t j) {
        for (const std::vector<size_t>& members : alternatives) {
            for (const size_t a : members) {
                for (const size_t b : members) {
                    if (a != b && Within(pieces_, i, a) && Within(pieces_, j, b)) {
                        return true;
                    }
                }
            }
        }
        return false;
    };
    // A button (or a picture named as one, which the page makes one) and its caption: a label
    // inside it, or one named after it (Label_btn_play for btn_play, PreparLbl24 for PreparBtn24).
    const auto isButton = [this](size_t i) {
        return pieces_[i].button || (pieces_[i].Picture() && NamesAButton(pieces_[i].name));
    };
    std::map<std::string, size_t> buttons;
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (isButton(i) && !CaptionKey(pieces_[i].name).empty()) {
            buttons.emplace(CaptionKey(pieces_[i].name), i);
        }
    }
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& label = pieces_[i];
        if (label.kind != Piece::Kind::Label) {
            continue;
        }
        // A card that is one button as a whole (an item's root) carries texts, not a caption.
        std::optional<size_t> button;
        for (int32_t up = label.parent; up > 0 && !button; up = pieces_[static_cast<size_t>(up)].parent) {
            if (isButton(static_cast<size_t>(up))) {
                button = static_cast<size_t>(up);
            }
        }
        if (!button && pieces_[0].button) {
            continue;
        }
        if (!button && NamesALabel(label.name)) {
            // A button with a text of its own has its caption; a label of its name is another text.
            const auto named = buttons.find(CaptionKey(label.name));
            const auto labelled = [this](size_t of) {
                for (size_t j = of + 1; static_cast<int32_t>(j) < pieces_[of].end; ++j) {
                    if (pieces_[j].kind == Piece::Kind::Label) {
                        return true;
                    }
                }
                return false;
            };
            if (named != buttons.end() && !labelled(named->second)) {
                add(where + label.path + ": the caption of " + pieces_[named->second].name +
                    " stands beside its button, not on it (it shows while the button is hidden)");
                continue;
            }
        }
        if (!button) {
            continue;
        }
        int32_t texts = 0;  // a button with many texts is a card tapped as a whole, not a captioned one
        for (size_t j = *button; static_cast<int32_t>(j) < pieces_[*button].end; ++j) {
            texts += pieces_[j].kind == Piece::Kind::Label ? 1 : 0;
        }
        if (texts > 2) {
            continue;
        }
        bool pictured = false;
        bool under = false;
        for (size_t j = *button; static_cast<int32_t>(j) < pieces_[*button].end; ++j) {
            if (pieces_[j].Picture()) {
                pictured = true;
                under = under || pieces_[j].rect.Holds(label.rect.MidX(), label.rect.MidY());
            }
        }
        if (pictured && !under) {
            add(where + label.path + ": a caption over no drawn piece of its button " + pieces_[*button].name);
        }
    }
    // Texts of one page that a player sees at once, over each other.
    const auto pageOf = [this](size_t i) {
        int32_t up = pieces_[i].parent;
        while (up > 0 && !pieces_[static_cast<size_t>(up)].page) {
            up = pieces_[static_cast<size_t>(up)].parent;
        }
        return up;
    };
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].kind != Piece::Kind::Label || !pieces_[i].active) {
            continue;
        }
        for (size_t j = i + 1; j < pieces_.size(); ++j) {
            if (pieces_[j].kind == Piece::Kind::Label && pieces_[j].active && pageOf(j) == pageOf(i) &&
                pieces_[i].rect.Covers(pieces_[j].rect) && !apart(i, j)) {
                add(where + pieces_[i].path + ": two shown texts stand over each other, it and " + pieces_[j].name);
            }
        }
    }
    for (size_t i = 0; i < pieces_.size(); ++i) {
        if (pieces_[i].area && !SubtreeDraws(pieces_, i) && !DrawnUnder(i)) {
            add(where + pieces_[i].path + ": a touch area with no picture or text under it");
        }
    }
    // What stands inside a widget that a tween brings in shows before it unless it is part of it.
    for (size_t w = 0; w < pieces_.size(); ++w) {
        if (!pieces_[w].revealed) {
            continue;
        }
        for (size_t x = 0; x < pieces_.size(); ++x) {
            const Piece& piece = pieces_[x];
            if (!piece.Draws() || !piece.active || piece.tweened || Within(pieces_, x, w) || Within(pieces_, w, x) ||
                !pieces_[w].revealed->Holds(piece.rect.MidX(), piece.rect.MidY())) {
                continue;
            }
            add(where + piece.path + ": stands on " + pieces_[w].name +
                ", which a tween brings in, from outside it (it shows before the reveal and not with it)");
        }
    }
}

// ---- in play ----

std::string PathOf(const engine::Transform* node) {
    std::string path;
    for (const engine::Transform* at = node; at != nullptr; at = at->parent()) {
        path = path.empty() ? at->gameObject()->name : at->gameObject()->name + "/" + path;
    }
    return path;
}

std::string WithoutClone(std::string name) {
    for (size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) {
        name.erase(at, 7);
    }
    return name;
}

namespace {

Rect Bounds(const std::array<engine::Vector3, 4>& corners) {
    Rect rect{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vector3& corner : corners) {
        rect.x0 = std::min(rect.x0, corner.x);
        rect.y0 = std::min(rect.y0, corner.y);
        rect.x1 = std::max(rect.x1, corner.x);
        rect.y1 = std::max(rect.y1, corner.y);
    }
    return rect;
}

Rect RectOf(const engine::UIWidget& widget) { return Bounds(widget.worldCorners()); }

// Whether a widget stands on the screen its panel draws to (a clipping panel's region aside).
bool OnScreen(const engine::UIWidget& widget) {
    const engine::UIPanel* panel = widget.panel();
    if (panel == nullptr) {
        return true;
    }
    const Rect screen = Bounds(panel->worldCorners());
    const Rect rect = RectOf(widget);
    return rect.x1 > screen.x0 && rect.x0 < screen.x1 && rect.y1 > screen.y0 && rect.y0 < screen.y1;
}

// The page a piece is shown on: the nearest object above it with a panel of its own that does not
// clip (a list's panel clips its entries and stands on the page with the rest).
const engine::Transform* PageOf(const engine::Transform* node) {
    for (const engine::Transform* at = node->parent(); at != nullptr; at = at->parent()) {
        const auto* panel = at->gameObject()->GetComponent<engine::UIPanel>();
        if (panel != nullptr && !panel->clips()) {
            return at;
        }
    }
    return nullptr;
}

}  // namespace

void CheckShownTexts(const Add& add, const Seen& seen) {
    struct Shown {
        const engine::UILabel* label;
        const engine::Transform* page;
        Rect rect;
    };
    std::vector<Shown> shown;
    for (const engine::UILabel* label : engine::FindObjectsOfType<engine::UILabel>(false)) {
        if (seen(*label) && label->finalAlpha() > 0.0f) {
            shown.push_back({label, PageOf(label->transform()), RectOf(*label)});
        }
    }
    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            if (shown[i].page == shown[j].page && shown[i].rect.Covers(shown[j].rect)) {
                std::string a = WithoutClone(PathOf(shown[i].label->transform()));
                std::string b = WithoutClone(PathOf(shown[j].label->transform()));
                if (b < a) {
                    std::swap(a, b);
                }
                add("two shown texts stand over each other: " + a + " and " + b);
            }
        }
    }
}

void CheckOneAtATime(const Add& add, const Seen& seen, const std::vector<OneAtATime>& states) {
    if (states.empty()) {
        return;
    }
    // Each live copy of a template's root: the objects of its name above a widget.
    std::set<const engine::Transform*> roots;
    for (const engine::UIWidget* widget : engine::FindObjectsOfType<engine::UIWidget>(false)) {
        for (const engine::Transform* at = widget->transform(); at != nullptr; at = at->parent()) {
            roots.insert(at);
        }
    }
    for (const engine::Transform* root : roots) {
        const std::string name = WithoutClone(root->gameObject()->name);
        for (const OneAtATime& row : states) {
            if (!row.templatePath.ends_with("/" + name)) {
                continue;
            }
            std::vector<std::string> shown;
            for (const std::string& piece : row.pieces) {
                const engine::Transform* member = root->Find(piece);
                if (member == nullptr || !member->gameObject()->activeInHierarchy()) {
                    continue;
                }
                // Shown is what a player sees of it: a page not yet filled in draws nothing, and one
                // the views keep aside stands off the screen.
                const auto widgets = member->gameObject()->GetComponentsInChildren<engine::UIWidget>();
                if (std::any_of(widgets.begin(), widgets.end(),
                                [&](const engine::UIWidget* w) { return seen(*w) && OnScreen(*w); })) {
                    shown.push_back(piece);
                }
            }
            if (shown.size() >= 2) {
                add("shown at once though its page shows them one at a time (" + row.step + "): " + WithoutClone(PathOf(root)) +
                    "/" + shown[0] + " and " + shown[1]);
            }
        }
    }
}

bool DrawnUnder(const engine::UIWidget& area, const Seen& seen) {
    const Rect rect = RectOf(area);
    const engine::Transform* own = area.transform();
    const engine::Transform* page = PageOf(own);
    for (const engine::UIWidget* widget : engine::FindObjectsOfType<engine::UIWidget>(false)) {
        const engine::Transform* at = widget->transform();
        while (at != nullptr && at != own) {
            at = at->parent();
        }
        // What another page draws there is not this button's picture.
        if (at == nullptr && PageOf(widget->transform()) == page && seen(*widget) &&
            RectOf(*widget).Holds(rect.MidX(), rect.MidY())) {
            return true;
        }
    }
    return false;
}

}  // namespace layout
