/*
 * Checks the transform hierarchy: conversion between local and world poses, sibling order, path
 * lookup and activation. Poses are mostly compared with a small tolerance, while rotations are
 * compared by the angle between them. The last part recomputes world values from the local ones up
 * the parent chain and demands exact equality with what the transform reports. It does so after
 * each of a series of changes, so a kept world value that was not refreshed shows up at once.
 */
#include "engine/scene/Transform.h"

#include <gtest/gtest.h>

#include "engine/runtime/Exceptions.h"
#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Compares each component by itself, so a failure names the axis that is off.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

using TransformTest = EngineTest;

// Under a parent scaled by 2 the child's local scale must be halved to keep its world scale: {1,
// 3, 0.5} becomes {0.5, 1.5, 0.25}.
TEST_F(TransformTest, SetParentKeepsTheWorldPoseUnderARotatedAndScaledParent) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, -5});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 30));
    // The scale is uniform on purpose of the check: an uneven scale above a rotated child would
    // shear it, and no local scale could then restore the old world shape.
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetPosition({1, 2, 3});
    child->transform()->SetRotation(Quaternion::Euler(15, 25, 35));
    child->transform()->SetLocalScale({1, 3, 0.5f});

    child->transform()->SetParent(parent->transform());

    ExpectNear({1, 2, 3}, child->transform()->position());
    // The angle is used because a quaternion and its negative describe the same rotation, so
    // comparing components could fail for equal poses.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(15, 25, 35), child->transform()->rotation()), 0.01f);
    ExpectNear({1, 3, 0.5f}, child->transform()->lossyScale());
    ExpectNear({0.5f, 1.5f, 0.25f}, child->transform()->localScale());
    EXPECT_EQ(parent->transform(), child->transform()->parent());

    // Moving the parent carries the child along.
    parent->transform()->Translate({0, 1, 0}, Space::World);
    ExpectNear({1, 3, 3}, child->transform()->position());

    // Back to the root: still the same world pose.
    Vector3 before = child->transform()->position();
    child->transform()->SetParent(nullptr);
    ExpectNear(before, child->transform()->position());
    // Without a parent the local scale is the world scale again.
    ExpectNear({1, 3, 0.5f}, child->transform()->localScale());
}

TEST_F(TransformTest, SetParentWithoutWorldPositionStaysKeepsTheLocalPose) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* child = GameObject::Create("child");
    child->transform()->SetLocalPosition({1, 0, 0});
    // With false the local values stay as they are and the world pose changes: 10 + 2 * 1 = 12 on
    // x.
    child->transform()->SetParent(parent->transform(), false);
    ExpectNear({1, 0, 0}, child->transform()->localPosition());
    ExpectNear({12, 0, 0}, child->transform()->position());
}

TEST_F(TransformTest, PointsAndDirectionsConvertBothWays) {
    GameObject* go = GameObject::Create("a");
    Transform* t = go->transform();
    t->SetPosition({1, 2, 3});
    t->SetRotation(Quaternion::Euler(0, 90, 0));
    t->SetLocalScale({2, 2, 2});
    // The point is scaled to {0, 0, 2}, turned about y so that +z becomes +x, and then moved by
    // {1, 2, 3}, which gives {3, 2, 3}.
    ExpectNear({1 + 2, 2, 3}, t->TransformPoint({0, 0, 1}));
    ExpectNear({5, 6, 7}, t->InverseTransformPoint(t->TransformPoint({5, 6, 7})));
    // Directions are only turned; neither the scale of 2 nor the position enters, so the length
    // stays 1.
    ExpectNear({1, 0, 0}, t->TransformDirection(Vector3::forward()));
    ExpectNear({1, 0, 0}, t->forward());
    ExpectNear({0, 0, -1}, t->right());
    t->Translate({0, 0, 1});  // along its own forward
    // The step is one world unit, from x = 1 to x = 2: the object's own scale doesn't stretch it.
    ExpectNear({2, 2, 3}, t->position());
    // The target lies straight along +z from {2, 2, 3}, so this also undoes the earlier turn, and
    // the next Rotate starts from zero.
    t->LookAt(Vector3(2, 2, 10));
    ExpectNear({0, 0, 1}, t->forward());
    t->Rotate(0, 90, 0);
    EXPECT_NEAR(90.0f, t->eulerAngles().y, 1e-3f);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndFindFollowsExactNames) {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(root->transform());
    c->transform()->SetParent(a->transform());
    // An inactive child still counts as a child and is found by name; only the walk at the end may
    // leave it out.
    b->SetActive(false);

    EXPECT_EQ(2, root->transform()->childCount());
    EXPECT_EQ(b->transform(), root->transform()->GetChild(1));
    EXPECT_THROW(root->transform()->GetChild(2), IndexOutOfRangeException);
    EXPECT_EQ(c->transform(), root->transform()->Find("a/c"));
    EXPECT_EQ(b->transform(), root->transform()->Find("b")) << "inactive children are found";
    EXPECT_EQ(nullptr, root->transform()->Find("A/c"));
    EXPECT_EQ(nullptr, root->transform()->Find("c")) << "only direct children per segment";

    // Moving b to the front shifts a from index 0 to 1.
    b->transform()->SetSiblingIndex(0);
    EXPECT_EQ(0, b->transform()->GetSiblingIndex());
    EXPECT_EQ(1, a->transform()->GetSiblingIndex());

    auto names = [](const std::vector<Transform*>& list) {
        std::string out;
        for (Transform* t : list) {
            out += t->gameObject()->name + " ";
        }
        return out;
    };
    // The walk goes depth first with a parent before its children, so c comes right after a.
    EXPECT_EQ("root b a c ", names(root->transform()->Walk(true)));
    // With false an inactive object is skipped, here b.
    EXPECT_EQ("root a c ", names(root->transform()->Walk(false)));
}

TEST_F(TransformTest, RootsKeepTheirSceneOrderAndSiblingsMoveWithinIt) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    // Asks the scene anew on every call, so each check sees the current order.
    auto rootNames = [] {
        std::string out;
        for (GameObject* go : SceneManager::GetActiveScene().GetRootGameObjects()) {
            out += go->name + " ";
        }
        return out;
    };
    EXPECT_EQ("a b c ", rootNames());
    // For an object without a parent the sibling index is its place among the scene's roots.
    EXPECT_EQ(2, c->transform()->GetSiblingIndex());
    c->transform()->SetSiblingIndex(0);
    EXPECT_EQ("c a b ", rootNames());
    EXPECT_EQ(1, a->transform()->GetSiblingIndex());
    c->transform()->SetAsLastSibling();
    EXPECT_EQ("a b c ", rootNames());
    a->transform()->SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ("b c a ", rootNames());

    GameObject* x = GameObject::Create("x");
    GameObject* y = GameObject::Create("y");
    x->transform()->SetParent(a->transform());
    y->transform()->SetParent(a->transform());
    // Children follow the same ordering rules as roots: x moves behind y and so gets index 1.
    x->transform()->SetAsLastSibling();
    EXPECT_EQ(y->transform(), a->transform()->GetChild(0));
    EXPECT_EQ(1, x->transform()->GetSiblingIndex());
    // A negative index is clamped to the front, just as one past the end is clamped to the back.
    x->transform()->SetSiblingIndex(-5);
    EXPECT_EQ(0, x->transform()->GetSiblingIndex());
    EXPECT_EQ(a->transform(), y->transform()->root());
    // An object without a parent is its own root.
    EXPECT_EQ(b->transform(), b->transform()->root());

    // empty segments are skipped; an empty path names no child
    GameObject* z = GameObject::Create("z");
    z->transform()->SetParent(x->transform());
    EXPECT_EQ(z->transform(), a->transform()->Find("x//z"));
    EXPECT_EQ(z->transform(), a->transform()->Find("/x/z/"));
    EXPECT_EQ(nullptr, a->transform()->Find(""));
    EXPECT_EQ(nullptr, a->transform()->Find("//"));
}

TEST_F(TransformTest, WorldSpaceTurnsAndConversionsUnderARotatedParent) {
    Transform* parent = GameObject::Create("parent")->transform();
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("child")->transform();
    child->SetParent(parent, false);

    // Both values are in world space. The parent's turn and scale have to be taken out before they
    // are stored as local values, or the child would end up elsewhere.
    child->SetPositionAndRotation({1, 2, 3}, Quaternion::Euler(0, 0, 30));
    ExpectNear({1, 2, 3}, child->position());
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(0, 0, 30), child->rotation()), 0.01f);

    // a world turn about y composes on the left, a local one on the right
    child->SetRotation(Quaternion::Euler(0, 0, 30));
    child->Rotate({0, 45, 0}, Space::World);
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(0, 45, 0) * Quaternion::Euler(0, 0, 30), child->rotation()), 0.01f);
    // Turns accumulate, so the start rotation is set again before each variant.
    child->SetRotation(Quaternion::Euler(0, 0, 30));
    child->Rotate(Vector3::up(), 45, Space::World);
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(0, 45, 0) * Quaternion::Euler(0, 0, 30), child->rotation()), 0.01f);
    child->SetRotation(Quaternion::Euler(0, 0, 30));
    child->Rotate(Vector3::up(), 45, Space::Self);
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(0, 0, 30) * Quaternion::Euler(0, 45, 0), child->rotation()), 0.01f);

    child->SetRotation(Quaternion::identity());
    ExpectNear({0, 0, 1}, child->InverseTransformDirection({0, 0, 1}));
    // The parent's +x axis points along world -z, so world +z reads as -x in its space.
    ExpectNear({-1, 0, 0}, parent->InverseTransformDirection({0, 0, 1}));
    // A vector takes the scale as well as the turn: {1, 0, 0} grows to {2, 0, 0} and turns to {0,
    // 0, -2}. TransformDirection below drops the factor.
    ExpectNear({0, 0, -2}, parent->TransformVector({1, 0, 0}));  // scaled, not moved
    ExpectNear({0, 0, -1}, parent->TransformDirection({1, 0, 0}));

    Transform* target = GameObject::Create("target")->transform();
    // Differs from the child's position only in z, so looking at it must give a forward of exactly
    // +z.
    target->SetPosition({1, 2, 10});
    child->LookAt(target);
    ExpectNear({0, 0, 1}, child->forward());
    child->LookAt(child->position());  // no direction: the rotation stays
    ExpectNear({0, 0, 1}, child->forward());
    // A null target, like a target at the child's own position, leaves the rotation unchanged.
    child->LookAt(static_cast<const Transform*>(nullptr));
    ExpectNear({0, 0, 1}, child->forward());
}

TEST_F(TransformTest, DeactivatingAParentDeactivatesTheHierarchyBelow) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    root->SetActive(false);
    // activeSelf is the object's own flag, which the parent doesn't touch; activeInHierarchy also
    // depends on everything above it.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    // Leaving the inactive parent is enough to make the child active again, since its own flag was
    // never cleared.
    child->transform()->SetParent(nullptr);
    EXPECT_TRUE(child->activeInHierarchy());
}

TEST_F(TransformTest, AParentCannotBecomeItsOwnDescendant) {
    LogCapture log;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    // This would close a loop in which each is the other's ancestor, so it is refused with an
    // error and root keeps its place.
    root->transform()->SetParent(child->transform());
    EXPECT_EQ(nullptr, root->transform()->parent());
    EXPECT_EQ(1, log.Count(LogType::Error));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The world values composed afresh from the local ones, as an uncached transform computes them.
Matrix4x4 FreshMatrix(const Transform* t) {
    Matrix4x4 local = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale());
    // Recurses up to the object without a parent. The parent's matrix stands on the left because
    // the local transform is applied to a point first.
    return t->parent() == nullptr ? local : FreshMatrix(t->parent()) * local;
}
Vector3 FreshPosition(const Transform* t) {
    // A position is a point in the parent's space, so it goes through the parent's full matrix and
    // not through the object's own.
    return t->parent() == nullptr ? t->localPosition()
                                  : FreshMatrix(t->parent()).MultiplyPoint3x4(t->localPosition());
}
// Multiplies the rotations themselves instead of reading them from a matrix, where scale would be
// mixed in. Each level is normalized, and since results are compared exactly, the order of
// operations here matters.
Quaternion FreshRotation(const Transform* t) {
    return t->parent() == nullptr ? t->localRotation()
                                  : (FreshRotation(t->parent()) * t->localRotation()).normalized();
}
// No tolerance: a world value that is merely close, such as one computed along a different route,
// fails.
void ExpectSameBits(Vector3 expected, Vector3 actual) {
    EXPECT_EQ(expected.x, actual.x);
    EXPECT_EQ(expected.y, actual.y);
    EXPECT_EQ(expected.z, actual.z);
}

TEST_F(TransformTest, KeptWorldPoseFollowsEveryChangeAboveAndAtTheObject) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* other = GameObject::Create("other")->transform();
    Transform* mid = GameObject::Create("mid")->transform();
    Transform* leaf = GameObject::Create("leaf")->transform();
    // Builds the chain root, mid, leaf and leaves other apart, so mid can later move between two
    // parents with different poses.
    mid->SetParent(root, false);
    leaf->SetParent(mid, false);
    mid->SetLocalPosition({1, 2, 3});
    leaf->SetLocalPosition({0.5f, 0, -1});
    other->SetPosition({-4, 0, 9});
    other->SetEulerAngles({0, 45, 0});

    // The changes build on one another: they run in this order on the same four objects and
    // nothing is undone between them. Moving or removing an entry changes what the later ones
    // test.
    struct Change {
        const char* what;
        void (*apply)(Transform* root, Transform* other, Transform* mid, Transform* leaf);
    } changes[] = {
        {"root local position",
         [](Transform* r, Transform*, Transform*, Transform*) {
             r->SetLocalPosition({5, 0, 0});
         }},
        {"root local rotation",
         [](Transform* r, Transform*, Transform*, Transform*) {
             r->SetLocalEulerAngles({0, 30, 10});
         }},
        {"root local scale",
         [](Transform* r, Transform*, Transform*, Transform*) {
             r->SetLocalScale({2, 1, 0.5f});
         }},
        {"mid world position",
         [](Transform*, Transform*, Transform* m, Transform*) {
             m->SetPosition({3, 3, 3});
         }},
        {"mid world rotation", [](Transform*, Transform*, Transform* m,
                                  Transform*) { m->SetRotation(Quaternion::Euler(10, 0, 70)); }},
        {"leaf rotate", [](Transform*, Transform*, Transform*, Transform* l) { l->Rotate(0, 15, 0); }},
        {"root translate", [](Transform* r, Transform*, Transform*, Transform*) { r->Translate(1, 1, 1); }},
        {"mid to other, world kept",
         [](Transform*, Transform* o, Transform* m, Transform*) { m->SetParent(o); }},
        {"other moves",
         [](Transform*, Transform* o, Transform*, Transform*) {
             // At this point mid hangs under other, so the move must reach mid and leaf as well.
             o->SetLocalPosition({7, 7, 7});
         }},
        {"mid to root, local kept",
         [](Transform* r, Transform*, Transform* m, Transform*) { m->SetParent(r, false); }},
        {"mid to the scene root",
         [](Transform*, Transform*, Transform* m, Transform*) { m->SetParent(nullptr); }},
        {"mid back under root", [](Transform* r, Transform*, Transform* m, Transform*) { m->SetParent(r); }},
        {"root detaches",
         [](Transform* r, Transform*, Transform*, Transform*) {
             // Root moves right after letting go of mid, so mid and leaf must no longer follow it.
             r->DetachChildren();
             r->SetLocalPosition({-1, -1, -1});
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        (void)leaf->position();  // the world values are kept from here
        (void)mid->rotation();
        // The reads just above made the transforms work out their world values, so a change that
        // fails to refresh them is caught by the checks below.
        change.apply(root, other, mid, leaf);
        // All four are checked after each change, including those that it should leave alone.
        for (const Transform* t : {root, other, mid, leaf}) {
            ExpectSameBits(FreshPosition(t), t->position());
            EXPECT_EQ(FreshRotation(t), t->rotation());
            ExpectSameBits(FreshMatrix(t).MultiplyPoint3x4({1, 2, 3}), t->TransformPoint({1, 2, 3}));
            // The inverse is compared too, because a kept inverse could go stale even when the
            // forward matrix is right.
            ExpectSameBits(FreshMatrix(t).inverse().MultiplyPoint3x4({1, 2, 3}),
                           t->InverseTransformPoint({1, 2, 3}));
        }
    }

    // A copy starts from the original's pose, then goes its own way.
    GameObject* copy = Instantiate(leaf->gameObject(), root);
    ExpectSameBits(FreshPosition(copy->transform()), copy->transform()->position());
    // The copy was placed under root, so moving root must carry it along.
    root->SetLocalPosition({0, 10, 0});
    ExpectSameBits(FreshPosition(copy->transform()), copy->transform()->position());
}

}  // namespace
}  // namespace engine
