/*
 * Steps the engine by chosen frame times and compares the button's z angle with 5 * sin(40 *
 * timer) degrees, read from the component's own timer, through the wiggle, the rest and the
 * restart.
 */
#include "pages/home/LocalLumbrelPlayShakeMono.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {
namespace {

class LocalLumbrelPlayShakeMonoTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    // The signed z angle of the object, in degrees.
    static float Angle(engine::GameObject* go) {
        // Euler angles read back as 0 to 360, so a swing to -5 degrees arrives as 355 and is
        // turned back into -5 here.
        const float z = go->transform()->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(LocalLumbrelPlayShakeMonoTest, WigglesForAQuarterSecondThenRestsUntilTheCycleEnds) {
    auto* button = engine::GameObject::Create("btn_play_now");
    auto* shake = button->AddComponent<LocalLumbrelPlayShakeMono>();
    engine::Engine::Step(0.01f);
    EXPECT_NEAR(Angle(button), 5.0f * sinf(40.0f * shake->timer), 0.01f);
    engine::Engine::Step(0.03f);
    EXPECT_NEAR(Angle(button), 5.0f * sinf(40.0f * shake->timer), 0.01f);
    EXPECT_GT(std::fabs(Angle(button)), 1.0f);
    for (int32_t i = 0; i < 8; ++i) {
        engine::Engine::Step(0.1f);  // into the rest
    }
    EXPECT_NEAR(Angle(button), 0.0f, 1e-4f);
    // A long frame that reaches 2 s only resets the timer; the next frame wiggles again.
    shake->timer = 1.9f;
    // 1.9 + 0.2 passes 2, and the timer lands on exactly 0 instead of keeping the 0.1 left over.
    engine::Engine::Step(0.2f);
    EXPECT_EQ(shake->timer, 0.0f);
    engine::Engine::Step(0.02f);
    EXPECT_NEAR(Angle(button), 5.0f * sinf(40.0f * 0.02f), 0.01f);
}

TEST_F(LocalLumbrelPlayShakeMonoTest, TwoButtonsAddedAtDifferentMomentsWiggleOutOfStep) {
    auto* first = engine::GameObject::Create("a");
    first->AddComponent<LocalLumbrelPlayShakeMono>();
    engine::Engine::Step(0.02f);
    auto* second = engine::GameObject::Create("b");
    second->AddComponent<LocalLumbrelPlayShakeMono>();
    engine::Engine::Step(0.02f);
    // Counted from zero, 0.04 s gives about 5.0 degrees and 0.02 s about 3.6, well over the 0.5
    // asked for.
    EXPECT_GT(std::fabs(Angle(first) - Angle(second)), 0.5f);
}

}  // namespace
}  // namespace game
