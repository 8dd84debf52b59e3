#pragma once
#include <cstdint>
#include <functional>
#include <map>

#include "persistence/EncodeConfig.h"
#include "tables/LevelTables.h"

namespace game {

class BuyDiamondDataModule;
class TokensProductRow;

// The one service through which pages take diamonds: it checks the count, takes the price,
// counts it as spent, posts CC_REFRESH_PROP_BY_DIAMOND and calls the page back; with too few
// diamonds it leaves the price for the get-diamonds popup and calls the failure callback. A
// request spent is dropped with its callbacks, so that it is neither paid twice nor calls back
// into what its page has freed; one refused for too few diamonds stays to be run again.
class DiamondSpendManager {
public:
    using SpendCallback = std::function<void(int32_t productId)>;

    void Init();  // fills both dictionaries from their sheets; once at launch
    void SpendDiamonds(int32_t productId, int32_t price, SpendCallback onSuccess, SpendCallback onFailure);
    void SpendDiamondsForTokenProduct(int32_t productId, SpendCallback onSuccess, SpendCallback onFailure);
    void SpendDiamondsForUnlimited(int32_t world, SpendCallback onSuccess, SpendCallback onFailure);
    void ExecuteSpend();  // runs the stored request; nothing once it has been spent
    void DeductDiamonds(int32_t newCount, int32_t price, int32_t productId);
    static void RecordConsumption(int32_t amount);  // adds to KEY_DIAMOND_CONSUME
    // Adds to a running total kept as decimal text; a stored value that does not read counts as 0.
    static void AddToTotal(EncodeConfig::Key key, int32_t amount);

    std::map<int32_t, const TokensProductRow*> tokenProducts;      // by row id
    std::map<int32_t, LevelUnlimitedEntry> unlimitedProducts;      // by world number: (row id, price)
    SpendCallback onSuccess;
    SpendCallback onFailure;
    int32_t pendingProductId = 0;
    int32_t pendingPrice = 0;
    bool requestStored = false;  // a request waits to be spent
    BuyDiamondDataModule* buyDiamondData = nullptr;
};

}  // namespace game
