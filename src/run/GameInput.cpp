/*
 * Turns the finger's position into a steering target for the ball. Each frame UpdateInputs checks
 * the gate, MobileDevice advances inputState from touch 0, and Process passes the position to
 * FirstPress, Holding or Depressing. These share inputOffset, the pixel distance between the
 * finger and the point that steers: landing sets it, holding shrinks it, and lifting stores the
 * position from which the next landing continues. Results leave through pressHandler and
 * inputHandler. Initialize must come first, because the device methods do nothing before it.
 */
#include "run/GameInput.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "content/CloudConfig.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/UIPointer.h"
#include "foundation/Easing.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/ViewModuleManager.h"
#include "run/RunExternals.h"
#include "run/RunState.h"

namespace game {
namespace {

// Pages over which the finger neither starts nor steers the run.
constexpr std::array<std::string_view, 8> kBlockingViews = {
    "DialogYesViewModule",          "ShoppingViewModule",     "ResultNormalViewModule",
    "ResultCountDownViewModule",    "ResultLevelViewModule",  "ResultDoubleRewardViewModule",
    "StartWelfareViewModule",       "RoleFragCollectViewModule",
};

// firstStatement only selects which of the two messages is logged; the caller picks the fallback
// state.
void LogUnhandledState(GameInput::InputState state, bool firstStatement) {
    GameLog::Log(engine::Format(firstStatement ? "GMIN: ERROR: Received unhandled inputState case of '{0}' in "
                                                 "UpdateInputs()'s first case statement.  Check logic"
                                               : "GMIN: ERROR: Received unhandled inputState case of '{0}' in "
                                                 "UpdateInputs()'s second case statement.  Check logic",
                                static_cast<int32_t>(state)));
}

// The touch transition table: the new state from the old one and the phase of touch 0.
GameInput::InputState TouchTransition(GameInput::InputState state, engine::TouchPhase phase) {
    using S = GameInput::InputState;
    switch (phase) {
        case engine::TouchPhase::Began:
            return S::FirstPress;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // None stays None, so a finger already down when Initialize ran does not steer until
            // it lands again. A moving finger seen after a lift counts as a new press, which
            // covers a Began that fell in a gated frame.
            switch (state) {
                case S::None:
                    return S::None;
                case S::FirstPress:
                case S::Holding:
                    return S::Holding;
                case S::Depressing:
                case S::Depressed:
                    return S::FirstPress;
            }
            LogUnhandledState(state, true);
            return S::Holding;
        case engine::TouchPhase::Ended:
            return state == S::None ? S::None : S::Depressing;
        case engine::TouchPhase::Canceled:
            // A cancelled touch goes to Holding instead of Depressing, so no lift position is
            // stored for it.
            switch (state) {
                case S::None:
                    return S::None;
                case S::FirstPress:
                case S::Holding:
                case S::Depressing:
                    return S::Holding;
                case S::Depressed:
                    return S::Depressed;
            }
            LogUnhandledState(state, false);
            return S::Depressed;
    }
    return state;
}

// Without the hook the ball is taken to be at 2.5, the middle of the 0 to 5 track.
float BallX() {
    return GameInput::ballX ? GameInput::ballX() : 2.5f;
}

}  // namespace

// Resets the state of the finger but keeps the handlers, the ballX hook and m_IsReverse, which
// outlive a single run.
void GameInput::Initialize() {
    if (!isInitialized) {
        isInitialized = true;
    }
    lastPressedPositions_.Clear();
    lastDepressPosition.reset();
    inputOffset = 0.0f;
    holdPercent_ = 0.0f;
    holdPercentSmart_ = 0.0f;
    holdRegistered = false;
    mInitiativeChangeX = false;
    m_isListen = true;

    float physicalWidth = 0.0f;
    if (DeviceQualityChecker::CanGetPhysicalScreenWidth(physicalWidth, screenWidth)) {
        const float ratio = physicalWidth / optimalScreenWidth;
        // Screens wider than the optimal width get an extra share: a ratio of 2 gives (2 + 1 *
        // 0.2) * 0.3 = 0.66, a ratio of 0.5 just 0.15.
        sensitivity = (ratio + std::max(0.0f, ratio - 1.0f) * doubleScreenExtraSensitivity) * defaultSensitivity;
    } else {
        sensitivity = defaultSensitivity;
    }
    // Pixels per second by which Holding shrinks the offset: a width of 1080 gives 1080 / 10 * 2 =
    // 216. It depends on screenWidth, so it follows the measurement.
    offsetNormalize = screenWidth / 10.0f * normalizeSpeed;
    inputState = InputState::None;
}

// A gated frame neither advances the state machine nor reads the finger.
bool GameInput::Gated() {
    if (!m_isListen || engine::UIPointer::IsOverUI()) {
        return true;
    }
    // Hovering the view root itself does not block; the root is recognised by its name, and a
    // hovered object with no root present does block.
    engine::GameObject* hovered = engine::UIPointer::hoveredObject();
    if (engine::UIPointer::mainCamera() != nullptr && hovered != nullptr) {
        engine::GameObject* root = Singleton<ViewModuleManager>::GetInstance().GetRoot();
        if (root == nullptr || hovered->name != root->name) {
            return true;
        }
    }
    return std::any_of(kBlockingViews.begin(), kBlockingViews.end(),
                       [](std::string_view view) { return RunExternals::IsViewOpen(view); });
}

void GameInput::UpdateInputs() {
    if (Gated()) {
        return;
    }
    MobileDevice();
}

void GameInput::MobileDevice() {
    if (!isInitialized) {
        return;
    }
    // While a tile carries the ball the state machine stands still and the offset follows the
    // ball, so that steering resumes from where the ball is set down.
    if (mInitiativeChangeX) {
        ReanchorToBall();
        return;
    }
    // Without a touch inputState keeps its last value, usually Depressing, until a finger lands
    // again.
    if (engine::Input::touchCount() < 1) {
        return;
    }
    const engine::Touch touch = engine::Input::GetTouch(0);
    inputState = TouchTransition(inputState, touch.phase);
    Process(touch.position.x, RunState::SmoothedDeltaTime());
}

void GameInput::EditorDevice() {
    if (!isInitialized) {
        return;
    }
    if (mInitiativeChangeX) {
        ReanchorToBall();
        return;
    }
    using S = InputState;
    if (engine::Input::GetMouseButtonDown(0)) {
        inputState = S::FirstPress;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        inputState = inputState == S::None ? S::None : S::Depressing;
    } else if (engine::Input::GetMouseButton(0)) {
        // Unlike the touch table, a held button turns None into Holding.
        inputState = (inputState == S::Depressing || inputState == S::Depressed) ? S::FirstPress : S::Holding;
    } else {
        // The button is up with no release event this frame: a press still in progress is ended
        // first, and Depressing lasts one frame before Depressed.
        switch (inputState) {
            case S::None:
                break;
            case S::FirstPress:
            case S::Holding:
                inputState = S::Depressing;
                break;
            case S::Depressing:
            case S::Depressed:
                inputState = S::Depressed;
                break;
            default:
                LogUnhandledState(inputState, false);
                inputState = S::Depressed;
                break;
        }
    }
    Process(engine::Input::mousePosition().x, engine::Time::smoothDeltaTime());
}

void GameInput::Process(float pointerX, float dt) {
    // None and Depressed leave m_pressedPosition at its last value, which ReanchorToBall and the
    // next press may rely on.
    if (inputState != InputState::FirstPress && inputState != InputState::Holding &&
        inputState != InputState::Depressing) {
        return;
    }
    // Reversed steering mirrors the pointer: at a width of 1080, 200 becomes 880. Everything after
    // this works on the mirrored value.
    m_pressedPosition = m_IsReverse ? screenWidth - pointerX : pointerX;
    switch (inputState) {
        case InputState::FirstPress:
            FirstPress();
            break;
        case InputState::Holding:
            Holding(dt);
            break;
        default:
            Depressing();
            break;
    }
}

// Chooses the offset so that landing does not make the ball jump, then restarts the hold timer and
// the position history.
void GameInput::FirstPress() {
    holdTimer = 0.0f;
    holdRegistered = false;
    holdPercent_ = holdPercentSmart_;
    if (lastDepressPosition.has_value()) {
        // Keeps the steering point across a lift: lifted at 700 with offset 100 it was 600;
        // landing at 300 makes the offset 100 + (300 - 700) = -300, and 300 + 300 is 600 again.
        inputOffset += m_pressedPosition - *lastDepressPosition;
    } else if (RunState::archivingType == EArchivingType::InSitu) {
        // After an in-place revive the ball may be off centre, so the landing point is tied to its
        // x and not to the middle of the screen.
        inputOffset = m_pressedPosition - ScreenX(BallX());
    } else {
        inputOffset = m_pressedPosition - screenWidth / 2.0f;
    }
    // Cleared and then seeded, so that positions from the previous press do not enter the average
    // Holding compares against.
    lastPressedPositions_.Clear();
    lastPressedPositions_.Add(m_pressedPosition);
    if (pressHandler) {
        pressHandler();
    }
    if (mInitiativeChangeX) {
        mInitiativeChangeX = false;
    }
}

void GameInput::Holding(float dt) {
    // The hold percent climbs to 1 over HoldTime, so 0.05 s gives 0.25, and then stays there until
    // the finger lifts.
    if (!holdRegistered) {
        holdTimer += dt;
        if (holdTimer >= HoldTime) {
            holdRegistered = true;
            holdPercent_ = 1.0f;
        } else {
            holdPercent_ = holdTimer / HoldTime;
        }
        holdPercentSmart_ = holdPercent_;
    }
    // The average covers earlier positions only, as the current one is added afterwards. A resting
    // finger matches it and leaves the offset alone, so the ball does not drift under a still
    // finger.
    if (std::fabs(m_pressedPosition - TrackedAverage()) >= normalizeThreshhold) {
        // Within one pixel the offset snaps to 0; beyond that it moves toward 0 by a step scaled
        // with the frame time.
        if (std::fabs(inputOffset) <= normalizeMargin) {
            inputOffset = 0.0f;
        } else {
            m_offsetNormalizeCurrent = offsetNormalize * dt;
            if (inputOffset < 0.0f) {
                inputOffset += m_offsetNormalizeCurrent;
            } else {
                inputOffset -= m_offsetNormalizeCurrent;
            }
        }
    }
    lastPressedPositions_.Add(m_pressedPosition);

    m_offsetPressedPosition = m_pressedPosition - inputOffset;
    m_screenPercent = screenWidth != 0.0f ? m_offsetPressedPosition / screenWidth : 0.0f;
    // Sensitivity stretches the distance from the centre. With width 1000, finger 700, offset 100
    // and sensitivity 0.3: 0.6, then 0.2 * 1.3 = 0.26, then 0.63, and the target is 3.15. Nothing
    // is clamped here, so the target can lie outside 0 to 5.
    m_screenPercentFromCenter = (m_screenPercent * 2.0f - 1.0f) * (sensitivity + 1.0f);
    m_screenPercentAdjusted = (m_screenPercentFromCenter + 1.0f) * 0.5f;
    if (inputHandler) {
        inputHandler(m_screenPercentAdjusted * 5.0f);
    }
}

// The smart percent keeps the hold value across the lift while the plain one drops to 0;
// FirstPress copies it back.
void GameInput::Depressing() {
    holdPercentSmart_ = holdPercent_;
    holdPercent_ = 0.0f;
    lastDepressPosition = m_pressedPosition;
}

// Sets the offset so that the last processed finger position steers exactly to the ball's present
// x.
void GameInput::ReanchorToBall() {
    lastPressedPositions_.Clear();
    inputOffset = m_pressedPosition - ScreenX(BallX());
}

float GameInput::TrackedAverage() {
    return lastPressedPositions_.GetAverage();
}

// Runs for both pausing and resuming. Only with the cloud switch at "1" is the steering history
// forgotten, so that the next press is anchored afresh and not to the lift before the pause.
void GameInput::OnPause(bool pause) {
    m_isListen = !pause;
    if (CloudConfig::GetPauseTouchSwitch() != "1") {
        return;
    }
    if (engine::Input::touchCount() > 0) {
        m_pressedPosition = engine::Input::GetTouch(0).position.x;
    }
    lastDepressPosition.reset();
    inputOffset = 0.0f;
    holdPercent_ = 0.0f;
    holdPercentSmart_ = 0.0f;
    lastPressedPositions_.Clear();
}

void GameInput::ChangeMouseXPos(bool isStart) {
    mInitiativeChangeX = isStart;
}

float GameInput::GetSmoothed(float value) {
    return Easing::EaseSine(value, true, false, 1);
}

float GameInput::ScreenX(float worldX) {
    return screenWidth * ((2.0f * worldX / 5.0f - 1.0f) / (1.0f + sensitivity) + 1.0f) / 2.0f;
}

// Goes further than Initialize: it also drops the hooks and isInitialized, so the device methods
// stay idle until the next Initialize.
void GameInput::ResetForTests() {
    inputState = InputState::None;
    screenWidth = 0.0f;
    offsetNormalize = 0.0f;
    inputOffset = 0.0f;
    holdRegistered = false;
    holdTimer = 0.0f;
    sensitivity = defaultSensitivity;
    lastDepressPosition.reset();
    isInitialized = false;
    m_pressedPosition = 0.0f;
    m_offsetNormalizeCurrent = 0.0f;
    m_offsetPressedPosition = 0.0f;
    m_screenPercent = 0.0f;
    m_screenPercentFromCenter = 0.0f;
    m_screenPercentAdjusted = 0.0f;
    m_isListen = true;
    m_IsReverse = false;
    mInitiativeChangeX = false;
    pressHandler = nullptr;
    inputHandler = nullptr;
    ballX = nullptr;
    holdPercent_ = 0.0f;
    holdPercentSmart_ = 0.0f;
    lastPressedPositions_.Clear();
}

}  // namespace game
