/*
 * Keeps the show count and the first show time of the local promotion page as texts in
 * EncodeConfig. The constructor clears both when the stored newest level differs from
 * kNewestLevel, and CountShow fills them again; ShouldShow looks only at the new-user hook.
 */
#include "platform/LumbrelDataModule.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Numeric.h"
#include "engine/runtime/Parse.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "persistence/EncodeConfig.h"

namespace game {

using Key = EncodeConfig::Key;

LocalLumbrelDataModule::LocalLumbrelDataModule() {
    int32_t newest = 0;
    // A missing or unreadable level counts as a different one, so the values are cleared then too.
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_LAST_NEW_LEVEL, ""), newest) ||
        newest != kNewestLevel) {
        EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, "");
        EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, "");
    }
}

bool LocalLumbrelDataModule::ShouldShow() const {
    // An unset hook counts as a player who is not new.
    return !(IsNewUser && IsNewUser());
}

void LocalLumbrelDataModule::CountShow() {
    int32_t count = 0;
    // A cleared count is an empty text, not a number, so counting restarts from 0 and this show
    // stores 1.
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, "0"), count)) {
        count = 0;
    }
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL, std::to_string(engine::WrapAdd(count, 1)));
    // Only the first show of a cycle finds this empty; later shows leave its time in place.
    if (EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL_TIME, "").empty()) {
        EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_LOCAL_LUMBREL_TIME,
                                       engine::Clock::Now().ToString("yyyy-MM-dd HH:mm:ss"));
    }
}

IDataModule* LocalLumbrelDataModule::GetLoginDataModule() const {
    return Singleton<DataModuleManager>::GetInstance().GetModule<IDataModule>("LoginDataModule");
}

}  // namespace game
