#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"
#include "engine/scene/Component.h"

namespace game {

// One store product as the store lists it; the texts are kept as they came.
struct StoreProductInfo {
    std::string productId;
    std::string type;
    std::string price;
    std::string priceAmountMicros;
    std::string priceCurrencyCode;
    std::string title;
    std::string description;
};

// A purchase the bridge has checked: its receipt is signed by the store, its product is in the
// product table and its order was never granted.
struct PurchaseOrder {
    std::string orderId;
    std::string productId;
    bool restored = false;  // from a restore (or a buy of something already owned)
    std::string requestId;  // the request that asked; empty for a restore
};

// A payment the store refused, cancelled or could not make.
struct PurchaseFailure {
    std::string message;  // the text of id 351
    int32_t status = 0;
    std::string requestId;
};

// The component on the object "PurchaseUtil" through which the store's purchase service talks
// to the game: each of its messages becomes a typed event. Only messages from the store's own
// sender are taken; the log names a message's kind, never its order or receipt.
class ZynPurchaseUtils : public engine::ComponentOf<ZynPurchaseUtils> {
public:
    void Awake() override;  // names the object "PurchaseUtil", keeps it across scenes, takes the store's messages

    static inline engine::Event<const std::vector<StoreProductInfo>&> productListReceivedEvent;
    static inline engine::Event<const PurchaseOrder&> purchaseSuccessfulEvent;
    static inline engine::Event<const PurchaseFailure&> purchaseFailedEvent;
    static inline engine::Event<const std::string&> purchaseCancelledEvent;  // never raised
    static inline engine::Event<const std::string&> restoreCompleteEvent;
    static inline engine::Event<const std::string&> requestNonConsumableProductStatusCompleteEvent;

    // The store's public key (PEM) that receipts are checked with; a setting of the build.
    static inline std::string storePublicKeyPem;

    // A message for the object "PurchaseUtil": refused unless the sender is the store.
    static void HandleMessage(std::string_view sender, std::string_view method, std::string_view text);
    static void ListenToStore();  // the store's messages reach HandleMessage

    // Outgoing operations: they send nothing; purchases go through IAPManager.
    static void Init(std::string_view text);
    static void initPurchase(std::string_view a, std::string_view b, std::string_view c, std::string_view d,
                             std::string_view e, std::string_view f);
    static void requestProducts(std::string_view text);
    static void buyProduct(std::string_view a, std::string_view b, std::string_view c);
    static void remedyTransaction();
    static void requestNonConsumableProductStatusWithProductIDs(std::string_view text);
    static void restoreCompletedTransactions(std::string_view text);

    // Whether the receipt's signature verifies with the store's key (OpenSSL).
    static bool VerifyReceipt(std::string_view receipt, std::string_view signatureBase64);

    static void ResetForTests();  // no subscribers, no key

private:
    static void onGetProductInfos(std::string_view message);
    static void onPayCallBack(std::string_view message);
    static void onRestoreProductsWithResult(std::string_view message);
    static void onRequestNonConsumableProductStatusWithResult(std::string_view message);
};

}  // namespace game
