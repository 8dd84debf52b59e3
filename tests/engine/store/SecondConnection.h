#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::testing {

// A connection of its own to a store's file, as another program would have: it sees only
// committed writes, and it can hold the file's write lock until it is released.
class SecondConnection {
public:
    explicit SecondConnection(const std::filesystem::path& path) {
        sqlite3_open_v2(path.string().c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr);
    }
    ~SecondConnection() {
        Release();
        sqlite3_close(db_);
    }
    SecondConnection(const SecondConnection&) = delete;
    SecondConnection& operator=(const SecondConnection&) = delete;

    bool HoldWriteLock() {
        held_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
        return held_;
    }
    void Release() {
        if (held_) {
            sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
            held_ = false;
        }
    }

    // The number of keys that start with the prefix.
    int64_t Count(const std::string& prefix) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs WHERE substr(key, 1, length(?1)) = ?1", -1, &stmt,
                           nullptr);
        sqlite3_bind_text(stmt, 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
        const int64_t count = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return count;
    }

    // The stored value of a key as text, whatever its kind; nothing when the key is absent.
    std::optional<std::string> Text(const std::string& key) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db_, "SELECT CAST(value AS TEXT) FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> text;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* value = sqlite3_column_text(stmt, 0);
            text = value != nullptr ? reinterpret_cast<const char*>(value) : "";
        }
        sqlite3_finalize(stmt);
        return text;
    }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

}  // namespace engine::testing
