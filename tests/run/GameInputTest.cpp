/*
 * Feeds GameInput one simulated touch or mouse state per frame and checks the press count, the
 * steering target and the state it ends in. Targets are lane coordinates with 2.5 as the centre; a
 * finger position becomes a target after an offset in pixels is subtracted, and that offset is
 * what keeps a new landing from making the ball jump. The fixture's Frame sets the touch, steps
 * the engine and polls UpdateInputs, whose results arrive through the handlers installed in SetUp.
 * GameInput, the screen and the run state are static, so SetUp brings them to a known start before
 * Initialize reads the screen.
 */
#include "run/GameInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/ui/UIPointer.h"
#include "foundation/GameLog.h"
#include "run/RunExternals.h"
#include "run/RunState.h"

namespace {

using game::GameInput;
using State = game::GameInput::InputState;
using engine::TouchPhase;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kWidth = 720.0f;

// A 720-pixel-wide screen of exactly the optimal physical width: sensitivity 0.3.
class GameInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Screen::ResetForTests();
        // The density has to be set before Initialize, which derives the sensitivity from it.
        // Width divided by the optimal width makes the physical width exactly optimal.
        engine::Screen::SetDpi(kWidth / GameInput::optimalScreenWidth);
        GameInput::ResetForTests();
        game::RunExternals::ResetForTests();
        engine::UIPointer::ResetForTests();
        game::RunState::InGameSmoothDeltaTime.Clear();
        // AResumeInPlaceSteersTheLandingPointToTheBall leaves this at InSitu and TearDown does not
        // touch it, so it is set here; otherwise a landing would steer to the ball instead of the
        // centre.
        game::RunState::archivingType = game::EArchivingType::None;
        GameInput::pressHandler = [this] { ++presses; };
        GameInput::inputHandler = [this](float target) { targets.push_back(target); };
        // Read at each call, so a test can move the ball in mid-run by assigning the field.
        GameInput::ballX = [this] { return ballX; };
        GameInput::Initialize();
    }
    void TearDown() override {
        GameInput::ResetForTests();
        game::RunExternals::ResetForTests();
        engine::Input::ResetForTests();
        engine::Screen::ResetForTests();
    }

    // One frame with touch 0 in the phase at x (or no touch), polled as the game manager does.
    void Frame(std::optional<TouchPhase> phase, float x = 0.0f) {
        // The touch is placed before the step and the poll comes last, so UpdateInputs sees this
        // frame's touch and a smoothed delta that already includes this frame.
        if (phase) {
            engine::Touch touch;
            touch.position = {x, 400.0f};
            touch.phase = *phase;
            engine::Input::SetTouches({touch});
        } else {
            engine::Input::SetTouches({});
        }
        engine::Engine::Step(kDt);
        game::RunState::InGameSmoothDeltaTime.Add(kDt);
        GameInput::UpdateInputs();
    }
    // The fallback of -100 lies far from every target the tests expect, so a closeness check fails
    // when no target was sent, instead of reading an empty vector.
    float Last() const { return targets.empty() ? -100.0f : targets.back(); }

    int presses = 0;
    std::vector<float> targets;
    float ballX = 2.5f;
};

TEST_F(GameInputTest, SensitivityFollowsThePhysicalWidthOfTheShorterSide) {
    struct Case {
        float inches;  // 0: the screen reports no density
        float sensitivity;
    };
    for (const Case c : {Case{GameInput::optimalScreenWidth, 0.3f}, Case{2.0f * GameInput::optimalScreenWidth, 0.66f},
                         Case{1.5f, 0.2292f}, Case{0.0f, 0.3f}}) {
        // Zero inches is passed on as zero density, not divided by. For 1.5 inches the density is
        // 720 / 1.5 = 480. An unknown density gives the same sensitivity as the optimal width.
        engine::Screen::SetDpi(c.inches == 0.0f ? 0.0f : kWidth / c.inches);
        GameInput::Initialize();
        EXPECT_NEAR(c.sensitivity, GameInput::sensitivity, 1e-4f) << c.inches;
        EXPECT_FLOAT_EQ(kWidth, GameInput::screenWidth);
        EXPECT_FLOAT_EQ(kWidth / 5.0f, GameInput::offsetNormalize);  // a fifth of the width per second
    }
}

TEST_F(GameInputTest, TheLandingPointSteersToTheCentreAndTheFingerMovesTheTargetRelatively) {
    Frame(TouchPhase::Began, 100.0f);
    EXPECT_EQ(1, presses);
    EXPECT_TRUE(targets.empty());  // the landing frame sends no target
    Frame(TouchPhase::Stationary, 100.0f);
    EXPECT_FLOAT_EQ(2.5f, Last());
    // 100 - 360 = -260, so the finger at 100 counts as (100 + 260) / 720 = 0.5 of the width, which
    // is the centre.
    EXPECT_FLOAT_EQ(100.0f - kWidth / 2.0f, GameInput::inputOffset);  // a still finger keeps its offset

    Frame(TouchPhase::Moved, 172.0f);  // a tenth of the width to the right
    // The offset returns by a fifth of the width per second while the finger moves.
    EXPECT_NEAR(100.0f - kWidth / 2.0f + kWidth / 5.0f * kDt, GameInput::inputOffset, 1e-3f);
    // The offset has moved by 144 / 60 = 2.4 pixels to -257.6, so the share is 429.6 / 720 =
    // 0.5967. Stretched by 1.3 about the centre and scaled to five lanes, that gives a target of
    // about 3.128.
    const float percent = (172.0f - GameInput::inputOffset) / kWidth;
    EXPECT_NEAR(((percent * 2.0f - 1.0f) * 1.3f + 1.0f) * 0.5f * 5.0f, Last(), 1e-4f);
    EXPECT_GT(Last(), 2.5f);
}

TEST_F(GameInputTest, AMovingFingerSnapsTheOffsetToZeroWithinOnePixel) {
    // One return step is 2.4 pixels, more than the 0.5 that is left, so without the snap the
    // offset could swing past zero. At 361 with offset 0 the target is about 2.509.
    Frame(TouchPhase::Began, 360.5f);  // offset 0.5: within the margin
    Frame(TouchPhase::Moved, 361.0f);
    EXPECT_FLOAT_EQ(0.0f, GameInput::inputOffset);
    EXPECT_NEAR(((1.0f / kWidth * 2.0f) * 1.3f + 1.0f) * 0.5f * 5.0f, Last(), 1e-4f);
}

TEST_F(GameInputTest, LiftingAndLandingElsewhereKeepsTheTarget) {
    Frame(TouchPhase::Began, 360.0f);
    Frame(TouchPhase::Moved, 450.0f);
    // With offset 0 this is 450 / 720 = 0.625 of the width, a target of 3.3125. For a landing at
    // 200 to give the same value, the offset has to become -250.
    const float beforeLift = Last();
    Frame(TouchPhase::Ended, 450.0f);
    EXPECT_EQ(State::Depressing, GameInput::inputState);
    Frame(std::nullopt);
    EXPECT_EQ(State::Depressing, GameInput::inputState);  // stays until the next touch
    Frame(TouchPhase::Began, 200.0f);
    EXPECT_EQ(2, presses);
    Frame(TouchPhase::Stationary, 200.0f);
    EXPECT_FLOAT_EQ(beforeLift, Last());
}

TEST_F(GameInputTest, AResumeInPlaceSteersTheLandingPointToTheBall) {
    game::RunState::archivingType = game::EArchivingType::InSitu;
    ballX = 4.0f;
    Frame(TouchPhase::Began, 100.0f);
    Frame(TouchPhase::Stationary, 100.0f);
    // Working back from 4.0 gives a share of 0.7308, or 526.2 pixels, so the landing at 100 needs
    // an offset of about -426.2.
    EXPECT_NEAR(4.0f, Last(), 1e-4f);
}

TEST_F(GameInputTest, ReversedSteeringMirrorsTheFinger) {
    GameInput::m_IsReverse = true;
    Frame(TouchPhase::Began, 360.0f);
    Frame(TouchPhase::Moved, 460.0f);  // to the right
    EXPECT_LT(Last(), 2.5f);
}

TEST_F(GameInputTest, ACancelledTouchKeepsOrResumesTheHold) {
    struct Case {
        State before;
        TouchPhase phase;
        State after;
    };
    // The state is set directly, so each row tests one transition alone. A touch first seen as
    // moving does not start a hold from None, whereas a still touch after Depressed counts as a
    // fresh landing, and so does a second Began during a hold.
    for (const Case c : {Case{State::FirstPress, TouchPhase::Canceled, State::Holding},
                         Case{State::Depressing, TouchPhase::Canceled, State::Holding},
                         Case{State::Depressed, TouchPhase::Canceled, State::Depressed},
                         Case{State::None, TouchPhase::Canceled, State::None},
                         Case{State::None, TouchPhase::Moved, State::None},
                         Case{State::Depressed, TouchPhase::Stationary, State::FirstPress},
                         Case{State::Holding, TouchPhase::Began, State::FirstPress}}) {
        GameInput::inputState = c.before;
        Frame(c.phase, 300.0f);
        EXPECT_EQ(c.after, GameInput::inputState) << static_cast<int>(c.before);
    }
}

// The mouse form of the press: every button event from every state, tested in the order down,
// up, held, not held.
TEST_F(GameInputTest, TheMouseFormFollowsItsOwnTransitions) {
    enum class Button { Down, Up, Held, NotHeld };
    constexpr State kFrom[] = {State::None, State::FirstPress, State::Holding, State::Depressing, State::Depressed};
    struct Row {
        Button button;
        State after[5];  // from None, FirstPress, Holding, Depressing, Depressed
    };
    // Held gives Holding from None but FirstPress after a lift, so a press whose down event was
    // missed still counts as a landing there. Not held takes two frames to settle: Holding goes to
    // Depressing, and Depressing to Depressed.
    const Row rows[] = {
        {Button::Down, {State::FirstPress, State::FirstPress, State::FirstPress, State::FirstPress, State::FirstPress}},
        {Button::Up, {State::None, State::Depressing, State::Depressing, State::Depressing, State::Depressing}},
        {Button::Held, {State::Holding, State::Holding, State::Holding, State::FirstPress, State::FirstPress}},
        {Button::NotHeld, {State::None, State::Depressing, State::Depressing, State::Depressed, State::Depressed}},
    };
    engine::Input::SetMousePosition({300.0f, 400.0f, 0.0f});
    for (const Row& row : rows) {
        for (size_t from = 0; from < std::size(kFrom); ++from) {
            SCOPED_TRACE(std::to_string(static_cast<int>(row.button)) + " from " + std::to_string(from));
            // The button is set over two engine steps because down and up are changes between
            // frames: false then true makes a down, true then false an up, and equal values give
            // held or not held.
            const bool before = row.button == Button::Up || row.button == Button::Held;
            const bool now = row.button == Button::Down || row.button == Button::Held;
            engine::Input::SetMouseButton(0, before);
            engine::Engine::Step(kDt);
            engine::Input::SetMouseButton(0, now);
            engine::Engine::Step(kDt);
            // Set after the steps, right before the call, so that EditorDevice starts from exactly
            // this state.
            GameInput::inputState = kFrom[from];
            GameInput::EditorDevice();
            EXPECT_EQ(GameInput::inputState, row.after[from]);
        }
    }
    engine::Input::SetMouseButton(0, false);
}

TEST_F(GameInputTest, AStateOutsideTheFiveIsLoggedAndForced) {
    // Logging must be switched on for the messages to reach the capture, and it is switched off at
    // the end because TearDown does not do it.
    engine::LogCapture log;
    game::GameLog::m_enabled = true;
    GameInput::inputState = static_cast<State>(9);
    Frame(TouchPhase::Moved, 300.0f);
    EXPECT_EQ(State::Holding, GameInput::inputState);
    EXPECT_TRUE(log.Contains("GMIN: ERROR: Received unhandled inputState case of '9' in UpdateInputs()'s first "
                             "case statement.  Check logic"));
    GameInput::inputState = static_cast<State>(9);
    Frame(TouchPhase::Canceled, 300.0f);
    EXPECT_EQ(State::Depressed, GameInput::inputState);
    EXPECT_TRUE(log.Contains("second case statement"));
    // The cancelled touch has already logged a text about the second case statement; without the
    // clearing, the last check could pass on that old entry.
    log.Clear();
    GameInput::inputState = static_cast<State>(9);
    engine::Engine::Step(kDt);  // the mouse form, no button held
    GameInput::EditorDevice();
    EXPECT_EQ(State::Depressed, GameInput::inputState);
    EXPECT_TRUE(log.Contains("GMIN: ERROR: Received unhandled inputState case of '9' in UpdateInputs()'s second "
                             "case statement.  Check logic"));
    game::GameLog::m_enabled = false;
}

TEST_F(GameInputTest, PagesWidgetsAndSilenceGateTheWholeFrame) {
    std::string openView;
    // The hook refers to the local string, so assigning a new name is enough to open another page.
    game::RunExternals::IsViewOpenHook = [&openView](std::string_view name) { return name == openView; };
    for (const char* view : {"DialogYesViewModule", "ResultCountDownViewModule", "RoleFragCollectViewModule"}) {
        openView = view;
        Frame(TouchPhase::Began, 300.0f);
        EXPECT_EQ(0, presses) << view;
        // The state must stay None as well: a gated frame drops the touch altogether and does not
        // store it for later.
        EXPECT_EQ(State::None, GameInput::inputState);
    }
    openView.clear();
    engine::UIPointer::SetOverUI(true);
    Frame(TouchPhase::Began, 300.0f);
    EXPECT_EQ(0, presses);
    engine::UIPointer::SetOverUI(false);
    GameInput::m_isListen = false;
    Frame(TouchPhase::Began, 300.0f);
    EXPECT_EQ(0, presses);
    GameInput::m_isListen = true;
    // The same touch with every gate lifted gives one press, which shows that the gates had held
    // back the earlier ones.
    Frame(TouchPhase::Began, 300.0f);
    EXPECT_EQ(1, presses);
}

TEST_F(GameInputTest, AHoveredObjectCountsOnlyWhenItIsTheUiRoot) {
    auto* camera = engine::GameObject::Create("UICam");
    auto* other = engine::GameObject::Create("Button");
    engine::UIPointer::SetMainCamera(camera);
    // SetOverUI is not called in this test, so it is the hovered object that stops the press.
    engine::UIPointer::SetHoveredObject(other);
    Frame(TouchPhase::Began, 300.0f);
    EXPECT_EQ(0, presses);  // no UI root is known: any hovered object gates
}

TEST_F(GameInputTest, HoldFractionRisesOverTwoTenthsOfASecondAndIsKeptAfterTheLift) {
    Frame(TouchPhase::Began, 300.0f);
    EXPECT_FLOAT_EQ(0.0f, GameInput::HoldPercent());
    for (int frame = 0; frame < 6; ++frame) {
        Frame(TouchPhase::Stationary, 300.0f);
    }
    // Six frames make 0.1 s, half of the hold time; six more reach 0.2 s and the full 1.0.
    EXPECT_NEAR(6.0f * kDt / GameInput::HoldTime, GameInput::HoldPercent(), 1e-4f);
    for (int frame = 0; frame < 6; ++frame) {
        Frame(TouchPhase::Stationary, 300.0f);
    }
    EXPECT_FLOAT_EQ(1.0f, GameInput::HoldPercent());
    Frame(TouchPhase::Ended, 300.0f);
    EXPECT_FLOAT_EQ(0.0f, GameInput::HoldPercent());
    // HoldPercent drops to 0 with the lift, while the smart form keeps the last value through the
    // lift and the next landing. It restarts with the first held frame, at 1/12.
    EXPECT_FLOAT_EQ(1.0f, GameInput::HoldPercentSmart());
    Frame(TouchPhase::Began, 300.0f);
    EXPECT_FLOAT_EQ(1.0f, GameInput::HoldPercentSmart());
    Frame(TouchPhase::Stationary, 300.0f);
    EXPECT_NEAR(kDt / GameInput::HoldTime, GameInput::HoldPercentSmart(), 1e-4f);
}

TEST_F(GameInputTest, ACarryReanchorsToTheBallAndIgnoresTheFinger) {
    Frame(TouchPhase::Began, 300.0f);
    Frame(TouchPhase::Stationary, 300.0f);
    GameInput::ChangeMouseXPos(true);
    // The ball moves while the finger is ignored, so the old anchor would steer it back to 2.5
    // once the carry ends.
    ballX = 1.0f;
    Frame(TouchPhase::Moved, 600.0f);  // ignored
    Frame(TouchPhase::Moved, 650.0f);
    EXPECT_FLOAT_EQ(2.5f, Last());
    GameInput::ChangeMouseXPos(false);
    // The finger's last position before the carry steers to the ball; the emptied window makes
    // the first held frame count as movement, so the offset takes one return step.
    Frame(TouchPhase::Stationary, 300.0f);
    // One return step of 2.4 pixels shifts the target by 2.4 / 720 * 2 * 1.3 * 2.5 = 0.0217, which
    // is why the tolerance is 0.025.
    EXPECT_NEAR(1.0f, Last(), 0.025f);
}

TEST_F(GameInputTest, AClearingPauseMakesTheNextLandingSteerToTheCentre) {
    Frame(TouchPhase::Began, 100.0f);
    Frame(TouchPhase::Moved, 500.0f);
    Frame(TouchPhase::Ended, 500.0f);
    GameInput::OnPause(true);
    EXPECT_FALSE(GameInput::m_isListen);
    Frame(TouchPhase::Began, 600.0f);
    EXPECT_EQ(1, presses);  // nothing while paused
    GameInput::OnPause(false);
    // The Began was swallowed by the pause and the state is still Depressing, so this still touch
    // has to stand in for the landing.
    Frame(TouchPhase::Stationary, 600.0f);  // counts as a landing after Depressing
    EXPECT_EQ(2, presses);
    Frame(TouchPhase::Stationary, 600.0f);
    // The finger was far to the right before the lift. Had the pause kept that target, this
    // landing would continue it as after an ordinary lift; instead the offset becomes 600 - 360 =
    // 240 and the target is the centre.
    EXPECT_FLOAT_EQ(2.5f, Last());
}

TEST_F(GameInputTest, NothingIsPolledBeforeTheFirstInitialize) {
    GameInput::ResetForTests();
    // Set again after the reset, so that a press would be counted and the 0 below means that no
    // poll took place.
    GameInput::pressHandler = [this] { ++presses; };
    Frame(TouchPhase::Began, 300.0f);
    EXPECT_EQ(0, presses);
}

TEST_F(GameInputTest, SmoothingEasesInWithASine) {
    // The curve is 1 - cos(t * pi / 2): at 0.5 it gives 1 - 0.7071068, so it starts slowly and
    // reaches 1 at the end.
    EXPECT_NEAR(0.2928932f, GameInput::GetSmoothed(0.5f), 1e-6f);
    EXPECT_FLOAT_EQ(1.0f, GameInput::GetSmoothed(1.0f));
}

}  // namespace
