/*
 * Turns text messages from the store's purchase service into typed events. HandleMessage checks
 * the sender, Dispatch picks a handler by method name, and the handler invokes one or more of the
 * static events that the class shares. Every reported success first passes CheckedOrder, so
 * subscribers get the order read from the signed receipt, not one built from the loose message
 * fields. The purchase ledger is only asked here, never written. ListenToStore, which Awake calls,
 * has to run before messages can arrive, and receipts are checked with storePublicKeyPem as it
 * stands at that moment.
 */
#include "meta/shop/ZynPurchaseUtils.h"


#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/device/PurchaseService.h"
#include "engine/scene/Debug.h"
#include "engine/scene/GameObject.h"
#include "foundation/Singleton.h"
#include "meta/shop/PurchaseLedger.h"
#include "meta/shop/PurchaseReceipt.h"
#include "tables/ConfigTables.h"
#include "ui/localisation/LanguageManager.h"

namespace game {

namespace {

using Json = nlohmann::json;

constexpr int32_t kFailureTextId = 351;

// Both views are copied into strings because a string and a string_view cannot be joined with +.
void PlatformLog(std::string_view prefix, std::string_view detail) {
    engine::Debug::Log(std::string(prefix) + std::string(detail));
}

// The length takes the place of the text in the log, so an entry shows that a message came without
// repeating its content.
std::string Size(std::string_view message) {
    return " (" + std::to_string(message.size()) + " characters)";
}

// A member that is not a JSON string reads as empty.
std::string Text(const Json& object, const char* key) {
    // A lookup with find copes with a missing key; operator[] on a const object requires the key
    // to be there.
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// "status" as a 32-bit JSON integer; anything else counts as 0.
int32_t Status(const Json& object) {
    const auto found = object.find("status");
    // A status sent as "100" or 100.0 also ends here. The resulting 0 is neither a failure nor a
    // success for onPayCallBack, so such a message raises no event.
    if (found == object.end() || !found->is_number_integer()) {
        return 0;
    }
    // The JSON parser keeps non-negative integers as unsigned, so those are compared before any
    // narrowing. A plain cast would wrap 4294967396 to 100, which counts as a success status; here
    // it becomes 0.
    if (found->is_number_unsigned()) {
        const auto value = found->get<uint64_t>();
        return value <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) ? static_cast<int32_t>(value) : 0;
    }
    // Parsed negative numbers take this path, and both bounds are checked before the cast.
    const auto value = found->get<int64_t>();
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return 0;
    }
    return static_cast<int32_t>(value);
}

// The set has gaps: 204, for example, is not in it. A status that is neither here nor in 100 to
// 103 makes onPayCallBack return without an event.
bool IsFailureStatus(int32_t status) {
    return (status >= 200 && status <= 203) || status == 205 || status == 206 || status == 400;
}

// Scans the whole product table on each call. The empty id is refused first, so a row without a
// product id cannot match it.
bool KnownProduct(std::string_view productId) {
    if (productId.empty()) {
        return false;
    }
    for (const ProductRow* row : Singleton<ConfigTables>::GetInstance().GetPropProductTableHolder().GetAll()) {
        if (row->GetProductId() == productId) {
            return true;
        }
    }
    return false;
}

// Looks the text up anew for each failure; the message is the same for every status, so
// subscribers tell failures apart by the status field.
void RaiseFailure(int32_t status, std::string requestId) {
    PurchaseFailure failure;
    failure.message = Singleton<LanguageManager>::GetInstance().GetText(kFailureTextId);
    failure.status = status;
    failure.requestId = std::move(requestId);
    ZynPurchaseUtils::purchaseFailedEvent.Invoke(failure);
}

// The order a signed receipt proves, when the store signed it, its product is on sale here and
// it was never granted; none otherwise, with the reason in the log (never the order itself).
std::optional<PurchaseOrder> CheckedOrder(std::string_view receipt, std::string_view signature) {
    // The signature comes first, so only text that verified is read as an order.
    if (!ZynPurchaseUtils::VerifyReceipt(receipt, signature)) {
        PlatformLog("purchase refused: ", "the receipt's signature does not verify");
        return std::nullopt;
    }
    std::optional<PurchaseOrder> order = PurchaseReceipt::ReadOrder(receipt);
    if (!order) {
        PlatformLog("purchase refused: ", "the receipt does not read");
        return std::nullopt;
    }
    // An order without an id could not be looked up in the ledger, so it is refused before that
    // question is asked.
    if (order->orderId.empty() || !KnownProduct(order->productId)) {
        PlatformLog("purchase refused: ", "no order or an unknown product");
        return std::nullopt;
    }
    // The same receipt can come again, in another pay message or in a restore. This stops it from
    // being reported once the ledger has the order as granted.
    if (PurchaseLedger::IsGranted(order->orderId)) {
        PlatformLog("purchase refused: ", "the order was granted before");
        return std::nullopt;
    }
    return order;
}

}  // namespace

void ZynPurchaseUtils::Awake() {
    gameObject()->name = std::string(engine::PurchaseService::kObjectName);
    engine::DontDestroyOnLoad(gameObject());
    ListenToStore();
}

void ZynPurchaseUtils::ListenToStore() {
    // HandleMessage is static, so the receiver depends on no particular component object.
    engine::PurchaseService::SetReceiver(&HandleMessage);
}

// A message that cannot be handled is logged and refused; it never reaches the store's caller.
void ZynPurchaseUtils::HandleMessage(std::string_view sender, std::string_view method, std::string_view text) {
    if (sender != engine::PurchaseService::kSender) {
        PlatformLog("PurchaseUtil: refused a message from another sender: ", method);
        return;
    }
    // Events run their subscribers inside this call, so an exception from a subscriber is caught
    // here too. It ends the message at that point: later subscribers, and later purchases of a
    // restore, are not reached.
    try {
        Dispatch(method, text);
    } catch (const std::exception& error) {
        engine::Debug::LogError("PurchaseUtil: refused a message " + std::string(method) + ": " + error.what());
    } catch (...) {
        engine::Debug::LogError("PurchaseUtil: refused a message " + std::string(method));
    }
}

// Names are compared exactly, including case; an unknown one is logged and has no other effect.
void ZynPurchaseUtils::Dispatch(std::string_view method, std::string_view text) {
    if (method == "onGetProductInfos") {
        onGetProductInfos(text);
    } else if (method == "onPayCallBack") {
        onPayCallBack(text);
    } else if (method == "onRestoreProductsWithResult") {
        onRestoreProductsWithResult(text);
    } else if (method == "onRequestNonConsumableProductStatusWithResult") {
        onRequestNonConsumableProductStatusWithResult(text);
    } else {
        PlatformLog("PurchaseUtil: no such method: ", method);
    }
}

// The whole list or nothing: one bad element drops the message.
void ZynPurchaseUtils::onGetProductInfos(std::string_view message) {
    PlatformLog("onGetProductInfos:", Size(message));
    if (message.empty()) {
        return;
    }
    // With the last argument false, bad JSON gives a discarded value instead of an exception.
    const Json json = Json::parse(message, nullptr, false);
    if (json.is_discarded()) {
        PlatformLog("onGetProductInfos: ", "the message is not JSON");
        return;
    }
    if (!json.is_array()) {
        return;
    }
    static constexpr const char* kKeys[] = {"productId", "type", "price", "price_amount_micros",
                                            "price_currency_code", "title", "description"};
    // Products gather in a local list and the event is raised once, after the last element passed.
    // An empty array therefore still raises it, with an empty list.
    std::vector<StoreProductInfo> products;
    for (const Json& element : json) {
        if (!element.is_object()) {
            PlatformLog("onGetProductInfos: ", "an element is not an object");
            return;
        }
        for (const char* key : kKeys) {
            // Only the presence of the key is required. A price sent as a number passes here and
            // then reads as empty through Text.
            if (!element.contains(key)) {
                PlatformLog("onGetProductInfos: an element lacks ", key);
                return;
            }
        }
        products.push_back(StoreProductInfo{Text(element, "productId"), Text(element, "type"), Text(element, "price"),
                                            Text(element, "price_amount_micros"),
                                            Text(element, "price_currency_code"), Text(element, "title"),
                                            Text(element, "description")});
    }
    productListReceivedEvent.Invoke(products);
}

void ZynPurchaseUtils::onPayCallBack(std::string_view message) {
    const Json json = Json::parse(message, nullptr, false);
    // A discarded parse result is not an object either, so this one test also covers text that is
    // not JSON.
    if (!json.is_object() || !json.contains("status")) {
        PlatformLog("onPayCallBack:", " a message that does not read");
        return;
    }
    const int32_t status = Status(json);
    PlatformLog("onPayCallBack:", " status " + std::to_string(status));
    const std::string requestId = Text(json, "requestId");
    if (IsFailureStatus(status)) {
        RaiseFailure(status, requestId);
        return;
    }
    // From here on only 100 to 103 continue, and even those are just a claim until the receipt
    // bears them out.
    if (status < 100 || status > 103) {
        return;
    }
    if (!json.contains("orderId") || !json.contains("productId")) {
        return;
    }
    auto order = CheckedOrder(Text(json, "receipt"), Text(json, "signature"));
    // The ids in the message must equal those in the signed receipt; otherwise a valid receipt for
    // one product could accompany a message about another. The null test has to stand first, since
    // the comparisons read the order.
    if (!order || order->orderId != Text(json, "orderId") || order->productId != Text(json, "productId")) {
        if (order) {
            // CheckedOrder has already logged its own reason when it returns none, so only a
            // mismatch is logged here.
            PlatformLog("purchase refused: ", "the message and its receipt differ");
        }
        // The failure keeps the status of the message, so subscribers can receive a failure whose
        // status lies in 100 to 103.
        RaiseFailure(status, requestId);
        return;
    }
    purchaseSuccessfulEvent.Invoke(*order);
}

// The text goes on as it came; each signed purchase in it is also reported as restored.
void ZynPurchaseUtils::onRestoreProductsWithResult(std::string_view message) {
    PlatformLog("gp_pay onRestoreProductsWithResult  msg received@@@@@@   json:", Size(message));
    const std::string text(message);
    // Raised before parsing, so subscribers get the text even if it is not JSON, and get it ahead
    // of the single purchases.
    restoreCompleteEvent.Invoke(text);
    const Json json = Json::parse(message, nullptr, false);
    if (!json.is_object() || !json.contains("purchases") || !json["purchases"].is_array()) {
        return;
    }
    for (const Json& purchase : json["purchases"]) {
        if (!purchase.is_object()) {
            // One bad element is skipped and the rest still count, unlike the product list, where
            // it drops the message.
            continue;
        }
        auto order = CheckedOrder(Text(purchase, "receipt"), Text(purchase, "signature"));
        if (order) {
            // Restored and new purchases share one event; this flag is what tells them apart.
            order->restored = true;
            order->requestId.clear();
            purchaseSuccessfulEvent.Invoke(*order);
        }
    }
}

void ZynPurchaseUtils::onRequestNonConsumableProductStatusWithResult(std::string_view message) {
    PlatformLog("gp_pay onRequestNonConsumableProductStatusWithResult  msg received@@@@@@   json:", Size(message));
    requestNonConsumableProductStatusCompleteEvent.Invoke(std::string(message));
}

void ZynPurchaseUtils::Init(std::string_view) {}
void ZynPurchaseUtils::initPurchase(std::string_view, std::string_view, std::string_view, std::string_view,
                                    std::string_view, std::string_view) {}
void ZynPurchaseUtils::requestProducts(std::string_view) {}
void ZynPurchaseUtils::buyProduct(std::string_view, std::string_view, std::string_view) {}
void ZynPurchaseUtils::remedyTransaction() {}
void ZynPurchaseUtils::requestNonConsumableProductStatusWithProductIDs(std::string_view) {}

void ZynPurchaseUtils::restoreCompletedTransactions(std::string_view text) {
    PlatformLog("restoreCompletedTransactions = ", text);
}

bool ZynPurchaseUtils::VerifyReceipt(std::string_view receipt, std::string_view signatureBase64) {
    return PurchaseReceipt::Verify(storePublicKeyPem, receipt, signatureBase64);
}

// The events are static and outlive every component, so subscribers would otherwise carry over
// from one test to the next. The receiver set by ListenToStore stays in place.
void ZynPurchaseUtils::ResetForTests() {
    productListReceivedEvent.Clear();
    purchaseSuccessfulEvent.Clear();
    purchaseFailedEvent.Clear();
    purchaseCancelledEvent.Clear();
    restoreCompleteEvent.Clear();
    requestNonConsumableProductStatusCompleteEvent.Clear();
    storePublicKeyPem.clear();
}

}  // namespace game
