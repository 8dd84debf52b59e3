#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The game's guarded path to the key/value store. While the switch is off every write does
// nothing and every read answers a fixed value (-1, -1.0, the empty text, false).
class SafePrefs {
public:
    static int32_t GetInt(std::string_view key);                        // 0 when absent
    static int32_t GetInt(std::string_view key, int32_t defaultValue);  // default when absent
    static float GetFloat(std::string_view key);                        // 0.0 when absent
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key);  // empty when absent
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);  // of any type
    static void DeleteKey(std::string_view key);
    static void Save();  // every write has already reached the store

    static inline bool m_enabled = true;  // on for the whole process; nothing turns it off
};

}  // namespace game
