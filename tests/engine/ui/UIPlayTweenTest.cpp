/*
 * One UIPlayTween plays a set of tweens while the tests step frames of a quarter second, so each
 * tween's progress after a given number of frames is known exactly. The player picks the tweens of
 * its target whose group number matches its own, and calls its finish handlers once all of them
 * have ended. The fixture adds every tween disabled, so nothing moves before Play, and its own
 * handler notes the frame number of each finish in a shared list.
 */
#include "engine/ui/UIPlayTween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/EngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

// A quarter is exact in binary, so four frames add up to exactly one second with no rounding.
constexpr float kQuarter = 0.25f;

// A group object with a one-second alpha tween and a half-second position tween of group 1, a
// scale tween of group 2, and a child with a one-second scale tween of group 1.
class UIPlayTweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIToolkit::SetRunning(true);
        group = GameObject::Create("group");
        group->AddComponent<UIPlainWidget>();
        fade = Tween<TweenAlpha>(group, 1, 1.0f);
        fade->from = 0.0f;
        fade->to = 1.0f;
        move = Tween<TweenPosition>(group, 1, 0.5f);
        move->to = {0.0f, 100.0f, 0.0f};
        other = Tween<TweenScale>(group, 2, 1.0f);
        other->to = {2.0f, 2.0f, 2.0f};
        child = GameObject::Create("child");
        child->transform()->SetParent(group->transform());
        grow = Tween<TweenScale>(child, 1, 1.0f);
        grow->to = {3.0f, 3.0f, 3.0f};
        player = group->AddComponent<UIPlayTween>();
        // No target is named, so the player works on the tweens of its own object.
        player->tweenGroup = 1;
        player->onFinished.push_back([this] { finished.push_back(Time::frameCount()); });
    }
    void TearDown() override {
        // The running switch is global, so it is put back on for whichever test comes next.
        UIToolkit::SetRunning(true);
        EngineTest::TearDown();
    }
    template <class T>
    static T* Tween(GameObject* go, int32_t tweenGroup, float duration) {
        T* tween = go->AddComponent<T>();
        tween->tweenGroup = tweenGroup;
        tween->duration = duration;
        // A tween left enabled would advance with the frames even if no player had started it.
        tween->SetEnabled(false);
        return tween;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Engine::Step(kQuarter);
        }
    }

    GameObject* group = nullptr;
    GameObject* child = nullptr;
    TweenAlpha* fade = nullptr;
    TweenPosition* move = nullptr;
    TweenScale* other = nullptr;
    TweenScale* grow = nullptr;
    UIPlayTween* player = nullptr;
    std::vector<int32_t> finished;
};

TEST_F(UIPlayTweenTest, PlaysItsGroupTogetherAndFinishesOnceTheLongestHasEnded) {
    player->Play(true);
    Frames(1);
    EXPECT_FLOAT_EQ(fade->value(), 0.25f);
    // The same 0.25 s is half of this tween's 0.5 s, hence 50 of 100, but only a quarter of the
    // alpha tween's second.
    EXPECT_FLOAT_EQ(group->transform()->localPosition().y, 50.0f);
    EXPECT_FALSE(other->enabled());  // another group
    EXPECT_FALSE(grow->enabled());   // a child's, without includeChildren
    // Now at 0.75 s: the position tween ended at 0.5 s, yet the group is not finished.
    Frames(2);
    EXPECT_TRUE(finished.empty());  // the alpha tween still runs
    EXPECT_TRUE(player->isPlaying());
    Frames(3);
    EXPECT_FLOAT_EQ(fade->value(), 1.0f);
    EXPECT_FLOAT_EQ(group->transform()->localPosition().y, 100.0f);
    // Six frames make 1.5 s, well past the longest tween, and the finish is still told only once.
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(UIPlayTweenTest, ReverseWithResetStartsEveryTweenFromItsEndAndIncludesChildrenWhenAsked) {
    player->includeChildren = true;
    player->resetOnPlay = true;
    // The alpha and position tweens of the group and the scale tween of the child. The scale tween
    // of group 2 is left out.
    EXPECT_EQ(player->Tweens().size(), 3u);
    player->Play(false);
    // Read before any frame is stepped, so Play itself must do the reset.
    EXPECT_FLOAT_EQ(fade->value(), 1.0f);  // reset to the end it starts from
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 3.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(fade->value(), 0.5f);
    // Half way back from 3 to 1.
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 2.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(fade->value(), 0.0f);
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 1.0f);
    EXPECT_EQ(finished.size(), 1u);
    // Played forward again with the handlers replaced: only the new one runs.
    std::vector<std::string> runs;
    // Replaces the fixture's handler as well, which is why the finished list stays at one entry
    // below.
    player->SetOnFinished([&runs] { runs.push_back("again"); });
    player->PlayForward();
    Frames(6);
    EXPECT_EQ(runs, std::vector<std::string>{"again"});
    EXPECT_EQ(finished.size(), 1u);
}

TEST_F(UIPlayTweenTest, ALoopingTweenKeepsTheGroupPlayingAndAnotherTargetCanBeNamed) {
    move->style = UITweener::Style::Loop;
    player->Play(true);
    // Three seconds: the alpha tween ended after one, but the looping tween has no end, so the
    // finish never comes.
    Frames(12);
    EXPECT_TRUE(finished.empty());
    EXPECT_TRUE(player->isPlaying());

    auto* remote = GameObject::Create("remote")->AddComponent<UIPlayTween>();
    // The child's scale tween is free for this player, as the first one does not include children.
    remote->tweenTarget = child;
    remote->tweenGroup = 1;
    int32_t ends = 0;
    remote->AddOnFinished([&ends] { ++ends; });
    remote->Play(true);
    Frames(5);
    EXPECT_FLOAT_EQ(child->transform()->localScale().x, 3.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(UIPlayTweenTest, ACopyKeepsItsSettingsAndPlaysItsOwnTweensOnlyWhenAsked) {
    player->includeChildren = true;
    player->resetOnPlay = true;
    GameObject* copy = Instantiate(group);
    auto* copied = copy->GetComponent<UIPlayTween>();
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ(1, copied->tweenGroup);
    EXPECT_TRUE(copied->includeChildren);
    EXPECT_TRUE(copied->resetOnPlay);
    EXPECT_FALSE(copied->isPlaying());
    // Shows that copying alone starts nothing, neither on the copy nor on the original.
    Frames(2);
    EXPECT_TRUE(finished.empty());
    copied->Play(true);
    // The child was copied along with the group, so the copy finds three tweens of its own.
    EXPECT_EQ(3u, copied->Tweens().size());
    EXPECT_NE(fade, copied->Tweens()[0]) << "the copy's own tweens";
    Frames(5);
    // The copied lambda still holds the same fixture pointer, so it writes to the same list. The
    // original never played, so the one entry comes from the copy.
    EXPECT_EQ(1u, finished.size()) << "the copied handler runs for the copy";
    EXPECT_FLOAT_EQ(0.0f, fade->tweenFactor()) << "the original's tween never moved";
    EXPECT_FALSE(fade->enabled());
    EXPECT_FLOAT_EQ(1.0f, copied->Tweens()[0]->tweenFactor());
}

}  // namespace
}  // namespace engine
