/*
 * Steps tweens frame by frame and compares the alpha, position, scale, rotation or width they
 * write with values worked out by hand. The fixture gives a widget an alpha tween from 0 to 1 over
 * one second, and Run advances the engine and collects the alpha after each frame. A tween's
 * factor, direction and enabled flag carry over from one call to the next, so an expected sequence
 * depends on the plays, resets and toggles that came before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Debug.h"
#include "engine/scene/EngineTest.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIToolkit.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

// Steps of a quarter second over a one-second tween: exact in binary, so that each frame lands
// on a quarter of the way.
constexpr float kQuarter = 0.25f;

class UITweenerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The running switch is static and so shared between tests; it is set here and again in
        // TearDown because one test turns it off.
        UIToolkit::SetRunning(true);
        go = GameObject::Create("Widget");
        widget = go->AddComponent<UIPlainWidget>();
        tween = go->AddComponent<TweenAlpha>();
        tween->from = 0.0f;
        tween->to = 1.0f;
        tween->duration = 1.0f;
        // Recording the alpha at the moment of finishing shows both how often the tween finished
        // and that the end value was written before the handlers ran.
        tween->onFinished.push_back([this] { finishedAt.push_back(widget->alpha()); });
    }
    void TearDown() override {
        UIToolkit::SetRunning(true);
        EngineTest::TearDown();
    }
    // The alpha after each of the frames.
    std::vector<float> Run(int frames, float dt = kQuarter) {
        std::vector<float> seen;
        for (int i = 0; i < frames; ++i) {
            Engine::Step(dt);
            seen.push_back(widget->alpha());
        }
        return seen;
    }

    GameObject* go = nullptr;
    UIPlainWidget* widget = nullptr;
    TweenAlpha* tween = nullptr;
    std::vector<float> finishedAt;
};

struct StyleCase {
    // Becomes the suffix of the test's name through the generator below, so it must be unique and
    // made of letters and digits.
    const char* name;
    UITweener::Style style;
    float delay;
    std::vector<float> alphas;  // after each frame
    int finishedAfter;          // frames until the finished handlers ran; 0: never
};

class UITweenerStyleTest : public UITweenerTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(UITweenerStyleTest, StepsOverFrames) {
    const StyleCase& c = GetParam();
    tween->style = c.style;
    tween->delay = c.delay;
    std::vector<float> seen;
    int finished = 0;
    for (size_t i = 0; i < c.alphas.size(); ++i) {
        Engine::Step(kQuarter);
        seen.push_back(widget->alpha());
        if (finished == 0 && !finishedAt.empty()) {
            finished = static_cast<int>(i) + 1;
        }
    }
    EXPECT_EQ(c.alphas, seen);
    EXPECT_EQ(c.finishedAfter, finished);
    // A tween that finishes switches itself off; one that loops or swings back and forth stays on.
    EXPECT_EQ(c.finishedAfter != 0, !tween->enabled());
}

// At a quarter per frame, Once ends in frame 4. A delay of 0.5 uses up two frames, in which the
// widget keeps its own alpha of 1 because the tween has not written to it yet, so the end moves to
// frame 6. Loop goes from 1 to 0.25, not to 0, as the step carries past the wrap. PingPong turns
// at 1 and moves straight on to 0.75, without a second frame at the end.
INSTANTIATE_TEST_SUITE_P(
    Styles, UITweenerStyleTest,
    ::testing::Values(
        StyleCase{"Once", UITweener::Style::Once, 0.0f, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}, 4},
        StyleCase{"OnceAfterADelay",
                  UITweener::Style::Once,
                  0.5f,
                  {1.0f, 1.0f, 0.25f, 0.5f, 0.75f, 1.0f},
                  6},  // still at the start value at first
        StyleCase{"Loop",
                  UITweener::Style::Loop,
                  0.0f,
                  {0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f, 0.75f, 1.0f, 0.25f},
                  0},
        StyleCase{"PingPong",
                  UITweener::Style::PingPong,
                  0.0f,
                  {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f},
                  0}),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return std::string(info.param.name); });

TEST_F(UITweenerTest, PlayReverseFromTheMiddleGoesBackFromThereAndFinishesAtTheStart) {
    Run(2);
    EXPECT_FLOAT_EQ(0.5f, tween->tweenFactor());
    tween->PlayReverse();
    EXPECT_FALSE(tween->isForward());
    EXPECT_FLOAT_EQ(0.5f, widget->alpha());  // no step of its own: the frames step it
    EXPECT_EQ((std::vector<float>{0.25f, 0.0f}), Run(2));
    EXPECT_EQ((std::vector<float>{0.0f}), finishedAt);
    EXPECT_FALSE(tween->enabled());

    // Playing again switches the finished tween back on and goes on from where it stands, at 0.
    tween->PlayForward();
    EXPECT_TRUE(tween->enabled());
    EXPECT_EQ((std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}), Run(4));
    EXPECT_EQ((std::vector<float>{0.0f, 1.0f}), finishedAt);
}

TEST_F(UITweenerTest, ResetToBeginningGoesBackToTheStartOfTheDirectionAndSamples) {
    Run(3);
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(0.0f, tween->tweenFactor());
    EXPECT_FLOAT_EQ(0.0f, widget->alpha());
    tween->PlayReverse();
    // The direction is backward now, so its beginning is the far end, factor 1.
    tween->ResetToBeginning();
    EXPECT_FLOAT_EQ(1.0f, tween->tweenFactor());
    EXPECT_FLOAT_EQ(1.0f, widget->alpha());
}

// The toolkit switch and the tween's own flag each hold the factor still. Time that passes
// meanwhile is not made up, so the one frame at the end gives 0.25 and not more.
TEST_F(UITweenerTest, NothingMovesWhileTheToolkitIsOffOrTheTweenIsDisabled) {
    UIToolkit::SetRunning(false);
    Run(2);
    EXPECT_FLOAT_EQ(0.0f, tween->tweenFactor());
    UIToolkit::SetRunning(true);
    tween->SetEnabled(false);
    Run(2);
    EXPECT_FLOAT_EQ(0.0f, tween->tweenFactor());
    tween->SetEnabled(true);
    Run(1);
    EXPECT_FLOAT_EQ(0.25f, tween->tweenFactor());
}

// An exception from one handler is logged and the later handlers still run. A handler added during
// a run waits for the next one: the third adds another on each run, so the second run shows a
// single added entry, not two.
TEST_F(UITweenerTest, FinishedHandlersRunInOrderEachInItsOwnBoundary) {
    std::vector<std::string> ran;
    tween->onFinished.clear();
    tween->AddOnFinished([&] { ran.push_back("first"); });
    tween->AddOnFinished([] { throw std::runtime_error("handler failed"); });
    tween->AddOnFinished([&] {
        ran.push_back("third");
        EXPECT_EQ(tween, UITweener::current);
        tween->AddOnFinished([&] { ran.push_back("added while running"); });
    });
    LogCapture log;
    Run(4);
    EXPECT_EQ((std::vector<std::string>{"first", "third"}), ran);
    EXPECT_EQ(1, log.CountContaining("handler failed"));
    EXPECT_EQ(nullptr, UITweener::current);

    ran.clear();
    tween->PlayReverse();
    Run(4);
    EXPECT_EQ((std::vector<std::string>{"first", "third", "added while running"}), ran);
}

TEST_F(UITweenerTest, AHandlerThatClearsTheListLetsTheRestOfThisRunFinishAndNoneNextTime) {
    std::vector<std::string> ran;
    // Clearing the list inside a handler must not disturb the run in progress. The second handler
    // therefore still runs, and the later finish adds nothing, which leaves ran at 2 entries.
    tween->SetOnFinished([&] {
        ran.push_back("clears");
        tween->onFinished.clear();
    });
    tween->AddOnFinished([&] { ran.push_back("next"); });
    Run(4);
    EXPECT_EQ((std::vector<std::string>{"clears", "next"}), ran);
    tween->PlayReverse();
    Run(4);
    EXPECT_EQ(2u, ran.size());
    EXPECT_FALSE(tween->enabled());
}

TEST_F(UITweenerTest, EveryEaseStartsAtZeroEndsAtOneAndStaysBetween) {
    for (auto method :
         {UITweener::Method::Linear, UITweener::Method::EaseIn, UITweener::Method::EaseOut,
          UITweener::Method::EaseInOut, UITweener::Method::BounceIn, UITweener::Method::BounceOut}) {
        tween->method = method;
        float previous = 0.0f;
        for (int i = 0; i <= 10000; ++i) {  // fine enough to fall just short of the bounces' joins
            const float factor = static_cast<float>(i) / 10000.0f;
            tween->Sample(factor, false);
            const float value = widget->alpha();
            EXPECT_GE(value, -1e-6f) << EnumToString(method) << " at " << factor;
            EXPECT_LE(value, 1.0f + 1e-6f) << EnumToString(method) << " at " << factor;
            // Neighbouring factors lie 0.0001 apart, so a change of 0.05 between them would mean a
            // break where two pieces of a curve meet.
            EXPECT_LT(std::abs(value - previous), 0.05f) << EnumToString(method) << " jumps at " << factor;
            previous = value;
        }
        tween->Sample(0.0f, false);
        EXPECT_NEAR(0.0f, widget->alpha(), 1e-6f) << EnumToString(method);
        tween->Sample(1.0f, false);
        EXPECT_NEAR(1.0f, widget->alpha(), 1e-6f) << EnumToString(method);
    }
}

// The Begin helpers: restart the object's tween (added when missing) forward from the current
// value, once; a zero duration applies the end at once.
TEST_F(UITweenerTest, BeginHelpersStartFromTheCurrentValueAndReuseTheTween) {
    GameObject* target = GameObject::Create("Target");
    auto* plain = target->AddComponent<UIPlainWidget>();
    plain->SetAlpha(0.5f);
    target->transform()->SetLocalPosition({10.0f, 0.0f, 0.0f});

    TweenAlpha* alpha = TweenAlpha::Begin(target, 1.0f, 0.0f);
    TweenPosition* position = TweenPosition::Begin(target, 1.0f, {30.0f, 0.0f, 0.0f});
    TweenScale* scale = TweenScale::Begin(target, 1.0f, {3.0f, 3.0f, 3.0f});
    TweenRotation* rotation = TweenRotation::Begin(target, 1.0f, {0.0f, 0.0f, 90.0f});
    TweenWidth* width = TweenWidth::Begin(target, 1.0f, 300);
    // Two frames are half of the second, so each value is midway: alpha from 0.5 to 0 gives 0.25,
    // x from 10 to 30 gives 20, scale from 1 to 3 gives 2. Width 200 is midway between the
    // starting 100 and 300.
    Run(2);
    EXPECT_FLOAT_EQ(0.25f, plain->alpha());
    EXPECT_FLOAT_EQ(20.0f, target->transform()->localPosition().x);
    EXPECT_FLOAT_EQ(2.0f, target->transform()->localScale().x);
    EXPECT_NEAR(45.0f, target->transform()->localEulerAngles().z, 1e-3f);
    EXPECT_EQ(200, plain->width());

    // Set to Loop so that Begin can be seen to put the style back to Once. The tween is reused
    // while still running, and its new start is the current 0.25, not the earlier 0.5.
    alpha->style = UITweener::Style::Loop;
    EXPECT_EQ(alpha, TweenAlpha::Begin(target, 2.0f, 1.0f));
    EXPECT_EQ(UITweener::Style::Once, alpha->style);
    EXPECT_FLOAT_EQ(0.0f, alpha->tweenFactor());
    EXPECT_FLOAT_EQ(0.25f, alpha->from);
    EXPECT_EQ(1, static_cast<int>(target->GetComponents<TweenAlpha>().size()));

    // No frame is stepped from here on, so the values checked below can come only from the Begin
    // calls themselves.
    EXPECT_EQ(width, TweenWidth::Begin(target, 0.0f, 64));
    EXPECT_EQ(64, plain->width());
    EXPECT_FALSE(width->enabled());
    EXPECT_EQ(alpha, TweenAlpha::Begin(target, 0.0f, 0.75f));
    EXPECT_EQ(position, TweenPosition::Begin(target, 0.0f, {-5.0f, 0.0f, 0.0f}));
    EXPECT_EQ(scale, TweenScale::Begin(target, 0.0f, {4.0f, 4.0f, 4.0f}));
    EXPECT_EQ(rotation, TweenRotation::Begin(target, 0.0f, {0.0f, 0.0f, 30.0f}));
    EXPECT_FLOAT_EQ(0.75f, plain->alpha());
    EXPECT_FLOAT_EQ(-5.0f, target->transform()->localPosition().x);
    EXPECT_FLOAT_EQ(4.0f, target->transform()->localScale().x);
    EXPECT_NEAR(30.0f, target->transform()->localEulerAngles().z, 1e-3f);
    for (UITweener* done : std::vector<UITweener*>{alpha, position, scale, rotation}) {
        EXPECT_FALSE(done->enabled());
    }
}

TEST_F(UITweenerTest, AWorldSpacePositionTweenMovesThroughTheWorldUnderAMovedParent) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({100.0f, 0.0f, 0.0f});
    GameObject* target = GameObject::Create("Target");
    target->transform()->SetParent(parent->transform(), false);
    auto* move = target->AddComponent<TweenPosition>();
    move->worldSpace = true;
    move->from = {0.0f, 0.0f, 0.0f};
    move->to = {40.0f, 0.0f, 0.0f};
    move->duration = 1.0f;
    Run(2);
    EXPECT_FLOAT_EQ(20.0f, target->transform()->position().x);
    // World 20 under a parent at 100 is local 20 - 100 = -80.
    EXPECT_FLOAT_EQ(-80.0f, target->transform()->localPosition().x);
    EXPECT_EQ(move, TweenPosition::Begin(target, 1.0f, {60.0f, 0.0f, 0.0f}));
    EXPECT_FLOAT_EQ(20.0f, move->from.x) << "a world-space tween starts from the world position";
}

TEST_F(UITweenerTest, AnAlphaTweenOnAPanelFadesThePanel) {
    GameObject* holder = GameObject::Create("Holder");
    auto* panel = holder->AddComponent<UIPanel>();
    panel->alpha = 0.8f;
    // The object has a panel and no widget, so the tween reads and writes the panel's alpha: 0.8
    // is down to 0.4 halfway.
    TweenAlpha* fade = TweenAlpha::Begin(holder, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(0.8f, fade->from);
    Run(2);
    EXPECT_FLOAT_EQ(0.4f, panel->alpha);
    GameObject* bare = GameObject::Create("Bare");
    EXPECT_FLOAT_EQ(1.0f, TweenAlpha::Begin(bare, 1.0f, 0.0f)->from);  // nothing to fade: opaque
}

TEST_F(UITweenerTest, TheFactorCanBeSetAndToggleTurnsTheDirection) {
    // Setting the factor writes the value at once, with no frame needed, and clamps it: 3 becomes
    // 1.
    tween->SetTweenFactor(0.75f);
    EXPECT_FLOAT_EQ(0.75f, widget->alpha());
    tween->SetTweenFactor(3.0f);
    EXPECT_FLOAT_EQ(1.0f, tween->tweenFactor());
    tween->SetTweenFactor(0.5f);
    // Toggle turns the direction and keeps the factor, so one frame goes from 0.5 back to 0.25,
    // and after the second toggle forward to 0.5 again.
    tween->Toggle();
    EXPECT_FALSE(tween->isForward());
    EXPECT_EQ((std::vector<float>{0.25f}), Run(1));
    tween->Toggle();
    EXPECT_TRUE(tween->isForward());
    EXPECT_EQ((std::vector<float>{0.5f}), Run(1));

    // a loop played backwards wraps from the start to the end
    tween->style = UITweener::Style::Loop;
    tween->SetTweenFactor(0.25f);
    tween->PlayReverse();
    // Going back from 0.25 lands exactly on 0, which is shown for a frame; the next step wraps
    // round to 1 - 0.25 = 0.75.
    EXPECT_EQ((std::vector<float>{0.0f, 0.75f, 0.5f}), Run(3));
}

}  // namespace
}  // namespace engine
