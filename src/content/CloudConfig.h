#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// The cloud configuration as the game reads it. No cloud values reach this system, so every
// question answers its built-in value.
class CloudConfig {
public:
    static std::string GetValue(std::string_view key, std::string_view defaultValue) {
        const auto set = valuesForTests_.find(key);
        return set != valuesForTests_.end() ? set->second : std::string(defaultValue);
    }
    // The switch that lets a pause clear the touch input; "1" (clearing on) built in.
    static std::string GetPauseTouchSwitch() { return "1"; }
    static std::string GetUnlockViewSwitch() { return "1"; }  // "0" hides the unlock page's clock
    // "0" keeps the welfare gift from popping up over the continue countdown; "1" built in.
    static std::string GetResultCountdownSwitch() { return GetValue("key_result_countdown_switch", "1"); }
    // The weights of the double reward page's draw.
    static std::string GetResultRewardList() { return GetValue("key_result_reward_list", "30,10,50,10,80,20"); }
    static std::string GetLevelListJson() { return {}; }      // the recommend list's JSON; none
    static std::string GetQualityBlacklist() { return {}; }  // "model:level,..." pairs; none
    static std::string GetLevelExclusionList() { return {}; }  // "a,b,c" levels left out; none

    // Tests stand in for the cloud: a value set here answers in place of the built-in one.
    static void SetValueForTests(std::string_view key, std::string value) {
        valuesForTests_.insert_or_assign(std::string(key), std::move(value));
    }
    static void ResetForTests() { valuesForTests_.clear(); }

private:
    static inline std::map<std::string, std::string, std::less<>> valuesForTests_;
};

}  // namespace game
