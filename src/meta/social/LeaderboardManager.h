#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "meta/social/LeaderboardAnswer.h"

namespace game {

class LeaderboardViewModule;
class SingleLeaderboardViewModule;

// The one client of the leaderboard service: the level upload with that level's list, the global
// list and the name change, with the last good answer of each list kept for when the service
// fails, and the folders of the leaderboard's local files (among them the flag images).
class LeaderboardManager {
public:
    static LeaderboardManager& Instance();

    void RequestLeaderboard(bool isPost);
    void ParseLeaderboard(const std::string& json);
    void ShowCachedLeaderboard();
    void RequestLevelLeaderboard(bool isPost, int32_t level);
    void PostLevelScore(int32_t level);
    std::string GetNewLevelScore(int32_t level) const;  // "" when the record cannot be built
    void ParseNewLevelData(const std::string& json, int32_t level);
    void ShowCachedLevelLeaderboard(int32_t level);
    void ChangeUserData(const std::string& name, const std::string& pic);
    void ShowLoadFailedDialog(int32_t scene);  // 0 the global list, 1 a level's list
    void CloseLeaderboardPage();
    void UnzipFlags();  // throws when the archive is missing or refused
    void DownloadFile(const std::string& source, const std::string& localPath, int32_t requestId,
                      std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure,
                      std::function<void(float)> onProgress, int32_t queue);

    // Texts from the service before they reach a label or a path.
    static std::string CleanName(std::string_view name);  // at most kMaxNameLength characters
    static bool IsKnownCountry(std::string_view code);    // a code of the country sheet
    static std::string FlagPath(std::string_view code);   // FlagFolder, "/", the code, ".png"

    static std::string RootFolder();  // the data folder and "/Leaderboard"
    static std::string ZipFolder();   // RootFolder and "/zip/"
    static std::string FlagFolder();  // RootFolder and "/guoqi/"

    LeaderboardViewModule* leaderboardPage = nullptr;
    SingleLeaderboardViewModule* levelLeaderboardPage = nullptr;
    int32_t myScore = 0;
    int32_t myDiamonds = 0;
    int32_t myCrowns = 0;

    static constexpr size_t kMaxNameLength = LeaderboardAnswer::kMaxNameLength;  // characters
    static constexpr size_t kMaxCachedBytes = 256 * 1024;  // a longer answer is shown, not kept
};

}  // namespace game
