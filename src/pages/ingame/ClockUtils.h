#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

namespace game {

// What both clocks share: the kind of countdown, the dial's totals and direction, the degrees a
// second and a minute turn, and the time-left text. The countdown itself is TimeManager's.
struct ClockDial {
    enum class ClockType : int32_t { Standard = 0, Countdown = 1, CountdownSeconds = 2 };

    std::array<float, 3> GetAngles(float totalSeconds) const;  // hours, minutes, seconds in degrees
    const std::string& GetTimeLeftAsString() const { return timeLeftString; }
    void TryCallback();  // calls OnCountdown, if any, and marks the callback as tried

    ClockType Type = ClockType::Countdown;
    int32_t TotalSeconds = 60;
    int32_t TotalMinutes = 60;
    int32_t TotalHours = 24;
    bool Clockwise = true;
    float degreesPerSecond = 0.0f;
    float degreesPerMinute = 0.0f;
    bool isInitialized = false;
    std::string timeLeftString;
    bool callbackTried = false;
    float angleDivider = 360.0f;
    std::function<void()> OnCountdown;

protected:
    void SetUpDial();  // one recharge round on the dial, its turning rates, the callback re-armed
    bool Counts() const;  // only the countdown types count
    void LogUnsetType() const;
};

// A countdown clock drawn with the UI toolkit: a needle, a face that fills and a time-left
// text; it calls its handler once when the countdown is over. It counts the game's single
// countdown (TimeManager), so starting one clock restarts every other.
class ClockUtils : public engine::ComponentOf<ClockUtils>, public ClockDial {
public:
    static void RegisterType();  // as object templates name it, once
    void Awake() override;  // takes the children "clockFace", "clockNeedle", "clockCounting" when unset
    void Initialize(float secondsToCountdown) { Configure(secondsToCountdown, nullptr); }
    void Initialize(float secondsToCountdown, std::function<void()> onCountdown) {
        Configure(secondsToCountdown, std::move(onCountdown));
    }
    void Configure(float secondsToCountdown, std::function<void()> onCountdown);
    void UpdateClock();
    void DiscardCallbacks() { OnCountdown = nullptr; }

    engine::Ref<engine::UISprite> clockFace;
    engine::Ref<engine::Transform> clockNeedle;
    engine::Ref<engine::UILabel> clockCounting;
    std::string m_Recharge_In;
    std::string m_Seconds_Word;
    float SecondsLeft = 0.0f;
};

// The same clock built from 3D objects: hands, a face material and 3D texts.
class Clock : public engine::ComponentOf<Clock>, public ClockDial {
public:
    void Initialize(float secondsToCountdown) { Configure(secondsToCountdown, nullptr); }
    void Initialize(float secondsToCountdown, std::function<void()> onCountdown) {
        Configure(secondsToCountdown, std::move(onCountdown));
    }
    void Configure(float secondsToCountdown, std::function<void()> onCountdown);
    void UpdateClock();
    float SecondsLeft() const { return secondsLeft_; }

    engine::Ref<engine::Transform> clockFace;  // its renderer's material takes "_Ammount"
    engine::Ref<engine::Transform> hoursHand;
    engine::Ref<engine::Transform> minutesHand;
    engine::Ref<engine::Transform> secondsHand;
    engine::Ref<engine::TextMesh> timeLeft;
    std::vector<engine::Ref<engine::TextMesh>> numbers;

private:
    float secondsLeft_ = 0.0f;
    bool numbersWritten_ = false;
};

}  // namespace game
