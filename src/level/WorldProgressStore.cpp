/*
 * Keeps per-world progress in two places: the stored bests, secured in the key-value store, and a
 * Session per world that lasts as long as the process. The RecordRun forms fill both through
 * RecordPercent and RecordPickups, which raise a stored best when the new value is higher. Getters
 * check the index first and give 0 outside the table. Reads of a stored best first run
 * SecureEarlierBests, so the writes, which follow such a read, meet a store that has already been
 * converted.
 */
#include "level/WorldProgressStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <vector>

#include "engine/runtime/Numeric.h"
#include "engine/store/KeyValueStore.h"
#include "level/LevelExternals.h"
#include "level/LevelInfo.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PersistantSecured.h"
#include "persistence/SafePrefs.h"
#include "level/GameManagerState.h"
#include "tables/ConfigTables.h"

namespace game {
namespace {

// What a world's runs left since launch; not stored.
struct Session {
    int32_t lastPercent = 0;
    int32_t lastGems = 0;
    int32_t lastCrowns = 0;
    // Raised by RecordPercent and brought down again by ResetSessionForTests alone.
    int32_t bestSinceLaunch = 0;
    // Set afresh by each recorded percent, so a run that ties or misses the best clears it.
    // Recording gems and crowns leaves it as it was.
    bool newBest = false;
};

// Starts zeroed, so a world not played since launch reads as 0 percent, no pickups and no new
// best.
std::array<Session, WorldProgressStore::kWorldCount> s_session{};

// The stored bests as secured values: an edit made without its check text is found and reset.
std::string WorldName(int32_t worldIndex, const char* what) {
    return "World " + std::to_string(worldIndex + 1) + " " + what;
}

// The three stored bests of every world, made once with the program, so that a run's end reads
// and writes them without making a value. Each use first forgets what the last one read: every
// read sees the store as it is now (a value changed under it, another store read in its place).
struct WorldBests {
    explicit WorldBests(int32_t worldIndex)
        : percent(WorldProgressStore::PercentKey(worldIndex), WorldName(worldIndex, "Best Percent"),
                  "WorldProgressStore", 0),
          gems(WorldProgressStore::GemsKey(worldIndex), WorldName(worldIndex, "Best Gems"), "WorldProgressStore", 0),
          crowns(WorldProgressStore::CrownsKey(worldIndex), 0, WorldProgressStore::kMaxCrowns,
                 WorldName(worldIndex, "Crowns"), "WorldProgressStore", 0) {}

    PersistantSecured::IntPercentage percent;
    PersistantSecured::Int gems;
    PersistantSecured::IntRanged crowns;
};

// The list is a function-local static, so static initialisation elsewhere that asks for a best
// gets it fully built, whichever source file is initialised first.
std::vector<std::unique_ptr<WorldBests>>& AllBests() {
    static std::vector<std::unique_ptr<WorldBests>> bests = [] {
        std::vector<std::unique_ptr<WorldBests>> made;
        for (int32_t world = 0; world < WorldProgressStore::kWorldCount; ++world) {
            made.push_back(std::make_unique<WorldBests>(world));
        }
        return made;
    }();
    return bests;
}
[[maybe_unused]] const auto& kBestsMadeAtStart = AllBests();

template <class Value>
Value& ReadAgain(Value& value) {
    value.ForgetLoadedValue();
    return value;
}

PersistantSecured::IntPercentage& BestPercentValue(int32_t worldIndex) {
    return ReadAgain(AllBests()[static_cast<size_t>(worldIndex)]->percent);
}

PersistantSecured::Int& BestGemsValue(int32_t worldIndex) {
    return ReadAgain(AllBests()[static_cast<size_t>(worldIndex)]->gems);
}

PersistantSecured::IntRanged& CrownsValue(int32_t worldIndex) {
    return ReadAgain(AllBests()[static_cast<size_t>(worldIndex)]->crowns);
}

// An earlier build kept the bests as plain numbers with no check text. The first use of a
// store secures those as they stand, once; from then on a number without its check is an edit.
void SecureEarlierBests() {
    // The marker is looked up in the store at each call and not remembered in the process, so a
    // store put in place of another is converted as well.
    if (SafePrefs::HasKey(WorldProgressStore::kSecuredMarkerKey)) {
        return;
    }
    engine::StoreTransaction transaction;
    auto adopt = [](auto& value, const std::string& key) {
        // Skips a key with no number, and one that already has its check text: adopting the latter
        // would give an edited number a fresh, matching check.
        if (!SafePrefs::HasKey(key) || SafePrefs::HasKey(SecurityString::KeyFor(key))) {
            return;
        }
        // Written anew from nothing, so the value stores its number with a check text.
        const int32_t stored = SafePrefs::GetInt(key, 0);
        SafePrefs::DeleteKey(key);
        value.Set(stored);
    };
    for (int32_t world = 0; world < WorldProgressStore::kWorldCount; ++world) {
        adopt(BestPercentValue(world), WorldProgressStore::PercentKey(world));
        adopt(BestGemsValue(world), WorldProgressStore::GemsKey(world));
        adopt(CrownsValue(world), WorldProgressStore::CrownsKey(world));
    }
    // Written after every world has been adopted. From then on the function returns at its first
    // test and no longer accepts a number without a check.
    SafePrefs::SetInt(WorldProgressStore::kSecuredMarkerKey, 1);
}

int32_t StoredPercent(int32_t worldIndex) {
    SecureEarlierBests();
    return BestPercentValue(worldIndex).Get();
}

int32_t StoredGems(int32_t worldIndex) {
    SecureEarlierBests();
    return BestGemsValue(worldIndex).Get();
}

int32_t StoredCrowns(int32_t worldIndex) {
    SecureEarlierBests();
    return CrownsValue(worldIndex).Get();
}

int32_t CapGems(int32_t worldIndex, int32_t gems) {
    // Levels count from 1 and worlds from 0, hence the +1. The inner max keeps the upper bound
    // from going under 0, because std::clamp is undefined when its bounds are crossed. With 20
    // gems in the level, 100 gives 20 and -3 gives 0.
    return std::clamp(gems, 0, std::max(0, LevelInfo::GetGemCount(worldIndex + 1)));
}

// "won,streak,best"; anything unreadable counts as "0,0,0".
std::array<int32_t, 3> ReadStreak(const std::string& text) {
    std::array<int32_t, 3> fields{};
    size_t start = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        // The first two fields end at a comma, the last at the end of the text. In "1,4,7" the
        // fields end at offsets 1, 3 and 5. "1,4" has no second comma and gives zeros.
        const size_t end = i + 1 < fields.size() ? text.find(',', start) : text.size();
        if (end == std::string::npos) {
            return {};
        }
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        auto [ptr, ec] = std::from_chars(first, last, fields[i]);
        // The number must fill its field. An empty field, a leading space or a fourth value fails
        // here, as "7,8" would for the last field, and the fields read so far are dropped too.
        if (ec != std::errc() || ptr != last) {
            return {};
        }
        start = end + 1;
    }
    return fields;
}

}  // namespace

int32_t WorldProgressStore::GetBestPercent(int32_t worldIndex) {
    if (!InTable(worldIndex)) {
        return 0;
    }
    return StoredPercent(worldIndex);
}

int32_t WorldProgressStore::GetBestPercent() {
    return GetBestPercent(GameManagerState::WorldIndex());
}

int32_t WorldProgressStore::GetBestGems(int32_t worldIndex) {
    if (!InTable(worldIndex)) {
        return 0;
    }
    // The cap is applied on reading, because RecordPickups stores the gem count as given. A stored
    // 100 therefore reads as the level's own total, and follows that total if the table changes.
    return CapGems(worldIndex, StoredGems(worldIndex));
}

int32_t WorldProgressStore::GetCrowns(int32_t worldIndex) {
    if (!InTable(worldIndex)) {
        return 0;
    }
    return StoredCrowns(worldIndex);
}

int32_t WorldProgressStore::GetLastPercent(int32_t worldIndex) {
    return InTable(worldIndex) ? s_session[static_cast<size_t>(worldIndex)].lastPercent : 0;
}

int32_t WorldProgressStore::GetLastPercent() {
    return GetLastPercent(GameManagerState::WorldIndex());
}

int32_t WorldProgressStore::GetLastGems(int32_t worldIndex) {
    return InTable(worldIndex) ? CapGems(worldIndex, s_session[static_cast<size_t>(worldIndex)].lastGems) : 0;
}

int32_t WorldProgressStore::GetLastGems() {
    return GetLastGems(GameManagerState::WorldIndex());
}

int32_t WorldProgressStore::GetLastCrowns(int32_t worldIndex) {
    if (!InTable(worldIndex)) {
        return 0;
    }
    return std::clamp(s_session[static_cast<size_t>(worldIndex)].lastCrowns, 0, kMaxCrowns);
}

int32_t WorldProgressStore::GetLastCrowns() {
    return GetLastCrowns(GameManagerState::WorldIndex());
}

int32_t WorldProgressStore::GetBestPercentSinceLaunch(int32_t worldIndex) {
    return InTable(worldIndex) ? s_session[static_cast<size_t>(worldIndex)].bestSinceLaunch : 0;
}

bool WorldProgressStore::IsNewBest(int32_t worldIndex) {
    return InTable(worldIndex) && s_session[static_cast<size_t>(worldIndex)].newBest;
}

bool WorldProgressStore::IsNewBest() {
    return IsNewBest(GameManagerState::WorldIndex());
}

void WorldProgressStore::RecordRun(int32_t worldIndex, int32_t percent, bool report) {
    if (LevelExternals::FullProgress()) {
        percent = 100;
    }
    RecordPercent(worldIndex, percent, report);
}

// The type of the third argument selects this form over the one with a percent: (0, 50, true)
// records a percent, while (0, 50, 1) records 50 gems and 1 crown.
void WorldProgressStore::RecordRun(int32_t worldIndex, int32_t gems, int32_t crowns) {
    if (LevelExternals::FullProgress()) {
        // May exceed the level's total; the gem getters cap it when it is read.
        gems = 100;
        crowns = kMaxCrowns;
    }
    RecordPickups(worldIndex, gems, crowns);
}

void WorldProgressStore::RecordRun(int32_t worldIndex, int32_t percent, int32_t gems, int32_t crowns,
                                   bool report) {
    if (LevelExternals::FullProgress()) {
        percent = 100;
        gems = 100;
        crowns = kMaxCrowns;
    }
    RecordPercent(worldIndex, percent, report);
    RecordPickups(worldIndex, gems, crowns);
}

// An index outside the table (a bad cloud record, say) records nothing.
void WorldProgressStore::RecordPercent(int32_t worldIndex, int32_t percent, bool report) {
    if (!InTable(worldIndex)) {
        return;
    }
    Session& session = s_session[static_cast<size_t>(worldIndex)];
    const int32_t capped = std::clamp(percent, 0, 100);
    session.lastPercent = capped;
    session.bestSinceLaunch = std::max(session.bestSinceLaunch, capped);
    // Must be worked out before the new best is written, or the run would be compared with itself.
    // The test is strict: against a best of 40, a run of 55 is a new best and a second 55 is not.
    session.newBest = capped > GetBestPercent(worldIndex);
    if (session.newBest) {
        BestPercentValue(worldIndex).Set(capped);
    }
    if (report) {
        // Takes the percent before capping. That makes no difference to the streak, which only
        // asks whether it reached 100.
        UpdateStreak(worldIndex, percent);
    }
}

void WorldProgressStore::RecordPickups(int32_t worldIndex, int32_t gems, int32_t crowns) {
    if (!InTable(worldIndex)) {
        return;
    }
    Session& session = s_session[static_cast<size_t>(worldIndex)];
    session.lastGems = std::max(gems, 0);
    session.lastCrowns = std::clamp(crowns, 0, kMaxCrowns);
    // Compares with the stored number, not the capped GetBestGems. Otherwise a count above the
    // level's total would look like a new best on each run and be written again.
    if (gems > StoredGems(worldIndex)) {
        BestGemsValue(worldIndex).Set(gems);
    }
    if (session.lastCrowns > StoredCrowns(worldIndex)) {
        CrownsValue(worldIndex).Set(session.lastCrowns);
    }
}

// Levels with a one-level board keep a streak of finished runs.
void WorldProgressStore::UpdateStreak(int32_t worldIndex, int32_t percent) {
    const int32_t level = worldIndex + 1;
    const LevelTableRow* row = LevelExternals::Tables().GetLevelConfig().GetRow(level);
    if (row == nullptr || row->GetCol8() != 1) {
        return;
    }
    std::array<int32_t, 3> streak = ReadStreak(EncodeConfig::getConfig(StreakKey(level), "0,0,0"));
    if (percent >= 100) {
        streak[0] = 1;
        // A streak of "1,4,4" becomes "1,5,5" after a finished run and "0,0,5" after a failed one.
        // The third field is the longest streak so far, and a failure leaves it alone.
        streak[1] = engine::WrapAdd(streak[1], 1);
        streak[2] = std::max(streak[2], streak[1]);
    } else {
        streak[0] = 0;
        streak[1] = 0;
    }
    EncodeConfig::setConfig(StreakKey(level), std::to_string(streak[0]) + "," + std::to_string(streak[1]) +
                                                  "," + std::to_string(streak[2]));
}

void WorldProgressStore::ResetSessionForTests() {
    // The stored bests and streaks are untouched, so the getters for bests still answer as before.
    s_session = {};
}

}  // namespace game
