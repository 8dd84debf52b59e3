#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The durable backend: an SQLite file in WAL mode. Outside a transaction every set is its own
// committed transaction before it returns, so a value that was set survives a kill of the
// process at any moment; inside one, the writes are committed together by the outermost commit.
// A file that is damaged or not a store is moved aside ("<name>.corrupt-<UTC timestamp>"), an
// error is logged and a new store is started; if no file can be opened at all the store keeps
// its values in memory (logged), so a bad save file never stops the game.
class SqliteStore : public KeyValueStore {
public:
    explicit SqliteStore(std::filesystem::path path);  // parent folders are created
    // Opens "prefs.db" in the application's data folder and installs it as PlayerPrefs' backend.
    static std::shared_ptr<SqliteStore> InstallInDataFolder();
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}  // sets outside a transaction are committed as they are made
    void BeginTransaction() override;
    void CommitTransaction() override;

    const std::filesystem::path& Path() const { return path_; }
    bool IsDurable() const { return durable_; }  // false when running in memory after a failed open

private:
    enum class OpenResult { Ok, Damaged, Failed };
    enum class Kind : int32_t { Int = 0, Float = 1, Text = 2 };

    void Open();
    OpenResult OpenAt(const std::string& target);
    void Close();
    bool MoveAside();
    bool Prepare();
    void LogFailure(std::string_view what) const;
    sqlite3_stmt* Lookup(std::string_view key,
                         Kind kind);  // the get statement on a row of that kind, or null

    std::filesystem::path path_;
    bool durable_ = false;
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    int depth_ = 0;      // nesting of BeginTransaction calls
    bool open_ = false;  // whether the outermost begin started a transaction
};

}  // namespace engine
