/*
 * Walks one fixed list of levels from waiting, through ready to open, to open. The in-set state of
 * each level is kept in EncodeConfig and its lock in UnlockDataModule, so this object itself holds
 * only the list and the page's selection. Purchases arrive through HandleEvent and open entries at
 * once, while waits move on only when RefreshLevelStates is called, since no timer runs here. The
 * query methods answer from what is stored, so a wait that has ended shows in them only after the
 * next refresh.
 */
#include "level/LevelSetDataModule.h"

#include <charconv>

#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/runtime/TimeSpan.h"
#include "engine/scene/Debug.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelExternals.h"
#include "level/UnlockDataModule.h"
#include "level/WorldProgressStore.h"
#include "persistence/EncodeConfig.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

constexpr const char* kTimeFormat = "yyyy-MM-dd HH:mm:ss";

// The whole text must be one number: "12" gives 12, while "", "12a", " 12" and a value beyond 32
// bits give nothing, which callers treat as not stored.
std::optional<int32_t> ParseInt(std::string_view text) {
    int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::string InSetStateKey(int32_t level) {
    return std::string(EncodeConfig::NameOf(EncodeConfig::Key::KEY_LEVEL_IN_SET_STATE_)) +
           std::to_string(level);
}

// Only the lasting UNLOCK counts. Temporary unlocks and FREE_PLAY_ONCE are still locked here,
// while a level without an unlock row counts as unlocked.
bool IsUnlocked(int32_t level) {
    return UnlockDataModule::GetLockState(level) == UnlockDataModule::eLockState::UNLOCK;
}

// The enum values 3, 4 and 5 stand for 30, 10 and 20 percent, so the percent cannot be computed
// from the value. -1 marks a state that does not wait on a percent.
int32_t RequiredPercent(ELevelInSetState state) {
    switch (state) {
        case ELevelInSetState::Pre_Level_Percent30:
            return 30;
        case ELevelInSetState::Pre_Level_Percent10:
            return 10;
        case ELevelInSetState::Pre_Level_Percent20:
            return 20;
        default:
            return -1;
    }
}

}  // namespace

// Columns are position, level number, default state and product. The row order carries meaning: a
// percent wait looks at the row above, so level 52 waits for 30 % on level 53, not on level 51. No
// row may use product 7, which stands for all levels.
LevelSetDataModule::LevelSetDataModule() {
    levelSets_[ELevelSetName::HalloWeen] = {
        {0, 53, ELevelInSetState::Enable, 1},    {1, 52, ELevelInSetState::Pre_Level_Percent30, 2},
        {2, 31, ELevelInSetState::Time_1min, 3}, {3, 12, ELevelInSetState::Pre_Level_Percent20, 4},
        {4, 11, ELevelInSetState::Time_1min, 5}, {5, 30, ELevelInSetState::Pre_Level_Percent10, 6},
    };
}

void LevelSetDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, this);
    dispatcher.AddListener(LocalMessageType::CC_REFRESH_COMEONWORLD, this);
}

void LevelSetDataModule::HandleEvent(const EventMessage& message) {
    const int32_t* value = message.PayloadIf<int32_t>();
    // Both messages carry a number, a product id in the first and a level number in the second;
    // without it there is nothing to act on.
    if (value == nullptr) {
        return;
    }
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND)) {
        // The loop runs to the end because product 7 matches every entry; product 3 opens only
        // level 31.
        for (const LevelSetEntry& entry : Entries()) {
            if (*value == kAllLevelsProduct || entry.m_productId == *value) {
                EnableEntry(entry);
            }
        }
        return;
    }
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_REFRESH_COMEONWORLD) &&
        LevelExternals::ViewOpen("LevelSetViewModule")) {
        // "<set name>_<position>", the form the level-set page shares.
        if (const LevelSetEntry* entry = FindByLevel(*value)) {
            // Level 52 is stored as "HalloWeen_1". GetLastComeInLevel cuts at the first
            // underscore, so a set name must not contain one.
            EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_LAST_COME_IN_INFO,
                                           std::string(engine::EnumToString(ELevelSetName::HalloWeen)) + "_" +
                                               std::to_string(entry->m_order));
        }
    }
}

bool LevelSetDataModule::ContainsLevel(int32_t level) const {
    return FindByLevel(level) != nullptr;
}

// Selects by position, not by level number: level 31 selects 2. The open type is shared by the
// whole class, while the selection belongs to this object.
bool LevelSetDataModule::SelectForSpecialOpen(int32_t level) {
    const LevelSetEntry* entry = FindByLevel(level);
    if (entry == nullptr) {
        return false;
    }
    SetSelectedLevel(entry->m_order);
    SetOpenType(ELevelSetOpenType::Special);
    return true;
}

// Only the first waiting entry moves on; the ones behind it wait for it.
void LevelSetDataModule::RefreshLevelStates() {
    bool waitingSeen = false;
    const std::vector<LevelSetEntry>& entries = Entries();
    for (size_t i = 0; i < entries.size(); ++i) {
        const LevelSetEntry& entry = entries[i];
        // A lock opened elsewhere, for example by a prop, is copied into the in-set state here so
        // that the two stores agree.
        if (IsUnlocked(entry.m_levelNumber)) {
            SetLevelInSetState(entry.m_levelNumber, ELevelInSetState::Enable);
            continue;
        }
        // Progress is stored under the level number minus one, so level 53 is read at 52. A level
        // already finished is opened whatever it was waiting for.
        if (WorldProgressStore::GetBestPercent(entry.m_levelNumber - 1) == 100) {
            EnableEntry(entry);
            continue;
        }
        // The comparison relies on the enum order: everything above Enable is a wait. A Can_Enable
        // entry does not hold back the next one, yet at most one entry moves per call: when 52
        // becomes ready, the minute of 31 starts at the next refresh.
        if (!waitingSeen && GetLevelInSetState(entry.m_levelNumber) > ELevelInSetState::Enable) {
            waitingSeen = true;
            AdvanceWaitingEntry(i);
        }
    }
}

void LevelSetDataModule::AdvanceWaitingEntry(size_t index) {
    const LevelSetEntry& entry = Entries()[index];
    const ELevelInSetState state = GetLevelInSetState(entry.m_levelNumber);
    if (state == ELevelInSetState::Time_1min) {
        const engine::DateTime now = engine::Clock::Now();
        // All timed entries share one pair of keys, the level being timed and its start. If "31"
        // is stored when level 11 begins to wait, the start belongs to another level and is
        // replaced below.
        const std::optional<int32_t> latest =
            ParseInt(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL, ""));
        engine::DateTime start;
        const std::string stored = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME, "");
        const bool started = latest == entry.m_levelNumber;
        if (started && !engine::DateTime::TryParseExact(stored, kTimeFormat, start)) {
            engine::Debug::LogWarning("LevelSetDataModule: unreadable wait start \"" + stored + "\", counted as over");
            SetLevelInSetState(entry.m_levelNumber, ELevelInSetState::Can_Enable);
            return;
        }
        // A start later than now means the clock was set back; the minute begins again, as the
        // wait could otherwise last far longer. When the wait had not started, the start variable
        // was never read from the store, so that test comes first.
        if (!started || start > now) {
            EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LATEST_TIME_UNLOCK_LEVEL,
                                           std::to_string(entry.m_levelNumber));
            EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_UNLOCK_TIME,
                                           now.ToString(kTimeFormat));
            return;
        }
        // The start is stored in whole seconds: a wait begun at 10:00:00.7 is kept as 10:00:00 and
        // is over at 10:01:00. The entry only becomes ready; opening it is a separate step.
        if ((now - start).TotalSeconds() >= static_cast<double>(kWaitSeconds)) {
            SetLevelInSetState(entry.m_levelNumber, ELevelInSetState::Can_Enable);
        }
        return;
    }
    const int32_t percent = RequiredPercent(state);
    // The first entry has no entry before it, so the index test also guards the access to index -
    // 1 below.
    if (percent < 0 || index == 0) {
        return;
    }
    const int32_t previous = Entries()[index - 1].m_levelNumber;
    // Level 12 follows level 31 in the set and becomes ready once the best percent read at 30 is
    // at least 20.
    if (WorldProgressStore::GetBestPercent(previous - 1) >= percent) {
        SetLevelInSetState(entry.m_levelNumber, ELevelInSetState::Can_Enable);
    }
}

bool LevelSetDataModule::AreAllLevelsUnlocked() const {
    for (const LevelSetEntry& entry : Entries()) {
        if (!IsUnlocked(entry.m_levelNumber)) {
            return false;
        }
    }
    return true;
}

// Counts open locks, not in-set states: an entry that is merely ready to open adds nothing.
int32_t LevelSetDataModule::GetUnlockedCount() const {
    int32_t count = 0;
    for (const LevelSetEntry& entry : Entries()) {
        count += IsUnlocked(entry.m_levelNumber) ? 1 : 0;
    }
    return count;
}

const LevelSetEntry* LevelSetDataModule::GetFirstEnabledEntry() const {
    for (const LevelSetEntry& entry : Entries()) {
        if (GetLevelInSetState(entry.m_levelNumber) == ELevelInSetState::Can_Enable) {
            return &entry;
        }
    }
    return nullptr;
}

// A level that is only temporarily unlocked is still returned, as IsUnlocked accepts nothing but
// UNLOCK.
const LevelSetEntry* LevelSetDataModule::GetFirstLockedEntry() const {
    for (const LevelSetEntry& entry : Entries()) {
        if (!IsUnlocked(entry.m_levelNumber)) {
            return &entry;
        }
    }
    return nullptr;
}

// With nothing stored the defaults decide, and the answer is level 52, the first entry whose
// default is a wait.
const LevelSetEntry* LevelSetDataModule::GetFirstNotEnabledEntry() const {
    for (const LevelSetEntry& entry : Entries()) {
        const ELevelInSetState state = GetLevelInSetState(entry.m_levelNumber);
        if (state != ELevelInSetState::Can_Enable && state != ELevelInSetState::Enable) {
            return &entry;
        }
    }
    return nullptr;
}

// Uses the same test for 100 as RefreshLevelStates, so a level opened by purchase but not played
// through is still unfinished.
const LevelSetEntry* LevelSetDataModule::GetFirstUnfinishedEntry() const {
    for (const LevelSetEntry& entry : Entries()) {
        if (WorldProgressStore::GetBestPercent(entry.m_levelNumber - 1) != 100) {
            return &entry;
        }
    }
    return nullptr;
}

// Returns the position after the underscore, not a level number: "HalloWeen_1" gives 1. Text that
// does not read also gives 0, the same answer as for the first entry.
int32_t LevelSetDataModule::GetLastComeInLevel() const {
    const std::string text =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LEVEL_SET_LAST_COME_IN_INFO, "");
    const size_t separator = text.find('_');
    if (separator == std::string::npos) {
        return 0;
    }
    return ParseInt(std::string_view(text).substr(separator + 1)).value_or(0);
}

// A stored state wins over the default, so changing a default in the constructor affects only
// players with nothing stored for that level. A level outside the set falls back to Can_Enable.
ELevelInSetState LevelSetDataModule::GetLevelInSetState(int32_t level) const {
    const LevelSetEntry* entry = FindByLevel(level);
    const auto fallback = entry == nullptr ? ELevelInSetState::Can_Enable : entry->m_defaultState;
    const std::optional<int32_t> stored = ParseInt(EncodeConfig::GetConfigUnecode(InSetStateKey(level), ""));
    return stored ? static_cast<ELevelInSetState>(*stored) : fallback;
}

// The enum's number is what is stored, so existing values must keep their numbers.
void LevelSetDataModule::SetLevelInSetState(int32_t level, ELevelInSetState state) const {
    EncodeConfig::SetConfigUnecode(InSetStateKey(level), std::to_string(static_cast<int32_t>(state)));
}

// Adds up the single prices of the entries still locked: with 53 and 52 open, products 3 to 6 are
// summed. A product without a row adds nothing.
int32_t LevelSetDataModule::GetUnlockAllPrice() const {
    int32_t price = 0;
    const TokensProductConfig& products = LevelExternals::Tables().GetTokensProductConfig();
    for (const LevelSetEntry& entry : Entries()) {
        if (IsUnlocked(entry.m_levelNumber)) {
            continue;
        }
        if (const TokensProductRow* row = products.GetById(entry.m_productId)) {
            price += row->GetAmount();
        }
    }
    return price;
}

// The pointer leads into the list built by the constructor, which nothing changes later, so it
// holds as long as the module does.
const LevelSetEntry* LevelSetDataModule::FindByLevel(int32_t level) const {
    for (const LevelSetEntry& entry : Entries()) {
        if (entry.m_levelNumber == level) {
            return &entry;
        }
    }
    return nullptr;
}

// Both stores must be written together: IsUnlocked reads the lock and GetLevelInSetState the
// in-set state, and each is queried on its own.
void LevelSetDataModule::EnableEntry(const LevelSetEntry& entry) const {
    SetLevelInSetState(entry.m_levelNumber, ELevelInSetState::Enable);
    UnlockDataModule::SetLockState(entry.m_levelNumber, UnlockDataModule::eLockState::UNLOCK);
}

}  // namespace game
