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

// A countdown clock drawn with the UI toolkit: a needle, a face that fills and a time-left
// text; it calls its handler once when the countdown is over. It counts the game's single
// countdown (TimeManager), so starting one clock restarts every other.
class ClockUtils : public engine::ComponentOf<ClockUtils> {
public:
    enum class ClockType : int32_t { Standard = 0, Countdown = 1, CountdownSeconds = 2 };

    void Awake() override;  // takes the children "clockFace", "clockNeedle", "clockCounting" when unset
    void Initialize(float secondsToCountdown) { Configure(secondsToCountdown, nullptr); }
    void Initialize(float secondsToCountdown, std::function<void()> onCountdown) {
        Configure(secondsToCountdown, std::move(onCountdown));
    }
    void Configure(float secondsToCountdown, std::function<void()> onCountdown);
    void UpdateClock();
    std::array<float, 3> GetAngles(float totalSeconds) const;  // hours, minutes, seconds in degrees
    const std::string& GetTimeLeftAsString() const { return timeLeftString; }
    void TryCallback();
    void DiscardCallbacks() { OnCountdown = nullptr; }

    engine::Ref<engine::UISprite> clockFace;
    engine::Ref<engine::Transform> clockNeedle;
    engine::Ref<engine::UILabel> clockCounting;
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
    std::string m_Recharge_In;
    std::string m_Seconds_Word;
    std::function<void()> OnCountdown;
    float SecondsLeft = 0.0f;
};

// The same clock built from 3D objects: hands, a face material and 3D texts.
class Clock : public engine::ComponentOf<Clock> {
public:
    using ClockType = ClockUtils::ClockType;

    void Initialize(float secondsToCountdown) { Configure(secondsToCountdown, nullptr); }
    void Initialize(float secondsToCountdown, std::function<void()> onCountdown) {
        Configure(secondsToCountdown, std::move(onCountdown));
    }
    void Configure(float secondsToCountdown, std::function<void()> onCountdown);
    void UpdateClock();
    std::array<float, 3> GetAngles(float totalSeconds) const;
    const std::string& GetTimeLeftAsString() const { return timeLeftString; }
    float SecondsLeft() const { return secondsLeft_; }

    engine::Ref<engine::Transform> clockFace;  // its renderer's material takes "_Ammount"
    engine::Ref<engine::Transform> hoursHand;
    engine::Ref<engine::Transform> minutesHand;
    engine::Ref<engine::Transform> secondsHand;
    engine::Ref<engine::TextMesh> timeLeft;
    std::vector<engine::Ref<engine::TextMesh>> numbers;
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

private:
    float secondsLeft_ = 0.0f;
    bool numbersWritten_ = false;
};

}  // namespace game
