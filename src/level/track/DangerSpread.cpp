/*
 * Works out which cells around a danger spreader turn dangerous, as row and lane offsets from the
 * spreader. The spread kind picks a pattern and the cells are written in order into one result.
 * Nothing is kept between calls, and laying the cells is left to the caller.
 */
#include "level/track/DangerSpread.h"

#include <algorithm>

namespace game {

std::optional<DangerSpread> DangerSpread::Of(TileDangerSpreadType spread, int32_t length, Direction direction) {
    using ST = TileDangerSpreadType;
    using D = TileDangerType;
    // The cap keeps the cell array from overflowing, as add() checks no bounds: Area at length 4
    // writes 9 * 9 - 1 = 80 cells, exactly kMostCells. A length of zero or less gives the kinds
    // that use it a result without cells.
    length = std::min(length, kLongest);
    DangerSpread s;
    auto add = [&s](int32_t rows, int32_t lanes, std::optional<D> danger, bool together = false) {
        s.cells[s.count++] = {rows, lanes, danger, together};
    };
    auto sides = [&add](D danger) {
        add(0, -1, danger);
        add(0, 1, danger);
    };
    switch (spread) {
        case ST::OneSide:
            s.hitMarginY = 0.125f;
            for (int32_t k = 1; k <= length; ++k) {
                add(0, direction == Direction::Left ? -k : k, D::Danger);
            }
            return s;
        case ST::Area:
        case ST::Cross:
        case ST::Corners:
            s.overwrite = true;
            for (int32_t r = -length; r <= length; ++r) {
                for (int32_t l = -length; l <= length; ++l) {
                    const bool line = r == 0 || l == 0;
                    // The spreader's own cell is left out. Cross keeps the cells on its row or
                    // lane, Corners the rest: at length 2, Area has 24 cells, Cross 8 and Corners
                    // 16.
                    if ((r != 0 || l != 0) && (spread == ST::Area || (spread == ST::Cross) == line)) {
                        add(r, l, std::nullopt);
                    }
                }
            }
            return s;
        case ST::TopLeftRight:
            s.own = D::FloaterAir;
            sides(D::TallTree);
            return s;
        case ST::BottomLeftRight:
            s.own = D::Danger;
            sides(D::Danger);
            return s;
        case ST::Triangle:
            s.own = D::FloaterAir;
            sides(D::Riser);
            return s;
        case ST::Cube6:
            s.own = D::FloaterAir;
            sides(D::Riser);
            add(-1, 0, D::FloaterAir, true);
            add(-2, 0, D::Riser, true);
            return s;
        case ST::Cube9:
        case ST::Halfround: {
            const bool cube = spread == ST::Cube9;
            s.own = D::TallTree;
            for (int32_t side : {-1, 1}) {
                add(0, side, cube ? D::FloaterAir : D::TallTree);
                add(0, 2 * side, cube ? D::TallTree : D::Riser);
            }
            return s;
        }
        case ST::Cube4:
            s.own = D::TallTree;
            add(0, -1, D::Riser);
            add(1, -1, D::Riser);
            return s;
        case ST::Roller: {
            // A riser on its cell and beside it, two lanes on its far side.
            const int32_t side = direction == Direction::Left ? -1 : 1;
            s.own = D::Riser;
            // Going left, the risers lie at lanes 0, 1 and -2, and lane -1 gets no cell.
            add(0, -side, D::Riser);
            add(0, 2 * side, D::Riser);
            return s;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace game
