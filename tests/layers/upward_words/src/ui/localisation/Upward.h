// The words reaching up into the UI framework's pages: the check must refuse it.
#include "ui/framework/DialogViewModule.h"
