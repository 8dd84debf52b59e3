// A home page reaching up into a level page: the check must refuse it.
#include "pages/levels/LevelListViewModule.h"
