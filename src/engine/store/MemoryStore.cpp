/*
 * Holds typed values in a map guarded by one mutex, and each operation takes the lock for its
 * whole lookup and change. The typed getters and setters go through Read and Write, while the text
 * paths ReadString and SetString work on the stored string directly to reuse storage.
 */
#include "engine/store/MemoryStore.h"

#include <utility>

namespace engine {

int32_t MemoryStore::GetInt(std::string_view key, int32_t defaultValue) {
    return Read(key, defaultValue);
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) {
    return Read(key, defaultValue);
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) {
    return Read(key, std::string(defaultValue));
}

bool MemoryStore::SetInt(std::string_view key, int32_t value) {
    return Write(key, value);
}

bool MemoryStore::SetFloat(std::string_view key, float value) {
    return Write(key, value);
}

// A text written over a text reuses its storage: timers write the same keys again and again.
bool MemoryStore::SetString(std::string_view key, std::string_view value) {
    {
        // The inner scope releases the lock before Write takes it again; the mutex is not
        // recursive, so holding it across that call would deadlock. Write looks the key up afresh.
        std::lock_guard lock(mutex_);
        auto it = values_.find(key);
        if (it != values_.end()) {
            if (std::string* text = std::get_if<std::string>(&it->second)) {
                text->assign(value);
                return true;
            }
        }
    }
    return Write(key, std::string(value));
}

void MemoryStore::ReadString(std::string_view key, std::string_view defaultValue, std::string& out) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    // The pointer leads into the map, so the copy into out must be made while the lock is held.
    const std::string* text = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    if (text != nullptr) {
        out.assign(*text);
    } else {
        out.assign(defaultValue);
    }
}

bool MemoryStore::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    return values_.find(key) != values_.end();
}

bool MemoryStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
    }
    // Deleting an absent key also counts as success.
    return true;
}

bool MemoryStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    values_.clear();
    return true;
}

// A value stored under another type answers the default, as the durable store does.
template <typename T>
T MemoryStore::Read(std::string_view key, T defaultValue) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // Types are matched exactly and never converted: an int 3 read through GetFloat answers the
    // default.
    if (const T* value = std::get_if<T>(&it->second)) {
        return *value;
    }
    return defaultValue;
}

bool MemoryStore::Write(std::string_view key, Value value) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
        return true;
    }
    // Assigning the variant replaces the old type along with the value, so a key holds one type at
    // a time.
    it->second = std::move(value);
    return true;
}

}  // namespace engine
