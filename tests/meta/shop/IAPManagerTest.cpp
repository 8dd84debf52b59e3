/*
 * Takes purchases through the manager and the headless store: a request goes out, a signed answer
 * comes back, the goods are granted and the page that asked is called. Answers arrive only when
 * the store is flushed or the engine steps, so most tests buy, flush and then compare counts and
 * callbacks. A request id ties an answer to its request, and the ledger remembers granted orders
 * so that a repeat gives nothing. Other tests cover restores, refused messages, immediate failures
 * and answers that carry a product name alone.
 */
#include "meta/shop/IAPManager.h"

#include <gtest/gtest.h>

#include <set>

#include "ShopFixture.h"
#include "engine/store/MemoryStore.h"
#include "foundation/Singleton.h"
#include "meta/shop/PurchaseLedger.h"
#include "persistence/EncodeConfig.h"
#include "platform/PlayerProfiler.h"
#include "tables/ConfigTables.h"
#include "support/WriteCountingStore.h"

namespace shoptest {
namespace {

using game::IAPManager;
using game::ProductRow;
using game::PropUtil;
using Answer = engine::PurchaseService::Answer;

class IAPManagerTest : public ShopFixture {
protected:
    // Collects what one buyer's callbacks received. They hold it by reference and may run at a
    // later flush, so it must outlive the request.
    struct Outcome {
        std::vector<int32_t> rows;       // the product numbers the success callback got
        std::vector<int32_t> responses;  // what the failure callback got
    };
    // A null row is recorded as -1, which keeps a success call without a row apart from no call at
    // all.
    void Buy(int32_t number, Outcome& outcome) {
        IAPManager::PurchaseProduct(
            IAPManager::getProductInfo(number),
            [&outcome](const ProductRow* row) { outcome.rows.push_back(row == nullptr ? -1 : row->GetId()); },
            [&outcome](int32_t response) { outcome.responses.push_back(response); });
    }
    // Delivers a raw payment message as if the store had sent it, with no purchase started by the
    // game, and flushes so that it is handled before the next line of the test.
    static void Store(const std::string& message) {
        engine::PurchaseService::Send("onPayCallBack", message);
        engine::PurchaseService::Flush();
    }
    // Reads the request id from the newest message sent to the store. At least one must have been
    // sent, because back() on an empty list is undefined.
    static std::string LastRequestId() {
        const auto& sent = engine::PurchaseService::Sent();
        return nlohmann::json::parse(sent.back().text)["requestId"].get<std::string>();
    }
};

TEST_F(IAPManagerTest, TheProductMapAgreesWithTheProductSheetBothWays) {
    const auto& ids = IAPManager::ProductIds();
    EXPECT_EQ(ids.size(), 38u);
    std::set<int32_t> mapped;
    for (const auto& [number, id] : ids) {
        EXPECT_EQ(IAPManager::GetProductID(number), id);
        EXPECT_EQ(IAPManager::GetProductNumber(id), number) << id;
        const ProductRow* row = IAPManager::getProductInfo(number);
        ASSERT_NE(row, nullptr) << number;
        EXPECT_EQ(row->GetProductId(), id) << number;
        mapped.insert(number);
    }
    for (const ProductRow* row : game::Singleton<game::ConfigTables>::GetInstance().GetPropProductTableHolder().GetAll()) {
        // Compares two yes-or-no answers, so it fails both for a row with a store product that the
        // map lacks and for a mapped row without one.
        EXPECT_EQ(mapped.contains(row->GetId()), !row->GetProductId().empty()) << row->GetId();
    }
    for (int32_t none : {0, 12, 15, 1025}) {
        EXPECT_EQ(IAPManager::GetProductID(none), "") << none;
    }
    EXPECT_EQ(IAPManager::GetProductNumber(""), 0);
    // The lookup is case-sensitive. A name it does not find gives 0, and the loop above shows that
    // 0 is no product's number.
    EXPECT_EQ(IAPManager::GetProductNumber("com.pelmarin.SHIELDS6"), 0);
    EXPECT_EQ(IAPManager::GetProductNumber("com.pelmarin.palypack"), 1026);
}

TEST_F(IAPManagerTest, ABoughtProductIsGrantedOnceAndReachesThePageThatAsked) {
    Listen(game::LocalMessageType::CC_PROP_REFRESH);
    const int32_t shields = PropUtil::Get_Shield();
    Outcome outcome;
    Buy(3, outcome);
    EXPECT_TRUE(outcome.rows.empty());  // the store answers on a later frame
    engine::Engine::Step(0.02f);
    EXPECT_EQ(outcome.rows, std::vector<int32_t>{3});
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 6);

    // The same message again, as a replay would send it: nothing more.
    const auto message = engine::PurchaseService::Sent().back();
    engine::PurchaseService::Send(message.method, message.text);
    engine::PurchaseService::Flush();
    // The order is already granted, so the count stays at one pack of 6 and the page is not called
    // a second time.
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 6);
    EXPECT_EQ(outcome.rows.size(), 1u);
}

// The first purchase stays open while the second is bought and answered. With one shared callback
// slot, the late answer for product 3 would reach the page that bought product 6.
TEST_F(IAPManagerTest, ALateAnswerGoesToItsOwnRequestNotToTheLatestPage) {
    // Applies to the next purchase only, so the one for product 6 below is answered as usual.
    engine::PurchaseService::ScriptNext(Answer::Pending);
    Outcome first;
    Outcome second;
    Buy(3, first);
    engine::PurchaseService::Flush();
    const std::string pending = LastRequestId();
    Buy(6, second);
    engine::PurchaseService::Flush();
    EXPECT_TRUE(first.rows.empty());
    EXPECT_EQ(second.rows, std::vector<int32_t>{6});

    ASSERT_TRUE(engine::PurchaseService::CompletePending(pending));
    engine::PurchaseService::Flush();
    EXPECT_EQ(first.rows, std::vector<int32_t>{3});
    EXPECT_EQ(second.rows, std::vector<int32_t>{6});
    EXPECT_TRUE(first.responses.empty());
}

// A signed order of another product that carries a waiting request's id is granted as the
// order it is, but the page that asked hears only of its own product.
TEST_F(IAPManagerTest, ARequestIsCalledBackOnlyForItsOwnProduct) {
    engine::PurchaseService::ScriptNext(Answer::Pending);
    Outcome asked;
    Buy(22, asked);
    engine::PurchaseService::Flush();
    const std::string pending = LastRequestId();
    const int32_t diamonds = PropUtil::Get_Diamond();
    const int32_t shields = PropUtil::Get_Shield();
    Store(SignedPayment(100, "other-order", std::string(IAPManager::Product_ID_6_Shields), pending));
    EXPECT_TRUE(asked.rows.empty());
    // The foreign order is no failure of the waiting request either. That request has to stay
    // open, or its own order, completed below, would find nobody to call.
    EXPECT_TRUE(asked.responses.empty());
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 6);
    EXPECT_EQ(PropUtil::Get_Diamond(), diamonds);

    ASSERT_TRUE(engine::PurchaseService::CompletePending(pending));
    engine::PurchaseService::Flush();
    EXPECT_EQ(asked.rows, std::vector<int32_t>{22});
    // Column 5 of row 22 holds the diamonds that the product gives.
    EXPECT_EQ(PropUtil::Get_Diamond(), diamonds + IAPManager::getProductInfo(22)->GetCol5());
}

// Forged, replayed and malformed payment messages are refused without a single write to the store.
TEST_F(IAPManagerTest, RefusedPaymentMessagesLeaveTheStoreUntouched) {
    // Installed before the good purchase, so that the order's ledger entry lies in this store and
    // the replay below is recognised.
    auto counting = std::make_shared<WriteCountingStore>();
    engine::PlayerPrefs::SetBackend(counting);
    Outcome bought;
    Buy(3, bought);
    engine::PurchaseService::Flush();
    ASSERT_EQ(bought.rows, std::vector<int32_t>{3});
    // The message the manager has just accepted: its signature is good, so only the repeated order
    // can be the reason for refusing it.
    const std::string replay = engine::PurchaseService::Sent().back().text;
    const std::string shields(IAPManager::Product_ID_6_Shields);
    // Swaps the signature in a message that is otherwise well formed, so that a refusal can come
    // from the signature alone.
    const auto withSignature = [&](const std::string& signature) {
        auto json = nlohmann::json::parse(SignedPayment(100, "fresh", shields));
        json["signature"] = signature;
        return json.dump();
    };
    // A signature from this pair is genuine in form but made with a key the manager does not
    // accept.
    const auto other = engine::PurchaseService::MakeKeyPair();
    // The altered messages use the order id "fresh", which has not been granted, so they cannot be
    // turned away merely as replays.
    const struct {
        const char* what;
        std::string message;
    } cases[] = {
        {"a replayed order", replay},
        {"a signature of padding alone", withSignature("====")},
        {"a signature of one pad", withSignature("=")},
        {"a signature of another key", shoptest::SignedPayment(other.privatePem, 100, "fresh", shields)},
        {"an unknown product", SignedPayment(100, "fresh", "com.pelmarin.nothing")},
        {"a message that does not read", R"({"status":100,"orderId":)"},
    };
    // Taken after the good purchase, which writes to the store itself. The baseline is not moved
    // between cases, so a single write also fails the cases after it, and the first one reported
    // is the culprit.
    const int writes = counting->writes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Store(c.message);
        EXPECT_EQ(counting->writes, writes);
    }
    EXPECT_EQ(bought.rows.size(), 1u);
}

TEST_F(IAPManagerTest, CancelAndFailureReachTheFailureCallbackAndGrantNothing) {
    const int32_t keys = PropUtil::Get_YaoShi();
    // The status reaches the page unchanged: 201 for a cancel and 200 for a failure. Each round
    // has its own Outcome, so exactly one response is expected in it.
    for (auto [answer, status] : {std::pair{Answer::Cancel, 201}, std::pair{Answer::Failure, 200}}) {
        engine::PurchaseService::ScriptNext(answer);
        Outcome outcome;
        Buy(6, outcome);
        engine::PurchaseService::Flush();
        EXPECT_TRUE(outcome.rows.empty());
        EXPECT_EQ(outcome.responses, std::vector<int32_t>{status});
    }
    EXPECT_EQ(PropUtil::Get_YaoShi(), keys);
}

TEST_F(IAPManagerTest, APurchaseTheStoreCannotTakeFailsAtOnce) {
    engine::PurchaseService::SetAvailable(false);
    Outcome outcome;
    Buy(3, outcome);
    // Read without a flush: the failure callback runs inside PurchaseProduct, not on a later
    // frame.
    EXPECT_EQ(outcome.responses, std::vector<int32_t>{IAPManager::kFailedAtOnce});
    Outcome absent;
    // A null row counts as a failed purchase too. The success callback may be null, and the
    // failure goes into the same list as the next call's, which makes the 2 expected below.
    IAPManager::PurchaseProduct(nullptr, nullptr, [&absent](int32_t r) { absent.responses.push_back(r); });
    Buy(12, absent);  // a row without a store product
    EXPECT_EQ(absent.responses.size(), 2u);
    engine::PurchaseService::Flush();
    // The flush shows that nothing was queued: neither the closed store nor the bad rows led to a
    // message.
    EXPECT_TRUE(engine::PurchaseService::Sent().empty());
}

TEST_F(IAPManagerTest, ARestoreGrantsPermanentGoodsAgainButNeverConsumables) {
    Outcome outcome;
    Buy(102, outcome);  // the basketball: owned for good
    engine::PurchaseService::Flush();
    ASSERT_TRUE(PropUtil::HasBall(102));

    // A new install: an empty store, the store still knows the purchase.
    store = std::make_shared<engine::MemoryStore>();
    engine::PlayerPrefs::SetBackend(store);
    // Makes PropUtil forget what it held from the old store. Otherwise the ball could still seem
    // owned and the restore would prove nothing.
    PropUtil::ResetForTests();
    ASSERT_FALSE(PropUtil::HasBall(102));
    // Read after the reset, so it is the new install's count and not the old one.
    const int32_t shields = PropUtil::Get_Shield();
    // Both callbacks may be null, and the goods are granted all the same.
    IAPManager::RestoreProductPurchases(nullptr, nullptr);
    engine::PurchaseService::Flush();
    EXPECT_TRUE(PropUtil::HasBall(102));

    // A consumable among the restored purchases is not granted.
    const auto payment = nlohmann::json::parse(SignedPayment(100, "c1", "com.pelmarin.shields6"));
    // Receipt and signature come from a properly signed payment, so the refusal rests on the kind
    // of product and not on a bad signature.
    nlohmann::json restore = {{"purchases", {{{"receipt", payment["receipt"]}, {"signature", payment["signature"]}}}}};
    engine::PurchaseService::Send("onRestoreProductsWithResult", restore.dump());
    engine::PurchaseService::Flush();
    EXPECT_EQ(PropUtil::Get_Shield(), shields);
    // The refused order is not entered in the ledger as granted.
    EXPECT_FALSE(game::PurchaseLedger::IsGranted("c1"));
}

// The pages that show balls hear of the infinite balls once they are stored, whatever form the
// purchase came in; the restore's caller hears of each restored good.
TEST_F(IAPManagerTest, InfiniteBallsAreAnnouncedAndARestoreReachesItsCaller) {
    Listen(game::LocalMessageType::CC_LIVE_PURCHASE);
    bool storedWhenHeard = false;
    // Looks at the premium state at the moment of the message. A check after the flush could not
    // tell whether the state was stored before or after the announcement.
    recorder.onEvent = [&storedWhenHeard](const game::EventMessage&) {
        storedWhenHeard = game::PlayerProfiler::HavePurchasedPremium();
    };
    Outcome outcome;
    Buy(14, outcome);
    engine::PurchaseService::Flush();
    EXPECT_EQ(outcome.rows, std::vector<int32_t>{14});
    const std::vector<std::pair<int32_t, int32_t>> once{{13, -1}};
    EXPECT_EQ(recorder.heard, once);
    EXPECT_TRUE(storedWhenHeard);

    recorder.heard.clear();
    Buy(3, outcome);  // shields: no ball announcement
    engine::PurchaseService::Flush();
    EXPECT_TRUE(recorder.heard.empty());

    // A new install: an empty store, the store still knows the purchases.
    store = std::make_shared<engine::MemoryStore>();
    engine::PlayerPrefs::SetBackend(store);
    PropUtil::ResetForTests();
    // The premium state is reset apart from PropUtil. Left over from before, it could hide a
    // restore that failed to store it.
    game::PlayerProfiler::ResetForTests();
    Outcome restored;
    IAPManager::RestoreProductPurchases(
        [&restored](const ProductRow* row) { restored.rows.push_back(row == nullptr ? -1 : row->GetId()); },
        [&restored](int32_t response) { restored.responses.push_back(response); });
    engine::PurchaseService::Flush();
    EXPECT_EQ(restored.rows, std::vector<int32_t>{14});  // the shields were used up
    EXPECT_TRUE(restored.responses.empty());
    // A restored purchase is announced exactly once, just like a bought one.
    EXPECT_EQ(recorder.heard, once);
}

TEST_F(IAPManagerTest, ThePlayPackageGrantsItsRowsAndStartsItsWindow) {
    // Starts at 1 so that the 0 expected below shows that the package changed it.
    PropUtil::Set_Unlimited_Revive(1);
    const int32_t diamonds = PropUtil::Get_Diamond();
    Outcome outcome;
    Buy(1026, outcome);
    engine::PurchaseService::Flush();
    EXPECT_EQ(outcome.rows, std::vector<int32_t>{1026});
    EXPECT_EQ(PropUtil::Get_Diamond(), diamonds + 100);  // the package's gift row
    EXPECT_EQ(PropUtil::Unlimited_Revive(), 0);
    const auto record = game::PlayPackageDataModule::Read();
    ASSERT_TRUE(record.has_value());
    EXPECT_TRUE(record->isActive);
    EXPECT_EQ(record->buyTime, "2026-03-10 12:00:00");
    // The package also sets the last record time, to the same moment as the buy time, so its
    // window starts from the purchase.
    EXPECT_EQ(game::EncodeConfig::GetConfigUnecode(game::EncodeConfig::Key::KEY_LAST_RECORD_TIME, ""),
              "2026-03-10 12:00:00");
    EXPECT_TRUE(game::PlayerProfiler::HavePurchasedPremium());
}

TEST_F(IAPManagerTest, TheInfiniteBallsMakeThePlayerPremiumAndFillTheLives) {
    int32_t added = 0;
    // Replaces the service that adds balls with a counter. It holds a local by reference, so the
    // purchase has to be flushed before the test ends.
    IAPManager::services.AddBalls = [&added](int32_t count) { added += count; };
    Outcome outcome;
    Buy(14, outcome);
    engine::PurchaseService::Flush();
    EXPECT_EQ(outcome.rows, std::vector<int32_t>{14});
    EXPECT_TRUE(game::PlayerProfiler::HavePurchasedPermanentPremium());
    // The sum over all calls has to equal the starting lives, however many calls it takes.
    EXPECT_EQ(added, game::LivesManager::StartingLives());
}

TEST_F(IAPManagerTest, AFailingPageCallbackIsLoggedAndTheGrantStands) {
    const int32_t shields = PropUtil::Get_Shield();
    // The exception must be caught inside the manager, or it would escape through Flush. The goods
    // are granted even though the page fails, and the log gets the exception's text after the
    // callback's name.
    IAPManager::PurchaseProduct(IAPManager::getProductInfo(3), [](const ProductRow*) { throw std::runtime_error("page"); },
                                nullptr);
    engine::PurchaseService::Flush();
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 6);
    EXPECT_TRUE(log.Contains("IAPManager success callback: page"));
}

// A store answer by product name alone: the product is granted once, the success slot gets
// its row and the infinite balls are announced; an unknown name grants and calls nothing.
TEST_F(IAPManagerTest, AProductReportedByNameIsGrantedOnceAndAnnounced) {
    Listen(game::LocalMessageType::CC_LIVE_PURCHASE);
    std::vector<int32_t> slot;
    // An answer by name carries no request id to look up a page with, so the row goes to this
    // shared slot.
    IAPManager::OnSuccessResult = [&slot](const ProductRow* row) { slot.push_back(row == nullptr ? -1 : row->GetId()); };
    const int32_t shields = PropUtil::Get_Shield();
    // Called directly and not through the store, so the results can be read without a flush.
    IAPManager::Instance().OnProductPurchased(IAPManager::Product_ID_6_Shields);
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 6);
    EXPECT_EQ(slot, std::vector<int32_t>{3});
    EXPECT_TRUE(recorder.heard.empty());

    IAPManager::Instance().OnProductPurchased(IAPManager::Product_ID_New_Infinite_Ball);
    EXPECT_EQ(slot, (std::vector<int32_t>{3, 14}));
    EXPECT_TRUE(game::PlayerProfiler::HavePurchasedPremium());
    EXPECT_EQ(recorder.heard, (std::vector<std::pair<int32_t, int32_t>>{{13, -1}}));

    IAPManager::Instance().OnProductPurchased("com.pelmarin.unknown");
    // Still the two earlier entries: the unknown name does not even pass a null row, which would
    // have been added as -1.
    EXPECT_EQ(slot.size(), 2u);
    EXPECT_EQ(PropUtil::Get_Shield(), shields + 6);
}

TEST_F(IAPManagerTest, TheLedgerKeepsOrdersUnderADigest) {
    game::PurchaseLedger::MarkGranted("GPA.1");
    EXPECT_TRUE(game::PurchaseLedger::IsGranted("GPA.1"));
    EXPECT_FALSE(game::PurchaseLedger::IsGranted("GPA.2"));
    // The key under which an order is stored must not contain its readable id. Finding no "GPA" in
    // it shows that the prefix was not copied.
    EXPECT_EQ(game::PurchaseLedger::KeyFor("GPA.1").find("GPA"), std::string::npos);
}

}  // namespace
}  // namespace shoptest
