#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/IEventHandler.h"
#include "run/MenuLoadingSequence.h"

namespace game {

// Drives the menu while the menu state is current: the start-up sequence while Loading; in
// Ready the camera drift, the midground, the end of the menu's colour blend and the back key.
class MenuController : public engine::ComponentOf<MenuController>, public IEventHandler {
public:
    enum class GameType : int32_t { Loading = 0, Ready = 1, Transitioning = 2 };
    using MenuFrameAction = void (MenuController::*)();

    static MenuController* Builder();
    void DestroyLocal();
    void Start() override;
    void Update() override;
    void HandleEvent(const EventMessage& message) override;
    void SwitchGameType(GameType type);
    // A level's entry that gave up: the ready menu's frames again, with the pages and the camera
    // left as they are (the switch to Ready would place the camera and open the home page).
    void ResumeAfterFailedEntry();
    void StartLerp(int32_t fromWorld, int32_t toWorld, float startProgress);
    void EndLerp(int32_t fromWorld, int32_t toWorld);
    static void RestorePurchasesSuccess(bool result);
    MenuLoadingSequence& M_loadingcontroller();

    void LoadingFrame();
    void ReadyFrame();
    void HandleBackKey();  // the Escape rows of the ready menu

    GameType m_gameType = GameType::Loading;
    bool m_backKeyEnabled = true;
    MenuFrameAction m_frameAction = nullptr;
    bool m_notificationLaunchHandled = false;
    float m_lerpProgress = 0.0f;

    static void InstallHooks();  // the menu state builds and destroys controllers through here
    static MenuController* Current() { return s_current.Get(); }

    // What the menu asks of areas above the run and of services not built here; unset, each
    // answers as the absent module would (nothing due, nothing shown).
    struct Services {
        std::function<void()> StoreInterstitialTime;
        std::function<void()> CheckBallsHaveRecharged;
        std::function<void()> TryClearWorld;
        std::function<void(std::function<void(bool)>)> VerifyLevelDataAtLaunch;
        std::function<void()> LoadThumbnails;
        std::function<void()> StopDownloadQueues;
        std::function<void()> LoadHomeIconTexture;
        std::function<bool()> AskForConsent;
        std::function<void()> RefreshLevelStates;
        std::function<bool()> SaleDueAtLaunch;  // the artist sale opens by itself
        std::function<bool()> LocalPromotionDue;
        std::function<void()> CountLocalPromotion;
        std::function<bool()> TowerDueAtLaunch;
        std::function<bool()> TowerTopReached;
        std::function<void()> TowerOnGameEnd;
        std::function<bool()> RecommendDueOnHome;
        std::function<int32_t()> LaunchLevelFromNotification;
        std::function<void(int32_t)> OpenLevelFromNotification;  // one outside the level set: native
        std::function<int32_t()> HomeWorldKey;  // the home page's current world key
        std::function<bool()> HomeEnteredDefault;  // entered as DefaultIn
        std::function<void()> WorldSelectBack;
        std::function<void(float)> HomeMoveToNextPage;
        std::function<bool()> ShopOpenedAsTab;
    };
    static inline Services services;

private:
    std::unique_ptr<MenuLoadingSequence> sequence_;
    static inline engine::Ref<MenuController> s_current;
};

}  // namespace game
