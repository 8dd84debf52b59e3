/*
 * Carries a purchase from the page that asks, through the store, to the stored goods and back to
 * that page. PurchaseProduct files the callbacks under a request id and passes that id to the
 * store; the order or failure that comes back bears the same id and is matched against the filed
 * requests. Goods are granted inside a store transaction, and callbacks run only after it has
 * ended. Answers that match no request go to the restore callback or to the static slots. The
 * bridge's events must be connected before the store is asked, which both entry points see to
 * themselves.
 */
#include "meta/shop/IAPManager.h"

#include "ball/props/PropUtil.h"
#include "engine/device/PurchaseService.h"
#include "engine/runtime/Clock.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Guarded.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "meta/shop/PlayPackageDataModule.h"
#include "meta/shop/PurchaseLedger.h"
#include "meta/shop/ZynPurchaseUtils.h"
#include "persistence/EncodeConfig.h"
#include "platform/PlayerProfiler.h"
#include "run/LivesManager.h"
#include "run/RunClock.h"
#include "tables/ConfigTables.h"

namespace game {

namespace {

// Both numbers must agree with the entries in ProductIds for the two products that GrantProduct
// treats separately.
constexpr int32_t kInfiniteBallNumber = 14;
constexpr int32_t kPlayPackageNumber = 1026;

PropProductTableHolder& Products() {
    return Singleton<ConfigTables>::GetInstance().GetPropProductTableHolder();
}

void Grant(int32_t prop, int32_t count) {
    PropUtil::addProp(prop, count);
}

}  // namespace

IAPManager& IAPManager::Instance() {
    return Singleton<IAPManager>::GetInstance();
}

const std::vector<IAPManager::ProductId>& IAPManager::ProductIds() {
    // The numbers have gaps (12 and 15 are not used), so entries are found by number and not by
    // position. No entry uses 0, which leaves 0 free to mean "unknown" in GetProductNumber. A
    // product missing from this list cannot be resolved from its store id.
    static const std::vector<ProductId> ids = {
        {3, Product_ID_6_Shields},
        {4, Product_ID_27_Shields},
        {5, Product_ID_99_Shields},
        {6, Product_ID_3_Keys},
        {7, Product_ID_10_Keys},
        {8, Product_ID_8_FuHuo},
        {9, Product_ID_35_FuHuo},
        {10, Product_ID_99_FuHuo},
        {11, Product_ID_Super_Heart},
        {13, Product_ID_Super_Heart_99},
        {14, Product_ID_New_Infinite_Ball},
        {16, Product_ID_Infinite_Revive_Two_Hours},
        {17, Product_ID_Revive_Privilege_14_Days},
        {18, Product_ID_Super_Heart_13},
        {19, Product_ID_Super_Heart_132},
        {20, Product_ID_60_diamond},
        {21, Product_ID_300_diamond},
        {22, Product_ID_680_diamond},
        {101, Product_ID_Shield_Ball},
        {102, Product_ID_Basketball},
        {103, Product_ID_MummyBall},
        {104, Product_ID_EyeBall},
        {105, Product_ID_MechanicBall},
        {106, Product_ID_SnowBall},
        {107, Product_ID_SoundBall},
        {1013, Product_ID_COLLECTION_FRAG},
        {1014, Product_ID_ROLE_FRAG_NORMAL_40},
        {1015, Product_ID_ROLE_FRAG_NORMAL_80},
        {1016, Product_ID_ROLE_FRAG_NORMAL_120},
        {1017, Product_ID_ROLE_FRAG_SALE_40},
        {1018, Product_ID_ROLE_FRAG_SALE_80},
        {1019, Product_ID_ROLE_FRAG_SALE_120},
        {1020, Product_ID_ROLE_FRAG_NORMAL_40_NEW},
        {1021, Product_ID_ROLE_FRAG_NORMAL_160_NEW},
        {1022, Product_ID_ROLE_FRAG_SALE_160_NEW},
        {1023, Product_ID_35_LEVEL_FRAG},
        {1024, Product_ID_75_LEVEL_FRAG},
        {1026, Product_ID_PALY_PACKAGE},
    };
    return ids;
}

const ProductRow* IAPManager::getProductInfo(int32_t id) {
    return Products().GetById(id);
}

// Each request has its own id, so the answer reaches the callbacks of the page that asked even
// when another purchase was started meanwhile; the id also names the run, so an answer left over
// from an earlier run matches nothing.
void IAPManager::PurchaseProduct(const ProductRow* product, SuccessResultCallback successCallback,
                                 FailedResultCallback failedCallback) {
    IAPManager& manager = Instance();
    // Connected before anything is sent; an order arriving with no listener would be neither
    // granted nor answered.
    manager.InitializePurchasing();
    // Rejected before an id is drawn or a request filed, so there is nothing to clean up. The
    // callback runs before this function returns, and callers must be ready for that.
    if (product == nullptr || product->GetProductId().empty()) {
        engine::CallGuarded("IAPManager failure callback", nullptr, failedCallback, kFailedAtOnce);
        return;
    }
    // Taken once, at the first purchase that gets this far, and kept for the rest of the run. With
    // a stamp T the requests are named T-1, T-2 and so on.
    static const int64_t runStamp = engine::Clock::UtcNow().Ticks();
    const std::string requestId = std::to_string(runStamp) + "-" + std::to_string(++manager.nextRequest_);
    // Filed before Buy is called, so an answer finds its request however early it comes. The
    // failure callback is copied and not moved because the refusal branch below still needs it.
    manager.requests_[requestId] =
        Request{product->GetId(), product->GetProductId(), std::move(successCallback), failedCallback};
    if (!engine::PurchaseService::Buy(product->GetProductId(), requestId)) {
        // Removed before the callback runs, so a page that starts another purchase from inside it
        // finds no trace of the refused one.
        manager.requests_.erase(requestId);
        engine::CallGuarded("IAPManager failure callback", nullptr, failedCallback, kFailedAtOnce);
    }
}

// Restored purchases arrive as orders; only what is permanent is granted again.
// Each restored purchase that is granted reaches the success callback.
void IAPManager::RestoreProductPurchases(SuccessResultCallback successCallback, FailedResultCallback failedCallback) {
    // Kept in one place, not per request: a second restore replaces the callback of the first. It
    // is set before Restore is called so that the first restored order can already reach it.
    Instance().restoreSuccess_ = std::move(successCallback);
    Instance().InitializePurchasing();
    if (!engine::PurchaseService::Restore()) {
        engine::CallGuarded("IAPManager failure callback", nullptr, failedCallback, kFailedAtOnce);
    }
}

std::string IAPManager::GetProductID(int32_t id) {
    // The inverse of GetProductNumber: 7 gives the id of the ten-key product, while 12 has no
    // entry and gives an empty string.
    for (const ProductId& entry : ProductIds()) {
        if (entry.number == id) {
            return std::string(entry.id);
        }
    }
    return {};
}

int32_t IAPManager::GetProductNumber(std::string_view id) {
    // Compares the whole id, case included; a store id that differs in any character yields 0.
    for (const ProductId& entry : ProductIds()) {
        if (entry.id == id) {
            return entry.number;
        }
    }
    return 0;
}

// Balls and the infinite balls are owned for good; everything else is used up or runs out.
bool IAPManager::IsPermanent(int32_t productNumber) {
    // Decided by number alone, so the infinite balls count as permanent whatever their table row
    // holds.
    if (productNumber == kInfiniteBallNumber) {
        return true;
    }
    const ProductRow* row = getProductInfo(productNumber);
    // A value other than -1 in column 6 refers to a gift bundle, which is never permanent. Among
    // direct goods, prop 102 passes and prop 99 does not, since the range for balls is 100 to 999
    // inclusive.
    return row != nullptr && row->GetCol6() == -1 &&
           ((row->GetCol4() >= 100 && row->GetCol4() <= 999) || row->GetCol4() == PropUtil::ID_INFINITE);
}

void IAPManager::OnProductPurchased(std::string_view productPurchased) {
    const ProductRow* row = nullptr;
    {
        // The inner block ends the transaction before the announcement and the success slot run,
        // so listeners see goods that are already stored. This path has no order, hence no ledger
        // record and no consume.
        engine::StoreTransaction transaction;
        row = GrantProduct(productPurchased);
    }
    if (row != nullptr) {
        AnnounceGrant(row);
        TrySuccessResultCallback(row);
    }
}

// The infinite balls are announced once stored, so the pages that show balls follow.
void IAPManager::AnnounceGrant(const ProductRow* row) {
    if (row->GetId() == kInfiniteBallNumber) {
        Singleton<EventDispatcher>::GetInstance().Dispatch(EventMessage(LocalMessageType::CC_LIVE_PURCHASE));
    }
}

// Opens no transaction of its own: both callers hold one around it, and a new caller must do the
// same or a crash could leave a grant half written. A null result means nothing was granted, and
// callers then skip the announcement.
const ProductRow* IAPManager::GrantProduct(std::string_view productId) {
    if (productId == Product_ID_New_Infinite_Ball) {
        PlayerProfiler::OnPremiumModePurchase();
        // The lives are raised through the hook if one is set and through LivesManager otherwise,
        // never by both.
        if (services.AddBalls) {
            services.AddBalls(LivesManager::StartingLives());
        } else {
            LivesManager::RechargeLives(LivesManager::StartingLives());
        }
        return getProductInfo(kInfiniteBallNumber);
    }
    if (productId == Product_ID_PALY_PACKAGE) {
        if (const ProductRow* row = getProductInfo(GetProductNumber(productId))) {
            // The package may consist of several table rows under one store id, so it is granted
            // through PaySuccessData and not as a single prop.
            PaySuccessData(row->GetProductId());
        }
        PlayPackageDataModule::Write(PlayPackageDataModule::PlayPackageLocalData(true, RunClock::NowText()));
        PropUtil::Set_Unlimited_Revive(0);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_LAST_RECORD_TIME, RunClock::NowText());
        return getProductInfo(kPlayPackageNumber);
    }
    const ProductRow* row = getProductInfo(GetProductNumber(productId));
    if (row == nullptr) {
        return nullptr;
    }
    // For the ordinary product column 4 is the prop and column 5 the amount: a row with 5 and 10
    // adds ten of prop 5.
    Grant(row->GetCol4(), row->GetCol5());
    return row;
}

const ProductRow* IAPManager::PaySuccessData(std::string_view idName) {
    const ProductRow* last = nullptr;
    for (const ProductRow* row : Products().GetAll()) {
        last = row;
        // The scan goes on after a match because every row that carries the id contributes its
        // goods.
        if (row->GetProductId() != idName) {
            continue;
        }
        // -1 means the row names its goods directly; any other value is the id of a gift row that
        // lists them.
        if (row->GetCol6() == -1) {
            Grant(row->GetCol4(), row->GetCol5());
        } else {
            addGiftPropNum(row->GetCol6());
        }
    }
    return last;
}

void IAPManager::addGiftPropNum(int32_t id) {
    const GiftRow* gift = Singleton<ConfigTables>::GetInstance().GetGiftConfig().GetById(id);
    if (gift == nullptr) {
        return;
    }
    // Five prop and amount pairs, each three columns after the one before; the column between two
    // pairs is not read here. A prop of -1 marks an unused pair, so a gift may fill fewer than
    // five.
    const std::pair<int32_t, int32_t> pairs[] = {{gift->GetCol4(), gift->GetCol5()},
                                                 {gift->GetCol7(), gift->GetCol8()},
                                                 {gift->GetCol10(), gift->GetCol11()},
                                                 {gift->GetCol13(), gift->GetCol14()},
                                                 {gift->GetCol16(), gift->GetCol17()}};
    for (const auto& [prop, count] : pairs) {
        if (prop != -1) {
            Grant(prop, count);
        }
    }
}

// The goods and the order's record are stored together: after a crash either both are there or
// neither, so the order is granted exactly once. The page hears of it after the commit.
void IAPManager::OnOrderPurchased(const PurchaseOrder& order) {
    // Worked out once up front, because it decides both whether a restored order is granted and
    // whether the order is consumed afterwards.
    const bool permanent = IsPermanent(GetProductNumber(order.productId));
    const ProductRow* row = nullptr;
    // A new order is granted whatever it holds, a restored one only if permanent. A restored key
    // pack therefore leaves row null and adds no keys.
    if (!order.restored || permanent) {
        engine::StoreTransaction transaction;
        row = GrantProduct(order.productId);
        PurchaseLedger::MarkGranted(order.orderId);
    }
    // Consumed only after the transaction block has closed: if the store used up the order first,
    // a crash in between would lose goods that were paid for. Permanent products are left
    // unconsumed, so a later restore can still return them.
    if (row != nullptr && !permanent) {
        engine::PurchaseService::Consume(order.orderId);
    }
    if (row != nullptr) {
        AnnounceGrant(row);
    }
    // An order of another product leaves the request waiting for its own answer.
    const auto request = requests_.find(order.requestId);
    // The id alone is not enough: the order must also be for the product that was asked for,
    // otherwise the page would be told of the wrong purchase.
    if (request == requests_.end() || request->second.productId != order.productId) {
        if (request != requests_.end()) {
            engine::Debug::LogWarning("IAPManager: an order of another product carries a request's id");
        }
        // The goods are stored by now, only the listener is in question. A restored order goes to
        // the restore callback if there is one; anything else, such as an order left from an
        // earlier run, goes to the success slot.
        if (row != nullptr && order.restored && restoreSuccess_) {
            engine::CallGuarded("IAPManager restore callback", nullptr, restoreSuccess_, row);
        } else if (row != nullptr) {
            TrySuccessResultCallback(row);
        }
        return;
    }
    // Taken out and erased before the call, so the callback can start a new purchase without
    // disturbing this entry, and a repeated answer cannot reach it twice.
    const SuccessResultCallback success = std::move(request->second.success);
    requests_.erase(request);
    engine::CallGuarded("IAPManager success callback", nullptr, success, row);
}

void IAPManager::OnOrderFailed(const PurchaseFailure& failure) {
    const auto request = requests_.find(failure.requestId);
    if (request == requests_.end()) {
        // A failure with no filed request, for instance from an earlier run, still reaches whoever
        // has set the failure slot.
        TryFailedResultCallback(failure.status);
        return;
    }
    const FailedResultCallback failed = std::move(request->second.failed);
    requests_.erase(request);
    engine::CallGuarded("IAPManager failure callback", nullptr, failed, failure.status);
}

void IAPManager::TrySuccessResultCallback(const ProductRow* product) {
    engine::CallGuarded("IAPManager success slot", nullptr, OnSuccessResult, product);
}

void IAPManager::TryFailedResultCallback(int32_t response) {
    engine::CallGuarded("IAPManager failure slot", nullptr, OnFailedResult, response);
}

void IAPManager::InitializePurchasing() {
    // Listening twice would run OnOrderPurchased twice for each order, so repeated calls must do
    // nothing.
    if (listening_) {
        return;
    }
    listening_ = true;
    // The handlers look up the instance when an event fires and hold no pointer to it.
    ZynPurchaseUtils::purchaseSuccessfulEvent.Add([](const PurchaseOrder& order) { Instance().OnOrderPurchased(order); });
    ZynPurchaseUtils::purchaseFailedEvent.Add([](const PurchaseFailure& failure) { Instance().OnOrderFailed(failure); });
}

void IAPManager::ResetForTests() {
    IAPManager& manager = Instance();
    // The request counter is left running, so an id handed out before the reset cannot match a
    // request made after it.
    manager.requests_.clear();
    manager.listening_ = false;
    manager.restoreSuccess_ = nullptr;
    manager.successResultCallback.Clear();
    manager.failedResultCallback.Clear();
    OnSuccessResult = nullptr;
    OnFailedResult = nullptr;
    services = Services{};
}

}  // namespace game
