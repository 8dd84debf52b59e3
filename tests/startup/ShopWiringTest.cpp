/*
 * Runs the shop's start-up wiring on top of the store fixture and follows it from the installed
 * hooks to the shop state behind them. Each test calls InstallShopWiring itself, then enters
 * through the launcher, the menu, the profiler or the purchase manager. The hooks are static and
 * outlive a test, so the tear-down clears them.
 */
#include "startup/ShopWiring.h"

#include "engine/device/PurchaseService.h"
#include "foundation/Singleton.h"
#include "meta/shop/DiamondSpendManager.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "meta/shop/ZynPurchaseUtils.h"
#include "platform/PlayerProfiler.h"
#include "run/MenuController.h"
#include "run/RunClock.h"
#include "startup/GameLaunger.h"
#include "support/StoreFixture.h"

namespace game {
namespace {

class ShopWiringTest : public StoreFixture {
protected:
    void TearDown() override {
        GameLaunger::services.InitDiamondSpending = nullptr;
        MenuController::services.SaleDueAtLaunch = nullptr;
        PlayerProfiler::ResetForTests();
        IAPManager::ResetForTests();
        ZynPurchaseUtils::ResetForTests();
        engine::PurchaseService::ResetForTests();
        StoreFixture::TearDown();
    }
};

TEST_F(ShopWiringTest, TheLauncherFillsTheSpendingPricesAndThePlayPackageAnswersThePremiumQuery) {
    InstallShopWiring();
    // An assert, not an expect, because the next line calls the hook and an empty one can't be
    // called.
    ASSERT_TRUE(GameLaunger::services.InitDiamondSpending);
    GameLaunger::services.InitDiamondSpending();
    EXPECT_FALSE(Singleton<DiamondSpendManager>::GetInstance().tokenProducts.empty());
    EXPECT_FALSE(Singleton<DiamondSpendManager>::GetInstance().unlimitedProducts.empty());

    // The false answer before the write shows that the true one after it comes from the package
    // record.
    EXPECT_FALSE(PlayerProfiler::HavePurchasedPremium());
    PlayPackageDataModule::Write(PlayPackageDataModule::PlayPackageLocalData(true, RunClock::NowText()));
    EXPECT_TRUE(PlayerProfiler::HavePurchasedPremium());

    ASSERT_TRUE(MenuController::services.SaleDueAtLaunch);
    EXPECT_FALSE(MenuController::services.SaleDueAtLaunch()) << "the artist sale never opens by itself";
}

// The headless store and the bridge share a key made for the process, so a purchase made
// through the purchase manager is checked and granted.
TEST_F(ShopWiringTest, APurchaseThroughTheWiredStoreIsGranted) {
    InstallShopWiring();
    bool bought = false;
    IAPManager::PurchaseProduct(IAPManager::getProductInfo(20), [&bought](const ProductRow*) { bought = true; },
                                nullptr);
    // The flush stands before the check, and bought turns true only if the success callback has
    // run by then.
    engine::PurchaseService::Flush();
    EXPECT_TRUE(bought);
}

}  // namespace
}  // namespace game
