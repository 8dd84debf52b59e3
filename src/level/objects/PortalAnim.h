#pragma once
// The portals live with the track tiles.
#include "engine/scene/Animation.h"
#include "level/tiles/Portal.h"
