/*
 * Offers static calls that move, scale, turn, hide, find and measure engine transforms. An object
 * comes in either as a bare Transform pointer or through Subject, which reduces handles, scene
 * objects and components to one transform pointer at the call. Overload resolution then settles
 * how a missing object is treated, so the argument types and the number of flags given matter as
 * much as the method name. Searches answer with raw pointers that the caller does not own, and the
 * templates at the end map such lists to components or apply one operation to every element. The
 * two diagnostic hooks are shared by the whole program; the component templates call theirs only
 * after a failed lookup.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace game {

// One entry of the sorted prefix search: a transform and the number read from its name.
struct NumberedTransform {
    // Not owned: the entry does not keep the transform alive, so it should not outlive the search
    // result it belongs to.
    engine::Transform* Transform = nullptr;
    // Kept as an integer so that entries can be ordered by value: 10 comes after 2, while as text
    // "10" would come before "2".
    int32_t Number = 0;

    NumberedTransform() = default;
    NumberedTransform(engine::Transform* inputTransform, int32_t transformNumber)
        : Transform(inputTransform), Number(transformNumber) {}
    // An entry with number 3 for an object named Slot3 reads "3. Slot3".
    std::string ToString() const;  // "{number}. {name}"
    // Compares the pointer and the number, so two different transforms with the same name and
    // number are not equal.
    bool operator==(const NumberedTransform&) const = default;
};

// Static helpers over the engine's transforms: per-axis position, scale and angle, alignment,
// hierarchy searches, visibility, look-at and distances.
//
// Overload shape: the members taking a Subject (a transform, a scene object, a component or a
// handle to one) do nothing for an absent subject (none or destroyed). The cores take a bare
// Transform* and every flag of their kind; they do not test it and throw NullReferenceException
// for none.
class TransformUtils {
public:
    // Lets each operation have one overload that tolerates an absent object instead of one for
    // every way of naming an object. The constructors are implicit so that callers pass what they
    // hold and the conversion happens at the call.
    class Subject {
    public:
        // Lets a literal nullptr be passed: without this constructor it would fit the three
        // pointer constructors equally well and the call would not compile.
        Subject(std::nullptr_t) {}              // NOLINT: implicit by design
        // A Transform* matches this constructor exactly, so it is preferred over the Component one
        // for a plain transform pointer.
        Subject(engine::Transform* transform);  // NOLINT
        Subject(engine::GameObject* object);    // NOLINT
        Subject(engine::Component* component);  // NOLINT
        // Forwards whatever the handle yields to the pointer constructor that fits T, so T must be
        // a transform, a scene object or a component type. Any other T fails to compile here.
        template <class T>
        Subject(const engine::Ref<T>& handle) : Subject(handle.Get()) {}  // NOLINT
        // Returns the pointer taken at construction and tests nothing again. Use a Subject as a
        // parameter for the length of a call; one kept across frames could hand out a transform
        // that has since been destroyed.
        engine::Transform* Live() const { return transform_; }            // null when absent

    private:
        engine::Transform* transform_ = nullptr;
    };

    // Works as a pair with hideCheckDistance, which lies halfway: an object at x = 200 is hidden
    // at 200 - 100000 = -99800, which is below -50000, and counts as shown again at 200. The
    // scheme needs ordinary x positions to stay well within 50000 of zero: one at 60000 would be
    // hidden at -40000 and still count as shown. Change both constants together.
    static constexpr float hideDistance = 100000.0f;
    static constexpr float hideCheckDistance = -50000.0f;

    // ---- per-axis position: Set, GetSet, Move, Speed ----
    static void SetX(engine::Transform* subject, float newX, bool local);  // core
    static void SetY(engine::Transform* subject, float newY, bool local);
    static void SetZ(engine::Transform* subject, float newZ, bool local);
    // With a Transform* the number of arguments picks the behaviour. SetX(t, 1.0f) can only match
    // this form and ignores a null t, while SetX(t, 1.0f, false) matches the core exactly and
    // throws for null. Adding the flag to an existing call therefore changes more than the space.
    // The same holds for every pair of core and Subject forms below.
    static void SetX(Subject subject, float newX, bool local = false);
    static void SetY(Subject subject, float newY, bool local = false);
    static void SetZ(Subject subject, float newZ, bool local = false);
    static void SetXY(engine::Transform* subject, float newX, float newY, bool local);  // core
    static void SetXZ(engine::Transform* subject, float newX, float newZ, bool local);
    static void SetYZ(engine::Transform* subject, float newY, float newZ, bool local);
    static void SetXY(Subject subject, engine::Vector2 newXY, bool local = false);
    static void SetXZ(Subject subject, engine::Vector2 newXZ, bool local = false);
    static void SetYZ(Subject subject, engine::Vector2 newYZ, bool local = false);
    static void SetXY(Subject subject, engine::Vector3 newXY, bool local = false);
    static void SetXZ(Subject subject, engine::Vector3 newXZ, bool local = false);
    static void SetYZ(Subject subject, engine::Vector3 newYZ, bool local = false);
    static void SetXY(Subject subject, float newXY, bool local = false);
    static void SetXZ(Subject subject, float newXZ, bool local = false);
    static void SetYZ(Subject subject, float newYZ, bool local = false);
    // Write both amounts as floats. In SetXY(s, 1.0f, 0) the integer converts equally well to the
    // second coordinate here and to the local flag of the single-value form, so the call is
    // ambiguous and does not compile.
    static void SetXY(Subject subject, float newX, float newY, bool local = false);
    static void SetXZ(Subject subject, float newX, float newZ, bool local = false);
    static void SetYZ(Subject subject, float newY, float newZ, bool local = false);
    static void Set(engine::Transform* subject, float newX, float newY, float newZ, bool local);  // core
    static void Set(Subject subject, engine::Vector3 newXYZ, bool local = false);
    // Two floats after the subject land here: Set(s, 1.0f, 2.0f) compiles as newXYZ = 1 with local
    // = true, because 2.0f converts to bool. Give three coordinates, or use SetXY for two.
    static void Set(Subject subject, float newXYZ, bool local = false);
    static void Set(Subject subject, float newX, float newY, float newZ, bool local = false);

    // The GetSet family takes the vector by value and returns the result, so the caller's vector
    // stays as it was and no transform is touched. Assign the return value, or the call has no
    // effect.
    static engine::Vector3 GetSetX(engine::Vector3 oldVector, float newX);
    static engine::Vector3 GetSetY(engine::Vector3 oldVector, float newY);
    static engine::Vector3 GetSetZ(engine::Vector3 oldVector, float newZ);
    static engine::Vector3 GetSetXY(engine::Vector3 oldVector, float newX, float newY);
    static engine::Vector3 GetSetXY(engine::Vector3 oldVector, engine::Vector2 newXY);
    static engine::Vector3 GetSetXY(engine::Vector3 oldVector, engine::Vector3 newXY);
    static engine::Vector3 GetSetXZ(engine::Vector3 oldVector, float newX, float newZ);
    static engine::Vector3 GetSetXZ(engine::Vector3 oldVector, engine::Vector2 newXZ);
    static engine::Vector3 GetSetXZ(engine::Vector3 oldVector, engine::Vector3 newXZ);
    static engine::Vector3 GetSetYZ(engine::Vector3 oldVector, float newY, float newZ);
    static engine::Vector3 GetSetYZ(engine::Vector3 oldVector, engine::Vector2 newYZ);
    static engine::Vector3 GetSetYZ(engine::Vector3 oldVector, engine::Vector3 newYZ);

    // Amounts are added along the axes of the chosen space, never turned by the object's rotation.
    static void MoveX(engine::Transform* subject, float moveByX, bool local, bool reverse);  // core
    static void MoveY(engine::Transform* subject, float moveByY, bool local, bool reverse);
    static void MoveZ(engine::Transform* subject, float moveByZ, bool local, bool reverse);
    // An object turned to face along z still moves along x. With local the axes are those of the
    // parent's space, which is still not the object's own facing.
    static void MoveX(Subject subject, float moveByX, bool local = false, bool reverse = false);
    static void MoveY(Subject subject, float moveByY, bool local = false, bool reverse = false);
    static void MoveZ(Subject subject, float moveByZ, bool local = false, bool reverse = false);
    static void MoveXY(engine::Transform* subject, float moveByX, float moveByY, bool local,
                       bool reverse);  // core
    static void MoveXZ(engine::Transform* subject, float moveByX, float moveByZ, bool local, bool reverse);
    static void MoveYZ(engine::Transform* subject, float moveByY, float moveByZ, bool local, bool reverse);
    static void MoveXY(Subject subject, engine::Vector2 moveByXY, bool local = false, bool reverse = false);
    static void MoveXZ(Subject subject, engine::Vector2 moveByXZ, bool local = false, bool reverse = false);
    static void MoveYZ(Subject subject, engine::Vector2 moveByYZ, bool local = false, bool reverse = false);
    static void MoveXY(Subject subject, engine::Vector3 moveByXY, bool local = false, bool reverse = false);
    static void MoveXZ(Subject subject, engine::Vector3 moveByXZ, bool local = false, bool reverse = false);
    static void MoveYZ(Subject subject, engine::Vector3 moveByYZ, bool local = false, bool reverse = false);
    static void MoveXY(Subject subject, float moveByXY, bool local = false, bool reverse = false);
    static void MoveXZ(Subject subject, float moveByXZ, bool local = false, bool reverse = false);
    static void MoveYZ(Subject subject, float moveByYZ, bool local = false, bool reverse = false);
    // Each amount is applied along its own axis, so equal amounts give a longer diagonal: 1 and 1
    // cover about 1.41 units.
    static void MoveXY(Subject subject, float moveByX, float moveByY, bool local = false,
                       bool reverse = false);
    static void MoveXZ(Subject subject, float moveByX, float moveByZ, bool local = false,
                       bool reverse = false);
    static void MoveYZ(Subject subject, float moveByY, float moveByZ, bool local = false,
                       bool reverse = false);
    static void Move(engine::Transform* subject, float moveByX, float moveByY, float moveByZ, bool local,
                     bool reverse);  // core
    static void Move(Subject subject, engine::Vector3 moveBy, bool local = false, bool reverse = false);
    // The value is followed directly by two flags, so a second float would be taken as local.
    // Three floats select the next overload, which matches them exactly.
    static void Move(Subject subject, float moveBy, bool local = false, bool reverse = false);
    static void Move(Subject subject, float moveByX, float moveByY, float moveByZ, bool local = false,
                     bool reverse = false);

    // Rate times the engine's smoothed frame time (uncapped), through the Move of the same shape.
    static void SpeedX(engine::Transform* subject, float velocityX, bool local, bool reverse);
    static void SpeedY(engine::Transform* subject, float velocityY, bool local, bool reverse);
    static void SpeedZ(engine::Transform* subject, float velocityZ, bool local, bool reverse);
    static void SpeedX(Subject subject, float velocityX, bool local = false, bool reverse = false);
    static void SpeedY(Subject subject, float velocityY, bool local = false, bool reverse = false);
    static void SpeedZ(Subject subject, float velocityZ, bool local = false, bool reverse = false);
    static void SpeedXY(engine::Transform* subject, float velocityX, float velocityY, bool local,
                        bool reverse);
    static void SpeedXZ(engine::Transform* subject, float velocityX, float velocityZ, bool local,
                        bool reverse);
    static void SpeedYZ(engine::Transform* subject, float velocityY, float velocityZ, bool local,
                        bool reverse);
    static void SpeedXY(Subject subject, engine::Vector2 velocityXY, bool local = false,
                        bool reverse = false);
    static void SpeedXZ(Subject subject, engine::Vector2 velocityXZ, bool local = false,
                        bool reverse = false);
    static void SpeedYZ(Subject subject, engine::Vector2 velocityYZ, bool local = false,
                        bool reverse = false);
    static void SpeedXY(Subject subject, engine::Vector3 velocityXY, bool local = false,
                        bool reverse = false);
    static void SpeedXZ(Subject subject, engine::Vector3 velocityXZ, bool local = false,
                        bool reverse = false);
    static void SpeedYZ(Subject subject, engine::Vector3 velocityYZ, bool local = false,
                        bool reverse = false);
    static void SpeedXY(Subject subject, float velocityXY, bool local = false, bool reverse = false);
    static void SpeedXZ(Subject subject, float velocityXZ, bool local = false, bool reverse = false);
    static void SpeedYZ(Subject subject, float velocityYZ, bool local = false, bool reverse = false);
    static void SpeedXY(Subject subject, float velocityX, float velocityY, bool local = false,
                        bool reverse = false);
    static void SpeedXZ(Subject subject, float velocityX, float velocityZ, bool local = false,
                        bool reverse = false);
    static void SpeedYZ(Subject subject, float velocityY, float velocityZ, bool local = false,
                        bool reverse = false);
    // Units are distance per second on each axis, so a caller must not multiply by the frame time
    // first, or it would be applied twice.
    static void Speed(engine::Transform* subject, float velocityX, float velocityY, float velocityZ,
                      bool local, bool reverse);
    static void Speed(Subject subject, engine::Vector3 velocity, bool local = false, bool reverse = false);
    static void Speed(Subject subject, float velocity, bool local = false, bool reverse = false);
    static void Speed(Subject subject, float velocityX, float velocityY, float velocityZ, bool local = false,
                      bool reverse = false);

    // ---- per-axis local scale and Euler angles ----
    static void SetScaleX(engine::Transform* subject, float newScaleX, bool reverse);  // core
    static void SetScaleY(engine::Transform* subject, float newScaleY, bool reverse);
    static void SetScaleZ(engine::Transform* subject, float newScaleZ, bool reverse);
    // There is no space flag in the scale family because these calls work on local scale; the size
    // seen in the world still depends on the scale of the parents.
    static void SetScaleX(Subject subject, float newScaleX, bool reverse = false);
    static void SetScaleY(Subject subject, float newScaleY, bool reverse = false);
    static void SetScaleZ(Subject subject, float newScaleZ, bool reverse = false);
    static void SetScaleXY(engine::Transform* subject, float newScaleX, float newScaleY,
                           bool reverse);  // core
    static void SetScaleXZ(engine::Transform* subject, float newScaleX, float newScaleZ, bool reverse);
    static void SetScaleYZ(engine::Transform* subject, float newScaleY, float newScaleZ, bool reverse);
    // The SetScale pairs have no Subject form, unlike the position pairs. The caller needs a live
    // Transform* and must always pass reverse; a handle or scene object has to be turned into its
    // transform first.
    static void SetScaleXY(engine::Transform* subject, engine::Vector2 newScaleXY, bool reverse);
    static void SetScaleXZ(engine::Transform* subject, engine::Vector2 newScaleXZ, bool reverse);
    static void SetScaleYZ(engine::Transform* subject, engine::Vector2 newScaleYZ, bool reverse);
    static void SetScaleXY(engine::Transform* subject, engine::Vector3 newScaleXY, bool reverse);
    static void SetScaleXZ(engine::Transform* subject, engine::Vector3 newScaleXZ, bool reverse);
    static void SetScaleYZ(engine::Transform* subject, engine::Vector3 newScaleYZ, bool reverse);
    static void SetScale(engine::Transform* subject, float newScaleX, float newScaleY, float newScaleZ,
                         bool reverse);  // core
    static void SetScale(Subject subject, engine::Vector3 newScale, bool reverse = false);
    // The argument after the scale is reverse, so SetScale(s, 1.0f, 2.0f) compiles with a uniform
    // scale of 1 and reverse switched on.
    static void SetScale(Subject subject, float newScale, bool reverse = false);
    static void SetScale(Subject subject, float newScaleX, float newScaleY, float newScaleZ,
                         bool reverse = false);

    static void ScaleX(engine::Transform* subject, float scaleByX, bool reverse);  // core
    static void ScaleY(engine::Transform* subject, float scaleByY, bool reverse);
    static void ScaleZ(engine::Transform* subject, float scaleByZ, bool reverse);
    // Takes an amount to scale by, where SetScaleX takes the new scale itself, so repeated calls
    // build on each other.
    static void ScaleX(Subject subject, float scaleByX, bool reverse = false);
    static void ScaleY(Subject subject, float scaleByY, bool reverse = false);
    static void ScaleZ(Subject subject, float scaleByZ, bool reverse = false);
    static void ScaleXY(engine::Transform* subject, float scaleByX, float scaleByY, bool reverse);  // core
    static void ScaleXZ(engine::Transform* subject, float scaleByX, float scaleByZ, bool reverse);
    static void ScaleYZ(engine::Transform* subject, float scaleByY, float scaleByZ, bool reverse);
    // The Scale pairs do accept a Subject, so a change from ScaleXY to SetScaleXY at a call site
    // may also need a different argument type and a null test.
    static void ScaleXY(Subject subject, engine::Vector2 scaleByXY, bool reverse = false);
    static void ScaleXZ(Subject subject, engine::Vector2 scaleByXZ, bool reverse = false);
    static void ScaleYZ(Subject subject, engine::Vector2 scaleByYZ, bool reverse = false);
    static void ScaleXY(Subject subject, engine::Vector3 scaleByXY, bool reverse = false);
    static void ScaleXZ(Subject subject, engine::Vector3 scaleByXZ, bool reverse = false);
    static void ScaleYZ(Subject subject, engine::Vector3 scaleByYZ, bool reverse = false);
    static void ScaleXY(Subject subject, float scaleByXY, bool reverse = false);
    static void ScaleXZ(Subject subject, float scaleByXZ, bool reverse = false);
    static void ScaleYZ(Subject subject, float scaleByYZ, bool reverse = false);
    static void ScaleXY(Subject subject, float scaleByX, float scaleByY, bool reverse = false);
    static void ScaleXZ(Subject subject, float scaleByX, float scaleByZ, bool reverse = false);
    static void ScaleYZ(Subject subject, float scaleByY, float scaleByZ, bool reverse = false);
    static void Scale(engine::Transform* subject, float scaleByX, float scaleByY, float scaleByZ,
                      bool reverse);  // core
    static void Scale(Subject subject, engine::Vector3 scaleBy, bool reverse = false);
    static void Scale(Subject subject, float scaleBy, bool reverse = false);
    static void Scale(Subject subject, float scaleByX, float scaleByY, float scaleByZ, bool reverse = false);

    // Kept components are the angles as the engine reports them (0..360).
    static void SetAngleX(engine::Transform* subject, float newX, bool local);  // core
    static void SetAngleY(engine::Transform* subject, float newY, bool local);
    static void SetAngleZ(engine::Transform* subject, float newZ, bool local);
    // An x written as -30 is the same turn as 330 and may be read back that way, so do not compare
    // an angle with the value once written, and do not test for a negative one.
    static void SetAngleX(Subject subject, float newX, bool local = false);
    static void SetAngleY(Subject subject, float newY, bool local = false);
    static void SetAngleZ(Subject subject, float newZ, bool local = false);
    static void SetAngleXY(engine::Transform* subject, float newX, float newY, bool local);  // core
    static void SetAngleXZ(engine::Transform* subject, float newX, float newZ, bool local);
    static void SetAngleYZ(engine::Transform* subject, float newY, float newZ, bool local);
    // As with the SetScale pairs, two-axis angles come only with a Transform* and a required flag,
    // so an absent object has to be handled before the call.
    static void SetAngleXY(engine::Transform* subject, engine::Vector2 newXY, bool local);
    static void SetAngleXZ(engine::Transform* subject, engine::Vector2 newXZ, bool local);
    static void SetAngleYZ(engine::Transform* subject, engine::Vector2 newYZ, bool local);
    static void SetAngleXY(engine::Transform* subject, engine::Vector3 newXY, bool local);
    static void SetAngleXZ(engine::Transform* subject, engine::Vector3 newXZ, bool local);
    static void SetAngleYZ(engine::Transform* subject, engine::Vector3 newYZ, bool local);
    static void SetAngle(engine::Transform* subject, float newX, float newY, float newZ, bool local);  // core
    static void SetAngle(Subject subject, engine::Vector3 newXYZ, bool local = false);
    // One value is followed by the local flag here, so two angles given to SetAngle would turn the
    // second into that flag. Use SetAngleXY, SetAngleXZ or SetAngleYZ for two.
    static void SetAngle(Subject subject, float newXYZ, bool local = false);
    static void SetAngle(Subject subject, float newX, float newY, float newZ, bool local = false);

    // ---- alignment and freezing ----
    // alignOnly (0,0,0): full alignment at the target's world position and rotation; one axis
    // (either sign): that world coordinate of the target plus offset; anything else: logged.
    static void Align(engine::Transform* subject, engine::Transform* target, engine::Vector3 alignOnly,
                      float offset,
                      bool leaveParented);  // core
    // Taken whenever fewer than the core's five arguments are given, even for two Transform
    // pointers, so a null on either side is tolerated here.
    static void Align(Subject subject, Subject target);
    static void Align(Subject subject, Subject target, engine::Vector3 alignOnly);
    // The sign of alignOnly only helps to pick the axis and does not turn the offset round: with
    // alignOnly (0,-1,0), a target at y = 5 and an offset of 2, the subject goes to y = 7. A
    // vector with two axes set aligns nothing.
    static void Align(Subject subject, Subject target, engine::Vector3 alignOnly, float offset);
    // The type of the third argument chooses between this and the axis form. No Subject form takes
    // both an axis and leaveParented; that combination needs the core with two live transforms.
    static void Align(Subject subject, Subject target, bool leaveParented);
    // Flag order differs from Freeze: the first flag here is preVerified, while in Freeze it is
    // freezeTranslation. Moving a call from one to the other without shifting the flags still
    // looks plausible and does something else.
    static void FreezeTransform(engine::Transform* subject, bool preVerified, bool freezeTranslation,
                                bool freezeRotation, bool freezeScaling);  // core
    static void FreezeTransform(engine::Transform* subject, bool preVerified);
    // Freeze has a scene object and a transform form with the same shape, so a literal nullptr
    // fits both and does not compile. Each form takes either no flags or all three.
    static void Freeze(engine::GameObject* subject);
    static void Freeze(engine::GameObject* subject, bool freezeTranslation, bool freezeRotation,
                       bool freezeScaling);
    static void Freeze(engine::Transform* subject);
    static void Freeze(engine::Transform* subject, bool freezeTranslation, bool freezeRotation,
                       bool freezeScaling);

    // ---- hierarchy queries, copies, visibility and searches ----
    // Descendant lists come from the active search: depth first in child order, the object
    // itself first, inactive objects and all below them left out.
    using TransformArray = std::optional<std::vector<engine::Transform*>>;  // nullopt: no array

    // For a root with an active child A holding B, and an inactive child C holding D, the list is
    // root, A, B. Since the root comes first, a caller that wants only what is below it must skip
    // the first element.
    static TransformArray GetChildren(Subject parentTransform);
    // A component on the parent object itself is included, because the list it is built from
    // starts with the parent.
    template <class T>
    static std::optional<std::vector<T*>> GetChildrenAs(Subject parentTransform);
    static bool IsBarren(Subject parentTransform);
    static engine::Transform* FindChild(Subject parentTransform, std::string_view childName);
    // If the old parent holds A and A holds B, both end up directly below the new parent and B is
    // no longer a child of A.
    static void TransferChildren(Subject oldParent, Subject newParent);  // flattens the tree below
    static void SwitchParents(Subject oldParent, Subject newParent, bool transferSiblings = true);
    static engine::Transform* InstantiatePrefab(const engine::GameObject* prefab);
    // The type passed in decides the type returned, scene object or transform, so a caller gets
    // back the kind it already works with. A literal nullptr would be ambiguous.
    static engine::GameObject* Duplicate(engine::GameObject* source, std::string_view newName = {});
    static engine::Transform* Duplicate(engine::Transform* existingTransform, std::string_view newName = {});

    // Hiding moves an object 100000 along its negative local x; it counts as hidden below -50000.
    static void SetVisibility(engine::Transform* item, bool show, bool preVerified);  // core
    static void SetVisibility(Subject item, bool show);
    static void Hide(Subject item);
    static void Show(Subject item);
    template <class T>
    static void Hide(const std::vector<T>& items);  // absent elements are skipped
    template <class T>
    static void Show(const std::vector<T>& items);

    // Without a parent the engine's active objects are searched by exact name, then its lower
    // and upper case; below a parent the comparison ignores case.
    static engine::Transform* Find(std::string_view transformName, Subject parent = nullptr);
    // The result goes into a plain Transform* variable passed by reference; a handle cannot be
    // bound there.
    static bool TryFind(engine::Transform*& foundTransform, std::string_view transformName,
                        Subject parent = nullptr);
    static engine::Transform* FindWithTag(std::string_view transformName, std::string_view tag);
    static bool TryFindWithTag(engine::Transform*& foundTransform, std::string_view transformName,
                               std::string_view tag, bool matchCase = false);
    // The parent has no default here, unlike in Find, so a search below an object has to name that
    // object.
    static engine::Transform* FindChildWithTag(std::string_view transformName, std::string_view tag,
                                               Subject parent);
    static bool TryFindChildWithTag(engine::Transform*& foundTransform, std::string_view transformName,
                                    std::string_view tag, Subject parent, bool matchCase = false);
    static bool SearchForTagged(engine::Transform*& foundTransform, std::string_view transformName,
                                std::optional<std::string> transformNameLower,
                                std::optional<std::string> transformNameUpper, std::string_view tag,
                                std::optional<std::string> tagLower, std::optional<std::string> tagUpper,
                                Subject parent = nullptr, bool matchCase = false);
    // Distinguishes no array from an empty one, so test has_value before reading. FindAllInto has
    // only an empty vector for a miss and suits callers that search often.
    static TransformArray FindAll(std::string_view transformName, Subject parent, bool sortByNumber = false);
    // FindAll's finds written into out (emptied first; none found leaves it empty), its search
    // held in kept storage: once the storage has grown, a search allocates nothing.
    static void FindAllInto(std::string_view transformName, engine::Transform* parent, bool sortByNumber,
                            std::vector<engine::Transform*>& out);
    // The lookups the game expects to answer, each miss told to LookupMissed; an absent parent or
    // owner answers none and tells nothing.
    // Transform::Find's exact path below parent, one child name a level, switched-off parts too.
    static engine::Transform* FindPath(Subject parent, std::string_view path);
    // The owner's first T, or the first T on it and below (depth first) as GetComponentInChildren.
    template <class T>
    static T* Component(Subject owner);
    // With includeInactive left at false, a component that sits only on a switched-off child is
    // not found, and the call is then reported as a miss.
    template <class T>
    static T* ComponentInChildren(Subject owner, bool includeInactive = false);

    // What a lookup below an object asked for.
    enum class LookupKind {
        // The kind tells how to read the text passed along with it: a name, a path or a type name.
        // A listener must look at the kind first.
        ChildName,  // a descendant by name (Find, FindAll, a name map)
        ChildPath,  // a relative path (FindPath)
        Component,  // a component type (what: the engine's type information name)
    };
    // Told of each lookup below an object that finds nothing. Unset on purpose: a diagnostic of
    // the content check, which sets it to see what the shipped templates lack.
    static inline std::function<void(LookupKind kind, std::string_view what, const engine::Transform* at)>
        LookupMissed;
    // Told of each object a page's name map answers. Unset on purpose: a diagnostic of the content
    // check, which sets it to see which parts a page binds.
    static inline std::function<void(const engine::GameObject& found)> LookupFound;
    static TransformArray SortedSearch(std::string_view transformName, engine::Transform* parent);
    static TransformArray UnsortedSearch(std::string_view transformName, engine::Transform* parent);
    // Searches a list the caller already holds, so several names can be looked up without walking
    // the hierarchy for each one.
    static TransformArray UnsortedSearch(std::string_view transformName,
                                         const std::vector<engine::Transform*>& transforms);
    // Returns a plain vector rather than a TransformArray, so no match can only show as an empty
    // list.
    static std::vector<engine::Transform*> FindAllTagged(std::string_view tag);
    static engine::Transform* ToTransform(Subject component);
    // Takes a pointer so that a missing list can be passed; it answers nullopt, while an empty
    // list gives an empty array.
    template <class T>
    static TransformArray ToTransforms(const std::vector<T>* components);
    // The result is a separate vector, so sorting or trimming it leaves the list passed in as it
    // was; the transforms themselves are shared.
    static TransformArray ToArray(const std::vector<engine::Transform*>* transformsList);
    // remaining: the text after query's length of characters, or none.
    static bool StartsWith(std::string_view text, std::string_view query);
    // For the text "Slot12" and the query "Slot", remaining becomes "12".
    static bool StartsWith(std::string_view text, std::string_view query,
                           std::optional<std::string>& remaining);
    static bool StartsNotWith(std::string_view text, std::string_view query);
    static bool StartsNotWith(std::string_view text, std::string_view query,
                              std::optional<std::string>& remaining);

    // ---- look-at, placement and distances (world positions, Euler angles in degrees) ----
    static engine::Vector3 GetPositionBefore(engine::Vector3 position, engine::Vector3 rotations,
                                             float distance = 1.0f);
    static engine::Vector3 GetPositionBefore(engine::Transform* target, float distance = 1.0f);
    static engine::Vector3 GetPositionBefore(engine::Transform* target, engine::Transform* forwardFacer,
                                             float distance = 1.0f);
    // Takes Subjects on both sides, whereas the position getters above take raw pointers, so only
    // this form accepts handles directly.
    static void PositionBefore(Subject subject, Subject target, float distanceBefore = 1.0f);
    // The look-at and distance helpers from here on have no Subject form. Handles must be resolved
    // by the caller, who also decides what happens when one yields null.
    static void LookAt(engine::Transform* looker, engine::Transform* target, float weight = 1.0f);
    // The four LookFromTo forms cover each mix of transform and fixed point for the two ends. The
    // weight has no default here, unlike in LookAt, so it must always be given.
    static void LookFromTo(engine::Transform* looker, engine::Transform* fromTarget,
                           engine::Transform* toTarget, float weight);
    static void LookFromTo(engine::Transform* looker, engine::Transform* fromTarget,
                           engine::Vector3 toTargetPosition, float weight);
    static void LookFromTo(engine::Transform* looker, engine::Vector3 fromTargetPosition,
                           engine::Transform* toTarget, float weight);
    static void LookFromTo(engine::Transform* looker, engine::Vector3 fromTargetPosition,
                           engine::Vector3 toTargetPosition, float weight);
    // Works on positions alone and returns angles, so a direction can be computed without an
    // object being turned.
    static engine::Vector3 GetLookAt(engine::Vector3 lookPos, engine::Vector3 fromTarget,
                                     engine::Vector3 toTarget, float weight);
    static engine::Vector3 GetLookAt(engine::Transform* looker, engine::Transform* target);
    static engine::Vector3 GetLookAt(engine::Transform* looker, engine::Transform* target, float lookWeight);
    static engine::Vector2 GetLookAtXY(engine::Transform* looker, engine::Transform* target,
                                       bool preVerified = false);
    static float GetLookAtDegrees(engine::Transform* looker, engine::Transform* target);
    static float GetLookAtAngle(float xDistance, float yDistance);
    static void RotateAroundXY(engine::Transform* toRotate, engine::Transform* center, float degrees);
    // Takes the centre as plain coordinates, for turning about a point where no object stands.
    static void RotateAroundXY(engine::Transform* toRotate, float centerX, float centerY, float degrees);
    // By default the sign is dropped, so world x positions of 3 and 8 are 5 apart in either order;
    // pass returnAbs = false only where the side matters. The first flag is returnAbs, so a lone
    // true does not set preVerified.
    static float DistanceX(engine::Transform* firstTransform, engine::Transform* secondTransform,
                           bool returnAbs = true, bool preVerified = false);
    static float DistanceY(engine::Transform* firstTransform, engine::Transform* secondTransform,
                           bool returnAbs = true, bool preVerified = false);
    static float DistanceZ(engine::Transform* firstTransform, engine::Transform* secondTransform,
                           bool returnAbs = true, bool preVerified = false);
    static engine::Vector3 GetDistances(engine::Transform* firstTransform, engine::Transform* secondTransform,
                                        bool calcX, bool calcY, bool calcZ, bool preVerified = false);
    // Returns one number for the plane. The similarly named DistanceXandY returns a Vector3
    // instead, so the two cannot be swapped at a call site.
    static float DistanceXY(engine::Transform* firstTransform, engine::Transform* secondTransform);
    static float DistanceXZ(engine::Transform* firstTransform, engine::Transform* secondTransform);
    static float DistanceYZ(engine::Transform* firstTransform, engine::Transform* secondTransform);
    static engine::Vector3 DistanceXandY(engine::Transform* firstTransform,
                                         engine::Transform* secondTransform);
    static engine::Vector3 DistanceXandZ(engine::Transform* firstTransform,
                                         engine::Transform* secondTransform);
    static engine::Vector3 DistanceYandZ(engine::Transform* firstTransform,
                                         engine::Transform* secondTransform);
    static engine::Vector3 DistanceXYandZ(engine::Transform* firstTransform,
                                          engine::Transform* secondTransform);
    // Local x times (screen width / height) / workingAspectRatio; each call multiplies again.
    static void SetRelativeToCorner(engine::Transform* transform, float workingAspectRatio,
                                    bool preVerified = false);
    // On a 2000 by 1000 screen with a working ratio of 1.6, a local x of 100 becomes 100 * 2 / 1.6
    // = 125, and a second call makes it 156.25. Call it once for each placement and never with a
    // ratio of 0, which is the divisor.
    static void SetRelativeToCorner(engine::Component* component, float workingAspectRatio);
    static void SetRelativeToCorner(engine::Component* component, float workingAspectRatio, bool preVerified);

private:
    // Gives a pointer back for use in the same expression, so a core can test and use its subject
    // in one step.
    static engine::Transform* Required(engine::Transform* transform);  // throws for none
    // The descendant lists take their order from here, so a change to the walk would also change
    // which object comes first in them.
    static std::vector<engine::Transform*> ActiveSearch(engine::Transform* parent);
};

// ---- templates ----

template <class T>
std::optional<std::vector<T*>> TransformUtils::GetChildrenAs(Subject parentTransform) {
    TransformArray children = GetChildren(parentTransform);
    // The missing array is passed on as it is, so the caller can tell it from a hierarchy that
    // simply holds no T.
    if (!children.has_value()) {
        return std::nullopt;
    }
    std::vector<T*> found;
    for (engine::Transform* child : *children) {
        // Takes at most one component from each object and skips objects without one, so the
        // result can be shorter than the child list and its indexes do not match it.
        if (T* component = child->gameObject()->GetComponent<T>(); component != nullptr) {
            found.push_back(component);
        }
    }
    return found;
}

template <class T>
T* TransformUtils::Component(Subject owner) {
    engine::Transform* at = owner.Live();
    if (at == nullptr) {
        return nullptr;
    }
    T* found = at->gameObject()->GetComponent<T>();
    // The hook is tested first because calling an empty std::function throws
    // std::bad_function_call. The owner is known to be present here, so the listener receives a
    // non-null transform.
    if (found == nullptr && LookupMissed) {
        // The text of typeid().name() depends on the compiler and can be mangled, so it is fit for
        // reports but not for comparison with a class name as written in the source.
        LookupMissed(LookupKind::Component, typeid(T).name(), at);
    }
    return found;
}

template <class T>
T* TransformUtils::ComponentInChildren(Subject owner, bool includeInactive) {
    engine::Transform* at = owner.Live();
    if (at == nullptr) {
        return nullptr;
    }
    T* found = at->gameObject()->GetComponentInChildren<T>(includeInactive);
    // Reports the same kind as Component does, so a listener cannot tell a miss on one object from
    // a miss in everything below it.
    if (found == nullptr && LookupMissed) {
        LookupMissed(LookupKind::Component, typeid(T).name(), at);
    }
    return found;
}

template <class T>
void TransformUtils::Hide(const std::vector<T>& items) {
    for (const T& item : items) {
        // The explicit Subject selects the single-item overload, so this does not call itself, and
        // it restricts T to the types Subject can be built from.
        Hide(Subject(item));
    }
}

template <class T>
void TransformUtils::Show(const std::vector<T>& items) {
    for (const T& item : items) {
        Show(Subject(item));
    }
}

template <class T>
TransformUtils::TransformArray TransformUtils::ToTransforms(const std::vector<T>* components) {
    if (components == nullptr) {
        return std::nullopt;
    }
    std::vector<engine::Transform*> transforms;
    transforms.reserve(components->size());
    for (const T& component : *components) {
        // An absent component gives a null entry instead of being dropped, so entry i still
        // belongs to component i. Callers must test each element before using it.
        transforms.push_back(Subject(component).Live());
    }
    return transforms;
}

}  // namespace game
