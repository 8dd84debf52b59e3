/*
 * Declares the checkpoint continue page as one module that is both a view and a receiver of
 * rewarded videos. RefreshView is the centre: events, rewards, purchases and the end of a
 * countdown lead back to it, and it stores the chosen type in m_buttonType. The private methods
 * split a paid continue into steps, from SpendAfterGain through the two tweens to
 * ReviveAtCheckpoint.
 */
#pragma once
#include <cstdint>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "ui/framework/PageBase.h"
#include "platform/ADUtils.h"

namespace game {

// Forward declarations are enough here, as both types are used only through pointers and
// references.
class ArchivePointResurrectionDataModule;
class ProductRow;

// The offer to continue a failed run from its last checkpoint. Its main button continues for
// revives, for a rewarded video that grants revives, for free while an unlimited revive or the
// play package runs, or for free on a level bought off with diamonds; it also sells the buy-off
// and leads to the normal result. A paid continue plays its animations before the run restarts.
class ArchivePointResurrectionViewModule : public PageBase, public IAdVideoReceiver {
public:
    // Names the template both when the page is created and when it is released.
    static constexpr const char* kTemplate = "Prefab/UI/ArchivePointResurrectionUI";
    // Null is the value before the first refresh. DecideButtonType returns neither Null nor BUY,
    // and RefreshView gives these two no play action.
    enum class ButtonType : int32_t { Null = 0, HAVEPROP = 1, HAVEVIDEO = 2, BUY = 3, HAVE_INFINITE = 4, HAVE_INFINITEBUYOFF = 5 };

    std::string GetName() const override { return "ArchivePointResurrectionViewModule"; }
    void SubscribeEvents(EventDispatcher& dispatcher) override;  // 82, 86 and 0
    void HandleEvent(const EventMessage& message) override;
    engine::GameObject* OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnVideoRewarded(int32_t scene) override;  // scenes 8 and 19

    // Only reads state and changes nothing; RefreshView is what applies the result.
    ButtonType DecideButtonType() const;
    void RefreshView();
    void OnUseReviveClick();
    void OnVideoClick();
    void OnFreeContinueClick();
    void OnReturnClick();
    void OnUnlimitedBuyClick();
    void OnUnlimitedSpendSuccess(int32_t level);
    void OnUnlimitedSpendFailed(int32_t level);
    // The arguments are store product ids, not pack sizes; ShowPackPrices shows the prices of the
    // same three ids.
    void OnPack1Click() { BuyPack(8); }
    void OnPack2Click() { BuyPack(9); }
    void OnPack3Click() { BuyPack(10); }
    void OnPurchaseSuccess(const ProductRow& product);
    void OnPurchaseFailed(int32_t code);
    void OnUnlimitedTimeUp();

    ButtonType buttonType() const { return m_buttonType; }
    int32_t reviveCost() const { return m_reviveCost; }
    engine::GameObject* Root() const { return m_root.Get(); }

private:
    void ExpireUnlimitedRevive();
    void ShowTexts();
    void ShowUnlimitedPrice();
    void ShowPackPrices();
    void ShowProgress();
    void ShowBuyOffTexts();
    void StartUnlimitedCountdown();
    void BuyPack(int32_t product);
    void SpendAfterGain(const std::string& gained);
    void LockButtons();
    void PlayGainTween();
    void PlaySpendTween();
    void ReviveAtCheckpoint();
    int32_t CheckpointPercent() const;

    // Looked up from the module manager and not owned; it may be null, in which case the saved
    // percent counts as 0.
    ArchivePointResurrectionDataModule* m_dataModule = nullptr;
    // Holds the instantiated page; the references below point to objects inside it, found by name
    // in OnCreate.
    engine::Ref<engine::GameObject> m_root;
    engine::Ref<engine::GameObject> m_goods;
    engine::Ref<engine::GameObject> m_other;
    engine::Ref<engine::GameObject> m_unlimitedResurrection;
    engine::Ref<engine::GameObject> m_unlimitedBuyOffDes;
    engine::Ref<engine::GameObject> m_btnDia;
    engine::Ref<engine::GameObject> m_diaPrice;
    engine::Ref<engine::GameObject> m_return;
    engine::Ref<engine::GameObject> m_progressNum;
    engine::Ref<engine::GameObject> m_title;
    // Indexes 0 to 2 stand for products 8 to 10.
    engine::Ref<engine::GameObject> m_btnItem[3];
    engine::Ref<engine::GameObject> m_price[3];
    engine::Ref<engine::GameObject> m_explain;
    engine::Ref<engine::GameObject> m_heartNum;
    engine::Ref<engine::GameObject> m_theHeartExplain;
    engine::Ref<engine::GameObject> m_video;
    engine::Ref<engine::GameObject> m_labelAdd;
    engine::Ref<engine::GameObject> m_labelSub;
    engine::Ref<engine::GameObject> m_foreHistory;
    engine::Ref<engine::GameObject> m_foreCurrent;
    engine::Ref<engine::GameObject> m_play;
    engine::Ref<engine::GameObject> m_spriteNewScore;
    engine::Ref<engine::GameObject> m_labelNewScore;
    engine::Ref<engine::GameObject> m_explain1;
    engine::Ref<engine::GameObject> m_ad;
    engine::Ref<engine::GameObject> m_theHeart;
    engine::Ref<engine::GameObject> m_infiniteHeart;
    engine::Ref<engine::GameObject> m_labelInfinite;
    engine::Ref<engine::GameObject> m_labelTime;
    engine::Ref<engine::GameObject> m_buyOffExplain;
    engine::Ref<engine::GameObject> m_diaDes;
    engine::Ref<engine::GameObject> m_buyOffExplain1;
    engine::Ref<engine::GameObject> m_buyOffHeartExplain;
    ButtonType m_buttonType = ButtonType::Null;
    // Set in OnOpen and then kept for that opening, so the price shown is the price taken.
    int32_t m_reviveCost = 1;
};

}  // namespace game
