#include <gtest/gtest.h>

#include <string>

#include "ui/framework/CommonPagesFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "framework/UIHelper.h"

namespace {

using game::UIHelper;
constexpr const char* kToast = "ToastViewModule";

class ToastViewModuleTest : public uitest::CommonPagesFixture {
protected:
    float ToastAlpha() const { return Part<engine::UISprite>(kToast, "sprite_label_bg")->alpha(); }
    engine::TweenAlpha* ToastFade() const { return Part<engine::TweenAlpha>(kToast, "sprite_label_bg"); }
    float FadeSeconds() const { return ToastFade()->duration + 0.1f; }
};

TEST_F(ToastViewModuleTest, AToastFadesInStaysItsTimeFadesOutAndIsGone) {
    UIHelper::ShowToast("Floor 3 is open", 3.0f);
    ASSERT_TRUE(views->IsViewOpen(kToast));
    engine::Ref<engine::GameObject> instance(views->GetViewObject(kToast));
    EXPECT_EQ(LabelText(kToast, "sprite_label_bg/label_content"), "Floor 3 is open");
    Seconds(1.0f);
    EXPECT_FLOAT_EQ(ToastAlpha(), 1.0f);
    Seconds(1.9f);
    EXPECT_TRUE(ToastFade()->isForward());  // still waiting at 2.9 s
    Seconds(0.2f);
    EXPECT_FALSE(ToastFade()->isForward());  // fading out from 3 s on
    EXPECT_TRUE(views->IsViewOpen(kToast));
    Seconds(FadeSeconds());
    EXPECT_FALSE(views->IsViewOpen(kToast));
    EXPECT_FALSE(instance);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_CLOSE_TOAST));
}

// The text is part of the faded box: it comes and goes with it and is drawn over it.
TEST_F(ToastViewModuleTest, TheTextFadesWithItsBoxAndIsDrawnOverIt) {
    UIHelper::ShowToast("Floor 3 is open", 3.0f);
    const auto* text = Part<engine::UILabel>(kToast, "sprite_label_bg/label_content");
    ASSERT_NE(text, nullptr);
    // Fading in, shown, fading out: each time the text as clear as its box.
    for (const float step : {0.1f, 0.9f, 2.0f + ToastFade()->duration * 0.5f}) {
        Seconds(step);
        SCOPED_TRACE(step);
        EXPECT_FLOAT_EQ(text->finalAlpha(), ToastAlpha());
    }
    EXPECT_LT(text->finalAlpha(), 1.0f);
    const auto* box = Part<engine::UISprite>(kToast, "sprite_label_bg");
    ASSERT_NE(text->drawCall(), nullptr);
    ASSERT_NE(box->drawCall(), nullptr);
    EXPECT_GT(text->drawCall()->renderQueue, box->drawCall()->renderQueue);
}

TEST_F(ToastViewModuleTest, ASecondToastShowsItsTextAtOnceButTheFirstDeadlineHolds) {
    UIHelper::ShowToast("first", 3.0f);
    Seconds(1.0f);
    UIHelper::ShowToast("second", 3.0f);
    EXPECT_EQ(LabelText(kToast, "sprite_label_bg/label_content"), "second");
    Seconds(2.1f);  // 3.1 s after the first call
    EXPECT_FALSE(ToastFade()->isForward());
    Seconds(FadeSeconds());
    EXPECT_FALSE(views->IsViewOpen(kToast));
    Seconds(1.0f);  // the second routine was stopped with the close: nothing reopens or fades
    EXPECT_FALSE(views->IsViewOpen(kToast));
    EXPECT_EQ(views->GetViewObject(kToast), nullptr);
}

TEST_F(ToastViewModuleTest, AToastClosedByNameStopsWaitingAndTheNextOneWaitsItsFullTime) {
    UIHelper::ShowToast("first", 3.0f);
    engine::Ref<engine::GameObject> first(views->GetViewObject(kToast));
    Seconds(2.0f);
    views->CloseAllViews();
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

}  // namespace
