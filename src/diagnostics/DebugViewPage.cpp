/*
 * Binds the panel's controls to DebugView and moves values both ways. Open creates the panel,
 * Start finds the controls by name and shows the current switches, and a click on Apply reads
 * every control back before the logic runs. Controls are held as references that may be empty, so
 * the small helpers test each one and a missing control doesn't stop the rest.
 */
#include "diagnostics/DebugViewPage.h"

#ifndef NDEBUG
#include <string>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIControls.h"
#include "foundation/TransformUtils.h"
#include "framework/ResourceCache.h"

namespace game {

namespace {

template <class T>
T* Named(engine::GameObject* root, const char* name) {
    engine::Transform* found = TransformUtils::FindPath(root, name);
    return TransformUtils::Component<T>(found);
}

engine::GameObject* NamedObject(engine::GameObject* root, const char* name) {
    engine::Transform* found = TransformUtils::FindPath(root, name);
    return found == nullptr ? nullptr : found->gameObject();
}

void Show(const engine::Ref<engine::UIToggle>& toggle, bool on) {
    if (toggle) {
        toggle->Set(on);
    }
}

// A missing toggle counts as off, so applying switches its setting off.
bool Read(const engine::Ref<engine::UIToggle>& toggle) { return toggle && toggle->value(); }

// A missing input reads as empty text, which the logic takes as no prize or the default speed.
std::string Read(const engine::Ref<engine::UIInput>& input) { return input ? input->value() : std::string(); }

void Filter(const engine::Ref<engine::UIInput>& input, engine::UIInput::Validation validation) {
    if (input) {
        input->validation = validation;
        // Empties whatever text the template carries, matching the texts SetUp cleared.
        input->SetValue("");
    }
}

void OnClick(const engine::Ref<engine::GameObject>& go, std::function<void()> handler) {
    if (go) {
        // The listener passes the clicked object, which the handlers don't need, so the wrapper
        // drops it. Assigning replaces a handler set earlier.
        engine::UIEventListener::Get(go.Get())->onClick = [handler = std::move(handler)](engine::GameObject*) { handler(); };
    }
}

}  // namespace

DebugViewPage* DebugViewPage::Open(engine::GameObject* parent) {
    const auto made = ResourceCache::Load<engine::GameObjectTemplate>(DebugView::kTemplatePath);
    if (made == nullptr) {
        return nullptr;
    }
    engine::GameObject* panel = made->Instantiate();
    panel->SetActive(true);
    if (parent != nullptr) {
        // False keeps the local values rather than the world placement; position and scale are
        // then set explicitly, so the template's own offsets don't matter.
        panel->transform()->SetParent(parent->transform(), false);
    }
    panel->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    panel->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // A template that already carries the page component is used as it is, which avoids a second
    // page binding the same buttons.
    DebugViewPage* page = panel->GetComponent<DebugViewPage>();
    return page != nullptr ? page : panel->AddComponent<DebugViewPage>();
}

void DebugViewPage::Bind() {
    engine::GameObject* root = gameObject();
    // The names are paths below the panel's root and must match the template; renaming an object
    // there leaves its reference empty.
    DebugLog = Named<engine::UIToggle>(root, "DebugLog");
    NotDeath = Named<engine::UIToggle>(root, "NotDeath");
    LevelUnlock = Named<engine::UIToggle>(root, "LevelUnlock");
    DebugDeath100 = Named<engine::UIToggle>(root, "DebugDeath100");
    DisableInterstitial = Named<engine::UIToggle>(root, "DisableInterstitial");
    DisableNeitui = Named<engine::UIToggle>(root, "DisableNeitui");
    DisableSupersonic = Named<engine::UIToggle>(root, "DisableSupersonic");
    AddProp = Named<engine::UIToggle>(root, "AddProp");
    ChangeRole = Named<engine::UIToggle>(root, "ChangeRole");
    ID = Named<engine::UIInput>(root, "ID");
    Num = Named<engine::UIInput>(root, "Num");
    DebugSpeed = Named<engine::UIInput>(root, "DebugSpeed");
    Close = NamedObject(root, "Close");
    Apply = NamedObject(root, "Apply");
    _debugView = root;
}

void DebugViewPage::Start() {
    // The order matters: the references must exist before anything is shown, and SetUp must fill
    // the controls before they are copied to the toggles.
    Bind();
    m_view.SetUp();
    const DebugView::Controls& shown = m_view.controls;
    // AddProp and ChangeRole are left out, so they keep the state the template gives them.
    Show(DebugLog, shown.DebugLog);
    Show(NotDeath, shown.NotDeath);
    Show(LevelUnlock, shown.LevelUnlock);
    Show(DebugDeath100, shown.DebugDeath100);
    Show(DisableInterstitial, shown.DisableInterstitial);
    Show(DisableNeitui, shown.DisableNeitui);
    Show(DisableSupersonic, shown.DisableSupersonic);
    Filter(ID, engine::UIInput::Validation::Integer);
    Filter(Num, engine::UIInput::Validation::Integer);
    Filter(DebugSpeed, engine::UIInput::Validation::Float);
    // The handlers capture this page, so they may only run while it exists.
    OnClick(Close, [this] { OnClickClose(); });
    OnClick(Apply, [this] { OnClickApply(); });
}

void DebugViewPage::OnClickApply() {
    // All controls are copied first, since the logic sees only this struct and would otherwise
    // apply values from the last apply or from SetUp.
    DebugView::Controls& c = m_view.controls;
    c.DebugLog = Read(DebugLog);
    c.NotDeath = Read(NotDeath);
    c.LevelUnlock = Read(LevelUnlock);
    c.DebugDeath100 = Read(DebugDeath100);
    c.DisableInterstitial = Read(DisableInterstitial);
    c.DisableNeitui = Read(DisableNeitui);
    c.DisableSupersonic = Read(DisableSupersonic);
    c.AddProp = Read(AddProp);
    c.ChangeRole = Read(ChangeRole);
    c.ID = Read(ID);
    c.Num = Read(Num);
    c.DebugSpeed = Read(DebugSpeed);
    m_view.OnClickApply();
}

void DebugViewPage::OnClickClose() {
    if (engine::GameObject* root = _debugView.Get()) {
        root->SetActive(false);
        engine::Destroy(root);
    }
    // Emptying the reference makes a repeated close skip the destruction; the template unload
    // below is still requested.
    _debugView = nullptr;
    m_view.OnClickClose();
}

}  // namespace game
#endif
