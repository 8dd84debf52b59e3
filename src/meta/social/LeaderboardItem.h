#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math3D.h"
#include "engine/scene/Ref.h"
#include "meta/social/LeaderboardEntry.h"

namespace game {

// Shows a country: "Default" as the built-in picture, a known code with a flag file as that
// flag (the code label hidden), anything else by hiding the picture. Answers whether a flag
// file was shown.
bool ShowCountryPicture(engine::GameObject* picture, engine::GameObject* codeLabel, const std::string& code);
void SetLabel(engine::GameObject* go, const std::string& text);
void SetTint(engine::GameObject* go, const engine::Color& color);

// The widgets a row drives, found by name in its instance.
struct LeaderboardRowWidgets {
    explicit LeaderboardRowWidgets(engine::GameObject* instance);
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::GameObject> m_FirstCorner, m_GlobalNum, m_CountryPic, m_UserName, m_CountryCode, m_Crowns,
        m_Diamonds, m_Score, m_Continuity, m_bg, m_Rank_bg, m_Dot_Dot, m_Xian;
};

// A row of the global list.
class LeaderboardItem {
public:
    explicit LeaderboardItem(engine::GameObject* instance);

    void SetItemData(const LeaderboardEntry& entry);
    void ChangeUserName(const std::string& pic, const std::string& name, bool isSelf);
    void ChangeCrownsColor(bool highlight);
    void ChangeDiammodsColor(bool highlight);
    void ChangePassLevelColor(bool highlight);
    void OnClick();  // the own row opens the change-name dialog

    static std::string RankText(int64_t rank);  // 12.3K, 1.23M
    const std::optional<LeaderboardEntry>& Data() const { return m_Data; }
    LeaderboardRowWidgets& widgets() { return w_; }

    static constexpr engine::Color kGold{255 / 255.0f, 222 / 255.0f, 3 / 255.0f, 1.0f};
    static constexpr engine::Color kSlate{69 / 255.0f, 96 / 255.0f, 142 / 255.0f, 1.0f};
    static constexpr engine::Color kOwnBackground{246 / 255.0f, 167 / 255.0f, 55 / 255.0f, 1.0f};
    static constexpr engine::Color kOwnAccent{236 / 255.0f, 71 / 255.0f, 71 / 255.0f, 1.0f};
    static constexpr engine::Color kOtherAccent{72 / 255.0f, 93 / 255.0f, 181 / 255.0f, 1.0f};
    static constexpr engine::Color kOtherBackground{152 / 255.0f, 187 / 255.0f, 221 / 255.0f, 200 / 255.0f};

private:
    LeaderboardRowWidgets w_;
    std::optional<LeaderboardEntry> m_Data;
};

// A row of one level's list; it compares the entry with the totals of the board's level.
class SingleLeaderboardItem {
public:
    SingleLeaderboardItem(engine::GameObject* instance, int32_t boardLevel);

    void SetItemData(const SingleLeaderboardEntry& entry);
    void ChangeUserName(const std::string& pic, const std::string& name, bool isSelf);
    void ChangeCrownsColor(bool highlight);
    void ChangeDiammodsColor(bool highlight);
    void ChangePassLevelColor(bool highlight);
    void ChangeContinuityLevelColor(bool highlight);
    void ShowDotDot(bool show);

    static std::string RankText(int64_t rank);  // 50000+ above 50,000
    const std::optional<SingleLeaderboardEntry>& Data() const { return m_Data; }
    LeaderboardRowWidgets& widgets() { return w_; }

    static constexpr engine::Color kGold = LeaderboardItem::kGold;
    static constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

private:
    LeaderboardRowWidgets w_;
    int32_t boardLevel_;
    std::optional<SingleLeaderboardEntry> m_Data;
};

}  // namespace game
