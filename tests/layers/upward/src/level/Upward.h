// A level file reaching up into the run: the check must refuse it.
#include "run/GameManager.h"
