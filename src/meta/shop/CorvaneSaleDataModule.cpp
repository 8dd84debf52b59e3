/*
 * Requires every one of the three props, so a single missing one keeps the sale unfinished.
 */
#include "meta/shop/CorvaneSaleDataModule.h"

#include "ball/props/PropUtil.h"

namespace game {

bool CorvaneSaleDataModule::HasBoughtAllSaleItems() {
    for (const int32_t prop : {7, 2001, 2002}) {
        if (PropUtil::getPropCount(prop) < 1) {
            return false;
        }
    }
    return true;
}

}  // namespace game
