// A level page reaching down into a home page, the shop and the UI framework: the check accepts it.
#include "meta/shop/ShopDataModule.h"
#include "pages/home/LoginViewModule.h"
#include "ui/framework/DialogViewModule.h"
