// The three passes over a newly set-up segment: moving sections, large risers, danger spread.
#include <algorithm>

#include "engine/runtime/EnumNames.h"
#include "engine/runtime/Format.h"
#include "foundation/GameLog.h"
#include "level/tiles/Tile.h"
#include "level/track/DangerSpread.h"
#include "level/track/LevelConstructor.h"
#include "level/track/LevelDesigner.h"
#include "foundation/WithRoom.h"

namespace game {
namespace {

using D = TileDangerType;
using Spread = TileDangerSpreadType;

constexpr int32_t kOpenLaser = 100;  // a laser that meets no turret before the row ends

// Makes the tile dangerous when it exists and is not dangerous yet.
void Mark(const TileSegment& segment, int32_t row, int32_t column, D type) {
    // Get yields null past the segment's edge as well as for an empty cell, so callers may pass a
    // column one beyond either side.
    Tile* tile = segment.Get(row, column);
    if (tile != nullptr && tile->IsNotDangerous()) {
        tile->SetAsDangerous(std::nullopt, std::nullopt, type);
    }
}

// Makes the tile dangerous whatever it was.
void Force(const TileSegment& segment, int32_t row, int32_t column, D type) {
    if (Tile* tile = segment.Get(row, column); tile != nullptr) {
        tile->SetAsDangerous(std::nullopt, std::nullopt, type);
    }
}

}  // namespace

namespace {
// Kept, with room made with the program: a segment built during play allocates nothing for it.
LevelConstructor::Section g_mobileSection = WithRoom<LevelConstructor::Section>(256);
}  // namespace

// Turns whole groups of joined tiles into movers: each mobile tile found passes its kind on to the
// section it belongs to. Nothing happens while the generating theme uses alternative ground.
void LevelConstructor::TryColorMobileSections() {
    if (!segmentHasMobiles || LevelDesigner::GenerateAltGround() || currentSegment == nullptr) {
        return;
    }
    const TileSegment& segment = *currentSegment;
    // The buffer is shared by all calls, so its content is good only until the next mobile tile is
    // handled.
    Section& section = g_mobileSection;
    for (int32_t row = 0; row < segment.Rows(); ++row) {
        for (int32_t column = 0; column < segment.Columns(); ++column) {
            Tile* mobile = segment.Get(row, column);
            if (mobile == nullptr || !mobile->IsMobile()) {
                continue;
            }
            // The kind is read before any tile is converted, so the whole section follows the tile
            // that was found.
            const bool isRegularMover = mobile->IsMover;
            // An isolated tile converts alone, even when tiles beside it would connect.
            if (mobile->IsIsolated) {
                MakeMobile(row, column, isRegularMover);
                continue;
            }
            // Without the clear, tiles of the section handled before would be converted again with
            // this tile's kind.
            section.clear();
            ConnectTiles(section, mobile, segment);
            for (const IntTrio& index : section) {
                // In a section index, y is the row and z the column; x, the segment number, is not
                // needed inside one segment.
                MakeMobile(index.y, index.z, isRegularMover);
            }
        }
    }
}

// Regular movers and automatic ones differ in both the tile's state and its material, so the two
// are chosen together. Either way the tile ends up with the ground template.
void LevelConstructor::MakeMobile(int32_t rowNum, int32_t tileNum, bool isRegularMover) {
    Tile* tile = currentSegment != nullptr ? currentSegment->Get(rowNum, tileNum) : nullptr;
    if (tile == nullptr) {
        return;
    }
    MaterialName material = MaterialName::MoverAuto;
    if (isRegularMover) {
        tile->SetAsMover();
        material = MaterialName::Mover;
    } else {
        tile->SetAsMoverAuto();
    }
    tile->ChangePrefabTypeTo(PrefabType::Ground, material);
}

// Null counts as no riser, so neighbours can be passed straight from the grid.
bool LevelConstructor::IsRiser(const Tile* queryTile) {
    return queryTile != nullptr && queryTile->dangerType == D::Riser;
}

// Four risers in a square become one large riser on the square's first tile.
void LevelConstructor::TryBlockRisers() {
    if (!segmentHasRisers || !LevelDesigner::GeneratePyramids() || currentSegment == nullptr) {
        return;
    }
    const TileSegment& segment = *currentSegment;
    for (int32_t a = 0; a < segment.Rows(); ++a) {
        for (int32_t i = 0; i < segment.Columns(); ++i) {
            Tile* riser = segment.Get(a, i);
            // The square reaches one row ahead and one column right, so the last row and last
            // column cannot start one: with 4 columns, i stops mattering at 3.
            if (!IsRiser(riser) || a + 1 >= segment.Rows() || i + 1 >= segment.Columns()) {
                continue;
            }
            Tile* right = segment.Get(a, i + 1);
            Tile* ahead = segment.Get(a + 1, i);
            Tile* diagonal = segment.Get(a + 1, i + 1);
            if (IsRiser(right) && IsRiser(ahead) && IsRiser(diagonal)) {
                riser->MakeSuperRiser(2);
                right->HideRiser();
                ahead->HideRiser();
                diagonal->HideRiser();
            }
        }
    }
}

// Spreaders act row by row, left to right, and see what earlier ones did. Where a spread does not
// overwrite, the first danger to reach a tile stays. A spread length below 1 does nothing.
void LevelConstructor::TrySpreadDangers() {
    if (!segmentHasDangerSpreaders || currentSegment == nullptr) {
        return;
    }
    const TileSegment& segment = *currentSegment;
    for (int32_t a = 0; a < segment.Rows(); ++a) {
        for (int32_t i = 0; i < segment.Columns(); ++i) {
            Tile* spreader = segment.Get(a, i);
            if (spreader != nullptr && spreader->IsDangerSpreader && spreader->dangerSpreadLength >= 1) {
                SpreadFrom(*spreader, a, i);
            }
        }
    }
}

// Connected and Offset spreads are worked out here and return; the other types go on to the table
// from DangerSpread::Of. The caller must have checked currentSegment, which is used here without a
// test.
void LevelConstructor::SpreadFrom(Tile& s, int32_t a, int32_t i) {
    const TileSegment& segment = *currentSegment;
    // The danger given to reached tiles, unless a table cell names its own.
    const D heat = s.IsDangerHeatSpreader ? D::Heat : D::Danger;
    const int32_t lastColumn = segment.Columns() - 1;
    switch (s.dangerSpreadType) {
        // A one-sided spread has meaning only to the left or right. Any other direction is logged
        // and nothing is marked; a valid one leaves the switch for the table lookup.
        case Spread::OneSide:
            if (s.direction != Direction::Left && s.direction != Direction::Right) {
                GameLog::Log(engine::Format(
                    "LVCN: ERROR: Attempt to spread danger from valid dangerType tile of {0} ({1}), but in "
                    "unexpected "
                    "direction of {2}.\nDouble click this message check LevenConstructor.SpreadDangers case "
                    "statement.",
                    engine::EnumToString(s.dangerType), s.ToString(), engine::EnumToString(s.direction)));
                return;
            }
            break;
        case Spread::Connected: {
            // Any direction other than Left runs to the right.
            const int32_t step = s.direction == Direction::Left ? -1 : 1;
            int32_t laser = kOpenLaser;
            // count is the distance in columns from the spreader, and empty cells count too. From
            // column 1 with a turret in column 4, the loop stops at count 3 and the laser is 3
            // long; with nothing in the way it keeps kOpenLaser.
            for (int32_t column = i + step, count = 1; column >= 0 && column <= lastColumn;
                 column += step, ++count) {
                Tile* tile = segment.Get(a, column);
                // This test comes before the marking, so the tile that stops the laser is not
                // changed by it.
                if (tile != nullptr && (tile->dangerType == D::Turret || tile->AdditionOffset.has_value())) {
                    laser = count;
                    break;
                }
                if (tile != nullptr) {
                    // Going left, tiles that are already dangerous keep their type; going right,
                    // they are overwritten.
                    step < 0 ? Mark(segment, a, column, heat) : Force(segment, a, column, heat);
                }
            }
            s.turret_laser_z_scale = static_cast<float>(laser);
            return;
        }
        case Spread::Offset: {
            if (s.direction != Direction::Left && s.direction != Direction::Right) {
                return;
            }
            // Facing Left from column 3, behind is column 4 and ahead is column 2; facing Right
            // swaps them.
            const int32_t behind = s.direction == Direction::Left ? i + 1 : i - 1;
            const int32_t ahead = s.direction == Direction::Left ? i - 1 : i + 1;
            const Tile* back = segment.Get(a, behind);
            // Only the rear end of a run of same-type tiles loses its own danger. With left-facing
            // tiles of one type in columns 2 to 4 and a different one in 5, the tile in column 4
            // is set to Null.
            if (back == nullptr || back->TypeVal != s.TypeVal) {  // also past the segment's edge
                Force(segment, a, i, D::Null);
            }
            Mark(segment, a, ahead, heat);
            return;
        }
        default:
            break;
    }
    const std::optional<DangerSpread> spread = DangerSpread::Of(s.dangerSpreadType, s.dangerSpreadLength, s.direction);
    // A type without a table entry is logged and leaves the grid untouched.
    if (!spread) {
        GameLog::Log(engine::Format(
            "LVCN: ERROR: Attempt to spread danger from invalid dangerType tile of {0} ({1}), which has "
            "a spread "
            "type of {2}, which has not yet been set up!\n  Double click this message to add this spread "
            "type to "
            "LevenConstructor.SpreadDangers' case statement.",
            engine::EnumToString(s.dangerType), s.ToString(), engine::EnumToString(s.dangerSpreadType)));
        return;
    }
    // The spreader's own tile is changed even if it is already dangerous, and before the cells
    // around it.
    if (spread->own) {
        Force(segment, a, i, *spread->own);
    }
    // Cells flagged together are all or nothing: if one falls outside the segment, none of them is
    // used, while unflagged cells are still handled. A spreader in row 0 with a flagged cell at
    // rows -1 therefore loses its whole flagged group.
    const bool together = std::all_of(spread->begin(), spread->end(), [&](const DangerSpread::Cell& c) {
        return !c.together || segment.Contains(a + c.rows, i + c.lanes);
    });
    for (const DangerSpread::Cell& c : *spread) {
        if (c.together && !together) {
            continue;
        }
        Tile* tile = segment.Get(a + c.rows, i + c.lanes);
        // Missing tiles are skipped singly and do not cancel a group. Without overwrite, tiles
        // that are already dangerous keep what they have.
        if (tile != nullptr && (spread->overwrite || tile->IsNotDangerous())) {
            // A cell's own danger wins over the spreader's: a cell that names none gets Heat from
            // a heat spreader and Danger from another.
            tile->SetAsDangerous(std::nullopt, spread->hitMarginY, c.danger.value_or(heat));
        }
    }
}

}  // namespace game
