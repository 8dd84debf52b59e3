#include <gtest/gtest.h>

#include <string>

#include "ui/framework/CommonPagesFixture.h"
#include "framework/UIHelper.h"

namespace {

constexpr const char* kPrompt = "PromptViewModule";

// The finger's motion is the template's to give: here 400 units up in a second, over and over.
class PromptViewModuleTest : public uitest::CommonPagesFixture {
protected:
    void SetUp() override {
        CommonPagesFixture::SetUp();
        auto* tween = PoolPart<engine::TweenPosition>(pool->m_prompt.Get(), "finger");
        tween->from = {0.0f, -200.0f, 0.0f};
        tween->to = {0.0f, 200.0f, 0.0f};
        tween->duration = 1.0f;
        tween->style = engine::UITweener::Style::Loop;
    }
};

TEST_F(PromptViewModuleTest, ThePromptTakesTurnsWithItsTwoTipsAndRestartsTheFinger) {
    const std::string tipA = Text(285) + "\n" + Text(286);
    const std::string tipB = Text(293) + "\n" + Text(294);
    views->OpenView(kPrompt);
    EXPECT_EQ(LabelText(kPrompt, "label_tips"), tipA);
    auto* finger = Part<engine::TweenPosition>(kPrompt, "finger");
    Seconds(0.5f);
    const engine::Vector3 moved = finger->transform()->localPosition();
    EXPECT_GT(moved.y, -200.0f);
    views->CloseView(kPrompt);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(finger->transform()->localPosition().y, moved.y);  // stopped where it was
    views->OpenView(kPrompt);
    EXPECT_EQ(LabelText(kPrompt, "label_tips"), tipB);
    EXPECT_NEAR(finger->transform()->localPosition().y, -200.0f, 400.0f / 60.0f + 0.01f);  // from the start
    views->OpenView(kPrompt);  // opened again without a close
    EXPECT_EQ(LabelText(kPrompt, "label_tips"), tipA);
}

}  // namespace
