#pragma once

namespace game {

class Tile;

// What a bean tile does to the ball when the ball reaches it, chosen by the tile's raw value.
// Most effects mark the bean eaten; one that does not is tried again next frame.
class Beans {
public:
    static void EatBean(Tile& tile);
};

}  // namespace game
