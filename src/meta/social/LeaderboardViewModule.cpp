/*
 * Asks LeaderboardManager for the global list when the page opens and turns the entries handed to
 * SetItems into rows under the scroll view. SetItems also picks out the player's own row, on which
 * the colour comparison, the share data and the share text depend. rows_ owns the row objects,
 * while ownRow_ and ownIndex_ only refer into it and hold good until the next DestroyRows. Sharing
 * takes two steps: OnClickShare starts a screen capture, and OnShareCaptured, called when it ends,
 * gathers the texts and calls the native side. OnClose clears listShown_, which makes a late
 * capture callback return early.
 */
#include "meta/social/LeaderboardViewModule.h"

#include <nlohmann/json.hpp>

#include "engine/assets/GameObjectTemplate.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Format.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "engine/ui/UIControls.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "foundation/TransformUtils.h"
#include "framework/LocalMessageType.h"
#include "framework/ResourceCache.h"
#include "framework/RoutinePurpose.h"
#include "framework/RoutineSlots.h"
#include "framework/ViewModuleManager.h"
#include "meta/social/LeaderboardManager.h"
#include "meta/social/ShareViewModule.h"
#include "platform/NativeUtils.h"
#include "run/GameManager.h"
#include "framework/UIHelper.h"
#include "ui/framework/NGUIMatchTool.h"

namespace game {
namespace {

// An object without a label reads as an empty string, so ShareJson sends "" for that field instead
// of failing.
std::string LabelText(engine::GameObject* go) {
    auto* label = TransformUtils::Component<engine::UILabel>(go);
    return label != nullptr ? label->text : std::string();
}

// Overwrites the whole local position: x and z become 0, whatever the template had there.
void Place(engine::GameObject* go, float y) {
    if (go != nullptr) {
        go->transform()->SetLocalPosition({0.0f, y, 0.0f});
    }
}

}  // namespace

engine::GameObject* LeaderboardViewModule::OnCreate() {
    const bool tall = NativeUtils::IsIphoneX();
    m_root = Instantiate(kTemplate);
    if (!m_root) {
        return nullptr;
    }
    const UIHelper::NameMap names = UIHelper::MapChildrenByName(m_root.Get());
    m_labelMy = names.Get("Label_leaderboard_my");
    m_myCrown = names.Get("my_crown_num");
    m_myDiamonds = names.Get("my_diamonds_num");
    m_myScore = names.Get("my_score_num");
    m_labelGlobal = names.Get("Label_global");
    m_scrollView = names.Get("Scroll View");
    m_share = names.Get("share");
    // Tall screens get a higher title bar and fixed positions for title, tips and content; other
    // screens keep the template's layout.
    if (tall) {
        if (auto* sprite = TransformUtils::Component<engine::UIWidget>(names.Get("title_bg"))) {
            sprite->SetHeight(310);
        }
        Place(names.Get("title_content"), -90.0f);
        Place(names.Get("tips"), -370.0f);
        Place(names.Get("content"), -90.0f);
    }
    engine::UIEventListener::Get(names.Get("wenhao"))->onClick = [this](engine::GameObject*) { OnClickHelp(); };
    engine::UIEventListener::Get(names.Get("refresh"))->onClick = [this](engine::GameObject*) { OnClickRefresh(); };
    engine::UIEventListener::Get(m_share.Get())->onClick = [this](engine::GameObject*) { OnClickShare(); };
    listShown_ = false;
    return m_root.Get();
}

void LeaderboardViewModule::OnOpen() {
    Views().OpenView("ProcessingViewModule");
    if (engine::GameObject* scroll = m_scrollView.Get()) {
        NGUIMatchTool::SetArrangement(TransformUtils::Component<engine::UIScrollView>(scroll), 0.0f, 0.0f, 320.0f, 130.0f);
    }
    RefreshTexts();
    LeaderboardManager::Instance().RequestLeaderboard(true);
    // Shows only the totals the client holds at this moment; the rows arrive separately, through
    // SetItems.
    ShowMyValues();
}

void LeaderboardViewModule::RefreshTexts() {
    if (!m_root) {
        return;
    }
    SetLabel(m_labelMy.Get(), Text(191));
    SetLabel(m_labelGlobal.Get(), Text(192));
}

void LeaderboardViewModule::ShowMyValues() {
    if (!m_root) {
        return;
    }
    const LeaderboardManager& client = LeaderboardManager::Instance();
    SetLabel(m_myCrown.Get(), std::to_string(client.myCrowns));
    SetLabel(m_myDiamonds.Get(), std::to_string(client.myDiamonds));
    SetLabel(m_myScore.Get(), std::to_string(client.myScore));
}

// Destroys the scene objects as well as the row wrappers. ownRow_ still points at a freed row
// afterwards, so a caller must set it to nullptr right away, as SetItems and OnClose do.
void LeaderboardViewModule::DestroyRows() {
    for (const auto& row : rows_) {
        if (row->widgets().root) {
            engine::Destroy(row->widgets().root.Get());
        }
    }
    rows_.clear();
}

// Replaces the whole list. The old rows go first, so when the item template or the scroll view is
// missing the list stays empty.
void LeaderboardViewModule::SetItems(std::vector<LeaderboardEntry> entries) {
    DestroyRows();
    ownRow_ = nullptr;
    const auto item = ResourceCache::Load<engine::GameObjectTemplate>(kItemTemplate);
    if (item == nullptr || !m_scrollView) {
        return;
    }
    // Set for an empty list too: it records that entries arrived, while ownRow_ tells whether the
    // player is among them.
    listShown_ = true;
    float y = 340.0f;
    for (size_t i = 0; i < entries.size(); ++i) {
        const LeaderboardEntry& entry = entries[i];
        engine::GameObject* instance = item->Instantiate();
        auto row = std::make_unique<LeaderboardItem>(instance);
        row->SetItemData(entry);
        instance->transform()->SetParent(m_scrollView->transform(), false);
        if (entry.isSelf) {
            ownRow_ = row.get();
            // The position is kept beside the pointer because ShareJson chooses its rows by index.
            ownIndex_ = static_cast<int32_t>(i);
        }
        if (i > 0) {
            // The own row sits 40 units lower than a normal step unless it holds first place. With
            // the player third in the list at rank 500, the rows stand at 340, 200, 20 and -120.
            y -= entry.isSelf && entry.globalNum != 1 ? 180.0f : 140.0f;
        }
        instance->transform()->SetLocalPosition({0.0f, y, 0.0f});
        instance->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        rows_.push_back(std::move(row));
    }
    if (ownRow_ == nullptr) {
        return;
    }
    const LeaderboardEntry& own = *ownRow_->Data();
    // Rows ranked level with or above the player are compared value by value, and true means the
    // other row is better. First place, the own row and lower ranks are passed over. If the player
    // has 3 crowns and a score of 50, a better ranked row with 2 crowns and 60 gets false for
    // crowns and true for score.
    for (const auto& row : rows_) {
        const LeaderboardEntry& other = *row->Data();
        if (other.globalNum == 1 || other.isSelf || other.globalNum > own.globalNum) {
            continue;
        }
        row->ChangeCrownsColor(other.crown > own.crown);
        row->ChangeDiammodsColor(other.diamonds > own.diamonds);
        row->ChangePassLevelColor(other.score > own.score);
    }
}

void LeaderboardViewModule::OnClickHelp() {
    UIHelper::ShowDialogYes(std::string(13, ' ') + Text(203) + " \n\n" + Text(204), Text(30), nullptr, 1);
}

void LeaderboardViewModule::OnClickRefresh() {
    if (!GameManager::HasInternet()) {
        UIHelper::ShowDialogYes(Text(46), Text(30), nullptr, 0);
        return;
    }
    const engine::DateTime now = engine::Clock::Now();
    // Zero ticks mean no refresh has been made, so the first click passes. After that a click at
    // 10 seconds is still refused and one at 11 goes through. A refused click leaves the time
    // alone, so it does not lengthen the wait.
    if (lastRefreshTime.Ticks() != 0 && (now - lastRefreshTime).TotalSeconds() <= 10.0) {
        UIHelper::ShowDialogYes(Text(200), Text(30), nullptr, 0);
        return;
    }
    Views().OpenView("ProcessingViewModule");
    LeaderboardManager::Instance().RequestLeaderboard(true);
    lastRefreshTime = now;
}

void LeaderboardViewModule::OnClickShare() {
    engine::Debug::Log("OnClickShare");
    // Hidden before the capture so that the button is not in the picture. OnShareCaptured shows it
    // again, after a failed capture too.
    UIHelper::SetActive(m_share.Get(), false);
    ShareViewModule::CaptureScreen(ShareViewModule::LeaderboardShotFileName, [this] { OnShareCaptured(); });
}

// Reads the labels rather than the entries, so the texts go out as they stand on the screen; only
// the user ids come from the entries. A missing own row, an index out of range or a text that is
// not valid UTF-8 throws, which ends in a log line and "".
std::string LeaderboardViewModule::ShareJson() const {
    try {
        if (ownRow_ == nullptr) {
            throw std::runtime_error("no own row");
        }
        std::vector<size_t> chosen;
        if (ownIndex_ != 0) {
            const size_t last = rows_.size() - 1;
            // First row, own row, last row: with the player at index 4 of 7 rows this gives 0, 4,
            // 6. When the own row is itself the last, the first row fills the third place: 0, 6,
            // 0.
            chosen = {0, static_cast<size_t>(ownIndex_), static_cast<size_t>(ownIndex_) == last ? size_t{0} : last};
        } else {
            // A leading player is sent with the next two rows. With fewer than three rows, at()
            // below throws.
            chosen = {0, 1, 2};
        }
        // ordered_json keeps the keys in the order written here, where the plain json type would
        // sort them.
        nlohmann::ordered_json data = nlohmann::ordered_json::array();
        for (const size_t index : chosen) {
            const auto& row = rows_.at(index);
            auto& w = row->widgets();
            data.push_back({{"user_id", row->Data()->userId},
                            {"global_num", LabelText(w.m_GlobalNum.Get())},
                            {"score", LabelText(w.m_Score.Get())},
                            {"diamonds", LabelText(w.m_Diamonds.Get())},
                            {"crown", LabelText(w.m_Crowns.Get())},
                            {"pic", LabelText(w.m_CountryCode.Get())},
                            {"name", LabelText(w.m_UserName.Get())}});
        }
        return nlohmann::ordered_json{{"myId", ownRow_->Data()->userId}, {"data", data}}.dump();
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("GetAllUserData e =") + error.what());
        return {};
    }
}

void LeaderboardViewModule::OnShareCaptured() {
    UIHelper::SetActive(m_share.Get(), true);
    if (!listShown_) {
        return;
    }
    const std::string json = ShareJson();
    // Without an own row there is no rank to put into the share text.
    if (ownRow_ == nullptr) {
        return;
    }
    const std::string rank = LabelText(ownRow_->widgets().m_GlobalNum.Get());
    NativeUtils::Instance().Call("clickShareBtn", {"1", "3", Text(192), engine::Format(Text(205), rank),
                                                   engine::Application::persistentDataPath() +
                                                       "/Leaderboard_Screenshot.png",
                                                   json});
}

void LeaderboardViewModule::OnClose() {
    RoutineSlots::StopRoutine(RoutinePurpose::WAIT_FOR_LEADERBOARD_REFRESH);
    // The own row goes with the rows: a capture or a name change that comes later finds none.
    DestroyRows();
    ownRow_ = nullptr;
    listShown_ = false;
    // With the scroll view cleared, a SetItems that comes after closing returns before it builds a
    // row.
    m_scrollView = nullptr;
    m_share = nullptr;
    Release(m_root, kTemplate, true);
}

}  // namespace game
