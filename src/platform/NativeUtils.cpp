#include "platform/NativeUtils.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

#include "engine/device/DeviceServices.h"
#include "engine/device/NativeSdk.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Screen.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

bool IsProp(int32_t id) {
    return Singleton<ConfigTables>::GetInstance().GetPropConfig().GetById(id) != nullptr;
}

bool IsPrizeCount(int64_t count) {
    return count >= 1 && count <= NativeUtils::kMaxPrizeCount;
}

bool ReadInt(const nlohmann::json& node, const char* key, int64_t& value) {
    const auto found = node.find(key);
    if (found == node.end() || !found->is_number_integer()) {
        return false;
    }
    value = found->get<int64_t>();
    return true;
}

bool Refuse(std::string_view entry, std::string_view reason) {
    engine::Debug::LogWarning("NativeUtils: " + std::string(entry) + " refused: " + std::string(reason));
    return false;
}

// The lottery module's reader may still refuse a record: the native call is answered false.
template <class Apply>
bool Guarded(std::string_view entry, Apply apply) {
    try {
        apply();
        return true;
    } catch (const std::exception& error) {
        return Refuse(entry, error.what());
    }
}

}  // namespace

NativeUtils& NativeUtils::Instance() {
    return Singleton<NativeUtils>::GetInstance();
}

void NativeUtils::Call(std::string_view method, const std::vector<std::string>& args) {
    if (m_enabled) {
        engine::NativeSdk::Invoke(method, args);
    }
}

std::string NativeUtils::Call_string(std::string_view method, const std::vector<std::string>& args) {
    if (!m_enabled) {
        return {};
    }
    const auto answer = engine::NativeSdk::Invoke(method, args);
    const auto* text = std::get_if<std::string>(&answer);
    return text != nullptr ? *text : std::string();
}

bool NativeUtils::Call_bool(std::string_view method, const std::vector<std::string>& args) {
    if (!m_enabled) {
        return false;
    }
    const auto answer = engine::NativeSdk::Invoke(method, args);
    const auto* value = std::get_if<bool>(&answer);
    return value != nullptr && *value;
}

int64_t NativeUtils::Call_long(std::string_view method, const std::vector<std::string>& args) {
    if (!m_enabled) {
        return 1;
    }
    const auto answer = engine::NativeSdk::Invoke(method, args);
    const auto* value = std::get_if<int64_t>(&answer);
    return value != nullptr ? *value : 1;
}

// A disabled bridge would answer 1 byte and every storage check would fail: the folder's
// volume is asked directly then.
int64_t NativeUtils::GetPathMemory(std::string_view folder) {
    const std::string path = !folder.empty() && folder.back() == '/' ? std::string(folder) : std::string(folder) + "/";
    if (m_enabled) {
        const auto answer = engine::NativeSdk::Invoke("getPathMemory", {path, packageIdentifier});
        if (const auto* value = std::get_if<int64_t>(&answer)) {
            return *value;
        }
    }
    std::error_code error;
    const auto space = std::filesystem::space(std::string(folder), error);
    return error ? 0 : static_cast<int64_t>(space.available);
}

void NativeUtils::ShakePhone() {
    engine::Vibration::Vibrate();
}

int32_t NativeUtils::LoginFromNotificaiton() const {
    return engine::LocalNotifications::launchLevel;
}

bool NativeUtils::IsIphoneX() {
    const int32_t width = engine::Screen::width();
    if (width <= 0) {
        return false;
    }
    return engine::Screen::height() / width > 1;
}

void NativeUtils::jumpToLevel(std::string_view level) {
    Call("jumpToLevel", {std::string(level)});
}

void NativeUtils::InsideDownload(bool /*inside*/) {}

void NativeUtils::reportAppsflyer(std::string_view /*eventName*/, std::string_view /*json*/) {}

bool NativeUtils::sendPrize(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t bar = text.find('|'); bar != std::string_view::npos; bar = text.find('|', start)) {
        parts.push_back(text.substr(start, bar - start));
        start = bar + 1;
    }
    parts.push_back(text.substr(start));
    int32_t scene = 0;
    int32_t id = 0;
    int32_t count = 0;
    if (parts.size() != 3 || !engine::TryParseInt(parts[0], scene) || !engine::TryParseInt(parts[1], id) ||
        !engine::TryParseInt(parts[2], count)) {
        return Refuse("sendPrize", "not three whole numbers: " + std::string(text));
    }
    if (!IsProp(id)) {
        return Refuse("sendPrize", "no prop " + std::to_string(id));
    }
    if (!IsPrizeCount(count)) {
        return Refuse("sendPrize", "count out of range: " + std::to_string(count));
    }
    GameLog::Log("sendPrize --->Prize_Scence=" + std::to_string(scene) + ",Prize_ID=" + std::to_string(id) +
                 "Prize_Count=" + std::to_string(count));
    if (!AddProp) {
        return Refuse("sendPrize", "no prop store");
    }
    AddProp(id, count);
    return true;
}

std::string NativeUtils::getProps() {
    return LotteryPropsJson ? LotteryPropsJson() : std::string();
}

bool NativeUtils::setAddPropNumberData(std::string_view json) {
    GameLog::Log("setAddPropNumberData----->" + std::string(json));
    const auto record = nlohmann::json::parse(json, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        return Refuse("setAddPropNumberData", "not a JSON record");
    }
    const auto list = record.find("propDatas");
    if (list == record.end() || !list->is_array()) {
        return Refuse("setAddPropNumberData", "no prop list");
    }
    for (const auto& entry : *list) {
        int64_t id = 0;
        int64_t count = 0;
        if (!entry.is_object() || !ReadInt(entry, "id", id) || !ReadInt(entry, "count", count)) {
            return Refuse("setAddPropNumberData", "an entry without a whole id and count");
        }
        if (id < INT32_MIN || id > INT32_MAX || !IsProp(static_cast<int32_t>(id))) {
            return Refuse("setAddPropNumberData", "no prop " + std::to_string(id));
        }
        if (!IsPrizeCount(count)) {
            return Refuse("setAddPropNumberData", "count out of range: " + std::to_string(count));
        }
    }
    if (!LotteryApplyProps) {
        return Refuse("setAddPropNumberData", "no lottery module");
    }
    return Guarded("setAddPropNumberData", [&] { LotteryApplyProps(json); });
}

bool NativeUtils::setLevelData(std::string_view json) {
    GameLog::Log("setLevelData----->" + std::string(json));
    const auto record = nlohmann::json::parse(json, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        return Refuse("setLevelData", "not a JSON record");
    }
    const auto list = record.find("levelDatas");
    if (list == record.end() || !list->is_array()) {
        return Refuse("setLevelData", "no level list");
    }
    for (const auto& entry : *list) {
        int64_t level = 0;
        int64_t state = 0;
        if (!entry.is_object() || !ReadInt(entry, "levelNumber", level) || !ReadInt(entry, "lockedState", state)) {
            return Refuse("setLevelData", "an entry without a whole level and state");
        }
        if (level < 1 || level > kLevelCount) {
            return Refuse("setLevelData", "no level " + std::to_string(level));
        }
        if (state < kMinLockState || state > kMaxLockState) {
            return Refuse("setLevelData", "no lock state " + std::to_string(state));
        }
    }
    if (!LotteryApplyLevels) {
        return Refuse("setLevelData", "no lottery module");
    }
    return Guarded("setLevelData", [&] { LotteryApplyLevels(json); });
}

void NativeUtils::InstallInbound() {
    engine::NativeSdk::SetInbound("sendPrize", [this](std::string_view text) { return sendPrize(text); });
    engine::NativeSdk::SetInbound("setAddPropNumberData",
                                  [this](std::string_view json) { return setAddPropNumberData(json); });
    engine::NativeSdk::SetInbound("setLevelData", [this](std::string_view json) { return setLevelData(json); });
}

void NativeUtils::ResetForTests() {
    Instance().m_enabled = true;
    AddProp = nullptr;
    LotteryPropsJson = nullptr;
    LotteryApplyProps = nullptr;
    LotteryApplyLevels = nullptr;
}

}  // namespace game
