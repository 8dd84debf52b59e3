/*
 * Puts one switch, m_enabled, in front of engine::PlayerPrefs. Every call that reaches the store
 * tests the switch first and otherwise passes its arguments and the store's answer through
 * unchanged. The getters without a default hand over to the overload with one, so the switch is
 * tested in one place for each type.
 */
#include "persistence/SafePrefs.h"

#include "engine/store/KeyValueStore.h"

namespace game {

int32_t SafePrefs::GetInt(std::string_view key) {
    return GetInt(key, 0);
}

int32_t SafePrefs::GetInt(std::string_view key, int32_t defaultValue) {
    if (!m_enabled) {
        // The caller's default is not used here: GetInt(key, 5) gives -1 while the switch is off,
        // which looks the same as a stored -1.
        return -1;
    }
    return engine::PlayerPrefs::GetInt(key, defaultValue);
}

float SafePrefs::GetFloat(std::string_view key) {
    return GetFloat(key, 0.0f);
}

float SafePrefs::GetFloat(std::string_view key, float defaultValue) {
    if (!m_enabled) {
        return -1.0f;
    }
    return engine::PlayerPrefs::GetFloat(key, defaultValue);
}

std::string SafePrefs::GetString(std::string_view key) {
    return GetString(key, "");
}

std::string SafePrefs::GetString(std::string_view key, std::string_view defaultValue) {
    if (!m_enabled) {
        return std::string();
    }
    return engine::PlayerPrefs::GetString(key, defaultValue);
}

void SafePrefs::ReadString(std::string_view key, std::string_view defaultValue, std::string& out) {
    if (!m_enabled) {
        // Cleared so that the caller does not take the text of an earlier read for this one's.
        out.clear();
        return;
    }
    engine::PlayerPrefs::ReadString(key, defaultValue, out);
}

bool SafePrefs::SetInt(std::string_view key, int32_t value) {
    if (!m_enabled) {
        return false;
    }
    return engine::PlayerPrefs::SetInt(key, value);
}

bool SafePrefs::SetFloat(std::string_view key, float value) {
    if (!m_enabled) {
        return false;
    }
    return engine::PlayerPrefs::SetFloat(key, value);
}

bool SafePrefs::SetString(std::string_view key, std::string_view value) {
    if (!m_enabled) {
        return false;
    }
    return engine::PlayerPrefs::SetString(key, value);
}

// With the switch off each key counts as absent, so code that asks here first, as StoreInterface
// does, falls back to its own default and never sees the -1 of GetInt.
bool SafePrefs::HasKey(std::string_view key) {
    if (!m_enabled) {
        return false;
    }
    return engine::PlayerPrefs::HasKey(key);
}

bool SafePrefs::DeleteKey(std::string_view key) {
    if (!m_enabled) {
        return false;
    }
    return engine::PlayerPrefs::DeleteKey(key);
}

// The store's own flush: it writes what it kept when the file was locked.
bool SafePrefs::Save() {
    if (!m_enabled) {
        return false;
    }
    return engine::PlayerPrefs::Save();
}

}  // namespace game
