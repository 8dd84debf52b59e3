/*
 * Runs the camera control on a small hand-built scene and checks where the rig stands after a
 * given number of frames. The group carries the following movement, the holder the shake and the
 * camera the field of view, so each effect can be measured on its own object. CameraControl is
 * static, so the scene objects have to be handed to it first, then Initialize sets the start pose
 * and StartCamera begins the run. Time moves only through Frames(), which makes frame counts stand
 * for exact durations.
 */
#include "render/CameraControl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Camera.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RenderSettings.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "render/CameraPostEffectManager.h"
#include "render/ScreenEffects.h"
#include "render/DisplayExternals.h"

namespace {

using game::CameraControl;
using State = game::CameraControl::CameraState;

// 60 frames make one second; the frame counts below are to be read against this.
constexpr float kDt = 1.0f / 60.0f;

// The default x of 2.5 is the centre of the track, where the camera target equals the ball's own
// position. Setting trackable to false plays a ball that has died.
struct Ball final : game::ICameraTarget {
    engine::Vector3 position{2.5f, 2.0f, 0.0f};
    bool trackable = true;
    engine::Vector3 Position() const override { return position; }
    bool IsTrackable() const override { return trackable; }
};

// The rig of the main scene: group > shake holder > camera, and the world's background.
class CameraControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::RenderSettings::ResetForTests();
        CameraControl::ResetForTests();
        game::DisplayExternals::ResetForTests();
        group = engine::GameObject::Create("CameraGroup");
        holder = engine::GameObject::Create("ShakeHolder");
        // The shake moves the holder inside the group, so following and shaking do not overwrite
        // each other's position.
        holder->transform()->SetParent(group->transform());
        cameraObject = engine::GameObject::Create("Main Camera");
        // The camera can also be found by this tag, which is why the test of a missing rig has to
        // change it.
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetParent(holder->transform());
        camera = cameraObject->AddComponent<engine::Camera>();
        background = engine::GameObject::Create("Background");
        CameraControl::SetMainCamera(camera);
        CameraControl::SetBackground(background->transform());
        // CameraControl gets the address of the fixture's ball, so a test moves the target simply
        // by writing to that member.
        CameraControl::SetTarget(&ball);
    }
    void TearDown() override {
        // CameraControl is static and would otherwise carry this scene's pointers and state into
        // the next test.
        CameraControl::ResetForTests();
        engine::Engine::Reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The engine step comes first, so that UpdateCamera works with the time of this frame.
            // It is called by hand because the engine step does not run it.
            engine::Engine::Step(kDt);
            CameraControl::UpdateCamera();
        }
    }
    engine::Vector3 Group() const { return group->transform()->position(); }
    // The local z, because the world z would include the group's distance from the track.
    float Holder() const { return holder->transform()->localPosition().z; }

    Ball ball;
    engine::GameObject* group = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* cameraObject = nullptr;
    engine::Camera* camera = nullptr;
    engine::GameObject* background = nullptr;
};

TEST_F(CameraControlTest, FollowsTheBallAQuarterOfTheWayToTheCentreInEachPose) {
    struct Case {
        float ballX;
        bool portalStart;
        bool started;  // the first press, then more than the one-second ease
        float springTarget;
        float trailing;  // ball y minus group y
        float distance;  // minus group z
    };
    // The spring target is x + (2.5 - x) / 4: a ball at 0 gives 0.625, one at 5 gives 4.375, and
    // one in the centre stays at 2.5. The portal start stands at distance 5 until the first press;
    // the other poses use 4. Starting the run raises the trailing distance from 3 to 3.5.
    const Case cases[] = {
        {0.0f, false, false, 0.625f, 3.0f, 4.0f},
        {5.0f, true, false, 4.375f, 3.0f, 5.0f},
        {2.5f, true, true, 2.5f, 3.5f, 4.0f},
        {0.0f, false, true, 0.625f, 3.5f, 4.0f},
    };
    for (const Case& c : cases) {
        ball.position = {c.ballX, 10.0f, 0.0f};
        CameraControl::Initialize(c.portalStart);
        if (c.started) {
            CameraControl::StartCamera();
        }
        // 70 frames are about 1.17 s, past the one-second ease; the unstarted poses hold from the
        // first frame.
        Frames(c.started ? 70 : 1);
        // Compares the target of the spring, not the group's x, which only approaches it over many
        // frames.
        EXPECT_FLOAT_EQ(c.springTarget, CameraControl::followSpringX.Target) << c.ballX;
        EXPECT_NEAR(c.trailing, ball.position.y - Group().y, 1e-4f) << c.ballX;
        EXPECT_NEAR(-c.distance, Group().z, 1e-4f) << c.ballX;
        EXPECT_FLOAT_EQ(Group().y, CameraControl::m_Camera_Y);
    }
}

TEST_F(CameraControlTest, TheStartPoseEasesIntoTheRunningPoseOverOneSecond) {
    CameraControl::Initialize(true);
    CameraControl::StartCamera();
    // Half of the ease leaves the trailing distance midway between 3 and 3.5 and the depth midway
    // between -5 and -4.
    Frames(30);  // half way: the in-out sine is at a half
    EXPECT_NEAR(3.25f, ball.position.y - Group().y, 0.02f);
    EXPECT_NEAR(-4.5f, Group().z, 0.04f);
    Frames(32);  // the frame that takes the timer below 0 still eases a little (the S reflects)
    EXPECT_NEAR(-4.0f, Group().z, 1e-6f);
}

TEST_F(CameraControlTest, ShakesTakeTheStrongerAndSwingSevenTimesAlongDepth) {
    struct Step {
        int framesBefore;
        float strength;
        bool replaces;  // the shake's level becomes this strength
    };
    // A shake of 0.5 lasts 0.5 s. The fourth step comes 22 frames in, with 0.1333 s left, about
    // 0.27 of the shake, so 0.3 takes over. The last step meets the fresh 0.3 in the same frame,
    // and 0.25 is too weak for it.
    const Step steps[] = {
        {0, 0.5f, true},
        {0, 0.3f, false},   // same frame: 0.3 is not above 0.5
        {1, 0.3f, false},   // just under 1 of 0.5 left
        {21, 0.3f, true},   // 0.3667 s in: 0.5's remaining fraction is below 0.3
        {0, 0.25f, false},
    };
    CameraControl::Initialize(false);
    for (const Step& step : steps) {
        Frames(step.framesBefore);
        // Read after the frames have run, so an ignored shake has to leave exactly this level.
        const float before = CameraControl::shakeLevel;
        CameraControl::ShakeCamera(step.strength, false);
        EXPECT_FLOAT_EQ(step.replaces ? step.strength : before, CameraControl::shakeLevel) << step.strength;
    }
    EXPECT_FLOAT_EQ(0.3f, CameraControl::shakeDuration);  // a shake lasts its strength in seconds
}

TEST_F(CameraControlTest, AShakeSwingsBetweenHalfItsStrengthAndLeavesItsLastOffset) {
    CameraControl::Initialize(false);
    CameraControl::ShakeCamera(0.5f, true);
    float low = 0.0f;
    float high = 0.0f;
    int frames = 0;
    // Ends only when the control clears its flag: a strength of 0.5 lasts 0.5 s, which is 30
    // frames.
    while (CameraControl::isShaking) {
        Frames(1);
        ++frames;
        low = std::min(low, Holder());
        high = std::max(high, Holder());
    }
    EXPECT_EQ(30, frames);
    // The swing reaches half the strength to either side, 0.5 / 2 = 0.25. The tolerance is there
    // because frames need not fall exactly on a peak.
    EXPECT_NEAR(-0.25f, low, 0.01f);
    EXPECT_NEAR(0.25f, high, 0.01f);
    const float kept = Holder();
    Frames(10);
    EXPECT_FLOAT_EQ(kept, Holder());  // the frame that ended the shake did not write
}

TEST_F(CameraControlTest, AfterADeathTheCameraDriftsOnForTwoSecondsAndRecentres) {
    ball.position = {0.0f, 10.0f, 0.0f};
    CameraControl::Initialize(false);
    CameraControl::StartCamera();
    // 80 frames outlast the one-second ease, so the camera then moves at the ball's own speed of
    // 0.1 per frame.
    for (int i = 0; i < 80; ++i) {
        ball.position.y += 0.1f;  // six rows per second
        Frames(1);
    }
    const engine::Vector3 atDeath = Group();
    ball.trackable = false;
    CameraControl::StartCentering();
    Frames(1);
    // The speed is kept per frame, not per second, and was taken over from the movement before the
    // death.
    EXPECT_NEAR(0.1f, CameraControl::runOutSpeed, 1e-4f);
    // The speed fades with the time left of the two seconds, and the first frame already counts:
    // 0.1 * (2 - 1/60) / 2 is about 0.0992.
    EXPECT_NEAR(atDeath.y + 0.1f * (2.0f - kDt) / 2.0f, Group().y, 1e-4f);
    // Makes 119 frames since the death, still just under two seconds.
    Frames(118);
    EXPECT_FALSE(CameraControl::isStopped);
    Frames(2);  // two seconds, give or take the sum of the float steps
    EXPECT_TRUE(CameraControl::isStopped);
    const engine::Vector3 stopped = Group();
    EXPECT_NEAR(2.5f, stopped.x, 0.01f);
    // Fading evenly over 120 frames, 0.1 per frame adds up to about 0.1 * 59.5 = 5.95 rows, which
    // lies between the two bounds.
    EXPECT_GT(stopped.y, atDeath.y + 5.0f);
    EXPECT_LT(stopped.y, atDeath.y + 6.1f);
    Frames(5);
    EXPECT_EQ(stopped, Group());
}

TEST_F(CameraControlTest, BeforeTheFirstPressAnUntrackableBallLeavesTheCameraStill) {
    CameraControl::Initialize(false);
    Frames(1);
    const engine::Vector3 start = Group();
    // The ball both becomes untrackable and jumps ahead, so a camera that still followed it would
    // be seen to move.
    ball.trackable = false;
    ball.position.y += 10.0f;
    Frames(30);
    EXPECT_EQ(start, Group());
}

TEST_F(CameraControlTest, TheDoubleBallWidensTheViewAndGrowsTheBackgroundByFrames) {
    CameraControl::Initialize(false);
    EXPECT_FLOAT_EQ(41.5f, background->transform()->localScale().x);
    CameraControl::SwitchCameraState(State::OpenDoubleBall);
    // The background grows by 1 per frame, from 41.5 to 60.5 in 19 frames, and then stays there
    // while the view goes on widening.
    Frames(19);
    EXPECT_FLOAT_EQ(60.5f, background->transform()->localScale().x);
    Frames(26);
    // 45 frames in all for the 15 degrees from 60 to 75 make a third of a degree per frame. The
    // tolerance of 0.34 allows for one such step still to come.
    EXPECT_NEAR(75.0f, camera->fieldOfView, 0.34f);
    Frames(1);
    EXPECT_FLOAT_EQ(75.0f, camera->fieldOfView);
    // The control returns to Normal by itself once the view has its full width; the background
    // keeps its size.
    EXPECT_EQ(State::Normal, CameraControl::mCameraState);
    EXPECT_FLOAT_EQ(60.5f, background->transform()->localScale().x);

    CameraControl::SwitchCameraState(State::CloseDoubleBall);
    Frames(60);
    EXPECT_FLOAT_EQ(60.0f, camera->fieldOfView);
    EXPECT_FLOAT_EQ(41.5f, background->transform()->localScale().x);

    CameraControl::SwitchCameraState(State::OpenDoubleBall);
    Frames(3);
    CameraControl::SwitchCameraState(State::Normal);  // stops where it is
    const float held = camera->fieldOfView;
    Frames(3);
    EXPECT_FLOAT_EQ(held, camera->fieldOfView);
}

TEST_F(CameraControlTest, AClearedCameraTouchesNothingNotEvenARunningShake) {
    CameraControl::Initialize(false);
    Frames(2);
    CameraControl::ShakeCamera(0.5f, false);
    Frames(2);
    const engine::Vector3 group0 = Group();
    const float holder0 = Holder();
    // Comes while a shake is running and just before the ball moves, so both the group and the
    // holder would give away an update that still went on.
    CameraControl::Clear();
    ball.position.y += 5.0f;
    Frames(10);
    EXPECT_EQ(group0, Group());
    EXPECT_FLOAT_EQ(holder0, Holder());
}

TEST_F(CameraControlTest, AMissingRigIsLoggedAndTheCameraMovesNothing) {
    engine::LogCapture log;
    CameraControl::SetMainCamera(nullptr);
    // Both ways to the camera have to be closed, the one handed over and the search by tag.
    cameraObject->tag = "Untagged";
    CameraControl::Initialize(false);
    EXPECT_TRUE(log.Contains("CMCT: ERROR: mainCameraGroup NULL passed to Initialize()"));
    Frames(3);
    // The group was created at the origin, so standing there still means that nothing has moved
    // it.
    EXPECT_EQ(engine::Vector3::zero(), Group());
    CameraControl::TurnOffPostEffects();  // logged, not raised
    EXPECT_TRUE(log.Contains(
        "==>TurnOffPostEffects==>1==>have camera?False:0==>postEffectManagerNull:True==>Object reference not set "
        "to an instance of an object."));
    EXPECT_TRUE(engine::RenderSettings::fog);
}

TEST_F(CameraControlTest, PostEffectSwitchesTurnFogOffAndTheirThemesEffectsOn) {
    // At High, effects from the low-end lists and from the high-end list are both used, as the
    // cases below show.
    game::DeviceQualityChecker::SetDeviceQuality(game::DeviceQuality::High);
    auto* manager = cameraObject->AddComponent<game::CameraPostEffectManager>();
    // Stands in for the film grain effect. The list an effect is put in decides which switch turns
    // it on, not its class.
    auto* film = cameraObject->AddComponent<game::GreenMonitor>();
    auto* green = cameraObject->AddComponent<game::GreenMonitor>();
    auto* monitor = cameraObject->AddComponent<game::ColorMonitor>();
    manager->LowEndPostEffectFilmGrainComponents.emplace_back(film);
    manager->LowEndPostEffectGreenMonitorComponents.emplace_back(green);
    manager->HighEndPostEffectColorMonitorComponents.emplace_back(monitor);
    // Retro has no effect in its list, so its switch turns the fog off and leaves all three
    // effects disabled.
    const struct {
        const char* name;
        void (*turnOn)();
        engine::ImageEffect* on;  // nullptr: none
    } cases[] = {
        {"film grain", &CameraControl::TurnOnFilmGrainPostEffects, film},
        {"retro", &CameraControl::TurnOnRetroPostEffects, nullptr},
        {"green monitor", &CameraControl::TurnOnGreenMonitorPostEffects, green},
        {"colour monitor", &CameraControl::TurnOnColorMonitorPostEffects, monitor},
    };
    // Not initialised: the switches find the manager on the main camera themselves.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the case before, so that each switch starts with fog on and no effect enabled.
        CameraControl::TurnOffPostEffects();
        EXPECT_TRUE(engine::RenderSettings::fog);
        EXPECT_FALSE(film->enabled() || green->enabled() || monitor->enabled());
        c.turnOn();
        EXPECT_FALSE(engine::RenderSettings::fog);
        for (engine::ImageEffect* effect : std::initializer_list<engine::ImageEffect*>{film, green, monitor}) {
            // Checks the other effects as well, so a switch that turned on one too many would
            // fail.
            EXPECT_EQ(effect->enabled(), effect == c.on);
        }
    }
}

}  // namespace
