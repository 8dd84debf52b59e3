#include "contentgen/levels/ShownTiles.h"

#include <algorithm>
#include <vector>

#include "level/TileVal.h"
#include "level/tiles/ButtonShownTiles.h"
#include "level/track/LevelConstructor.h"

namespace contentgen::levels {
namespace {

// Of the plain ground in the shown rows, the share built hidden: the rest shows the way in
// before the button's light reaches the hidden stretch. Every other shown form is hidden.
constexpr int32_t kHiddenGroundPercent = 60;

constexpr int32_t kEmpty = static_cast<int32_t>(game::TileVal::Empty);
constexpr int32_t kShow = static_cast<int32_t>(game::TileVal::BeanLv40ShowButton);
constexpr int32_t kHide = static_cast<int32_t>(game::TileVal::BeanLv40HideButton);

bool RowOf(const ValueRow& row, int32_t value) {
    return std::find(row.begin(), row.end(), value) != row.end();
}

int32_t HiddenFormOf(const WorldPlan& plan, int32_t shown) {
    const auto hidden = std::find_if(plan.shownTiles.begin(), plan.shownTiles.end(),
                                     [shown](int32_t h) { return game::ButtonShownFormOf(h) == shown; });
    return hidden == plan.shownTiles.end() ? 0 : *hidden;
}

void PlaceOwnShownTiles(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t start, int32_t end) {
    const int32_t hiddenGround = HiddenFormOf(plan, plan.ground);
    std::vector<int32_t> own;
    for (int32_t h : plan.shownTiles) {
        if (h != hiddenGround) {
            own.push_back(h);
        }
    }
    const int32_t first = FirstShownRow(start);
    if (own.empty() || first >= end || !FaultOf(values, plan, true).empty()) {
        return;
    }
    // Besides those standing in for its features' tiles, a stretch tries to hold each of the
    // hidden kinds once, from a drawn one on, on a few drawn cells: each on a side lane of plain
    // ground, kept where the path still gets through.
    constexpr int32_t kTriesPerKind = 4;
    const int32_t offset = draw.Between(0, static_cast<int32_t>(own.size()) - 1);
    for (size_t k = 0; k < kTriesPerKind * own.size(); ++k) {
        const int32_t value = own[static_cast<size_t>(offset + k / kTriesPerKind) % own.size()];
        if (k % kTriesPerKind != 0 && std::any_of(values.begin(), values.end(), [value](const ValueRow& r) {
                return RowOf(r, value);
            })) {
            continue;  // held already
        }
        const SegmentValues was = values;
        const int32_t row = draw.Between(first, end - 1);
        if (game::TileReading::Of(value).kind == game::TileReading::Kind::Shifting) {
            // A mover drags the ground joined to it: an island of its own on an outer lane, a
            // gap beside it and around it.
            if (row + 3 >= end) {
                continue;
            }
            const int32_t outer = draw.Percent(50) ? 0 : kLanes - 1;
            const int32_t inner = outer == 0 ? 1 : kLanes - 2;
            for (int32_t r = row; r <= row + 3; ++r) {
                values[static_cast<size_t>(r)][static_cast<size_t>(outer)] = kEmpty;
                values[static_cast<size_t>(r)][static_cast<size_t>(inner)] = kEmpty;
            }
            const int32_t at = draw.Between(row + 1, row + 2);
            values[static_cast<size_t>(row + 1)][static_cast<size_t>(outer)] = plan.ground;
            values[static_cast<size_t>(row + 2)][static_cast<size_t>(outer)] = plan.ground;
            values[static_cast<size_t>(at)][static_cast<size_t>(outer)] = value;
        } else {
            int32_t lane = draw.Between(0, kLanes - 2);
            lane += lane >= kSpineLane ? 1 : 0;
            const auto attributes = game::LevelConstructor::AttributesOf(value);
            if (attributes && (attributes->groundType != game::TileGroundType::Standard ||
                               attributes->edge != game::TileEdge::Null)) {
                lane = lane < kSpineLane ? 0 : kLanes - 1;  // a tile parting from its neighbours: outermost
            }
            int32_t& cell = values[static_cast<size_t>(row)][static_cast<size_t>(lane)];
            // A pad's arc ends before the hide button's row, which the ball must roll over.
            const bool pad = game::TileReading::Of(value).kind == game::TileReading::Kind::Jump;
            if ((cell != plan.ground && cell != hiddenGround) || (pad && row + Reach::OfBall().jumpRows >= end)) {
                continue;
            }
            cell = value;
        }
        if (!FaultOf(values, plan, true).empty()) {
            values = was;
        }
    }
}

}  // namespace

int32_t FirstShownRow(int32_t showRow) {
    return showRow + game::TileReading::kShownAheadRows + 1;
}

void PlaceShownTiles(SegmentValues& values, const WorldPlan& plan, Draw& draw, int32_t start, int32_t end) {
    if (plan.shownTiles.empty() || plan.stretchStart != kShow) {
        return;
    }
    for (int32_t row = FirstShownRow(start); row < end; ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            // The spine stays in sight: a ball revived at a checkpoint inside the stretch rolls on
            // with the buttons' light off, and the checkpoints restart it there.
            if (lane == kSpineLane) {
                continue;
            }
            int32_t& cell = values[static_cast<size_t>(row)][static_cast<size_t>(lane)];
            const int32_t hidden = HiddenFormOf(plan, cell);
            if (hidden != 0 && (cell != plan.ground || draw.Percent(kHiddenGroundPercent))) {
                cell = hidden;
            }
        }
    }
    PlaceOwnShownTiles(values, plan, draw, start, end);
}

std::vector<bool> ShownRows(const SegmentValues& values) {
    std::vector<bool> shown(values.size(), false);
    int32_t shownFrom = -1;  // the first shown row of the stretch the row lies in, -1: none
    for (size_t row = 0; row < values.size(); ++row) {
        if (RowOf(values[row], kHide)) {
            shownFrom = -1;
        }
        shown[row] = shownFrom >= 0 && static_cast<int32_t>(row) >= shownFrom;
        if (RowOf(values[row], kShow)) {
            shownFrom = FirstShownRow(static_cast<int32_t>(row));
        }
    }
    return shown;
}

void HideUnshown(const SegmentValues& values, CellGrid& cells) {
    const std::vector<bool> shown = ShownRows(values);
    for (size_t row = 0; row < values.size(); ++row) {
        for (size_t lane = 0; lane < static_cast<size_t>(kLanes); ++lane) {
            if (!shown[row] && game::TileReading::Of(values[row][lane]).shownByButton) {
                cells[row][lane] = CellKind::Hole;
            }
        }
    }
}

}  // namespace contentgen::levels
