#include "persistence/PlayerDataModule.h"

#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SafePrefs.h"

namespace game {

namespace {

constexpr const char* kLastLoginKey = "GetLastLoginTime";
constexpr const char* kLoginTimesKey = "LoginTimes";
constexpr const char* kAppVersionKey = "AppVersion";
constexpr const char* kMenuStartsKey = "MMIFSESSPLAY";
constexpr const char* kWorldOverPrefix = "IsWorldOverByWorld";
constexpr const char* kGamesPrefix = "NumberOfGamesByWorld";
constexpr const char* kBoughtOffPrefix = "IsBuyOffGamesByWorld";

struct DailyValue {
    EncodeConfig::Key key;
    const char* value;
};

constexpr DailyValue kDailyValues[] = {
    {EncodeConfig::Key::KEY_SHOWED_PURCHASE_NORMAL_HEART_GUIDANCE, "0"},
    {EncodeConfig::Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "0"},
    {EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "0"},
    {EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL_NUM, "0"},
    {EncodeConfig::Key::KEY_GETED_RECOMMEND_LEVEL_GIFT, "0"},
    {EncodeConfig::Key::KEY_LEVEL_INFORMATION_UP, "0"},
    {EncodeConfig::Key::KEY_ARCHIVE_RECURRECTION_COUNTS_ONE_DAY, "4"},
    {EncodeConfig::Key::KEY_ARCHIVE_RECURRECTION_VIDEO_INTERVAL, "1"},
    {EncodeConfig::Key::KEY_ENTER_LEVEL_NUM_PER_DAY, "0"},
    {EncodeConfig::Key::KEY_PLAY_PACKAGE_SHOW_ONCE, "0"},
    {EncodeConfig::Key::KEY_SHOW_SHOP_RED_POINT_PER_DAY, "1"},
};

std::string WorldKey(const char* prefix, int32_t world) {
    return prefix + engine::ToString(world);
}

int64_t DayNumber(engine::DateTime local) {
    return local.Date().Ticks() / engine::TimeSpan::TicksPerDay;
}

}  // namespace

void PlayerDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_TIME, this);
}

void PlayerDataModule::HandleEvent(const EventMessage& message) {
    if (message.id != static_cast<int32_t>(LocalMessageType::CC_REFRESH_TIME)) {
        return;
    }
    RefreshSameDay();
    ResetDailyValues();
}

// A stored time on a later date counts as today: the clock was set back, nothing resets.
void PlayerDataModule::RefreshSameDay() {
    std::optional<engine::DateTime> last = HasLastLoginTime() ? ReadLastLoginTime() : std::nullopt;
    if (!last) {
        m_isSameDay = false;
        StoreLoginTimeNow();
        return;
    }
    m_isSameDay = DayNumber(*last) >= DayNumber(engine::Clock::Now());
    if (!m_isSameDay) {
        StoreLoginTimeNow();
    }
}

void PlayerDataModule::ResetDailyValues() {
    if (m_isSameDay) {
        return;
    }
    for (const auto& daily : kDailyValues) {
        EncodeConfig::SetConfigUnecode(daily.key, daily.value);
    }
}

int32_t PlayerDataModule::ReadCounter() const {
    return SafePrefs::GetInt(kLoginTimesKey, 0);
}

void PlayerDataModule::SetLoginTimes(int32_t count) {
    SafePrefs::SetInt(kLoginTimesKey, count);
}

std::string PlayerDataModule::GetAppVersion() const {
    return SafePrefs::GetString(kAppVersionKey, "");
}

void PlayerDataModule::SetAppVersion(std::string_view text) {
    SafePrefs::SetString(kAppVersionKey, text);
}

bool PlayerDataModule::IsFirstSessionPlay() const {
    return SafePrefs::GetInt(kMenuStartsKey, 0) == 0;
}

bool PlayerDataModule::IsWorldOver(int32_t world) const {
    return SafePrefs::GetInt(WorldKey(kWorldOverPrefix, world), 0) != 0;
}

void PlayerDataModule::SetWorldOverFlag(int32_t world, int32_t value) {
    SafePrefs::SetInt(WorldKey(kWorldOverPrefix, world), value);
}

int32_t PlayerDataModule::GetGamesOfWorld(int32_t world) const {
    return SafePrefs::GetInt(WorldKey(kGamesPrefix, world), 0);
}

void PlayerDataModule::SetGamesOfWorld(int32_t world, int32_t count) {
    SafePrefs::SetInt(WorldKey(kGamesPrefix, world), count);
}

bool PlayerDataModule::IsWorldBoughtOff(int32_t world) const {
    return SafePrefs::GetInt(WorldKey(kBoughtOffPrefix, world), 0) != 0;
}

void PlayerDataModule::SetWorldBoughtOff(int32_t world, int32_t value) {
    SafePrefs::SetInt(WorldKey(kBoughtOffPrefix, world), value);
}

bool PlayerDataModule::HasLastLoginTime() const {
    SafePrefs::ReadString(kLastLoginKey, "", m_loginText);
    return !m_loginText.empty();
}

// Invariant culture both ways, so a change of the device's language never breaks the read.
std::optional<engine::DateTime> PlayerDataModule::ReadLastLoginTime() const {
    engine::DateTime parsed;
    SafePrefs::ReadString(kLastLoginKey, "", m_loginText);
    if (!engine::DateTime::TryParseExact(m_loginText, kTimeFormat, parsed)) {
        return std::nullopt;
    }
    return parsed;
}

void PlayerDataModule::StoreLoginTimeNow() {
    engine::Clock::Now().ToString(kTimeFormat, m_loginText);
    SafePrefs::SetString(kLastLoginKey, m_loginText);
}

}  // namespace game
