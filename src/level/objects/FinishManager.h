#pragma once
// The finish and its goal walls live with the track tiles.
#include "level/tiles/FinishManager.h"
