/*
 * Runs UI pages without a device: it builds the UI root from its template, hands it to the view
 * registry, and lets a test open pages, touch them and read what they show. Touches are aimed at
 * screen points and go through the touch driver, which steps the same engine frames as the
 * harness. Reading takes a snapshot tree of the active objects, which can be printed as indented
 * text. The registry, screen, input and toolkit are global, so harnesses should not overlap.
 */
#include "support/pages/PageHarness.h"

#include <cstdio>
#include <stdexcept>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UITouchDriver.h"
#include "engine/ui/UIWidget.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "framework/XTSPanel.h"
#include "ui/framework/PageObjects.h"

namespace game::pages {
namespace {

constexpr std::string_view kUIRootTemplate = "Prefabs/UIRoot";

ViewModuleManager& Registry() {
    return Singleton<ViewModuleManager>::GetInstance();
}

std::string_view TemplateName(const engine::GameObject* go) {
    return PageObjects::TemplateName(go);
}

// %g drops trailing zeros, so a half prints as 0.5 and not 0.500000, which keeps expected texts
// short.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Writes one line per node, two spaces deeper for each level, children in order below their
// parent. Fill and alpha appear only when below 1, so a label with text OK at half alpha prints as
// its name, then "OK" in quotes, then alpha=0.5.
void PrintTo(const PageHarness::Shown& node, int32_t depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += node.name;
    if (node.text) {
        out += " \"" + *node.text + "\"";
    }
    if (node.sprite) {
        out += " sprite=" + *node.sprite;
    }
    if (node.texture) {
        out += " texture=" + *node.texture;
    }
    if (node.fill && *node.fill < 1.0f) {
        out += " fill=" + Number(*node.fill);
    }
    if (node.alpha && *node.alpha < 1.0f) {
        out += " alpha=" + Number(*node.alpha);
    }
    if (node.button) {
        out += " [button]";
    }
    out += "\n";
    for (const PageHarness::Shown& child : node.children) {
        PrintTo(child, depth + 1, out);
    }
}

// Copies one object and, by recursion, its active descendants. The object itself is read even when
// inactive; an inactive child is left out along with its whole subtree.
PageHarness::Shown ReadObject(engine::GameObject* go) {
    PageHarness::Shown shown;
    shown.name = std::string(TemplateName(go));
    if (const auto* label = go->GetComponent<engine::UILabel>()) {
        shown.text = label->text;
    }
    if (const auto* sprite = go->GetComponent<engine::UISprite>()) {
        shown.sprite = sprite->spriteName;
        shown.fill = sprite->fillAmount();
    }
    if (const auto* texture = go->GetComponent<engine::UITexture>()) {
        // "(none)" needs both the texture and the path to be missing. A texture set without a path
        // reads as an empty string.
        shown.texture = texture->mainTexture == nullptr && texture->texturePath.empty() ? "(none)" : texture->texturePath;
        shown.fill = texture->fillAmount();
    }
    if (const auto* widget = go->GetComponent<engine::UIWidget>()) {
        shown.alpha = widget->finalAlpha();
    }
    if (const auto* button = go->GetComponent<engine::UIButton>()) {
        shown.button = button->enabled() && button->isEnabled();
    }
    engine::Transform* t = go->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->activeSelf()) {
            shown.children.push_back(ReadObject(child));
        }
    }
    return shown;
}

// Turns a missing component into an exception naming the kind and the path, so a wrong path fails
// with a readable message instead of a null dereference.
template <class T>
T& Need(engine::GameObject& go, std::string_view path, const char* what) {
    T* component = go.GetComponent<T>();
    if (component == nullptr) {
        throw std::out_of_range("no " + std::string(what) + " at \"" + std::string(path) + "\"");
    }
    return *component;
}

}  // namespace

// Looks at direct children only and returns the first with that name. The pointer leads into this
// node's list, so the snapshot must be kept alive while it is used.
const PageHarness::Shown* PageHarness::Shown::Child(std::string_view childName) const {
    for (const Shown& child : children) {
        if (child.name == childName) {
            return &child;
        }
    }
    return nullptr;
}

PageHarness::PageHarness() : PageHarness(Options{}) {}

// The touch driver's callback captures this, so the harness must stay at one address. It gets the
// same frame length, so time during a gesture runs as it does in Step.
PageHarness::PageHarness(const Options& options)
    : options_(options), touch_([this] { Step(); }, options.frameSeconds) {
    engine::Screen::SetResolution(options.width, options.height);
    engine::Input::ClearTouches();
    engine::UIToolkit::SetRunning(true);
    XTSPanel::RegisterType();  // the page panel of every generated page
    const auto rootTemplate = engine::Resources::Load<engine::GameObjectTemplate>(kUIRootTemplate);
    // Thrown before the registry is given a root, so a failed construction leaves no dangling root
    // there.
    if (rootTemplate == nullptr) {
        throw std::runtime_error("PageHarness: no template \"" + std::string(kUIRootTemplate) + "\"");
    }
    root_ = rootTemplate->Instantiate();
    Registry().SetRoot(root_.Get());
    Step();
}

// The views close while their root still exists, and the registry lets go of the root before it is
// destroyed. The comparison leaves alone a root that someone else has set since.
PageHarness::~PageHarness() {
    engine::Input::ClearTouches();
    Registry().CloseAllViews();
    if (Registry().GetRoot() == root_.Get()) {
        Registry().SetRoot(nullptr);
    }
    if (root_) {
        engine::DestroyImmediate(root_.Get());
    }
}

engine::GameObject* PageHarness::root() const {
    return root_.Get();
}

engine::UICamera* PageHarness::camera() const {
    return engine::UITouchDriver::CameraOf(root_.Get());
}

// Steps one frame after the request, so the page has had an update before the test looks at it; a
// longer opening motion needs Seconds.
void PageHarness::Open(std::string_view view) {
    Registry().OpenView(view);
    Step();
}

void PageHarness::Close(std::string_view view) {
    Registry().CloseView(view);
    Step();
}

bool PageHarness::IsOpen(std::string_view view) const {
    return Registry().IsViewOpen(view);
}

std::vector<engine::GameObject*> PageHarness::OpenPages() const {
    return PageObjects::OpenPages(root_.Get());
}

engine::GameObject* PageHarness::Find(std::string_view path) const {
    return PageObjects::Find(root_.Get(), path);
}

// The throwing form of Find, for callers that need the object to exist.
engine::GameObject& PageHarness::Get(std::string_view path) const {
    engine::GameObject* go = Find(path);
    if (go == nullptr) {
        throw std::out_of_range("no object at \"" + std::string(path) + "\"");
    }
    return *go;
}

// Computed from where the object is now, so a page still in motion should be stepped to rest
// first.
engine::Vector2 PageHarness::ScreenPoint(std::string_view path) const {
    engine::GameObject& go = Get(path);
    engine::UICamera* ui = camera();
    if (ui == nullptr) {
        throw std::runtime_error("PageHarness: the UI root has no UI camera");
    }
    return engine::UITouchDriver::ScreenPointOf(go, *ui);
}

// Without a UI camera this answers null, where ScreenPoint throws.
engine::GameObject* PageHarness::ObjectAt(engine::Vector2 screenPoint) const {
    engine::UICamera* ui = camera();
    return ui == nullptr ? nullptr : ui->Raycast(screenPoint);
}

// The gestures below all end here. With release false the finger stays down until Release is
// called.
PageHarness::Reached PageHarness::Touch(engine::Vector2 from, engine::Vector2 to, int32_t moves, bool release) {
    return touch_.Touch(from, to, moves, release);
}

// Start and end are the same point with no moves between. The touch aims at a place, not at the
// object, so something covering it can take the tap.
PageHarness::Reached PageHarness::Tap(std::string_view path) {
    const engine::Vector2 point = ScreenPoint(path);
    return Touch(point, point, 0, true);
}

PageHarness::Reached PageHarness::Press(std::string_view path) {
    const engine::Vector2 point = ScreenPoint(path);
    return Touch(point, point, 0, false);
}

void PageHarness::Release() {
    touch_.Release();
}

// At least one move is made, even for zero or a negative count, as no moves is how a tap is sent.
// From (100, 200), pixels (0, -50) end at (100, 150).
PageHarness::Reached PageHarness::Drag(std::string_view path, engine::Vector2 pixels, int32_t moves) {
    const engine::Vector2 from = ScreenPoint(path);
    return Touch(from, {from.x + pixels.x, from.y + pixels.y}, moves < 1 ? 1 : moves, true);
}

PageHarness::Reached PageHarness::TapAt(engine::Vector2 screenPoint) {
    return Touch(screenPoint, screenPoint, 0, true);
}

PageHarness::Reached PageHarness::DragAt(engine::Vector2 from, engine::Vector2 pixels, int32_t moves, bool hold) {
    return Touch(from, {from.x + pixels.x, from.y + pixels.y}, moves < 1 ? 1 : moves, !hold);
}

void PageHarness::Step(int32_t frames) {
    for (int32_t i = 0; i < frames; ++i) {
        engine::Engine::Step(options_.frameSeconds);
    }
}

// Rounds up to whole frames: 0.6 s at 0.25 s a frame makes 3 steps. The small tolerance stops an
// extra frame when the summed time falls just short of the target through float rounding. Zero or
// less steps nothing.
void PageHarness::Seconds(float seconds) {
    for (float t = 0.0f; t < seconds - 1e-4f; t += options_.frameSeconds) {
        Step();
    }
}

// With an empty path the result is the root's name over its active open pages; other objects under
// the root are not listed.
PageHarness::Shown PageHarness::Read(std::string_view path) const {
    if (!path.empty()) {
        return ReadObject(&Get(path));
    }
    Shown all;
    all.name = root_ ? std::string(TemplateName(root_.Get())) : std::string();
    for (engine::GameObject* page : OpenPages()) {
        if (page->activeSelf()) {
            all.children.push_back(ReadObject(page));
        }
    }
    return all;
}

std::string PageHarness::Print(std::string_view path) const {
    std::string out;
    PrintTo(Read(path), 0, out);
    return out;
}

std::string PageHarness::Text(std::string_view path) const {
    return Need<engine::UILabel>(Get(path), path, "label").text;
}

std::string PageHarness::Sprite(std::string_view path) const {
    return Need<engine::UISprite>(Get(path), path, "sprite").spriteName;
}

// Gives the bare path, so a missing texture reads as empty here and not as the "(none)" of a
// snapshot.
std::string PageHarness::Texture(std::string_view path) const {
    return Need<engine::UITexture>(Get(path), path, "texture").texturePath;
}

float PageHarness::Fill(std::string_view path) const {
    engine::GameObject& go = Get(path);
    // The texture is tried first, which agrees with ReadObject, where its fill replaces the
    // sprite's.
    if (const auto* texture = go.GetComponent<engine::UITexture>()) {
        return texture->fillAmount();
    }
    return Need<engine::UISprite>(go, path, "sprite or texture").fillAmount();
}

float PageHarness::Alpha(std::string_view path) const {
    return Need<engine::UIWidget>(Get(path), path, "widget").finalAlpha();
}

// Shown means active up through its parents, lying on an open page, and not fully transparent. A
// path that finds nothing gives false instead of throwing, so tests can also ask about absent
// objects.
bool PageHarness::IsShown(std::string_view path) const {
    engine::GameObject* go = Find(path);
    if (go == nullptr || !go->activeInHierarchy()) {
        return false;
    }
    bool onOpenPage = false;
    for (engine::GameObject* page : OpenPages()) {
        onOpenPage = onOpenPage || go->transform()->IsChildOf(page->transform());
    }
    if (!onOpenPage) {
        return false;
    }
    const auto* widget = go->GetComponent<engine::UIWidget>();
    // An object without a widget has no alpha of its own to check, so being active on an open page
    // is enough.
    return widget == nullptr || widget->finalAlpha() > 0.0f;
}

}  // namespace game::pages
