/*
 * Checks pages that close or change on a timer: a toast, a busy overlay and a two-text prompt. The
 * tests open a view through the view manager or UIHelper, let simulated time run with Seconds, and
 * then read labels, tweens and routine slots. The checkpoints sit just before and just after a
 * deadline, so the sums of the Seconds calls matter more than the single values. The toast's
 * object is gone after its close, while the overlay and prompt objects can still be read, which
 * the tests use to see that their tweens stand still.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/framework/CommonPagesFixture.h"
#include "ui/framework/UIHelper.h"

namespace {

using game::UIHelper;
constexpr const char* kToast = "ToastViewModule";
constexpr const char* kProcessing = "ProcessingViewModule";
constexpr const char* kPrompt = "PromptViewModule";

class TimedPagesTest : public uitest::CommonPagesFixture {
protected:
    float ToastAlpha() const { return Part<engine::UISprite>(kToast, "sprite_label_bg")->alpha(); }
    engine::TweenAlpha* ToastFade() const { return Part<engine::TweenAlpha>(kToast, "sprite_label_bg"); }
    // This is the tween's factor, a share of one play and not degrees, so a value below 0.02 means
    // the spin has barely begun.
    float SpinAngle() const { return Part<engine::TweenRotation>(kProcessing, "rotate")->tweenFactor(); }
};

// The template's fade takes 0.5 s each way.
TEST_F(TimedPagesTest, AToastFadesInStaysItsTimeFadesOutAndIsGone) {
    UIHelper::ShowToast("Floor 3 is open", 3.0f);
    ASSERT_TRUE(views->IsViewOpen(kToast));
    // The reference is taken while the toast is open, so that it can later show the object itself
    // was destroyed and not just marked closed.
    engine::Ref<engine::GameObject> instance(views->GetViewObject(kToast));
    EXPECT_EQ(LabelText(kToast, "sprite_label_bg/label_content"), "Floor 3 is open");
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f);
    Seconds(1.9f);
    EXPECT_TRUE(ToastFade()->isForward());  // still waiting at 2.9 s
    Seconds(0.2f);
    EXPECT_FALSE(ToastFade()->isForward());  // fading out from 3 s on
    EXPECT_TRUE(views->IsViewOpen(kToast));
    // The clock reaches 3.7 s: the wait ends at 3 s and the 0.5 s fade at about 3.5 s.
    Seconds(0.6f);
    EXPECT_FALSE(views->IsViewOpen(kToast));
    EXPECT_FALSE(instance);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_CLOSE_TOAST));
}

TEST_F(TimedPagesTest, ASecondToastShowsItsTextAtOnceButTheFirstDeadlineHolds) {
    UIHelper::ShowToast("first", 3.0f);
    Seconds(1.0f);
    UIHelper::ShowToast("second", 3.0f);
    EXPECT_EQ(LabelText(kToast, "sprite_label_bg/label_content"), "second");
    // If the second call had restarted the wait, its deadline would be 4 s and the fade would
    // still be forward here.
    Seconds(2.1f);  // 3.1 s after the first call
    EXPECT_FALSE(ToastFade()->isForward());
    Seconds(0.6f);
    EXPECT_FALSE(views->IsViewOpen(kToast));
    Seconds(1.0f);  // the second routine was stopped with the close: nothing reopens or fades
    EXPECT_FALSE(views->IsViewOpen(kToast));
    EXPECT_EQ(views->GetViewObject(kToast), nullptr);
}

TEST_F(TimedPagesTest, AToastClosedByNameStopsWaitingAndTheNextOneWaitsItsFullTime) {
    UIHelper::ShowToast("first", 3.0f);
    engine::Ref<engine::GameObject> first(views->GetViewObject(kToast));
    Seconds(2.0f);
    views->CloseAllViews();
    // By now 2.1 s have passed, so the next toast is due at 5.1 s. The checks below fall at 4.1 s,
    // beyond the first deadline of 3 s, and at 5.2 s.
    Seconds(0.1f);
    EXPECT_FALSE(first);
    UIHelper::ShowToast("next", 3.0f);
    ASSERT_NE(views->GetViewObject(kToast), nullptr);
    EXPECT_NE(views->GetViewObject(kToast), first.Get());
    Seconds(2.0f);  // past the first toast's old deadline
    EXPECT_TRUE(ToastFade()->isForward());
    Seconds(1.1f);
    EXPECT_FALSE(ToastFade()->isForward());
}

TEST_F(TimedPagesTest, TheBusyOverlayClosesItselfTwentySecondsAfterItsFirstOpening) {
    views->OpenView(kProcessing);
    Seconds(5.0f);
    views->OpenView(kProcessing);  // a second opening does not extend the time
    EXPECT_LT(SpinAngle(), 0.02f);  // the spin starts over (a play takes the current frame's step)
    // 5 s and 14.9 s make 19.9 s since the first opening; the next step crosses 20 s.
    Seconds(14.9f);
    EXPECT_TRUE(views->IsViewOpen(kProcessing));
    Seconds(0.2f);
    EXPECT_FALSE(views->IsViewOpen(kProcessing));
    const float frozen = SpinAngle();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(SpinAngle(), frozen);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_PROCESS_LOADING));
}

TEST_F(TimedPagesTest, AClosedAndReopenedBusyOverlayWaitsAFreshTwentySeconds) {
    views->OpenView(kProcessing);
    Seconds(3.0f);
    views->CloseView(kProcessing);
    views->CloseView(kProcessing);  // a second close changes nothing more
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_PROCESS_LOADING));
    views->OpenView(kProcessing);
    // This is 20.5 s after the first opening, so a wait left over from it would have closed the
    // overlay. The last step brings the second opening to 20.1 s.
    Seconds(17.5f);
    EXPECT_TRUE(views->IsViewOpen(kProcessing));
    Seconds(2.6f);
    EXPECT_FALSE(views->IsViewOpen(kProcessing));
}

TEST_F(TimedPagesTest, ThePromptTakesTurnsWithItsTwoTipsAndRestartsTheFinger) {
    const std::string tipA = Text(285) + "\n" + Text(286);
    const std::string tipB = Text(293) + "\n" + Text(294);
    views->OpenView(kPrompt);
    EXPECT_EQ(LabelText(kPrompt, "label_tips"), tipA);
    auto* finger = Part<engine::TweenPosition>(kPrompt, "finger");
    Seconds(0.5f);
    // A copy of the position, so the later comparison is with the place at closing time and not
    // with the moving transform.
    const engine::Vector3 moved = finger->transform()->localPosition();
    EXPECT_GT(moved.y, -200.0f);
    views->CloseView(kPrompt);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(finger->transform()->localPosition().y, moved.y);  // stopped where it was
    views->OpenView(kPrompt);
    EXPECT_EQ(LabelText(kPrompt, "label_tips"), tipB);
    // Opening may already apply a frame's movement: 400 / 60 is about 6.67 units, so roughly
    // -206.7 to -193.3 passes.
    EXPECT_NEAR(finger->transform()->localPosition().y, -200.0f, 400.0f / 60.0f + 0.01f);  // from the start
    // The text changes with each of these openings, not with the close: A, B, then A again.
    views->OpenView(kPrompt);  // opened again without a close
    EXPECT_EQ(LabelText(kPrompt, "label_tips"), tipA);
}

}  // namespace
