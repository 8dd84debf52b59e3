/*
 * Looks up a product's row by id in the shared configuration tables, keeping no copy.
 */
#include "meta/shop/BuyDiamondDataModule.h"

#include "foundation/Singleton.h"
#include "tables/ConfigTables.h"

namespace game {

const ProductRow* BuyDiamondDataModule::GetProduct(int32_t id) {
    return Singleton<ConfigTables>::GetInstance().GetPropProductTableHolder().GetById(id);
}

}  // namespace game
