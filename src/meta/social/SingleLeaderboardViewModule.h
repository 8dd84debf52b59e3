#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "meta/social/LeaderboardEntry.h"
#include "meta/social/LeaderboardItem.h"

namespace game {

// The leaderboard of the home page's current level: the player's own values for it and the
// ranked list the client fetches, one row per entry.
class SingleLeaderboardViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/SingleLeaderboardUI";
    static constexpr const char* kItemTemplate = "Prefab/UI/SingleLeaderboardItem";
    // The home page's current level; the home page sits above this area. Unset: level 1.
    static inline std::function<int32_t()> CurrentLevel;

    std::string GetName() const override { return "SingleLeaderboardViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override;

    void SetMyRanking(const std::string& rank);
    void SetItems(std::vector<SingleLeaderboardEntry> entries);
    void ChangeMyName(const std::string& pic, const std::string& name);
    SingleLeaderboardItem* OwnRow() const { return ownRow_; }
    const std::vector<std::unique_ptr<SingleLeaderboardItem>>& Rows() const { return rows_; }
    int32_t boardLevel = 1;

    void OnClickMyItem();
    void OnClickHelp();
    void OnClickClose();

private:
    void ShowMyValues();
    void DestroyRows();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_title, m_subtitle, m_myPic, m_ranking, m_name, m_code, m_crowns, m_diamonds,
        m_score, m_continuity, m_myItem, m_scrollView;
    std::vector<std::unique_ptr<SingleLeaderboardItem>> rows_;
    SingleLeaderboardItem* ownRow_ = nullptr;
};

}  // namespace game
