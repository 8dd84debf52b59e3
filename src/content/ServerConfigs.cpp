#include "content/ServerConfigs.h"

#include <array>
#include <cctype>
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

enum class Kind { Int, Float, Bool };

struct KeyRule {
    std::string_view key;  // lower case
    Kind kind;
    double low;
    double high;
};

// The keys the game reads, with the values it can live with.
constexpr std::array<KeyRule, 15> kRules{{
    {"livesstarting", Kind::Int, 1, 999},
    {"livespervideo", Kind::Int, 0, 999},
    {"livesperrecharge", Kind::Int, 0, 999},
    {"secondsperrecharge", Kind::Float, 0, 86400},
    {"secondsperrechargenovideo", Kind::Float, 0, 86400},
    {"gamesbeforefirsttutorial", Kind::Int, 0, 10000},
    {"competantpercentage", Kind::Int, 0, 100},
    {"videosharing_enabled", Kind::Bool, 0, 1},
    {"android_highqualitymemoryminimum", Kind::Int, 0, 32767},
    {"showinterstitialfirstsession", Kind::Bool, 0, 1},
    {"secsperrechargepoorqualitydevice", Kind::Float, 0, 86400},
    {"dontshowvideospoorqualitydevice", Kind::Bool, 0, 1},
    {"secondsperfakerecharge", Kind::Float, 0, 86400},
    {"gameoverdelay", Kind::Float, 0, 60},
    {"gameoverdelayforinterstitial", Kind::Float, 0, 60},
}};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

std::string Trim(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

const KeyRule* Rule(std::string_view key) {
    const std::string lower = Lower(key);
    for (const KeyRule& rule : kRules) {
        if (rule.key == lower) {
            return &rule;
        }
    }
    return nullptr;
}

bool InRange(std::string_view key, double value) {
    const KeyRule* rule = Rule(key);
    return rule == nullptr || (value >= rule->low && value <= rule->high);
}

void LogOutOfRange(std::string_view key, const std::string& text) {
    GameLog::Log("Server Configs: Error: '" + std::string(key) + "'s stored value '" + text +
                 "' is out of its range. Defaulting to existing value");
}

bool s_refreshRaised = false;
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
    if (s_refreshRaised) {
        return;
    }
    s_refreshRaised = true;
    if (refreshHandler) {
        refreshHandler();
    }
}

bool ServerConfigs::TryGetStoredValue(std::string_view key, std::string& value) {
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
    if (!engine::TryParseInt(text, value) || value < -32768 || value > 32767) {
        GameLog::Log(engine::Format("Server Configs: Error: problem parsing '{0}'s stored string-value of '{1}' couldn't "
                                    "be pasred into an INTEGER. Defaulting to existing value of '{2}'",
                                    key, text, currentValue));
        return currentValue;
    }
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
    const std::string lower = Lower(Trim(text));
    if (lower == "true" || lower == "false") {
        return lower == "true";
    }
    int32_t number = 0;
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
    if (text.empty() || text.size() > kMaxFileBytes) {
        return;
    }
    bool stored = false;
    size_t start = text.find('\n');
    while (start != std::string_view::npos) {
        const size_t end = text.find('\n', start + 1);
        const std::string_view line = text.substr(start + 1, end == std::string_view::npos ? std::string_view::npos
                                                                                            : end - start - 1);
        start = end;
        std::array<std::string_view, 4> parts{};
        size_t count = 0;
        size_t from = 0;
        while (count < 4) {
            const size_t quote = line.find('"', from);
            parts[count++] = line.substr(from, quote == std::string_view::npos ? std::string_view::npos : quote - from);
            if (quote == std::string_view::npos) {
                break;
            }
            from = quote + 1;
        }
        if (count < 4) {
            continue;
        }
        const std::string key = Lower(Trim(parts[1]));
        if (key.empty()) {
            continue;
        }
        if (Rule(key) == nullptr) {
            GameLog::Log("Server Configs: Warning: '" + key + "' is not a known key; not stored");
            continue;
        }
        SafePrefs::SetString("SC_" + key, Trim(parts[3]));
        stored = true;
    }
    if (stored && refreshHandler) {
        refreshHandler();
    }
}

void ServerConfigs::RecordRefreshDate() {
    SafePrefs::SetString("SC_LastRefreshDataDate", engine::Clock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss"));
}

bool ServerConfigs::IsNetworkReachable() {
    const auto reach = engine::Application::internetReachability();
    GameLog::Log("Server Configs: network reachability " + std::to_string(static_cast<int>(reach)));
    return reach != engine::NetworkReachability::NotReachable;
}

// The refresh date is written when a file was fetched and read, never after a failure.
engine::Routine ServerConfigs::DownloadConfig(std::string serverDirectory) {
    if (!IsNetworkReachable()) {
        co_return;
    }
    const std::string serverUrl = serverDirectory + std::string(kFileName);
    auto request = engine::net::HttpRequest::Get(serverUrl);
    request->maxBytes = static_cast<int64_t>(kMaxFileBytes);
    request->Send();
    co_await request;
    try {
        if (!request->ok()) {
            GameLog::Log(engine::Format("Server Configs: Error: Problem trying to get www from: {0}.  Error message: {1}",
                                        serverUrl, request->error()));
            co_return;
        }
        ParseConfigText(Trim(request->text()));
        RecordRefreshDate();
    } catch (const std::exception& failure) {
        GameLog::LogWarning(engine::Format("Server Configs: Error: {0}", std::string(failure.what())));
    }
}

void ServerConfigs::ResetForTests() {
    s_refreshRaised = false;
    refreshHandler = nullptr;
    s_instance = nullptr;
}

}  // namespace game
