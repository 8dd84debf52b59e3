#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The game's guarded path to the key/value store. While the switch is off every write does
// nothing and every read answers a fixed value (-1, -1.0, the empty text, false).
// Writes answer whether the store took them (see engine::KeyValueStore); writes that belong
// together are grouped with an engine::StoreTransaction.
class SafePrefs {
public:
    static int32_t GetInt(std::string_view key);                        // 0 when absent
    static int32_t GetInt(std::string_view key, int32_t defaultValue);  // default when absent
    static float GetFloat(std::string_view key);                        // 0.0 when absent
    static float GetFloat(std::string_view key, float defaultValue);
    static std::string GetString(std::string_view key);  // empty when absent
    static std::string GetString(std::string_view key, std::string_view defaultValue);
    // The same into the caller's text, which keeps its storage: for reads that must not allocate.
    static void ReadString(std::string_view key, std::string_view defaultValue, std::string& out);
    static bool SetInt(std::string_view key, int32_t value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);  // of any type
    static bool DeleteKey(std::string_view key);
    // Every write has already reached the store, or is kept by it for later: this writes what
    // the store kept, and answers whether nothing is left waiting.
    static bool Save();

    static inline bool m_enabled = true;  // on for the whole process; nothing turns it off
};

}  // namespace game
