#pragma once

namespace game {

// The ball's answers to what the tiles and the tile animations ask of it (TileExternals). The
// start-up installs them once.
struct BallLevelHooks {
    static void Install();
};

}  // namespace game
