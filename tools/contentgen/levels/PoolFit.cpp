/*
 * Keeps a world's pickups within what the base list's pickup pool lends at once. PickupCap reads
 * that limit, PickupPeak turns segments into per-row counts and asks the pool demand code for the
 * worst stretch, and FitPickups thins the Level segments until that peak fits. End segments count
 * towards the peak but are not changed. GroundCaps reads the ground pools' sizes from the same
 * base list.
 */
#include "contentgen/levels/PoolFit.h"

#include <algorithm>

#include "contentgen/ContentError.h"
#include "contentgen/levels/CrownPlaces.h"
#include "contentgen/pools/GivenLists.h"
#include "contentgen/pools/PoolDemand.h"
#include "level/TileVal.h"
#include "level/tiles/TileReading.h"

namespace contentgen::levels {
namespace {

const pools::PoolKey kPickup{game::PrefabType::Pickup, game::PrefabName::PickupBig};

bool IsPickup(int32_t value) {
    return game::TileReading::Of(value).pickup && !IsCrownPlace(value);  // a crown is lent from a pool of its own
}

// The cell without its pickup: a pad stays a pad, a floor becomes plain ground.
int32_t WithoutPickup(int32_t value, int32_t ground) {
    const game::TileReading& reading = game::TileReading::Of(value);
    if (reading.secondFloor) {  // it stays on its floor
        return static_cast<int32_t>(reading.kind == game::TileReading::Kind::Jump ? game::TileVal::Second_Jump
                                                                                  : game::TileVal::SecondGroundTile);
    }
    return reading.kind == game::TileReading::Kind::Jump ? static_cast<int32_t>(game::TileVal::Jump) : ground;
}

int32_t PickupsOf(const ValueRow& row) {
    return static_cast<int32_t>(std::count_if(row.begin(), row.end(), IsPickup));
}

std::vector<pools::SegmentDemand> DemandOf(const std::vector<SegmentValues>& segments) {
    std::vector<pools::SegmentDemand> demand;
    for (const SegmentValues& values : segments) {
        pools::SegmentDemand segment;
        segment.rows = static_cast<int32_t>(values.size());
        std::vector<int32_t>& perRow = segment.perRow[kPickup];
        for (const ValueRow& row : values) {
            // A row without pickups adds 0, so an index in this list stays the row's number.
            perRow.push_back(PickupsOf(row));
        }
        demand.push_back(std::move(segment));
    }
    return demand;
}

// Within any `window` rows of the segment at most `budget` pickups: the excess of each stretch
// becomes ground, from its far end back.
void Thin(SegmentValues& values, int32_t window, int32_t budget, int32_t ground) {
    // Pickups kept in the last `window` rows, the current one included. With window 3, budget 2
    // and one pickup a row, rows 0 and 1 keep theirs and row 2 loses its own; at row 3, row 0 has
    // left the count, so row 3 keeps its pickup.
    int32_t inWindow = 0;
    for (size_t row = 0; row < values.size(); ++row) {
        if (row >= static_cast<size_t>(window)) {
            // The leaving row was thinned already, so this takes off just what was counted for it.
            inWindow -= PickupsOf(values[row - static_cast<size_t>(window)]);
        }
        for (int32_t& value : values[row]) {
            if (!IsPickup(value)) {
                continue;
            }
            if (inWindow < budget) {
                ++inWindow;
            } else {
                value = WithoutPickup(value, ground);
            }
        }
    }
}

}  // namespace

int32_t PickupCap(const Context& context) {
    const auto given = pools::ReadGivenLists(context, pools::ReadCounts(context));
    const auto base = given.find(0);
    if (base != given.end()) {
        for (const game::PoolLists::Entry& entry : base->second.entries) {
            if (entry.name == kPickup.name && entry.kind == kPickup.kind) {
                return entry.size;
            }
        }
    }
    // Reached both when there is no list 0 and when that list lacks the pool.
    throw ContentError("content/pools/given/geoBuffer0.txt", 0, "the base list has no Pickup PickupBig pool");
}

int32_t PickupPeak(const std::vector<SegmentValues>& level, const std::vector<SegmentValues>& end) {
    const auto peaks = pools::PeakDemand({}, DemandOf(level), DemandOf(end), pools::LiveWindowRows());
    const auto found = peaks.find(kPickup);
    return found == peaks.end() ? 0 : found->second;
}

void FitPickups(std::vector<SegmentValues>& level, const std::vector<SegmentValues>& end, int32_t ground,
                int32_t cap) {
    const int32_t window = pools::LiveWindowRows();
    // Thin sees one segment at a time, but the rows in use can span two. With a cap of 10, two
    // neighbours may each keep 10 near their joint and show 20, so the budget drops by one a pass
    // and the peak is measured again.
    for (int32_t budget = cap; budget >= 0 && PickupPeak(level, end) > cap; --budget) {
        for (SegmentValues& values : level) {
            Thin(values, window, budget, ground);
        }
    }
}

std::map<pools::PoolKey, int32_t> GroundCaps(const Context& context) {
    const auto given = pools::ReadGivenLists(context, pools::ReadCounts(context));
    std::map<pools::PoolKey, int32_t> caps;
    // Without a base list the map stays empty, where PickupCap throws.
    if (const auto base = given.find(0); base != given.end()) {
        for (const game::PoolLists::Entry& entry : base->second.entries) {
            if (entry.kind == game::PrefabType::Ground) {
                // A shape listed twice keeps its last size.
                caps[{entry.kind, entry.name}] = entry.size;
            }
        }
    }
    return caps;
}

}  // namespace contentgen::levels
