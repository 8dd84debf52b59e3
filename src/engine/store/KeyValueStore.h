#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The persistent key/value store: typed int, float and text values under text keys.
// A read with a type other than the stored one answers the default.
//
// Writes answer whether they reached the store. A write that is refused (a key or value longer
// than the store can hold) changes nothing and answers false. A write the store could not make
// yet (its file locked by another program, a full disk) answers false too, but is kept: reads
// answer it, and it is written with the next write, commit or Save.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
    virtual bool SetInt(std::string_view key, int32_t value) = 0;
    virtual bool SetFloat(std::string_view key, float value) = 0;
    virtual bool SetString(std::string_view key, std::string_view value) = 0;
    // What GetString answers, written into out: a store that can reuses out's storage.
    virtual void ReadString(std::string_view key, std::string_view defaultValue, std::string& out) {
        out = GetString(key, defaultValue);
    }
    virtual bool HasKey(std::string_view key) = 0;
    virtual bool DeleteKey(std::string_view key) = 0;
    virtual bool DeleteAll() = 0;
    virtual bool Save() = 0;  // writes what is kept; answers whether nothing is left waiting

    // Writes between the outermost BeginTransaction and its CommitTransaction are stored
    // together or not at all: if the process dies before the commit, none of them is kept, and
    // if the store cannot take them they are all kept for later, never written piecemeal.
    // Reads inside see the writes. Transactions nest; only the outermost commit commits, and
    // it answers whether the writes are stored (an inner commit answers true).
    // Group writes that belong together with a StoreTransaction rather than these two calls.
    virtual void BeginTransaction() = 0;
    virtual bool CommitTransaction() = 0;
};

// The store the game talks to. Until a backend is installed it is an in-memory store.
class PlayerPrefs {
public:
    static void SetBackend(std::shared_ptr<KeyValueStore> backend);
    static KeyValueStore& Backend();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool SetInt(std::string_view key, int32_t value);
    static bool SetFloat(std::string_view key, float value);
    static bool SetString(std::string_view key, std::string_view value);
    static void ReadString(std::string_view key, std::string_view defaultValue, std::string& out);
    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    static bool DeleteAll();
    static bool Save();
    static void BeginTransaction();
    static bool CommitTransaction();
};

// The one way to write several values that belong together (a secured value and its check, a
// run's results, a purchase's goods): every write made through the store while it lives is
// stored with the others in one transaction, or none is. It commits when the scope ends, or
// earlier through Commit, which answers whether the writes are stored.
//
//     engine::StoreTransaction transaction;  // on PlayerPrefs' backend
//     SafePrefs::SetInt("Gems", gems);
//     SafePrefs::SetInt("Lives", lives);
//     if (!transaction.Commit()) { ... }     // kept by the store and written later
class StoreTransaction {
public:
    explicit StoreTransaction(KeyValueStore& store = PlayerPrefs::Backend()) : store_(store) {
        store_.BeginTransaction();
    }
    ~StoreTransaction() { Commit(); }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    bool Commit() {
        if (!committed_) {
            committed_ = true;
            stored_ = store_.CommitTransaction();
        }
        return stored_;
    }

private:
    KeyValueStore& store_;
    bool committed_ = false;
    bool stored_ = false;
};

}  // namespace engine
