/*
 * Checks a purchase popup: its title and price, the events that close it, and the two routes its
 * buy button can take. TryPurchase is a static hook that SetUp points at a recorder, so the
 * earlier tests see only the kind that was requested and never reach the store. The last test
 * clears the hook, and the same button then sends a request to the headless store while the busy
 * overlay is open. The popup does not close on the buy tap itself; it closes through its close
 * control or through one of two events.
 */
#include "meta/shop/PurchaseInfiniteBallViewModule.h"

#include <gtest/gtest.h>

#include "ShopPagesFixture.h"
#include "SignedStore.h"
#include "support/pages/StandInPage.h"
#include "engine/device/PurchaseService.h"
#include "engine/ui/UIControls.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/ZynPurchaseUtils.h"

namespace game {
namespace {

constexpr const char* kPopup = "PurchaseInfiniteBallViewModule";

class PurchaseInfiniteBallViewModuleTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        // Stands in for the page under the popup; it is registered under the real page's name so
        // that it can be opened by that name.
        countdown = std::make_shared<StandInPage>("ResultCountDownViewModule");
        Register(countdown);
        AddView<PurchaseInfiniteBallViewModule>();
        PurchaseInfiniteBallViewModule::TryPurchase = [this](int32_t kind) { kinds.push_back(kind); };
    }
    void TearDown() override {
        // The hook is static and its lambda holds this fixture's pointer, so it must be cleared
        // before the fixture is destroyed.
        PurchaseInfiniteBallViewModule::TryPurchase = nullptr;
        ShopPagesFixture::TearDown();
    }
    std::shared_ptr<StandInPage> countdown;
    std::vector<int32_t> kinds;
};

TEST_F(PurchaseInfiniteBallViewModuleTest, ShowsItsTitleAndTheStorePriceOrTheBuiltInOne) {
    harness->Open(kPopup);
    EXPECT_EQ(LabelText(kPopup, "title"), Text(350));
    EXPECT_EQ(LabelText(kPopup, "btn/label_btn_title"), "$4.99");
    harness->Close(kPopup);
    // The price changes while the popup is closed, so the new label shows that it is filled on
    // each opening; the store's text is shown unchanged, comma and currency included.
    engine::PlayerPrefs::SetString("com.pelmarin.ballinfinitenew_price", "4,49 EUR");
    harness->Open(kPopup);
    EXPECT_EQ(LabelText(kPopup, "btn/label_btn_title"), "4,49 EUR");
}

TEST_F(PurchaseInfiniteBallViewModuleTest, TheBuyButtonHandsTheHudItsPurchaseAndTheCloseControlCloses) {
    harness->Open("ResultCountDownViewModule");
    harness->Open(kPopup);
    EXPECT_TRUE(views->IsViewOpen("ResultCountDownViewModule")) << "no group: the page beneath stays";
    TapOn(kPopup, "btn");
    // Comparing the whole vector also proves that one tap makes exactly one call.
    EXPECT_EQ(kinds, std::vector<int32_t>{1});
    EXPECT_TRUE(views->IsViewOpen(kPopup));
    TapOn(kPopup, "close");
    EXPECT_FALSE(views->IsViewOpen(kPopup));
}

TEST_F(PurchaseInfiniteBallViewModuleTest, BallsGrantedOrAddedCloseItOnlyWhileOpen) {
    // Either event is enough on its own, so the popup is opened anew for each.
    for (LocalMessageType id : {LocalMessageType::CC_LIVE_PURCHASE, LocalMessageType::CC_LIVE_PERRECHARGE}) {
        harness->Open(kPopup);
        Post(id);
        EXPECT_FALSE(views->IsViewOpen(kPopup)) << static_cast<int>(id);
        harness->Step();  // the closed popup's object goes at the end of the frame
    }
    Post(LocalMessageType::CC_LIVE_PURCHASE);
    EXPECT_EQ(views->GetViewObject(kPopup), nullptr) << "closed: the event makes nothing";
}

// Without the HUD's routine the popup buys the same way, under the busy overlay: the store's
// answer closes the overlay; a store that cannot take the request closes it at once instead of
// after its 20 seconds.
TEST_F(PurchaseInfiniteBallViewModuleTest, WithoutTheHudsRoutineTheBuyGoesToTheStoreUnderTheBusyOverlay) {
    // A null hook is what sends the popup down its own route to the store.
    PurchaseInfiniteBallViewModule::TryPurchase = nullptr;
    // The resets come before the store is set up, so the request list compared below holds this
    // test's purchase only.
    IAPManager::ResetForTests();
    ZynPurchaseUtils::ResetForTests();
    engine::PurchaseService::ResetForTests();
    ListenToASignedStore();

    harness->Open(kPopup);
    engine::GameObject* buy = Object(kPopup, "btn");
    engine::UIEventListener::Get(buy)->onClick(buy);  // the click alone: the store answers next frame
    EXPECT_TRUE(views->IsViewOpen("ProcessingViewModule"));
    EXPECT_EQ(engine::PurchaseService::Requests(), std::vector<std::string>{"com.pelmarin.ballinfinitenew"});
    // Delivers the store's pending answer. Until then the request is merely queued, which is why
    // the overlay could be seen open above.
    engine::PurchaseService::Flush();
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPremium());
    harness->Close(kPopup);
    // Lets the closed popup's object go, so that the second half starts with a new one.
    harness->Step();

    engine::PurchaseService::SetAvailable(false);
    harness->Open(kPopup);
    // No Flush follows this tap: the overlay has to be gone without any answer from the store.
    TapOn(kPopup, "btn");
    EXPECT_FALSE(views->IsViewOpen("ProcessingViewModule"));
    EXPECT_TRUE(views->IsViewOpen(kPopup));

    // Availability and the purchase state are static, so they are put back here for the tests that
    // follow.
    engine::PurchaseService::ResetForTests();
    ZynPurchaseUtils::ResetForTests();
    IAPManager::ResetForTests();
}

}  // namespace
}  // namespace game
