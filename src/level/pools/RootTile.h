#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The tile that a tile root carries, as far as the pools touch it.
struct RootTile {
    static bool Has(const engine::GameObject* root);      // the root carries a tile
    static bool IsInUse(const engine::GameObject* root);  // configured and not reset since
    static bool Reset(engine::GameObject* root);          // ResetTile: true when it was in use
};

}  // namespace game
