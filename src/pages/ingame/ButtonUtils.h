/*
 * Declares scene buttons and the family of hit tests over single objects, lists and keyed maps. A
 * Button carries its press, visibility, text and slide state, and its slide calls end in
 * SetPosition, which needs a range from one of the SetOffscreen calls first. The map tests are
 * templates over the key type, so their bodies stand at the end of the header. They run FirstHit
 * with a function that turns an entry into its scene object, then pass on the key, the index or
 * the object. PointerPosition is the one setting shared by all tests.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collections/List.h"
#include "collections/SmartDict.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TextMesh.h"
#include "foundation/MathUtils.h"
#include "render/FrameAnim.h"

namespace game {

// The game's 3D buttons (objects of the scene, not toolkit widgets) and the hit tests that find
// which of them lies under the touch, by a ray from the main camera.
class ButtonUtils {
public:
    // Null must stay 0: FirstHit resets its key with K{}, which for this type is the value 0, and
    // so a miss reports Null.
    enum class Name : int32_t {
        Null = 0, Back = 1, BackAlt = 2, Rate = 3, Play = 4, Resume = 5, Pause = 6, GetLives = 7, Next = 8,
        Video = 9, VideoAlt = 10, Shop = 11, Settings = 12, Leaderboard = 13, Music = 14, Sound = 15,
        Record = 16, Alerts = 17, Restore = 18, Language = 19, Language0 = 20, Language1 = 21, Language2 = 22,
        Language3 = 23, Language4 = 24, Language5 = 25, Language6 = 26, Language7 = 27, Language8 = 28,
        Language9 = 29, Language10 = 30, Language11 = 31, Left = 32, Right = 33, OK = 34, Achievements = 35,
        GoogleController = 36, GoogleControllerActive = 37, HomePageAdmob = 38, Debug = 99
    };
    static std::string_view NameText(Name name);  // "Pause"; the number for names without a text

    // Callers need not check for a null button: the calls that would change the scene do nothing
    // on it, and the pressed and shown queries answer false.
    class Button {
    public:
        enum class Coord : int32_t { X = 0, Y = 1, Z = 2 };

        Button();                                    // a null button
        Button(Name name, engine::GameObject* object);  // a null button when object is none

        // Only the flag is cleared; the numbers stay in offscreenRange. SetPosition refuses to
        // move the button until an offscreen range is set again.
        void Reset() { offscreenRangeSet = false; }
        bool IsNotNull() const { return !IsNull; }
        bool HasNotText() const { return !HasText; }
        bool HasNotDrawable() const { return !hasDrawable_; }
        bool IsPressed() const;
        // Not the plain negation of IsPressed: on a null button both answer false.
        bool IsNotPressed() const { return !IsNull && !IsPressed(); }
        bool IsShown() const;
        bool IsHidden() const;
        bool IsShownPressed() const { return IsShown() && IsPressed(); }
        // Both parts need a real button, so a null button is neither shown pressed nor shown not
        // pressed.
        bool IsShownNotPressed() const { return IsShown() && IsNotPressed(); }
        void Press();
        void Depress();
        void SetPressedTo(bool pressed);
        void Show();
        void Hide();
        void ShowDepressed();
        void ShowPressed();
        void SetX(float value);  // world coordinates
        void SetY(float value);
        void SetZ(float value);
        void SetRelativeToCorner(float workingAspectRatio);  // rescales local x to the screen's shape
        // The offset is added to the present local coordinate, and its sign chooses the side. With
        // moveOffscreen false only the range is stored and the button does not move.
        void SetOffscreenX(float offset, bool moveOffscreen);
        void SetOffscreenY(float offset, bool moveOffscreen);
        void SetOffscreenZ(float offset, bool moveOffscreen);
        void SetPosition(float offscreenPercent);  // 0 on screen, 1 off screen, clamped
        // Counts the other way round from SetPosition: SlideOnscreen(0.25) becomes
        // SetPosition(0.75), and 1 puts the button fully in its on-screen place.
        void SlideOnscreen(float onscreenPercent) { SetPosition(1.0f - onscreenPercent); }
        void SlideOffscreen(float offscreenPercent) { SetPosition(offscreenPercent); }
        void Onscreen() { SetPosition(0.0f); }
        void Offscreen() { SetPosition(1.0f); }
        void SetText(const std::string& text);
        void SetText(const std::string& onText, const std::string& offText);  // one text: onText only
        void SetTextColor(engine::Color color);
        engine::GameObject* GetObject() const { return object_.Get(); }

        Name name = Name::Null;
        bool IsNull = true;
        bool HasText = false;
        // Local coordinates along offscreenCoord: Min is read as the on-screen place and Max as
        // the off-screen one. The values mean nothing while offscreenRangeSet is false.
        MathUtils::Range offscreenRange{0.0f, 0.0f};
        Coord offscreenCoord = Coord::X;
        bool offscreenRangeSet = false;

    private:
        void SetOffscreen(Coord coord, float offset, bool moveOffscreen);

        engine::Ref<engine::GameObject> object_;
        bool hasDrawable_ = false;
        // Starts without a parent and is rebuilt by the constructor when there is an object, so a
        // null button never gets press frames.
        ChildFrameList pressFrames_{nullptr, "state"};
        FrameAnim::Frame visibility_;
        // In the order in which the constructor's walk met them; the first two have separate roles
        // in the SetText that takes two strings.
        std::vector<engine::Ref<engine::TextMesh>> texts_;
        // The number of objects with a MeshRenderer found at construction. It is not counted again
        // if children are added or removed later.
        int32_t drawables_ = 0;
    };

    // Buttons are shared, as the map's entries are the buttons the HUD itself changes. A missing
    // key or a duplicate Add is logged and answered with no button.
    using ButtonMap = ArrayUtils::SmartDict<Name, std::shared_ptr<Button>>;

    static bool CheckButtonHit(const engine::GameObject* object);  // the nearest object on the ray
    static bool ButtonWasHit(const engine::GameObject* object);    // any object on the ray
    static bool CheckButtonNotHit(const engine::GameObject* object) { return !ButtonWasHit(object); }
    static bool ButtonWasNotHit(const engine::GameObject* object) { return !ButtonWasHit(object); }
    // Over candidates in their own order; the first hit answers. Each out value is set on every
    // path: -1, none, the key type's default or a null button when nothing was hit.
    static bool ButtonWasHit(const std::vector<engine::GameObject*>& objects);
    static bool ButtonWasHit(const std::vector<engine::GameObject*>& objects, int32_t& index);
    static bool ButtonWasHit(const std::vector<engine::GameObject*>& objects, engine::GameObject*& hitObject);
    static bool ButtonWasHit(ArrayUtils::List<engine::GameObject*>* objects);
    static bool ButtonWasHit(ArrayUtils::List<engine::GameObject*>* objects, int32_t& index);
    static bool ButtonWasHit(ArrayUtils::List<engine::GameObject*>* objects, engine::GameObject*& hitObject);
    static bool ButtonWasHit(const ButtonMap* buttons, Name& name);
    static bool ButtonWasHit(const ButtonMap* buttons, Button& button);
    static bool ButtonWasHit(const ButtonMap* buttons, Name& name, int32_t& index);

    // The same shape as ButtonMap with a free key type, so other enums or strings can name buttons
    // as well. ButtonsBy entries lead to an object through the Button, ObjectsBy entries are the
    // object itself.
    template <class K>
    using ButtonsBy = ArrayUtils::SmartDict<K, std::shared_ptr<Button>>;
    template <class K>
    using ObjectsBy = ArrayUtils::SmartDict<K, engine::GameObject*>;
    template <class K>
    static bool ButtonWasHit(const ButtonsBy<K>* buttons);
    template <class K>
    static bool ButtonWasHit(const ButtonsBy<K>* buttons, int32_t& index);
    template <class K>
    static bool ButtonWasHit(const ButtonsBy<K>* buttons, engine::GameObject*& hitObject);
    template <class K>
    static bool ButtonWasHit(const ObjectsBy<K>* objects);
    template <class K>
    static bool ButtonWasHit(const ObjectsBy<K>* objects, K& key);
    template <class K>
    static bool ButtonWasHit(const ObjectsBy<K>* objects, int32_t& index);
    template <class K>
    static bool ButtonWasHit(const ObjectsBy<K>* objects, engine::GameObject*& hitObject);

    // A plain function pointer, so a lambda can be stored only if it captures nothing. Only x and
    // y of the result are used, as screen coordinates; z is replaced by 0.
    static inline engine::Vector3 (*PointerPosition)() = nullptr;  // unset: the input's pointer

private:
    static const std::vector<engine::GameObject*>& ObjectsOnRay();  // in the engine's order
    // The shared test over a keyed map: the hit entry's key and index, or false.
    template <class K, class V, class ObjectOf>
    static bool FirstHit(const ArrayUtils::SmartDict<K, V>* entries, ObjectOf objectOf, K& key, int32_t& index);
    // An entry that holds no button yields no object, and FirstHit passes over it without failing.
    static engine::GameObject* ObjectOfEntry(const std::shared_ptr<Button>& button) {
        return button ? button->GetObject() : nullptr;
    }
    static engine::GameObject* ObjectOfEntry(engine::GameObject* object) { return object; }
    // The index must come from FirstHit on the same unchanged map, as no bounds are checked here.
    // The value is returned as a copy, so a shared button stays alive while the caller holds it.
    template <class K, class V>
    static V ValueAt(const ArrayUtils::SmartDict<K, V>& entries, int32_t index) {
        return (*entries.Values())[static_cast<size_t>(index)];
    }
};

inline std::string ToString(ButtonUtils::Name name) {  // the text a map's log lines give a key
    return std::string(ButtonUtils::NameText(name));
}

template <class K, class V, class ObjectOf>
bool ButtonUtils::FirstHit(const ArrayUtils::SmartDict<K, V>* entries, ObjectOf objectOf, K& key, int32_t& index) {
    // Both out values are set before the early return, so a caller never reads what an earlier
    // test left in them.
    key = K{};
    index = -1;
    if (entries == nullptr || entries->Length() == 0) {
        return false;
    }
    // Keys and values are matched by position: entry i of one belongs to entry i of the other. The
    // returned index refers to that same order.
    const auto keys = entries->Keys();
    const auto values = entries->Values();
    // The ray's order comes first and the map's order second. If the ray meets the object of entry
    // 3 before that of entry 0, the answer is entry 3.
    for (const engine::GameObject* hit : ObjectsOnRay()) {
        for (int32_t i = 0; i < entries->Length(); ++i) {
            const engine::GameObject* object = objectOf((*values)[static_cast<size_t>(i)]);
            // The null test keeps an entry without an object from matching anything.
            if (object != nullptr && object == hit) {
                key = (*keys)[static_cast<size_t>(i)];
                index = i;
                return true;
            }
        }
    }
    return false;
}

template <class K>
bool ButtonUtils::ButtonWasHit(const ButtonsBy<K>* buttons) {
    int32_t index = -1;
    return ButtonWasHit(buttons, index);
}

template <class K>
bool ButtonUtils::ButtonWasHit(const ButtonsBy<K>* buttons, int32_t& index) {
    // Filled only because FirstHit needs a place for it, and dropped afterwards. K must therefore
    // be default constructible, even for callers that want no key.
    K key{};
    return FirstHit(buttons, [](const std::shared_ptr<Button>& button) { return ObjectOfEntry(button); }, key, index);
}

template <class K>
bool ButtonUtils::ButtonWasHit(const ButtonsBy<K>* buttons, engine::GameObject*& hitObject) {
    K key{};
    int32_t index = -1;
    hitObject = nullptr;
    if (!FirstHit(buttons, [](const std::shared_ptr<Button>& button) { return ObjectOfEntry(button); }, key, index)) {
        return false;
    }
    // FirstHit matches only entries with an object, so a true result comes with an object that is
    // not null.
    hitObject = ObjectOfEntry(ValueAt(*buttons, index));
    return true;
}

template <class K>
bool ButtonUtils::ButtonWasHit(const ObjectsBy<K>* objects) {
    K key{};
    return ButtonWasHit(objects, key);
}

// Judge by the return value, not by the key: K{} can also be a real key, as 0 is for an integer
// type.
template <class K>
bool ButtonUtils::ButtonWasHit(const ObjectsBy<K>* objects, K& key) {
    int32_t index = -1;
    return FirstHit(objects, [](engine::GameObject* object) { return object; }, key, index);
}

template <class K>
bool ButtonUtils::ButtonWasHit(const ObjectsBy<K>* objects, int32_t& index) {
    K key{};
    return FirstHit(objects, [](engine::GameObject* object) { return object; }, key, index);
}

template <class K>
bool ButtonUtils::ButtonWasHit(const ObjectsBy<K>* objects, engine::GameObject*& hitObject) {
    K key{};
    int32_t index = -1;
    hitObject = nullptr;
    if (!FirstHit(objects, [](engine::GameObject* object) { return object; }, key, index)) {
        return false;
    }
    // The map stores the object pointer itself, so the value at the index is already the answer.
    hitObject = ValueAt(*objects, index);
    return true;
}

}  // namespace game
