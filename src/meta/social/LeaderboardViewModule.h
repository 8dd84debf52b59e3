#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "meta/social/LeaderboardEntry.h"
#include "meta/social/LeaderboardItem.h"

namespace game {

// The global leaderboard: the player's totals, the ranked list with the comparisons against
// the player's own row, help, a guarded refresh and sharing through the native bridge.
class LeaderboardViewModule : public PageBase {
public:
    static constexpr const char* kTemplate = "Prefab/UI/LeaderboardUI";
    static constexpr const char* kItemTemplate = "Prefab/UI/LeaderboardItem";

    std::string GetName() const override { return "LeaderboardViewModule"; }
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override;

    void SetItems(std::vector<LeaderboardEntry> entries);
    LeaderboardItem* OwnRow() const { return ownRow_; }
    const std::vector<std::unique_ptr<LeaderboardItem>>& Rows() const { return rows_; }

    void OnClickHelp();
    void OnClickRefresh();
    void OnClickShare();
    void OnShareCaptured();
    std::string ShareJson() const;  // the three rows the share sends; "" when they cannot be chosen

private:
    void ShowMyValues();
    void DestroyRows();

    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_labelMy, m_myCrown, m_myDiamonds, m_myScore, m_labelGlobal, m_scrollView, m_share;
    engine::DateTime lastRefreshTime;
    std::vector<std::unique_ptr<LeaderboardItem>> rows_;
    LeaderboardItem* ownRow_ = nullptr;
    int32_t ownIndex_ = 0;
    bool listShown_ = false;
};

}  // namespace game
