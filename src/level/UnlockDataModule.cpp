#include "level/UnlockDataModule.h"

#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/runtime/Clock.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Debug.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "foundation/GameLog.h"
#include "level/LevelExternals.h"
#include "level/WorldProgressStore.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SafePrefs.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

using eLockState = UnlockDataModule::eLockState;

std::optional<int64_t> ParseTicks(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A stored moment that does not read counts as long past.
void LogUnreadable(const char* what, int32_t level, const std::string& text) {
    engine::Debug::LogWarning("UnlockDataModule: unreadable " + std::string(what) + " of level " + std::to_string(level) +
                        " \"" + text + "\", counted as over");
}

// A key's name followed by the level number, built in place: the lock state is read on every new
// row of a locked level, and a frame of play allocates nothing.
class LevelKey {
public:
    LevelKey(EncodeConfig::Key key, int32_t level) {
        const std::string_view name = EncodeConfig::NameOf(key);
        if (name.size() + kNumberRoom > sizeof(text_)) {
            long_ = std::string(name) + std::to_string(level);
            view_ = long_;
            return;
        }
        std::memcpy(text_, name.data(), name.size());
        char* end = std::to_chars(text_ + name.size(), text_ + sizeof(text_), level).ptr;
        view_ = std::string_view(text_, static_cast<size_t>(end - text_));
    }
    LevelKey(const LevelKey&) = delete;
    LevelKey& operator=(const LevelKey&) = delete;
    operator std::string_view() const { return view_; }

private:
    static constexpr size_t kNumberRoom = 12;  // a sign and ten digits
    char text_[96];
    std::string long_;
    std::string_view view_;
};

int32_t CurrentRecommendLevel() {
    int32_t level = 0;
    const std::string text =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_RECOMMEND_LEVEL, "0");
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, level);
    return ec == std::errc() && ptr == end ? level : 0;
}

// The row's unlock kind: 2 free from the start, 4 to 7 bought or earned in a given way; any
// other kind is a plain lock opened by progress, keys or videos.
std::optional<eLockState> KindState(int32_t kind) {
    switch (kind) {
        case 2:
            return eLockState::UNLOCK;
        case 4:
            return eLockState::TICKETS;
        case 5:
            return eLockState::ACCUMULATE_BUY;
        case 6:
            return eLockState::VIDEO_BUY;
        case 7:
            return eLockState::VIDEO_TOKENS;
        default:
            return std::nullopt;
    }
}

}  // namespace

UnlockDataModule::UnlockDataModule() : unlockCountSetting_(10), unlockTimeSetting_(120) {}

void UnlockDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_OPEN_UNLOCK_VIEW, this);
    dispatcher.AddListener(LocalMessageType::CC_PROP_REFRESH, this);
}

void UnlockDataModule::HandleEvent(const EventMessage& message) {
    const int32_t* value = message.PayloadIf<int32_t>();
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_OPEN_UNLOCK_VIEW)) {
        if (value == nullptr) {
            engine::Debug::LogError(kMissingLevelError);
            return;
        }
        OpenUnlockPage(*value);
        return;
    }
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_PROP_REFRESH) && value != nullptr) {
        UnlockByProp(*value);
    }
}

// The rules in the order callers rely on: the debug unlock, the recommended level's free play,
// the level-set free entry, then the row and the stored state.
eLockState UnlockDataModule::GetLockState(int32_t level) {
    if (LevelExternals::UnlockAll()) {
        return eLockState::UNLOCK;
    }
    if (LevelExternals::RecommendFreePlayPending() && level == CurrentRecommendLevel()) {
        return eLockState::FREE_PLAY_ONCE;
    }
    if (EncodeConfig::GetConfigUnecode(LevelKey(EncodeConfig::Key::KEY_LEVEL_SET_FREE_ENTER_, level), "") ==
        "1") {
        return eLockState::FREE_PLAY_ONCE;
    }
    const UnlockRow* row = GetUnlockRow(level);
    if (row == nullptr) {
        return eLockState::UNLOCK;
    }
    return StoredOrRowState(level, *row);
}

eLockState UnlockDataModule::StoredOrRowState(int32_t level, const UnlockRow& row) {
    const auto stored = static_cast<eLockState>(SafePrefs::GetInt(row.GetCol3(), 0));
    switch (stored) {
        case eLockState::UNLOCK:
            return eLockState::UNLOCK;
        case eLockState::VIDEO_TEMPORARY_UNLOCK:
            if (VideoUnlockLasts(level)) {
                return stored;
            }
            SetLockState(level, eLockState::LOCK);
            return eLockState::LOCK;
        case eLockState::REWARD_TEMPORARY_UNLOCK:
            if (RewardUnlockLasts(level)) {
                return stored;
            }
            SetLockState(level, eLockState::LOCK);
            return eLockState::LOCK;
        default:
            break;
    }
    if (const std::optional<eLockState> kind = KindState(row.GetCol4())) {
        return *kind;
    }
    const int32_t prerequisite = row.GetCol9();
    if (prerequisite > 0 && WorldProgressStore::GetBestPercent(prerequisite - 1) < row.GetCol8()) {
        return eLockState::UNFIFISH_lEVEL_LOCK;
    }
    return eLockState::LOCK;
}

// A video unlock lasts 600 s from the UTC moment stored when it began. Compared as start
// against now - 600 s, so that a damaged stored number cannot overflow the difference.
bool UnlockDataModule::VideoUnlockLasts(int32_t level) {
    const std::string text =
        EncodeConfig::GetConfigUnecode(LevelKey(EncodeConfig::Key::KEY_UNLOCK_TIME_Level_, level), "");
    const std::optional<int64_t> start = ParseTicks(text);
    if (!start) {
        if (!text.empty()) {
            LogUnreadable("video unlock start", level, text);
        }
        return false;
    }
    const int64_t earliest =
        engine::Clock::UtcNow().Ticks() - kVideoUnlockSeconds * engine::TimeSpan::TicksPerSecond;
    return *start >= earliest;
}

// A reward unlock not yet started ("0") lasts; a started one until its local end moment.
bool UnlockDataModule::RewardUnlockLasts(int32_t level) {
    const std::string text = EncodeConfig::GetConfigUnecode(
        LevelKey(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_, level), "0");
    if (text == "0") {
        return true;
    }
    const std::optional<int64_t> end = ParseTicks(text);
    if (!end) {
        LogUnreadable("reward unlock end", level, text);
        return false;
    }
    return engine::Clock::Now().Ticks() < *end;
}

void UnlockDataModule::SetLockState(int32_t level, eLockState state) {
    SetLockState(level, static_cast<int32_t>(state));
}

void UnlockDataModule::SetLockState(int32_t level, int32_t state) {
    const UnlockRow* row = GetUnlockRow(level);
    if (row == nullptr) {
        return;
    }
    SafePrefs::SetInt(row->GetCol3(), state);
}

const UnlockRow* UnlockDataModule::GetUnlockRow(int32_t level) {
    return LevelExternals::Tables().GetPropUnlockTableHolder().GetById(level);
}

bool UnlockDataModule::IsLockedProgressLevel(int32_t level, float& fraction) {
    fraction = 0.0f;
    const auto found = m_passThresholds.find(level);
    if (found == m_passThresholds.end() || GetLockState(level) == eLockState::UNLOCK) {
        return false;
    }
    fraction = found->second;
    return true;
}

void UnlockDataModule::OpenUnlockPage(int32_t level) {
    m_Current_Level_Number = level;
    m_Current_Level = LevelExternals::NodeIndexOfLevel(level);
    GameLog::Log("UnlockDataModule: m_Current_Level_Number = " + std::to_string(m_Current_Level_Number) +
                 ", m_Current_Level = " + std::to_string(m_Current_Level));
    LevelExternals::Open("UnlockViewModule");
}

// Level props unlock their level: 2003 and 2004 levels 49 and 50, others the level whose row
// grants that prop.
void UnlockDataModule::UnlockByProp(int32_t propId) {
    if (propId == 2003) {
        SetLockState(49, eLockState::UNLOCK);
        return;
    }
    if (propId == 2004) {
        SetLockState(50, eLockState::UNLOCK);
        return;
    }
    if (propId <= 0) {
        return;
    }
    for (const UnlockRow* row : LevelExternals::Tables().GetPropUnlockTableHolder().GetAll()) {
        if (row->GetCol10() == propId) {
            SetLockState(row->GetCol1(), eLockState::UNLOCK);
        }
    }
}

}  // namespace game
