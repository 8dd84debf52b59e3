#include "level/tiles/TileComponents.h"

#include "engine/scene/ComponentFactory.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"

namespace game {

void RegisterTileComponents() {
    engine::RegisterComponentType<Tile>("Tile");
    engine::RegisterComponentType<TileAnimator>("TileAnimator");
}

}  // namespace game
