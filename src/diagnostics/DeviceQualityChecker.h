#pragma once
#include <cstdint>
#include <optional>

namespace game {

// The device quality level the game scales its work by. So far only the decision and the
// questions the track asks; the settings page's choice is read from the store.
class DeviceQualityChecker {
public:
    enum class Quality : int32_t { Pour = 0, Low = 1, High = 2 };

    // A debug level, else the user's saved choice, else the memory decision (made once).
    static Quality GetDeviceQuality();
    static int32_t GetDeviceQualityAsInt() { return static_cast<int32_t>(GetDeviceQuality()); }
    static bool QualityIsPour() { return GetDeviceQuality() == Quality::Pour; }
    static bool QualityIsLow() { return GetDeviceQuality() == Quality::Low; }
    static bool QualityIsHigh() { return GetDeviceQuality() == Quality::High; }

    static inline std::optional<Quality> debugQuality;
    static inline int32_t androidHighQualityMemoryMinimum = 1024;  // megabytes
    static void ResetForTests();                                   // no debug level, no cached decision

private:
    static inline std::optional<Quality> quality_;
};

}  // namespace game
