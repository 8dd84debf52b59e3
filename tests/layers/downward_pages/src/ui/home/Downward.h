// A home page reaching down into the shop and the UI framework: the check accepts it.
#include "meta/shop/ShopDataModule.h"
#include "ui/framework/UIHelper.h"
#include "ui/levels/LevelListViewModule.h"
