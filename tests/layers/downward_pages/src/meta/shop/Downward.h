// The shop reaching down into the UI framework and localisation: the check accepts it.
#include "ui/framework/DialogViewModule.h"
#include "ui/localisation/Localizer.h"
