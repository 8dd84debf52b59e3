#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Event.h"

namespace game {

class ProductRow;
struct PurchaseOrder;
struct PurchaseFailure;

// The game's front for in-app purchases: the store product ids and their product numbers, the
// product rows, the purchase of a row through the store and the grant of what was bought. A
// purchase's answer goes to the callbacks of the request that asked; every change of goods for
// one purchase is written in one store transaction together with its order's record.
class IAPManager {
public:
    using SuccessResultCallback = std::function<void(const ProductRow* product)>;
    using FailedResultCallback = std::function<void(int32_t response)>;

    static IAPManager& Instance();

    static const ProductRow* getProductInfo(int32_t id);  // nullptr when the table has no such row
    // Asks the store; the answer comes on a later frame to these callbacks. A request the store
    // cannot take, or an absent row, fails at once with PAY_FAILED_OTHER.
    static void PurchaseProduct(const ProductRow* product, SuccessResultCallback successCallback,
                                FailedResultCallback failedCallback);
    static void RestoreProductPurchases(SuccessResultCallback successCallback, FailedResultCallback failedCallback);
    static std::string GetProductID(int32_t id);        // empty when the number has none
    static int32_t GetProductNumber(std::string_view id);  // 0 for an empty or unknown id
    static bool IsPermanent(int32_t productNumber);     // what a restore grants again
    static bool IsInitialized() { return false; }

    void OnProductPurchased(std::string_view productPurchased);  // grants, then the success slot
    const ProductRow* PaySuccessData(std::string_view idName);   // grants every row of that id
    void addGiftPropNum(int32_t id);
    void OnOrderPurchased(const PurchaseOrder& order);  // a checked order from the bridge
    void OnOrderFailed(const PurchaseFailure& failure);
    void PurchaseSucceededEventHandler(const ProductRow* product) { TrySuccessResultCallback(product); }
    void PurchaseFailedEventHandler(int32_t response) { TryFailedResultCallback(response); }
    void TrySuccessResultCallback(const ProductRow* product);
    void TryFailedResultCallback(int32_t response);
    void InitializePurchasing();  // takes the bridge's events
    void GetIAPInfo() {}
    void SetProductInfos() {}
    std::string ProductItemInfo(int32_t) const { return {}; }

    static inline SuccessResultCallback OnSuccessResult;
    static inline FailedResultCallback OnFailedResult;
    engine::Event<const ProductRow*> successResultCallback;
    engine::Event<int32_t> failedResultCallback;

    static constexpr std::string_view PAY_SUCESSED = "100";
    static constexpr std::string_view PAY_SUCESSED_RECOVERY = "101";
    static constexpr std::string_view PAY_SUCESSED_NOCONSUME = "102";
    static constexpr std::string_view PAY_FAILED = "200";
    static constexpr std::string_view PAY_FAILED_OTHER = "201";
    static constexpr std::string_view shouldRefreshProductPricesKey = "iapm_shouldrefreshprices";
    static constexpr int32_t minutesBetweenServerRefresh = 10;
    static constexpr int32_t kFailedAtOnce = 201;  // the response of a request the store could not take

    static constexpr std::string_view Product_ID_6_Shields = "com.pelmarin.shields6";
    static constexpr std::string_view Product_ID_27_Shields = "com.pelmarin.shields27";
    static constexpr std::string_view Product_ID_99_Shields = "com.pelmarin.shields99";
    static constexpr std::string_view Product_ID_3_Keys = "com.pelmarin.keys3";
    static constexpr std::string_view Product_ID_10_Keys = "com.pelmarin.keys10";
    static constexpr std::string_view Product_ID_8_FuHuo = "com.pelmarin.fuhuo8";
    static constexpr std::string_view Product_ID_35_FuHuo = "com.pelmarin.fuhuo35";
    static constexpr std::string_view Product_ID_99_FuHuo = "com.pelmarin.fuhuo99";
    static constexpr std::string_view Product_ID_Super_Heart = "com.pelmarin.superheart";
    static constexpr std::string_view Product_ID_Super_Heart_99 = "com.pelmarin.superheart99";
    static constexpr std::string_view Product_ID_New_Infinite_Ball = "com.pelmarin.ballinfinitenew";
    static constexpr std::string_view Product_ID_Infinite_Revive_Two_Hours = "com.pelmarin.twohours";
    static constexpr std::string_view Product_ID_Revive_Privilege_14_Days = "com.pelmarin.revive14days";
    static constexpr std::string_view Product_ID_Super_Heart_13 = "com.pelmarin.superheart13";
    static constexpr std::string_view Product_ID_Super_Heart_132 = "com.pelmarin.superheart132";
    static constexpr std::string_view Product_ID_60_diamond = "com.pelmarin.diamond60";
    static constexpr std::string_view Product_ID_300_diamond = "com.pelmarin.diamond300";
    static constexpr std::string_view Product_ID_680_diamond = "com.pelmarin.diamond680";
    static constexpr std::string_view Product_ID_Shield_Ball = "com.pelmarin.shieldball";
    static constexpr std::string_view Product_ID_Basketball = "com.pelmarin.basketball";
    static constexpr std::string_view Product_ID_MummyBall = "com.pelmarin.mummyball";
    static constexpr std::string_view Product_ID_EyeBall = "com.pelmarin.eyeball";
    static constexpr std::string_view Product_ID_MechanicBall = "com.pelmarin.mechanicball";
    static constexpr std::string_view Product_ID_SnowBall = "com.pelmarin.snowball";
    static constexpr std::string_view Product_ID_SoundBall = "com.pelmarin.soundball";
    static constexpr std::string_view Product_ID_COLLECTION_FRAG = "com.pelmarin.collectionfrag";
    static constexpr std::string_view Product_ID_ROLE_FRAG_NORMAL_40 = "com.pelmarin.rolefragenormal40";
    static constexpr std::string_view Product_ID_ROLE_FRAG_NORMAL_80 = "com.pelmarin.rolefragenormal80";
    static constexpr std::string_view Product_ID_ROLE_FRAG_NORMAL_120 = "com.pelmarin.rolefragenormal120";
    static constexpr std::string_view Product_ID_ROLE_FRAG_SALE_40 = "com.pelmarin.rolefragesale40";
    static constexpr std::string_view Product_ID_ROLE_FRAG_SALE_80 = "com.pelmarin.rolefragesale80";
    static constexpr std::string_view Product_ID_ROLE_FRAG_SALE_120 = "com.pelmarin.rolefragesale120";
    static constexpr std::string_view Product_ID_ROLE_FRAG_NORMAL_40_NEW = "com.pelmarin.rolefragenormal40new";
    static constexpr std::string_view Product_ID_ROLE_FRAG_NORMAL_160_NEW = "com.pelmarin.rolefragenormal160new";
    static constexpr std::string_view Product_ID_ROLE_FRAG_SALE_160_NEW = "com.pelmarin.rolefragesale160new";
    static constexpr std::string_view Product_ID_35_LEVEL_FRAG = "com.pelmarin.levelfrage35";
    static constexpr std::string_view Product_ID_75_LEVEL_FRAG = "com.pelmarin.levelfrage75";
    static constexpr std::string_view Product_ID_PALY_PACKAGE = "com.pelmarin.palypack";

    struct ProductId {
        int32_t number;
        std::string_view id;
    };
    static const std::vector<ProductId>& ProductIds();  // the 38 store products, by number

    // Set by higher areas at start-up: the HUD's AddBalls (unset: the lives are recharged).
    struct Services {
        std::function<void(int32_t count)> AddBalls;
    };
    static inline Services services;

    static void ResetForTests();  // no requests, no slots, no services

private:
    struct Request {
        int32_t productNumber = 0;
        std::string productId;  // the store product asked for; only its order answers the request
        SuccessResultCallback success;
        FailedResultCallback failed;
    };
    const ProductRow* GrantProduct(std::string_view productId);  // the grant alone; nullptr when nothing
    static void AnnounceGrant(const ProductRow* row);            // after the grant is stored
    std::map<std::string, Request> requests_;  // by request id
    int64_t nextRequest_ = 0;
    bool listening_ = false;
    SuccessResultCallback restoreSuccess_;  // of the last restore
};

}  // namespace game
