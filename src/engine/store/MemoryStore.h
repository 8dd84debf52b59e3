#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

#include "engine/store/KeyValueStore.h"

namespace engine {

// The in-memory backend: what tests use, and the facade's store until a durable one is installed.
class MemoryStore : public KeyValueStore {
public:
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    bool SetInt(std::string_view key, int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    void ReadString(std::string_view key, std::string_view defaultValue, std::string& out) override;
    bool HasKey(std::string_view key) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    bool Save() override { return true; }  // nothing to write
    // Writes apply at once and cannot fail; nothing in memory outlives the process, so there is
    // nothing to group.
    void BeginTransaction() override {}
    bool CommitTransaction() override { return true; }

private:
    using Value = std::variant<int32_t, float, std::string>;

    template <typename T>
    T Read(std::string_view key, T defaultValue);
    bool Write(std::string_view key, Value value);

    std::mutex mutex_;
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
