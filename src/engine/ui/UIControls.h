#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/ui/UIEventReceiver.h"

namespace engine {

class UILabel;
class UIWidget;

// Runs each handler in its own error boundary: a handler that throws is logged, the others
// still run. Handlers may add or clear handlers of the same list while it runs.
void InvokeHandlers(const std::vector<std::function<void()>>& handlers, const char* what, const Object* context);
// One handler in an error boundary; false when it threw.
bool InvokeGuarded(const std::function<void()>& handler, const char* what, const Object* context);

// A button: a list of click handlers run in order on each click while it is enabled. A
// disabled button keeps its collider and swallows the touch, but runs nothing.
class UIButton : public ComponentOf<UIButton>, public UIEventReceiver {
public:
    std::vector<std::function<void()>> onClick;
    // The tint of each state; kept for the page that reads them, nothing is drawn headless.
    Color defaultColor = Color::white();
    Color hover = Color::white();
    Color pressed = Color::white();
    Color disabledColor = Color::white();

    bool isEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool value) { isEnabled_ = value; }
    static UIButton* current;  // the button whose handlers are running

    void OnClick() override;

private:
    bool isEnabled_ = true;
};

// The single click, drag and press callbacks of an object; assigning one replaces it.
class UIEventListener : public ComponentOf<UIEventListener>, public UIEventReceiver {
public:
    std::function<void(GameObject*)> onClick;
    std::function<void(GameObject*, Vector2)> onDrag;
    std::function<void(GameObject*, bool)> onPress;
    std::function<void(GameObject*)> onDragStart;
    std::function<void(GameObject*)> onDragEnd;

    static UIEventListener* Get(GameObject* go);  // the object's listener, added when missing

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDragStart() override;
    void OnDrag(Vector2 delta) override;
    void OnDragEnd() override;
};

// An on/off switch; toggles of one non-zero group act as one choice (one of them on).
class UIToggle : public ComponentOf<UIToggle>, public UIEventReceiver {
public:
    int32_t group = 0;
    bool startsActive = false;
    Ref<UIWidget> activeSprite;  // shown (alpha 1) while on, hidden (alpha 0) while off
    std::vector<std::function<void()>> onChange;
    static UIToggle* current;  // the toggle whose handlers are running

    bool value() const { return value_; }
    void Set(bool state);  // runs onChange when the state changes
    static UIToggle* GetActiveToggle(int32_t group);

    UIToggle() = default;
    UIToggle(const UIToggle& other);
    ~UIToggle() override;
    void Start() override;
    void OnClick() override;

private:
    bool value_ = false;
    bool started_ = false;
};

// A text entry. Typed text passes the validation character by character.
class UIInput : public ComponentOf<UIInput>, public UIEventReceiver {
public:
    enum class Validation { None, Integer, Float, Alphanumeric };

    Validation validation = Validation::None;
    int32_t characterLimit = 0;  // 0: no limit
    Ref<UILabel> label;          // shows the value
    std::string labelPath;       // a template's label: its path below the input, taken at start
    std::vector<std::function<void()>> onChange;
    std::vector<std::function<void()>> onSubmit;
    static UIInput* current;

    const std::string& value() const { return value_; }
    void SetValue(const std::string& text);  // validated as if typed
    void Insert(const std::string& text);    // typing at the end
    void Submit();
    bool isSelected() const { return selected_; }
    void SetSelected(bool state) { selected_ = state; }

    void OnClick() override { selected_ = true; }
    void Start() override { TakeTemplateLabel(); }

private:
    bool Accepts(const std::string& current, char c) const;
    void TakeTemplateLabel();
    void UpdateLabel();
    std::string value_;
    bool selected_ = false;
};

}  // namespace engine

ENGINE_ENUM_NAMES(engine::UIInput::Validation, None, Integer, Float, Alphanumeric)
