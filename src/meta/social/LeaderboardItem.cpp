/*
 * Fills the rows of two ranking lists: the global one and the one of a single level. Building a
 * row looks its widgets up once by child name; SetItemData then keeps a copy of the entry, writes
 * the labels, tints and visibility, and finishes with ChangeUserName, which settles name, code and
 * flag. For the player's own row the name and country code held in EncodeConfig win over those in
 * the entry. The two row types share the widget set and the flag display but differ in how they
 * shorten ranks and when they turn a figure gold.
 */
#include "meta/social/LeaderboardItem.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/assets/Resources.h"
#include "engine/assets/Texture2D.h"
#include "engine/runtime/Format.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "foundation/FileUtils.h"
#include "foundation/Singleton.h"
#include "foundation/TransformUtils.h"
#include "framework/ViewModuleManager.h"
#include "meta/social/LeaderboardManager.h"
#include "persistence/EncodeConfig.h"
#include "tables/ConfigTables.h"
#include "framework/UIHelper.h"

namespace game {
namespace {

engine::GameObject* Child(const UIHelper::NameMap& names, std::string_view name) {
    return names.Find(name);
}

// Both ChangeUserName methods read an empty result as nothing stored and show the entry's own
// value instead.
std::string Stored(EncodeConfig::Key key) {
    return EncodeConfig::GetConfigUnecode(key, "");
}

}  // namespace

// A null object and an object without a UILabel are both passed over, so callers hand in row
// widgets without checking them.
void SetLabel(engine::GameObject* go, const std::string& text) {
    if (go == nullptr) {
        return;
    }
    if (auto* label = TransformUtils::Component<engine::UILabel>(go)) {
        label->text = text;
    }
}

// Asks for the UIWidget component, not for a label, because rows use it on number labels and on
// backgrounds alike.
void SetTint(engine::GameObject* go, const engine::Color& color) {
    if (go == nullptr) {
        return;
    }
    if (auto* widget = TransformUtils::Component<engine::UIWidget>(go)) {
        widget->SetColor(color);
    }
}

bool ShowCountryPicture(engine::GameObject* picture, engine::GameObject* codeLabel, const std::string& code) {
    if (picture == nullptr) {
        return false;
    }
    auto* texture = TransformUtils::Component<engine::UITexture>(picture);
    if (code == "Default") {
        UIHelper::SetActive(picture, true);
        if (texture != nullptr) {
            texture->mainTexture = engine::Resources::Load<engine::Texture2D>("Leaderboard/default");
            texture->texturePath = "Leaderboard/default";
        }
        return false;
    }
    // Only codes of the country sheet name a file in the flag folder.
    const std::string path = LeaderboardManager::FlagPath(code);
    // With the error_code overload a path that cannot be examined counts as no file; the other
    // overload would throw in the middle of filling a row.
    std::error_code error;
    if (!LeaderboardManager::IsKnownCountry(code) || !std::filesystem::is_regular_file(path, error)) {
        // Only the picture is hidden here. The code label is left as it was, so the row can still
        // tell the country by its text.
        UIHelper::SetActive(picture, false);
        return false;
    }
    UIHelper::SetActive(picture, true);
    const auto bytes = FileUtils::ReadAllBytes(path);
    auto flag = std::make_shared<engine::Texture2D>(256, 256);
    if (bytes) {
        flag->LoadImage(*bytes);
    }
    if (texture != nullptr) {
        texture->mainTexture = flag;
        // The path may still name the built-in picture from an earlier "Default" call, which would
        // not match the texture now read from disk.
        texture->texturePath.clear();
    }
    UIHelper::SetActive(codeLabel, false);
    return true;
}

// The strings must equal the child names in the row's instance. The children are mapped once here,
// so objects added to the instance later are not found.
LeaderboardRowWidgets::LeaderboardRowWidgets(engine::GameObject* instance) : root(instance) {
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(instance);
    m_FirstCorner = Child(names, "m_FirstCorner");
    m_GlobalNum = Child(names, "m_GlobalNum");
    m_CountryPic = Child(names, "m_CountryPic");
    m_UserName = Child(names, "m_UserName");
    m_CountryCode = Child(names, "m_CountryCode");
    m_Crowns = Child(names, "m_Crowns");
    m_Diamonds = Child(names, "m_Diamonds");
    m_Score = Child(names, "m_Score");
    m_Continuity = Child(names, "m_Continuity");
    m_bg = Child(names, "m_bg");
    m_Rank_bg = Child(names, "m_Rank_bg");
    m_Dot_Dot = Child(names, "m_Dot_Dot");
    m_Xian = Child(names, "m_Xian");
}

LeaderboardItem::LeaderboardItem(engine::GameObject* instance) : w_(instance) {
    // The handler holds the bare this pointer. The item must therefore stay at its address and
    // live as long as its instance can be clicked; copying or moving it leaves the handler
    // pointing at the old object.
    engine::UIEventListener::Get(instance)->onClick = [this](engine::GameObject*) { OnClick(); };
}

// Up to 9999 the rank is written in full. From 10000 it is counted in thousands with one decimal,
// so 12345 gives 12.3K, and from 1000000 in millions with two, so 1234567 gives 1.23M.
std::string LeaderboardItem::RankText(int64_t rank) {
    if (rank <= 9999) {
        return std::to_string(rank);
    }
    if (rank < 1000000) {
        return engine::ToString(static_cast<float>(rank) / 1000.0f, "0.0") + "K";
    }
    return engine::ToString(static_cast<float>(rank) / 1000000.0f, "0.00") + "M";
}

// The entry is stored before the widget check, so Data() and OnClick work even when the row has no
// m_FirstCorner and nothing is drawn.
void LeaderboardItem::SetItemData(const LeaderboardEntry& entry) {
    m_Data = entry;
    if (!w_.m_FirstCorner) {
        return;
    }
    const bool first = entry.globalNum == 1;
    UIHelper::SetActive(w_.m_Rank_bg.Get(), !first);
    UIHelper::SetActive(w_.m_GlobalNum.Get(), !first);
    UIHelper::SetActive(w_.m_FirstCorner.Get(), first);
    // Rank 1 shows the corner picture in place of a number and gets gold figures. For other ranks
    // the figure colours are not touched; going back to slate takes a call with false.
    if (!first) {
        SetLabel(w_.m_GlobalNum.Get(), RankText(entry.globalNum));
    } else {
        ChangeCrownsColor(true);
        ChangeDiammodsColor(true);
        ChangePassLevelColor(true);
    }
    if (entry.isSelf) {
        SetTint(w_.m_bg.Get(), kOwnBackground);
        // On rank 1 the rank background was hidden above, so its tint is left out.
        if (!first) {
            SetTint(w_.m_Rank_bg.Get(), kOwnAccent);
        }
        SetTint(w_.m_Xian.Get(), kOwnAccent);
    } else {
        SetTint(w_.m_Rank_bg.Get(), kOtherAccent);
        SetTint(w_.m_bg.Get(), kOtherBackground);
        SetLabel(w_.m_UserName.Get(), entry.name);
        SetLabel(w_.m_CountryCode.Get(), entry.pic);
        SetTint(w_.m_Xian.Get(), kOtherAccent);
    }
    SetLabel(w_.m_Crowns.Get(), std::to_string(entry.crown));
    SetLabel(w_.m_Diamonds.Get(), std::to_string(entry.diamonds));
    SetLabel(w_.m_Score.Get(), std::to_string(entry.score));
    // The dots appear only on the own row from rank 4 on: rank 3 shows none, rank 4 does.
    UIHelper::SetActive(w_.m_Dot_Dot.Get(), entry.isSelf && entry.globalNum >= 4);
    ChangeUserName(entry.pic, entry.name, entry.isSelf);
}

// For the own row the arguments are only a fallback: each of name and code gives way to its stored
// value when that is not empty. With a stored name and no stored code, the label pair shows the
// stored name beside pic.
void LeaderboardItem::ChangeUserName(const std::string& pic, const std::string& name, bool isSelf) {
    if (isSelf) {
        const std::string storedName = Stored(EncodeConfig::Key::KEY_LEADERBOARD_NAME);
        const std::string storedCode = Stored(EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE);
        SetLabel(w_.m_UserName.Get(), storedName.empty() ? name : storedName);
        SetLabel(w_.m_CountryCode.Get(), storedCode.empty() ? pic : storedCode);
    } else {
        SetLabel(w_.m_UserName.Get(), name);
        SetLabel(w_.m_CountryCode.Get(), pic);
    }
    ShowCountryPicture(w_.m_CountryPic.Get(), w_.m_CountryCode.Get(), pic);
}

void LeaderboardItem::ChangeCrownsColor(bool highlight) {
    SetTint(w_.m_Crowns.Get(), highlight ? kGold : kSlate);
}
void LeaderboardItem::ChangeDiammodsColor(bool highlight) {
    SetTint(w_.m_Diamonds.Get(), highlight ? kGold : kSlate);
}
void LeaderboardItem::ChangePassLevelColor(bool highlight) {
    SetTint(w_.m_Score.Get(), highlight ? kGold : kSlate);
}

// Before the first SetItemData there is no entry, and the click does nothing.
void LeaderboardItem::OnClick() {
    if (m_Data && m_Data->isSelf) {
        Singleton<ViewModuleManager>::GetInstance().OpenView("DialogChangeNameViewModule");
    }
}

SingleLeaderboardItem::SingleLeaderboardItem(engine::GameObject* instance, int32_t boardLevel)
    : w_(instance), boardLevel_(boardLevel) {}

// The limit itself is still exact: 50000 is shown as 50000, and 50001 as 50000+.
std::string SingleLeaderboardItem::RankText(int64_t rank) {
    return rank > 50000 ? std::string("50000+") : std::to_string(rank);
}

// Gold marks a figure that has reached its goal, whatever the rank. The method only switches gold
// on; a figure below its goal keeps the colour it had.
void SingleLeaderboardItem::SetItemData(const SingleLeaderboardEntry& entry) {
    m_Data = entry;
    if (!w_.m_FirstCorner) {
        return;
    }
    const bool first = entry.globalNum == 1;
    UIHelper::SetActive(w_.m_Rank_bg.Get(), !first);
    UIHelper::SetActive(w_.m_GlobalNum.Get(), !first);
    UIHelper::SetActive(w_.m_FirstCorner.Get(), first);
    if (!first) {
        SetLabel(w_.m_GlobalNum.Get(), RankText(entry.globalNum));
    }
    if (entry.multikill >= 1) {
        ChangeContinuityLevelColor(true);
    }
    // Without a table row for the board's level there are no totals to compare with, so crowns and
    // diamonds are not highlighted. With a crown total of 3, an entry with 3 crowns turns gold and
    // one with 2 does not.
    if (const LevelTableRow* row = Singleton<ConfigTables>::GetInstance().GetLevelConfig().GetRow(boardLevel_)) {
        if (entry.crown >= row->GetCol6()) {
            ChangeCrownsColor(true);
        }
        if (entry.diamonds >= row->GetCol5()) {
            ChangeDiammodsColor(true);
        }
    }
    if (entry.score >= 100) {
        ChangePassLevelColor(true);
    }
    SetLabel(w_.m_UserName.Get(), entry.name);
    SetLabel(w_.m_CountryCode.Get(), entry.pic);
    SetLabel(w_.m_Crowns.Get(), std::to_string(entry.crown));
    SetLabel(w_.m_Diamonds.Get(), std::to_string(entry.diamonds));
    SetLabel(w_.m_Score.Get(), std::to_string(entry.score) + "%");
    // Only the text is capped: a streak of 1500 reads 999, while m_Data keeps 1500.
    SetLabel(w_.m_Continuity.Get(), std::to_string(std::min(entry.multikill, 999)));
    // Runs after the labels above, since for the own row it replaces the name and code just
    // written with the stored ones.
    ChangeUserName(entry.pic, entry.name, entry.isSelf);
}

// On the own row a stored code picks the flag as well as the label, so the two name the same
// country even when the entry carries another pic.
void SingleLeaderboardItem::ChangeUserName(const std::string& pic, const std::string& name, bool isSelf) {
    std::string code = pic;
    if (isSelf) {
        const std::string storedName = Stored(EncodeConfig::Key::KEY_LEADERBOARD_NAME);
        const std::string storedCode = Stored(EncodeConfig::Key::KEY_LEADERBOARD_COUNTRY_CODE);
        SetLabel(w_.m_UserName.Get(), storedName.empty() ? name : storedName);
        SetLabel(w_.m_CountryCode.Get(), storedCode.empty() ? pic : storedCode);
        if (!storedCode.empty()) {
            code = storedCode;
        }
    } else {
        SetLabel(w_.m_UserName.Get(), name);
        SetLabel(w_.m_CountryCode.Get(), pic);
    }
    ShowCountryPicture(w_.m_CountryPic.Get(), w_.m_CountryCode.Get(), code);
}

void SingleLeaderboardItem::ChangeCrownsColor(bool highlight) {
    SetTint(w_.m_Crowns.Get(), highlight ? kGold : kBlack);
}
void SingleLeaderboardItem::ChangeDiammodsColor(bool highlight) {
    SetTint(w_.m_Diamonds.Get(), highlight ? kGold : kBlack);
}
void SingleLeaderboardItem::ChangePassLevelColor(bool highlight) {
    SetTint(w_.m_Score.Get(), highlight ? kGold : kBlack);
}
void SingleLeaderboardItem::ChangeContinuityLevelColor(bool highlight) {
    SetTint(w_.m_Continuity.Get(), highlight ? kGold : kBlack);
}
// SetItemData leaves the dots alone in this list, unlike in the global row, so whoever lays out
// the rows has to decide on them.
void SingleLeaderboardItem::ShowDotDot(bool show) {
    UIHelper::SetActive(w_.m_Dot_Dot.Get(), show);
}

}  // namespace game
