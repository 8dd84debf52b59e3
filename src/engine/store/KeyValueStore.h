#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The persistent key/value store: typed int, float and text values under text keys.
// A read with a type other than the stored one answers the default.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;

    // Writes between the outermost BeginTransaction and its CommitTransaction are stored
    // together: if the process dies before the commit, none of them is kept. Reads inside see
    // the writes. Transactions nest; only the outermost commit commits.
    virtual void BeginTransaction() = 0;
    virtual void CommitTransaction() = 0;
};

// The store the game talks to. Until a backend is installed it is an in-memory store.
class PlayerPrefs {
public:
    static void SetBackend(std::shared_ptr<KeyValueStore> backend);
    static KeyValueStore& Backend();

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();
    static void BeginTransaction();
    static void CommitTransaction();
};

// A transaction on one store for the length of a scope; it commits when the scope ends.
class StoreTransaction {
public:
    explicit StoreTransaction(KeyValueStore& store = PlayerPrefs::Backend()) : store_(store) {
        store_.BeginTransaction();
    }
    ~StoreTransaction() { store_.CommitTransaction(); }
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

private:
    KeyValueStore& store_;
};

}  // namespace engine
