/*
 * Shows one level's ranking together with the player's own values for that level. OnOpen fixes
 * boardLevel first, because the title, the stored values, the request and the rows all derive from
 * it. The player's values come from local storage at once, while the list comes later through
 * SetItems, which rebuilds the rows, reveals the player's own item and may congratulate once.
 * ownRow_ points into rows_ and is cleared together with it.
 */
#include "meta/social/SingleLeaderboardViewModule.h"

#include <algorithm>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Debug.h"
#include "engine/ui/UIControls.h"
#include "foundation/Singleton.h"
#include "framework/LocalMessageType.h"
#include "framework/ResourceCache.h"
#include "framework/RoutinePurpose.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "level/WorldProgressStore.h"
#include "meta/social/LeaderboardManager.h"
#include "persistence/EncodeConfig.h"
#include "tables/ConfigTables.h"
#include "framework/UIHelper.h"

namespace game {
namespace {

using Key = EncodeConfig::Key;

}  // namespace

engine::GameObject* SingleLeaderboardViewModule::OnCreate() {
    m_root = InstantiateRequired(kTemplate);  // a page without its template does not open
    TakeParts(m_root, kTemplate, [this] {
        const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
        m_title = names.Get("Label_leaderboard_my");
        m_subtitle = names.Get("Label_leaderboard_my_extend");
        m_myPic = names.Get("my_pic");
        m_ranking = names.Get("ranking");
        m_name = names.Get("name");
        m_code = names.Get("Label_country_code");
        m_crowns = names.Get("crown_number");
        m_diamonds = names.Get("diamond_number");
        m_score = names.Get("scroe_number");
        m_continuity = names.Get("continuity_number");
        m_myItem = names.Get("MyItem");
        m_scrollView = names.Get("Scroll View");
        engine::UIEventListener::Get(m_myItem.Get())->onClick = [this](engine::GameObject*) { OnClickMyItem(); };
        engine::UIEventListener::Get(names.Get("wenhao"))->onClick = [this](engine::GameObject*) { OnClickHelp(); };
        engine::UIEventListener::Get(names.Get("close"))->onClick = [this](engine::GameObject*) { OnClickClose(); };
    });
    return m_root.Get();
}

void SingleLeaderboardViewModule::OnOpen() {
    Views().OpenView("ProcessingViewModule");
    // Without a CurrentLevel callback the page falls back to level 1.
    boardLevel = CurrentLevel ? CurrentLevel() : 1;
    const LevelTableRow* row = Singleton<ConfigTables>::GetInstance().GetLevelConfig().GetRow(boardLevel);
    // Only levels whose table row has 1 in this column have a list. For others the page closes
    // again, along with the processing view opened above, and no request is sent.
    if (row == nullptr || row->GetCol8() != 1) {
        Close();
        Views().CloseView("ProcessingViewModule");
        return;
    }
    ShowMyValues();
    LeaderboardManager::Instance().RequestLevelLeaderboard(true, boardLevel);
    RefreshTexts();
}

void SingleLeaderboardViewModule::RefreshTexts() {
    if (!m_title || !m_subtitle) {
        return;
    }
    // The title's text id is 10000 plus the level, so level 3 uses text 10003. boardLevel must be
    // set before this runs.
    SetLabel(m_title.Get(), Text(10000 + boardLevel));
    SetLabel(m_subtitle.Get(), Text(230));
}

void SingleLeaderboardViewModule::ShowMyValues() {
    if (!m_root) {
        return;
    }
    const int32_t world = boardLevel - 1;
    SetLabel(m_crowns.Get(), std::to_string(WorldProgressStore::GetCrowns(world)));
    SetLabel(m_diamonds.Get(), std::to_string(WorldProgressStore::GetBestGems(world)));
    // The display is capped: a stored 104 shows as 100.
    SetLabel(m_score.Get(), std::to_string(std::min(WorldProgressStore::GetBestPercent(world), 100)));
    const std::string streak =
        EncodeConfig::getConfig(std::string(EncodeConfig::NameOf(Key::Key_Continuity_Pass_Level_)) +
                                    std::to_string(boardLevel),
                                "0,0,0");
    // A value of fewer than three fields shows 0.
    size_t second = streak.find(',');
    // Finds the second comma, so "4,2,7" gives "7". The npos test matters: npos + 1 wraps to 0,
    // and the search would start again at the first comma.
    second = second == std::string::npos ? second : streak.find(',', second + 1);
    SetLabel(m_continuity.Get(), second == std::string::npos ? "0" : streak.substr(second + 1));
    const std::string code = EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, "");
    const std::string name = EncodeConfig::GetConfigUnecode(Key::KEY_LEADERBOARD_NAME, "");
    // Name and country are applied only as a pair. If either is not stored, the labels and the
    // picture stay as they are.
    if (!code.empty() && !name.empty()) {
        ChangeMyName(code, name);
    }
    // The player's item stays hidden until SetItems has built the list.
    UIHelper::SetActive(m_myItem.Get(), false);
}

// pic is the country code: it goes into the code label and also selects the picture. After OnClose
// m_myPic is null, so a late name change has no effect.
void SingleLeaderboardViewModule::ChangeMyName(const std::string& pic, const std::string& name) {
    if (!m_myPic) {
        return;
    }
    SetLabel(m_name.Get(), name);
    SetLabel(m_code.Get(), pic);
    ShowCountryPicture(m_myPic.Get(), m_code.Get(), pic);
}

void SingleLeaderboardViewModule::SetMyRanking(const std::string& rank) {
    engine::Debug::Log("SetMyRanking = " + rank);
    int64_t number = 0;
    std::string text = rank;
    // Ranks up to 50000 are shown as received, and 50001 becomes "50000+". A text that is not a
    // number is shown unchanged.
    if (engine::TryParseLong(rank, number) && number > 50000) {
        text = "50000+";
    }
    SetLabel(m_ranking.Get(), text);
}

void SingleLeaderboardViewModule::DestroyRows() {
    for (const auto& row : rows_) {
        if (row->widgets().root) {
            engine::Destroy(row->widgets().root.Get());
        }
    }
    rows_.clear();
    // Cleared here because it points at one of the rows just freed.
    ownRow_ = nullptr;
}

// Drops the old rows before checking the template and the scroll view, so if either is missing the
// list is left empty.
void SingleLeaderboardViewModule::SetItems(std::vector<SingleLeaderboardEntry> entries) {
    DestroyRows();
    const auto item = ResourceCache::Load<engine::GameObjectTemplate>(kItemTemplate);
    if (item == nullptr || !m_scrollView) {
        return;
    }
    float y = -130.0f;
    for (size_t i = 0; i < entries.size(); ++i) {
        engine::GameObject* instance = item->Instantiate();
        auto row = std::make_unique<SingleLeaderboardItem>(instance, boardLevel);
        row->SetItemData(entries[i]);
        instance->transform()->SetParent(m_scrollView->transform(), false);
        if (entries[i].isSelf) {
            ownRow_ = row.get();
        }
        // The sixth row carries the dots and sits 40 units lower than a normal step. Starting from
        // -130, the first row lands at -270, the fifth at -830, the sixth at -1010 and the seventh
        // at -1150.
        if (i == 5) {
            row->ShowDotDot(true);
            y -= 180.0f;
        } else {
            y -= 140.0f;
        }
        instance->transform()->SetLocalPosition({0.0f, y, 0.0f});
        instance->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        rows_.push_back(std::move(row));
    }
    UIHelper::SetActive(m_myItem.Get(), true);
    // The congratulation needs an own row with a multikill of at least 1 and a stored flag that is
    // still "0". The flag's key holds no level number, so one showing counts for every level.
    if (ownRow_ == nullptr || ownRow_->Data()->multikill < 1 ||
        EncodeConfig::GetConfigUnecode(Key::KEY_SINGLE_LEADERBOARD_SHOW_DIALOG, "0") != "0") {
        return;
    }
    const SingleLeaderboardEntry& own = *ownRow_->Data();
    const LevelTableRow* row = Singleton<ConfigTables>::GetInstance().GetLevelConfig().GetRow(boardLevel);
    // All three values must reach their mark: crowns and diamonds the level's table values, the
    // score 100. A score of 99 with full crowns and diamonds shows nothing and leaves the flag
    // unset, so a later list can still trigger the dialog.
    if (row != nullptr && own.crown >= row->GetCol6() && own.diamonds >= row->GetCol5() && own.score >= 100) {
        UIHelper::ShowDialogYes(Text(231), Text(30), nullptr, 0);
        EncodeConfig::SetConfigUnecode(Key::KEY_SINGLE_LEADERBOARD_SHOW_DIALOG, "1");
    }
}

void SingleLeaderboardViewModule::OnClickMyItem() {
    Views().OpenView("DialogChangeNameViewModule");
}

void SingleLeaderboardViewModule::OnClickHelp() {
    UIHelper::ShowDialogYes(Text(232), Text(30), nullptr, 1);
}

void SingleLeaderboardViewModule::OnClickClose() {
    Close();
}

void SingleLeaderboardViewModule::OnClose() {
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_LEADERBOARD_REFRESH);
    DestroyRows();
    // Clearing these references makes a later ChangeMyName or RefreshTexts return at its first
    // check.
    m_myPic = nullptr;
    m_title = nullptr;
    m_subtitle = nullptr;
    Release(m_root, kTemplate, true);
}

}  // namespace game
