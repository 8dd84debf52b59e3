/*
 * Coroutines are started under a purpose and stopped by purpose, and their step counters show when
 * they cease to run. The first StartRoutine makes one shared holder object, on which a purpose in
 * use has a host component. A start runs the coroutine's first step at once, Engine::Step resumes
 * it once per frame, and a stop ends the purpose's routines together. Several tests stop a purpose
 * from inside its own coroutine, where the running step must still be able to finish.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "framework/RoutineSlots.h"

namespace {

using game::RoutinePurpose;
using game::RoutineSlots;

// While the routine lives, the counter equals 1 for the start plus the number of frames stepped
// since.
engine::Routine CountFrames(int* steps) {
    while (true) {
        ++*steps;
        co_yield nullptr;
    }
}

// Stops its own purpose in its second step; the rest of that step still runs.
engine::Routine StopOwnPurpose(int* steps, bool* ranAfterStop) {
    ++*steps;
    co_yield nullptr;
    ++*steps;
    // The coroutine is still executing here, so its frame has to stay valid until the next
    // co_yield. The write to ranAfterStop after this call shows that it does.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_CLOSE_TOAST);
    *ranAfterStop = true;
    co_yield nullptr;
    // Reached only if the routine were resumed after the stop, which would make steps 3.
    ++*steps;
}

// Stops its own purpose in its very first step, inside the start call.
engine::Routine StopOwnPurposeAtOnce(int* steps) {
    ++*steps;
    // StartRoutine is still on the call stack at this point, so the stop arrives before the start
    // has returned.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_CLOSE_TOAST);
    ++*steps;
    co_yield nullptr;
    ++*steps;
}

class RoutineSlotsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override {
        // Slots are static, so routines left by one test are ended here before the next begins.
        RoutineSlots::StopAllRoutines();
        engine::Engine::Reset();
    }
};

TEST_F(RoutineSlotsTest, StoppingAPurposeEndsEveryRoutineInIt) {
    int first = 0;
    int second = 0;
    int other = 0;
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_A_SECOND, CountFrames(&first));
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_A_SECOND, CountFrames(&second));
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SHOPPING_ADS, CountFrames(&other));
    EXPECT_EQ(1, first);  // the first step runs inside the start
    engine::Engine::Step(0.02f);
    EXPECT_EQ(2, second);
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_A_SECOND);
    // The purpose counts as stopped at once, without waiting for a frame.
    EXPECT_FALSE(RoutineSlots::HasHost(RoutinePurpose::WAIT_FOR_A_SECOND));
    engine::Engine::Step(0.02f);
    engine::Engine::Step(0.02f);
    EXPECT_EQ(2, first);
    EXPECT_EQ(2, second);
    // One run at the start plus three frames make 4; the stopped pair stays at 2.
    EXPECT_EQ(4, other);
}

TEST_F(RoutineSlotsTest, RoutineStoppingItsOwnPurposeFinishesThatStepOnly) {
    int steps = 0;
    bool ranAfterStop = false;
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_CLOSE_TOAST, StopOwnPurpose(&steps, &ranAfterStop));
    engine::Engine::Step(0.02f);
    EXPECT_TRUE(ranAfterStop);
    EXPECT_FALSE(RoutineSlots::HasHost(RoutinePurpose::WAIT_FOR_CLOSE_TOAST));
    // Two more frames give a routine that was still scheduled the chance to raise steps past 2.
    engine::Engine::Step(0.02f);
    engine::Engine::Step(0.02f);
    EXPECT_EQ(2, steps);
}

TEST_F(RoutineSlotsTest, StartRightAfterStopInTheSameFrameRunsOnAFreshHost) {
    int old = 0;
    int fresh = 0;
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_REFRESH_TIME, CountFrames(&old));
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_REFRESH_TIME);
    // The second start comes before a frame has passed since the stop. It must not be tied to the
    // host being taken down, or it would end with the old routine.
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_REFRESH_TIME, CountFrames(&fresh));
    engine::Engine::Step(0.02f);
    engine::Engine::Step(0.02f);
    EXPECT_EQ(1, old);
    // One run at the start and two frames make 3, while the old routine keeps the 1 from its own
    // start.
    EXPECT_EQ(3, fresh);
    EXPECT_EQ(1, RoutineSlots::Holder()->GetComponents<game::RoutineHost>().size());  // the old one is gone
}

TEST_F(RoutineSlotsTest, HolderIsMadeByTheFirstStartOnly) {
    // Stopping an unused purpose is allowed and does not create the holder.
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_UNLOCK);
    EXPECT_EQ(nullptr, RoutineSlots::Holder());
    EXPECT_FALSE(RoutineSlots::HasHost(RoutinePurpose::WAIT_FOR_UNLOCK));
    int steps = 0;
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_UNLOCK, CountFrames(&steps));
    ASSERT_NE(nullptr, RoutineSlots::Holder());
    EXPECT_EQ("CoroutineManager", RoutineSlots::Holder()->name);
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_UNLOCK);
    engine::Engine::Step(0.02f);
    EXPECT_NE(nullptr, RoutineSlots::Holder());  // the holder stays
}

TEST_F(RoutineSlotsTest, RoutineStoppingItsOwnPurposeInItsFirstStepEndsThere) {
    int steps = 0;
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_CLOSE_TOAST, StopOwnPurposeAtOnce(&steps));
    // Both increments are done when the start returns, because the stop does not cut the current
    // step short.
    EXPECT_EQ(2, steps);
    EXPECT_FALSE(RoutineSlots::HasHost(RoutinePurpose::WAIT_FOR_CLOSE_TOAST));
    engine::Engine::Step(0.02f);
    engine::Engine::Step(0.02f);
    EXPECT_EQ(2, steps);
}

TEST_F(RoutineSlotsTest, StoppingAListOrAllEndsThosePurposesAndKeepsTheHolder) {
    int a = 0;
    int b = 0;
    int c = 0;
    RoutineSlots::StartRoutine(RoutinePurpose::REDEEM_CODE, CountFrames(&a));
    RoutineSlots::StartRoutine(RoutinePurpose::FEEDBACK, CountFrames(&b));
    RoutineSlots::StartRoutine(RoutinePurpose::WAIT_FOR_SHOW_GDPR, CountFrames(&c));
    // FEEDBACK is listed twice on purpose: the second mention finds nothing left to stop and does
    // no harm.
    RoutineSlots::StopRoutines(
        {RoutinePurpose::FEEDBACK, RoutinePurpose::REDEEM_CODE, RoutinePurpose::FEEDBACK});
    engine::Engine::Step(0.02f);
    EXPECT_EQ(1, a);
    EXPECT_EQ(1, b);
    // Not in the list, so it goes on from 1 to 2.
    EXPECT_EQ(2, c);
    RoutineSlots::StopAllRoutines();
    engine::Engine::Step(0.02f);
    EXPECT_EQ(2, c);
    EXPECT_FALSE(RoutineSlots::HasHost(RoutinePurpose::WAIT_FOR_SHOW_GDPR));
    EXPECT_NE(nullptr, RoutineSlots::Holder());
    // Checked after a frame: the hosts are gone from the holder, though the holder itself remains.
    EXPECT_TRUE(RoutineSlots::Holder()->GetComponents<game::RoutineHost>().empty());
}

}  // namespace
