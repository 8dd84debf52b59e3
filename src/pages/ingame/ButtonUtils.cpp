/*
 * Implements scene buttons and the tests that tell which of them lies under the pointer. A Button
 * wraps one scene object and gathers its press frames, texts and drawables once, at construction;
 * its later calls work on these. The hit tests share ObjectsOnRay, which casts one ray from the
 * main camera and returns the objects it crosses, and the overloads differ in the container they
 * search and in what they hand back. Tests over a keyed map go through FirstHit.
 */
#include "pages/ingame/ButtonUtils.h"

#include <algorithm>

#include "engine/runtime/Format.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Input.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Renderer.h"
#include "foundation/GameLog.h"
#include "foundation/TransformUtils.h"

namespace game {

// Names without a case of their own share the text "Button", for instance Shop and Settings, so
// the result does not identify a button uniquely.
std::string_view ButtonUtils::NameText(Name name) {
    switch (name) {
        case Name::Null: return "Null";
        case Name::Pause: return "Pause";
        case Name::Back: return "Back";
        case Name::Play: return "Play";
        case Name::Resume: return "Resume";
        default: return "Button";
    }
}

ButtonUtils::Button::Button() = default;

// With no object the body returns at once and the members keep their defaults, which makes a null
// button. IsNull is settled here and not updated later, even if the object goes away.
ButtonUtils::Button::Button(Name buttonName, engine::GameObject* object)
    : name(buttonName), IsNull(object == nullptr), object_(object), pressFrames_(nullptr, "state") {
    if (object == nullptr) {
        return;
    }
    visibility_ = FrameAnim::Frame(object->transform());
    pressFrames_.Rebuild(object->transform(), "state");
    std::vector<engine::Transform*> walk;
    object->transform()->Walk(false, walk);
    // The texts are kept in the order of the walk. SetText with two strings depends on it: the
    // first text found takes the on text, the second the off text.
    for (engine::Transform* node : walk) {
        engine::GameObject* go = node->gameObject();
        if (auto* text = go->GetComponent<engine::TextMesh>()) {
            texts_.emplace_back(text);
        }
        if (go->GetComponent<engine::MeshRenderer>() != nullptr) {
            ++drawables_;
        }
    }
    HasText = !texts_.empty();
    hasDrawable_ = drawables_ > 0;
}

// The pressed state is read from the press frames and not stored apart, so whatever moves those
// frames to the last one also makes the button pressed.
bool ButtonUtils::Button::IsPressed() const {
    return !IsNull && pressFrames_.IsAtLast();
}

bool ButtonUtils::Button::IsShown() const {
    return !IsNull && visibility_.IsShown();
}

// Both IsShown and IsHidden answer false for a null button, so neither can stand in for the
// negation of the other.
bool ButtonUtils::Button::IsHidden() const {
    return !IsNull && visibility_.IsHidden();
}

// A button without press frames ignores Press and Depress, and SetPressedTo with them.
void ButtonUtils::Button::Press() {
    if (!IsNull && !pressFrames_.isEmpty) {
        pressFrames_.ShowLast();
    }
}

void ButtonUtils::Button::Depress() {
    if (!IsNull && !pressFrames_.isEmpty) {
        pressFrames_.ShowFirst();
    }
}

void ButtonUtils::Button::SetPressedTo(bool pressed) {
    if (pressed) {
        Press();
    } else {
        Depress();
    }
}

void ButtonUtils::Button::Show() {
    if (!IsNull) {
        visibility_.Show();
    }
}

void ButtonUtils::Button::Hide() {
    if (!IsNull) {
        visibility_.Hide();
    }
}

void ButtonUtils::Button::ShowDepressed() {
    Show();
    Depress();
}

void ButtonUtils::Button::ShowPressed() {
    Show();
    Press();
}

void ButtonUtils::Button::SetX(float value) {
    if (!IsNull) {
        TransformUtils::SetX(object_, value);
    }
}

void ButtonUtils::Button::SetY(float value) {
    if (!IsNull) {
        TransformUtils::SetY(object_, value);
    }
}

void ButtonUtils::Button::SetZ(float value) {
    if (!IsNull) {
        TransformUtils::SetZ(object_, value);
    }
}

void ButtonUtils::Button::SetRelativeToCorner(float workingAspectRatio) {
    // The reference is tested besides IsNull, since IsNull only records whether an object was
    // given at construction.
    if (engine::GameObject* go = object_.Get(); go != nullptr && !IsNull) {
        TransformUtils::SetRelativeToCorner(go->transform(), workingAspectRatio, true);
    }
}

// Takes the present local coordinate as the on-screen end, so call it while the button stands in
// its on-screen place. At x = 2 with an offset of 5 the range becomes 2 to 7. Only one axis is
// kept: a later call for another axis replaces this one.
void ButtonUtils::Button::SetOffscreen(Coord coord, float offset, bool moveOffscreen) {
    engine::GameObject* go = object_.Get();
    if (go == nullptr || IsNull) {
        return;
    }
    engine::Vector3 p = go->transform()->localPosition();
    float& axis = coord == Coord::X ? p.x : coord == Coord::Y ? p.y : p.z;
    offscreenRange.Set(axis, axis + offset);
    offscreenCoord = coord;
    offscreenRangeSet = true;
    if (moveOffscreen) {
        // p is a copy of the position and axis refers into it, so the move takes effect only
        // through SetLocalPosition.
        axis = offscreenRange.Max;
        go->transform()->SetLocalPosition(p);
    }
}

void ButtonUtils::Button::SetOffscreenX(float offset, bool moveOffscreen) {
    SetOffscreen(Coord::X, offset, moveOffscreen);
}

void ButtonUtils::Button::SetOffscreenY(float offset, bool moveOffscreen) {
    SetOffscreen(Coord::Y, offset, moveOffscreen);
}

void ButtonUtils::Button::SetOffscreenZ(float offset, bool moveOffscreen) {
    SetOffscreen(Coord::Z, offset, moveOffscreen);
}

// Puts the button between its on-screen and off-screen coordinate.
void ButtonUtils::Button::SetPosition(float offscreenPercent) {
    engine::GameObject* go = object_.Get();
    if (go == nullptr || IsNull) {
        return;
    }
    // Before a range is set, or after Reset, the ends of the move are not known. The button then
    // stays where it is and the attempt is logged.
    if (!offscreenRangeSet) {
        GameLog::Log(engine::Format(
            "BTUT: ERROR: Attempt to move button {0} on/off screen before any offscreenRange was set.  Please first "
            "call SetOffscreenX, SetOffscreenY or SetOffscreenZ to set an offscreenRange",
            std::string(NameText(name))));
        return;
    }
    // The argument is a fraction, not a number out of 100: with a range of 2 to 7, 0.25 gives 2 +
    // 5 * 0.25 = 3.25, while 50 is clamped to 1 and gives 7.
    const float t = std::clamp(offscreenPercent, 0.0f, 1.0f);
    const float value = offscreenRange.Min + (offscreenRange.Max - offscreenRange.Min) * t;
    // The position is read afresh so that the other two coordinates keep changes made since the
    // range was set.
    engine::Vector3 p = go->transform()->localPosition();
    switch (offscreenCoord) {
        case Coord::X: p.x = value; break;
        case Coord::Y: p.y = value; break;
        case Coord::Z: p.z = value; break;
        default:
            GameLog::Log(engine::Format(
                "BTUT: ERROR: Unhandled offscreenCoord case of {0} in SetOnOffscreen - check logic or extend case "
                "statement",
                static_cast<int32_t>(offscreenCoord)));
            return;
    }
    go->transform()->SetLocalPosition(p);
}

// Writes the same text into each text found under the button, so a label built from several copies
// stays consistent.
void ButtonUtils::Button::SetText(const std::string& text) {
    if (IsNull || !HasText) {
        return;
    }
    for (const auto& ref : texts_) {
        if (engine::TextMesh* mesh = ref.Get()) {
            mesh->text = text;
        }
    }
}

// A button with one text shows the on text only.
void ButtonUtils::Button::SetText(const std::string& onText, const std::string& offText) {
    if (IsNull || !HasText) {
        return;
    }
    // Index 0 exists here because the constructor sets HasText only when at least one text was
    // found.
    if (engine::TextMesh* first = texts_[0].Get()) {
        first->text = onText;
    }
    if (texts_.size() > 1) {
        if (engine::TextMesh* second = texts_[1].Get()) {
            second->text = offText;
        }
    }
}

void ButtonUtils::Button::SetTextColor(engine::Color color) {
    if (IsNull || !HasText) {
        return;
    }
    for (const auto& ref : texts_) {
        if (engine::TextMesh* mesh = ref.Get()) {
            mesh->color = color;
        }
    }
}

// Every object whose collider the ray through the pointer crosses, into kept storage so that a
// touch during a run allocates nothing once the lists have grown.
const std::vector<engine::GameObject*>& ButtonUtils::ObjectsOnRay() {
    // Both lists are shared by all calls. The returned reference shows the latest ray only, so
    // finish with it before the next hit test, and do not run tests from several threads at once.
    static std::vector<engine::RaycastHit> hits;
    static std::vector<engine::GameObject*> objects;
    hits.clear();
    objects.clear();
    // Without a main camera the list stays empty, and the tests built on it report no hit.
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return objects;
    }
    const engine::Vector3 pointer = PointerPosition != nullptr ? PointerPosition() : engine::Input::mousePosition();
    engine::Physics::RaycastAll(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), hits);
    for (const engine::RaycastHit& hit : hits) {
        if (hit.collider != nullptr) {
            objects.push_back(hit.collider->gameObject());
        }
    }
    return objects;
}

bool ButtonUtils::CheckButtonHit(const engine::GameObject* object) {
    if (object == nullptr) {
        return false;
    }
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return false;
    }
    const engine::Vector3 pointer = PointerPosition != nullptr ? PointerPosition() : engine::Input::mousePosition();
    engine::RaycastHit hit;
    // Only the single hit that Raycast returns is compared, so a button covered by another
    // collider is not reported here, while ButtonWasHit can still find it.
    return engine::Physics::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0.0f}), hit) &&
           hit.collider != nullptr && hit.collider->gameObject() == object;
}

bool ButtonUtils::ButtonWasHit(const engine::GameObject* object) {
    if (object == nullptr) {
        return false;
    }
    const auto& onRay = ObjectsOnRay();
    return std::find(onRay.begin(), onRay.end(), object) != onRay.end();
}

bool ButtonUtils::ButtonWasHit(const std::vector<engine::GameObject*>& objects, int32_t& index) {
    index = -1;
    if (objects.empty()) {
        return false;
    }
    // The ray is the outer loop, so its order decides between several candidates. For candidates
    // A, B and ray objects B, A the answer is index 1. The range expression is evaluated once, so
    // each test casts one ray.
    for (const engine::GameObject* hit : ObjectsOnRay()) {
        for (size_t i = 0; i < objects.size(); ++i) {
            if (objects[i] != nullptr && objects[i] == hit) {
                index = static_cast<int32_t>(i);
                return true;
            }
        }
    }
    return false;
}

bool ButtonUtils::ButtonWasHit(const std::vector<engine::GameObject*>& objects) {
    int32_t index = -1;
    return ButtonWasHit(objects, index);
}

bool ButtonUtils::ButtonWasHit(const std::vector<engine::GameObject*>& objects, engine::GameObject*& hitObject) {
    int32_t index = -1;
    const bool hit = ButtonWasHit(objects, index);
    // The index is valid only after a hit; on a miss it is -1 and must not be used to read the
    // list.
    hitObject = hit ? objects[static_cast<size_t>(index)] : nullptr;
    return hit;
}

bool ButtonUtils::ButtonWasHit(ArrayUtils::List<engine::GameObject*>* objects) {
    int32_t index = -1;
    return ButtonWasHit(objects, index);
}

bool ButtonUtils::ButtonWasHit(ArrayUtils::List<engine::GameObject*>* objects, int32_t& index) {
    index = -1;
    // A null list counts as an empty one. The rest follows the vector overload, including the
    // precedence of the ray's order.
    if (objects == nullptr || objects->Length() == 0) {
        return false;
    }
    for (const engine::GameObject* hit : ObjectsOnRay()) {
        for (int32_t i = 0; i < objects->Length(); ++i) {
            const engine::GameObject* candidate = (*objects)[i].Value();
            if (candidate != nullptr && candidate == hit) {
                index = i;
                return true;
            }
        }
    }
    return false;
}

bool ButtonUtils::ButtonWasHit(ArrayUtils::List<engine::GameObject*>* objects, engine::GameObject*& hitObject) {
    int32_t index = -1;
    const bool hit = ButtonWasHit(objects, index);
    hitObject = hit ? (*objects)[index].Value() : nullptr;
    return hit;
}

bool ButtonUtils::ButtonWasHit(const ButtonMap* buttons, Name& name, int32_t& index) {
    // The lambda is needed because ObjectOfEntry is overloaded, and its bare name would not let
    // the template deduce which one is meant.
    return FirstHit(buttons, [](const std::shared_ptr<Button>& button) { return ObjectOfEntry(button); }, name, index);
}

bool ButtonUtils::ButtonWasHit(const ButtonMap* buttons, Name& name) {
    int32_t index = -1;
    return ButtonWasHit(buttons, name, index);
}

// The caller receives a copy of the button. Changes to the copy's own fields, such as its
// offscreen range, do not reach the entry in the map.
bool ButtonUtils::ButtonWasHit(const ButtonMap* buttons, Button& button) {
    Name name = Name::Null;
    int32_t index = -1;
    if (!ButtonWasHit(buttons, name, index)) {
        button = Button();
        return false;
    }
    // FirstHit hands back a key and an index but no value, so the entry is read again by its
    // index; the map must not change in between.
    const std::shared_ptr<Button> found = ValueAt(*buttons, index);
    button = found ? *found : Button();
    return true;
}

}  // namespace game
