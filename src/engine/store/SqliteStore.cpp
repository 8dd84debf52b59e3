#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"

namespace engine {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Runs a statement that needs no parameters, collecting the first column of its first row.
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        return rc;
    }
    bool first = true;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (first && firstValue != nullptr) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            *firstValue = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        first = false;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Keeps a moved file's write-ahead log beside it under the matching name.
void MoveIfPresent(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code ec;
    if (std::filesystem::exists(from, ec)) {
        std::filesystem::rename(from, to, ec);
    }
}

}  // namespace

SqliteStore::SqliteStore(std::filesystem::path path) : path_(std::move(path)) {
    Open();
}

std::shared_ptr<SqliteStore> SqliteStore::InstallInDataFolder() {
    auto store =
        std::make_shared<SqliteStore>(std::filesystem::path(Application::persistentDataPath()) / "prefs.db");
    PlayerPrefs::SetBackend(store);
    return store;
}

SqliteStore::~SqliteStore() {
    Close();
}

int32_t SqliteStore::GetInt(std::string_view key, int32_t defaultValue) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* row = Lookup(key, Kind::Int);
    const int32_t value = row != nullptr ? sqlite3_column_int(row, 1) : defaultValue;
    sqlite3_reset(get_);
    return value;
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* row = Lookup(key, Kind::Float);
    // Floats are stored widened to double, so the narrowing back is exact. SQLite keeps a NaN
    // as NULL, so a NULL float row is the NaN that was set.
    float value = defaultValue;
    if (row != nullptr) {
        value = sqlite3_column_type(row, 1) == SQLITE_NULL
                    ? std::numeric_limits<float>::quiet_NaN()
                    : static_cast<float>(sqlite3_column_double(row, 1));
    }
    sqlite3_reset(get_);
    return value;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::lock_guard lock(mutex_);
    sqlite3_stmt* row = Lookup(key, Kind::Text);
    std::string value(defaultValue);
    if (row != nullptr) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
        const int size = sqlite3_column_bytes(row, 1);
        value.assign(text != nullptr ? text : "", static_cast<size_t>(size));
    }
    sqlite3_reset(get_);
    return value;
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
    std::lock_guard lock(mutex_);
    BindKey(set_, key);
    sqlite3_bind_int(set_, 2, static_cast<int>(Kind::Int));
    sqlite3_bind_int(set_, 3, value);
    if (sqlite3_step(set_) != SQLITE_DONE) {
        LogFailure("set");
    }
    sqlite3_reset(set_);
}

void SqliteStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(mutex_);
    BindKey(set_, key);
    sqlite3_bind_int(set_, 2, static_cast<int>(Kind::Float));
    sqlite3_bind_double(set_, 3, static_cast<double>(value));
    if (sqlite3_step(set_) != SQLITE_DONE) {
        LogFailure("set");
    }
    sqlite3_reset(set_);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(mutex_);
    BindKey(set_, key);
    sqlite3_bind_int(set_, 2, static_cast<int>(Kind::Text));
    // Stored as a blob so that any bytes (embedded zeros, invalid UTF-8) read back unchanged.
    sqlite3_bind_blob(set_, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(set_) != SQLITE_DONE) {
        LogFailure("set");
    }
    sqlite3_reset(set_);
}

bool SqliteStore::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    BindKey(has_, key);
    const int rc = sqlite3_step(has_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        LogFailure("read");
    }
    sqlite3_reset(has_);
    return rc == SQLITE_ROW;
}

void SqliteStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    BindKey(delete_, key);
    if (sqlite3_step(delete_) != SQLITE_DONE) {
        LogFailure("delete");
    }
    sqlite3_reset(delete_);
}

void SqliteStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (sqlite3_step(deleteAll_) != SQLITE_DONE) {
        LogFailure("delete");
    }
    sqlite3_reset(deleteAll_);
}

// BEGIN IMMEDIATE takes the write lock at once, so the commit cannot fail for want of it.
void SqliteStore::BeginTransaction() {
    std::lock_guard lock(mutex_);
    if (depth_++ > 0) {
        return;
    }
    open_ = sqlite3_step(begin_) == SQLITE_DONE;
    if (!open_) {
        LogFailure("begin");
    }
    sqlite3_reset(begin_);
}

// A commit that fails is rolled back, so later sets are not left waiting in an open transaction.
void SqliteStore::CommitTransaction() {
    std::lock_guard lock(mutex_);
    if (depth_ == 0 || --depth_ > 0 || !open_) {
        return;
    }
    open_ = false;
    if (sqlite3_step(commit_) != SQLITE_DONE) {
        LogFailure("commit");
    }
    sqlite3_reset(commit_);
    if (sqlite3_get_autocommit(db_) == 0) {
        Exec(db_, "ROLLBACK");
    }
}

// Opens the file, replacing a damaged one; falls back to memory when no file can be used.
void SqliteStore::Open() {
    std::error_code ec;
    if (path_.has_parent_path()) {
        std::filesystem::create_directories(path_.parent_path(), ec);
    }
    OpenResult result = OpenAt(path_.string());
    if (result == OpenResult::Damaged) {
        result = MoveAside() ? OpenAt(path_.string()) : OpenResult::Failed;
    }
    if (result == OpenResult::Ok) {
        durable_ = true;
        return;
    }
    Debug::LogError("Key/value store: cannot open " + path_.string() + "; values are kept in memory only");
    if (OpenAt(":memory:") != OpenResult::Ok) {
        Debug::LogError("Key/value store: cannot open an in-memory store either");
    }
}

SqliteStore::OpenResult SqliteStore::OpenAt(const std::string& target) {
    Close();
    int rc = sqlite3_open_v2(target.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        Close();
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_extended_result_codes(db_, 1);
    // The file is checked before anything is written to it, so a damaged one is moved aside as found.
    std::string check;
    rc = Exec(db_, "PRAGMA quick_check", &check);
    if (rc == SQLITE_OK && check != "ok") {
        rc = SQLITE_CORRUPT;
    }
    if (rc == SQLITE_OK) {
        rc = Exec(db_, kSchema);
    }
    if (rc == SQLITE_OK && !Prepare()) {
        // A database of another shape under our name is not a store we can use.
        rc = SQLITE_NOTADB;
    }
    // WAL with synchronous=NORMAL: a commit has been written to the log file (in the OS's
    // cache) before it returns, which is what survives a process kill; only a power loss
    // could drop the last commits, never corrupt the file.
    if (rc == SQLITE_OK) {
        rc = Exec(db_, "PRAGMA journal_mode=WAL", &check);
        if (rc == SQLITE_OK && check != "wal" && check != "memory") {
            rc = SQLITE_CANTOPEN;
        }
    }
    if (rc == SQLITE_OK) {
        rc = Exec(db_, "PRAGMA synchronous=NORMAL");
    }
    if (rc != SQLITE_OK) {
        Close();
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    return OpenResult::Ok;
}

void SqliteStore::Close() {
    for (sqlite3_stmt** stmt : {&get_, &set_, &has_, &delete_, &deleteAll_, &begin_, &commit_}) {
        sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    depth_ = 0;
    open_ = false;
    if (db_ != nullptr) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Moves the damaged file (and its log) aside under a timestamped name and logs an error.
bool SqliteStore::MoveAside() {
    Close();
    const std::string base = path_.string() + ".corrupt-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
        aside = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(path_, aside, ec);
    if (ec) {
        Debug::LogError("Key/value store: " + path_.string() +
                        " is damaged and cannot be moved aside: " + ec.message());
        return false;
    }
    MoveIfPresent(path_.string() + "-wal", aside.string() + "-wal");
    std::filesystem::remove(path_.string() + "-shm", ec);
    Debug::LogError("Key/value store: " + path_.string() + " is damaged; moved to " + aside.string() +
                    " and a new store is started");
    return true;
}

bool SqliteStore::Prepare() {
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&get_, "SELECT kind, value FROM prefs WHERE key = ?1"},
        {&set_,
         "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&has_, "SELECT 1 FROM prefs WHERE key = ?1"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
    };
    for (const auto& [stmt, sql] : statements) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
            return false;
        }
    }
    return true;
}

void SqliteStore::LogFailure(std::string_view what) const {
    Debug::LogError("Key/value store: " + std::string(what) + " failed: " + sqlite3_errmsg(db_));
}

// Steps the get statement; answers it positioned on the row when the key holds that kind.
sqlite3_stmt* SqliteStore::Lookup(std::string_view key, Kind kind) {
    BindKey(get_, key);
    const int rc = sqlite3_step(get_);
    if (rc == SQLITE_ROW && sqlite3_column_int(get_, 0) == static_cast<int>(kind)) {
        return get_;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        LogFailure("read");
    }
    return nullptr;
}

}  // namespace engine
