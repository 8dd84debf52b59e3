#pragma once
#include <string>
#include <string_view>

namespace game {

// The cloud configuration as the game reads it. No cloud values reach this system, so every
// question answers its built-in value.
class CloudConfig {
public:
    static std::string GetValue(std::string_view key, std::string_view defaultValue) {
        (void)key;
        return std::string(defaultValue);
    }
    // The switch that lets a pause clear the touch input; "1" (clearing on) built in.
    static std::string GetPauseTouchSwitch() { return "1"; }
    static std::string GetUnlockViewSwitch() { return "1"; }  // "0" hides the unlock page's clock
    static std::string GetLevelListJson() { return {}; }      // the recommend list's JSON; none
    static std::string GetQualityBlacklist() { return {}; }  // "model:level,..." pairs; none
};

}  // namespace game
