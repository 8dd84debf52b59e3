#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

// A page that takes the rewarded videos of its ad scenes. The ad policy finds it in the view
// registry by the page name of the scene, whether the page is open or not.
class IAdVideoReceiver {
public:
    virtual ~IAdVideoReceiver() = default;
    virtual void OnVideoRewarded(int32_t scene) = 0;
    virtual void OnVideoFailed(int32_t /*scene*/) {}  // only for the scenes whose page takes failures
};

// The ad policy: which ads may show, showing them, the end-of-run interstitial gate and the
// routing of a rewarded video's result to the owner of its ad scene.
class ADUtils {
public:
    enum class AD_SENCE : int32_t {
        SENCE_IMAGE = 0,
        SENCE_RESLUT = 1,
        SENCE_FREE_BALL = 2,
        SENCE_FREE_SHIELD = 3,
        SENCE_GAME = 4,
        SENCE_UNLOCK = 5,
        SENCE_DOUBLE_PRIZE = 6,
        SCENCE_RESULT_SHIED = 7,
        SCENCE_RESULT_FUHUO = 8,
        SCENCE_RESULT_FUHUO_2 = 9,
        SENCE_RESLUT_BEFORE = 12,
        SCENCE_RESULT_SHIED_2 = 13,
        SCENCE_RESULT_FUHUO_3 = 14,
        SCENCE_RESULT_WELFARE = 15,
        SCENE_RESULT_WELFARE_IMAGE = 17,
        SENCE_RESULT_FUHUO_HOT = 19,
        SCENE_ROLE_FRAG = 22,
        SCENE_LEVEL_INFORMATION_FLOW = 23,
        SCENE_TICKET_USE_UP = 24,
        SCENE_LOGO_VIEW = 26,
        SCENE_ADD_SUPERHEART = 30,
        SCENE_ADD_KEYS = 31,
        SCENE_ADD_HEARTS = 32,
        SCENE_ADD_HEARTS24 = 33,
        SCENE_ADD_SHIELDS = 34,
        SCENE_ADD_SUPERHEART_SALE = 35,
        SCENE_ADD_DIAMOND = 36,
        SCENE_ADD_DIAMOND24 = 37,
    };
    enum class AD_TYPE : int32_t { TYPE_AD_VIDEO = 1, TYPE_AD_IMAGE = 2 };

    // Where a scene's result goes: a page by name, or a handler a higher area set.
    struct Route {
        std::string_view view;      // empty: the scene's handler
        bool takesFailure = false;  // the page also hears a failed video
        int32_t argument = -1;      // the scene number handed over; -1: the scene itself
    };

    static void InitializeAds();  // at once with stored consent or outside a consent region
    static bool isGDPR();         // the consent popup is to be shown
    static void OnConsentAnswered(bool agreed);  // the consent popup's answer: stored, then the ads start
    static bool adCanShow(AD_SENCE scene, AD_TYPE type);  // the scene does not change the answer
    static void showAd(AD_SENCE scene, AD_TYPE type);
    static void RewardedVideoCallBack(bool success);  // routes by the remembered scene
    static void OnInterstitialClosed();
    static void ShowInterstitial();  // the end-of-run gate
    static void ShowNativeAd(engine::GameObject* /*button*/, engine::GameObject* /*texture*/,
                             engine::GameObject* /*label*/, engine::GameObject* /*explain*/) {}
    static AD_SENCE LastScene() { return lastScene_; }
    static const Route* RouteOf(int32_t scene);  // nullptr: nothing is told of the scene's result

    // A higher area's handler of a scene without a page (the run's balls reward, the shield).
    static void SetSceneHandler(AD_SENCE scene, std::function<void(bool success)> handler);
    static bool HasSceneHandler(int32_t scene);

    // Hooks the pages and the launcher set.
    static inline std::function<void()> ShowOfflineDialog;     // the yes-dialog of texts 72 and 58
    static inline std::function<void()> OnWelfareImageClosed;  // the welfare gift count becomes 10
    static inline std::function<double()> AdsInterval;          // seconds between interstitials
    static constexpr double kDefaultAdsInterval = 30.0;  // the game configuration's default
    static constexpr const char* kConsentKey = "GDPR_CONSENT";

    // What the ad policy fired, one line each ("video 8 rewarded", "interstitial 0 shown").
    static const std::vector<std::string>& Fired();

    static void ResetForTests();

private:
    static inline AD_SENCE lastScene_ = AD_SENCE::SENCE_IMAGE;
};

}  // namespace game
