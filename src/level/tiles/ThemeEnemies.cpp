#include "level/tiles/ThemeEnemies.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "level/tiles/Tile.h"
#include "level/tiles/TileAnimatorSetup.h"
#include "level/tiles/TileContact.h"
#include "level/track/TileDecisionTable.h"

namespace game {
namespace {

// The world a theme's own enemy belongs to, from its name ("EnemyLv25...", "Enemy_598_Level50...",
// "SecondFloor_589_Level50...", "Second_Enemy_628_Level52...");
// 0 for any other name.
int32_t WorldOf(const std::string& name) {
    size_t at = std::string::npos;
    if (name.rfind("EnemyLv", 0) == 0) {
        at = 7;
    } else if (name.rfind("Enemy_", 0) == 0 || name.rfind("Second_Enemy_", 0) == 0 ||
               name.rfind("SecondFloor_", 0) == 0) {
        const size_t level = name.find("_Level");
        at = level == std::string::npos ? level : level + 6;
    }
    if (at == std::string::npos || at >= name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) {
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
    const std::vector<TileDecisionRow>& rows = TileDecisionRow::Rows();
    auto found = std::lower_bound(rows.begin(), rows.end(), value, [](const TileDecisionRow& row, int32_t v) {
        return static_cast<int32_t>(row.value) < v;
    });
    return found != rows.end() && static_cast<int32_t>(found->value) == value &&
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

}  // namespace

bool ReadThemeEnemy(const std::string& name, const LevelConstructor::TileAttributes& a, TileReading& reading) {
    const int32_t world = WorldOf(name);
    if (world == 0 || a.type != TileType::Enemy || a.groundType != TileGroundType::Standard ||
        a.pickupType != TilePickupType::Null || a.animType != TileAnimType::Null || a.edge != TileEdge::Null) {
        return false;
    }
    const std::optional<Tile::NamedEnemyLook> look = Tile::NamedEnemyOf(a.dangerType);
    if (!look) {
        return false;
    }
    using ST = TileDangerSpreadType;
    if (look->spread != ST::Null && look->spread != ST::Roller) {
        return false;
    }
    reading.kind = TileReading::Kind::Hazard;
    reading.sweep = {};
    reading.themeWorld = world;
    reading.scenery = !TileReading::CanKill(a.dangerType);
    if (look->spread == ST::Roller) {
        // The roller stands as a riser on its cell and beside it, two lanes on its far side.
        reading.scenery = false;
        const int32_t side = a.direction == Direction::Left ? -1 : 1;
        Add(reading, 0, -side);
        Add(reading, 0, 2 * side);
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
    if (reading.secondFloor) {
        // Up there the pack's enemies kill by their second-floor rules, whatever their danger type.
        reading.scenery = false;
    }
    // The middle lane carries every path (checkpoints restart the ball there): one of the side lanes
    // must leave it out of the reach, and scenery stands on an outer lane.
    bool fits = false;
    for (int32_t lane : {0, 1, 3, 4}) {
        if (reading.scenery && lane != 0 && lane != 4) {
            continue;
        }
        fits = fits || std::none_of(reading.reach.begin(), reading.reach.end(),
                                    [lane](const TileReading::Cell& c) { return lane + c.lanes == 2; });
    }
    // A door the ball passes: its own cell kills no rolling ball and its marks keep to its row.
    const KillRule own = TileContact::RuleOf(a.dangerType);
    const bool rolledThrough = own == KillRule::Never || own == KillRule::StrikeWhenJumping;
    const bool alongItsRow = std::all_of(reading.reach.begin(), reading.reach.end(),
                                         [](const TileReading::Cell& c) { return c.rows == 0; });
    if (!fits && !reading.secondFloor && rolledThrough && alongItsRow && !reading.reach.empty()) {
        reading.kind = TileReading::Kind::Floor;
        reading.gate = true;
        reading.scenery = false;
        fits = true;
    }
    if (DecidedHidden(reading.value)) {
        reading.notPlaceable = "a hidden marker of its theme: the tile decision hides it, so it shows nothing and a ball "
                               "falls through it";
    } else if (!fits) {
        reading.notPlaceable = "its set-up makes the middle lane deadly from every side lane it may stand on";
    }
    return true;
}

}  // namespace game
