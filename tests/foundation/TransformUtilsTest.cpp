#include "foundation/TransformUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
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

class Marker : public engine::ComponentOf<Marker> {};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

std::vector<std::string> Names(const TransformUtils::TransformArray& transforms) {
    std::vector<std::string> names;
    for (Transform* t : transforms.value_or(std::vector<Transform*>{})) {
        names.push_back(t->gameObject()->name);
    }
    return names;
}

}  // namespace

class TransformUtilsTest : public FrameFixture {
protected:
    static GameObject* Make(const std::string& name, GameObject* parent = nullptr, Vector3 local = {}) {
        GameObject* object = GameObject::Create(name);
        if (parent != nullptr) {
            object->transform()->SetParent(parent->transform(), false);
        }
        object->transform()->SetLocalPosition(local);
        return object;
    }
};

// ---- per-axis position ----

TEST_F(TransformUtilsTest, SetWritesOnlyTheNamedComponents) {
    GameObject* parent = Make("parent", nullptr, {10, 0, 0});
    GameObject* child = Make("child", parent, {1, 2, 3});
    struct Case {
        const char* name;
        void (*apply)(GameObject*);
        Vector3 local;
    };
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
        child->transform()->SetLocalPosition({1, 2, 3});
        c.apply(child);
        SCOPED_TRACE(c.name);
        ExpectNear(child->transform()->localPosition(), c.local);
    }
}

TEST_F(TransformUtilsTest, SpeedMovesByRateTimesTheFrameTime) {
    GameObject* object = Make("mover", nullptr, {0, 1, 0});
    Frame(0.0f);
    TransformUtils::Speed(object, Vector3(5, 5, 5));
    ExpectNear(object->transform()->position(), {0, 1, 0});
    engine::Engine::Reset();
    object = Make("mover", nullptr, {0, 1, 0});
    Frame(0.02f);
    TransformUtils::SpeedY(object, 10.0f);
    ExpectNear(object->transform()->position(), {0, 1.2f, 0});
    TransformUtils::SpeedXZ(object->transform(), 10.0f, 5.0f, false, true);
    ExpectNear(object->transform()->position(), {-0.2f, 1.2f, -0.1f});
}

TEST_F(TransformUtilsTest, AbsentSubjectsChangeNothingWhileCoresDemandOne) {
    GameObject* object = Make("gone", nullptr, {1, 2, 3});
    Marker* marker = object->AddComponent<Marker>();
    engine::Ref<GameObject> handle(object);
    engine::Ref<Marker> markerHandle(marker);
    engine::DestroyImmediate(object);
    TransformUtils::SetX(handle, 5.0f);
    TransformUtils::MoveXY(markerHandle, 1.0f, 1.0f);
    TransformUtils::SetScale(handle, 2.0f);
    TransformUtils::Hide(handle);
    TransformUtils::SetX(nullptr, 5.0f);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_THROW(TransformUtils::SetX(static_cast<Transform*>(nullptr), 1.0f, false),
                 engine::NullReferenceException);
}

TEST_F(TransformUtilsTest, GetSetReplacesComponentsOfACopy) {
    Vector3 old(1, 2, 3);
    ExpectNear(TransformUtils::GetSetY(old, 9), {1, 9, 3});
    ExpectNear(TransformUtils::GetSetXZ(old, Vector2(7, 8)), {7, 2, 8});
    ExpectNear(TransformUtils::GetSetXZ(old, Vector3(7, 8, 9)), {7, 2, 9});
    ExpectNear(TransformUtils::GetSetYZ(old, 5, 6), {1, 5, 6});
}

// ---- scale and angle ----

TEST_F(TransformUtilsTest, ScaleFamiliesSetAndMultiplyTheirAxes) {
    Transform* t = Make("scaled")->transform();
    struct Case {
        const char* name;
        void (*apply)(Transform*);
        Vector3 scale;
    };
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
        t->SetLocalScale(Vector3::one());
        c.apply(t);
        SCOPED_TRACE(c.name);
        ExpectNear(t->localScale(), c.scale);
    }
}

TEST_F(TransformUtilsTest, SetAngleWorksInWorldOrLocalSpace) {
    GameObject* parent = Make("turned");
    parent->transform()->SetEulerAngles({0, 30, 0});
    GameObject* child = Make("child", parent);
    TransformUtils::SetAngleY(child, 50.0f);
    EXPECT_NEAR(child->transform()->eulerAngles().y, 50.0f, 1e-3f);
    TransformUtils::SetAngleY(child, 50.0f, true);
    EXPECT_NEAR(child->transform()->eulerAngles().y, 80.0f, 1e-3f);
    TransformUtils::SetAngleYZ(child->transform(), Vector3(10, 20, 30), true);
    ExpectNear(child->transform()->localEulerAngles(), {0, 20, 30}, 1e-3f);
}

// ---- alignment and freezing ----

TEST_F(TransformUtilsTest, FullAlignmentTakesTheTargetsPlacementAndKeepsTheParent) {
    GameObject* q = Make("Q", nullptr, {5, 0, 0});
    q->transform()->SetLocalScale({2, 2, 2});
    GameObject* subject = Make("subject", q, {1, 1, 1});
    GameObject* target = Make("target", nullptr, {3, 4, 5});
    target->transform()->SetEulerAngles({0, 30, 0});
    Vector3 scaleBefore = subject->transform()->lossyScale();
    TransformUtils::Align(subject, target);
    EXPECT_EQ(subject->transform()->parent(), q->transform());
    ExpectNear(subject->transform()->position(), {3, 4, 5});
    EXPECT_NEAR(subject->transform()->eulerAngles().y, 30.0f, 1e-3f);
    ExpectNear(subject->transform()->lossyScale(), scaleBefore);

    TransformUtils::Align(subject, target, true);
    EXPECT_EQ(subject->transform()->parent(), target->transform());
    ExpectNear(subject->transform()->localPosition(), Vector3::zero());
}

TEST_F(TransformUtilsTest, AxisAlignmentAddsTheOffsetAndOtherMasksAreReported) {
    GameObject* subject = Make("subject", nullptr, {1, 2, 3});
    GameObject* target = Make("target", nullptr, {9, 5, 9});
    for (Vector3 mask : {Vector3(0, 1, 0), Vector3(0, -1, 0)}) {
        subject->transform()->SetPosition({1, 2, 3});
        TransformUtils::Align(subject, target, mask, 2.0f);
        ExpectNear(subject->transform()->position(), {1, 7, 3});
    }
    TransformUtils::Align(subject, target, Vector3(1, 1, 0));
    ExpectNear(subject->transform()->position(), {1, 7, 3});
    EXPECT_TRUE(
        log.Contains("Error EXV - recieved unexpected value for 'alignOnly Vector' of '(1.0, 1.0, 0.0)'"));
}

TEST_F(TransformUtilsTest, FreezeResetsLocalPoseAndScaleOnRequest) {
    GameObject* object = Make("frozen", nullptr, {1, 2, 3});
    object->transform()->SetLocalEulerAngles({10, 20, 30});
    object->transform()->SetLocalScale({3, 3, 3});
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
    hidden->SetActive(false);
    EXPECT_EQ(Names(TransformUtils::GetChildren(a)), (std::vector<std::string>{"B", "C", "D"}));
    d->AddComponent<Marker>();
    auto markers = TransformUtils::GetChildrenAs<Marker>(a);
    ASSERT_TRUE(markers.has_value());
    EXPECT_EQ(markers->size(), 1u);
    EXPECT_TRUE(TransformUtils::GetChildrenAs<Marker>(b)->empty());  // none found: empty, not null

    GameObject* lonely = Make("lonely");
    Make("off", lonely)->SetActive(false);
    EXPECT_FALSE(TransformUtils::GetChildren(lonely).has_value());
    EXPECT_TRUE(TransformUtils::IsBarren(lonely));
}

TEST_F(TransformUtilsTest, FindChildPrefersTheParentsOwnName) {
    GameObject* parent = Make("Same");
    Make("Same", parent);
    EXPECT_EQ(TransformUtils::FindChild(parent, "Same"), parent->transform());
}

TEST_F(TransformUtilsTest, TransferChildrenFlattensAndKeepsWorldPositions) {
    GameObject* a = Make("A", nullptr, {1, 0, 0});
    GameObject* b = Make("B", a, {1, 0, 0});
    GameObject* c = Make("C", b, {1, 0, 0});
    GameObject* e = Make("E", nullptr, {-5, 0, 0});
    TransformUtils::TransferChildren(a, e);
    EXPECT_EQ(b->transform()->parent(), e->transform());
    EXPECT_EQ(c->transform()->parent(), e->transform());
    ExpectNear(c->transform()->position(), {3, 0, 0});
    TransformUtils::TransferChildren(a, nullptr);
    EXPECT_TRUE(log.Contains("Error NUL - recieved null Transform-type variable named 'newParent'"));
}

TEST_F(TransformUtilsTest, HideAndShowMoveAlongLocalXOnlyOnce) {
    Transform* t = Make("ball", nullptr, {3.5f, 0, 0})->transform();
    TransformUtils::Hide(t);
    TransformUtils::Hide(t);
    EXPECT_EQ(t->localPosition().x, -99996.5f);
    TransformUtils::Show(t);
    TransformUtils::Show(t);
    EXPECT_EQ(t->localPosition().x, 3.5f);
    t->SetLocalPosition({-60000, 0, 0});
    TransformUtils::Show(std::vector<Transform*>{t, nullptr});
    EXPECT_EQ(t->localPosition().x, 40000.0f);
}

TEST_F(TransformUtilsTest, PrefixSearchSortsByTheNumberAfterThePrefix) {
    GameObject* parent = Make("Holder");
    for (const char* name : {"Spike2", "Spike10", "Spike", "Spike1", "Spike 7", "Spike-3", "Other"}) {
        Make(name, parent);
    }
    EXPECT_EQ(Names(TransformUtils::FindAll("Spike", parent, true)),
              (std::vector<std::string>{"Spike-3", "Spike1", "Spike2", "Spike 7", "Spike10", "Spike"}));
    EXPECT_EQ(Names(TransformUtils::FindAll("Spike", parent)),
              (std::vector<std::string>{"Spike2", "Spike10", "Spike", "Spike1", "Spike 7", "Spike-3"}));
    EXPECT_EQ(Names(TransformUtils::FindAll("Hold", parent)), (std::vector<std::string>{"Holder"}));
    EXPECT_FALSE(TransformUtils::FindAll("Spike", nullptr).has_value());
    EXPECT_TRUE(log.Contains("TFUT: ERROR: Null transform passed to FindAll"));
}

// The search into kept storage finds what FindAll finds, in the same order, and empties what
// it is given first.
TEST_F(TransformUtilsTest, SearchIntoKeptStorageFindsWhatFindAllFinds) {
    GameObject* parent = Make("Holder");
    for (const char* name : {"part3", "part1", "Other", "part", "part1", "partx"}) {
        Make(name, parent);
    }
    GameObject* nested = Make("part2", Make("group", parent));
    Make("part0", nested);
    Make("part9", parent)->SetActive(false);  // an inactive part is not searched
    std::vector<Transform*> found{parent->transform()};
    for (const char* prefix : {"part", "Other", "none", "Holder"}) {
        for (bool sorted : {false, true}) {
            TransformUtils::FindAllInto(prefix, parent->transform(), sorted, found);
            const auto expected = TransformUtils::FindAll(prefix, parent, sorted);
            EXPECT_EQ(Names(expected), Names(found)) << prefix << (sorted ? " sorted" : "");
        }
    }
    TransformUtils::FindAllInto("part", nullptr, false, found);
    EXPECT_TRUE(found.empty());
}

TEST_F(TransformUtilsTest, StartsWithGivesTheRemainderEvenWithoutAMatch) {
    std::optional<std::string> rest = "x";
    EXPECT_TRUE(TransformUtils::StartsWith("Spike", "Spike", rest));
    EXPECT_FALSE(rest.has_value());
    EXPECT_FALSE(TransformUtils::StartsWith("Spoke3", "Spike", rest));
    EXPECT_EQ(rest, "3");
    EXPECT_TRUE(TransformUtils::StartsNotWith("", "Spike", rest));
    EXPECT_FALSE(rest.has_value());
}

TEST_F(TransformUtilsTest, FindIgnoresCaseBelowAParentAndTriesCasesWithout) {
    GameObject* parent = Make("root");
    GameObject* upper = Make("BALL", parent);
    EXPECT_EQ(TransformUtils::Find("Ball", parent), upper->transform());
    EXPECT_EQ(TransformUtils::Find("Ball"), upper->transform());  // no "Ball", no "ball": "BALL"
    GameObject* exact = Make("Ball");
    EXPECT_EQ(TransformUtils::Find("Ball"), exact->transform());
    Transform* found = parent->transform();
    EXPECT_FALSE(TransformUtils::TryFind(found, "Ball", upper));
    EXPECT_EQ(found, nullptr);
    EXPECT_TRUE(log.Contains("Woo"));
}

TEST_F(TransformUtilsTest, TagSearchTriesCaseVariantsUnlessExactIsAsked) {
    GameObject* object = Make("coin");
    object->tag = "pickup";
    Transform* found = nullptr;
    EXPECT_TRUE(TransformUtils::TryFindWithTag(found, "COIN", "PICKUP"));
    EXPECT_EQ(found, object->transform());
    EXPECT_FALSE(TransformUtils::TryFindWithTag(found, "COIN", "PICKUP", true));
    EXPECT_EQ(TransformUtils::FindWithTag("COIN", "pickup"), nullptr);
    EXPECT_EQ(TransformUtils::FindWithTag("coin", "pickup"), object->transform());
}

TEST_F(TransformUtilsTest, DuplicateCopiesBesideTheSource) {
    GameObject* parent = Make("parent", nullptr, {10, 0, 0});
    GameObject* source = Make("source", parent, {1, 2, 3});
    source->transform()->SetLocalScale({2, 2, 2});
    Make("part", source);
    GameObject* copy = TransformUtils::Duplicate(source, "copy");
    EXPECT_EQ(copy->name, "copy");
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    ExpectNear(copy->transform()->position(), source->transform()->position());
    ExpectNear(copy->transform()->localScale(), {2, 2, 2});
    EXPECT_EQ(copy->transform()->childCount(), 1);
}

// ---- look-at, placement and distances ----

TEST_F(TransformUtilsTest, PointInFrontFollowsYawAndPitch) {
    ExpectNear(TransformUtils::GetPositionBefore(Vector3::zero(), {0, 90, 0}, 2.0f), {2, 0, 0});
    ExpectNear(TransformUtils::GetPositionBefore(Vector3::zero(), {45, 0, 0}, 2.0f), {0, -2, 2});
}

TEST_F(TransformUtilsTest, LookAtAnglesStayInTheFrontHalf) {
    struct Case {
        Vector3 to;
        float weight;
        Vector3 angles;
    };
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
    EXPECT_FLOAT_EQ(TransformUtils::GetLookAtAngle(0, 0), 90.0f);
    EXPECT_FLOAT_EQ(TransformUtils::GetLookAtAngle(1, 1), 225.0f);
    EXPECT_FLOAT_EQ(TransformUtils::GetLookAtAngle(1, -1), -45.0f);
}

TEST_F(TransformUtilsTest, PartialLookAtMakesOneParentAtTheLookersPlace) {
    GameObject* looker = Make("eye", nullptr, {1, 2, 3});
    GameObject* target = Make("target", nullptr, {5, 2, 9});
    TransformUtils::LookAt(looker->transform(), target->transform(), 0.5f);
    Transform* holder = looker->transform()->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->gameObject()->name, "eye's Parent");
    ExpectNear(holder->position(), {1, 2, 3});
    ExpectNear(looker->transform()->position(), {1, 2, 3});
    TransformUtils::LookAt(looker->transform(), target->transform(), 0.5f);
    EXPECT_EQ(looker->transform()->parent(), holder);
}

TEST_F(TransformUtilsTest, RotationAboutACentreAndDistances) {
    GameObject* a = Make("a", nullptr, {1, 0, 5});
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
    ExpectNear(TransformUtils::DistanceXandZ(three, five), {2, 0, 0});
}

TEST_F(TransformUtilsTest, RelativeToCornerScalesLocalXByTheScreenRatio) {
    engine::Screen::SetResolution(1080, 1920);
    Transform* t = Make("button", nullptr, {2, 1, 0})->transform();
    TransformUtils::SetRelativeToCorner(t, 0.5625f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 2.0f);
    TransformUtils::SetRelativeToCorner(t, 0.28125f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    TransformUtils::SetRelativeToCorner(t, 0.0f);  // no ratio: left where it is
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    engine::Screen::SetResolution(1080, 0);
    TransformUtils::SetRelativeToCorner(t, 0.5625f);
    EXPECT_FLOAT_EQ(t->localPosition().x, 4.0f);
    engine::Screen::ResetForTests();
}
