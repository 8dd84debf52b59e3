#pragma once
#include <cstdint>

namespace engine {

// Values for Screen::sleepTimeout.
class SleepTimeout {
public:
    static constexpr int32_t NeverSleep = -1;
    static constexpr int32_t SystemSetting = -2;
};

// The headless screen: a size and density that tests and the host set.
class Screen {
public:
    static int32_t width();
    static int32_t height();
    static float dpi();
    static void SetResolution(int32_t width, int32_t height);
    static void SetDpi(float value);
    static void ResetForTests();  // 720 x 1280 portrait at 320 dpi, system sleep setting

    static inline int32_t sleepTimeout = SleepTimeout::SystemSetting;
};

}  // namespace engine
