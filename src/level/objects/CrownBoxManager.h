#pragma once
// The crown and box sequence lives with the track tiles.
#include "level/tiles/CrownBoxManager.h"
