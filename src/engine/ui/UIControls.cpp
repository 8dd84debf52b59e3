/*
 * Implements the button, event listener, toggle and text input, with the helpers that run their
 * handlers. Buttons and toggles act on OnClick, while text enters through Insert or SetValue,
 * which filter it, refresh the label and then report a change. While its handlers run, a button,
 * toggle or input is its class's `current`; the previous one is put back afterwards, so nested
 * calls see the right control. Toggles find the others of their group through one shared list,
 * joined in Start and left on destruction.
 */
#include "engine/ui/UIControls.h"

#include <algorithm>
#include <exception>

#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Guarded.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace engine {

UIButton* UIButton::current = nullptr;
UIToggle* UIToggle::current = nullptr;
UIInput* UIInput::current = nullptr;

bool InvokeGuarded(const std::function<void()>& handler, const char* what, const Object* context) {
    return CallGuarded(what, context, handler);
}

// A copy: a handler may change the list it runs from (add, remove, clear).
void InvokeHandlers(const std::vector<std::function<void()>>& handlers, const char* what, const Object* context) {
    if (handlers.empty()) {
        return;
    }
    const std::vector<std::function<void()>> running = handlers;
    for (const auto& handler : running) {
        InvokeGuarded(handler, what, context);
    }
}

void UIButton::OnClick() {
    if (!isEnabled_) {
        return;
    }
    // A click handler may trigger another button's click; restoring the saved pointer lets the
    // rest of this button's handlers still see it as current.
    UIButton* previous = current;
    current = this;
    InvokeHandlers(onClick, "UIButton click handler", this);
    current = previous;
}

UIEventListener* UIEventListener::Get(GameObject* go) {
    if (auto* listener = go->GetComponent<UIEventListener>()) {
        return listener;
    }
    return go->AddComponent<UIEventListener>();
}

// This and the methods below pass each event to one handler slot, with the listener's own object
// as first argument.
void UIEventListener::OnPress(bool pressed) {
    CallGuarded("press handler", this, onPress, gameObject(), pressed);
}

void UIEventListener::OnClick() {
    CallGuarded("click handler", this, onClick, gameObject());
}

void UIEventListener::OnDragStart() {
    CallGuarded("drag handler", this, onDragStart, gameObject());
}

void UIEventListener::OnDrag(Vector2 delta) {
    CallGuarded("drag handler", this, onDrag, gameObject(), delta);
}

void UIEventListener::OnDragEnd() {
    CallGuarded("drag handler", this, onDragEnd, gameObject());
}

namespace {

// Never destroyed; toggles unlist themselves in their destructor through the same list.
std::vector<UIToggle*>& Toggles() {
    static auto* toggles = new std::vector<UIToggle*>();
    return *toggles;
}

}  // namespace

// The on state and the started flag are not copied, nor is the copy listed: it joins its group in
// its own Start, from startsActive.
UIToggle::UIToggle(const UIToggle& other)
    : ComponentOf<UIToggle>(other),
      UIEventReceiver(other),
      group(other.group),
      startsActive(other.startsActive),
      activeSprite(other.activeSprite),
      onChange(other.onChange) {}

UIToggle::~UIToggle() {
    std::erase(Toggles(), this);
}

// Does nothing when the state is unchanged, so change handlers run only on a real switch. The new
// value and the sprite are in place before they run.
void UIToggle::Set(bool state) {
    if (!started_) {
        startsActive = state;  // taken when it starts
    }
    if (state == value_) {
        return;
    }
    // The others go off first, and their change handlers run while this toggle is still off; in
    // them GetActiveToggle can find none on in the group. Group 0 means no group, so nothing else
    // is switched.
    if (state && group != 0) {
        for (UIToggle* other : Toggles()) {
            if (other != this && other->group == group && other->value_) {
                other->Set(false);
            }
        }
    }
    value_ = state;
    if (UIWidget* sprite = activeSprite.Get()) {
        sprite->SetAlpha(state ? 1.0f : 0.0f);
    }
    UIToggle* previous = current;
    current = this;
    InvokeHandlers(onChange, "UIToggle change handler", this);
    current = previous;
}

UIToggle* UIToggle::GetActiveToggle(int32_t toggleGroup) {
    for (UIToggle* toggle : Toggles()) {
        if (toggle->group == toggleGroup && toggle->value_) {
            return toggle;
        }
    }
    return nullptr;
}

void UIToggle::Start() {
    if (std::find(Toggles().begin(), Toggles().end(), this) == Toggles().end()) {
        Toggles().push_back(this);
    }
    started_ = true;
    // With startsActive false, value_ becomes true and Set(false) passes its unchanged check,
    // which hides the sprite and runs the handlers once.
    value_ = !startsActive;  // so that Set runs its change
    Set(startsActive);
}

void UIToggle::OnClick() {
    if (group != 0 && value_) {
        return;  // one of a group stays on until another is chosen
    }
    Set(!value_);
}

// Judges one character against the text accepted so far. Under Float, "1-2.5.3" gives "12.53": the
// minus is not first, and the second point finds one already there.
bool UIInput::Accepts(const std::string& text, char c) const {
    switch (validation) {
        case Validation::None:
            return true;
        case Validation::Integer:
            return (c >= '0' && c <= '9') || (c == '-' && text.empty());
        case Validation::Float:
            return (c >= '0' && c <= '9') || (c == '-' && text.empty()) ||
                   (c == '.' && text.find('.') == std::string::npos);
        case Validation::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

// Appends what validation lets through and drops the rest. Only accepted characters use up the
// limit: with Integer and a limit of 3, "a1b234" becomes "123". A limit of 0 or less means none.
void UIInput::Insert(const std::string& text) {
    const std::string before = value_;
    for (char c : text) {
        if (characterLimit > 0 && static_cast<int32_t>(value_.size()) >= characterLimit) {
            break;
        }
        if (Accepts(value_, c)) {
            value_.push_back(c);
        }
    }
    if (value_ != before) {
        UpdateLabel();
        UIInput* previous = current;
        current = this;
        InvokeHandlers(onChange, "UIInput change handler", this);
        current = previous;
    }
}

void UIInput::SetValue(const std::string& text) {
    const std::string before = value_;
    value_.clear();
    // The handlers are set aside while Insert runs. Since value_ was just cleared, Insert would
    // otherwise report a change even when "7" replaces "7"; the comparison with before decides
    // instead, and they run at most once.
    const auto saved = std::move(onChange);
    onChange.clear();
    Insert(text);
    onChange = saved;
    if (value_ != before) {
        // Needed when the new value ends up empty: Insert then sees no change from the cleared
        // text and leaves the label alone.
        UpdateLabel();
        UIInput* previous = current;
        current = this;
        InvokeHandlers(onChange, "UIInput change handler", this);
        current = previous;
    }
}

void UIInput::Submit() {
    UIInput* previous = current;
    current = this;
    InvokeHandlers(onSubmit, "UIInput submit handler", this);
    current = previous;
}

// A template names the label by path; code that sets `label` itself keeps its own.
void UIInput::TakeTemplateLabel() {
    if (label || labelPath.empty()) {
        return;
    }
    if (Transform* found = transform()->Find(labelPath)) {
        label = found->gameObject()->GetComponent<UILabel>();
    }
}

void UIInput::UpdateLabel() {
    TakeTemplateLabel();
    if (UILabel* shown = label.Get()) {
        shown->text = value_;
    }
}

}  // namespace engine
