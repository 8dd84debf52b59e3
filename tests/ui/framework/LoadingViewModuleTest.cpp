/*
 * Feeds the loading view a run of frames and checks that its bar fills after two seconds of frame
 * time at either frame rate; each parameter pairs a frame time with a frame count just short of
 * full, such as 119 of 120 frames, a fill of about 0.992.
 */
#include <gtest/gtest.h>

#include <utility>

#include "framework/EventMessage.h"
#include "ui/framework/CommonPagesFixture.h"

namespace {

// The engine steps before each event because the view adds that step's frame time when the event
// arrives. The payload stays at 0.5 throughout and does not set the fill.
void PostLoadingFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
        engine::Engine::Step(dt);
        game::Singleton<game::EventDispatcher>::GetInstance().Dispatch(
            game::EventMessage(game::LocalMessageType::CC_LOADING_AMMOUNT, 0.5f));
    }
}

class LoadingViewModuleTest : public uitest::CommonPagesFixture,
                              public ::testing::WithParamInterface<std::pair<float, int>> {};

// Full after 2 s of loading frames: 120 events at 60 frames a second, 60 at 30.
TEST_P(LoadingViewModuleTest, TheStartUpBarIsFullAfterTwoSecondsOfLoadingFramesAndStaysFull) {
    const auto [dt, justShort] = GetParam();
    views->OpenView("LoadingViewModule");
    auto* fill = Part<engine::UITexture>("LoadingViewModule", "LoadingBarFilled");
    PostLoadingFrames(justShort, dt);
    EXPECT_LT(fill->fillAmount(), 1.0f);
    EXPECT_GT(fill->fillAmount(), 0.98f);
    // One frame reaches the two seconds; the second covers rounding in the summed frame times and
    // shows that the fill stops at 1.
    PostLoadingFrames(2, dt);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    views->CloseView("LoadingViewModule");
    views->OpenView("LoadingViewModule");  // a later menu entry shows it full at once
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    PostLoadingFrames(1, 0.0f);
    // The progress behind the bar is not capped and outlasts the close: 121 frames of 1/60 s give
    // 121 / 120, about 1.0083.
    EXPECT_NEAR(View<game::LoadingViewModule>("LoadingViewModule")->fillProgress(),
                static_cast<float>(justShort + 2) * dt / 2.0f, 1e-4f);  // a frame time of 0 adds nothing
}

INSTANTIATE_TEST_SUITE_P(FrameRates, LoadingViewModuleTest,
                         ::testing::Values(std::make_pair(1.0f / 60.0f, 119),
                                           std::make_pair(1.0f / 30.0f, 59)));

}  // namespace
