/*
 * Looks up the Tile component of a root anew on each call to report on it or reset it; a null root
 * or one without a tile gives false.
 */
#include "level/pools/RootTile.h"

#include "engine/scene/GameObject.h"
#include "level/tiles/Tile.h"

namespace game {

bool RootTile::Has(const engine::GameObject* root) {
    return root != nullptr && root->GetComponent<Tile>() != nullptr;
}

bool RootTile::IsInUse(const engine::GameObject* root) {
    const Tile* tile = root != nullptr ? root->GetComponent<Tile>() : nullptr;
    return tile != nullptr && tile->IsInUse;
}

bool RootTile::Reset(engine::GameObject* root) {
    Tile* tile = root != nullptr ? root->GetComponent<Tile>() : nullptr;
    return tile != nullptr && tile->ResetTile();
}

}  // namespace game
