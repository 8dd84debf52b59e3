/*
 * Fetches the global and the per-level rankings from the service, hands them to the open pages and
 * keeps the last good answers for later. A request goes through Post to a parse method, which
 * reads the answer, fills the page and stores the raw text; an answer marked as not good leads to
 * the stored text, which runs through the same parse method, or to a dialog when nothing is
 * stored. The level path needs a user id first and uploads the player's own record in the same
 * request. EncodeConfig holds the shared state: ids, name, country code and cached answers.
 */
#include "meta/social/LeaderboardManager.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

#include "content/DownloadChannels.h"
#include "content/WWWScript.h"
#include "content/ZipUtility.h"
#include "engine/net/HttpRequest.h"
#include "engine/runtime/Exceptions.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/LocalMessageType.h"
#include "framework/ViewModuleManager.h"
#include "level/WorldProgressStore.h"
#include "meta/social/LeaderboardAnswer.h"
#include "meta/social/LeaderboardEntry.h"
#include "meta/social/LeaderboardItem.h"
#include "meta/social/LeaderboardViewModule.h"
#include "meta/social/SingleLeaderboardViewModule.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SynchronizeDataManager.h"
#include "run/GameManager.h"
#include "run/MenuViewOptions.h"
#include "tables/ConfigTables.h"
#include "framework/UIHelper.h"
#include "ui/localisation/LanguageManager.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using Key = EncodeConfig::Key;
using Sync = SynchronizeDataManager;

// These strings are the keys for opening, closing and finding views, so each must equal the name
// its view is known by in ViewModuleManager.
constexpr std::string_view kLeaderboard = "LeaderboardViewModule";
constexpr std::string_view kSingle = "SingleLeaderboardViewModule";
constexpr std::string_view kChangeName = "DialogChangeNameViewModule";
constexpr std::string_view kProcessing = "ProcessingViewModule";

// Counterpart of SetConfigUnecode, which writes the country code and the cached answers in this
// code. Ids and streaks are read through Deciphered instead; a key has to stay with one pair of
// calls.
std::string Plain(Key key) {
    return EncodeConfig::GetConfigUnecode(key, "");
}
std::string Deciphered(Key key, std::string_view fallback = "") {
    return EncodeConfig::getConfig(EncodeConfig::NameOf(key), fallback);
}
// Gives each level its own entry by adding the number to the key's name, so level 12 ends in 12.
// Writer and reader of a level's cache must both build the key here.
std::string LevelKey(Key key, int32_t level) {
    return std::string(EncodeConfig::NameOf(key)) + std::to_string(level);
}

ViewModuleManager& Views() {
    return Singleton<ViewModuleManager>::GetInstance();
}
std::string Text(int32_t id) {
    return Singleton<LanguageManager>::GetInstance().GetText(id);
}

// The own entry's country fills the stored code while that is empty.
template <class Entry>
void TakeOwnCountry(const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        // The store is read again for every own entry, so the first one with a code fills it and
        // later ones change nothing. An entry whose code was dropped by the reader has an empty
        // pic and is passed over.
        if (entry.isSelf && !entry.pic.empty() && Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE).empty()) {
            EncodeConfig::SetConfigUnecode(Key::KEY_LEADERBOARD_COUNTRY_CODE, entry.pic);
        }
    }
}

// An answer above the limit is not stored and the older cached one stays, so a fallback then shows
// the earlier list.
void StoreCache(std::string_view key, const std::string& answer) {
    if (answer.size() > LeaderboardManager::kMaxCachedBytes) {
        return;
    }
    EncodeConfig::SetConfigUnecode(key, answer);
}

// Both callbacks are called without a check, so callers must pass a real function; one with
// nothing to do on failure passes an empty lambda. The answer callback receives only the body
// text, and pv picks the protocol number for the headers.
void Post(int32_t pv, const std::string& json, std::function<void(const std::string&)> onAnswer,
          std::function<void(const std::string&)> onFailure) {
    const Sync& sync = Sync::getInstance();
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : sync.GetHeaders(pv, "1")) {
        headers[name] = value;
    }
    WWWScriptPool::SendOnChannel(
        Sync::Post_Url(), Sync::FormBody(json), std::move(headers),
        [onAnswer = std::move(onAnswer)](const std::string&, const WwwResponse& response) { onAnswer(response->text()); },
        [onFailure = std::move(onFailure)](const std::string& path) { onFailure(path); }, 0);
}

}  // namespace

LeaderboardManager& LeaderboardManager::Instance() {
    return Singleton<LeaderboardManager>::GetInstance();
}

std::string LeaderboardManager::RootFolder() {
    return engine::Application::persistentDataPath() + "/Leaderboard";
}
std::string LeaderboardManager::ZipFolder() {
    return RootFolder() + "/zip/";
}
std::string LeaderboardManager::FlagFolder() {
    return RootFolder() + "/guoqi/";
}

// Joins the code into the path as given. ShowCountryPicture checks the code with IsKnownCountry
// before it opens the file, and any new caller needs the same check.
std::string LeaderboardManager::FlagPath(std::string_view code) {
    return FlagFolder() + "/" + std::string(code) + ".png";
}

// The match is exact, including case, against one column of the country table. Empty codes are
// refused first, so a blank cell in that column cannot make them known. The answer readers use
// this method as their predicate too.
bool LeaderboardManager::IsKnownCountry(std::string_view code) {
    if (code.empty()) {
        return false;
    }
    for (const CountryListRow* row : Singleton<ConfigTables>::GetInstance().GetCountryListConfig().GetAll()) {
        if (row->GetCol3() == code) {
            return true;
        }
    }
    return false;
}

std::string LeaderboardManager::CleanName(std::string_view name) {
    return LeaderboardAnswer::CleanName(name);
}

// With isPost false the request is still sent, but its answer and its failure are both ignored: no
// page, cache or dialog changes.
void LeaderboardManager::RequestLeaderboard(bool isPost) {
    Json data{{"userid", Deciphered(Key::KEY_USER_NET_ID)},
              {"idType", Deciphered(Key::KEY_USER_NET_TYPE)},
              {"deviceId", Sync::getInstance().GetAId()}};
    Post(
        Sync::Protocol_Number_Leaderboard_Get, data.dump(),
        [this, isPost](const std::string& answer) {
            if (isPost) {
                ParseLeaderboard(answer);
            }
        },
        [this, isPost](const std::string&) {
            if (isPost) {
                ShowCachedLeaderboard();
            }
        });
}

// Handles fresh and cached answers alike. With the page closed it stops at once, so a late answer
// is neither shown nor stored.
void LeaderboardManager::ParseLeaderboard(const std::string& json) {
    if (!Views().IsViewOpen(kLeaderboard)) {
        return;
    }
    // The answer carries user ids, so it passes through MaskIds before it reaches the log.
    GameLog::Log("leaderboard json = " + Sync::MaskIds(json));
    LeaderboardAnswer::Global answer;
    try {
        answer = LeaderboardAnswer::ReadGlobal(json, Deciphered(Key::KEY_USER_NET_ID), IsKnownCountry);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("Parse User Exception = ") + error.what());
        return;
    }
    const bool good = answer.good;
    const std::string rankCode = answer.rankCode;
    std::vector<LeaderboardEntry> entries = std::move(answer.entries);
    // Comes before the test of the codes, so an own entry can supply the country code even from an
    // answer that is not good.
    TakeOwnCountry(entries);
    if (good) {
        // The page is looked up for each answer because it may have been closed and opened again
        // since the last one.
        leaderboardPage = Views().GetView<LeaderboardViewModule>(kLeaderboard);
        if (leaderboardPage != nullptr) {
            leaderboardPage->SetItems(std::move(entries));
        }
        // Has to be read before StoreCache fills the key; afterwards it would be false and the
        // name dialog would not open on the first good answer. If that answer is too large to
        // store, the key stays empty and the next good one counts as first again.
        const bool first = Plain(Key::KEY_LEADERBOARD_DATA).empty();
        StoreCache(EncodeConfig::NameOf(Key::KEY_LEADERBOARD_DATA), json);
        if (first) {
            Views().OpenView(kChangeName);
        }
        Views().CloseView(kProcessing);
        return;
    }
    // This rank code does not fall back to the cache: the player gets a dialog, and confirming it
    // closes the page. Other answers that are not good go on to the cached list.
    if (rankCode == "-1") {
        Views().CloseView(kProcessing);
        UIHelper::ShowDialogYes(Text(206), Text(30), [this] { CloseLeaderboardPage(); }, 0);
        return;
    }
    ShowCachedLeaderboard();
}

// Only good answers are stored, so a cached answer never falls back again.
void LeaderboardManager::ShowCachedLeaderboard() {
    const std::string cached = Plain(Key::KEY_LEADERBOARD_DATA);
    if (cached.empty()) {
        ShowLoadFailedDialog(0);
        return;
    }
    ParseLeaderboard(cached);
}

// With isPost false, being offline ends the call quietly; with true it carries on. A missing user
// id is requested first and the score is sent from that callback, because the upload has to name
// the user.
void LeaderboardManager::RequestLevelLeaderboard(bool isPost, int32_t level) {
    if (!GameManager::HasInternet() && !isPost) {
        return;
    }
    if (Deciphered(Key::KEY_USER_NET_ID).empty()) {
        Sync::getInstance().PostIdForService(
            [this, isPost, level](Sync::SYNC_STATE state) {
                // Only these two states matter here; others are ignored. A failed id request is
                // shown to the player only when isPost is set.
                if (state == Sync::SYNC_STATE::GET_USER_ID_SUCCESS) {
                    PostLevelScore(level);
                } else if (state == Sync::SYNC_STATE::GET_USER_ID_FAIL && isPost) {
                    ShowLoadFailedDialog(0);
                }
            },
            isPost);
        return;
    }
    PostLevelScore(level);
    // A stored "0" means the last name change has not been confirmed, so it is sent again with
    // each such request until ChangeUserData receives a good answer and writes "1". Both name and
    // code must be stored, since the change sends the two together.
    if (isPost && EncodeConfig::GetConfigUnecode(Key::KEY_CHANGE_USERNAME_SUCCESS, "") == "0") {
        const std::string name = Plain(Key::KEY_LEADERBOARD_NAME);
        const std::string code = Plain(Key::KEY_LEADERBOARD_COUNTRY_CODE);
        if (!name.empty() && !code.empty()) {
            ChangeUserData(name, code);
        }
    }
}

// An upload whose record cannot be built is still sent, with an empty "data": the service's
// answer decides what the page shows.
void LeaderboardManager::PostLevelScore(int32_t level) {
    const std::string json = GetNewLevelScore(level);
    Post(
        Sync::Protocol_Number_Single_Leaderboard, json,
        [this, level](const std::string& answer) { ParseNewLevelData(answer, level); },
        [](const std::string& failure) { engine::Debug::Log("error = " + failure); });
}

// Builds the upload as JSON text and returns an empty string when anything in it throws. The level
// counts from 1 and the progress store from 0, so level 1 reads world 0.
std::string LeaderboardManager::GetNewLevelScore(int32_t level) const {
    try {
        // The stored streak is a comma-separated list, and the default has three fields so that a
        // level without a record still passes the count check below.
        const std::string streak = EncodeConfig::getConfig(LevelKey(Key::Key_Continuity_Pass_Level_, level), "0,0,0");
        std::vector<std::string> parts;
        size_t start = 0;
        for (size_t comma = streak.find(','); comma != std::string::npos; comma = streak.find(',', start)) {
            parts.push_back(streak.substr(start, comma - start));
            start = comma + 1;
        }
        // The loop stops at the last comma, so the field after it is added here. From "2,5,7" the
        // loop takes 2 and 5, this line takes 7, and 7 is sent as "multikill", as text.
        parts.push_back(streak.substr(start));
        // Guards parts[2] below: a stored "4,5" yields two fields, and the record is given up
        // instead of reading past the end.
        if (parts.size() < 3) {
            throw engine::IndexOutOfRangeException();
        }
        const int32_t world = level - 1;
        const std::string text = Json{{"userid", Deciphered(Key::KEY_USER_NET_ID)},
                                      {"idType", Deciphered(Key::KEY_USER_NET_TYPE)},
                                      {"deviceId", Sync::getInstance().GetAId()},
                                      {"name", Plain(Key::KEY_LEADERBOARD_NAME)},
                                      {"id", level},
                                      {"score", WorldProgressStore::GetBestPercent(world)},
                                      {"diamonds", WorldProgressStore::GetBestGems(world)},
                                      {"crown", WorldProgressStore::GetCrowns(world)},
                                      {"multikill", parts[2]}}
                                     .dump();
        GameLog::Log(" GetNewLevelScore = " + Sync::MaskIds(text));
        return text;
    } catch (const std::exception& error) {
        // Building the JSON can fail as well: dump throws when a string, such as the stored name,
        // is not valid UTF-8.
        engine::Debug::LogError(std::string("GetNewLevelScore e =") + error.what());
        return {};
    }
}

// The level counterpart of ParseLeaderboard, also used for cached text. The level is passed along
// because it selects the cache entry to write or to fall back to.
void LeaderboardManager::ParseNewLevelData(const std::string& json, int32_t level) {
    if (!Views().IsViewOpen(kSingle)) {
        return;
    }
    GameLog::Log("ParseNewLevelData json = " + Sync::MaskIds(json));
    LeaderboardAnswer::Level answer;
    try {
        answer = LeaderboardAnswer::ReadLevel(json, Deciphered(Key::KEY_USER_NET_ID), IsKnownCountry);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("Parse User Exception = ") + error.what());
        return;
    }
    const bool good = answer.good;
    const std::optional<std::string> ownRank = answer.ownRank;
    std::vector<SingleLeaderboardEntry> entries = std::move(answer.entries);
    TakeOwnCountry(entries);
    if (!good) {
        ShowCachedLevelLeaderboard(level);
        return;
    }
    levelLeaderboardPage = Views().GetView<SingleLeaderboardViewModule>(kSingle);
    if (levelLeaderboardPage != nullptr) {
        // Without an own rank in the answer, the page is not told a ranking at all.
        if (ownRank) {
            levelLeaderboardPage->SetMyRanking(*ownRank);
        }
        levelLeaderboardPage->SetItems(std::move(entries));
    }
    // Stored under the level's own key, and only past the check for a good answer. Replaying a
    // cached answer writes the same text back.
    StoreCache(LevelKey(Key::KEY_SINGLE_LEADERBOARD_DATA_, level), json);
    // Here the stored name decides, not whether this is the first answer, so the dialog returns
    // with each good answer until a name is stored.
    if (Plain(Key::KEY_LEADERBOARD_NAME).empty()) {
        Views().OpenView(kChangeName);
    }
    Views().CloseView(kProcessing);
}

// An answer cached for another level is not used; an empty entry for this one leads to the dialog
// for scene 1.
void LeaderboardManager::ShowCachedLevelLeaderboard(int32_t level) {
    const std::string cached = EncodeConfig::GetConfigUnecode(LevelKey(Key::KEY_SINGLE_LEADERBOARD_DATA_, level), "");
    if (cached.empty()) {
        ShowLoadFailedDialog(1);
        return;
    }
    ParseNewLevelData(cached, level);
}

// Sends the new name and country and updates the own rows at once, without waiting for the answer.
// Without a user id it does nothing, the rows included.
void LeaderboardManager::ChangeUserData(const std::string& name, const std::string& pic) {
    if (Deciphered(Key::KEY_USER_NET_ID).empty()) {
        return;
    }
    std::string json;
    try {
        json = Json{{"userid", Deciphered(Key::KEY_USER_NET_ID)},
                    {"idType", Deciphered(Key::KEY_USER_NET_TYPE, "\xEF\xBC\x90")},
                    {"deviceId", Sync::getInstance().GetAId()},
                    {"pic", pic},
                    {"name", name}}
                   .dump();
        GameLog::Log("leaderboard ChangeUserData json_data = " + Sync::MaskIds(json));
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("leaderboard ChangeUserData = ") + error.what());
        json.clear();
    }
    Post(
        Sync::Protocol_Number_Leaderboard_Change_User_Data, json,
        [](const std::string& answer) {
            engine::Debug::Log("leaderboard ChangeUserData json_data =" + Sync::MaskIds(answer));
            try {
                const LeaderboardAnswer::Codes codes = LeaderboardAnswer::ReadCodes(answer);
                GameLog::Log("leaderboard ChangeUserData json_data =" + codes.resCode + "protocol_ver == " +
                             codes.protocolVer);
                // Both the result code and the protocol number must match before the change counts
                // as confirmed. Otherwise the stored flag keeps its value, and a "0" makes
                // RequestLevelLeaderboard send the change again.
                if (codes.GoodFor(Sync::Protocol_Number_Leaderboard_Change_User_Data)) {
                    EncodeConfig::SetConfigUnecode(Key::KEY_CHANGE_USERNAME_SUCCESS, "1");
                }
            } catch (const std::exception& error) {
                engine::Debug::LogError(std::string("ChangeUserData callback = ") + error.what());
            }
        },
        [](const std::string&) {});
    // A page may be open without an own row, so both are checked. ChangeUserName prefers the
    // stored name and code, so these arguments show only where nothing is stored.
    if (Views().IsViewOpen(kLeaderboard)) {
        if (auto* page = Views().GetView<LeaderboardViewModule>(kLeaderboard); page != nullptr && page->OwnRow()) {
            page->OwnRow()->ChangeUserName(pic, name, true);
        }
    }
    if (Views().IsViewOpen(kSingle)) {
        levelLeaderboardPage = Views().GetView<SingleLeaderboardViewModule>(kSingle);
        if (levelLeaderboardPage != nullptr && levelLeaderboardPage->OwnRow() != nullptr) {
            engine::Debug::Log("change name");
            levelLeaderboardPage->ChangeMyName(pic, name);
            levelLeaderboardPage->OwnRow()->ChangeUserName(pic, name, true);
        }
    }
}

// Scene 0 stands for the global list and 1 for a level's list. The waiting view is closed first,
// so it does not stay up along with the dialog.
void LeaderboardManager::ShowLoadFailedDialog(int32_t scene) {
    Views().CloseView(kProcessing);
    UIHelper::ShowDialogYes(
        Text(201), Text(30),
        [scene] {
            // Checked when the dialog is confirmed, as the page may have gone by then. The global
            // list is left by switching to the Home tab, the level list by closing its view.
            if (scene == 0 && Views().IsViewOpen(kLeaderboard)) {
                Singleton<EventDispatcher>::GetInstance().Dispatch(
                    EventMessage(LocalMessageType::CC_REFRESH_TABNAME, TabNames::Home));
            } else if (scene == 1 && Views().IsViewOpen(kSingle)) {
                Views().CloseView(kSingle);
            }
        },
        0);
}

void LeaderboardManager::CloseLeaderboardPage() {
    Views().CloseView(kLeaderboard);
}

// Unpacks into the folder FlagPath reads from. The archive must already be in ZipFolder, as this
// call does not fetch it.
void LeaderboardManager::UnzipFlags() {
    ZipUtility::UnzipFile(ZipFolder() + "/guoqi.zip", FlagFolder());
}

// Queues one file for download and returns without waiting for it; queue selects the channel. An
// empty onFailure is allowed here, and a failure without a message arrives as an empty string.
void LeaderboardManager::DownloadFile(const std::string& source, const std::string& localPath, int32_t requestId,
                                      std::function<void()> onSuccess, std::function<void(const std::string&)> onFailure,
                                      std::function<void(float)> onProgress, int32_t queue) {
    auto request = std::make_shared<DownloadRequest>(requestId);
    request->targets.emplace_back(source, localPath);
    request->onSuccess = std::move(onSuccess);
    request->onFailure = [onFailure = std::move(onFailure)](const std::optional<std::string>& error) {
        if (onFailure) {
            onFailure(error.value_or(""));
        }
    };
    request->onProgress = std::move(onProgress);
    // The queue takes over the shared pointer, so the request and its callbacks outlive this call.
    // Whatever the callbacks capture must live until the download ends.
    DownloadChannels::Enqueue(queue, std::move(request));
}

}  // namespace game
