/*
 * Links the game with the native SDK: questions and the lottery page go out through NativeUtils,
 * while music control comes in through the entry that InstallInbound registers. The game's side of
 * the work sits in static hooks, tested before use, so an unset one means no action or an empty
 * record.
 */
#include "platform/HalvexSDKScript.h"

#include <algorithm>

#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "engine/device/NativeSdk.h"
#include "platform/NativeUtils.h"

namespace game {

HalvexSDKScript& HalvexSDKScript::m_builder() {
    return Singleton<HalvexSDKScript>::GetInstance();
}

void HalvexSDKScript::ChangeGameLanguage(std::string_view code) {
    GameLog::Log(code);
    GameLog::Log("Change game language");
}

std::string HalvexSDKScript::GetSystemLanguage() {
    return NativeUtils::Instance().Call_string("getSystemLanguage");
}

bool HalvexSDKScript::IsInstalled(std::string_view packageNames) {
    size_t start = 0;
    // In the last name find gives npos, which min cuts to the text's length. For "a;b" the pieces
    // are 0 to 1 and 2 to 3; start then becomes 4, past the size of 3, and the loop ends. Empty
    // pieces are skipped without a native call.
    while (start <= packageNames.size()) {
        const size_t end = std::min(packageNames.find(';', start), packageNames.size());
        const std::string name(packageNames.substr(start, end - start));
        if (!name.empty() && NativeUtils::Instance().Call_bool("isInstalled", {name})) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

void HalvexSDKScript::JumpToGp(std::string_view url, int32_t jumpType, int32_t /*unused*/, int32_t showType) {
    if (jumpType != kJumpLottery) {
        return;
    }
    const std::string record = LotteryUploadJson ? LotteryUploadJson(showType) : std::string();
    NativeUtils::Instance().Call("jumpToLottery", {std::string(url), record});
}

bool HalvexSDKScript::ControlMusic(std::string_view text) {
    // Only the exact text "0" unpauses; an empty text pauses. The answer is true even when the
    // chosen hook is unset.
    const auto& action = text == "0" ? MusicUnpause : MusicPause;
    if (action) {
        action();
    }
    return true;
}

void HalvexSDKScript::InstallInbound() {
    // The handler keeps this, so the object must outlive the registration.
    engine::NativeSdk::SetInbound("ControlMusic", [this](std::string_view text) { return ControlMusic(text); });
}

void HalvexSDKScript::ResetForTests() {
    MusicPause = nullptr;
    MusicUnpause = nullptr;
    LotteryUploadJson = nullptr;
}

}  // namespace game
