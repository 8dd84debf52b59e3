#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Directions.h"
#include "level/tiles/DangerType.h"
#include "level/tiles/HazardReach.h"

namespace game {

// What each tile value is to a ball rolling over it, what a player reads of it and the cells it
// sweeps, and whether the level generator stands it on its tracks: the one reading that the
// generator's path check and placement and the autopilot share. A value the generator does not
// place carries the reason.
struct TileReading {
    enum class Kind : uint8_t {
        Hole,    // no tile: the ball falls unless it is in the air
        Floor,   // rolled over safely (ground, edged and fragile ground, gems)
        Jump,    // throws the ball over the jump distance
        Hazard,  // kills, itself and the cells it sweeps
        Shifting,  // moves off under the ball that touches it (a mover): a path keeps off it
        Other,   // anything the path check cannot follow
    };

    int32_t value = 0;
    Kind kind = Kind::Other;
    TileDangerType danger = TileDangerType::Null;
    HazardReach sweep;
    bool pickup = false;
    bool slides = false;  // slides to and fro along its row, up to its blockers (over a gap beside it)
    // A mover joined to its neighbours: moved, it drags every tile joined to it (its section),
    // which a path keeps off as it keeps off the mover.
    bool drags = false;
    // A part of a row of parts (a turn): it stands only on this lane, beside the other parts of
    // its row on theirs. -1: it stands on any lane.
    int32_t rowLane = -1;
    // Rolled onto, it carries the ball out of sight over the rows after it (a teleport); its end
    // tile reads as a hazard, for it kills a ball that rolls onto it outside such a pass.
    bool passStart = false;
    // Rows a pass carries the ball past its start's row: it ends halfway into the last, or on an
    // end tile before.
    static constexpr int32_t kPassRows = 6;
    // It stands on the raised second floor: a ball rolls over it only up there (from below it falls
    // through it), and a ball rolling up there drops off onto a tile of the main floor.
    bool secondFloor = false;
    // A pipe's entry: it takes in a ball rolling on its floor and carries it to the first exit
    // within kCarryRows rows, its own row first, and onto that exit's floor; with no exit it is floor.
    bool carryIn = false;
    // A pipe's exit: it sets the ball it carried on its floor and throws it as a jump pad does.
    bool carryOut = false;
    static constexpr int32_t kCarryRows = 10;
    // A jump kind of its own distance (a super jump, a successive chain): the rows from its row to
    // where the ball comes down at last; 0: the normal jump distance.
    int32_t jumpRows = 0;
    // Rows from a flight's bean to where the ball comes down: it rises over two rows, flies level
    // until 18 rows past the bean's and comes down over two more.
    static constexpr int32_t kFlightRows = 20;
    // Rows world 42's clown throws the ball that rolls onto it.
    static constexpr int32_t kClownRows = 6;
    // Rows from world 28's bounce plate to the row its hoop's stands shoot the ball down onto: a
    // jump's arc, the stands on its last row, then one row of the shot.
    static constexpr int32_t kHoopRows = 5;
    // Rows a net's catch throws a super-jumping ball back.
    static constexpr int32_t kCatchRows = 6;
    // Rolled over, it turns the steering round (a reversed stretch's start) or back (its end).
    bool reverses = false;
    // An enemy of one later world's own theme (that world's number, 0: none). Its kill test and
    // its set-up's marks act on cells, whatever its clips show: a path keeps off its own cell and
    // the cells of `reach` (rows further along the track, lanes to the right), which its set-up
    // makes deadly. Scenery kills on no cell of its own: it stands off the path.
    struct Cell {
        int32_t rows = 0;
        int32_t lanes = 0;
    };
    int32_t themeWorld = 0;
    // Its kill is its own cell and the cells of `reach` (its footprint and its set-up's marks),
    // whatever its kind: a theme's own enemy, or one whose routines drive only what it shows.
    bool ownCells = false;
    std::vector<Cell> reach;
    bool scenery = false;
    // A theme's door: a ball rolls through its own cell, which kills no rolling ball, while its
    // marks close every lane beside it; it stands on the middle lane and reads as floor there.
    bool gate = false;
    // Its reach crosses the middle lane on some rows from every lane it may stand on, and leaves
    // the two lanes on the track's far side clear: it stands on an outer lane, and a path steps off
    // the middle lane onto the far side over the rows it closes (or jumps them).
    bool leavesSpine = false;
    // Rolled over, it starts or ends a stretch across the track (a reversed one, world 40's, over
    // which the hidden tiles ahead are shown, world 34's gift shown over the ball, world 25's bridge).
    bool edgesStretch = false;
    // Rolled over, it sets the ball's speed factor, which stays until another bean sets it or the
    // ball is set up again (0: it leaves the speed alone). Arcs are counted in rows, so a jump
    // lands as far on at any speed; the ball steers over as many lanes a row at twice the speed
    // as the one lane a row the path check allows, and over more when slowed.
    float speedFactor = 0.0f;
    // Built hidden, it is shown, as the tile of another value, only while the ball rolls between
    // world 40's show and hide buttons, kShownAheadRows rows ahead of the ball: a path meets what it
    // shows at least one row further on than that from the show button, and falls through it elsewhere.
    bool shownByButton = false;
    static constexpr int32_t kShownAheadRows = 6;
    // Rolled over, not in the air, it gives the ball the snowman's shield for a while: a gift a
    // player steers for as for a gem.
    bool gift = false;
    // Rolled onto, it throws the ball kBackRows rows back onto the rows it has passed (which the
    // track keeps that far behind the ball); it is eaten then, and its cell holds no ground, so the
    // ball coming again over it falls unless it steers past.
    bool backJump = false;
    static constexpr int32_t kBackRows = 6;
    // Its cell holds no ground: a ball rolling onto it falls. A ball in the air over it is lifted
    // onto the second floor, kLiftRows rows on, out of reach of anything that kills meanwhile.
    bool lift = false;
    static constexpr int32_t kLiftRows = 8;
    // Rolled over, it makes a second ball that rolls on the mirrored lane (5 - x) until a merge
    // bean takes it back; the tile under either ball may kill the run meanwhile.
    bool clonesBall = false;
    bool mergesBall = false;
    std::string notPlaceable;  // empty: the generator may place it

    bool Placeable() const { return notPlaceable.empty(); }

    static const TileReading& Of(int32_t value);  // a number that is no tile value reads Other
    static const std::vector<TileReading>& All();  // every tile value, by value
    static bool CanKill(TileDangerType danger);    // the game's kill rule for it can kill
    // Whether a tile of `neighbour`, on the `side` (Top, Right, Bottom or Left) of a tile of `value`,
    // is joined to it as the track joins its tiles once built, before any moves or falls: movers
    // drag, and fragile tiles fall with, what this joins.
    static bool Joins(int32_t value, int32_t neighbour, Direction side);
};

}  // namespace game
