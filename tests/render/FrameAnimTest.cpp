#include "render/FrameAnim.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Material.h"
#include "engine/scene/Renderer.h"
#include "foundation/GameLog.h"

namespace {

using engine::Transform;
using engine::Vector3;
using game::ChildFrameList;
using game::FrameAnim;
using game::FrameList;

class FrameAnimTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        game::GameLog::m_enabled = true;
    }
    void TearDown() override {
        game::GameLog::m_enabled = false;
        engine::Engine::Reset();
    }

    static Transform* Make(const std::string& name, Transform* parent = nullptr, float x = 0.0f) {
        auto* go = engine::GameObject::Create(name);
        if (parent != nullptr) {
            go->transform()->SetParent(parent, false);
        }
        go->transform()->SetLocalPosition({x, 1.0f, 2.0f});
        return go->transform();
    }

    engine::LogCapture log;
};

TEST_F(FrameAnimTest, MovingAsideIsSafeToRepeatInBothDirections) {
    Transform* t = Make("t", nullptr, 3.0f);
    FrameAnim::SetTransformHidden(t, true);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f - 100000.0f);
    FrameAnim::SetTransformHidden(t, true);  // already aside: not moved further
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f - 100000.0f);
    FrameAnim::SetTransformHidden(t, false);
    FrameAnim::SetTransformHidden(t, false);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(t->localPosition().y, 1.0f);
    FrameAnim::SetTransformHidden(nullptr, true);  // nothing to move

    FrameAnim::Frame frame(t);
    EXPECT_TRUE(frame.IsShown());
    frame.Show();  // shown already: no move
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);
    frame.Hide();
    frame.Hide();
    EXPECT_TRUE(frame.IsHidden());
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f - 100000.0f);
}

TEST_F(FrameAnimTest, NewListLeavesEntryZeroAndMovesTheOthersAside) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    Transform* c = Make("c");
    FrameList list{a, b, c};
    EXPECT_EQ(list.Count, 3);
    EXPECT_EQ(list.current, 0);
    EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(b->localPosition().x, -100000.0f);
    EXPECT_FLOAT_EQ(c->localPosition().x, -100000.0f);

    list.Show(2);
    EXPECT_FLOAT_EQ(a->localPosition().x, -100000.0f);
    EXPECT_FLOAT_EQ(c->localPosition().x, 0.0f);
    EXPECT_TRUE(list.IsAtLast());

    list.Next();  // wraps to entry 0
    EXPECT_EQ(list.current, 0);
    EXPECT_TRUE(list.IsAtFirst());
    EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(c->localPosition().x, -100000.0f);
}

TEST_F(FrameAnimTest, HiddenGroupRemembersItsEntry) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    FrameList list{a, b};
    list.ShowLast();
    list.Hide();
    EXPECT_FALSE(list.IsAtLast());  // hidden: no entry counts as shown
    EXPECT_FLOAT_EQ(a->localPosition().x, -100000.0f);
    EXPECT_FLOAT_EQ(b->localPosition().x, -100000.0f);
    list.Next();  // the entry after the remembered one
    EXPECT_EQ(list.current, 0);
    EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);

    list.Hide();
    list.Show(1);  // after Hide nothing is hidden first
    EXPECT_FLOAT_EQ(b->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(a->localPosition().x, -100000.0f);
}

TEST_F(FrameAnimTest, OneEntryListHidesAndShowsItselfOnNext) {
    Transform* a = Make("a");
    FrameList list{a};
    list.Next();
    EXPECT_EQ(list.current, 0);
    EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
}

TEST_F(FrameAnimTest, ShowOutsideTheEntriesLogsAndChangesNothing) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    FrameList list{a, b};
    list.Show(2);
    EXPECT_TRUE(log.Contains("Error OOR - recieved a 'Show(number)' with a value of 2 out the expected range of 0 to 1  (variable type: Int32)"));
    EXPECT_EQ(list.current, 0);
    EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
}

TEST_F(FrameAnimTest, ListOfAbsentTransformsIsEmptyAndSilent) {
    FrameList list{nullptr, nullptr};
    EXPECT_TRUE(list.isEmpty);
    list.Show(0);
    list.Next();
    EXPECT_FALSE(list.IsAtLast());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(FrameAnimTest, ClearPutsEveryVariantBackAndLogsLaterCalls) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    FrameList list{a, b};
    list.Clear();
    EXPECT_FLOAT_EQ(a->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(b->localPosition().x, 0.0f);
    EXPECT_EQ(list.current, -1);
    list.Show(0);  // silently nothing
    EXPECT_TRUE(log.Entries().empty());
    list.Next();
    list.Hide();
    EXPECT_FALSE(list.IsAtFirst());
    EXPECT_EQ(log.CountContaining("Error NIN - attempt to call function"), 3);
    EXPECT_TRUE(log.Contains("'Next.Frame(Sequence/SequenceSet ParentClass)' befores it was full initialized"));
}

TEST_F(FrameAnimTest, BaseGroupLogsTheEntriesItDoesNotProvide) {
    game::FrameGroup group;
    group.ShowEntry(0);
    EXPECT_TRUE(log.Contains(
        "Error NOR - the function 'Frames Parent Class.ShowEntry' was NOT overriden by a subclass as expected"));
}

TEST_F(FrameAnimTest, SyncRotationCopiesTheCurrentRotation) {
    Transform* a = Make("a");
    Transform* b = Make("b");
    FrameList list{a, b};
    a->SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    list.SyncRotation();
    EXPECT_NEAR(b->localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(FrameAnimTest, ChildListOrdersByNumberAfterThePrefix) {
    Transform* root = Make("root");
    Transform* s2 = Make("state2", root);
    Transform* s0 = Make("State0", root);
    Transform* plain = Make("state", root);
    Transform* s1 = Make("state1", root);
    Transform* s1a = Make("state1a", s1);  // a matching descendant is a frame of its own
    Transform* neg = Make("state-3", root);
    Transform* minus2 = Make("state-2", root);  // the key of state2, found later
    Transform* other = Make("beam1", root);
    Transform* off = Make("state5", root);
    off->gameObject()->SetActive(false);  // inactive: skipped

    ChildFrameList list(root, "state");
    std::vector<Transform*> order;
    for (const auto& frame : list.frames) {
        order.push_back(frame.GetTransform());
    }
    // keys: State0 0, state1 1, state2 and state-2 2, state-3 3; then "state" and "state1a" by
    // search position
    const std::vector<Transform*> expected{s0, s1, s2, minus2, neg, plain, s1a};
    EXPECT_EQ(order, expected);
    EXPECT_FLOAT_EQ(other->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(s0->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(s2->localPosition().x, -100000.0f);
}

// A list built again over the same root is the list a new one would be, whatever the old one
// showed, and a root that lost its frames gives an empty list.
TEST_F(FrameAnimTest, RebuildGivesWhatANewListGives) {
    Transform* root = Make("root");
    Make("state1", root);
    Make("state0", root);
    Make("state2", root);
    ChildFrameList kept(root, "state");
    kept.Next();
    kept.Next();
    kept.Hide();
    ASSERT_TRUE(kept.hidden);

    Transform* other = Make("other");
    Transform* only = Make("state7", other);
    kept.Rebuild(other, "state");
    const ChildFrameList fresh(other, "state");
    ASSERT_EQ(kept.frames.size(), 1u);
    EXPECT_EQ(kept.frames[0].GetTransform(), only);
    EXPECT_EQ(kept.Count, fresh.Count);
    EXPECT_EQ(kept.current, fresh.current);
    EXPECT_EQ(kept.hidden, fresh.hidden);
    EXPECT_EQ(kept.isEmpty, fresh.isEmpty);

    kept.Rebuild(Make("bare"), "state");
    EXPECT_TRUE(kept.isEmpty);
    EXPECT_EQ(kept.Count, 0);
    EXPECT_EQ(kept.current, -1);
    EXPECT_TRUE(kept.frames.empty());
}

}  // namespace

namespace {

using game::FrameGroupSet;
using game::FrameListOptions;

// Which entries a list shows: the local x of each variant left in place.
std::vector<bool> InPlace(const std::vector<Transform*>& variants) {
    std::vector<bool> shown;
    for (const Transform* t : variants) {
        shown.push_back(t->localPosition().x > FrameAnim::HiddenThreshold);
    }
    return shown;
}

// Every build form runs the one build step: a start index leaves that entry in place and
// current, start hidden moves every entry aside, blank entries keep a list of absent transforms
// as entries that show nothing, and components are taken as their transforms.
TEST_F(FrameAnimTest, ListBuildFormsShowTheirStartEntryOrNone) {
    struct Case {
        const char* name;
        FrameListOptions options;
        int32_t current;
        bool hidden;
        std::vector<bool> inPlace;
    };
    const Case cases[] = {
        {"defaults", {}, 0, false, {true, false, false}},
        {"start index", {false, 2, false}, 2, false, {false, false, true}},
        {"start hidden", {true, 0, false}, 0, true, {false, false, false}},
        {"start hidden at an index", {true, 1, false}, 1, true, {false, false, false}},
        {"start index outside", {false, 3, false}, 0, false, {true, false, false}},
        {"blank entries", {false, 1, true}, 1, false, {false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        const std::vector<Transform*> variants{Make("a"), Make("b"), Make("c")};
        FrameList list(variants, c.options);
        EXPECT_EQ(list.current, c.current);
        EXPECT_EQ(list.hidden, c.hidden);
        EXPECT_EQ(list.Count, 3);
        EXPECT_EQ(InPlace(variants), c.inPlace);
        EXPECT_EQ(log.CountContaining("Error OOR - recieved a 'startIndex' with a value of 3"), c.options.startIndex == 3 ? 1 : 0);
        // From the components on the variants: the same list.
        std::vector<engine::Component*> components;
        for (Transform* t : variants) {
            FrameAnim::SetTransformHidden(t, false);
            components.push_back(t);
        }
        FrameList fromComponents(components, c.options);
        EXPECT_EQ(fromComponents.current, c.current);
        EXPECT_EQ(InPlace(variants), c.inPlace);
    }
    // Absent transforms only: an empty list, unless blank entries are asked for.
    const std::vector<Transform*> none{nullptr, nullptr};
    EXPECT_TRUE(FrameList(none).isEmpty);
    FrameList blanks(none, {false, 0, true});
    EXPECT_FALSE(blanks.isEmpty);
    EXPECT_EQ(blanks.Count, 2);
    blanks.Next();
    EXPECT_EQ(blanks.current, 1);
    EXPECT_TRUE(FrameList(std::span<Transform* const>{}).isEmpty);  // made empty
    EXPECT_TRUE(FrameList(std::span<Transform* const>{}).isInitialized);
}

// A frame answers its place and a description; a group shows entry 0 for an index it cannot
// show; visibility needs a shown variant with an active renderer; a texture goes to every
// variant's own material and leaves the shared one alone.
TEST_F(FrameAnimTest, FramesAnswerPlaceVisibilityAndTakeTextures) {
    Transform* a = Make("a", nullptr, 3.0f);
    Transform* b = Make("b");
    auto shared = std::make_shared<engine::Material>("shared", nullptr);
    for (Transform* t : {a, b}) {
        Transform* body = Make("body", t);
        body->gameObject()->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(shared);
    }
    FrameAnim::Frame frame(a);
    EXPECT_FLOAT_EQ(frame.x(), 3.0f);
    EXPECT_FLOAT_EQ(frame.y(), 1.0f);
    EXPECT_FLOAT_EQ(frame.z(), 2.0f);
    EXPECT_EQ(frame.ToString(), "Frame 'a' shown");
    EXPECT_TRUE(frame.IsVisible());
    frame.Hide();
    EXPECT_EQ(frame.ToString(), "Frame 'a' hidden");
    EXPECT_FALSE(frame.IsVisible());
    EXPECT_EQ(FrameAnim::Frame().ToString(), "Frame (none) shown");
    EXPECT_FLOAT_EQ(FrameAnim::Frame().x(), 0.0f);
    frame.Show();

    FrameList list{a, b};
    EXPECT_FALSE(list.resume);
    EXPECT_TRUE(list.IsVisible());
    list.ShowOrFirst(1);
    EXPECT_EQ(list.current, 1);
    list.ShowOrFirst(7);
    EXPECT_EQ(list.current, 0);
    EXPECT_EQ(log.CountContaining("Error OOR"), 0);
    a->Find("body")->gameObject()->SetActive(false);
    EXPECT_FALSE(list.IsVisible());  // the shown variant's renderer is off
    list.Hide();
    EXPECT_FALSE(list.IsVisible());

    const auto texture = std::make_shared<engine::Texture2D>("skin", 4, 4);
    list.SetTexture(texture);
    for (Transform* t : {a, b}) {
        auto* renderer = t->Find("body")->gameObject()->GetComponent<engine::MeshRenderer>();
        EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), texture);
        EXPECT_NE(renderer->sharedMaterial(), shared);
    }
    EXPECT_EQ(shared->mainTexture(), nullptr);
}

// The texture operation belongs to every group: through the base it reaches each variant of a
// child list, the hidden ones too, and a cleared list holds no variant to reach.
TEST_F(FrameAnimTest, AGroupSetsTheTextureOfEveryVariant) {
    Transform* root = Make("root");
    std::vector<engine::MeshRenderer*> renderers;
    for (const char* name : {"state0", "state1"}) {
        Transform* body = Make("body", Make(name, root));
        renderers.push_back(body->gameObject()->AddComponent<engine::MeshRenderer>());
        renderers.back()->SetSharedMaterial(std::make_shared<engine::Material>(name, nullptr));
    }
    ChildFrameList list(root, "state");
    game::FrameGroup& group = list;
    const auto skin = std::make_shared<engine::Texture2D>("skin", 4, 4);
    group.SetTexture(skin);
    for (engine::MeshRenderer* renderer : renderers) {
        EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), skin);
    }
    list.Clear();
    group.SetTexture(std::make_shared<engine::Texture2D>("other", 4, 4));
    for (engine::MeshRenderer* renderer : renderers) {
        EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), skin);
    }
}

// A set shows the start entry of its start list and hides the others, or hides them all; it
// forwards showing (-1 the last entry), shifting and the at-last test to its current list.
TEST_F(FrameAnimTest, GroupSetShowsOneListAndForwardsToIt) {
    const std::vector<Transform*> first{Make("a0"), Make("a1")};
    const std::vector<Transform*> second{Make("b0"), Make("b1"), Make("b2")};
    FrameGroupSet set({FrameList(first), FrameList(second)}, 1, 2);
    EXPECT_EQ(set.current, 1);
    EXPECT_FALSE(set.hidden);
    EXPECT_EQ(InPlace(first), (std::vector<bool>{false, false}));
    EXPECT_EQ(InPlace(second), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(set.IsAtLast());
    set.Shift();
    EXPECT_EQ(InPlace(second), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(set.IsAtLast());
    set.Show(-1);
    EXPECT_TRUE(set.IsAtLast());

    for (Transform* t : second) {
        FrameAnim::SetTransformHidden(t, false);
    }
    const std::vector<std::vector<engine::Component*>> arrays{{first[0], first[1]}, {second[0], second[1], second[2]}};
    FrameGroupSet hiddenSet(arrays, 0, 0, true);
    EXPECT_TRUE(hiddenSet.hidden);
    EXPECT_EQ(InPlace(second), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(hiddenSet.IsAtLast());
    hiddenSet.Show(1);
    EXPECT_FALSE(hiddenSet.hidden);
    EXPECT_EQ(InPlace(first), (std::vector<bool>{false, true}));

    FrameGroupSet empty(std::vector<FrameList>{});
    EXPECT_TRUE(empty.hidden);
    EXPECT_FALSE(empty.IsAtLast());
    log.Clear();
    FrameGroupSet unbuilt;
    unbuilt.Shift();
    EXPECT_FALSE(unbuilt.IsAtLast());
    EXPECT_TRUE(log.Contains("Error NIN - attempt to call function 'Shift.SequenceSet' befores it was full initialized"));
    EXPECT_TRUE(log.Contains("Error NIN - attempt to call function 'isLast.SequenceSet' befores it was full initialized"));
}

}  // namespace
