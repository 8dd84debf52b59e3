#pragma once
#include <cstdint>

namespace game {

enum class DeviceQuality : int32_t { Pour = 0, Low = 1, High = 2 };

// The device's quality level as the display and the run ask for it. The level is chosen by
// the device detection, which stores it here; until then the device counts as High.
class DeviceQualityChecker {
public:
    static DeviceQuality GetDeviceQuality() { return quality_; }
    static bool QualityIsPour() { return quality_ == DeviceQuality::Pour; }
    static bool QualityIsNotPour() { return quality_ != DeviceQuality::Pour; }
    static bool QualityIsLow() { return quality_ == DeviceQuality::Low; }
    static bool QualityIsHigh() { return quality_ == DeviceQuality::High; }
    static void SetDeviceQuality(DeviceQuality quality) { quality_ = quality; }

    // pixelWidth: the screen's shorter side in pixels, always set. physicalWidth: that side in
    // inches when the screen reports its density, else -1 (and the answer is false).
    static bool CanGetPhysicalScreenWidth(float& physicalWidth, float& pixelWidth);

private:
    static inline DeviceQuality quality_ = DeviceQuality::High;
};

}  // namespace game
