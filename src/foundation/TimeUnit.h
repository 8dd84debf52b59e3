#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Small records of the frame-time and time-text helpers (MathUtils::FrameRate, MathUtils::TimeUnit).
namespace game::mathutils {

// A frame rate and its frame time; setting the rate sets the time to 1 / rate.
class FrameRate {
public:
    explicit FrameRate(float value);
    float value() const { return value_; }
    void SetValue(float value);
    float deltaTime() const { return deltaTime_; }

private:
    void SetDeltaTime(float deltaTime) { deltaTime_ = deltaTime; }
    float value_ = 0.0f;
    float deltaTime_ = 0.0f;
};

struct TimeUnit {
    TimeUnit(int32_t level, std::string_view name, float inNext, int32_t decimalPlaces = 1);
    std::string ToString(float ammount) const;  // the amount, a blank and the plural name

    int32_t level = 0;
    std::string name;
    float inNext = 0.0f;  // how many of this unit make one of the next
    std::string decimalFormat;
};

}  // namespace game::mathutils
