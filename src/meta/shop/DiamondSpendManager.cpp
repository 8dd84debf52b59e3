/*
 * Takes diamonds for a product and keeps the running totals of diamonds. The two sheet-based entry
 * points look up a price in the maps filled by Init, so Init has to run before them; they then
 * join SpendDiamonds, which stores the request and runs it at once. ExecuteSpend either reports a
 * shortage and keeps the request, or clears it, deducts the price and calls the page back. There
 * is one request slot, so a new request replaces a refused one.
 */
#include "meta/shop/DiamondSpendManager.h"

#include <charconv>
#include <string>

#include "ball/props/PropUtil.h"
#include "engine/runtime/Numeric.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Guarded.h"
#include "engine/store/KeyValueStore.h"
#include "foundation/Singleton.h"
#include "framework/DataModuleManager.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "meta/shop/BuyDiamondDataModule.h"
#include "persistence/EncodeConfig.h"
#include "tables/ConfigTables.h"

namespace game {

namespace {

// A stored total that is not a decimal integer counts from 0.
int64_t ReadTotal(EncodeConfig::Key key) {
    const std::string text = EncodeConfig::GetConfigUnecode(key, "0");
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must use up the whole text: "12a" reads 12 but stops at the "a", so it counts as 0,
    // as does an empty text or a number too large for 64 bits.
    if (error != std::errc() || end != text.data() + text.size()) {
        return 0;
    }
    return value;
}

}  // namespace

void DiamondSpendManager::Init() {
    ConfigTables& tables = Singleton<ConfigTables>::GetInstance();
    for (const TokensProductRow* row : tables.GetTokensProductConfig().GetAll()) {
        tokenProducts.emplace(row->GetId(), row);  // a duplicate id keeps its first row
    }
    for (const LevelUnlimitedRow* row : tables.GetLevelUnlimitedTableHolder().GetAll()) {
        // Keyed by the fourth column, the world number, and not by the row id; here too the first
        // row for a key wins.
        unlimitedProducts.emplace(row->GetCol4(), LevelUnlimitedEntry{row->GetId(), row->GetCol3()});
    }
}

void DiamondSpendManager::SpendDiamonds(int32_t productId, int32_t price, SpendCallback success,
                                        SpendCallback failure) {
    pendingProductId = productId;
    pendingPrice = price;
    onSuccess = std::move(success);
    onFailure = std::move(failure);
    requestStored = true;
    ExecuteSpend();
}

void DiamondSpendManager::SpendDiamondsForTokenProduct(int32_t productId, SpendCallback success,
                                                       SpendCallback failure) {
    const auto found = tokenProducts.find(productId);
    // An unknown id ends here: neither callback runs, and a request stored earlier stays
    // untouched.
    if (found == tokenProducts.end()) {
        engine::Debug::LogError("Levelid error");
        return;
    }
    SpendDiamonds(productId, found->second->GetAmount(), std::move(success), std::move(failure));
}

void DiamondSpendManager::SpendDiamondsForUnlimited(int32_t world, SpendCallback success, SpendCallback failure) {
    const auto found = unlimitedProducts.find(world);
    if (found == unlimitedProducts.end()) {
        engine::Debug::LogError("Levelid error");
        return;
    }
    SpendDiamonds(world, found->second.GetValue(), std::move(success), std::move(failure));
}

// The price taken and what the success callback grants for it are stored together or not at
// all. The callback is taken out first: it may start a new spend that replaces the stored one.
void DiamondSpendManager::ExecuteSpend() {
    if (!requestStored) {
        return;
    }
    buyDiamondData = Singleton<DataModuleManager>::GetInstance().GetModule<BuyDiamondDataModule>("BuyDiamondDataModule");
    const int32_t held = PropUtil::Get_Diamond();
    // Local copies, because a callback may start another spend that overwrites the pending fields.
    const int32_t price = pendingPrice;
    const int32_t productId = pendingProductId;
    if (buyDiamondData != nullptr) {
        // Written before the count is checked, so a failure callback that opens the get-diamonds
        // popup finds this price there.
        buyDiamondData->RequiredDiamonds = price;
    }
    // Holding exactly the price is enough: 540 held for 540 leaves 0.
    if (held < price) {
        engine::CallGuarded("DiamondSpendManager failure callback", nullptr, onFailure, productId);
        return;
    }
    const SpendCallback callback = std::move(onSuccess);
    // A moved-from std::function has an unspecified content, so the slot is emptied explicitly.
    onSuccess = nullptr;
    onFailure = nullptr;
    // Cleared before the callback runs, so calling ExecuteSpend from inside it does not charge a
    // second time.
    requestStored = false;
    engine::StoreTransaction transaction;
    DeductDiamonds(engine::WrapSub(held, price), price, productId);
    engine::CallGuarded("DiamondSpendManager success callback", nullptr, callback, productId);
}

void DiamondSpendManager::DeductDiamonds(int32_t newCount, int32_t price, int32_t productId) {
    PropUtil::Set_Diamond(newCount);
    RecordConsumption(price);
    // Sent after the new count is set, so a listener that reads the count sees the price already
    // gone, and before the success callback grants the goods.
    Singleton<EventDispatcher>::GetInstance().Dispatch(
        EventMessage(LocalMessageType::CC_REFRESH_PROP_BY_DIAMOND, productId));
}

void DiamondSpendManager::RecordConsumption(int32_t amount) {
    AddToTotal(EncodeConfig::Key::KEY_DIAMOND_CONSUME, amount);
}

void DiamondSpendManager::AddToTotal(EncodeConfig::Key key, int32_t amount) {
    int64_t total = 0;
    // The sum is made in 64 bits and checked: a stored "540" plus 10 becomes "550".
    if (__builtin_add_overflow(ReadTotal(key), static_cast<int64_t>(amount), &total)) {
        return;  // a total this large is kept as it is
    }
    EncodeConfig::SetConfigUnecode(key, std::to_string(total));
}

}  // namespace game
