#include "platform/PlayerProfiler.h"

#include <string>
#include <vector>

#include "engine/runtime/Numeric.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/EnumUtils.h"
#include "foundation/SegmentType.h"
#include "persistence/PersistantCollection.h"
#include "persistence/PersistantDictionary.h"
#include "persistence/PersistantSecured.h"
#include "persistence/SafePrefs.h"

namespace game {
namespace {

constexpr const char* kPremiumKey = "PPREMIUM";
constexpr const char* kGamesKey = "PP_GAMES";
constexpr const char* kTutorialsKey = "PP_TUTORIALS";
constexpr const char* kDeathsKey = "PP_DEATHS";
constexpr const char* kRecordingsKey = "PP_RECORDINGS";
constexpr const char* kExplainedRecordingKey = "PP_EXPLAINED_RECORDING";

// Made at each use, so every read sees the store as it is now.
PersistantCollection::IntDictionary Survived() {
    return PersistantCollection::IntDictionary("TypeSurvived", "BucketType Survived List", true);
}

PersistantCollection::IntDictionary Died() {
    return PersistantCollection::IntDictionary("TypeDied", "BucketType Died List", true);
}

PersistantCollection::IntArray PlayTimes() {
    return PersistantCollection::IntArray("PlayTimes", "Play Times List", PlayerProfiler::kRecentDeaths);
}

PersistantCollection::IntArray SegmentCounts() {
    return PersistantCollection::IntArray("Segments", "Segment Counts List", PlayerProfiler::kRecentDeaths);
}

// The running values of every run, made once with the program: a run's end adds to them without
// making a value. Each use first forgets what the last one read, so it adds to the store as it is now.
PersistantCollection::RunningValue& PlayTime() {
    static PersistantCollection::RunningValue value("PlayTime", "Playtime Running Value");
    value.ForgetLoadedValue();
    return value;
}

PersistantCollection::RunningValue& SegmentsRunning() {
    static PersistantCollection::RunningValue value("Sgements", "Sgement Counts Running Value");
    value.ForgetLoadedValue();
    return value;
}
[[maybe_unused]] const PersistantCollection::RunningValue& kPlayTimeMadeAtStart = PlayTime();
[[maybe_unused]] const PersistantCollection::RunningValue& kSegmentsMadeAtStart = SegmentsRunning();

// The play time of the run under way, in whole seconds, and the segments it has reached.
int32_t RunSeconds(bool running, double startTime) {
    return engine::FloatToInt(running ? engine::Time::preciseTime() - startTime : 0.0);
}

int32_t RunSegments() {
    return PlayerProfiler::CurrentSegmentCount ? PlayerProfiler::CurrentSegmentCount() : 0;
}

bool IsSegmentType(int32_t type) {
    return type >= 0 && type <= EnumUtils::MaxEnumAsInt<SegmentType>();
}

// An earlier build kept the survived counts as plain ints under "PP_SURVIVED_" and the type.
// While the dictionary has never been stored they are moved into it, once.
std::string EarlierSurvivedKey(int32_t type) {
    return "PP_SURVIVED_" + std::to_string(type);
}

// The store keys the survived counts are read and written under, made once: a segment passed in
// play counts through them without formatting a key. They are texts only, never values, so
// nothing here can go stale when the store changes under the profile or is read anew.
struct SurvivedKeys {
    std::string keysCount = "TypeSurvivedKeys";
    std::string valuesCount = "TypeSurvivedValues";
    std::vector<std::string> keys;     // "TypeSurvivedKeys[i]"
    std::vector<std::string> values;   // "TypeSurvivedValues[i]"
    std::vector<std::string> earlier;  // "PP_SURVIVED_<type>"

    SurvivedKeys() {
        Survived();  // enters the dictionary's keys in the registry, as every use of it does
        for (int32_t i = 0; i <= EnumUtils::MaxEnumAsInt<SegmentType>(); ++i) {
            keys.push_back(keysCount + "[" + std::to_string(i) + "]");
            values.push_back(valuesCount + "[" + std::to_string(i) + "]");
            earlier.push_back(EarlierSurvivedKey(i));
        }
    }
};

const SurvivedKeys& Keys() {
    static const SurvivedKeys keys;
    return keys;
}
// Made with the program, before any run plays.
[[maybe_unused]] const SurvivedKeys& kMadeAtStart = Keys();

bool EarlierSurvivedCountsLeft() {
    if (SafePrefs::HasKey(Keys().keysCount)) {
        return false;
    }
    for (const std::string& key : Keys().earlier) {
        if (SafePrefs::HasKey(key)) {
            return true;
        }
    }
    return false;
}

void MoveEarlierSurvivedCounts() {
    if (!EarlierSurvivedCountsLeft()) {
        return;
    }
    engine::StoreTransaction transaction;
    PersistantCollection::IntDictionary survived = Survived();
    for (int32_t type = 0; type <= EnumUtils::MaxEnumAsInt<SegmentType>(); ++type) {
        const std::string& key = Keys().earlier[static_cast<size_t>(type)];
        if (!SafePrefs::HasKey(key)) {
            continue;
        }
        if (const int32_t count = SafePrefs::GetInt(key, 0); count > 0) {
            survived.Increment(type, count);
        }
        SafePrefs::DeleteKey(key);
    }
}

// One more survived segment of the type, read from and written to the store as it is now, as the
// dictionary's Increment leaves it (keys ascending, the values beside them, the elements written
// before the counts). False when the stored dictionary is not in the plain form this reads (a
// part missing or of another length, keys out of order, more entries than types): the
// dictionary itself then counts.
bool IncrementStoredSurvived(int32_t type) {
    const SurvivedKeys& k = Keys();
    const bool stored = SafePrefs::HasKey(k.keysCount);
    if (stored != SafePrefs::HasKey(k.valuesCount)) {
        return false;
    }
    const int32_t count = stored ? SafePrefs::GetInt(k.keysCount, 0) : 0;
    const auto types = static_cast<int32_t>(k.keys.size());
    if (count < 0 || count > types || (stored && SafePrefs::GetInt(k.valuesCount, 0) != count)) {
        return false;
    }
    int32_t at = count;  // where the type is, or goes
    int32_t previous = 0;
    for (int32_t i = 0; i < count; ++i) {
        const auto index = static_cast<size_t>(i);
        if (!SafePrefs::HasKey(k.keys[index]) || !SafePrefs::HasKey(k.values[index])) {
            return false;
        }
        const int32_t key = SafePrefs::GetInt(k.keys[index], 0);
        if (i > 0 && key <= previous) {
            return false;
        }
        previous = key;
        if (at == count && key >= type) {
            at = i;
        }
    }
    const auto index = static_cast<size_t>(at);
    if (at < count && SafePrefs::GetInt(k.keys[index], 0) == type) {
        SafePrefs::SetInt(k.values[index], engine::WrapAdd(SafePrefs::GetInt(k.values[index], 0), 1));
        return true;
    }
    if (count == types) {
        return false;  // a key that is no type: the dictionary counts it
    }
    for (int32_t i = count; i > at; --i) {  // the later entries move up one place
        const auto to = static_cast<size_t>(i);
        SafePrefs::SetInt(k.keys[to], SafePrefs::GetInt(k.keys[to - 1], 0));
        SafePrefs::SetInt(k.values[to], SafePrefs::GetInt(k.values[to - 1], 0));
    }
    SafePrefs::SetInt(k.keys[index], type);
    SafePrefs::SetInt(k.values[index], 1);
    SafePrefs::SetInt(k.keysCount, count + 1);
    SafePrefs::SetInt(k.valuesCount, count + 1);
    return true;
}

// The premium marker, made once with the program: the run's end asks for it more than once
// (the interstitial, the result pages) without making a value. Each use first forgets what the
// last one read, so it answers the store as it is now.
PersistantSecured::Int& Premium() {
    static PersistantSecured::Int premium(kPremiumKey, "premium", "PlayerProfiler", 0);
    premium.ForgetLoadedValue();
    return premium;
}
[[maybe_unused]] const PersistantSecured::Int& kPremiumMadeAtStart = Premium();

void Count(const char* key) {
    SafePrefs::SetInt(key, engine::WrapAdd(SafePrefs::GetInt(key, 0), 1));
}

}  // namespace

void PlayerProfiler::AddNewSurvived(int32_t type) {
    if (IsSegmentType(type)) {
        MoveEarlierSurvivedCounts();
        if (!IncrementStoredSurvived(type)) {
            Survived().Increment(type);
        }
    }
    currentStreak_ = 0;
}

int32_t PlayerProfiler::SurvivedCount(int32_t type) {
    if (!IsSegmentType(type)) {
        return 0;
    }
    MoveEarlierSurvivedCounts();
    return Survived().GetValue(type);
}

int32_t PlayerProfiler::DiedCount(int32_t type) {
    return IsSegmentType(type) ? Died().GetValue(type) : 0;
}

void PlayerProfiler::OnGameplayStart() {
    gameplayRunning_ = true;
    gameplayStartTime_ = engine::Time::preciseTime();
    Count(kGamesKey);
}

// Every run adds one value to the running play time and segment count at its end, finished or
// failed; a run that died ends here after its death.
void PlayerProfiler::OnGameplayEnd() {
    if (!gameplayRunning_) {
        return;
    }
    const int32_t seconds = RunSeconds(gameplayRunning_, gameplayStartTime_);
    const int32_t segments = RunSegments();
    gameplayRunning_ = false;
    engine::StoreTransaction transaction;  // one run's values together
    PlayTime().Add(seconds);
    SegmentsRunning().Add(segments);
}

void PlayerProfiler::OnDeath() {
    const int32_t segments = RunSegments();
    const int32_t type = CurrentSegmentTypeAsInt ? CurrentSegmentTypeAsInt() : 0;
    const int32_t seconds = RunSeconds(gameplayRunning_, gameplayStartTime_);
    engine::StoreTransaction transaction;  // one death's statistics together
    Count(kDeathsKey);
    if (IsSegmentType(type)) {
        Died().Increment(type);
    }
    PlayTimes().Push(seconds);
    SegmentCounts().Push(segments);
    GameLog::Log("PROF: death after " + std::to_string(segments) + " segments on type " + std::to_string(type));
}

void PlayerProfiler::OnRecordingStart() {
    Count(kRecordingsKey);
}

void PlayerProfiler::OnTutorial() {
    Count(kTutorialsKey);
}

int32_t PlayerProfiler::TutorialNumber() {
    return SafePrefs::GetInt(kTutorialsKey, 0);
}

int32_t PlayerProfiler::GameNumber() {
    return SafePrefs::GetInt(kGamesKey, 0);
}

int32_t PlayerProfiler::DeathNumber() {
    return SafePrefs::GetInt(kDeathsKey, 0);
}

int32_t PlayerProfiler::LastSegmentCount() {
    return SegmentCounts().GetLast();
}

float PlayerProfiler::AveragePlayTime() {
    return PlayTimes().GetAverage();
}

float PlayerProfiler::AverageSegmentCount() {
    return SegmentCounts().GetAverage();
}

float PlayerProfiler::RunningAveragePlayTime() {
    return PlayTime().GetAverage();
}

float PlayerProfiler::RunningAverageSegmentCount() {
    return SegmentsRunning().GetAverage();
}

bool PlayerProfiler::HavePurchasedPremium() {
    return HavePurchasedPermanentPremium() || (PlayPackageActive && PlayPackageActive());
}

bool PlayerProfiler::HavePurchasedPermanentPremium() {
    return Premium().Get() == kPremiumMarker;
}

void PlayerProfiler::OnPremiumModePurchase() {
    Premium().Set(kPremiumMarker);
    SafePrefs::Save();
}

bool PlayerProfiler::HaveNotExplainedRecording() {
    return SafePrefs::GetInt(kExplainedRecordingKey, 0) == 0;
}

void PlayerProfiler::OnExplainedRecording() {
    SafePrefs::SetInt(kExplainedRecordingKey, 1);
}

void PlayerProfiler::ResetForTests() {
    for (const char* key : {kGamesKey, kTutorialsKey, kDeathsKey, kRecordingsKey, kExplainedRecordingKey}) {
        SafePrefs::DeleteKey(key);
    }
    Survived().Clear();
    Died().Clear();
    PlayTimes().Delete();
    SegmentCounts().Delete();
    for (const char* key : {"PlayTimeSum", "PlayTimeCount", "SgementsSum", "SgementsCount"}) {
        SafePrefs::DeleteKey(key);
    }
    currentStreak_ = 0;
    gameplayRunning_ = false;
    gameplayStartTime_ = 0.0;
    PlayPackageActive = nullptr;
    CurrentSegmentCount = nullptr;
    CurrentSegmentTypeAsInt = nullptr;
}

}  // namespace game
