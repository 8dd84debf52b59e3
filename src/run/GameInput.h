#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/Buffer.h"

namespace game {

// The player's finger as the run needs it: the landing of a press, and while the finger stays
// down a horizontal target for the ball (0 at the track's left edge, 5 at the right). Steering
// is relative: an offset in pixels between the finger and the screen point that steers is set
// when the finger lands and drawn back to zero while it moves. All state is class-level.
class GameInput {
public:
    enum class InputState : int32_t { None = 0, FirstPress = 1, Holding = 2, Depressing = 3, Depressed = 4 };

    static constexpr float defaultSensitivity = 0.3f;
    static constexpr float optimalScreenWidth = 1.96319f;  // inches
    static constexpr float doubleScreenExtraSensitivity = 0.2f;
    static constexpr float HoldTime = 0.2f;
    static constexpr float normalizeSpeed = 2.0f;  // tenths of the screen width per second
    static constexpr float normalizeMargin = 1.0f;
    static constexpr float normalizeThreshhold = 0.0001f;
    static constexpr int32_t lastPressedPositionsToTrack = 3;

    static void Initialize();    // a new run: state reset, screen measured
    static void UpdateInputs();  // once per frame, after the frame time went into the smoothed time
    static void MobileDevice();  // the touch form of the state machine
    static void EditorDevice();  // the mouse form; UpdateInputs does not call it
    static void OnPause(bool pause);
    static void ChangeMouseXPos(bool isStart);  // a carrying tile takes (true) or lands (false) the ball
    static float GetSmoothed(float value);
    static float HoldPercent() { return holdPercent_; }
    static float HoldPercentSmart() { return holdPercentSmart_; }
    static float ScreenX(float worldX);  // the screen x that steers to a world x

    static inline InputState inputState = InputState::None;
    static inline float screenWidth = 0.0f;
    static inline float offsetNormalize = 0.0f;
    static inline float inputOffset = 0.0f;
    static inline bool holdRegistered = false;
    static inline float holdTimer = 0.0f;
    static inline float sensitivity = defaultSensitivity;
    static inline std::optional<float> lastDepressPosition;
    static inline bool isInitialized = false;
    static inline float m_pressedPosition = 0.0f;
    static inline float m_offsetNormalizeCurrent = 0.0f;
    static inline float m_offsetPressedPosition = 0.0f;
    static inline float m_screenPercent = 0.0f;
    static inline float m_screenPercentFromCenter = 0.0f;
    static inline float m_screenPercentAdjusted = 0.0f;
    static inline bool m_isListen = true;
    static inline bool m_IsReverse = false;
    static inline bool mInitiativeChangeX = false;

    // The game manager's side: where a press and a steering target go, and the ball's x.
    static inline std::function<void()> pressHandler;
    static inline std::function<void(float target)> inputHandler;
    static inline std::function<float()> ballX;

    static void ResetForTests();  // as at start-up, never initialised

private:
    static bool Gated();
    static void Process(float pointerX, float dt);
    static void FirstPress();
    static void Holding(float dt);
    static void Depressing();
    static void ReanchorToBall();
    static float TrackedAverage();

    static inline float holdPercent_ = 0.0f;
    static inline float holdPercentSmart_ = 0.0f;
    static inline mathutils::Buffer lastPressedPositions_{lastPressedPositionsToTrack};
};

}  // namespace game
