#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "meta/shop/PurchaseReceipt.h"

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

// A payment the store refused, cancelled or could not make.
struct PurchaseFailure {
    std::string message;  // the text of id 351
    int32_t status = 0;
    std::string requestId;
};

// One of the bridge's events: handlers run in the order they subscribed. Subscribing and
// unsubscribing install a new list with a compare-and-exchange, so they are safe from any
// thread; an invocation walks the list it found.
template <class Payload>
class PurchaseEvent {
public:
    using Handler = std::function<void(const Payload&)>;
    using Token = int64_t;

    Token Add(Handler handler);  // subscribe
    void Remove(Token token);    // unsubscribe; an unknown token does nothing
    void Invoke(const Payload& payload) const;
    void Clear();
    size_t Count() const { return list_.load()->size(); }

private:
    using List = std::vector<std::pair<Token, Handler>>;
    template <class Change>
    void Install(Change change);

    std::atomic<std::shared_ptr<const List>> list_{std::make_shared<const List>()};
    std::atomic<Token> next_{1};
};

// The component on the object "PurchaseUtil" through which the store's purchase service talks
// to the game: each of its messages becomes a typed event. Only messages from the store's own
// sender are taken; the log names a message's kind, never its order or receipt.
class ZynPurchaseUtils : public engine::ComponentOf<ZynPurchaseUtils> {
public:
    void Awake() override;  // names the object "PurchaseUtil", keeps it across scenes, takes the store's messages

    static inline PurchaseEvent<std::vector<StoreProductInfo>> productListReceivedEvent;
    static inline PurchaseEvent<PurchaseOrder> purchaseSuccessfulEvent;
    static inline PurchaseEvent<PurchaseFailure> purchaseFailedEvent;
    static inline PurchaseEvent<std::string> purchaseCancelledEvent;  // never raised
    static inline PurchaseEvent<std::string> restoreCompleteEvent;
    static inline PurchaseEvent<std::string> requestNonConsumableProductStatusCompleteEvent;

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

    // Whether the receipt's signature verifies with the store's key.
    static bool VerifyReceipt(std::string_view receipt, std::string_view signatureBase64);

    static void ResetForTests();  // no subscribers, no key

private:
    static void Dispatch(std::string_view method, std::string_view text);
    static void onGetProductInfos(std::string_view message);
    static void onPayCallBack(std::string_view message);
    static void onRestoreProductsWithResult(std::string_view message);
    static void onRequestNonConsumableProductStatusWithResult(std::string_view message);
};

template <class Payload>
template <class Change>
void PurchaseEvent<Payload>::Install(Change change) {
    std::shared_ptr<const List> seen = list_.load();
    while (true) {
        auto next = std::make_shared<List>(*seen);
        change(*next);
        if (list_.compare_exchange_weak(seen, std::shared_ptr<const List>(std::move(next)))) {
            return;
        }
    }
}

template <class Payload>
typename PurchaseEvent<Payload>::Token PurchaseEvent<Payload>::Add(Handler handler) {
    const Token token = next_.fetch_add(1);
    Install([&](List& list) { list.emplace_back(token, handler); });
    return token;
}

template <class Payload>
void PurchaseEvent<Payload>::Remove(Token token) {
    Install([&](List& list) {
        std::erase_if(list, [token](const auto& entry) { return entry.first == token; });
    });
}

template <class Payload>
void PurchaseEvent<Payload>::Invoke(const Payload& payload) const {
    const std::shared_ptr<const List> walking = list_.load();
    for (const auto& entry : *walking) {
        entry.second(payload);
    }
}

template <class Payload>
void PurchaseEvent<Payload>::Clear() {
    list_.store(std::make_shared<const List>());
}

}  // namespace game
