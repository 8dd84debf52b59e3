#include "engine/store/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/store/SqliteHeap.h"

namespace engine {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

// Room left in SQLite's row limit for the record header and the kind column.
constexpr int64_t kRowOverhead = 32;
constexpr size_t kNumberBytes = 8;

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsBusy(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Failures that no retry mends: the write is refused instead of kept.
bool IsRefusal(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_TOOBIG || primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH ||
           primary == SQLITE_RANGE || primary == SQLITE_MISUSE;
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

// A null pointer would bind SQL NULL; an empty text or blob must stay empty.
const char* DataOf(std::string_view text) {
    return text.data() != nullptr ? text.data() : "";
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

SqliteStore::SqliteStore(std::filesystem::path path, Options options)
    : path_(std::move(path)), options_(options) {
    SqliteHeap::Install();
    Open();
    if (durable_) {
        ReadKeptAside();
        if (!readOnly_ && HasWaiting()) {
            WriteWaiting();
        }
    }
}

// The store lives in the player's folder, where no downloaded content can reach it. A store
// left directly in the data folder by an earlier version moves there, its logs with it.
std::shared_ptr<SqliteStore> SqliteStore::InstallInDataFolder(const std::filesystem::path& dataFolder,
                                                              Options options) {
    const std::filesystem::path player = dataFolder / std::string(Application::kPlayerFolder);
    std::error_code ec;
    std::filesystem::create_directories(player, ec);
    if (!std::filesystem::exists(player / "prefs.db", ec) && std::filesystem::exists(dataFolder / "prefs.db", ec)) {
        for (const char* suffix : {"-wal", "-shm", ""}) {
            MoveIfPresent(dataFolder / (std::string("prefs.db") + suffix), player / (std::string("prefs.db") + suffix));
        }
    }
    auto store = std::make_shared<SqliteStore>(player / "prefs.db", options);
    PlayerPrefs::SetBackend(store);
    return store;
}

// What is still kept is written one last time, else set aside for the next open, so that a
// lock another program keeps past the end of the session neither loses the session's changes
// nor keeps the game from closing; an open transaction is rolled back by the close.
SqliteStore::~SqliteStore() {
    {
        std::lock_guard lock(mutex_);
        options_.lockWait = options_.closeWait;  // no frame waits on this one
        if (!readOnly_ && depth_ == 0 && HasWaiting() && !WriteWaiting() && !WriteKeptAside()) {
            Debug::LogError("Key/value store: closed with " + std::to_string(waiting_.size()) +
                            " values that could not be stored");
        }
    }
    Close();
}

int32_t SqliteStore::GetInt(std::string_view key, int32_t defaultValue) {
    std::lock_guard lock(mutex_);
    if (const Value* kept = nullptr; FromWaiting(key, kept)) {
        const auto* value = kept != nullptr ? std::get_if<int32_t>(kept) : nullptr;
        return value != nullptr ? *value : defaultValue;
    }
    sqlite3_stmt* row = Lookup(key, Kind::Int);
    const int32_t value = row != nullptr ? sqlite3_column_int(row, 1) : defaultValue;
    sqlite3_reset(get_);
    return value;
}

float SqliteStore::GetFloat(std::string_view key, float defaultValue) {
    std::lock_guard lock(mutex_);
    if (const Value* kept = nullptr; FromWaiting(key, kept)) {
        const auto* value = kept != nullptr ? std::get_if<float>(kept) : nullptr;
        return value != nullptr ? *value : defaultValue;
    }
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
    std::string value;
    ReadString(key, defaultValue, value);
    return value;
}

// Into the caller's text, so that a text read again and again in play reuses its storage.
void SqliteStore::ReadString(std::string_view key, std::string_view defaultValue, std::string& out) {
    std::lock_guard lock(mutex_);
    if (const Value* kept = nullptr; FromWaiting(key, kept)) {
        const auto* value = kept != nullptr ? std::get_if<std::string>(kept) : nullptr;
        if (value != nullptr) {
            out.assign(*value);
        } else {
            out.assign(defaultValue);
        }
        return;
    }
    sqlite3_stmt* row = Lookup(key, Kind::Text);
    if (row != nullptr) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(row, 1));
        const int size = sqlite3_column_bytes(row, 1);
        out.assign(text != nullptr ? text : "", static_cast<size_t>(size));
    } else {
        out.assign(defaultValue);
    }
    sqlite3_reset(get_);
}

bool SqliteStore::SetInt(std::string_view key, int32_t value) {
    return Write({Change::Op::Set, key, value});
}

bool SqliteStore::SetFloat(std::string_view key, float value) {
    return Write({Change::Op::Set, key, value});
}

bool SqliteStore::SetString(std::string_view key, std::string_view value) {
    return Write({Change::Op::Set, key, value});
}

bool SqliteStore::HasKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (const Value* kept = nullptr; FromWaiting(key, kept)) {
        return kept != nullptr;
    }
    if (!BindKey(has_, key)) {
        return false;
    }
    const int rc = Step(has_);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        LogFailure("read");
    }
    sqlite3_reset(has_);
    return rc == SQLITE_ROW;
}

bool SqliteStore::DeleteKey(std::string_view key) {
    return Write({Change::Op::Delete, key, 0});
}

bool SqliteStore::DeleteAll() {
    return Write({Change::Op::DeleteAll, {}, 0});
}

bool SqliteStore::Save() {
    std::lock_guard lock(mutex_);
    if (readOnly_) {
        return !HasWaiting();
    }
    return depth_ > 0 || WriteWaiting();
}

// BEGIN IMMEDIATE takes the write lock at once, so later writes cannot fail for want of it.
// When the lock cannot be had, the transaction's writes are held in memory and the commit tries
// again; writes kept from before join the transaction either way.
void SqliteStore::BeginTransaction() {
    std::lock_guard lock(mutex_);
    if (depth_++ > 0) {
        return;
    }
    if (readOnly_) {
        transaction_ = Transaction::Held;
        return;
    }
    const int rc = Step(begin_);
    sqlite3_reset(begin_);
    if (rc != SQLITE_DONE) {
        transaction_ = Transaction::Held;  // the commit reports it if it fails too
        return;
    }
    transaction_ = Transaction::Open;
    if (!ApplyWaiting()) {
        LogFailure("set", "the transaction's writes are kept to be stored at its commit");
        Exec(db_, "ROLLBACK");
        transaction_ = Transaction::Held;
        return;
    }
    for (auto& [key, value] : waiting_) {
        if (value) {
            journal_.push_back({Change::Op::Set, key, std::move(*value)});
        } else {
            journal_.push_back({Change::Op::Delete, key, 0});
        }
    }
    if (waitingDeleteAll_) {
        journal_.insert(journal_.begin(), KeptChange{Change::Op::DeleteAll, {}, 0});
    }
    waiting_.clear();
    waitingDeleteAll_ = false;
}

// A commit that fails is rolled back and its writes are kept together for a later one.
bool SqliteStore::CommitTransaction() {
    std::lock_guard lock(mutex_);
    if (depth_ == 0 || --depth_ > 0) {
        return true;
    }
    const Transaction ending = std::exchange(transaction_, Transaction::None);
    if (ending == Transaction::Held) {
        return WriteWaiting();
    }
    const int rc = Step(commit_);
    sqlite3_reset(commit_);
    if (rc == SQLITE_DONE) {
        journal_.clear();
        ForgetKeptAside();
        return true;
    }
    NoteKept(rc, "commit", "its writes are kept to be stored later");
    if (sqlite3_get_autocommit(db_) == 0) {
        Exec(db_, "ROLLBACK");
    }
    KeepJournal();
    return false;
}

// Opens the file, replacing a damaged one; falls back to memory when no file can be used.
void SqliteStore::Open() {
    std::error_code ec;
    if (path_.has_parent_path()) {
        std::filesystem::create_directories(path_.parent_path(), ec);
    }
    constexpr int kReadWrite = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (options_.readOnly && OpenReadOnly()) {
        return;
    }
    OpenResult result = options_.readOnly ? OpenResult::Failed : OpenAt(path_.string(), kReadWrite);
    if (result == OpenResult::Damaged) {
        result = MoveAside() ? OpenAt(path_.string(), kReadWrite) : OpenResult::Failed;
    }
    if (result == OpenResult::Ok && sqlite3_db_readonly(db_, "main") == 1) {
        Close();
        result = OpenResult::Failed;  // a file that cannot be written: opened for reading below
    }
    if (result == OpenResult::Ok) {
        durable_ = true;
        return;
    }
    std::error_code exists;
    if (!options_.readOnly && std::filesystem::is_regular_file(path_, exists) && OpenReadOnly()) {
        return;
    }
    Debug::LogError("Key/value store: cannot open " + path_.string() + "; values are kept in memory only");
    if (OpenAt(":memory:", kReadWrite) != OpenResult::Ok) {
        Debug::LogError("Key/value store: cannot open an in-memory store either");
    }
}

// A store that can only be read: through its write-ahead log when the log's files can be had,
// else as the file stands (a file closed cleanly holds every commit).
bool SqliteStore::OpenReadOnly() {
    bool opened = OpenAt(path_.string(), SQLITE_OPEN_READONLY) == OpenResult::Ok;
    if (!opened) {
        std::string uri = "file:";
        for (const char c : std::filesystem::absolute(path_).string()) {
            if (c == '?' || c == '#' || c == '%') {
                static constexpr char kHex[] = "0123456789ABCDEF";
                uri += '%';
                uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
                uri += kHex[static_cast<unsigned char>(c) & 0xf];
            } else {
                uri += c;
            }
        }
        opened = OpenAt(uri + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == OpenResult::Ok;
    }
    if (!opened) {
        return false;
    }
    readOnly_ = true;
    durable_ = true;
    Debug::LogWarning("Key/value store: " + path_.string() +
                      " can be read but not written; the session's changes will not be kept");
    return true;
}

SqliteStore::OpenResult SqliteStore::OpenAt(const std::string& target, int flags) {
    Close();
    const bool readOnly = (flags & SQLITE_OPEN_READONLY) != 0;
    int rc = sqlite3_open_v2(target.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        Close();
        return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Failed;
    }
    lockDeadline_ = std::chrono::steady_clock::now() + options_.lockWait;
    sqlite3_busy_handler(db_, &SqliteStore::OnBusy, this);
    sqlite3_extended_result_codes(db_, 1);
    if (options_.lengthLimit > 0) {
        sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, options_.lengthLimit);
    }
    lengthLimit_ = sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, -1);
    // The file is checked before anything is written to it, so a damaged one is moved aside as found.
    std::string check;
    rc = Exec(db_, "PRAGMA quick_check", &check);
    if (rc == SQLITE_OK && check != "ok") {
        rc = SQLITE_CORRUPT;
    }
    if (rc == SQLITE_OK && !readOnly) {
        rc = Exec(db_, kSchema);
    }
    if (rc == SQLITE_OK && !Prepare()) {
        // A database of another shape under our name is not a store we can use.
        rc = SQLITE_NOTADB;
    }
    // WAL with synchronous=NORMAL: a commit has been written to the log file (in the OS's
    // cache) before it returns, which is what survives a process kill; only a power loss
    // could drop the last commits, never corrupt the file.
    if (rc == SQLITE_OK && !readOnly) {
        rc = Exec(db_, "PRAGMA journal_mode=WAL", &check);
        if (rc == SQLITE_OK && check != "wal" && check != "memory") {
            rc = SQLITE_CANTOPEN;
        }
    }
    if (rc == SQLITE_OK && !readOnly) {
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
    transaction_ = Transaction::None;
    journal_.clear();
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

// A lock held by another program is told of once until a write gets it again; any other
// failure is an error each time.
void SqliteStore::NoteKept(int rc, std::string_view what, std::string_view outcome) {
    if (!IsBusy(rc)) {
        LogFailure(what, outcome);
        return;
    }
    if (!lockWarned_) {
        lockWarned_ = true;
        Debug::LogWarning("Key/value store: " + path_.string() +
                          " is locked by another program; changes are kept and written when it is released");
    }
}

void SqliteStore::LogFailure(std::string_view what, std::string_view outcome) const {
    std::string message = "Key/value store: " + std::string(what) + " failed: " + sqlite3_errmsg(db_);
    if (!outcome.empty()) {
        message += "; " + std::string(outcome);
    }
    Debug::LogError(message);
}

// The busy handler below waits until the deadline set here; the loop retries what SQLite
// reports busy without waiting (a snapshot that another writer moved on).
int SqliteStore::Step(sqlite3_stmt* stmt) {
    lockDeadline_ = std::chrono::steady_clock::now() + options_.lockWait;
    int rc = sqlite3_step(stmt);
    while (IsBusy(rc) && std::chrono::steady_clock::now() < lockDeadline_) {
        sqlite3_reset(stmt);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        rc = sqlite3_step(stmt);
    }
    return rc;
}

// Waits a little longer each time, never past the operation's deadline.
int SqliteStore::OnBusy(void* self, int count) {
    const auto* store = static_cast<const SqliteStore*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (now >= store->lockDeadline_) {
        return 0;
    }
    const auto pause = std::chrono::milliseconds(1 << std::min(count, 5));
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pause, store->lockDeadline_ - now));
    return 1;
}

// Binds without copying: the key outlives the step. A key longer than a row can hold is in no row.
bool SqliteStore::BindKey(sqlite3_stmt* stmt, std::string_view key) {
    if (!RowFits(key.size(), 0, lengthLimit_)) {
        return false;
    }
    return sqlite3_bind_text64(stmt, 1, DataOf(key), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

// Steps the get statement; answers it positioned on the row when the key holds that kind.
sqlite3_stmt* SqliteStore::Lookup(std::string_view key, Kind kind) {
    if (!BindKey(get_, key)) {
        return nullptr;
    }
    const int rc = Step(get_);
    if (rc == SQLITE_ROW && sqlite3_column_int(get_, 0) == static_cast<int>(kind)) {
        return get_;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        LogFailure("read");
    }
    return nullptr;
}

bool SqliteStore::RowFits(size_t keyBytes, size_t valueBytes, int64_t lengthLimit) {
    if (lengthLimit <= kRowOverhead) {
        return false;
    }
    const auto room = static_cast<uint64_t>(lengthLimit - kRowOverhead);
    return keyBytes <= room && valueBytes <= room - keyBytes;
}

// Answers true when what is kept decides the key: `value` is then the kept value, or null when
// the key was removed.
bool SqliteStore::FromWaiting(std::string_view key, const Value*& value) const {
    if (!HasWaiting()) {
        return false;
    }
    const auto it = waiting_.find(key);
    if (it != waiting_.end()) {
        value = it->second ? &*it->second : nullptr;
        return true;
    }
    value = nullptr;
    return waitingDeleteAll_;
}

// Outside a transaction a write is stored at once, together with whatever is kept waiting.
bool SqliteStore::Write(const Change& change) {
    std::lock_guard lock(mutex_);
    if (change.op == Change::Op::Set) {
        const size_t bytes = std::holds_alternative<std::string_view>(change.value)
                                 ? std::get<std::string_view>(change.value).size()
                                 : kNumberBytes;
        if (!RowFits(change.key.size(), bytes, lengthLimit_)) {
            Debug::LogError("Key/value store: set refused: the key and value (" +
                            std::to_string(change.key.size() + bytes) + " bytes) exceed the store's limit of " +
                            std::to_string(lengthLimit_ - kRowOverhead) + "; the previous value stays");
            return false;
        }
    } else if (change.op == Change::Op::Delete && !RowFits(change.key.size(), 0, lengthLimit_)) {
        return true;  // no row holds such a key
    }
    if (depth_ > 0) {
        return WriteInTransaction(change);
    }
    if (readOnly_) {
        Keep(change);  // told of once, at the open
        return false;
    }
    if (HasWaiting()) {
        Keep(change);
        return WriteWaiting();
    }
    const int rc = Apply(change);
    if (rc == SQLITE_DONE) {
        lockWarned_ = false;
        return true;
    }
    if (IsRefusal(rc)) {
        LogFailure("set", "the previous value stays");
        return false;
    }
    NoteKept(rc, "set", "the value is kept in memory and stored later");
    Keep(change);
    return false;
}

// A write the open transaction cannot take ends it: its writes so far and this one are then
// held together for the commit.
bool SqliteStore::WriteInTransaction(const Change& change) {
    if (transaction_ == Transaction::Held) {
        Keep(change);
        return true;
    }
    const int rc = Apply(change);
    if (rc == SQLITE_DONE) {
        journal_.push_back({change.op, std::string(change.key), CopyOf(change.value)});
        return true;
    }
    if (IsRefusal(rc)) {
        LogFailure("set", "the previous value stays");
        return false;
    }
    NoteKept(rc, "set", "the transaction's writes are kept to be stored at its commit");
    if (sqlite3_get_autocommit(db_) == 0) {
        Exec(db_, "ROLLBACK");
    }
    KeepJournal();
    Keep(change);
    transaction_ = Transaction::Held;
    return true;
}

int SqliteStore::Apply(const Change& change) {
    sqlite3_stmt* stmt = nullptr;
    switch (change.op) {
        case Change::Op::DeleteAll:
            stmt = deleteAll_;
            break;
        case Change::Op::Delete:
            stmt = delete_;
            BindKey(stmt, change.key);
            break;
        case Change::Op::Set:
            stmt = set_;
            BindKey(stmt, change.key);
            if (const auto* i = std::get_if<int32_t>(&change.value)) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const auto* f = std::get_if<float>(&change.value)) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            } else {
                // Stored as a blob so that any bytes (embedded zeros, invalid UTF-8) read back unchanged.
                const auto text = std::get<std::string_view>(change.value);
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Text));
                sqlite3_bind_blob64(stmt, 3, DataOf(text), text.size(), SQLITE_STATIC);
            }
            break;
    }
    const int rc = Step(stmt);
    sqlite3_reset(stmt);
    return rc;
}

void SqliteStore::Keep(const Change& change) {
    switch (change.op) {
        case Change::Op::DeleteAll:
            waiting_.clear();
            waitingDeleteAll_ = true;
            return;
        case Change::Op::Delete:
            waiting_.insert_or_assign(std::string(change.key), std::nullopt);
            return;
        case Change::Op::Set:
            break;
    }
    waiting_.insert_or_assign(std::string(change.key), CopyOf(change.value));
}

// The journal's writes, in their order, go to what is kept waiting.
void SqliteStore::KeepJournal() {
    for (const KeptChange& kept : journal_) {
        Keep({kept.op, kept.key, ViewOf(kept.value)});
    }
    journal_.clear();
}

// Stores everything kept in one transaction, or nothing.
bool SqliteStore::WriteWaiting() {
    if (!HasWaiting()) {
        return true;
    }
    if (readOnly_) {
        return false;
    }
    int rc = Step(begin_);
    sqlite3_reset(begin_);
    if (rc != SQLITE_DONE) {
        NoteKept(rc, "set", "the values are kept in memory and stored later");
        return false;
    }
    if (!ApplyWaiting()) {
        LogFailure("set", "the values are kept in memory and stored later");
        Exec(db_, "ROLLBACK");
        return false;
    }
    rc = Step(commit_);
    sqlite3_reset(commit_);
    if (rc != SQLITE_DONE) {
        NoteKept(rc, "commit", "the values are kept in memory and stored later");
        if (sqlite3_get_autocommit(db_) == 0) {
            Exec(db_, "ROLLBACK");
        }
        return false;
    }
    waiting_.clear();
    waitingDeleteAll_ = false;
    lockWarned_ = false;
    ForgetKeptAside();
    return true;
}

// Writes what is kept inside the open transaction; answers whether every write was made.
bool SqliteStore::ApplyWaiting() {
    if (waitingDeleteAll_ && Apply({Change::Op::DeleteAll, {}, 0}) != SQLITE_DONE) {
        return false;
    }
    for (const auto& [key, value] : waiting_) {
        const Change change{value ? Change::Op::Set : Change::Op::Delete, key,
                            value ? ViewOf(*value) : ValueView(0)};
        if (Apply(change) != SQLITE_DONE) {
            return false;
        }
    }
    return true;
}

namespace {

constexpr const char* kKeptAsideInfix = ".pending-";
enum class KeptOp : int32_t { Set = 0, Delete = 1, DeleteAll = 2 };

}  // namespace

// The files are read oldest first, each whole or not at all; one that cannot be read stays where
// it is, so that nothing in it is lost, and is told of.
void SqliteStore::ReadKeptAside() {
    const std::string prefix = path_.filename().string() + kKeptAsideInfix;
    const std::filesystem::path folder = path_.has_parent_path() ? path_.parent_path() : ".";
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        // A name with a dot after the stamp is a file still being written.
        if (name.rfind(prefix, 0) == 0 && name.find('.', prefix.size()) == std::string::npos) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        sqlite3* db = nullptr;
        sqlite3_stmt* rows = nullptr;
        std::vector<KeptChange> changes;
        int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_prepare_v2(db, "SELECT op, key, kind, value FROM kept ORDER BY seq", -1, &rows, nullptr);
        }
        while (rows != nullptr && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
            const auto op = static_cast<KeptOp>(sqlite3_column_int(rows, 0));
            const auto* keyBytes = static_cast<const char*>(sqlite3_column_blob(rows, 1));
            std::string key(keyBytes != nullptr ? keyBytes : "", static_cast<size_t>(sqlite3_column_bytes(rows, 1)));
            const auto kind = static_cast<Kind>(sqlite3_column_int(rows, 2));
            if (op == KeptOp::DeleteAll) {
                changes.push_back({Change::Op::DeleteAll, {}, 0});
            } else if (op == KeptOp::Delete) {
                changes.push_back({Change::Op::Delete, std::move(key), 0});
            } else if (kind == Kind::Int) {
                changes.push_back({Change::Op::Set, std::move(key), sqlite3_column_int(rows, 3)});
            } else if (kind == Kind::Float) {
                const float value = sqlite3_column_type(rows, 3) == SQLITE_NULL
                                        ? std::numeric_limits<float>::quiet_NaN()
                                        : static_cast<float>(sqlite3_column_double(rows, 3));
                changes.push_back({Change::Op::Set, std::move(key), value});
            } else {
                const auto* text = static_cast<const char*>(sqlite3_column_blob(rows, 3));
                std::string value(text != nullptr ? text : "", static_cast<size_t>(sqlite3_column_bytes(rows, 3)));
                changes.push_back({Change::Op::Set, std::move(key), std::move(value)});
            }
        }
        sqlite3_finalize(rows);
        sqlite3_close_v2(db);
        if (rc != SQLITE_DONE) {
            Debug::LogError("Key/value store: the changes kept in " + file.string() +
                            " cannot be read; the file is left in place");
            continue;
        }
        for (const KeptChange& change : changes) {
            Keep({change.op, change.key, ViewOf(change.value)});
        }
        keptAside_.push_back(file);
    }
}

// Written under a temporary name and renamed when complete, so that a crash on the way leaves no
// half file for the next open to read.
bool SqliteStore::WriteKeptAside() {
    if (!durable_) {
        return false;
    }
    const std::string base = path_.string() + kKeptAsideInfix + UtcStamp();
    std::filesystem::path target = base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(target, ec) || std::find(keptAside_.begin(), keptAside_.end(), target) != keptAside_.end(); ++n) {
        target = base + "-" + std::to_string(n);
    }
    const std::filesystem::path temp = target.string() + ".tmp";
    std::filesystem::remove(temp, ec);
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    bool ok = sqlite3_open_v2(temp.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                  SQLITE_OK &&
              Exec(db, "PRAGMA journal_mode=OFF") == SQLITE_OK &&
              Exec(db, "CREATE TABLE kept (seq INTEGER PRIMARY KEY, op INTEGER NOT NULL, key BLOB, kind INTEGER, value)") ==
                  SQLITE_OK &&
              Exec(db, "BEGIN") == SQLITE_OK &&
              sqlite3_prepare_v2(db, "INSERT INTO kept (op, key, kind, value) VALUES (?1, ?2, ?3, ?4)", -1, &insert,
                                 nullptr) == SQLITE_OK;
    const auto add = [&](KeptOp op, std::string_view key, const Value* value) {
        sqlite3_bind_int(insert, 1, static_cast<int>(op));
        sqlite3_bind_blob64(insert, 2, DataOf(key), key.size(), SQLITE_STATIC);
        if (value == nullptr) {
            sqlite3_bind_null(insert, 3);
            sqlite3_bind_null(insert, 4);
        } else if (const auto* i = std::get_if<int32_t>(value)) {
            sqlite3_bind_int(insert, 3, static_cast<int>(Kind::Int));
            sqlite3_bind_int(insert, 4, *i);
        } else if (const auto* f = std::get_if<float>(value)) {
            sqlite3_bind_int(insert, 3, static_cast<int>(Kind::Float));
            sqlite3_bind_double(insert, 4, static_cast<double>(*f));
        } else {
            const std::string& text = std::get<std::string>(*value);
            sqlite3_bind_int(insert, 3, static_cast<int>(Kind::Text));
            sqlite3_bind_blob64(insert, 4, DataOf(text), text.size(), SQLITE_STATIC);
        }
        const bool done = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
        return done;
    };
    if (ok && waitingDeleteAll_) {
        ok = add(KeptOp::DeleteAll, {}, nullptr);
    }
    for (auto it = waiting_.begin(); ok && it != waiting_.end(); ++it) {
        ok = it->second ? add(KeptOp::Set, it->first, &*it->second) : add(KeptOp::Delete, it->first, nullptr);
    }
    sqlite3_finalize(insert);
    ok = ok && Exec(db, "COMMIT") == SQLITE_OK;
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    if (ok) {
        std::filesystem::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    Debug::Log("Key/value store: " + path_.string() + " is still locked by another program; " +
               std::to_string(waiting_.size()) + " changes are kept in " + target.string() +
               " and written into the store at the next start");
    for (const std::filesystem::path& file : keptAside_) {
        std::filesystem::remove(file, ec);  // the new file holds what they held
    }
    keptAside_.clear();
    waiting_.clear();
    waitingDeleteAll_ = false;
    return true;
}

void SqliteStore::ForgetKeptAside() {
    if (keptAside_.empty() || HasWaiting() || depth_ > 0 || readOnly_) {
        return;
    }
    std::error_code ec;
    for (const std::filesystem::path& file : keptAside_) {
        std::filesystem::remove(file, ec);
    }
    keptAside_.clear();
}

SqliteStore::ValueView SqliteStore::ViewOf(const Value& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        return *i;
    }
    if (const auto* f = std::get_if<float>(&value)) {
        return *f;
    }
    return std::string_view(std::get<std::string>(value));
}

SqliteStore::Value SqliteStore::CopyOf(const ValueView& value) {
    if (const auto* i = std::get_if<int32_t>(&value)) {
        return *i;
    }
    if (const auto* f = std::get_if<float>(&value)) {
        return *f;
    }
    return std::string(std::get<std::string_view>(value));
}

}  // namespace engine
