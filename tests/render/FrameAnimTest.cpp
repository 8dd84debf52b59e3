#include "render/FrameAnim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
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
    Transform* other = Make("beam1", root);
    Transform* off = Make("state5", root);
    off->gameObject()->SetActive(false);  // inactive: skipped

    ChildFrameList list(root, "state");
    std::vector<Transform*> order;
    for (const auto& frame : list.frames) {
        order.push_back(frame.GetTransform());
    }
    // keys: State0 0, state1 1, state2 2, state-3 3; then "state" and "state1a" by search position
    const std::vector<Transform*> expected{s0, s1, s2, neg, plain, s1a};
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
