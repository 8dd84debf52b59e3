#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace game {

enum class DeviceQuality : int32_t { Pour = 0, Low = 1, High = 2 };

// The device's quality level, decided at most once per process from the system memory unless
// the user saved a choice or a debug level is present, and the yes/no questions the game asks.
class DeviceQualityChecker {
public:
    using Quality = DeviceQuality;

    static DeviceQuality GetDeviceQuality();
    static int32_t GetDeviceQualityAsInt() { return static_cast<int32_t>(GetDeviceQuality()); }
    static bool QualityIsPour() { return GetDeviceQuality() == DeviceQuality::Pour; }
    static bool QualityIsLow() { return GetDeviceQuality() == DeviceQuality::Low; }
    static bool QualityIsHigh() { return GetDeviceQuality() == DeviceQuality::High; }
    static bool QualityIsNotPour() { return !QualityIsPour(); }
    static bool QualityIsNotLow() { return !QualityIsLow(); }
    static bool QualityIsNotHigh() { return !QualityIsHigh(); }
    static bool CanShowVideoAdsOnDevice();

    // pixelWidth: the screen's shorter side in pixels, always set. physicalWidth: that side in
    // inches when the screen reports its density, else -1 (and the answer is false).
    static bool CanGetPhysicalScreenWidth(float& physicalWidth, float& pixelWidth);
    static bool CanGetPhysicalScreenWidth(float& physicalWidth);
    static bool IsPad(bool alsoCheckScreenSize = true);  // decided once per process

    static void SetDeviceQuality(DeviceQuality quality);  // a debug level: wins over everything
    static void SetMemoryThreshold(int32_t megabytes) { androidHighQualityMemoryMinimum_ = megabytes; }
    static int32_t MemoryThreshold() { return androidHighQualityMemoryMinimum_; }

    static constexpr float padScreenWidthMinimum = 3.0f;
    // Set at start-up: the game run's debug level and its poor-device video switch.
    static inline std::function<std::optional<int32_t>()> GameDebugQuality;
    static inline std::function<bool()> DontShowVideosPoorQualityDevice;

    static void ResetForTests();

private:
    static void EnsureStarted();
    static inline bool started_ = false;
    static inline std::optional<DeviceQuality> debugQuality_;
    static inline std::optional<DeviceQuality> quality_;
    static inline std::optional<bool> isPad_;
    static inline int32_t androidHighQualityMemoryMinimum_ = 1024;
};

// The user's quality choice from the settings page, the quality button's next level, and the
// device-model blacklist of the cloud configuration (which nothing consults).
class DeviceQualityUtil {
public:
    static bool IfUserHaveSet();
    static DeviceQuality DefaultQuality();
    static DeviceQuality NextQuality();
    static void SetDefaultQuality(DeviceQuality quality);
    static void SetDefaultQuality(int32_t quality);
    static bool IfInBlackList(std::optional<DeviceQuality>& level);

    static constexpr const char* GAME_RENDERING_QUALITY = "game_rendering_quality";
    static constexpr const char* MODEL_NOT_READ = "\x01model-not-read";
    // Set at start-up: the native bridge's "getDevice" and the cloud blacklist text.
    static inline std::function<std::string()> ReadNativeDevice;
    static inline std::function<std::string()> QualityBlacklist;

    static void ResetForTests();

private:
    static void LoadBlackList();
    static inline int32_t qualityDirection_ = -1;
    static inline std::string deviceModel_ = MODEL_NOT_READ;
    static inline std::optional<std::map<std::string, int32_t>> blackList_;
};

}  // namespace game
