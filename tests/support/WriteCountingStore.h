#pragma once
#include <string_view>

#include "engine/store/MemoryStore.h"

// An in-memory store that counts the writes made to it, so a test can tell that a refused input
// changed nothing at all.
class WriteCountingStore : public engine::MemoryStore {
public:
    bool SetInt(std::string_view key, int32_t value) override {
        ++writes;
        return MemoryStore::SetInt(key, value);
    }
    bool SetFloat(std::string_view key, float value) override {
        ++writes;
        return MemoryStore::SetFloat(key, value);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        ++writes;
        return MemoryStore::SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override {
        ++writes;
        return MemoryStore::DeleteKey(key);
    }
    bool DeleteAll() override {
        ++writes;
        return MemoryStore::DeleteAll();
    }
    int writes = 0;
};
