/*
 * Exercises TransformUtils with GoogleTest on real engine objects, checking position, scale,
 * angles, parentage, searches and placement after the calls. Tests build small named hierarchies
 * with the fixture's Make, and the large overload families run from tables: a loop puts one shared
 * object back to a known state, applies an entry and compares the result. Outcomes that have no
 * return value are read from the inherited log, or from HeardLookups, which occupies the
 * lookup-miss hook while it lives. Outside the tables many statements build on what the previous
 * call left behind, so their order matters. Tests that change the screen resolution put it back at
 * their end, because that setting is not part of the objects they create.
 */
#include "foundation/TransformUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "FrameFixture.h"
#include "engine/runtime/Exceptions.h"
#include "engine/scene/Screen.h"

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using game::TransformUtils;

namespace {

// A component with no data or behaviour, so a lookup can succeed on it only by its type, and its
// typeid name is what a reported component miss is expected to carry.
class Marker : public engine::ComponentOf<Marker> {};

// Compares the axes one at a time, so a failure shows which component is off, and the non-fatal
// checks let the rest still run. The difference is a plain subtraction: angles are not wrapped, so
// 360 and 0 count as different. Most angle comparisons pass a looser 1e-3f.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Turns a search result into names in the same order, so expected results can be written as text.
// A result without a value and an empty one both become an empty list; a test that cares about the
// difference has to check has_value() itself. A plain vector of transforms is accepted too,
// through conversion to the optional type.
std::vector<std::string> Names(const TransformUtils::TransformArray& transforms) {
    std::vector<std::string> names;
    // value_or returns a temporary vector, which the range-for keeps alive for the whole loop. The
    // entries are dereferenced unchecked, so lists passed here must not hold null.
    for (Transform* t : transforms.value_or(std::vector<Transform*>{})) {
        names.push_back(t->gameObject()->name);
    }
    return names;
}

}  // namespace

class TransformUtilsTest : public FrameFixture {
protected:
    // Builds an object from its name, an optional parent and a position relative to that parent.
    // With a parent at (10, 0, 0), a local (1, 2, 3) ends up at world (11, 2, 3) as long as the
    // parent is neither turned nor scaled.
    static GameObject* Make(const std::string& name, GameObject* parent = nullptr, Vector3 local = {}) {
        GameObject* object = GameObject::Create(name);
        if (parent != nullptr) {
            object->transform()->SetParent(parent->transform(), false);
        }
        // Written after parenting, so the value is read in the parent's space and replaces
        // whatever the attachment left there.
        object->transform()->SetLocalPosition(local);
        return object;
    }
};

// ---- per-axis position ----

TEST_F(TransformUtilsTest, SetWritesOnlyTheNamedComponents) {
    // The parent is shifted on x alone, so world and local values differ on x and agree on y and
    // z.
    GameObject* parent = Make("parent", nullptr, {10, 0, 0});
    GameObject* child = Make("child", parent, {1, 2, 3});
    // One table row. The plain function pointer accepts lambdas that capture nothing, so an entry
    // gets its object only through the argument. The expected vector is a local position even
    // where the call works in world space.
    struct Case {
        const char* name;
        void (*apply)(GameObject*);
        Vector3 local;
    };
    // A world x of 5 under the parent at 10 is local 5 - 10 = -5. A Vector2 fills the named axes
    // in order, so SetXZ with (7, 8) writes z = 8, while a Vector3 is read by axis, so (7, 8, 9)
    // writes z = 9. Reverse negates the amount: MoveXY by -1 reversed adds 1 and gives (2, 3, 3).
    const Case cases[] = {
        {"SetX local", [](GameObject* o) { TransformUtils::SetX(o, 5.0f, true); }, {5, 2, 3}},
        {"SetX world", [](GameObject* o) { TransformUtils::SetX(o, 5.0f); }, {-5, 2, 3}},
        {"SetXY one float", [](GameObject* o) { TransformUtils::SetXY(o, 7.0f, true); }, {7, 7, 3}},
        {"SetXZ vector3", [](GameObject* o) { TransformUtils::SetXZ(o, Vector3(7, 8, 9), true); }, {7, 2, 9}},
        {"SetYZ vector3", [](GameObject* o) { TransformUtils::SetYZ(o, Vector3(7, 8, 9), true); }, {1, 8, 9}},
        {"SetXY vector3", [](GameObject* o) { TransformUtils::SetXY(o, Vector3(7, 8, 9), true); }, {7, 8, 3}},
        {"SetXZ vector2", [](GameObject* o) { TransformUtils::SetXZ(o, Vector2(7, 8), true); }, {7, 2, 8}},
        {"SetYZ vector2", [](GameObject* o) { TransformUtils::SetYZ(o, Vector2(7, 8), true); }, {1, 7, 8}},
        {"Set one float", [](GameObject* o) { TransformUtils::Set(o, 0.0f, true); }, {0, 0, 0}},
        {"MoveX local reverse",
         [](GameObject* o) { TransformUtils::MoveX(o, 2.0f, true, true); },
         {-1, 2, 3}},
        {"MoveXY one float reverse",
         [](GameObject* o) { TransformUtils::MoveXY(o, -1.0f, true, true); },
         {2, 3, 3}},
        {"Move vector", [](GameObject* o) { TransformUtils::Move(o, Vector3(1, 1, 1), true); }, {2, 3, 4}},
        {"MoveZ world", [](GameObject* o) { TransformUtils::MoveZ(o, 4.0f); }, {1, 2, 7}},
    };
    for (const Case& c : cases) {
        // The rows share one child, so without this each would start from the previous row's
        // result and the expected values would depend on table order.
        child->transform()->SetLocalPosition({1, 2, 3});
        c.apply(child);
        // Adds the row's name to failures reported later in this loop pass, so it has to stand
        // before the comparison.
        SCOPED_TRACE(c.name);
        ExpectNear(child->transform()->localPosition(), c.local);
    }
}

TEST_F(TransformUtilsTest, SpeedMovesByRateTimesTheFrameTime) {
    GameObject* object = Make("mover", nullptr, {0, 1, 0});
    // A frame time of zero makes any rate move by nothing, so the object must stay exactly where
    // it was made.
    Frame(0.0f);
    TransformUtils::Speed(object, Vector3(5, 5, 5));
    ExpectNear(object->transform()->position(), {0, 1, 0});
    engine::Engine::Reset();
    // The object is made again after the engine reset, and the pointer from before it is not used
    // any more.
    object = Make("mover", nullptr, {0, 1, 0});
    Frame(0.02f);
    // A rate of 10 over a 0.02 s frame is 0.2, which takes y from 1 to 1.2.
    TransformUtils::SpeedY(object, 10.0f);
    ExpectNear(object->transform()->position(), {0, 1.2f, 0});
    // Here the flags are spelled out: world space, reversed. In the same 0.02 s frame the steps
    // are -10 * 0.02 = -0.2 on x and -5 * 0.02 = -0.1 on z, while y keeps the 1.2 from the call
    // before.
    TransformUtils::SpeedXZ(object->transform(), 10.0f, 5.0f, false, true);
    ExpectNear(object->transform()->position(), {-0.2f, 1.2f, -0.1f});
}

TEST_F(TransformUtilsTest, AbsentSubjectsChangeNothingWhileCoresDemandOne) {
    GameObject* object = Make("gone", nullptr, {1, 2, 3});
    Marker* marker = object->AddComponent<Marker>();
    // The handles are taken while the object is alive. After the destruction only they are used,
    // never the raw pointers they were made from.
    engine::Ref<GameObject> handle(object);
    engine::Ref<Marker> markerHandle(marker);
    engine::DestroyImmediate(object);
    TransformUtils::SetX(handle, 5.0f);
    TransformUtils::MoveXY(markerHandle, 1.0f, 1.0f);
    TransformUtils::SetScale(handle, 2.0f);
    TransformUtils::Hide(handle);
    // A bare null subject is treated like a destroyed one: the call returns without effect and, as
    // the next check shows, without a log entry.
    TransformUtils::SetX(nullptr, 5.0f);
    EXPECT_TRUE(log.Entries().empty());
    // The overload that takes a Transform* with its flags spelled out does not skip a missing
    // subject but throws. The cast is what selects it, since the bare null above reaches a form
    // that tolerates absence.
    EXPECT_THROW(TransformUtils::SetX(static_cast<Transform*>(nullptr), 1.0f, false),
                 engine::NullReferenceException);
}

TEST_F(TransformUtilsTest, GetSetReplacesComponentsOfACopy) {
    // The same vector feeds all four calls, and each expected result still contains its 1, 2 or 3,
    // so a call that changed its argument would spoil the ones after it.
    Vector3 old(1, 2, 3);
    ExpectNear(TransformUtils::GetSetY(old, 9), {1, 9, 3});
    ExpectNear(TransformUtils::GetSetXZ(old, Vector2(7, 8)), {7, 2, 8});
    ExpectNear(TransformUtils::GetSetXZ(old, Vector3(7, 8, 9)), {7, 2, 9});
    // With separate floats the values go to the named axes in order: 5 to y and 6 to z.
    ExpectNear(TransformUtils::GetSetYZ(old, 5, 6), {1, 5, 6});
}

// Every value form and flag set of the Set, Move and Speed names, on a child of a parent at
// (10, 20, 30) scaled by 2, so world and local amounts differ. Results are local positions.
TEST_F(TransformUtilsTest, EveryPositionFormReachesItsAxesInItsSpace) {
    GameObject* parent = Make("parent", nullptr, {10, 20, 30});
    parent->transform()->SetLocalScale({2, 2, 2});
    // The child's local (1, 2, 3) is world (12, 24, 36): the parent's position plus twice the
    // local value.
    GameObject* child = Make("child", parent, {1, 2, 3});
    using V2 = Vector2;
    using V3 = Vector3;
    // Same row layout as the smaller table above, but here a world amount must be both shifted and
    // halved to become local, so a call that mixes up the two spaces shows on each axis.
    struct Case {
        const char* name;
        void (*apply)(GameObject*);
        Vector3 local;
    };
    // For a world set, local = (world - parent) / 2: SetX 5 gives (5 - 10) / 2 = -2.5, SetY 6
    // gives (6 - 20) / 2 = -7 and SetZ 6 gives (6 - 30) / 2 = -12. A world move is only halved, so
    // MoveX 2 adds 1 locally, while the local form adds the full 2. A world SpeedX of 4 moves 2
    // world units and so adds 1, giving x = 2; the local one gives x = 3.
    const Case cases[] = {
        {"SetX", [](GameObject* o) { TransformUtils::SetX(o, 5.0f); }, {-2.5f, 2, 3}},
        {"SetY", [](GameObject* o) { TransformUtils::SetY(o, 6.0f); }, {1, -7, 3}},
        {"SetY local", [](GameObject* o) { TransformUtils::SetY(o, 6.0f, true); }, {1, 6, 3}},
        {"SetZ", [](GameObject* o) { TransformUtils::SetZ(o, 6.0f); }, {1, 2, -12}},
        {"SetZ local", [](GameObject* o) { TransformUtils::SetZ(o, 6.0f, true); }, {1, 2, 6}},
        {"SetY core", [](GameObject* o) { TransformUtils::SetY(o->transform(), 6.0f, true); }, {1, 6, 3}},
        {"SetXY vector2", [](GameObject* o) { TransformUtils::SetXY(o, V2(6, 8)); }, {-2, -6, 3}},
        {"SetXY floats local", [](GameObject* o) { TransformUtils::SetXY(o, 6.0f, 8.0f, true); }, {6, 8, 3}},
        {"SetXY vector3", [](GameObject* o) { TransformUtils::SetXY(o, V3(6, 8, 9)); }, {-2, -6, 3}},
        {"SetXZ one float", [](GameObject* o) { TransformUtils::SetXZ(o, 6.0f); }, {-2, 2, -12}},
        {"SetXZ floats", [](GameObject* o) { TransformUtils::SetXZ(o, 6.0f, 8.0f); }, {-2, 2, -11}},
        {"SetXZ vector3", [](GameObject* o) { TransformUtils::SetXZ(o, V3(6, 7, 8)); }, {-2, 2, -11}},
        {"SetYZ one float local", [](GameObject* o) { TransformUtils::SetYZ(o, 6.0f, true); }, {1, 6, 6}},
        {"SetYZ floats", [](GameObject* o) { TransformUtils::SetYZ(o, 6.0f, 8.0f); }, {1, -7, -11}},
        {"SetYZ vector3", [](GameObject* o) { TransformUtils::SetYZ(o, V3(4, 6, 8)); }, {1, -7, -11}},
        {"SetYZ vector2", [](GameObject* o) { TransformUtils::SetYZ(o, V2(6, 8)); }, {1, -7, -11}},
        {"Set vector3", [](GameObject* o) { TransformUtils::Set(o, V3(6, 8, 10)); }, {-2, -6, -10}},
        {"Set floats local", [](GameObject* o) { TransformUtils::Set(o, 6.0f, 8.0f, 10.0f, true); }, {6, 8, 10}},
        {"Set one float", [](GameObject* o) { TransformUtils::Set(o, 10.0f); }, {0, -5, -10}},

        {"MoveX", [](GameObject* o) { TransformUtils::MoveX(o, 2.0f); }, {2, 2, 3}},
        {"MoveX local", [](GameObject* o) { TransformUtils::MoveX(o, 2.0f, true); }, {3, 2, 3}},
        {"MoveY", [](GameObject* o) { TransformUtils::MoveY(o, 2.0f); }, {1, 3, 3}},
        {"MoveY local", [](GameObject* o) { TransformUtils::MoveY(o, 2.0f, true); }, {1, 4, 3}},
        {"MoveY reverse", [](GameObject* o) { TransformUtils::MoveY(o, 2.0f, false, true); }, {1, 1, 3}},
        {"MoveZ local reverse", [](GameObject* o) { TransformUtils::MoveZ(o, 2.0f, true, true); }, {1, 2, 1}},
        {"MoveXY vector2", [](GameObject* o) { TransformUtils::MoveXY(o, V2(2, 4)); }, {2, 4, 3}},
        {"MoveXY vector3 local reverse",
         [](GameObject* o) { TransformUtils::MoveXY(o, V3(2, 4, 6), true, true); },
         {-1, -2, 3}},
        {"MoveXY floats local", [](GameObject* o) { TransformUtils::MoveXY(o, 2.0f, 4.0f, true); }, {3, 6, 3}},
        {"MoveXY one float", [](GameObject* o) { TransformUtils::MoveXY(o, 2.0f); }, {2, 3, 3}},
        {"MoveXZ vector2 reverse",
         [](GameObject* o) { TransformUtils::MoveXZ(o, V2(2, 4), false, true); },
         {0, 2, 1}},
        {"MoveXZ vector3", [](GameObject* o) { TransformUtils::MoveXZ(o, V3(2, 4, 6)); }, {2, 2, 6}},
        {"MoveXZ one float local", [](GameObject* o) { TransformUtils::MoveXZ(o, 2.0f, true); }, {3, 2, 5}},
        {"MoveXZ floats", [](GameObject* o) { TransformUtils::MoveXZ(o, 2.0f, 4.0f); }, {2, 2, 5}},
        {"MoveYZ vector2 local", [](GameObject* o) { TransformUtils::MoveYZ(o, V2(2, 4), true); }, {1, 4, 7}},
        {"MoveYZ vector3", [](GameObject* o) { TransformUtils::MoveYZ(o, V3(2, 4, 6)); }, {1, 4, 6}},
        {"MoveYZ one float reverse",
         [](GameObject* o) { TransformUtils::MoveYZ(o, 2.0f, false, true); },
         {1, 1, 2}},
        {"MoveYZ floats local reverse",
         [](GameObject* o) { TransformUtils::MoveYZ(o, 2.0f, 4.0f, true, true); },
         {1, 0, -1}},
        {"Move one float", [](GameObject* o) { TransformUtils::Move(o, 2.0f); }, {2, 3, 4}},
        {"Move floats reverse",
         [](GameObject* o) { TransformUtils::Move(o, 2.0f, 4.0f, 6.0f, false, true); },
         {0, 0, 0}},
        {"Move vector3 local reverse",
         [](GameObject* o) { TransformUtils::Move(o, V3(1, 2, 3), true, true); },
         {0, 0, 0}},

        // The frame time is 0.5 s: a rate of 4 moves 2 units.
        {"SpeedX", [](GameObject* o) { TransformUtils::SpeedX(o, 4.0f); }, {2, 2, 3}},
        {"SpeedX local", [](GameObject* o) { TransformUtils::SpeedX(o, 4.0f, true); }, {3, 2, 3}},
        {"SpeedX core", [](GameObject* o) { TransformUtils::SpeedX(o->transform(), 4.0f, true, true); }, {-1, 2, 3}},
        {"SpeedY local reverse", [](GameObject* o) { TransformUtils::SpeedY(o, 4.0f, true, true); }, {1, 0, 3}},
        {"SpeedY core", [](GameObject* o) { TransformUtils::SpeedY(o->transform(), 4.0f, false, false); }, {1, 3, 3}},
        {"SpeedZ", [](GameObject* o) { TransformUtils::SpeedZ(o, 4.0f); }, {1, 2, 4}},
        {"SpeedZ core", [](GameObject* o) { TransformUtils::SpeedZ(o->transform(), 4.0f, true, false); }, {1, 2, 5}},
        {"SpeedXY vector2", [](GameObject* o) { TransformUtils::SpeedXY(o, V2(4, 8)); }, {2, 4, 3}},
        {"SpeedXY vector3 local", [](GameObject* o) { TransformUtils::SpeedXY(o, V3(4, 8, 12), true); }, {3, 6, 3}},
        {"SpeedXY one float local reverse",
         [](GameObject* o) { TransformUtils::SpeedXY(o, 4.0f, true, true); },
         {-1, 0, 3}},
        {"SpeedXY floats", [](GameObject* o) { TransformUtils::SpeedXY(o, 4.0f, 8.0f); }, {2, 4, 3}},
        {"SpeedXY core",
         [](GameObject* o) { TransformUtils::SpeedXY(o->transform(), 4.0f, 8.0f, true, false); },
         {3, 6, 3}},
        {"SpeedXZ vector2 local", [](GameObject* o) { TransformUtils::SpeedXZ(o, V2(4, 8), true); }, {3, 2, 7}},
        {"SpeedXZ vector3", [](GameObject* o) { TransformUtils::SpeedXZ(o, V3(4, 8, 12)); }, {2, 2, 6}},
        {"SpeedXZ one float", [](GameObject* o) { TransformUtils::SpeedXZ(o, 4.0f); }, {2, 2, 4}},
        {"SpeedXZ floats local reverse",
         [](GameObject* o) { TransformUtils::SpeedXZ(o, 4.0f, 8.0f, true, true); },
         {-1, 2, -1}},
        {"SpeedYZ vector2", [](GameObject* o) { TransformUtils::SpeedYZ(o, V2(4, 8)); }, {1, 3, 5}},
        {"SpeedYZ vector3 local", [](GameObject* o) { TransformUtils::SpeedYZ(o, V3(4, 8, 12), true); }, {1, 6, 9}},
        {"SpeedYZ one float local", [](GameObject* o) { TransformUtils::SpeedYZ(o, 4.0f, true); }, {1, 4, 5}},
        {"SpeedYZ floats", [](GameObject* o) { TransformUtils::SpeedYZ(o, 4.0f, 8.0f); }, {1, 3, 5}},
        {"SpeedYZ core",
         [](GameObject* o) { TransformUtils::SpeedYZ(o->transform(), 4.0f, 8.0f, true, true); },
         {1, 0, -1}},
        {"Speed vector3 local", [](GameObject* o) { TransformUtils::Speed(o, V3(4, 8, 12), true); }, {3, 6, 9}},
        {"Speed one float reverse", [](GameObject* o) { TransformUtils::Speed(o, 4.0f, false, true); }, {0, 1, 2}},
        {"Speed floats", [](GameObject* o) { TransformUtils::Speed(o, 4.0f, 8.0f, 12.0f); }, {2, 4, 6}},
        {"Speed core",
         [](GameObject* o) { TransformUtils::Speed(o->transform(), 4.0f, 8.0f, 12.0f, true, false); },
         {3, 6, 9}},
    };
    // One frame is enough for the whole table, because the Speed rows only read the frame time. It
    // has to come before the loop, as their expected values are worked out for 0.5 s.
    Frame(0.5f);
    for (const Case& c : cases) {
        // Moves and speeds add to what is there, so the start has to be restored for each row.
        child->transform()->SetLocalPosition({1, 2, 3});
        c.apply(child);
        SCOPED_TRACE(c.name);
        ExpectNear(child->transform()->localPosition(), c.local);
    }
}

TEST_F(TransformUtilsTest, EveryGetSetFormReplacesItsComponentsOnly) {
    // The three components differ from each other and from the replacements 7, 8 and 9, so a value
    // that lands on the wrong axis cannot pass by coincidence.
    const Vector3 old(1, 2, 3);
    ExpectNear(TransformUtils::GetSetX(old, 9), {9, 2, 3});
    ExpectNear(TransformUtils::GetSetZ(old, 9), {1, 2, 9});
    ExpectNear(TransformUtils::GetSetXY(old, 7, 8), {7, 8, 3});
    ExpectNear(TransformUtils::GetSetXY(old, Vector2(7, 8)), {7, 8, 3});
    ExpectNear(TransformUtils::GetSetXY(old, Vector3(7, 8, 9)), {7, 8, 3});
    ExpectNear(TransformUtils::GetSetXZ(old, 7, 8), {7, 2, 8});
    // This pair shows the two reading rules for y and z: a Vector2 (7, 8) gives its x to y and its
    // y to z, while a Vector3 (7, 8, 9) gives its own y and z, 8 and 9, and its x is ignored.
    ExpectNear(TransformUtils::GetSetYZ(old, Vector2(7, 8)), {1, 7, 8});
    ExpectNear(TransformUtils::GetSetYZ(old, Vector3(7, 8, 9)), {1, 8, 9});
}

// ---- scale and angle ----

TEST_F(TransformUtilsTest, ScaleFamiliesSetAndMultiplyTheirAxes) {
    Transform* t = Make("scaled")->transform();
    struct Case {
        const char* name;
        void (*apply)(Transform*);
        Vector3 scale;
    };
    // From a scale of one, a single multiplication gives the same number as a plain set. The
    // ScaleX row therefore multiplies twice: 1 * 2 * 2 = 4, where setting would leave 2. Reverse
    // negates the factor, so Scale by 0.5 gives -0.5 on each axis.
    const Case cases[] = {
        {"ScaleX twice",
         [](Transform* s) {
             TransformUtils::ScaleX(s, 2.0f);
             TransformUtils::ScaleX(s, 2.0f);
         },
         {4, 1, 1}},
        {"Scale one float reverse",
         [](Transform* s) { TransformUtils::Scale(s, 0.5f, true); },
         {-0.5f, -0.5f, -0.5f}},
        {"SetScale", [](Transform* s) { TransformUtils::SetScale(s, 2.0f); }, {2, 2, 2}},
        {"SetScale reverse", [](Transform* s) { TransformUtils::SetScale(s, 2.0f, true); }, {-2, -2, -2}},
        {"SetScaleXZ vector3",
         [](Transform* s) { TransformUtils::SetScaleXZ(s, Vector3(2, 3, 4), false); },
         {2, 1, 4}},
        {"ScaleXY vector2", [](Transform* s) { TransformUtils::ScaleXY(s, Vector2(2, 3)); }, {2, 3, 1}},
        {"ScaleYZ vector2", [](Transform* s) { TransformUtils::ScaleYZ(s, Vector2(2, 3)); }, {1, 2, 3}},
        {"ScaleXZ vector3", [](Transform* s) { TransformUtils::ScaleXZ(s, Vector3(2, 3, 4)); }, {2, 1, 4}},
    };
    for (const Case& c : cases) {
        // The multiplying rows depend on this unit start; without it the factors of earlier rows
        // would pile up.
        t->SetLocalScale(Vector3::one());
        c.apply(t);
        SCOPED_TRACE(c.name);
        ExpectNear(t->localScale(), c.scale);
    }
}

// Every member of the set-scale and scale names, from a local scale of (2, 3, 4).
TEST_F(TransformUtilsTest, EveryScaleFormReachesItsAxes) {
    GameObject* object = Make("scaled");
    using V2 = Vector2;
    using V3 = Vector3;
    struct Case {
        const char* name;
        void (*apply)(GameObject*);
        Vector3 scale;
    };
    // The start (2, 3, 4) separates setting from multiplying in one call: SetScaleX 5 gives 5,
    // while ScaleX 2 reversed gives 2 * -2 = -4. ScaleXY with (2, 3) reversed gives (-4, -9, 4),
    // and Scale with 1, 2, 3 reversed gives (-2, -6, -12). Axes outside the name have to keep
    // their 2, 3 or 4.
    const Case cases[] = {
        {"SetScaleX", [](GameObject* o) { TransformUtils::SetScaleX(o, 5.0f); }, {5, 3, 4}},
        {"SetScaleX reverse", [](GameObject* o) { TransformUtils::SetScaleX(o, 5.0f, true); }, {-5, 3, 4}},
        {"SetScaleY", [](GameObject* o) { TransformUtils::SetScaleY(o, 5.0f); }, {2, 5, 4}},
        {"SetScaleY core", [](GameObject* o) { TransformUtils::SetScaleY(o->transform(), 5.0f, true); }, {2, -5, 4}},
        {"SetScaleZ", [](GameObject* o) { TransformUtils::SetScaleZ(o, 5.0f); }, {2, 3, 5}},
        {"SetScaleZ reverse", [](GameObject* o) { TransformUtils::SetScaleZ(o, 5.0f, true); }, {2, 3, -5}},
        {"SetScaleXY floats", [](GameObject* o) { TransformUtils::SetScaleXY(o->transform(), 5, 6, false); }, {5, 6, 4}},
        {"SetScaleXY vector2 reverse",
         [](GameObject* o) { TransformUtils::SetScaleXY(o->transform(), V2(5, 6), true); },
         {-5, -6, 4}},
        {"SetScaleXY vector3",
         [](GameObject* o) { TransformUtils::SetScaleXY(o->transform(), V3(5, 6, 7), false); },
         {5, 6, 4}},
        {"SetScaleXZ floats reverse",
         [](GameObject* o) { TransformUtils::SetScaleXZ(o->transform(), 5, 6, true); },
         {-5, 3, -6}},
        {"SetScaleXZ vector2", [](GameObject* o) { TransformUtils::SetScaleXZ(o->transform(), V2(5, 6), false); }, {5, 3, 6}},
        {"SetScaleXZ vector3",
         [](GameObject* o) { TransformUtils::SetScaleXZ(o->transform(), V3(5, 6, 7), false); },
         {5, 3, 7}},
        {"SetScaleYZ floats", [](GameObject* o) { TransformUtils::SetScaleYZ(o->transform(), 5, 6, false); }, {2, 5, 6}},
        {"SetScaleYZ vector2 reverse",
         [](GameObject* o) { TransformUtils::SetScaleYZ(o->transform(), V2(5, 6), true); },
         {2, -5, -6}},
        {"SetScaleYZ vector3",
         [](GameObject* o) { TransformUtils::SetScaleYZ(o->transform(), V3(5, 6, 7), false); },
         {2, 6, 7}},
        {"SetScale vector3", [](GameObject* o) { TransformUtils::SetScale(o, V3(5, 6, 7)); }, {5, 6, 7}},
        {"SetScale floats reverse", [](GameObject* o) { TransformUtils::SetScale(o, 5, 6, 7, true); }, {-5, -6, -7}},
        {"SetScale vector3 reverse", [](GameObject* o) { TransformUtils::SetScale(o, V3(5, 6, 7), true); }, {-5, -6, -7}},

        {"ScaleX reverse", [](GameObject* o) { TransformUtils::ScaleX(o, 2.0f, true); }, {-4, 3, 4}},
        {"ScaleY", [](GameObject* o) { TransformUtils::ScaleY(o, 2.0f); }, {2, 6, 4}},
        {"ScaleY reverse", [](GameObject* o) { TransformUtils::ScaleY(o, 2.0f, true); }, {2, -6, 4}},
        {"ScaleZ", [](GameObject* o) { TransformUtils::ScaleZ(o, 2.0f); }, {2, 3, 8}},
        {"ScaleZ core", [](GameObject* o) { TransformUtils::ScaleZ(o->transform(), 2.0f, true); }, {2, 3, -8}},
        {"ScaleXY vector2 reverse", [](GameObject* o) { TransformUtils::ScaleXY(o, V2(2, 3), true); }, {-4, -9, 4}},
        {"ScaleXY vector3", [](GameObject* o) { TransformUtils::ScaleXY(o, V3(2, 3, 4)); }, {4, 9, 4}},
        {"ScaleXY one float", [](GameObject* o) { TransformUtils::ScaleXY(o, 2.0f); }, {4, 6, 4}},
        {"ScaleXY floats", [](GameObject* o) { TransformUtils::ScaleXY(o, 2.0f, 3.0f); }, {4, 9, 4}},
        {"ScaleXZ vector2", [](GameObject* o) { TransformUtils::ScaleXZ(o, V2(2, 3)); }, {4, 3, 12}},
        {"ScaleXZ one float", [](GameObject* o) { TransformUtils::ScaleXZ(o, 2.0f); }, {4, 3, 8}},
        {"ScaleXZ floats reverse", [](GameObject* o) { TransformUtils::ScaleXZ(o, 2.0f, 3.0f, true); }, {-4, 3, -12}},
        {"ScaleYZ vector3", [](GameObject* o) { TransformUtils::ScaleYZ(o, V3(2, 3, 4)); }, {2, 9, 16}},
        {"ScaleYZ one float reverse", [](GameObject* o) { TransformUtils::ScaleYZ(o, 2.0f, true); }, {2, -6, -8}},
        {"ScaleYZ floats", [](GameObject* o) { TransformUtils::ScaleYZ(o, 2.0f, 3.0f); }, {2, 6, 12}},
        {"Scale vector3", [](GameObject* o) { TransformUtils::Scale(o, V3(2, 3, 4)); }, {4, 9, 16}},
        {"Scale floats reverse", [](GameObject* o) { TransformUtils::Scale(o, 1.0f, 2.0f, 3.0f, true); }, {-2, -6, -12}},
        {"Scale one float", [](GameObject* o) { TransformUtils::Scale(o, 2.0f); }, {4, 6, 8}},
    };
    for (const Case& c : cases) {
        // Brings back the start that the expected products are worked out from.
        object->transform()->SetLocalScale({2, 3, 4});
        c.apply(object);
        SCOPED_TRACE(c.name);
        ExpectNear(object->transform()->localScale(), c.scale);
    }
}

// Every member of the set-angle names, from angles (10, 20, 30) on a root object, where world and
// local angles agree; the local flag is checked below a turned parent.
TEST_F(TransformUtilsTest, EveryAngleFormReachesItsAxes) {
    GameObject* object = Make("turned");
    using V2 = Vector2;
    using V3 = Vector3;
    struct Case {
        const char* name;
        void (*apply)(GameObject*);
        Vector3 angles;
    };
    // The pitch values in the rows stay at 45 degrees or less. At a pitch of 90 one rotation can
    // be written as several angle triples, and comparing the angles one by one would no longer be
    // meaningful, so new rows should keep clear of it.
    const Case cases[] = {
        {"SetAngleX", [](GameObject* o) { TransformUtils::SetAngleX(o, 40.0f); }, {40, 20, 30}},
        {"SetAngleX local", [](GameObject* o) { TransformUtils::SetAngleX(o, 40.0f, true); }, {40, 20, 30}},
        {"SetAngleZ", [](GameObject* o) { TransformUtils::SetAngleZ(o, 40.0f); }, {10, 20, 40}},
        {"SetAngleZ core", [](GameObject* o) { TransformUtils::SetAngleZ(o->transform(), 40.0f, true); }, {10, 20, 40}},
        {"SetAngleXY floats", [](GameObject* o) { TransformUtils::SetAngleXY(o->transform(), 40, 50, false); }, {40, 50, 30}},
        {"SetAngleXY vector2", [](GameObject* o) { TransformUtils::SetAngleXY(o->transform(), V2(40, 50), true); }, {40, 50, 30}},
        {"SetAngleXY vector3",
         [](GameObject* o) { TransformUtils::SetAngleXY(o->transform(), V3(40, 50, 60), false); },
         {40, 50, 30}},
        {"SetAngleXZ floats", [](GameObject* o) { TransformUtils::SetAngleXZ(o->transform(), 40, 50, false); }, {40, 20, 50}},
        {"SetAngleXZ vector2", [](GameObject* o) { TransformUtils::SetAngleXZ(o->transform(), V2(40, 50), false); }, {40, 20, 50}},
        {"SetAngleXZ vector3",
         [](GameObject* o) { TransformUtils::SetAngleXZ(o->transform(), V3(40, 50, 60), false); },
         {40, 20, 60}},
        {"SetAngleYZ floats", [](GameObject* o) { TransformUtils::SetAngleYZ(o->transform(), 40, 50, false); }, {10, 40, 50}},
        {"SetAngleYZ vector2", [](GameObject* o) { TransformUtils::SetAngleYZ(o->transform(), V2(40, 50), false); }, {10, 40, 50}},
        {"SetAngle vector3", [](GameObject* o) { TransformUtils::SetAngle(o, V3(40, 50, 60)); }, {40, 50, 60}},
        {"SetAngle one float", [](GameObject* o) { TransformUtils::SetAngle(o, 45.0f); }, {45, 45, 45}},
        {"SetAngle floats local", [](GameObject* o) { TransformUtils::SetAngle(o, 40.0f, 50.0f, 60.0f, true); }, {40, 50, 60}},
        {"SetAngle one float local", [](GameObject* o) { TransformUtils::SetAngle(o, 45.0f, true); }, {45, 45, 45}},
    };
    for (const Case& c : cases) {
        // Sets all three angles again, since most rows replace only one or two and the others must
        // read back as 10, 20 or 30.
        object->transform()->SetEulerAngles({10, 20, 30});
        c.apply(object);
        SCOPED_TRACE(c.name);
        ExpectNear(object->transform()->eulerAngles(), c.angles, 1e-3f);
    }

    GameObject* parent = Make("parent");
    parent->transform()->SetEulerAngles({0, 30, 0});
    GameObject* child = Make("child", parent);
    // All turns in this part are about y alone, so parent and child yaw simply add. A world yaw of
    // 50 under a parent at 30 leaves a local yaw of 20.
    TransformUtils::SetAngle(child, 0.0f, 50.0f, 0.0f);
    ExpectNear(child->transform()->localEulerAngles(), {0, 20, 0}, 1e-3f);
    // Read as local, the same 50 adds to the parent's 30 and gives a world yaw of 80.
    TransformUtils::SetAngleXY(child->transform(), V2(0, 50), true);
    ExpectNear(child->transform()->eulerAngles(), {0, 80, 0}, 1e-3f);
    // Local yaw 10 under the parent's 30 gives world 40. The vector form has to honour the local
    // flag as the float forms do.
    TransformUtils::SetAngle(child, V3(0, 10, 0), true);
    ExpectNear(child->transform()->eulerAngles(), {0, 40, 0}, 1e-3f);
}

TEST_F(TransformUtilsTest, SetAngleWorksInWorldOrLocalSpace) {
    GameObject* parent = Make("turned");
    parent->transform()->SetEulerAngles({0, 30, 0});
    GameObject* child = Make("child", parent);
    TransformUtils::SetAngleY(child, 50.0f);
    EXPECT_NEAR(child->transform()->eulerAngles().y, 50.0f, 1e-3f);
    // The same number as two lines above, now local, so the world yaw becomes 30 + 50 = 80 instead
    // of 50.
    TransformUtils::SetAngleY(child, 50.0f, true);
    EXPECT_NEAR(child->transform()->eulerAngles().y, 80.0f, 1e-3f);
    // From (10, 20, 30) only y and z are taken. The 10 must not reach the pitch, which stays 0.
    TransformUtils::SetAngleYZ(child->transform(), Vector3(10, 20, 30), true);
    ExpectNear(child->transform()->localEulerAngles(), {0, 20, 30}, 1e-3f);
}

// ---- alignment and freezing ----

TEST_F(TransformUtilsTest, FullAlignmentTakesTheTargetsPlacementAndKeepsTheParent) {
    // A parent that is both shifted and scaled, so copying the target's world placement into the
    // local fields would give a wrong result: world (3, 4, 5) is local (-1, 2, 2.5) below it.
    GameObject* q = Make("Q", nullptr, {5, 0, 0});
    q->transform()->SetLocalScale({2, 2, 2});
    GameObject* subject = Make("subject", q, {1, 1, 1});
    GameObject* target = Make("target", nullptr, {3, 4, 5});
    target->transform()->SetEulerAngles({0, 30, 0});
    // The subject's world scale is 2 through its parent while the target's is 1, so the later
    // comparison shows that alignment leaves scale alone.
    Vector3 scaleBefore = subject->transform()->lossyScale();
    // Without the third argument the subject takes the target's world position and rotation but
    // stays under its own parent.
    TransformUtils::Align(subject, target);
    EXPECT_EQ(subject->transform()->parent(), q->transform());
    ExpectNear(subject->transform()->position(), {3, 4, 5});
    EXPECT_NEAR(subject->transform()->eulerAngles().y, 30.0f, 1e-3f);
    ExpectNear(subject->transform()->lossyScale(), scaleBefore);

    // With true the subject also becomes a child of the target. As both are at the same place, its
    // local position is then zero.
    TransformUtils::Align(subject, target, true);
    EXPECT_EQ(subject->transform()->parent(), target->transform());
    ExpectNear(subject->transform()->localPosition(), Vector3::zero());
}

TEST_F(TransformUtilsTest, AxisAlignmentAddsTheOffsetAndOtherMasksAreReported) {
    GameObject* subject = Make("subject", nullptr, {1, 2, 3});
    GameObject* target = Make("target", nullptr, {9, 5, 9});
    // The sign of the mask only marks the axis: with 1 or -1 the offset is added the same way, 5 +
    // 2 = 7 on y, while x and z stay at 1 and 3.
    for (Vector3 mask : {Vector3(0, 1, 0), Vector3(0, -1, 0)}) {
        // Puts the subject back so the second mask has to do the work itself; otherwise y would
        // already be 7.
        subject->transform()->SetPosition({1, 2, 3});
        TransformUtils::Align(subject, target, mask, 2.0f);
        ExpectNear(subject->transform()->position(), {1, 7, 3});
    }
    // A mask that names two axes is refused as a whole: nothing moves, not even on the axes it
    // names, and an error is logged instead.
    TransformUtils::Align(subject, target, Vector3(1, 1, 0));
    ExpectNear(subject->transform()->position(), {1, 7, 3});
    // The logged text is compared as it stands, including its spelling and the mask printed with
    // one decimal, so rewording the message means changing this line too.
    EXPECT_TRUE(
        log.Contains("Error EXV - recieved unexpected value for 'alignOnly Vector' of '(1.0, 1.0, 0.0)'"));
}

TEST_F(TransformUtilsTest, AxisAlignmentOnXAndZAndEveryFreezeForm) {
    GameObject* subject = Make("subject", nullptr, {1, 2, 3});
    GameObject* target = Make("target", nullptr, {9, 5, 7});
    // The target's x of 9 plus the offset 1 gives 10; y and z are left alone.
    TransformUtils::Align(subject, target, Vector3(1, 0, 0), 1.0f);
    ExpectNear(subject->transform()->position(), {10, 2, 3});
    // The position is not put back here, so x keeps the 10 from the call above. With no offset
    // given, z becomes exactly the target's 7.
    TransformUtils::Align(subject, target, Vector3(0, 0, -1));
    ExpectNear(subject->transform()->position(), {10, 2, 7});

    // Each row states all three parts of the local pose, so a freeze that resets too much shows as
    // clearly as one that resets too little.
    struct Case {
        const char* name;
        void (*apply)(GameObject*);
        Vector3 local, angles, scale;
    };
    // The flags run position, rotation, scale: (true, false, false) clears only the position and
    // leaves the angles at (10, 20, 30) and the scale at 3. With no flags given, position and
    // angles are reset and the scale is kept. A frozen scale becomes one, not zero.
    const Case cases[] = {
        {"object", [](GameObject* o) { TransformUtils::Freeze(o); }, {0, 0, 0}, {0, 0, 0}, {3, 3, 3}},
        {"object translation only",
         [](GameObject* o) { TransformUtils::Freeze(o, true, false, false); },
         {0, 0, 0},
         {10, 20, 30},
         {3, 3, 3}},
        {"transform scale only",
         [](GameObject* o) { TransformUtils::Freeze(o->transform(), false, false, true); },
         {1, 2, 3},
         {10, 20, 30},
         {1, 1, 1}},
        {"transform rotation only",
         [](GameObject* o) { TransformUtils::Freeze(o->transform(), false, true, false); },
         {1, 2, 3},
         {0, 0, 0},
         {3, 3, 3}},
        {"core preverified",
         [](GameObject* o) { TransformUtils::FreezeTransform(o->transform(), true); },
         {0, 0, 0},
         {0, 0, 0},
         {3, 3, 3}},
    };
    GameObject* frozen = Make("frozen");
    for (const Case& c : cases) {
        // All three parts are written again before each row, because a row may have cleared any of
        // them.
        frozen->transform()->SetLocalPosition({1, 2, 3});
        frozen->transform()->SetLocalEulerAngles({10, 20, 30});
        frozen->transform()->SetLocalScale({3, 3, 3});
        c.apply(frozen);
        SCOPED_TRACE(c.name);
        ExpectNear(frozen->transform()->localPosition(), c.local);
        ExpectNear(frozen->transform()->localEulerAngles(), c.angles, 1e-3f);
        ExpectNear(frozen->transform()->localScale(), c.scale);
    }
    // The casts decide which overload receives the null. All three forms must return without
    // effect and without logging, unlike the position setter with explicit flags, which throws.
    TransformUtils::Freeze(static_cast<GameObject*>(nullptr));
    TransformUtils::FreezeTransform(nullptr, false);
    TransformUtils::Freeze(static_cast<Transform*>(nullptr), true, true, true);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TransformUtilsTest, FreezeResetsLocalPoseAndScaleOnRequest) {
    GameObject* object = Make("frozen", nullptr, {1, 2, 3});
    object->transform()->SetLocalEulerAngles({10, 20, 30});
    object->transform()->SetLocalScale({3, 3, 3});
    // The default call on a transform leaves the scale at 3; the call with three true flags
    // further down is the one that brings it to one.
    TransformUtils::Freeze(object->transform());
    ExpectNear(object->transform()->localPosition(), Vector3::zero());
    ExpectNear(object->transform()->localEulerAngles(), Vector3::zero());
    ExpectNear(object->transform()->localScale(), {3, 3, 3});
    TransformUtils::Freeze(object, true, true, true);
    ExpectNear(object->transform()->localScale(), Vector3::one());
}

// ---- queries, copies, visibility and searches ----

TEST_F(TransformUtilsTest, ChildrenComeDepthFirstAndSkipInactiveBranches) {
    GameObject* a = Make("A");
    GameObject* b = Make("B", a);
    Make("C", b);
    GameObject* d = Make("D", a);
    GameObject* hidden = Make("E", a);
    Make("F", hidden);
    // Switching E off hides F as well, although F itself was never switched off: the search does
    // not go below an inactive object.
    hidden->SetActive(false);
    // C comes before D because the search goes down through B before it moves on to B's sibling. A
    // itself is not in the list.
    EXPECT_EQ(Names(TransformUtils::GetChildren(a)), (std::vector<std::string>{"B", "C", "D"}));
    d->AddComponent<Marker>();
    auto markers = TransformUtils::GetChildrenAs<Marker>(a);
    // Fatal on purpose, since the next line dereferences the result.
    ASSERT_TRUE(markers.has_value());
    EXPECT_EQ(markers->size(), 1u);
    EXPECT_TRUE(TransformUtils::GetChildrenAs<Marker>(b)->empty());  // none found: empty, not null

    GameObject* lonely = Make("lonely");
    Make("off", lonely)->SetActive(false);
    // An object whose one child is inactive gives no value at all, not an empty list, and IsBarren
    // counts it as childless too.
    EXPECT_FALSE(TransformUtils::GetChildren(lonely).has_value());
    EXPECT_TRUE(TransformUtils::IsBarren(lonely));
}

TEST_F(TransformUtilsTest, FindChildPrefersTheParentsOwnName) {
    GameObject* parent = Make("Same");
    Make("Same", parent);
    // Both objects bear the name, so the result shows that the object passed in is tested before
    // anything below it.
    EXPECT_EQ(TransformUtils::FindChild(parent, "Same"), parent->transform());
}

TEST_F(TransformUtilsTest, TransferChildrenFlattensAndKeepsWorldPositions) {
    GameObject* a = Make("A", nullptr, {1, 0, 0});
    GameObject* b = Make("B", a, {1, 0, 0});
    GameObject* c = Make("C", b, {1, 0, 0});
    GameObject* e = Make("E", nullptr, {-5, 0, 0});
    // B and C are moved one by one to E, so C is no longer under B afterwards. C stays at world x
    // = 1 + 1 + 1 = 3, which below E at -5 means a local x of 8.
    TransformUtils::TransferChildren(a, e);
    EXPECT_EQ(b->transform()->parent(), e->transform());
    EXPECT_EQ(c->transform()->parent(), e->transform());
    ExpectNear(c->transform()->position(), {3, 0, 0});
    // A null target is reported in the log rather than thrown. The message names the parameter
    // that was null.
    TransformUtils::TransferChildren(a, nullptr);
    EXPECT_TRUE(log.Contains("Error NUL - recieved null Transform-type variable named 'newParent'"));
}

TEST_F(TransformUtilsTest, SwitchParentsSwapsPlacesAndMayTakeTheChildren) {
    GameObject* p1 = Make("P1");
    GameObject* p2 = Make("P2");
    GameObject* x = Make("X", p1);
    GameObject* c1 = Make("c1", x);
    GameObject* y = Make("Y", p2);
    // By default the swap covers the children too: X and Y exchange parents, and c1 passes from X
    // to Y, so the place in the hierarchy keeps its children.
    TransformUtils::SwitchParents(x, y);
    EXPECT_EQ(x->transform()->parent(), p2->transform());
    EXPECT_EQ(y->transform()->parent(), p1->transform());
    EXPECT_EQ(c1->transform()->parent(), y->transform());  // the children went over

    // With false only the two objects trade places again. c1 stays with Y and travels with it to
    // P2.
    TransformUtils::SwitchParents(x, y, false);
    EXPECT_EQ(x->transform()->parent(), p1->transform());
    EXPECT_EQ(y->transform()->parent(), p2->transform());
    EXPECT_EQ(c1->transform()->parent(), y->transform());

    GameObject* sibling = Make("sibling", p2);
    TransformUtils::SwitchParents(y, sibling);  // same parent: nothing happens
    // Y still has a child and the default would have handed it over, so finding c1 in place shows
    // that the call stopped early.
    EXPECT_EQ(c1->transform()->parent(), y->transform());
    // Has to come before the null call below, which is expected to log an error.
    EXPECT_TRUE(log.Entries().empty());
    TransformUtils::SwitchParents(nullptr, y);
    EXPECT_TRUE(log.Contains("Error NUL - recieved null Transform-type variable named 'oldParent'"));
    // Handing the children to their own parent leaves them where they are.
    TransformUtils::TransferChildren(y, y);
    EXPECT_EQ(c1->transform()->parent(), y->transform());
}

TEST_F(TransformUtilsTest, ChildAndTagSearchesBelowAParent) {
    GameObject* root = Make("root");
    GameObject* group = Make("group", root);
    GameObject* gem = Make("Gem", group);
    gem->tag = "Pickup";
    // The gem sits two levels down, so the search is not limited to direct children. It does
    // respect case, as the next line shows.
    EXPECT_EQ(TransformUtils::FindChild(root, "Gem"), gem->transform());
    EXPECT_EQ(TransformUtils::FindChild(root, "gem"), nullptr);
    EXPECT_EQ(TransformUtils::FindChild(nullptr, "Gem"), nullptr);
    EXPECT_FALSE(TransformUtils::GetChildren(nullptr).has_value());

    Transform* found = nullptr;
    // Unlike FindChild, this search ignores case below a parent and so accepts "gEM" for "Gem".
    EXPECT_TRUE(TransformUtils::TryFind(found, "gEM", root));
    EXPECT_EQ(found, gem->transform());
    EXPECT_EQ(TransformUtils::FindChildWithTag("gem", "pickup", root), gem->transform());  // below a parent: any case
    EXPECT_TRUE(TransformUtils::TryFindChildWithTag(found, "GEM", "PICKUP", root));
    EXPECT_EQ(found, gem->transform());
    // The last argument asks for an exact match, so "gem" no longer fits "Gem". The out pointer
    // still held the gem from the success above and has to be cleared by the failure.
    EXPECT_FALSE(TransformUtils::TryFindChildWithTag(found, "gem", "Pickup", root, true));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(TransformUtils::TryFindChildWithTag(found, "Gem", "Pickup", root, true));
    // Ignoring case does not mean matching part of a name: "Ge" is not enough for "Gem".
    EXPECT_FALSE(TransformUtils::TryFindChildWithTag(found, "Ge", "Pickup", root));

    GameObject* loud = Make("LOUD");
    loud->tag = "BELL";
    EXPECT_TRUE(TransformUtils::TryFindWithTag(found, "loud", "bell"));  // the upper-case variants
    EXPECT_EQ(found, loud->transform());
    // A tag search without a parent returns a plain vector, so no match is an empty list here and
    // not a missing value.
    EXPECT_EQ(TransformUtils::FindAllTagged("Pickup"), (std::vector<Transform*>{gem->transform()}));
    EXPECT_TRUE(TransformUtils::FindAllTagged("none").empty());
}

TEST_F(TransformUtilsTest, ConversionsPrefabsAndNumberedEntries) {
    GameObject* object = Make("thing");
    Marker* marker = object->AddComponent<Marker>();
    EXPECT_EQ(TransformUtils::ToTransform(marker), object->transform());
    EXPECT_EQ(TransformUtils::ToTransform(nullptr), nullptr);
    const std::vector<Marker*> markers{marker, nullptr};
    // The null entry stays null at its own position, so index i of the result always belongs to
    // index i of the input.
    const auto transforms = TransformUtils::ToTransforms(&markers);
    ASSERT_TRUE(transforms.has_value());
    EXPECT_EQ(*transforms, (std::vector<Transform*>{object->transform(), nullptr}));
    // The element type is spelled out because a bare null gives the template nothing to deduce it
    // from. A null list gives no value, which differs from an empty list.
    EXPECT_FALSE(TransformUtils::ToTransforms<Marker*>(nullptr).has_value());
    const std::vector<Transform*> list{object->transform()};
    EXPECT_EQ(TransformUtils::ToArray(&list), list);
    EXPECT_FALSE(TransformUtils::ToArray(nullptr).has_value());
    EXPECT_TRUE(TransformUtils::StartsNotWith("Spoke", "Spike"));
    EXPECT_FALSE(TransformUtils::StartsNotWith("Spike2", "Spike"));

    GameObject* prefab = Make("prefab");
    Make("part", prefab);
    // The result is a new transform and not the prefab's own, and the prefab's child is copied
    // with it.
    Transform* instance = TransformUtils::InstantiatePrefab(prefab);
    ASSERT_NE(instance, nullptr);
    EXPECT_NE(instance, prefab->transform());
    EXPECT_EQ(instance->childCount(), 1);
    EXPECT_EQ(game::NumberedTransform(object->transform(), 7).ToString(), "7. thing");
}

TEST_F(TransformUtilsTest, HideAndShowMoveAlongLocalXOnlyOnce) {
    Transform* t = Make("ball", nullptr, {3.5f, 0, 0})->transform();
    // Hiding subtracts 100000 from local x: 3.5 becomes -99996.5. The second call finds the object
    // already hidden and must not subtract again.
    TransformUtils::Hide(t);
    TransformUtils::Hide(t);
    // Exact comparison works because floats of this size are 1/128 apart and 3.5 fits that grid. A
    // start such as 0.1 would be rounded on the way out and would not come back unchanged.
    EXPECT_EQ(t->localPosition().x, -99996.5f);
    TransformUtils::Show(t);
    TransformUtils::Show(t);
    EXPECT_EQ(t->localPosition().x, 3.5f);
    // Whether an object counts as hidden is read from its position: this one never went through
    // Hide, yet Show adds the full 100000 and brings it to 40000.
    t->SetLocalPosition({-60000, 0, 0});
    // The list form has to step over null entries.
    TransformUtils::Show(std::vector<Transform*>{t, nullptr});
    EXPECT_EQ(t->localPosition().x, 40000.0f);
}

TEST_F(TransformUtilsTest, PrefixSearchSortsByTheNumberAfterThePrefix) {
    GameObject* parent = Make("Holder");
    for (const char* name : {"Spike2", "Spike10", "Spike", "Spike1", "Spike 7", "Spike-3", "Other"}) {
        Make(name, parent);
    }
    // The rest after the prefix is compared as a number: -3, 1, 2, 7, 10. As text, "10" would come
    // before "2". The space before 7 is accepted, and "Spike", which has no number, goes last.
    EXPECT_EQ(Names(TransformUtils::FindAll("Spike", parent, true)),
              (std::vector<std::string>{"Spike-3", "Spike1", "Spike2", "Spike 7", "Spike10", "Spike"}));
    // Without sorting the names come in the order in which the children were added.
    EXPECT_EQ(Names(TransformUtils::FindAll("Spike", parent)),
              (std::vector<std::string>{"Spike2", "Spike10", "Spike", "Spike1", "Spike 7", "Spike-3"}));
    // The object passed in is itself a candidate, so a prefix that fits only its own name still
    // finds something.
    EXPECT_EQ(Names(TransformUtils::FindAll("Hold", parent)), (std::vector<std::string>{"Holder"}));
    GameObject* tiles = Make("Tiles");
    // Apart from "Tile0" these names all read as the number 1 in different spellings, which makes
    // them ties that a sort without a stable order could shuffle. The parent "Tiles" matches the
    // prefix too, but "s" is no number, so it ends up last.
    for (const char* name : {"Tile1", "Tile01", "Tile0", "Tile+1", "Tile 1"}) {
        Make(name, tiles);
    }
    // Equal numbers keep their search order.
    EXPECT_EQ(Names(TransformUtils::FindAll("Tile", tiles, true)),
              (std::vector<std::string>{"Tile0", "Tile1", "Tile01", "Tile+1", "Tile 1", "Tiles"}));
    // A null parent gives no value and a log entry, where a search that merely finds nothing would
    // log no such error.
    EXPECT_FALSE(TransformUtils::FindAll("Spike", nullptr).has_value());
    EXPECT_TRUE(log.Contains("TFUT: ERROR: Null transform passed to FindAll"));
}

// The search into kept storage finds what FindAll finds, in the same order, and empties what
// it is given first.
TEST_F(TransformUtilsTest, SearchIntoKeptStorageFindsWhatFindAllFinds) {
    GameObject* parent = Make("Holder");
    // The names include a duplicate, one without a number and one whose rest is not a number, so
    // the two searches have to agree on the awkward sorting cases as well.
    for (const char* name : {"part3", "part1", "Other", "part", "part1", "partx"}) {
        Make(name, parent);
    }
    // The inner call makes "group" first, so this part sits two levels below Holder and "part0"
    // three.
    GameObject* nested = Make("part2", Make("group", parent));
    Make("part0", nested);
    Make("part9", parent)->SetActive(false);  // an inactive part is not searched
    // Starts with an entry that the prefix "part" does not match, so a search that only appended
    // would leave it in front and fail the first comparison.
    std::vector<Transform*> found{parent->transform()};
    for (const char* prefix : {"part", "Other", "none", "Holder"}) {
        for (bool sorted : {false, true}) {
            // The same vector is used for each prefix and both orders, so each call also has to
            // drop the results of the one before. "none" must leave it empty, and "Holder" must
            // find the parent itself.
            TransformUtils::FindAllInto(prefix, parent->transform(), sorted, found);
            const auto expected = TransformUtils::FindAll(prefix, parent, sorted);
            // For a prefix without matches this holds whether FindAll reports an empty list or no
            // value, because Names turns both into an empty list.
            EXPECT_EQ(Names(expected), Names(found)) << prefix << (sorted ? " sorted" : "");
        }
    }
    GameObject* tiles = Make("Tiles");
    for (const char* name : {"Tile1", "Tile01", "Tile0", "Tile+1", "Tile 1"}) {
        Make(name, tiles);
    }
    TransformUtils::FindAllInto("Tile", tiles->transform(), true, found);
    EXPECT_EQ(Names(TransformUtils::FindAll("Tile", tiles, true)), Names(found));  // ties in search order
    // A null parent still empties the vector, which held the tiles until now, so a caller cannot
    // mistake old results for new ones.
    TransformUtils::FindAllInto("part", nullptr, false, found);
    EXPECT_TRUE(found.empty());
}

namespace {

// What the hook hears while a test holds it.
struct HeardLookups {
    // One reported miss. The text is copied into a string because the hook receives only a view,
    // whose characters need not outlive the call. The transform is kept as a bare pointer and
    // compared by identity, not by name or position.
    struct Miss {
        TransformUtils::LookupKind kind;
        std::string what;
        const Transform* at;
        // Compares kind, text and transform together, which lets whole lists of misses be checked
        // with one EXPECT_EQ.
        bool operator==(const Miss&) const = default;
    };
    // Installs a lambda that holds this object's address, so the recorder must stay where it was
    // built: a copy would not receive reports, and its destruction would clear the hook. There is
    // one hook for the whole program, so a second recorder would take it over from the first.
    HeardLookups() {
        TransformUtils::LookupMissed = [this](TransformUtils::LookupKind kind, std::string_view what,
                                              const Transform* at) { heard.push_back({kind, std::string(what), at}); };
    }
    // Clears the hook so that it does not keep the address of a dead recorder. Without this a miss
    // in a later test would write into freed stack memory.
    ~HeardLookups() { TransformUtils::LookupMissed = nullptr; }
    // Grows in the order the misses happen. Tests empty it themselves before a new round of
    // checks.
    std::vector<Miss> heard;
};

}  // namespace

TEST_F(TransformUtilsTest, PathLookupsAreExactAndTellTheHookOfEachMiss) {
    GameObject* root = Make("root");
    GameObject* node = Make("Scenode", root);
    GameObject* shield = Make("HuDunBall", node);
    shield->SetActive(false);  // a path reaches switched-off parts too
    HeardLookups lookups;
    using Kind = TransformUtils::LookupKind;
    struct Case {
        const char* path;
        GameObject* expected;
    };
    // Leading, doubled and trailing slashes are ignored, but each name has to match fully and in
    // the same case. A path starts at a direct child, so "HuDunBall" alone is not found although
    // it exists one level deeper, and an empty path finds nothing.
    for (const Case& c : {Case{"Scenode/HuDunBall", shield}, Case{"Scenode", node}, Case{"/Scenode//HuDunBall/", shield},
                          Case{"scenode/HuDunBall", nullptr}, Case{"HuDunBall", nullptr}, Case{"Scenode/Hu", nullptr},
                          Case{"", nullptr}}) {
        // Each row is judged on its own reports, so those of earlier rows must be gone.
        lookups.heard.clear();
        Transform* found = TransformUtils::FindPath(root, c.path);
        EXPECT_EQ(found, c.expected != nullptr ? c.expected->transform() : nullptr) << c.path;
        // The engine's own path search serves as a second reference: the helper may add the
        // report, but not a different answer.
        EXPECT_EQ(found, root->transform()->Find(c.path)) << c.path;
        // A hit must report nothing. A miss must be reported exactly once, with the path as the
        // caller wrote it and the transform the search began at.
        const std::vector<HeardLookups::Miss> told =
            c.expected != nullptr ? std::vector<HeardLookups::Miss>{}
                                  : std::vector<HeardLookups::Miss>{{Kind::ChildPath, c.path, root->transform()}};
        EXPECT_EQ(lookups.heard, told) << c.path;
    }
    lookups.heard.clear();
    EXPECT_EQ(TransformUtils::FindPath(nullptr, "Scenode"), nullptr);  // no object: nothing to tell
    EXPECT_EQ(TransformUtils::FindPath(shield, "Scenode"), nullptr);
    EXPECT_EQ(TransformUtils::Find("gone", root), nullptr);  // a name search says its kind
    // Three calls failed but only two are listed: the one without a start object is left out. Each
    // report carries the object its own search started from.
    EXPECT_EQ(lookups.heard, (std::vector<HeardLookups::Miss>{{Kind::ChildPath, "Scenode", shield->transform()},
                                                               {Kind::ChildName, "gone", root->transform()}}));
}

TEST_F(TransformUtilsTest, ComponentLookupsAnswerTheEnginesFindAndTellAMissWithItsType) {
    GameObject* root = Make("root");
    GameObject* hidden = Make("hidden", root);
    hidden->SetActive(false);
    Marker* marker = hidden->AddComponent<Marker>();
    HeardLookups lookups;
    using Kind = TransformUtils::LookupKind;
    // Asking the object itself works although it is inactive. Activity only matters for the search
    // through children.
    EXPECT_EQ(TransformUtils::Component<Marker>(hidden), marker);
    EXPECT_EQ(TransformUtils::Component<Marker>(marker), marker);  // through a component of the object
    // The second argument lets the search enter inactive objects; without it the same call misses
    // further down.
    EXPECT_EQ(TransformUtils::ComponentInChildren<Marker>(root, true), marker);
    EXPECT_EQ(TransformUtils::Component<Marker>(nullptr), nullptr);
    // Neither the three hits nor the call on null may have reported anything by now.
    EXPECT_TRUE(lookups.heard.empty());

    EXPECT_EQ(TransformUtils::Component<Marker>(root), nullptr);
    EXPECT_EQ(TransformUtils::ComponentInChildren<Marker>(root), nullptr);  // below an inactive part
    // Goes to the engine directly, so it confirms the expected miss without adding a third report.
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    // The text of a type name is up to the compiler, so it is computed here the same way instead
    // of being written out.
    const std::string type = typeid(Marker).name();
    // Both calls report the same kind and the same object, so the hook does not tell a direct
    // lookup from one through the children.
    EXPECT_EQ(lookups.heard, (std::vector<HeardLookups::Miss>{{Kind::Component, type, root->transform()},
                                                               {Kind::Component, type, root->transform()}}));
}

TEST_F(TransformUtilsTest, StartsWithGivesTheRemainderEvenWithoutAMatch) {
    // Starts with a value so that a call which leaves the remainder untouched is noticed.
    std::optional<std::string> rest = "x";
    EXPECT_TRUE(TransformUtils::StartsWith("Spike", "Spike", rest));
    // When nothing follows the prefix the remainder has no value; it is not an empty string.
    EXPECT_FALSE(rest.has_value());
    // The remainder is cut by the length of the prefix, whether or not the text matched: "Spoke3"
    // without its first five characters is "3".
    EXPECT_FALSE(TransformUtils::StartsWith("Spoke3", "Spike", rest));
    EXPECT_EQ(rest, "3");
    // A text shorter than the prefix has no remainder, and the "3" from the call above must be
    // cleared.
    EXPECT_TRUE(TransformUtils::StartsNotWith("", "Spike", rest));
    EXPECT_FALSE(rest.has_value());
}

TEST_F(TransformUtilsTest, FindIgnoresCaseBelowAParentAndTriesCasesWithout) {
    GameObject* parent = Make("root");
    GameObject* upper = Make("BALL", parent);
    // Below a parent the comparison ignores case, so "BALL" answers to "Ball".
    EXPECT_EQ(TransformUtils::Find("Ball", parent), upper->transform());
    EXPECT_EQ(TransformUtils::Find("Ball"), upper->transform());  // no "Ball", no "ball": "BALL"
    // Once an object with the exact spelling exists it wins over the upper-case one, although it
    // was created later.
    GameObject* exact = Make("Ball");
    EXPECT_EQ(TransformUtils::Find("Ball"), exact->transform());
    Transform* found = parent->transform();
    // Nothing lies below the upper-case ball that could match. The out pointer was set to another
    // transform beforehand to show that a failed search clears it.
    EXPECT_FALSE(TransformUtils::TryFind(found, "Ball", upper));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(log.Contains("Woo"));
}

TEST_F(TransformUtilsTest, TagSearchTriesCaseVariantsUnlessExactIsAsked) {
    GameObject* object = Make("coin");
    object->tag = "pickup";
    Transform* found = nullptr;
    // The name and the tag are both given in capitals while the object has both in lower case, so
    // each has to be tried in another case.
    EXPECT_TRUE(TransformUtils::TryFindWithTag(found, "COIN", "PICKUP"));
    EXPECT_EQ(found, object->transform());
    EXPECT_FALSE(TransformUtils::TryFindWithTag(found, "COIN", "PICKUP", true));
    // This form, unlike TryFindWithTag, does not vary the name: the tag is right, but "COIN" does
    // not find "coin".
    EXPECT_EQ(TransformUtils::FindWithTag("COIN", "pickup"), nullptr);
    EXPECT_EQ(TransformUtils::FindWithTag("coin", "pickup"), object->transform());
}

TEST_F(TransformUtilsTest, DuplicateCopiesBesideTheSource) {
    GameObject* parent = Make("parent", nullptr, {10, 0, 0});
    GameObject* source = Make("source", parent, {1, 2, 3});
    source->transform()->SetLocalScale({2, 2, 2});
    Make("part", source);
    // The copy becomes a sibling of the source with the new name, the same world position (11, 2,
    // 3), the same local scale and its own copy of the child.
    GameObject* copy = TransformUtils::Duplicate(source, "copy");
    EXPECT_EQ(copy->name, "copy");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    ExpectNear(copy->transform()->position(), source->transform()->position());
    ExpectNear(copy->transform()->localScale(), {2, 2, 2});
    EXPECT_EQ(copy->transform()->childCount(), 1);
    // The transform overload does the same work but hands back a transform, so the new name has to
    // be read through its object.
    Transform* second = TransformUtils::Duplicate(source->transform(), "second");
    EXPECT_EQ(second->gameObject()->name, "second");
    EXPECT_EQ(second->parent(), parent->transform());
    ExpectNear(second->position(), source->transform()->position());
    // A null source throws instead of giving back null, so callers need not check the result but
    // must check the input.
    EXPECT_THROW(TransformUtils::Duplicate(static_cast<GameObject*>(nullptr), "none"), engine::NullReferenceException);
}

// ---- look-at, placement and distances ----

TEST_F(TransformUtilsTest, PointInFrontFollowsYawAndPitch) {
    // With a yaw of 90 the forward direction is +x, so a distance of 2 from the origin gives (2,
    // 0, 0).
    ExpectNear(TransformUtils::GetPositionBefore(Vector3::zero(), {0, 90, 0}, 2.0f), {2, 0, 0});
    // The distance counts along the ground and the pitch only adds height: z stays 2 and y drops
    // by 2. A point at a straight-line distance of 2 would be about (0, -1.41, 1.41).
    ExpectNear(TransformUtils::GetPositionBefore(Vector3::zero(), {45, 0, 0}, 2.0f), {0, -2, 2});
}

TEST_F(TransformUtilsTest, LookAtAnglesStayInTheFrontHalf) {
    struct Case {
        Vector3 to;
        float weight;
        Vector3 angles;
    };
    // A point behind, (1, 0, -1), gives the same yaw of 45 as its mirror image in front. The last
    // row shows that the weight blends the points and not the angles: halfway between (0, 0, 10)
    // and (10, 0, 10) is (5, 0, 10), seen at about 26.6 degrees, not at half of 45.
    const Case cases[] = {
        {{1, 0, 1}, 1.0f, {0, 45, 0}},
        {{1, 0, -1}, 1.0f, {0, 45, 0}},
        {{0, 1, 1}, 1.0f, {-45, 0, 0}},
        {{10, 0, 10}, 0.5f, {0, TransformUtils::GetLookAt(Vector3::zero(), {}, {5, 0, 10}, 1.0f).y, 0}},
    };
    for (const Case& c : cases) {
        ExpectNear(TransformUtils::GetLookAt(Vector3::zero(), {0, 0, 10}, c.to, c.weight), c.angles, 1e-3f);
    }
    EXPECT_FLOAT_EQ(TransformUtils::GetLookAtAngle(1, 0), -90.0f);
    EXPECT_FLOAT_EQ(TransformUtils::GetLookAtAngle(-1, 0), 90.0f);
    // With no direction at all the function still returns a defined angle, 90, the same as for
    // (-1, 0).
    EXPECT_FLOAT_EQ(TransformUtils::GetLookAtAngle(0, 0), 90.0f);
    // Results are not wrapped to one half-turn: 225 is the same direction as -135, but this check
    // would not accept the other spelling.
    EXPECT_FLOAT_EQ(TransformUtils::GetLookAtAngle(1, 1), 225.0f);
    EXPECT_FLOAT_EQ(TransformUtils::GetLookAtAngle(1, -1), -45.0f);
}

TEST_F(TransformUtilsTest, PlacementInFrontUsesTheTargetsOrTheFacersAngles) {
    Transform* target = Make("target", nullptr, {1, 0, 0})->transform();
    target->SetEulerAngles({0, 90, 0});
    Transform* facer = Make("facer")->transform();
    // The target stands at x = 1 and faces +x, so 2 in front of it is x = 3. The next line shows
    // that the distance defaults to 1.
    ExpectNear(TransformUtils::GetPositionBefore(target, 2.0f), {3, 0, 0});
    ExpectNear(TransformUtils::GetPositionBefore(target), {2, 0, 0});
    // With a facer, the point still starts at the target but goes along the facer's direction. The
    // facer is not turned, so the 2 goes to z.
    ExpectNear(TransformUtils::GetPositionBefore(target, facer, 2.0f), {1, 0, 2});

    GameObject* subject = Make("subject", nullptr, {9, 9, 9});
    Marker* subjectMarker = subject->AddComponent<Marker>();
    Marker* targetMarker = target->gameObject()->AddComponent<Marker>();
    TransformUtils::PositionBefore(subject->transform(), target, 2.0f);
    ExpectNear(subject->transform()->position(), {3, 0, 0});
    TransformUtils::PositionBefore(subjectMarker, targetMarker);
    ExpectNear(subject->transform()->position(), {2, 0, 0});
    // If either end is missing the subject stays where it is, at the (2, 0, 0) from the call
    // above.
    TransformUtils::PositionBefore(subjectMarker, nullptr, 5.0f);
    TransformUtils::PositionBefore(nullptr, targetMarker, 5.0f);
    ExpectNear(subject->transform()->position(), {2, 0, 0});
}

TEST_F(TransformUtilsTest, LookingTurnsTheLookerTowardTheBlendedPoint) {
    Transform* looker = Make("eye")->transform();
    Transform* target = Make("target", nullptr, {1, 0, 1})->transform();
    TransformUtils::LookAt(looker, target);
    ExpectNear(looker->eulerAngles(), {0, 45, 0}, 1e-3f);
    EXPECT_EQ(looker->parent(), nullptr);  // full weight needs no parent
    ExpectNear(TransformUtils::GetLookAt(looker, target), {0, 45, 0}, 1e-3f);

    Transform* from = Make("from", nullptr, {0, 0, 10})->transform();
    Transform* to = Make("to", nullptr, {10, 0, 10})->transform();
    // Worked out through the helper for the midpoint of the two targets at full weight, so the
    // blended look below can be compared with it.
    const float halfway = TransformUtils::GetLookAt(Vector3::zero(), {}, {5, 0, 10}, 1.0f).y;
    TransformUtils::LookFromTo(looker, from, to, 0.5f);
    EXPECT_NEAR(looker->eulerAngles().y, halfway, 1e-3f);
    TransformUtils::LookFromTo(looker, from, Vector3(0, 10, 10), 0.0f);  // weight 0: the from point
    EXPECT_NEAR(looker->eulerAngles().y, 0.0f, 1e-3f);
    // At weight 1 only the second point counts, and (10, 0, 10) seen from the origin is at 45. The
    // calls with a missing end must leave exactly this angle in place.
    TransformUtils::LookFromTo(looker, Vector3(0, 0, 10), to, 1.0f);
    EXPECT_NEAR(looker->eulerAngles().y, 45.0f, 1e-3f);

    // An absent end leaves the looker as it is.
    TransformUtils::LookFromTo(looker, nullptr, to, 0.5f);
    // The cast says that the missing end is a transform and not a point, as the forms accept
    // either for each end.
    TransformUtils::LookFromTo(looker, from, static_cast<Transform*>(nullptr), 0.5f);
    TransformUtils::LookFromTo(looker, nullptr, Vector3(0, 0, 10), 0.5f);
    TransformUtils::LookFromTo(looker, Vector3(0, 0, 10), static_cast<Transform*>(nullptr), 0.5f);
    TransformUtils::LookAt(looker, nullptr, 0.5f);
    EXPECT_NEAR(looker->eulerAngles().y, 45.0f, 1e-3f);
    // A partial LookAt normally gives the looker a parent, so this shows that it stops at a null
    // target before making one. The earlier LookFromTo at half weight made none either.
    EXPECT_EQ(looker->parent(), nullptr);
}

TEST_F(TransformUtilsTest, TurnAwayFromATargetIsTheAngleDifference) {
    Transform* looker = Make("eye")->transform();
    looker->SetEulerAngles({0, 30, 0});
    Transform* target = Make("target", nullptr, {1, 0, 1})->transform();
    // The result is the looker's own angle minus the angle needed to face the target: 30 - 45 =
    // -15 on yaw.
    const Vector2 away = TransformUtils::GetLookAtXY(looker, target);
    EXPECT_NEAR(away.x, 0.0f, 1e-3f);
    EXPECT_NEAR(away.y, -15.0f, 1e-3f);
    // The size of the same turn without its sign, so -15 becomes 15. That leaves -1 free to mean
    // that one end is missing, while the two-axis form answers zero in that case.
    EXPECT_NEAR(TransformUtils::GetLookAtDegrees(looker, target), 15.0f, 1e-3f);
    EXPECT_EQ(TransformUtils::GetLookAtXY(looker, nullptr).y, 0.0f);
    EXPECT_EQ(TransformUtils::GetLookAtDegrees(nullptr, target), -1.0f);
}

TEST_F(TransformUtilsTest, RotationAboutACentreObjectAndEveryDistanceForm) {
    Transform* centre = Make("centre", nullptr, {1, 1, 0})->transform();
    Transform* a = Make("a", nullptr, {2, 1, 5})->transform();
    // Seen from the centre (1, 1) the point lies at (1, 0). A quarter turn makes that (0, 1), so
    // it lands on (1, 2), and z keeps its 5.
    TransformUtils::RotateAroundXY(a, centre, 90.0f);
    ExpectNear(a->position(), {1, 2, 5});
    TransformUtils::RotateAroundXY(a, nullptr, 90.0f);
    TransformUtils::RotateAroundXY(nullptr, 0.0f, 0.0f, 90.0f);
    ExpectNear(a->position(), {1, 2, 5});

    // The two points differ by 3, 4 and 12, so each axis can be recognised in the results below.
    Transform* first = Make("first", nullptr, {1, 2, 3})->transform();
    Transform* second = Make("second", nullptr, {4, 6, 15})->transform();
    EXPECT_FLOAT_EQ(TransformUtils::DistanceY(first, second), 4.0f);
    // With false the result keeps its sign as first minus second: 2 - 6 = -4.
    EXPECT_FLOAT_EQ(TransformUtils::DistanceY(first, second, false), -4.0f);
    EXPECT_FLOAT_EQ(TransformUtils::DistanceY(first, nullptr), -1.0f);
    EXPECT_FLOAT_EQ(TransformUtils::DistanceZ(first, second), 12.0f);
    EXPECT_FLOAT_EQ(TransformUtils::DistanceZ(first, second, false, true), -12.0f);
    // A missing end gives -1 in the signed form as well. Absolute results can never be -1, but a
    // signed difference can, so only there is the value ambiguous.
    EXPECT_FLOAT_EQ(TransformUtils::DistanceZ(nullptr, second, false), -1.0f);
    EXPECT_FLOAT_EQ(TransformUtils::DistanceX(first, second, false, true), -3.0f);
    // Built from the two named axes only: 3 * 3 + 12 * 12 = 153. The y and z pair below gives 16 +
    // 144 = 160.
    EXPECT_FLOAT_EQ(TransformUtils::DistanceXZ(first, second), std::sqrt(153.0f));
    EXPECT_FLOAT_EQ(TransformUtils::DistanceYZ(first, second), std::sqrt(160.0f));
    // The two-axis distances answer 0 for a missing end, not the -1 of the one-axis forms.
    EXPECT_FLOAT_EQ(TransformUtils::DistanceYZ(nullptr, second), 0.0f);
    // Returns the axes side by side instead of combining them; an axis outside the name stays 0.
    ExpectNear(TransformUtils::DistanceXandY(first, second), {3, 4, 0});
    ExpectNear(TransformUtils::DistanceYandZ(first, second), {0, 4, 12});
    // The ends are swapped compared with the lines above and the values are still positive, so
    // these forms give absolute differences.
    ExpectNear(TransformUtils::DistanceXYandZ(second, first), {3, 4, 12});
    ExpectNear(TransformUtils::DistanceXYandZ(first, nullptr), {0, 0, 0});
    ExpectNear(TransformUtils::GetDistances(first, second, false, false, true, true), {0, 0, 12});
}

TEST_F(TransformUtilsTest, RelativeToCornerThroughAComponent) {
    // Width over height is 1080 / 1920 = 0.5625, the ratio that the factors below are worked out
    // from.
    engine::Screen::SetResolution(1080, 1920);
    GameObject* button = Make("button", nullptr, {2, 1, 0});
    Marker* marker = button->AddComponent<Marker>();
    // The factor is the screen's ratio over the given one, 0.5625 / 0.28125 = 2, so x goes from 2
    // to 4. Each later call scales the current x again: another 2 gives 8, then 0.5625 / 1.125 =
    // 0.5 brings it back to 4.
    TransformUtils::SetRelativeToCorner(marker, 0.28125f);
    EXPECT_FLOAT_EQ(button->transform()->localPosition().x, 4.0f);
    TransformUtils::SetRelativeToCorner(marker, 0.28125f, false);
    EXPECT_FLOAT_EQ(button->transform()->localPosition().x, 8.0f);
    TransformUtils::SetRelativeToCorner(marker, 1.125f, true);
    EXPECT_FLOAT_EQ(button->transform()->localPosition().x, 4.0f);
    TransformUtils::SetRelativeToCorner(static_cast<engine::Component*>(nullptr), 0.28125f);
    TransformUtils::SetRelativeToCorner(static_cast<engine::Component*>(nullptr), 0.28125f, false);
    EXPECT_FLOAT_EQ(button->transform()->localPosition().x, 4.0f);
    // The resolution is global, so it must not leak into the next test. Failed EXPECT checks do
    // not skip this line, but an exception would.
    engine::Screen::ResetForTests();
}

TEST_F(TransformUtilsTest, PartialLookAtMakesOneParentAtTheLookersPlace) {
    GameObject* looker = Make("eye", nullptr, {1, 2, 3});
    GameObject* target = Make("target", nullptr, {5, 2, 9});
    // At a weight below 1 the looker is placed under a new object named after it. That object is
    // made at the looker's own position, so the looker does not move in the world.
    TransformUtils::LookAt(looker->transform(), target->transform(), 0.5f);
    Transform* holder = looker->transform()->parent();
    // Fatal, because the checks after it dereference the holder.
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject()->name, "eye's Parent");
    ExpectNear(holder->position(), {1, 2, 3});
    ExpectNear(looker->transform()->position(), {1, 2, 3});
    TransformUtils::LookAt(looker->transform(), target->transform(), 0.5f);
    // A second call has to reuse the holder; otherwise repeated calls would nest the looker one
    // level deeper each time.
    EXPECT_EQ(looker->transform()->parent(), holder);
}

TEST_F(TransformUtilsTest, RotationAboutACentreAndDistances) {
    GameObject* a = Make("a", nullptr, {1, 0, 5});
    // The centre is the origin here, so (1, 0) turned by 90 degrees becomes (0, 1). A turn by 0
    // afterwards must leave that as it is.
    TransformUtils::RotateAroundXY(a->transform(), 0.0f, 0.0f, 90.0f);
    ExpectNear(a->transform()->position(), {0, 1, 5});
    TransformUtils::RotateAroundXY(a->transform(), 0.0f, 0.0f, 0.0f);
    ExpectNear(a->transform()->position(), {0, 1, 5});

    Transform* three = Make("three", nullptr, {3, 0, 0})->transform();
    Transform* five = Make("five", nullptr, {5, 4, 0})->transform();
    EXPECT_FLOAT_EQ(TransformUtils::DistanceX(three, five), 2.0f);
    EXPECT_FLOAT_EQ(TransformUtils::DistanceX(three, five, false), -2.0f);
    EXPECT_FLOAT_EQ(TransformUtils::DistanceX(three, nullptr), -1.0f);
    EXPECT_FLOAT_EQ(TransformUtils::DistanceXY(three, nullptr), 0.0f);
    EXPECT_FLOAT_EQ(TransformUtils::DistanceXY(three, five), std::sqrt(20.0f));
    // The points also differ by 4 on y. That axis is not in the name, so it must show as 0.
    ExpectNear(TransformUtils::DistanceXandZ(three, five), {2, 0, 0});
}

TEST_F(TransformUtilsTest, RelativeToCornerScalesLocalXByTheScreenRatio) {
    engine::Screen::SetResolution(1080, 1920);
    Transform* t = Make("button", nullptr, {2, 1, 0})->transform();
    // The given ratio equals the screen's, so the factor is 1 and x stays at 2.
    TransformUtils::SetRelativeToCorner(t, 0.5625f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
    TransformUtils::SetRelativeToCorner(t, 0.28125f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    TransformUtils::SetRelativeToCorner(t, 0.0f);  // no ratio: left where it is
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    // A height of zero offers no ratio to divide by, so the call must leave x at 4 and not write
    // an infinite or undefined value.
    engine::Screen::SetResolution(1080, 0);
    TransformUtils::SetRelativeToCorner(t, 0.5625f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    engine::Screen::ResetForTests();
}
