#pragma once
#include <string>
#include <string_view>

namespace game {

// The remote key/value configuration as the run reads it. No remote value is read into it in
// this system, so every question answers its default.
class CloudConfig {
public:
    static std::string GetValue(std::string_view key, std::string_view defaultValue) {
        (void)key;
        return std::string(defaultValue);
    }
    // The switch that lets a pause clear the touch input; "1" (clearing on) built in.
    static std::string GetPauseTouchSwitch() { return "1"; }
};

}  // namespace game
