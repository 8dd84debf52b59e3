/*
 * Gives the sync client, the lottery bridge, the share page and the leaderboard their ways into
 * the rest of the game. Each hook forwards to the owner of the data and translates between the two
 * sides' types, with JSON text at the lottery's border. Modules and views are looked up on each
 * call, and an absent one yields an empty string, a default level or no action.
 */
#include "startup/SocialWiring.h"

#include <map>

#include "content/Constants.h"
#include "content/WWWScript.h"
#include "engine/net/HttpRequest.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "level/LevelInfo.h"
#include "level/WorldProgressStore.h"
#include "meta/events/LotteryDataModule.h"
#include "meta/social/ShareViewModule.h"
#include "meta/social/SingleLeaderboardViewModule.h"
#include "persistence/SynchronizeDataManager.h"
#include "platform/AnalyticsHelper.h"
#include "platform/HalvexSDKScript.h"
#include "platform/NativeUtils.h"
#include "platform/PlayerProfiler.h"
#include "startup/GameLaunger.h"
#include "framework/UIHelper.h"
#include "pages/home/LoginViewModule.h"
#include "ui/localisation/LanguageManager.h"
#include "framework/ViewModuleManager.h"

namespace game {
namespace {

// Null when the module is not registered; the lottery hooks below test for it.
LotteryDataModule* Lottery() {
    return Singleton<DataModuleManager>::GetInstance().GetModule<LotteryDataModule>("LotteryDataModule");
}

void WireSync() {
    SyncHooks::Post = [](const std::string& url, std::vector<uint8_t> body, const SyncHooks::Headers& headers,
                         std::function<void(const std::string&)> onAnswer,
                         std::function<void(const std::string&)> onFailure) {
        // The headers are copied into a map of their own, so the caller's may go once the hook
        // returns. The map holds one value per header name.
        std::map<std::string, std::string> sent(headers.begin(), headers.end());
        WWWScriptPool::SendOnChannel(
            url, std::move(body), std::move(sent),
            [onAnswer = std::move(onAnswer)](const std::string&, const WwwResponse& response) {
                onAnswer(response->text());
            },
            [onFailure = std::move(onFailure)](const std::string& path) { onFailure(path); }, 0);
    };
    SyncHooks::NativeString = [](std::string_view method) { return NativeUtils::Instance().Call_string(method); };
    SyncHooks::Report = [](std::string_view table, std::string_view text) { AnalyticsHelper::LogEventTwice(table, text); };
    SyncHooks::HasInfinite = [] { return PlayerProfiler::HavePurchasedPremium(); };
    SyncHooks::GetProgress = [](int32_t world) {
        // The values are filled in by position: percent, gems, crowns. Reordering the fields of
        // Progress would silently swap them.
        return SyncHooks::Progress{WorldProgressStore::GetBestPercent(world), WorldProgressStore::GetBestGems(world),
                                   WorldProgressStore::GetCrowns(world)};
    };
    SyncHooks::GemCount = [](int32_t level) { return LevelInfo::GetGemCount(level); };
    SyncHooks::RecordRun = [](int32_t world, int32_t percent, int32_t gems, int32_t crowns) {
        WorldProgressStore::RecordRun(world, percent, gems, crowns, false);
    };
    SyncHooks::GetText = [](int32_t id) { return Singleton<LanguageManager>::GetInstance().GetText(id); };
    SyncHooks::ShowDialogYes = [](const std::string& message, const std::string& button) {
        // The button's action is empty, so the sync client gets no word of the press.
        UIHelper::ShowDialogYes(message, button, [] {}, 0);
    };
}

void WireLottery() {
    NativeUtils::LotteryPropsJson = [] {
        LotteryDataModule* module = Lottery();
        // The empty string means no module, which callers must tell apart from JSON.
        return module != nullptr ? LotteryDataModule::PropNumberDataToJson(module->BuildPropNumberData()) : std::string();
    };
    NativeUtils::LotteryApplyProps = [](std::string_view json) {
        // The text is parsed only when there is a module to take the result.
        if (LotteryDataModule* module = Lottery()) {
            module->ApplyPropNumberData(LotteryDataModule::ParsePropNumberData(json));
        }
    };
    NativeUtils::LotteryApplyLevels = [](std::string_view json) {
        if (LotteryDataModule* module = Lottery()) {
            module->ApplyLevelData(LotteryDataModule::ParseLevelData(json));
        }
    };
    HalvexSDKScript::LotteryUploadJson = [](int32_t showType) {
        // Unlike the prop data, the upload depends on the show type, which is passed through
        // unchanged.
        LotteryDataModule* module = Lottery();
        return module != nullptr ? LotteryDataModule::LotteryUploadToJson(module->BuildUploadData(showType))
                                 : std::string();
    };
}

void WirePages() {
    ShareViewModule::RateLink = [] {
        GameLaunger* launcher = GameLaunger::m_gameLaunger.Get();
        // Both the launcher and its constants may be unset; either case gives an empty link.
        return launcher != nullptr && launcher->constants ? launcher->constants->RateGame : std::string();
    };
    SingleLeaderboardViewModule::CurrentLevel = [] {
        auto* login = Singleton<ViewModuleManager>::GetInstance().GetView<LoginViewModule>("LoginViewModule");
        // Falls back to level 1, so the leaderboard has a level to ask for even without a home
        // view.
        return login != nullptr ? login->GetCurrentLevelNumber() : 1;
    };
}

}  // namespace

// The three steps set different hooks, so their order among themselves does not matter.
void InstallSocialWiring() {
    WireSync();
    WireLottery();
    WirePages();
}

}  // namespace game
