#include "content/ServerConfigs.h"

#include <charconv>
#include <limits>

#include "engine/runtime/Parse.h"
#include "foundation/GameLog.h"

namespace game {
namespace {

bool s_refreshed = false;

const std::string* Stored(std::string_view key) {
    const auto found = ServerConfigs::storedValues.find(key);
    if (found == ServerConfigs::storedValues.end()) {
        GameLog::LogWarning("ServerConfigs: no stored value for " + std::string(key));
        return nullptr;
    }
    return &found->second;
}

void LogUnparsed(std::string_view key, const std::string& text) {
    GameLog::LogWarning("ServerConfigs: ERROR: unable to parse '" + text + "' for " + std::string(key));
}

}  // namespace

void ServerConfigs::Refresh() {
    if (s_refreshed) {
        return;
    }
    s_refreshed = true;
    if (refreshCallback) {
        refreshCallback();
    }
}

int32_t ServerConfigs::ReadInt(int32_t current, std::string_view key) {
    const std::string* text = Stored(key);
    if (text == nullptr) {
        return current;
    }
    int16_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        LogUnparsed(key, *text);
        return current;
    }
    return value;
}

float ServerConfigs::ReadFloat(float current, std::string_view key) {
    const std::string* text = Stored(key);
    if (text == nullptr) {
        return current;
    }
    float value = 0.0f;
    if (!engine::TryParseFloat(*text, value)) {
        LogUnparsed(key, *text);
        return current;
    }
    return value;
}

bool ServerConfigs::ReadBool(bool current, std::string_view key) {
    const std::string* text = Stored(key);
    if (text == nullptr) {
        return current;
    }
    bool value = false;
    if (!engine::TryParseBool(*text, value)) {
        LogUnparsed(key, *text);
        return current;
    }
    return value;
}

void ServerConfigs::ResetForTests() {
    s_refreshed = false;
    storedValues.clear();
    refreshCallback = nullptr;
}

}  // namespace game
