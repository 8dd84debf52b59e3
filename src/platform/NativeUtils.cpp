/*
 * Carries calls both ways between the game and the native SDK. The outbound calls go by method
 * name while m_enabled is set, and the typed ones fall back to a fixed value when the answer has
 * another type. Inbound data passes a BridgeCalls check and then goes to a static hook that does
 * the work; a failed check or an unset hook is logged through Refuse and answered false.
 * InstallInbound has to run before the native side can reach the inbound entries.
 */
#include "platform/NativeUtils.h"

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
#include "framework/ViewModuleManager.h"
#include "platform/BridgeCalls.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

// A prop exists when the prop table has a row for its id.
bool IsProp(int32_t id) {
    return Singleton<ConfigTables>::GetInstance().GetPropConfig().GetById(id) != nullptr;
}

bool Refuse(std::string_view entry, std::string_view reason) {
    engine::Debug::LogWarning("NativeUtils: " + std::string(entry) + " refused: " + std::string(reason));
    return false;
}

// The lottery module's reader may still refuse a record: the native call is answered false.
template <class Apply>
bool Guarded(std::string_view entry, Apply apply) {
    // Keeps a hook's exception from travelling on into the native caller: one derived from
    // std::exception becomes a logged refusal that carries its text.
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
    // get_if gives null when the answer holds another type, so that case reads as an empty text,
    // just as a disabled bridge does.
    const auto* text = std::get_if<std::string>(&answer);
    return text != nullptr ? *text : std::string();
}

bool NativeUtils::Call_bool(std::string_view method, const std::vector<std::string>& args) {
    if (!m_enabled) {
        return false;
    }
    const auto answer = engine::NativeSdk::Invoke(method, args);
    const auto* value = std::get_if<bool>(&answer);
    // A disabled bridge, an answer of another type and a real false all look the same to the
    // caller.
    return value != nullptr && *value;
}

int64_t NativeUtils::Call_long(std::string_view method, const std::vector<std::string>& args) {
    if (!m_enabled) {
        return 1;
    }
    const auto answer = engine::NativeSdk::Invoke(method, args);
    const auto* value = std::get_if<int64_t>(&answer);
    // An answer that is not a 64-bit number gives the same 1 as a disabled bridge.
    return value != nullptr ? *value : 1;
}

// A disabled bridge would answer 1 byte and every storage check would fail: the folder's
// volume is asked directly then.
int64_t NativeUtils::GetPathMemory(std::string_view folder) {
    // The native method is given the folder with a closing slash, added only when missing:
    // "/data/app" becomes "/data/app/". The volume query below uses the folder as it came.
    const std::string path = !folder.empty() && folder.back() == '/' ? std::string(folder) : std::string(folder) + "/";
    if (m_enabled) {
        // An answer that is not a 64-bit number falls through to the volume query instead of being
        // taken as a size.
        const auto answer = engine::NativeSdk::Invoke("getPathMemory", {path, packageIdentifier});
        if (const auto* value = std::get_if<int64_t>(&answer)) {
            return *value;
        }
    }
    std::error_code error;
    // The error_code form reports a failure without throwing; a folder that cannot be queried
    // counts as 0 free bytes.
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
    // Also keeps the division below from dividing by zero.
    if (width <= 0) {
        return false;
    }
    // The division drops the fraction, so the height must be at least twice the width: 2160 by
    // 1080 gives 2 and passes, 2159 by 1080 gives 1 and does not.
    return engine::Screen::height() / width > 1;
}

void NativeUtils::jumpToLevel(std::string_view code) {
    int32_t level = 0;
    if (!engine::TryParseInt(code, level)) {
        Refuse("jumpToLevel", "the code is no number");
        return;
    }
    // The two special codes are taken before the level hook, so it is not asked about 999 or 998.
    // For other numbers an unset hook is refused like a level no page holds.
    if (level == kShopCode) {
        Singleton<ViewModuleManager>::GetInstance().OpenView("ShoppingViewModule");
    } else if (level == kLotteryCode) {
        Call("jumpToLevel", {std::to_string(level)});  // the lottery page is the native side's
    } else if (!MoveHomeToLevel || !MoveHomeToLevel(level)) {
        Refuse("jumpToLevel", "no home page holds level " + std::to_string(level));
    }
}

void NativeUtils::InsideDownload(bool /*inside*/) {}

void NativeUtils::reportAppsflyer(std::string_view /*eventName*/, std::string_view /*json*/) {}

bool NativeUtils::sendPrize(std::string_view text) {
    std::string reason;
    const auto prize = BridgeCalls::ReadPrize(text, &IsProp, reason);
    if (!prize) {
        return Refuse("sendPrize", reason);
    }
    GameLog::Log("sendPrize --->Prize_Scence=" + std::to_string(prize->scene) + ",Prize_ID=" + std::to_string(prize->id) +
                 "Prize_Count=" + std::to_string(prize->count));
    // Answering false tells the native side that the prize was not granted. The log line above is
    // written in this case too.
    if (!AddProp) {
        return Refuse("sendPrize", "no prop store");
    }
    // The scene is only logged; the hook receives the prop and the count.
    AddProp(prize->id, prize->count);
    return true;
}

std::string NativeUtils::getProps() {
    // An unset hook gives an empty text, not an empty JSON record.
    return LotteryPropsJson ? LotteryPropsJson() : std::string();
}

bool NativeUtils::setAddPropNumberData(std::string_view json) {
    GameLog::Log("setAddPropNumberData----->" + std::string(json));
    // The whole record is checked before the hook runs, so one bad entry refuses all of it and its
    // valid entries are not applied either.
    if (std::string reason; !BridgeCalls::CheckPropRecord(json, &IsProp, reason)) {
        return Refuse("setAddPropNumberData", reason);
    }
    if (!LotteryApplyProps) {
        return Refuse("setAddPropNumberData", "no lottery module");
    }
    return Guarded("setAddPropNumberData", [&] { LotteryApplyProps(json); });
}

bool NativeUtils::setLevelData(std::string_view json) {
    GameLog::Log("setLevelData----->" + std::string(json));
    // Follows the same order as the prop record: check everything, make sure the hook is set, then
    // apply under Guarded.
    if (std::string reason; !BridgeCalls::CheckLevelRecord(json, reason)) {
        return Refuse("setLevelData", reason);
    }
    if (!LotteryApplyLevels) {
        return Refuse("setLevelData", "no lottery module");
    }
    return Guarded("setLevelData", [&] { LotteryApplyLevels(json); });
}

void NativeUtils::InstallInbound() {
    // The handlers keep this, so the bridge object must outlive them. The names are what the
    // native side calls by. getProps is registered through SetInboundText because it answers a
    // text where the other three answer a bool.
    engine::NativeSdk::SetInbound("sendPrize", [this](std::string_view text) { return sendPrize(text); });
    engine::NativeSdk::SetInbound("setAddPropNumberData",
                                  [this](std::string_view json) { return setAddPropNumberData(json); });
    engine::NativeSdk::SetInbound("setLevelData", [this](std::string_view json) { return setLevelData(json); });
    engine::NativeSdk::SetInboundText("getProps", [this](std::string_view) { return getProps(); });
}

void NativeUtils::ResetForTests() {
    // The enabled flag belongs to the one instance while the hooks are static; packageIdentifier
    // is not reset.
    Instance().m_enabled = true;
    AddProp = nullptr;
    LotteryPropsJson = nullptr;
    LotteryApplyProps = nullptr;
    LotteryApplyLevels = nullptr;
    MoveHomeToLevel = nullptr;
}

}  // namespace game
