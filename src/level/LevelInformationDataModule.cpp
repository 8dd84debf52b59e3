/*
 * Keeps the records of the fragment levels and answers what a locked one allows: how much of a run
 * may be played, whether free plays remain and whether fragment walls appear. The constructor
 * fills a static record map that the static queries share, so they find nothing until one module
 * has been built. Lock states come from UnlockDataModule and the played level from
 * GameManagerState, while the information page's own level arrives by event and is kept apart from
 * the played one. Free claims are read back from stored text, with a fallback for text that does
 * not parse.
 */
#include "level/LevelInformationDataModule.h"

#include <charconv>

#include "engine/runtime/Clock.h"
#include "engine/runtime/DateTime.h"
#include "engine/scene/Debug.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "level/LevelExternals.h"
#include "level/UnlockDataModule.h"
#include "persistence/EncodeConfig.h"
#include "level/GameManagerState.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

// Each state other than UNLOCK counts as locked, including states added later.
bool IsLocked(int32_t level) {
    return UnlockDataModule::GetLockState(level) != UnlockDataModule::eLockState::UNLOCK;
}

}  // namespace

LevelInformationRecord::LevelInformationRecord(const LevelExperienceRow& row)
    : m_levelNumber(row.GetCol3()),
      m_passThreshold(row.GetCol4()),
      m_requiredFragments(row.GetCol5()),
      m_picturePath(row.GetCol6()),
      m_redeemPicturePath(row.GetCol7()),
      m_title(row.GetCol8()),
      m_subtitle(row.GetCol9()),
      m_titleColor(ParseColor(row.GetCol10())),
      m_subtitleColor(ParseColor(row.GetCol11())),
      m_productId(row.GetCol12()),
      m_productValue(row.GetCol13()) {}

// Reads two hex digits per channel in the order red, green, blue, alpha: "FF800040" gives 1.0,
// about 0.50, 0.0 and about 0.25. One bad pair turns the whole colour white instead of leaving it
// half read.
engine::Color LevelInformationRecord::ParseColor(const std::string& hex) {
    if (hex.size() != 8) {
        return engine::Color::white();
    }
    float channels[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        uint32_t value = 0;
        const char* first = hex.data() + i * 2;
        auto [ptr, ec] = std::from_chars(first, first + 2, value, 16);
        // The pointer check matters as much as the error code: from_chars reads "1G" as 1 without
        // an error and merely stops early.
        if (ec != std::errc() || ptr != first + 2) {
            return engine::Color::white();
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

LevelInformationDataModule::LevelInformationDataModule() {
    // The map is static, so records of an earlier instance would otherwise remain. Clearing it
    // also ends the life of pointers that GetRecord gave out before.
    m_records.clear();
    for (const LevelExperienceRow* row : LevelExternals::Tables().GetLevelExperienceConfig().GetAll()) {
        // When two rows name the same level, the later row wins.
        m_records.insert_or_assign(row->GetCol3(), LevelInformationRecord(*row));
    }
}

void LevelInformationDataModule::SubscribeEvents(EventDispatcher& dispatcher) {
    dispatcher.AddListener(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE, this);
    dispatcher.AddListener(LocalMessageType::CC_ON_GAMEPLAY_START, this);
}

void LevelInformationDataModule::HandleEvent(const EventMessage& message) {
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_SET_LEVEL_INFORMATION_UI_OPEN_STATE)) {
        // A message without an int32_t payload leaves the current level as it was.
        if (const int32_t* level = message.PayloadIf<int32_t>()) {
            CurrentLevel = *level;
        }
        return;
    }
    if (message.id == static_cast<int32_t>(LocalMessageType::CC_ON_GAMEPLAY_START)) {
        isTrialLimitStop = false;
    }
}

const LevelInformationRecord* LevelInformationDataModule::GetCurrentLevelInfo() const {
    return GetRecord(CurrentLevel);
}

// The page's own level while it is still locked, else the first locked one: a player who never
// opened the page has no current level yet.
int32_t LevelInformationDataModule::FragmentGoalLevel() const {
    if (HasRecord(CurrentLevel) && IsLocked(CurrentLevel)) {
        return CurrentLevel;
    }
    // The map is ordered by level number, so this finds the lowest locked level: with records 12,
    // 20 and 31 and only 12 unlocked, it returns 20.
    for (const auto& [recordLevel, record] : m_records) {
        if (IsLocked(recordLevel)) {
            return recordLevel;
        }
    }
    return 0;
}

const LevelInformationRecord* LevelInformationDataModule::GetRecord(int32_t level) {
    const auto found = m_records.find(level);
    return found == m_records.end() ? nullptr : &found->second;
}

bool LevelInformationDataModule::IsCurrentLevelLockedInfo() {
    if (LevelExternals::TowerRun()) {
        return false;
    }
    const int32_t level = GameManagerState::WorldNum;
    return HasRecord(level) && IsLocked(level);
}

bool LevelInformationDataModule::TryGetCurrentLockedInfo(float& passThreshold) {
    // Set before the check, so the caller reads 0 and no stale share when the answer is false.
    passThreshold = 0.0f;
    if (!IsCurrentLevelLockedInfo()) {
        return false;
    }
    // The record is there: IsCurrentLevelLockedInfo has just found it for the same level.
    passThreshold = GetRecord(GameManagerState::WorldNum)->m_passThreshold;
    return true;
}

// Walls of level fragments stand in ordinary runs while a fragment level is still locked.
bool LevelInformationDataModule::ComputeLevelFragWallsApply() {
    // Cleared first, so the early returns below cannot leave the previous run's answer in the flag
    // that is read on each new row.
    m_levelFragWallsApply = false;
    if (LevelExternals::TowerRun()) {
        return false;
    }
    const int32_t level = GameManagerState::WorldNum;
    // A level with its own record or its own pass threshold gets no walls, whatever the other
    // levels' lock states are.
    if (HasRecord(level) || UnlockDataModule::m_passThresholds.contains(level)) {
        return false;
    }
    for (const auto& [recordLevel, record] : m_records) {
        if (IsLocked(recordLevel)) {
            m_levelFragWallsApply = true;
            break;
        }
    }
    return m_levelFragWallsApply;
}

// Never below none left, so a page never shows a negative count.
void LevelInformationDataModule::UseFreePlay() {
    // A run in an unlocked level, or a tower run, costs no free play.
    if (IsCurrentLevelLockedInfo() && m_freePlaysLeft > 0) {
        --m_freePlaysLeft;
    }
}

// An unreadable count counts as none made, so the page still opens.
int32_t LevelInformationDataModule::FreeClaimsMade() {
    const std::string countText =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_GET_FREE_LEVEL_FRAG_NUM, "0");
    int32_t count = 0;
    auto [ptr, ec] = std::from_chars(countText.data(), countText.data() + countText.size(), count);
    // The whole text must be a number: "3x" parses as 3 but stops before the end, so it is
    // refused.
    if (ec != std::errc() || ptr != countText.data() + countText.size()) {
        engine::Debug::LogWarning("LVIN: WARNING: unreadable free fragment claim count \"" + countText +
                                  "\", counted as 0");
        return 0;
    }
    return count;
}

// A claim time that does not read back counts as expired: the player may claim again.
bool LevelInformationDataModule::CanGetFreeLevelFrag() {
    if (FreeClaimsMade() > kMaxFreeFragClaims) {
        return false;
    }
    const std::string timeText =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_LAST_GET_FREE_LEVEL_FRAG_TIME, "");
    if (timeText.empty()) {
        return true;
    }
    engine::DateTime claimed;
    if (!engine::DateTime::TryParseExact(timeText, kClaimTimeFormat, claimed)) {
        engine::Debug::LogWarning("LVIN: WARNING: unreadable free fragment claim time \"" + timeText +
                                  "\", counted as expired");
        return true;
    }
    // Calendar days are compared, not elapsed hours: a claim at 23:59 allows the next one at
    // 00:01, while one at 00:01 blocks the rest of that day.
    return engine::Clock::Now().Date() > claimed.Date();
}

}  // namespace game
