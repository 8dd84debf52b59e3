/*
 * Sends store messages through the engine's purchase service and checks which events the static
 * purchase bridge raises for them. The fixture subscribes to the payment, product list and restore
 * events and keeps what arrives, so a test sends a message and then compares the recorded vectors.
 * Payment messages are mostly rows of a table run by one parameterized test; the tests after it
 * cover logging, throwing subscribers, senders, the store key, product lists and restores. The
 * bridge's events and key and the purchase ledger are static, so order ids and subscriptions
 * matter within a test. A separate test exercises the event type itself from several threads.
 */
#include "meta/shop/ZynPurchaseUtils.h"

#include <gtest/gtest.h>
#include <openssl/err.h>

#include <atomic>
#include <thread>

#include "ShopFixture.h"
#include "meta/shop/PurchaseLedger.h"

namespace shoptest {
namespace {

using game::PurchaseFailure;
using game::PurchaseOrder;
using game::StoreProductInfo;
using game::ZynPurchaseUtils;

class ZynPurchaseUtilsTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        // These subscribers are added before any test adds its own. As handlers run in the order
        // they were added, a test's throwing subscriber runs only after the event has been
        // recorded here.
        ZynPurchaseUtils::purchaseSuccessfulEvent.Add([this](const PurchaseOrder& order) { orders.push_back(order); });
        ZynPurchaseUtils::purchaseFailedEvent.Add([this](const PurchaseFailure& failure) { failures.push_back(failure); });
        ZynPurchaseUtils::productListReceivedEvent.Add(
            [this](const std::vector<StoreProductInfo>& list) { lists.push_back(list); });
        ZynPurchaseUtils::restoreCompleteEvent.Add([this](const std::string& text) { restores.push_back(text); });
    }
    // Sending and flushing belong together: the flush delivers the message, so the events have
    // been raised when this returns and the vectors can be checked on the next line.
    void Store(const std::string& method, const std::string& text) {
        engine::PurchaseService::Send(method, text);
        engine::PurchaseService::Flush();
    }

    // Copies in order of arrival; index 0 is the first event of the test.
    std::vector<PurchaseOrder> orders;
    std::vector<PurchaseFailure> failures;
    std::vector<std::vector<StoreProductInfo>> lists;
    std::vector<std::string> restores;
};

// A row holds a function instead of a finished text because the table is built before any fixture
// exists, while a signed message needs the fixture's private key. The function runs inside the
// test, so it may also prepare state there.
struct PayCase {
    const char* name;
    std::function<std::string(const std::string& key)> message;  // made with the store's private key
    // With both counts at 0 the message must be dropped without telling subscribers; with failures
    // at 1 the buyer's attempt has to be reported as failed.
    size_t successes;
    size_t failures;
};

class PayMessageTable : public ZynPurchaseUtilsTest, public ::testing::WithParamInterface<PayCase> {};

// The request id is fixed to r1, which the table test expects back in a successful order.
std::string Signed(const std::string& key, int32_t status, const std::string& order, const std::string& product) {
    return SignedPayment(key, status, order, product, "r1");
}

const char* const kShields = "com.pelmarin.shields6";

// A signed payment whose signature is replaced by the text given.
std::string WithSignature(const std::string& key, const std::string& signature) {
    // Only the signature changes; order, product, status and receipt remain those of a good
    // payment, so a refusal can come from nothing else. The texts used range from broken padding
    // such as "A===" to "AA==", which is proper Base64 but decodes to a single byte.
    auto json = nlohmann::json::parse(Signed(key, 100, "o1", kShields));
    json["signature"] = signature;
    return json.dump();
}

// The rows fall into three groups. Signed 100, 101 and 103 succeed; 200, 201, 206 and 400 fail
// without needing a signature; 104, 204 and 300 raise nothing. A status sent as text, or an
// unreadable message, also raises nothing, while a readable payment with a bad product, receipt or
// signature is a failure.
const PayCase kPayCases[] = {
    {"success", [](const std::string& k) { return Signed(k, 100, "o1", kShields); }, 1, 0},
    {"success103", [](const std::string& k) { return Signed(k, 103, "o1", kShields); }, 1, 0},
    {"restored", [](const std::string& k) { return Signed(k, 101, "o1", kShields); }, 1, 0},
    {"failure", [](const std::string&) { return std::string(R"({"status":200,"requestId":"r1"})"); }, 0, 1},
    {"cancel", [](const std::string&) { return std::string(R"({"status":201,"requestId":"r1"})"); }, 0, 1},
    {"failure206", [](const std::string&) { return std::string(R"({"status":206})"); }, 0, 1},
    {"failure400", [](const std::string&) { return std::string(R"({"status":400})"); }, 0, 1},
    {"pending", [](const std::string&) { return std::string(R"({"status":204,"requestId":"r1"})"); }, 0, 0},
    {"status104", [](const std::string& k) { return Signed(k, 104, "o1", kShields); }, 0, 0},
    {"status300", [](const std::string&) { return std::string(R"({"status":300})"); }, 0, 0},
    {"statusAsText", [](const std::string&) { return std::string(R"({"status":"100","orderId":"o","productId":"p"})"); }, 0, 0},
    {"statusTooLarge", [](const std::string&) { return std::string(R"({"status":4294967396})"); }, 0, 0},
    {"unknownProduct", [](const std::string& k) { return Signed(k, 100, "o1", "com.pelmarin.nothing"); }, 0, 1},
    {"replayedOrder",
     [](const std::string& k) {
         // Runs while the argument of Store is being built, so the ledger already knows o1 when
         // the message arrives. The payment is otherwise valid, which makes the repeated order id
         // the sole ground for the failure.
         game::PurchaseLedger::MarkGranted("o1");
         return Signed(k, 100, "o1", kShields);
     },
     0, 1},
    {"badSignature",
     [](const std::string& k) {
         auto json = nlohmann::json::parse(Signed(k, 100, "o1", kShields));
         // A second key pair signs the very same receipt. The signature is well formed, yet it
         // does not match the key the bridge checks against.
         const auto other = engine::PurchaseService::MakeKeyPair();
         json["signature"] = engine::PurchaseService::Sign(other.privatePem, json["receipt"].template get<std::string>()).value();
         return json.dump();
     },
     0, 1},
    {"noSignature",
     [](const std::string& k) {
         auto json = nlohmann::json::parse(Signed(k, 100, "o1", kShields));
         // Leaving the signature out counts as a failed purchase, unlike a missing order id
         // further down, which raises no event.
         json.erase("signature");
         return json.dump();
     },
     0, 1},
    {"receiptOfAnotherOrder",
     [](const std::string& k) {
         auto json = nlohmann::json::parse(Signed(k, 100, "o1", kShields));
         // Changed after signing, so the signature still fits the receipt. The failure shows that
         // a valid signature is not enough: the order id beside the receipt must agree with the
         // signed one.
         json["orderId"] = "o2";
         return json.dump();
     },
     0, 1},
    {"receiptOfAnotherProduct",
     [](const std::string& k) {
         auto json = nlohmann::json::parse(Signed(k, 100, "o1", kShields));
         // The same check for the product: a receipt signed for one product must not deliver
         // another.
         json["productId"] = "com.pelmarin.keys3";
         return json.dump();
     },
     0, 1},
    {"statusTooLargeWithASignedReceipt",
     [](const std::string& k) {
         // Unlike the earlier row with this status, the message carries a valid signed receipt.
         // Since 4294967396 is 4294967296 + 100, a status narrowed before its range is checked
         // would pass as 100 and raise a success.
         auto json = nlohmann::json::parse(Signed(k, 100, "o1", kShields));
         json["status"] = 4294967396ull;  // 100 once cut to 32 bits
         return json.dump();
     },
     0, 0},
    {"noOrderId",
     [](const std::string& k) {
         auto json = nlohmann::json::parse(Signed(k, 100, "o1", kShields));
         // Without an order id the message is treated as unreadable, so not even a failure is
         // raised, although status and signature are good.
         json.erase("orderId");
         return json.dump();
     },
     0, 0},
    {"signatureOfPaddingOnly", [](const std::string& k) { return WithSignature(k, "===="); }, 0, 1},
    {"signatureOfOneEquals", [](const std::string& k) { return WithSignature(k, "="); }, 0, 1},
    {"signatureOfThreePads", [](const std::string& k) { return WithSignature(k, "A==="); }, 0, 1},
    {"signatureOfEightPads", [](const std::string& k) { return WithSignature(k, "========"); }, 0, 1},
    {"signatureOfOneByte", [](const std::string& k) { return WithSignature(k, "AA=="); }, 0, 1},
    {"signatureNotBase64", [](const std::string& k) { return WithSignature(k, "!!!!"); }, 0, 1},
    {"malformedJson", [](const std::string&) { return std::string(R"({"status":100,)"); }, 0, 0},
    {"notAnObject", [](const std::string&) { return std::string("[100]"); }, 0, 0},
    {"empty", [](const std::string&) { return std::string(); }, 0, 0},
};

TEST_P(PayMessageTable, RaisesTheEventOfItsCase) {
    const PayCase& c = GetParam();
    // The message is built first, with the key of this fixture, and only then sent; any ledger
    // entry made by the row is in place by that time.
    Store("onPayCallBack", c.message(keys.privatePem));
    EXPECT_EQ(orders.size(), c.successes);
    EXPECT_EQ(failures.size(), c.failures);
    // The peek leaves OpenSSL's per-thread error queue as it is and returns 0 only when the queue
    // is empty, so rows with undecodable signatures prove that their errors were cleared.
    EXPECT_EQ(ERR_peek_error(), 0u);  // nothing left for the next TLS call to trip over
    // One text serves all reasons, a cancel as well as a forged receipt. The loop does nothing for
    // rows without failures.
    for (const PurchaseFailure& failure : failures) {
        EXPECT_EQ(failure.message, "Purchase failed. Please try again.");
    }
    // The successful rows share order, product and request id, so one set of checks fits them.
    // Even status 101 must leave the restored flag false here; it is set for purchases that come
    // in a restore message.
    if (!orders.empty()) {
        EXPECT_EQ(orders[0].orderId, "o1");
        EXPECT_EQ(orders[0].productId, kShields);
        EXPECT_EQ(orders[0].requestId, "r1");
        EXPECT_FALSE(orders[0].restored);
    }
}

// The row's name becomes part of the test's name, so names in the table must be unique and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Messages, PayMessageTable, ::testing::ValuesIn(kPayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZynPurchaseUtilsTest, TheLogNamesTheMessageButNeverItsOrderOrReceipt) {
    Store("onPayCallBack", SignedPayment(100, "GPA.secret-77", kShields));
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_TRUE(log.Contains("onPayCallBack: status 100"));
    EXPECT_FALSE(log.Contains("GPA.secret-77"));
    // The closing quote makes this look for the JSON key of the raw message; a log line that
    // merely uses the word would still pass.
    EXPECT_FALSE(log.Contains("signature\""));
}

// A restore carrying such signatures is refused purchase by purchase, and a subscriber that
// fails is logged: no message ever ends the process.
TEST_F(ZynPurchaseUtilsTest, NoMessageEndsTheProcess) {
    nlohmann::json restore;
    // Five purchases share one message, so a decoder that threw on the first would also lose the
    // others and the restore event.
    for (const char* signature : {"=", "==", "====", "A===", "========"}) {
        auto purchase = nlohmann::json::parse(SignedPayment(101, "o1", kShields));
        purchase["signature"] = signature;
        restore["purchases"].push_back(purchase);
    }
    Store("onRestoreProductsWithResult", restore.dump());
    EXPECT_TRUE(orders.empty());
    // The restore text is passed on once per message, even when none of its purchases is accepted.
    EXPECT_EQ(restores.size(), 1u);

    // An exception derived from std::exception: its text must end up in the log line after the
    // method name.
    ZynPurchaseUtils::purchaseSuccessfulEvent.Add([](const PurchaseOrder&) { throw std::runtime_error("page fault"); });
    // A thrown int has no what() and is not caught by a handler for std::exception, so the bridge
    // needs a catch-all as well; its log line is checked without a reason.
    ZynPurchaseUtils::productListReceivedEvent.Add([](const std::vector<StoreProductInfo>&) { throw 7; });
    EXPECT_NO_THROW(Store("onPayCallBack", SignedPayment(100, "o2", kShields)));
    EXPECT_NO_THROW(Store("onGetProductInfos", "[]"));
    // The order o2 was recorded by the fixture's subscriber before the later one threw.
    EXPECT_EQ(orders.size(), 1u);
    EXPECT_TRUE(log.Contains("PurchaseUtil: refused a message onPayCallBack: page fault"));
    EXPECT_TRUE(log.Contains("PurchaseUtil: refused a message onGetProductInfos"));
}

TEST_F(ZynPurchaseUtilsTest, MessagesFromAnyOtherSenderAreRefused) {
    // Calls the handler directly because Store offers no choice of sender. The payment is validly
    // signed, so the sender's name alone decides.
    ZynPurchaseUtils::HandleMessage("SomeSdk", "onPayCallBack", SignedPayment(100, "o1", kShields));
    ZynPurchaseUtils::HandleMessage("SomeSdk", "onRestoreProductsWithResult", "x");
    EXPECT_TRUE(orders.empty());
    EXPECT_TRUE(restores.empty());
    EXPECT_TRUE(log.Contains("refused a message from another sender"));
}

TEST_F(ZynPurchaseUtilsTest, WithoutTheStoresKeyNoPurchaseIsTaken) {
    // The PEM markers are right but the body is no key, so OpenSSL fails while reading it; those
    // errors must not stay in its queue either.
    ZynPurchaseUtils::storePublicKeyPem = "-----BEGIN PUBLIC KEY-----\nnot a key\n-----END PUBLIC KEY-----\n";
    Store("onPayCallBack", SignedPayment(100, "o0", kShields));
    EXPECT_EQ(ERR_peek_error(), 0u);
    ZynPurchaseUtils::storePublicKeyPem.clear();
    // A different order id than before, so that this failure cannot be put down to a repeated
    // order.
    Store("onPayCallBack", SignedPayment(100, "o1", kShields));
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(failures.size(), 2u);
}

TEST_F(ZynPurchaseUtilsTest, ProductListsArriveWholeOrNotAtAll) {
    const std::string full =
        R"({"productId":"a","type":"inapp","price":"$1","price_amount_micros":1000000,)"
        R"("price_currency_code":"USD","title":"A","description":"d","extra":1})";
    Store("onGetProductInfos", "[]");
    Store("onGetProductInfos", "");
    Store("onGetProductInfos", "{}");
    Store("onGetProductInfos", "[" + full + "]");
    // The second product has no description. That drops the complete list, including the good
    // product before it.
    Store("onGetProductInfos", "[" + full + R"(,{"productId":"b","type":"","price":"","price_amount_micros":"",)"
                                            R"("price_currency_code":"","title":""}])");
    Store("onGetProductInfos", "[1]");
    Store("onGetProductInfos", "[{");
    // Of the seven messages only "[]" and the list with the single full product count. An empty
    // array is a valid list, whereas an empty text, an object, a non-object element and cut-off
    // JSON raise nothing.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists[0].empty());
    ASSERT_EQ(lists[1].size(), 1u);
    EXPECT_EQ(lists[1][0].productId, "a");
    EXPECT_EQ(lists[1][0].price, "$1");
    EXPECT_EQ(lists[1][0].priceAmountMicros, "");  // a number, not a text
    EXPECT_EQ(lists[1][0].description, "d");
}

TEST_F(ZynPurchaseUtilsTest, TheStoresOwnProductListReachesSubscribers) {
    engine::PurchaseService::SetProducts({{"com.pelmarin.keys3", "inapp", "$0.99", "990000", "USD", "3 keys", "keys"}});
    // Takes the route through the service's own product request. Two ids are asked for, and the
    // one the store does not offer is simply left out of the answer.
    ASSERT_TRUE(engine::PurchaseService::RequestProducts({"com.pelmarin.keys3", "com.pelmarin.none"}));
    engine::PurchaseService::Flush();
    ASSERT_EQ(lists.size(), 1u);
    ASSERT_EQ(lists[0].size(), 1u);
    EXPECT_EQ(lists[0][0].priceAmountMicros, "990000");
    EXPECT_EQ(lists[0][0].title, "3 keys");
}

TEST_F(ZynPurchaseUtilsTest, RestoreTextsPassUnchangedAndTheirSignedPurchasesComeAsRestored) {
    std::vector<std::string> statuses;
    ZynPurchaseUtils::requestNonConsumableProductStatusCompleteEvent.Add(
        [&](const std::string& text) { statuses.push_back(text); });
    Store("onRequestNonConsumableProductStatusWithResult", "{\"owned\":[1]}");
    Store("onNoSuchMethod", "{\"owned\":[2]}");  // a method the bridge does not have raises nothing
    EXPECT_EQ(statuses, std::vector<std::string>{"{\"owned\":[1]}"});
    Store("onRestoreProductsWithResult", "");
    Store("onRestoreProductsWithResult", "anything at all");
    // Only the receipt and signature go into the restore entries, so the order's fields have to be
    // read from the signed receipt.
    const auto payment = nlohmann::json::parse(SignedPayment(100, "o9", "com.pelmarin.basketball"));
    nlohmann::json forged = {{"receipt", payment["receipt"]}, {"signature", "AAAA"}};
    // The nested braces build an object whose "purchases" is an array of two objects: the good
    // pair first, then the same receipt with a signature that does not fit.
    nlohmann::json restore = {
        {"purchases", {{{"receipt", payment["receipt"]}, {"signature", payment["signature"]}}, forged}}};
    Store("onRestoreProductsWithResult", restore.dump());
    ASSERT_EQ(restores.size(), 3u);
    EXPECT_EQ(restores[0], "");
    EXPECT_EQ(restores[1], "anything at all");
    // Three restore texts passed, including two that are not JSON, but just one purchase was
    // properly signed. Its request id is empty because a restore entry carries none.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].orderId, "o9");
    EXPECT_TRUE(orders[0].restored);
    EXPECT_TRUE(orders[0].requestId.empty());
}

TEST(PurchaseEvent, SubscriptionsFromManyThreadsAreAllKeptAndRunInOrder) {
    game::PurchaseEvent<std::string> event;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 50; ++i) {
                // Each round adds two handlers and removes the first by its handle; if a removal
                // were lost or hit the wrong handler, this one would run and fail the test.
                const auto dropped = event.Add([](const std::string&) { ADD_FAILURE() << "removed"; });
                event.Add([&calls](const std::string&) { ++calls; });
                event.Remove(dropped);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // 4 threads times 50 rounds leave one handler each, hence 200. Counting and invoking wait for
    // the joins, so no subscription is still under way.
    EXPECT_EQ(event.Count(), 200u);
    event.Invoke("x");
    EXPECT_EQ(calls, 200);

    std::vector<int> order;
    game::PurchaseEvent<int> ordered;
    ordered.Add([&order](const int&) { order.push_back(1); });
    const auto second = ordered.Add([&order](const int&) { order.push_back(2); });
    ordered.Add([&order](const int&) { order.push_back(3); });
    ordered.Remove(second);
    // Removing a handle that is not subscribed must change nothing; handlers 1 and 3 still run, in
    // the order they were added.
    ordered.Remove(99);
    ordered.Invoke(0);
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST_F(ZynPurchaseUtilsTest, TheBridgeNamesItsObjectAndTheOutgoingCallsSendNothing) {
    // Created under another name on purpose of the check: adding the component is what renames the
    // object.
    auto* go = engine::GameObject::Create("bridge");
    go->AddComponent<ZynPurchaseUtils>();
    EXPECT_EQ(go->name, "PurchaseUtil");
    ZynPurchaseUtils::buyProduct("a", "b", "c");
    ZynPurchaseUtils::requestProducts("x");
    ZynPurchaseUtils::restoreCompletedTransactions("all");
    EXPECT_TRUE(log.Contains("restoreCompletedTransactions = all"));
    // Checked on both sides of a flush: nothing was requested, and nothing was waiting to be sent
    // either.
    EXPECT_TRUE(engine::PurchaseService::Requests().empty());
    engine::PurchaseService::Flush();
    EXPECT_TRUE(engine::PurchaseService::Sent().empty());
}

}  // namespace
}  // namespace shoptest
