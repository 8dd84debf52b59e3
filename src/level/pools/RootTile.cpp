#include "level/pools/RootTile.h"

#include <functional>

namespace game {
namespace {

// Until the tile component lands: a root carries no tile.
std::function<bool(const engine::GameObject*)> hasTile;

}  // namespace

bool RootTile::Has(const engine::GameObject* root) {
    return hasTile && hasTile(root);
}

bool RootTile::IsInUse(const engine::GameObject* /*root*/) {
    return false;
}

bool RootTile::Reset(engine::GameObject* /*root*/) {
    return false;
}

}  // namespace game
