// A level file reaching down to the ground floor: the check accepts it.
#include "foundation/GameLog.h"
#include "level/LevelLoader.h"
