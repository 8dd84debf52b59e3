#include "meta/shop/PurchaseInfiniteBallViewModule.h"

#include <gtest/gtest.h>

#include "ShopPagesFixture.h"
#include "StandInPage.h"

namespace game {
namespace {

constexpr const char* kPopup = "PurchaseInfiniteBallViewModule";

class PurchaseInfiniteBallViewModuleTest : public ShopPagesFixture {
protected:
    void SetUp() override {
        ShopPagesFixture::SetUp();
        countdown = std::make_shared<StandInPage>("ResultCountDownViewModule");
        Register(countdown);
        AddView<PurchaseInfiniteBallViewModule>();
        PurchaseInfiniteBallViewModule::TryPurchase = [this](int32_t kind) { kinds.push_back(kind); };
    }
    void TearDown() override {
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
    engine::PlayerPrefs::SetString("com.pelmarin.ballinfinitenew_price", "4,49 EUR");
    harness->Open(kPopup);
    EXPECT_EQ(LabelText(kPopup, "btn/label_btn_title"), "4,49 EUR");
}

TEST_F(PurchaseInfiniteBallViewModuleTest, TheBuyButtonHandsTheHudItsPurchaseAndTheCloseControlCloses) {
    harness->Open("ResultCountDownViewModule");
    harness->Open(kPopup);
    EXPECT_TRUE(views->IsViewOpen("ResultCountDownViewModule")) << "no group: the page beneath stays";
    TapOn(kPopup, "btn");
    EXPECT_EQ(kinds, std::vector<int32_t>{1});
    EXPECT_TRUE(views->IsViewOpen(kPopup));
    TapOn(kPopup, "close");
    EXPECT_FALSE(views->IsViewOpen(kPopup));
}

TEST_F(PurchaseInfiniteBallViewModuleTest, BallsGrantedOrAddedCloseItOnlyWhileOpen) {
    for (LocalMessageType id : {LocalMessageType::CC_LIVE_PURCHASE, LocalMessageType::CC_LIVE_PERRECHARGE}) {
        harness->Open(kPopup);
        Post(id);
        EXPECT_FALSE(views->IsViewOpen(kPopup)) << static_cast<int>(id);
        harness->Step();  // the closed popup's object goes at the end of the frame
    }
    Post(LocalMessageType::CC_LIVE_PURCHASE);
    EXPECT_EQ(views->GetViewObject(kPopup), nullptr) << "closed: the event makes nothing";
}

}  // namespace
}  // namespace game
