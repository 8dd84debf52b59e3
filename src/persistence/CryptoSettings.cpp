/*
 * Keeps one process-wide pair, filled on first use and shared by the readers and setters here. Key
 * and Iv return references into it, so a reference kept by a caller shows a later Set or
 * ResetToDefault.
 */
#include "persistence/CryptoSettings.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/runtime/Exceptions.h"

namespace game {

namespace {

struct Pair {
    std::string key;
    std::string iv;
};

void Validate(std::string_view key, std::string_view iv) {
    if (key.size() != 8 || iv.size() != 8) {
        throw engine::ArgumentException("The DES key and IV must be 8 bytes each");
    }
}

std::string FromEnvironment(std::string_view name, std::string_view fallback) {
    const char* value = std::getenv(std::string(name).c_str());
    return value != nullptr ? std::string(value) : std::string(fallback);
}

Pair DefaultPair() {
    return Pair{"61873940", "90817263"};
}

Pair& Current() {
    // The environment is read once, at the first call. If Validate throws, the static stays unset
    // and the next call tries again.
    static Pair pair = [] {
        Pair defaults = DefaultPair();
        Pair chosen{FromEnvironment(CryptoSettings::kKeyVariable, defaults.key),
                    FromEnvironment(CryptoSettings::kIvVariable, defaults.iv)};
        Validate(chosen.key, chosen.iv);
        return chosen;
    }();
    return pair;
}

}  // namespace

const std::string& CryptoSettings::Key() {
    return Current().key;
}

const std::string& CryptoSettings::Iv() {
    return Current().iv;
}

void CryptoSettings::Set(std::string_view key, std::string_view iv) {
    // Checked before the assignment, so a rejected pair leaves the current one in place.
    Validate(key, iv);
    Current() = Pair{std::string(key), std::string(iv)};
}

void CryptoSettings::ResetToDefault() {
    Current() = DefaultPair();
}

}  // namespace game
