#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/IModule.h"
#include "level/LevelListEntry.h"

namespace game {

// The start page's level data: the built-in (base) levels and the downloadable ones from the
// level table, the per-level content flags "IsPerfectForLevel" + level, the server's level
// exclusion list, the visible level list and the cloud's recommend entries.
class LoginDataModule : public IDataModule {
public:
    LoginDataModule();  // sorts the level table into the two lists and flags every base level
    std::string GetName() const override { return "LoginDataModule"; }
    void SubscribeEvents(EventDispatcher&) override {}
    void HandleEvent(const EventMessage&) override {}

    const std::vector<int32_t>& BaseLevels() const { return baseLevels_; }
    const std::vector<int32_t>& DownloadLevels() const { return downloadLevels_; }
    bool IsBaseLevel(int32_t level) const;
    bool IsLevelFlagSet(int32_t level) const;
    void SetLevelFlag(int32_t level, int32_t value) const;
    std::vector<int32_t> GetFlaggedLevels(bool all) const;  // all: 1 to 53; else the download list

    static void LoadExclusionList();  // caches the server's comma-separated level list
    static const std::vector<int32_t>& GetExclusionList() { return exclusionList_; }
    // The world list's levels in order, each node's level then its child levels, without the
    // excluded levels and the nodes hidden in the current language; hide-list nodes on request.
    static std::vector<int32_t> GetVisibleLevelNumbers(bool includeHiddenList);
    static void LoadRecommendList();
    static bool TryGetRecommendEntry(int32_t levelId, LevelListEntry& entry);
    static const std::vector<LevelListEntry>& GetRecommendList() { return recommendList_; }
    static int32_t CurrentLanguage();  // the language module's index; -1 without the module

    static std::string FlagKey(int32_t level) { return "IsPerfectForLevel" + std::to_string(level); }
    static constexpr int32_t kLevelCount = 53;
    static void ResetForTests();  // no exclusions, no recommend entries

private:
    std::vector<int32_t> baseLevels_;
    std::vector<int32_t> downloadLevels_;

    static inline std::vector<int32_t> exclusionList_;
    static inline std::vector<LevelListEntry> recommendList_;
};

}  // namespace game
