#pragma once
#include <cstdint>
#include <string>

namespace game {

// Best, last and since-launch progress of the 53 worlds, by world index (level number - 1).
// Bests are secured numbers under "P", "G" and "CrownsX" followed by the world number, each
// with its check text; the last run and the since-launch bests live for the process. The forms without an index read the current
// level. Used through its static members only.
class WorldProgressStore {
public:
    static int32_t GetBestPercent(int32_t worldIndex);  // 0 to 100
    static int32_t GetBestPercent();
    static int32_t GetBestGems(int32_t worldIndex);     // at most the level's gem total
    static int32_t GetCrowns(int32_t worldIndex);       // 0 to 3
    static int32_t GetLastPercent(int32_t worldIndex);  // the latest run's percent, 0 to 100
    static int32_t GetLastPercent();
    static int32_t GetLastGems(int32_t worldIndex);  // at most the level's gem total
    static int32_t GetLastGems();
    static int32_t GetLastCrowns(int32_t worldIndex);  // 0 to 3
    static int32_t GetLastCrowns();
    static int32_t GetBestPercentSinceLaunch(int32_t worldIndex);  // 0 to 100
    static bool IsNewBest(int32_t worldIndex);  // the latest recorded percent beat the stored best
    static bool IsNewBest();

    static void RecordRun(int32_t worldIndex, int32_t percent, bool report);
    static void RecordRun(int32_t worldIndex, int32_t gems, int32_t crowns);
    static void RecordRun(int32_t worldIndex, int32_t percent, int32_t gems, int32_t crowns, bool report);

    static void ResetSessionForTests();  // as after a restart: last runs and session bests gone

    static constexpr int32_t kWorldCount = 53;
    static constexpr int32_t kMaxCrowns = 3;
    // Set once the bests of an earlier build, kept without check texts, have been secured.
    static constexpr const char* kSecuredMarkerKey = "WorldBestsSecured";
    static std::string PercentKey(int32_t worldIndex) { return std::string("P").append(std::to_string(worldIndex + 1)); }
    static std::string GemsKey(int32_t worldIndex) { return std::string("G").append(std::to_string(worldIndex + 1)); }
    static std::string CrownsKey(int32_t worldIndex) { return "CrownsX" + std::to_string(worldIndex + 1); }
    static std::string StreakKey(int32_t level) {
        return "Key_Continuity_Pass_Level_" + std::to_string(level);
    }

private:
    static bool InTable(int32_t worldIndex) { return worldIndex >= 0 && worldIndex < kWorldCount; }
    static void RecordPercent(int32_t worldIndex, int32_t percent, bool report);
    static void RecordPickups(int32_t worldIndex, int32_t gems, int32_t crowns);
    static void UpdateStreak(int32_t worldIndex, int32_t percent);
};

}  // namespace game
