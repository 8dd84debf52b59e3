#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "ui/framework/PageBase.h"
#include "platform/ADUtils.h"

namespace game {

class BuyDiamondDataModule;

// The get-diamonds popup: how many diamonds a spend lacked and how many are held, and two
// rewarded videos, 10 diamonds at any time and 20 once a day.
class BuyDiamondViewModule : public PageBase, public IAdVideoReceiver {
public:
    static constexpr const char* kTemplate = "Prefab/UI/BuyDiamondTipUI";
    static constexpr int32_t kVideoDiamonds = 10;
    static constexpr int32_t kDailyVideoDiamonds = 20;

    std::string GetName() const override { return "BuyDiamondViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // CC_REFRESH_LANGUAGE
    void HandleEvent(const EventMessage& message) override;      // the texts again, while open
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnCloseClick();
    void OnDiamondVideoClick();
    void OnDailyDiamondVideoClick();
    void OnDiamondVideoRewarded();       // by the ad layer, open or not
    void OnDailyDiamondVideoRewarded();  // by the ad layer, open or not
    void OnVideoRewarded(int32_t scene) override;  // scenes 36 and 37
    void RefreshVideoButtons();
    void RefreshContent();
    bool DailyOfferAvailable() const;

    engine::GameObject* Root() const { return m_root.Get(); }
    bool isOpen() const { return isOpen_; }
    int32_t countdown() const { return countdown_; }

    std::string dailyRewardKey = "DAILYREWARDDIAMOND";

private:
    void Grant(int32_t amount, bool daily);
    void SetWaitingLabels(int32_t textId);  // 114 (with the seconds left) or 90
    std::string DailyWaitingText() const;
    engine::Routine RefreshVideoButtonsLater();  // the waiting labels count 9 down to 1, then text 90
    engine::Routine WaitForVideoAd();            // asks for a video every 5 seconds while open

    BuyDiamondDataModule* dataModule_ = nullptr;
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> close_, progress_, progress2_, surplus_, dialabVideo_, dialabVideo24_;
    engine::Ref<engine::GameObject> btnbgVideo_, btnbgVideo24_, preparBtn_, preparBtn24_, preparLbl_, preparLbl24_;
    int32_t requiredDiamonds_ = 0;
    bool videoAvailable_ = false;
    bool isOpen_ = false;
    int32_t countdown_ = 10;
    int32_t waitingTextId_ = 0;  // what the waiting labels show: 0 nothing yet, 114 or 90
};

}  // namespace game
