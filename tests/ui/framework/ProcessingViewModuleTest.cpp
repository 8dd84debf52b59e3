/*
 * Checks the twenty-second limit after which the busy overlay closes itself, and how a repeated
 * opening or an early close affects that limit.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/framework/CommonPagesFixture.h"
#include "framework/UIHelper.h"

namespace {

constexpr const char* kProcessing = "ProcessingViewModule";

class ProcessingViewModuleTest : public uitest::CommonPagesFixture {
protected:
    float SpinAngle() const { return Part<engine::TweenRotation>(kProcessing, "rotate")->tweenFactor(); }
};

TEST_F(ProcessingViewModuleTest, TheBusyOverlayClosesItselfTwentySecondsAfterItsFirstOpening) {
    views->OpenView(kProcessing);
    Seconds(5.0f);
    views->OpenView(kProcessing);   // a second opening does not extend the time
    EXPECT_LT(SpinAngle(), 0.02f);  // the spin starts over (a play takes the current frame's step)
    // 5 + 14.9 is 19.9 s after the first opening, so the overlay is still up; the next 0.2 s pass
    // the limit.
    Seconds(14.9f);
    EXPECT_TRUE(views->IsViewOpen(kProcessing));
    Seconds(0.2f);
    EXPECT_FALSE(views->IsViewOpen(kProcessing));
    const float frozen = SpinAngle();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(SpinAngle(), frozen);
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_PROCESS_LOADING));
}

TEST_F(ProcessingViewModuleTest, AClosedAndReopenedBusyOverlayWaitsAFreshTwentySeconds) {
    views->OpenView(kProcessing);
    Seconds(3.0f);
    views->CloseView(kProcessing);
    views->CloseView(kProcessing);  // a second close changes nothing more
    // The close has to drop the pending wait too, or it would run on into the next opening.
    EXPECT_FALSE(game::RoutineSlots::HasHost(game::RoutinePurpose::WAIT_FOR_PROCESS_LOADING));
    views->OpenView(kProcessing);
    // This is 20.5 s after the first opening, so a wait left over from it would have closed the
    // page by now; 2.6 s more make 20.1 s from the second.
    Seconds(17.5f);
    EXPECT_TRUE(views->IsViewOpen(kProcessing));
    Seconds(2.6f);
    EXPECT_FALSE(views->IsViewOpen(kProcessing));
}

}  // namespace
