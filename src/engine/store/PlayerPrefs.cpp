/*
 * Forwards each static call to one shared backend, looked up afresh every time, so a newly
 * installed store takes effect with the next call.
 */
#include <utility>

#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"

namespace engine {

namespace {

std::shared_ptr<KeyValueStore>& InstalledBackend() {
    // Created on first use, so code running during static initialisation already finds a store.
    static std::shared_ptr<KeyValueStore> backend = std::make_shared<MemoryStore>();
    return backend;
}

}  // namespace

// An empty backend installs a fresh in-memory store, so the facade always has one.
void PlayerPrefs::SetBackend(std::shared_ptr<KeyValueStore> backend) {
    // Values in the previous store are not carried over, and that store is destroyed here if
    // nothing else shares it.
    InstalledBackend() = backend ? std::move(backend) : std::make_shared<MemoryStore>();
}

KeyValueStore& PlayerPrefs::Backend() {
    // The reference does not share ownership: it is good only while this backend stays installed
    // or someone else holds it.
    return *InstalledBackend();
}

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Backend().GetInt(key, defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Backend().GetFloat(key, defaultValue);
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Backend().GetString(key, defaultValue);
}

bool PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    return Backend().SetInt(key, value);
}

bool PlayerPrefs::SetFloat(std::string_view key, float value) {
    return Backend().SetFloat(key, value);
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    return Backend().SetString(key, value);
}

void PlayerPrefs::ReadString(std::string_view key, std::string_view defaultValue, std::string& out) {
    Backend().ReadString(key, defaultValue, out);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Backend().HasKey(key);
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    return Backend().DeleteKey(key);
}

bool PlayerPrefs::DeleteAll() {
    return Backend().DeleteAll();
}

bool PlayerPrefs::Save() {
    return Backend().Save();
}

// Begin and commit each look up the backend, so both must run with the same one installed to pair
// up.
void PlayerPrefs::BeginTransaction() {
    Backend().BeginTransaction();
}

bool PlayerPrefs::CommitTransaction() {
    return Backend().CommitTransaction();
}

}  // namespace engine
