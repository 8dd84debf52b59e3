#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteStoreOptions {
    // How long one write may wait for a lock another connection holds: by default not at all,
    // so that a frame never waits; what cannot be written is kept and written later.
    std::chrono::milliseconds lockWait{0};
    // How long the last write, when the store closes, may wait for such a lock.
    std::chrono::milliseconds closeWait{2000};
    // Above 0: lowers SQLite's limit on the bytes of one value or row (tests reach it cheaply).
    int32_t lengthLimit = 0;
    // Opens the file for reading only, as when it or its folder cannot be written.
    bool readOnly = false;
};

// The durable backend: an SQLite file in WAL mode. Outside a transaction every set is its own
// committed transaction before it returns, so a value that was set survives a kill of the
// process at any moment; inside one, the writes are committed together by the outermost commit.
// A write that cannot take the file's lock within the wait is kept in memory (reads answer it)
// and written, with everything else kept, in one transaction at the next write, commit or Save,
// or when the store closes; one warning tells of it until the lock is had again. When the lock
// is still held as the store closes, what is kept goes to a file beside the store
// ("<name>.pending-<UTC timestamp>"), which the next open reads back and writes into the store.
// A key or value longer than SQLite can hold is refused.
// A file that can be read but not written (or whose folder cannot be) is opened for reading: its
// values are there, the session's writes are answered from memory, and one warning says that
// they will not be kept.
// A file that is damaged or not a store is moved aside ("<name>.corrupt-<UTC timestamp>"), an
// error is logged and a new store is started; if no file can be opened at all the store keeps
// its values in memory (logged), so a bad save file never stops the game.
class SqliteStore : public KeyValueStore {
public:
    using Options = SqliteStoreOptions;

    explicit SqliteStore(std::filesystem::path path, Options options = {});  // parent folders are created
    // Opens "player/prefs.db" in the given data folder (moving an older "prefs.db" of the data
    // folder itself there first) and installs it as PlayerPrefs' backend.
    static std::shared_ptr<SqliteStore> InstallInDataFolder(const std::filesystem::path& dataFolder,
                                                            Options options = {});
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") override;
    void ReadString(std::string_view key, std::string_view defaultValue, std::string& out) override;
    bool SetInt(std::string_view key, int32_t value) override;
    bool SetFloat(std::string_view key, float value) override;
    bool SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    bool DeleteKey(std::string_view key) override;
    bool DeleteAll() override;
    bool Save() override;  // writes what is kept waiting
    void BeginTransaction() override;
    bool CommitTransaction() override;

    const std::filesystem::path& Path() const { return path_; }
    bool IsDurable() const { return durable_; }  // false when running in memory after a failed open
    bool IsReadOnly() const { return readOnly_; }  // the file is read, never written
    int64_t LengthLimit() const { return lengthLimit_; }
    // Whether a row of a key and a value of these sizes stays within SQLite's length limit.
    static bool RowFits(size_t keyBytes, size_t valueBytes, int64_t lengthLimit);

private:
    enum class OpenResult { Ok, Damaged, Failed };
    enum class Kind : int32_t { Int = 0, Float = 1, Text = 2 };
    enum class Transaction { None, Open, Held };  // Held: kept in memory, written at the commit
    using Value = std::variant<int32_t, float, std::string>;
    using ValueView = std::variant<int32_t, float, std::string_view>;

    // One write as the caller made it; nothing is copied until it must be kept.
    struct Change {
        enum class Op { Set, Delete, DeleteAll } op;
        std::string_view key;
        ValueView value;
    };
    struct KeptChange {
        Change::Op op;
        std::string key;
        Value value;
    };

    void Open();
    OpenResult OpenAt(const std::string& target, int flags);
    bool OpenReadOnly();  // the file for reading only; false when it cannot be read either
    void NoteKept(int rc, std::string_view what, std::string_view outcome);  // a write kept for later
    void Close();
    bool MoveAside();
    bool Prepare();
    void LogFailure(std::string_view what, std::string_view outcome = "") const;
    int Step(sqlite3_stmt* stmt);  // steps, waiting and retrying while another connection holds the lock
    static int OnBusy(void* self, int count);
    bool BindKey(sqlite3_stmt* stmt, std::string_view key);
    sqlite3_stmt* Lookup(std::string_view key,
                         Kind kind);  // the get statement on a row of that kind, or null
    bool FromWaiting(std::string_view key, const Value*& value) const;
    bool HasWaiting() const { return !waiting_.empty() || waitingDeleteAll_; }

    bool Write(const Change& change);
    bool WriteInTransaction(const Change& change);
    int Apply(const Change& change);
    void Keep(const Change& change);
    void KeepJournal();
    bool WriteWaiting();
    bool ApplyWaiting();
    void ReadKeptAside();    // the files a close left beside the store, read into what is kept
    bool WriteKeptAside();   // what is kept, into a new such file
    void ForgetKeptAside();  // removes those files once nothing of theirs is left unstored
    static ValueView ViewOf(const Value& value);
    static Value CopyOf(const ValueView& value);

    std::filesystem::path path_;
    Options options_;
    bool durable_ = false;
    bool readOnly_ = false;
    bool lockWarned_ = false;  // the held lock was told of; told again once it was had
    int64_t lengthLimit_ = 0;
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* get_ = nullptr;
    sqlite3_stmt* set_ = nullptr;
    sqlite3_stmt* has_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    std::chrono::steady_clock::time_point lockDeadline_;
    int depth_ = 0;  // nesting of BeginTransaction calls
    Transaction transaction_ = Transaction::None;
    std::vector<KeptChange> journal_;  // the open transaction's writes, kept until it commits
    // Writes not stored yet, the latest per key (no value: removed); every key went first when
    // waitingDeleteAll_ is set.
    std::map<std::string, std::optional<Value>, std::less<>> waiting_;
    bool waitingDeleteAll_ = false;
    std::vector<std::filesystem::path> keptAside_;  // the files read back at the open
};

}  // namespace engine
