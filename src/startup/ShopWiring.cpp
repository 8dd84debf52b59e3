#include "startup/ShopWiring.h"

#include "engine/device/PurchaseService.h"
#include "foundation/Singleton.h"
#include "meta/shop/CorvaneSaleDataModule.h"
#include "meta/shop/DiamondSpendManager.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "meta/shop/ZynPurchaseUtils.h"
#include "platform/PlayerProfiler.h"
#include "run/MenuController.h"
#include "startup/GameLaunger.h"

namespace game {

void InstallShopWiring() {
    GameLaunger::services.InitDiamondSpending = [] { Singleton<DiamondSpendManager>::GetInstance().Init(); };
    PlayerProfiler::PlayPackageActive = [] { return PlayPackageDataModule::IsPackageActive(); };
    MenuController::services.SaleDueAtLaunch = [] { return CorvaneSaleDataModule::ShouldShowAtLaunch(); };
    // The headless store signs with a key of its own made for this process; the bridge checks
    // with its public half, as it would with the store's published key.
    if (ZynPurchaseUtils::storePublicKeyPem.empty()) {
        const engine::PurchaseService::KeyPair keys = engine::PurchaseService::MakeKeyPair();
        engine::PurchaseService::SetSigningKey(keys.privatePem);
        ZynPurchaseUtils::storePublicKeyPem = keys.publicPem;
    }
    ZynPurchaseUtils::ListenToStore();
    IAPManager::Instance().InitializePurchasing();
}

}  // namespace game
