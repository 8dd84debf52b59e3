#include "level/animation/AnimDispatch.h"

namespace game {

void AnimDispatch::Step(TileAnimType animType, int32_t rowIndex, int32_t entryIndex, Tile& tile) {
    (void)animType;
    (void)rowIndex;
    (void)entryIndex;
    (void)tile;
}

}  // namespace game
