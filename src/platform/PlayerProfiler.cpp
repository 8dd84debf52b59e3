#include "platform/PlayerProfiler.h"

#include <string>

#include "engine/runtime/Numeric.h"
#include "foundation/GameLog.h"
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
constexpr int32_t kSegmentTypes = 3;

std::string SurvivedKey(int32_t type) {
    return "PP_SURVIVED_" + std::to_string(type);
}

void Count(const char* key) {
    SafePrefs::SetInt(key, engine::WrapAdd(SafePrefs::GetInt(key, 0), 1));
}

}  // namespace

void PlayerProfiler::AddNewSurvived(int32_t type) {
    if (type >= 0 && type < kSegmentTypes) {
        const std::string key = SurvivedKey(type);
        SafePrefs::SetInt(key, engine::WrapAdd(SafePrefs::GetInt(key, 0), 1));
    }
    currentStreak_ = 0;
}

int32_t PlayerProfiler::SurvivedCount(int32_t type) {
    if (type < 0 || type >= kSegmentTypes) {
        return 0;
    }
    return SafePrefs::GetInt(SurvivedKey(type), 0);
}

void PlayerProfiler::OnGameplayStart() {
    gameplayRunning_ = true;
    Count(kGamesKey);
}

void PlayerProfiler::OnGameplayEnd() {
    gameplayRunning_ = false;
}

void PlayerProfiler::OnDeath() {
    Count(kDeathsKey);
    const int32_t segments = CurrentSegmentCount ? CurrentSegmentCount() : 0;
    const int32_t type = CurrentSegmentTypeAsInt ? CurrentSegmentTypeAsInt() : 0;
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

bool PlayerProfiler::HavePurchasedPremium() {
    return HavePurchasedPermanentPremium() || (PlayPackageActive && PlayPackageActive());
}

bool PlayerProfiler::HavePurchasedPermanentPremium() {
    PersistantSecured::Int premium(kPremiumKey, "premium", "PlayerProfiler", 0);
    return premium.Get() == kPremiumMarker;
}

void PlayerProfiler::OnPremiumModePurchase() {
    PersistantSecured::Int premium(kPremiumKey, "premium", "PlayerProfiler", 0);
    premium.Set(kPremiumMarker);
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
    for (int32_t type = 0; type < kSegmentTypes; ++type) {
        SafePrefs::DeleteKey(SurvivedKey(type));
    }
    currentStreak_ = 0;
    gameplayRunning_ = false;
    PlayPackageActive = nullptr;
    CurrentSegmentCount = nullptr;
    CurrentSegmentTypeAsInt = nullptr;
}

}  // namespace game
