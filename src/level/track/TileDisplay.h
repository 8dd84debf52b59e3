#pragma once

namespace game {

class Tile;

// Shows a tile whose row comes into view: the tile marks itself displayed, and when it has not
// taken its geometry from the pools itself, its ground piece and its addition are lent here and
// hung under its root (the ground turned by its quarter turns).
struct TileDisplay {
    static void Show(Tile& tile);
};

}  // namespace game
