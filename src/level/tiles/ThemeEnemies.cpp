#include "level/tiles/ThemeEnemies.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "level/tiles/Tile.h"
#include "level/tiles/TileAnimatorSetup.h"
#include "level/tiles/TileContact.h"
#include "level/track/DangerSpread.h"
#include "level/track/TileDecisionTable.h"

namespace game {
namespace {

// The world a theme's own tile belongs to, from the number its name gives it ("EnemyLv25...",
// "Lv10...", "LV10...", "PickDownLv25...", "ParticlesLv44...", "EnemyLevel23...",
// "Enemy_598_Level50...", "SecondFloor_589_Level50...", "Second_Enemy_628_Level52..."); 0 for a
// name without one.
int32_t WorldOf(const std::string& name) {
    size_t at = std::string::npos;
    for (const char* mark : {"Level", "Lv", "LV"}) {
        for (size_t found = name.find(mark); found != std::string::npos && at == std::string::npos;
             found = name.find(mark, found + 1)) {
            const size_t digits = found + std::char_traits<char>::length(mark);
            if (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) {
                at = digits;
            }
        }
    }
    if (at == std::string::npos) {
        return 0;
    }
    int32_t world = 0;
    for (; at < name.size() && std::isdigit(static_cast<unsigned char>(name[at])); ++at) {
        world = world * 10 + (name[at] - '0');
    }
    return world;
}

// Whether the tile decision hides the value's tile: a marker that shows nothing.
bool DecidedHidden(int32_t value) {
    const TileDecisionRow* found = TileDecisionRow::Find(value);
    return found != nullptr &&
           (found->step == TileDecisionRow::Step::Hidden || found->step == TileDecisionRow::Step::CrownHidden);
}

void Add(TileReading& reading, int32_t rows, int32_t lanes) {
    if (rows == 0 && lanes == 0) {
        return;
    }
    const bool known = std::any_of(reading.reach.begin(), reading.reach.end(), [&](const TileReading::Cell& c) {
        return c.rows == rows && c.lanes == lanes;
    });
    if (!known) {
        reading.reach.push_back({rows, lanes});
    }
}

// The cells the segment's danger spread makes deadly around an enemy of a footprint (rows further
// along the track, lanes to the right), and the danger it gives the enemy's own cell, if any.
// Every cell is read as deadly whatever the danger it is given: the path keeps off them all.
std::optional<TileDangerType> Footprint(const Tile::NamedEnemyLook& look, Direction direction, TileReading& reading) {
    const std::optional<DangerSpread> spread = DangerSpread::Of(look.spread, look.spreadLength, direction);
    if (!spread) {
        return std::nullopt;
    }
    for (const DangerSpread::Cell& c : *spread) {
        Add(reading, c.rows, c.lanes);
    }
    return spread->own;
}

// What every own-cell reading ends with: whether, and where, the generator may stand it.
bool Finish(TileDangerType own, TileReading& reading) {
    if (reading.secondFloor) {
        // Up there the pack's enemies kill by their second-floor rules, whatever their danger type.
        reading.scenery = false;
    }
    // The middle lane carries the paths (checkpoints restart the ball there): one of the side lanes
    // leaves it out of the reach, or (below) the far side stays clear; scenery stands on an outer lane.
    bool fits = false;
    for (int32_t lane : {0, 1, 3, 4}) {
        if (reading.scenery && lane != 0 && lane != 4) {
            continue;
        }
        fits = fits || std::none_of(reading.reach.begin(), reading.reach.end(),
                                    [lane](const TileReading::Cell& c) { return lane + c.lanes == 2; });
    }
    // A door the ball passes: its own cell kills no rolling ball and its marks keep off its lane.
    const KillRule rule = TileContact::RuleOf(own);
    const bool rolledThrough = rule == KillRule::Never || rule == KillRule::StrikeWhenJumping || rule == KillRule::Floater;
    const bool offItsLane = std::all_of(reading.reach.begin(), reading.reach.end(),
                                        [](const TileReading::Cell& c) { return c.lanes != 0; });
    if (!fits && !reading.secondFloor && rolledThrough && offItsLane && !reading.reach.empty()) {
        reading.kind = TileReading::Kind::Floor;
        reading.gate = true;
        reading.scenery = false;
        fits = true;
    }
    // One that closes the middle lane from every side lane may still stand on an outer lane whose
    // far side it leaves clear on every row it reaches: a path steps across to that side there.
    if (!fits && !reading.secondFloor) {
        reading.leavesSpine = LeavesFarSide(reading.reach, 0) || LeavesFarSide(reading.reach, 4);
        fits = reading.leavesSpine;
    }
    if (DecidedHidden(reading.value)) {
        reading.notPlaceable = "a hidden marker of its theme: the tile decision hides it, so it shows nothing and a ball "
                               "falls through it";
    } else if (!fits) {
        reading.notPlaceable = "its footprint or its set-up's marks make the middle lane deadly from every side lane it "
                               "may stand on";
    }
    return true;
}

}  // namespace

int32_t ThemeWorldOf(const std::string& name) {
    return WorldOf(name);
}

bool LeavesFarSide(const std::vector<TileReading::Cell>& reach, int32_t outer) {
    constexpr int32_t kLast = 4;
    return std::none_of(reach.begin(), reach.end(), [outer](const TileReading::Cell& c) {
        return outer == 0 ? outer + c.lanes >= kLast - 1 : outer + c.lanes <= 1;
    });
}

bool PlainGround(TileGroundType ground) {
    using G = TileGroundType;
    return ground == G::Standard || ground == G::Fragile0 || ground == G::Fragile1 || ground == G::Fragile2;
}

bool ReadThemeEnemy(const std::string& name, const LevelConstructor::TileAttributes& a, TileReading& reading,
                    bool anyName) {
    const int32_t world = WorldOf(name);
    if ((world == 0 && !anyName) || a.type != TileType::Enemy || !PlainGround(a.groundType) ||
        a.pickupType != TilePickupType::Null || a.animType != TileAnimType::Null || a.edge != TileEdge::Null) {
        return false;
    }
    const std::optional<Tile::NamedEnemyLook> look = Tile::NamedEnemyOf(a.dangerType);
    reading.kind = TileReading::Kind::Hazard;
    reading.sweep = {};
    reading.themeWorld = world;
    reading.ownCells = true;
    const TileDangerType own = look ? Footprint(*look, a.direction, reading).value_or(a.dangerType) : a.dangerType;
    reading.scenery = !TileReading::CanKill(own);
    if (!look) {
        return Finish(own, reading);
    }
    Tile probe;
    probe.animType = look->anim.value_or(a.animType);
    probe.direction = a.direction;
    std::optional<TileSecondDangerType> secondFloor;
    bool onlyCached = false;
    std::vector<TileAnimatorSetup::Mark> marks;
    TileAnimatorSetup::MarksOf(probe, secondFloor, onlyCached, marks);
    for (const TileAnimatorSetup::Mark& mark : marks) {
        // Up on the second floor its marks give their cells its second-floor danger, which kills
        // there; any other mark kills down on the main floor.
        if ((reading.secondFloor && secondFloor.has_value()) || TileReading::CanKill(mark.type)) {
            Add(reading, mark.rows, mark.columns);
        }
    }
    return Finish(own, reading);
}

}  // namespace game
