#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"
#include "platform/ADUtils.h"

namespace engine {
class UILabel;
class UISprite;
class UIScrollView;
class TweenScale;
}  // namespace engine

namespace game {

class PlayPackageDataModule;

// The shop: the player's six counts over a list of rewarded-video offers and the featured
// ball's role-fragment row, standalone or as the home page's shop tab. It binds no purchase;
// while open it ends the timed privileges that have run out. The page object lives for the
// whole program, so rewards of its ad scenes arrive also while it is closed.
class ShoppingViewModule : public PageBase, public IAdVideoReceiver {
public:
    static constexpr const char* kTemplate = "Prefab/UI/Shopping_UI";
    static constexpr const char* kTabTemplate = "Prefab/UI/Shopping_UI_Tab";
    static constexpr int32_t kFeaturedBall = 13;  // the last ball type, the pumpkin ball

    ShoppingViewModule();
    std::string GetName() const override { return "ShoppingViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshTexts() override;

    void OnCloseClick();
    void OnLeftArrowClick();
    void OnRightArrowClick();
    void OnRoleFragClick();
    void RefreshCounts();
    void CheckTimedPrivileges();

    // The video offers.
    void RefreshVideoButtons();
    void OnBallsVideoClick() { ShowVideo(ADUtils::AD_SENCE::SENCE_FREE_BALL); }
    void OnKeysVideoClick() { ShowVideo(ADUtils::AD_SENCE::SCENE_ADD_KEYS); }
    void OnHeartsVideoClick() { ShowVideo(ADUtils::AD_SENCE::SCENE_ADD_HEARTS); }
    void OnHearts24VideoClick() { ShowVideo(ADUtils::AD_SENCE::SCENE_ADD_HEARTS24); }
    void OnShieldsVideoClick() { ShowVideo(ADUtils::AD_SENCE::SCENE_ADD_SHIELDS); }
    void OnSuperHeartVideoClick() { ShowVideo(ADUtils::AD_SENCE::SCENE_ADD_SUPERHEART_SALE); }
    void OnFreeBallVideoRewarded();
    void OnKeysVideoRewarded();
    void OnHeartsVideoRewarded();
    void OnHearts24VideoRewarded();
    void OnShieldsVideoRewarded();
    void OnSuperHeartVideoRewarded();
    void OnVideoRewarded(int32_t scene) override;  // by scene: 2, 31 to 35
    static bool GetDailyShowFlag();  // a shield may still be offered for a video today
    static bool IsDailyHeartsOfferAvailable();

    bool isTabMode = false;  // set by the home page before it opens the page; cleared on close
    bool IsOpen() const { return isOpen_; }
    int32_t Countdown() const { return countdown_; }
    engine::GameObject* Root() const { return root_.Get(); }

private:
    struct Offer {
        const char* button;
        const char* waiting;
        const char* waitingLabel;
        engine::Ref<engine::GameObject> buttonObject;
        engine::Ref<engine::GameObject> waitingObject;
        engine::Ref<engine::UILabel> label;  // optional
    };
    enum OfferIndex { kBalls, kKeys, kHearts, kHearts24, kShields, kSuperHeart, kOfferCount };
    struct Counter {
        const char* icon;
        const char* value;
        engine::Ref<engine::GameObject> iconObject;
        engine::Ref<engine::UILabel> label;
        engine::Ref<engine::TweenScale> tween;  // none for the diamonds
    };
    enum CounterIndex { kBallCount, kDiamondCount, kShieldCount, kKeyCount, kReviveCount, kSuperHeartCount, kCounterCount };

    void ShowVideo(ADUtils::AD_SENCE scene);
    void OpenStepsOfOffers();
    void SetWaitingLabels(const std::string& text);  // the five, and the daily one by its offer's state
    void ReleasePage();
    static int32_t CountOf(int32_t counter);
    static std::string CounterText(int32_t counter);
    engine::Routine RefreshVideoButtonsLater();
    engine::Routine WaitForVideoAd();
    void StartRewardRoutines(int32_t scene);
    engine::Routine PlayCountBumpLater(int32_t scene);
    engine::Routine ResetIconScalesLater();

    engine::Ref<engine::GameObject> root_;
    PlayPackageDataModule* playPackageModule_ = nullptr;
    bool isTallScreen_ = false;
    std::string dailyRewardKey_;
    int32_t countdown_ = 10;
    bool videoAvailable_ = false;
    bool isOpen_ = false;
    std::string openedTemplate_;  // the form the objects were made from
    engine::Ref<engine::GameObject> move_, left_, right_, close_, titleBg_, titleBg1_, titleContent_;
    engine::Ref<engine::GameObject> btnRoleFrag_;
    engine::Ref<engine::UISprite> roleFragIcon_;
    engine::Ref<engine::UIScrollView> productScroll_;
    engine::Ref<engine::UILabel> labelShoppingMy_, labelValue_, labelBalls_, labelBallsExplain_, labelKey_,
        labelKeyExplain_, labelFuhuo_, labelFuhuoExplain_, labelDun_, labelDunExplain_, labelSuperHeart_,
        labelSuperHeartExplain_, labelRoleFrag_, labelRoleFragExplain_, labelRoleFragView_;
    std::array<Offer, kOfferCount> offers_;
    std::array<Counter, kCounterCount> counters_;
};

}  // namespace game
