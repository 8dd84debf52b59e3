#include "meta/shop/FillHealthViewModule.h"

#include <gtest/gtest.h>

#include "ShopPagesFixture.h"
#include "SignedStore.h"
#include "engine/device/AnalyticsSink.h"
#include "engine/device/PurchaseService.h"
#include "engine/ui/UIControls.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/ZynPurchaseUtils.h"
#include "tables/PropTables.h"

namespace game {
namespace {

constexpr const char* kPopup = "FillHealthViewModule";

// The popup over the headless store: the purchase manager checks and grants the keys, then
// calls the popup's success callback.
class FillHealthViewModuleTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        IAPManager::ResetForTests();
        ZynPurchaseUtils::ResetForTests();
        engine::PurchaseService::ResetForTests();
        engine::AnalyticsSink::ResetForTests();
        ListenToASignedStore();
        AddView<FillHealthViewModule>();
        FillHealthViewModule::MarkTowerHealthRefilled = [this] { ++refillsMarked; };
        Singleton<EventDispatcher>::GetInstance().AddListener(LocalMessageType::CC_PROP_REFRESH, &keyWatch);
        subscribers.push_back(&keyWatch);
        SetText(375, "Refill health");
    }
    void TearDown() override {
        FillHealthViewModule::MarkTowerHealthRefilled = nullptr;
        engine::PurchaseService::ResetForTests();
        ZynPurchaseUtils::ResetForTests();
        IAPManager::ResetForTests();
        engine::AnalyticsSink::ResetForTests();
        ShopPagesFixture::TearDown();
    }
    static std::vector<std::string> Reports() {
        std::vector<std::string> details;
        for (const auto& event : engine::AnalyticsSink::Events()) {
            if (event.name != "vostrel_games_neigou") {
                continue;
            }
            for (const auto& [name, value] : event.params) {
                if (name == "Item Type") {
                    details.push_back(value);
                }
            }
        }
        return details;
    }
    void Buy() {
        engine::GameObject* buy = Object(kPopup, "btn_item");
        engine::UIEventListener::Get(buy)->onClick(buy);  // the click alone: the store answers at Flush
    }

    // The health each time the key count changes.
    struct KeyWatch : IEventHandler {
        void HandleEvent(const EventMessage& message) override {
            if (message.PayloadAs<int32_t>() == PropUtil::ID_KEY) {
                healthAtKeyChange.push_back(PropUtil::health());
            }
        }
        std::vector<int32_t> healthAtKeyChange;
    } keyWatch;
    int32_t refillsMarked = 0;
};

TEST_F(FillHealthViewModuleTest, ShowsItsTitleAndTheStorePriceOrTheBuiltInOne) {
    harness->Open(kPopup);
    EXPECT_EQ(LabelText(kPopup, "title"), "Refill health");
    const std::string builtIn = IAPManager::getProductInfo(6)->GetPriceText();
    EXPECT_EQ(LabelText(kPopup, "btn_item/price"), builtIn);
    harness->Open(kPopup);  // again while open: the same popup object, labels set again
    EXPECT_EQ(LabelText(kPopup, "btn_item/price"), builtIn);
    harness->Close(kPopup);
    engine::PlayerPrefs::SetString("com.pelmarin.keys3_price", "2,29 EUR");
    harness->Open(kPopup);
    EXPECT_EQ(LabelText(kPopup, "btn_item/price"), "2,29 EUR");
    TapOn(kPopup, "close");
    EXPECT_FALSE(views->IsViewOpen(kPopup));
}

// A bought pack refills whatever the tower's state: the keys are the pack's three less the
// two the refill takes, the health is five (set before the keys go), the tower page is told,
// and the popup and the busy overlay are closed.
TEST_F(FillHealthViewModuleTest, ABoughtKeyPackRefillsTheHealthWithTwoOfItsKeys) {
    PropUtil::Set_YaoShi(1);
    PropUtil::Set_health(0);
    harness->Open(kPopup);
    keyWatch.healthAtKeyChange.clear();
    ASSERT_EQ(harness->ObjectAt(harness->ScreenPoint(PathOf(kPopup, "btn_item"))), Object(kPopup, "btn_item"));
    Buy();
    EXPECT_TRUE(views->IsViewOpen("ProcessingViewModule"));
    EXPECT_EQ(engine::PurchaseService::Requests(), std::vector<std::string>{"com.pelmarin.keys3"});
    EXPECT_EQ(Reports(), std::vector<std::string>{"scenes=57&action=2&purchaseTime=0&purchasetoken=0&signature=0"});
    engine::PurchaseService::Flush();
    EXPECT_EQ(PropUtil::Get_YaoShi(), 1 + 3 - 2);
    EXPECT_EQ(PropUtil::health(), 5);
    EXPECT_EQ(refillsMarked, 1);
    EXPECT_EQ(keyWatch.healthAtKeyChange, (std::vector<int32_t>{0, 5})) << "the pack's keys, then the refill's";
    EXPECT_FALSE(views->IsViewOpen(kPopup));
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
}

// The callbacks belong to the module: a purchase that lands after the back key closed the
// popup still refills and takes the keys.
TEST_F(FillHealthViewModuleTest, APurchaseLandingAfterThePopupClosedStillRefills) {
    PropUtil::Set_YaoShi(0);
    PropUtil::Set_health(2);
    harness->Open(kPopup);
    Buy();
    harness->Close(kPopup);
    harness->Step();
    engine::PurchaseService::Flush();
    EXPECT_EQ(PropUtil::health(), 5);
    EXPECT_EQ(PropUtil::Get_YaoShi(), 1);
    EXPECT_EQ(refillsMarked, 1);
}

TEST_F(FillHealthViewModuleTest, AFailedPurchaseClosesTheOverlayReportsAndLeavesThePopupOpen) {
    PropUtil::Set_YaoShi(1);
    PropUtil::Set_health(0);
    engine::PurchaseService::ScriptNext(engine::PurchaseService::Answer::Failure);
    harness->Open(kPopup);
    Buy();
    engine::PurchaseService::Flush();
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    EXPECT_TRUE(views->IsViewOpen(kPopup));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"scenes=57&action=2&purchaseTime=0&purchasetoken=0&signature=0",
                                                   "scenes=57&action=4&purchaseTime=0&purchasetoken=0&signature=0"}));
    EXPECT_EQ(PropUtil::Get_YaoShi(), 1);
    EXPECT_EQ(PropUtil::health(), 0);
    EXPECT_EQ(refillsMarked, 0);
}

}  // namespace
}  // namespace game
