/*
 * Decides whether an ad may show, shows it and carries its result back into the game. showAd
 * remembers the scene in lastScene_ before it asks for the ad, and the callbacks read it there
 * because they are handed no scene. A video's result goes first to the page or handler its route
 * names, then out as an event. ShowInterstitial is the gated entry: it counts the hand-over,
 * checks the time since the last interstitial and only then calls showAd.
 */
#include "platform/ADUtils.h"

#include "engine/device/DeviceServices.h"
#include "engine/runtime/Parse.h"
#include "engine/scene/Application.h"
#include "engine/scene/Debug.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/ViewModuleManager.h"
#include "persistence/EncodeConfig.h"
#include "persistence/SafePrefs.h"
#include "platform/Advertisements.h"
#include "platform/InterstitialTimer.h"
#include "platform/PlayerProfiler.h"
#include "platform/ZynGDPRUtils.h"

namespace game {
namespace {

using Scene = ADUtils::AD_SENCE;

// Keyed by scene number. An entry may hold an empty function, so finding a key does not prove
// there is a handler to call.
std::map<int32_t, std::function<void(bool)>>& Handlers() {
    static std::map<int32_t, std::function<void(bool)>> handlers;
    return handlers;
}

std::vector<std::string>& FiredLog() {
    static std::vector<std::string> log;
    return log;
}

void Note(std::string line) {
    FiredLog().push_back(std::move(line));
}

// A scene without a row, such as 0 or 15, has its video result told to no page or handler; only
// the event goes out. Scenes 8 and 19 both hand their page the number 8, so the page can't tell
// them apart by it.
const std::map<int32_t, ADUtils::Route>& Routes() {
    static const std::map<int32_t, ADUtils::Route> routes = {
        {1, {}}, {12, {}}, {18, {}}, {20, {}}, {4, {}},  // handlers of the run and the shield
        {2, {"ShoppingViewModule"}},
        {3, {"StartWelfareViewModule"}},
        {31, {"ShoppingViewModule"}},
        {32, {"ShoppingViewModule"}},
        {33, {"ShoppingViewModule"}},
        {34, {"ShoppingViewModule"}},
        {35, {"ShoppingViewModule"}},
        {36, {"BuyDiamondViewModule"}},
        {37, {"BuyDiamondViewModule"}},
        {5, {"UnlockViewModule", true}},
        {6, {"ResultDoubleRewardViewModule", true}},
        {7, {"ResultNormalViewModule", true}},
        {9, {"ResultNormalViewModule", true}},
        {13, {"ResultNormalViewModule", true}},
        {14, {"ResultNormalViewModule", true}},
        {8, {"ArchivePointResurrectionViewModule", false, 8}},
        {19, {"ArchivePointResurrectionViewModule", false, 8}},
        {22, {"RoleFragCollectViewModule"}},
        {23, {"LevelInformationFlowViewModule"}},
        {24, {"TicketsUseUpViewModule"}},
        {25, {"ReceiveUnlockLevelFragViewModule"}},
        {26, {"LoginViewModule"}},
        {30, {"PurchaseSuperHeartViewModule", true}},
    };
    return routes;
}

bool Online() {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void StartAds() {
    if (Advertisements::Initialize()) {
        Note("ads started");
    }
}

// One receiver's failure ends only its own call: the result event still goes out.
void Dispatch(int32_t scene, bool success) {
    const ADUtils::Route* route = ADUtils::RouteOf(scene);
    if (route == nullptr) {
        return;
    }
    // An exception leaving this function would skip the event that RewardedVideoCallBack sends
    // next. Only those derived from std::exception are held back.
    try {
        // Handlers hear of successes alone; a failed video of such a scene ends here without a
        // call.
        if (route->view.empty()) {
            const auto handler = Handlers().find(scene);
            if (success && handler != Handlers().end() && handler->second) {
                handler->second(true);
            }
            return;
        }
        if (!success && !route->takesFailure) {
            return;
        }
        auto* receiver = Singleton<ViewModuleManager>::GetInstance().GetView<IAdVideoReceiver>(route->view);
        if (receiver == nullptr) {
            GameLog::LogWarning("ADS: no page " + std::string(route->view) + " for ad scene " + std::to_string(scene));
            return;
        }
        // Scene 5 keeps the default -1 and hands over 5, while scene 19 has its own argument and
        // hands over 8.
        const int32_t argument = route->argument >= 0 ? route->argument : scene;
        if (success) {
            receiver->OnVideoRewarded(argument);
        } else {
            receiver->OnVideoFailed(argument);
        }
    } catch (const std::exception& error) {
        engine::Debug::LogError("ADS: the reward of ad scene " + std::to_string(scene) + " failed: " + error.what());
    }
}

}  // namespace

void ADUtils::InitializeAds() {
    // The key's presence is tested, not its value, so a stored refusal (0) counts as an answer
    // too.
    if (SafePrefs::HasKey(kConsentKey) || !ZynGDPRUtils::CheckIsGDPREnforcedCountry()) {
        StartAds();
    }
}

bool ADUtils::isGDPR() {
    // The country is checked last, only when no answer is stored and there is a connection.
    return !SafePrefs::HasKey(kConsentKey) && Online() && ZynGDPRUtils::CheckIsGDPREnforcedCountry();
}

void ADUtils::OnConsentAnswered(bool agreed) {
    SafePrefs::SetInt(kConsentKey, agreed ? 1 : 0);
    if (agreed) {
        ZynGDPRUtils::SetGDPRCensent();
    }
    StartAds();
}

bool ADUtils::adCanShow(AD_SENCE /*scene*/, AD_TYPE type) {
    switch (type) {
        case AD_TYPE::TYPE_AD_VIDEO:
            return Advertisements::IsRewardVideoAvailable();
        case AD_TYPE::TYPE_AD_IMAGE:
            return Advertisements::IsInterstitialAvailable();
    }
    return false;
}

void ADUtils::showAd(AD_SENCE scene, AD_TYPE type) {
    const int32_t number = static_cast<int32_t>(scene);
    // Premium stops images only; rewarded videos still show. Leaving here keeps lastScene_ as it
    // was.
    if (type == AD_TYPE::TYPE_AD_IMAGE && PlayerProfiler::HavePurchasedPremium()) {
        return;
    }
    // Sent before the ad is tried, so it goes out even when the device is offline or no ad is
    // ready.
    if (number == 3 || number == 4 || number == 7 || number == 13) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_SHOW_NORMAL_DUN_AD));
    }
    lastScene_ = scene;
    if (type == AD_TYPE::TYPE_AD_IMAGE) {
        if (Advertisements::ShowInterstitial([] { OnInterstitialClosed(); })) {
            Note("interstitial " + std::to_string(number) + " shown");
        }
        return;
    }
    if (type != AD_TYPE::TYPE_AD_VIDEO) {
        return;
    }
    if (!Online()) {
        Note("video " + std::to_string(number) + " offline");
        if (ShowOfflineDialog) {
            ShowOfflineDialog();
        }
        return;
    }
    if (Advertisements::ShowRewardedVideo([](bool completed) { RewardedVideoCallBack(completed); })) {
        Note("video " + std::to_string(number) + " shown");
    }
}

void ADUtils::RewardedVideoCallBack(bool success) {
    // Copied first, because a receiver may call showAd and change lastScene_; the event below must
    // still carry the scene of this video.
    const int32_t scene = static_cast<int32_t>(lastScene_);
    Note("video " + std::to_string(scene) + (success ? " rewarded" : " not rewarded"));
    Dispatch(scene, success);
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(success ? LocalMessageType::CC_AD_VIDEO_SUCCESS : LocalMessageType::CC_AD_VIDEO_FAIL, scene));
}

void ADUtils::OnInterstitialClosed() {
    // Restarts the wait that ShowInterstitial measures, counted from the close of the ad and not
    // from its opening.
    InterstitialTimer::StoreNow();
    if (lastScene_ == AD_SENCE::SCENE_RESULT_WELFARE_IMAGE && OnWelfareImageClosed) {
        OnWelfareImageClosed();
    }
}

void ADUtils::ShowInterstitial() {
    if (PlayerProfiler::HavePurchasedPremium()) {
        Note("interstitial gate: premium, none");
        return;
    }
    int32_t deaths = 0;
    if (!engine::TryParseInt(EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_DEATH_NUM, "0"), deaths) ||
        deaths < 0) {
        deaths = 0;  // a damaged counter starts again
    }
    // Stored before the checks below, so hand-overs that show nothing count as well. A stored 9
    // becomes 0 and a stored 0 becomes 1, both too low for an ad; 2 to 9 go on, which is eight
    // hand-overs in ten.
    deaths = (deaths + 1) % 10;
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_DEATH_NUM, std::to_string(deaths));
    const double interval = AdsInterval ? AdsInterval() : kDefaultAdsInterval;
    // The stored "death" counter counts the result hand-overs, completed runs too, modulo 10.
    const std::string gate = "interstitial gate: result hand-over " + std::to_string(deaths) + " of the counter's 10";
    if (deaths < 2) {
        Note(gate + ", none");
        return;
    }
    // The limit itself is still refused: with the default of 30, an ad needs more than 30 seconds
    // since the last.
    if (InterstitialTimer::SecondsSinceLast() <= interval) {
        Note(gate + ", none within " + std::to_string(static_cast<int64_t>(interval)) + " s of the last");
        return;
    }
    if (!adCanShow(AD_SENCE::SENCE_IMAGE, AD_TYPE::TYPE_AD_IMAGE)) {
        Note(gate + ", none ready");
        return;
    }
    EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_NEW_USER_FIRST_ROUND, "1");
    showAd(AD_SENCE::SENCE_IMAGE, AD_TYPE::TYPE_AD_IMAGE);
}

const ADUtils::Route* ADUtils::RouteOf(int32_t scene) {
    const auto found = Routes().find(scene);
    // The pointer leads into a static map that is never changed, so it stays valid after the call.
    return found != Routes().end() ? &found->second : nullptr;
}

void ADUtils::SetSceneHandler(AD_SENCE scene, std::function<void(bool success)> handler) {
    // Replaces an earlier handler of the same scene.
    Handlers()[static_cast<int32_t>(scene)] = std::move(handler);
}

bool ADUtils::HasSceneHandler(int32_t scene) {
    const auto found = Handlers().find(scene);
    return found != Handlers().end() && static_cast<bool>(found->second);
}

const std::vector<std::string>& ADUtils::Fired() {
    return FiredLog();
}

void ADUtils::ResetForTests() {
    // Clears the state in memory only. The stored consent answer and hand-over counter stay as
    // they are.
    lastScene_ = AD_SENCE::SENCE_IMAGE;
    Handlers().clear();
    FiredLog().clear();
    ShowOfflineDialog = nullptr;
    OnWelfareImageClosed = nullptr;
    AdsInterval = nullptr;
}

}  // namespace game
