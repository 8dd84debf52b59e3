/*
 * Fetches a small key/value text, keeps its pairs in the preference store and answers typed reads
 * from there. DownloadConfig hands the body to ParseConfigText, which stores the pairs and then
 * raises the handler. The getters read the store afresh on each call and fall back on the caller's
 * value. Values are kept as text, so each typed getter parses what it finds. The working state is
 * static; the component instance holds none of it.
 */
#include "content/ServerConfigs.h"

#include "content/ConfigText.h"

#include <optional>

#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/Format.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "foundation/GameLog.h"
#include "persistence/SafePrefs.h"

namespace game {
namespace {

std::string Lower(std::string_view text) {
    return ConfigText::Lower(text);
}
std::string Trim(std::string_view text) {
    return ConfigText::Trim(text);
}
bool InRange(std::string_view key, double value) {
    return ConfigText::InRange(key, value);
}

void LogOutOfRange(std::string_view key, const std::string& text) {
    GameLog::Log("Server Configs: Error: '" + std::string(key) + "'s stored value '" + text +
                 "' is out of its range. Defaulting to existing value");
}

// Filled by Instance and emptied by OnApplicationQuit and ResetForTests. While it is empty, the
// next Instance call builds a new object.
engine::Ref<ServerConfigs> s_instance;

}  // namespace

ServerConfigs* ServerConfigs::Instance() {
    if (!s_instance) {
        engine::GameObject* object = engine::GameObject::Create("ServerConfig Controller");
        s_instance = object->AddComponent<ServerConfigs>();
        engine::DontDestroyOnLoad(object);
    }
    return s_instance.Get();
}

void ServerConfigs::OnApplicationQuit() {
    s_instance = nullptr;
}

void ServerConfigs::Refresh() {
    if (refreshRaised) {
        return;
    }
    // Set before the handler runs, so a handler that calls Refresh itself returns at once instead
    // of recursing. It is set even when no handler is installed, so the handler has to be in place
    // before the first call.
    refreshRaised = true;
    if (refreshHandler) {
        refreshHandler();
    }
}

bool ServerConfigs::TryGetStoredValue(std::string_view key, std::string& value) {
    // The key's case does not matter to the caller: "MaxLives" and "maxlives" both look for
    // "SC_maxlives". HasKey is asked first so that a stored empty text counts as found, while a
    // missing one clears the output and returns false.
    const std::string stored = "SC_" + Lower(key);
    if (!SafePrefs::HasKey(stored)) {
        value.clear();
        return false;
    }
    value = SafePrefs::GetString(stored);
    return true;
}

int32_t ServerConfigs::GetIntFromStore(int32_t currentValue, std::string_view key) {
    std::string text;
    if (!TryGetStoredValue(key, text)) {
        GameLog::LogWarning(engine::Format(
            "Server Configs: Warning: '{0}' couldn't be found in Valstore. Defaulting to existing value of '{1}'", key,
            currentValue));
        return currentValue;
    }
    int32_t value = 0;
    // The result is 32 bits wide, but only 16-bit values are taken. "32767" goes on to the range
    // check, while "40000" is handled like text that is no number and leaves the caller's value.
    if (!engine::TryParseInt(text, value) || value < -32768 || value > 32767) {
        GameLog::Log(engine::Format("Server Configs: Error: problem parsing '{0}'s stored string-value of '{1}' couldn't "
                                    "be pasred into an INTEGER. Defaulting to existing value of '{2}'",
                                    key, text, currentValue));
        return currentValue;
    }
    // A number that parses can still lie outside the limits of its own key. It is then logged and
    // dropped, not clamped to the nearest limit.
    if (!InRange(key, value)) {
        LogOutOfRange(key, text);
        return currentValue;
    }
    return value;
}

float ServerConfigs::GetFloatFromStore(float currentValue, std::string_view key) {
    std::string text;
    if (!TryGetStoredValue(key, text)) {
        GameLog::LogWarning(engine::Format(
            "Server Configs: Warning: '{0}' couldn't be found in Valstore. Defaulting to existing value of '{1}'", key,
            currentValue));
        return currentValue;
    }
    float value = 0.0f;
    // Unlike the integer getter, this one sets no limits of its own before the key's range is
    // checked.
    if (!engine::TryParseFloat(text, value)) {
        GameLog::Log(engine::Format("Server Configs: Error: problem parsing '{0}'s stored string-value of '{1}' couldn't "
                                    "be parsed into a FLOAT. Defaulting to existing value of '{2}'",
                                    key, text, currentValue));
        return currentValue;
    }
    if (!InRange(key, value)) {
        LogOutOfRange(key, text);
        return currentValue;
    }
    return value;
}

bool ServerConfigs::GetBoolFromStore(bool currentValue, std::string_view key) {
    std::string text;
    if (!TryGetStoredValue(key, text)) {
        GameLog::LogWarning(engine::Format(
            "Server Configs: Warning: '{0}' couldn't be found in Valstore. Defaulting to existing value of {1}", key,
            currentValue ? "True" : "False"));
        return currentValue;
    }
    const std::string current = currentValue ? "True" : "False";
    // Trimming and lower-casing let " TRUE " read as true. The words are tried before the numbers,
    // and no key range is consulted for a boolean.
    const std::string lower = Lower(Trim(text));
    if (lower == "true" || lower == "false") {
        return lower == "true";
    }
    int32_t number = 0;
    // "1" gives true and "0" gives false. "2" is a number but no boolean, so it gets the first
    // message below; "yes" or "40000" falls through to the second. Both end in the caller's value.
    if (engine::TryParseInt(text, number) && number >= -32768 && number <= 32767) {
        if (number == 0 || number == 1) {
            return number == 1;
        }
        GameLog::Log(engine::Format("Server Configs: Error: problem parsing '{0}'s stored string-value of '{1}' couldn't "
                                    "be parsed into a BOOLEAN - please use one of the following values: true, false, "
                                    "0, 1.\nDefaulting to existing value of '{2}'",
                                    key, text, current));
        return currentValue;
    }
    GameLog::Log(engine::Format("Server Configs: Error: problem parsing '{0}'s stored string-value of '{1}' couldn't be "
                                "parsed into a BOOLEAN (or even an INTEGER) - please use one of the following values: "
                                "true, false, 0, 1.\nDefaulting to existing value of '{2}'",
                                key, text, current));
    return currentValue;
}

// The stored text comes back unchanged, with no trimming or range check, and a stored empty text
// is returned as such. The word "null" appears only in the log line, for an empty current value.
std::string ServerConfigs::GetStringFromStore(const std::string& currentValue, std::string_view key) {
    std::string text;
    if (!TryGetStoredValue(key, text)) {
        GameLog::LogWarning(engine::Format(
            "Server Configs: Warning: '{0}' couldn't be found in Valstore. Defaulting to existing value of '{1}'", key,
            currentValue.empty() ? std::string("null") : currentValue));
        return currentValue;
    }
    return text;
}

// Keys outside the game's table are not stored.
void ServerConfigs::ParseConfigText(std::string_view text, std::string_view) {
    bool stored = false;
    for (const auto& [key, value] : ConfigText::ReadPairs(text)) {
        SafePrefs::SetString("SC_" + key, value);
        stored = true;
    }
    // Raised once after the whole text is stored, so the handler sees the complete new set and not
    // a half of it. This does not go through Refresh, so refreshRaised neither blocks it nor
    // changes: each text that yields at least one pair raises the handler again.
    if (stored && refreshHandler) {
        refreshHandler();
    }
}

void ServerConfigs::RecordRefreshDate() {
    // The time is UTC. The name keeps its capitals, whereas TryGetStoredValue lower-cases the key
    // it is given, so the getters ask for a different name.
    SafePrefs::SetString("SC_LastRefreshDataDate", engine::Clock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss"));
}

bool ServerConfigs::IsNetworkReachable() {
    const auto reach = engine::Application::internetReachability();
    GameLog::Log("Server Configs: network reachability " + std::to_string(static_cast<int>(reach)));
    return reach != engine::NetworkReachability::NotReachable;
}

// Every finished request is dated, a failed one too; only a request that was never made is not.
engine::Routine ServerConfigs::DownloadConfig(std::string serverDirectory) {
    if (!IsNetworkReachable()) {
        co_return;
    }
    // The directory is taken by value because the coroutine frame must own it across the wait; a
    // reference could outlive the caller's string. No separator is added, so it must end in "/".
    const std::string serverUrl = serverDirectory + std::string(kFileName);
    auto request = engine::net::HttpRequest::Get(serverUrl);
    request->maxBytes = static_cast<int64_t>(kMaxFileBytes);
    request->Send();
    // The routine is suspended here until the request finishes. What follows runs later, so it
    // relies only on values held in the frame and on static state.
    co_await request;
    // A std::exception from dating, parsing or the refresh handler is logged and ends the routine
    // normally. Pairs stored before it was thrown stay stored.
    try {
        RecordRefreshDate();
        if (!request->ok()) {
            GameLog::Log(engine::Format("Server Configs: Error: Problem trying to get www from: {0}.  Error message: {1}",
                                        serverUrl, request->error()));
            co_return;
        }
        ParseConfigText(Trim(request->text()));
    } catch (const std::exception& failure) {
        GameLog::LogWarning(engine::Format("Server Configs: Error: {0}", std::string(failure.what())));
    }
}

// Preferences already stored are left as they are, so values from one test can still be read in
// the next.
void ServerConfigs::ResetForTests() {
    refreshRaised = false;
    refreshHandler = nullptr;
    s_instance = nullptr;
}

}  // namespace game
