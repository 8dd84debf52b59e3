#pragma once

#include "engine/device/PurchaseService.h"
#include "meta/shop/ZynPurchaseUtils.h"

// The purchase stand-in signs its receipts with a new key that the game's receipt check trusts,
// and the game listens to it, so that a test's purchases are answered and granted as in play.
inline engine::PurchaseService::KeyPair ListenToASignedStore() {
    engine::PurchaseService::KeyPair keys = engine::PurchaseService::MakeKeyPair();
    engine::PurchaseService::SetSigningKey(keys.privatePem);
    game::ZynPurchaseUtils::storePublicKeyPem = keys.publicPem;
    game::ZynPurchaseUtils::ListenToStore();
    return keys;
}
