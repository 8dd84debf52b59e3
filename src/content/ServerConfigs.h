#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace game {

// The stored remote configuration as the run reads it. Refresh raises its callback on the first
// call of the process only. Each reader answers the stored value of the key, or the current value
// (with a warning when the key is missing, an error when the value does not parse).
class ServerConfigs {
public:
    static void Refresh();
    static inline std::function<void()> refreshCallback;

    static int32_t ReadInt(int32_t current, std::string_view key);  // parsed as a 16-bit integer
    static float ReadFloat(float current, std::string_view key);
    static bool ReadBool(bool current, std::string_view key);

    // The values the remote configuration stored; the configuration download fills it.
    static inline std::map<std::string, std::string, std::less<>> storedValues;

    static void ResetForTests();  // not refreshed yet, nothing stored, no callback
};

}  // namespace game
