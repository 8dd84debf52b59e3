#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "RunFixture.h"

namespace game {
namespace {

// The same level with gems and a gap, played with a finger that drags left and right.
class RunFramesTest : public RunFixture {
protected:
    void Layout(int32_t gapRow = 40) {
        level.Gem(10, 2);
        level.Gem(14, 1);
        level.Gap(gapRow);
    }

    // Every frame's ball and camera positions until the hand-over, and the pickups.
    std::vector<float> PlayScripted() {
        Layout();
        BuildScene();
        Frame();
        FramesUntil([] { return GameInput::m_isListen; });
        std::vector<float> trace;
        Frame(engine::TouchPhase::Began, 360.0f);
        for (int frame = 0; frame < 2000 && !RunCallLog::Contains("ResultFlow.ShowResult"); ++frame) {
            const float x = 360.0f + 120.0f * static_cast<float>((frame / 40) % 3) - 120.0f;
            Frame(engine::TouchPhase::Moved, x);
            trace.push_back(Ball::Position.x);
            trace.push_back(Ball::Position.y);
            trace.push_back(Ball::Position.z);
            if (CameraControl::mainCamGroup) {
                trace.push_back(CameraControl::mainCamGroup->position().x);
                trace.push_back(CameraControl::mainCamGroup->position().y);
            }
        }
        trace.push_back(static_cast<float>(GameManager::GemsThisGame));
        trace.push_back(static_cast<float>(FinishManager::ProgressPercentage()));
        return trace;
    }
};

TEST_F(RunFramesTest, TheSameLevelSeedAndInputGiveTheSameFrames) {
    const std::vector<float> first = PlayScripted();
    Restart();
    const std::vector<float> second = PlayScripted();
    ASSERT_GT(first.size(), 500u);
    EXPECT_TRUE(RunCallLog::Contains("ResultFlow.ShowResult"));
    EXPECT_EQ(first, second);
}

TEST_F(RunFramesTest, ASteadyFrameAllocatesNothing) {
    Layout(80);
    StartRun();
    // Past the intro, a checkpoint and the few seconds its effect's particles live, so that every
    // pool and list has reached its size.
    FramesUntil([] { return Ball::Position.y >= 20.0f; });
    Frames(360);
    const int64_t before = game::testing::AllocationCount();
    Frames(60);  // a second of rolling: six new rows, the camera, the midground, the animations
    EXPECT_EQ(0, game::testing::AllocationCount() - before);
    EXPECT_FALSE(GameManager::GameOver);
}

}  // namespace
}  // namespace game
