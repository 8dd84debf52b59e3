#include "startup/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "ball/Ball.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "level/GameManagerState.h"
#include "level/tiles/Tile.h"
#include "level/tiles/HazardReach.h"
#include "level/tiles/TileReading.h"
#include "level/track/LevelConstructor.h"
#include "level/track/TileGrid.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/RunExternals.h"
#include "startup/AppOptions.h"
#include "startup/AutopilotClone.h"
#include "startup/AutopilotJumps.h"
#include "startup/AutopilotLifts.h"
#include "startup/AutopilotShots.h"

namespace game {
namespace {

using Cell = Autopilot::Cell;
constexpr int32_t kLanes = Autopilot::kLanes;
constexpr float kBlocked = 1.0e6f;
constexpr float kOtherCost = 20.0f;  // a cell of an unknown kind: only when nothing plain is left
constexpr float kLaneCost = 1.0f;    // each lane of steering, so that the pilot keeps its line
constexpr int32_t kNormalJumpRows = 4;
constexpr int32_t kSuperJumpRows = 8;
constexpr int32_t kSmartJumpRows = 2;  // the small pad of the bean worlds
constexpr float kUpperFloorZ = -6.5f;  // the ball's height up on the second floor, or above it

void Touch(engine::TouchPhase phase, float x) {
    engine::Touch touch;
    touch.position = engine::Vector2{x, 100.0f};
    touch.phase = phase;
    engine::Input::SetTouch(touch);
}

bool Standable(Cell cell) {
    return cell == Cell::Floor || cell == Cell::Jump || cell == Cell::Other;
}

// A cell the ball may slide over on its way to another lane: a pad would throw it up.
bool Slidable(Cell cell) {
    return cell == Cell::Floor || cell == Cell::Other;
}

float CellCost(const Autopilot::Sight& sight) {
    switch (sight.cell) {
        case Cell::Floor:  // rolled over: an air pickup stays up there
            return sight.aloft ? 0.0f : -Autopilot::PickupGain(sight);
        case Cell::Jump:
            return -Autopilot::PickupGain(sight);  // a crown on a pad is taken as the ball rolls on
        case Cell::Other:
            return kOtherCost;
        default:
            return kBlocked;
    }
}

// Every cell of a row between two lanes, the first one left out, lets the ball slide over it.
bool SlideClear(const std::array<Autopilot::Sight, kLanes>& row, int32_t from, int32_t to) {
    const int32_t step = to > from ? 1 : -1;
    for (int32_t lane = from + step; lane != to + step; lane += step) {
        if (!Slidable(row[static_cast<size_t>(lane)].cell)) {
            return false;
        }
    }
    return true;
}

void Endanger(Autopilot::Rows& rows, int32_t row, int32_t lane) {
    if (row < 0 || row >= static_cast<int32_t>(rows.size()) || lane < 0 || lane >= kLanes) {
        return;
    }
    Autopilot::Sight& sight = rows[static_cast<size_t>(row)][static_cast<size_t>(lane)];
    if (sight.cell != Cell::Hole) {
        sight.cell = Cell::Danger;
    }
}

// A fragile tile whose section reaches another row: touched, it drops that row too one row
// later, ahead of the ball as well, so it is kept off. The section is followed on the stack over
// the rows in view.
bool FallsWithOtherRows(const TileGrid& grid, int32_t row, int32_t lane, const Tile* tile) {
    if (tile == nullptr || !tile->IsFragile) {
        return false;
    }
    constexpr size_t kMost = 32;
    std::array<std::pair<int32_t, int32_t>, kMost> section;
    size_t count = 1;
    section[0] = {row, lane};
    constexpr std::array<std::pair<Direction, std::pair<int32_t, int32_t>>, 4> steps = {{
        {Direction::Top, {1, 0}}, {Direction::Right, {0, 1}}, {Direction::Bottom, {-1, 0}}, {Direction::Left, {0, -1}}}};
    for (size_t next = 0; next < count; ++next) {
        const auto [r, l] = section[next];
        const Tile* here = grid.Get(r, l);
        for (const auto& [side, step] : steps) {
            const int32_t nr = r + step.first;
            const int32_t nl = l + step.second;
            if (nl < 0 || nl >= kLanes || !grid.IsValidIndex(nr, nl) ||
                std::find(section.begin(), section.begin() + static_cast<std::ptrdiff_t>(count), std::make_pair(nr, nl)) !=
                    section.begin() + static_cast<std::ptrdiff_t>(count)) {
                continue;
            }
            if (!LevelConstructor::AreConnected(here, grid.Get(nr, nl), side)) {
                continue;
            }
            if (nr != row || count == kMost) {
                return true;
            }
            section[count++] = {nr, nl};
        }
    }
    return false;
}

// The cost of going on from each lane of each row, the horizon costing nothing.
using CostRows = std::array<std::array<float, kLanes>, Autopilot::kMaxLookAhead>;

int32_t RowCount(const Autopilot::Rows& rows) {
    return std::min(static_cast<int32_t>(rows.size()), Autopilot::kMaxLookAhead);
}

// Kept on the stack: the pilot allocates nothing in a steady frame. A lane change `rows` ahead
// costs `lateCost` more a row, so that a pilot who reacts late steers as soon as it sees the need.
void Costs(const Autopilot::Rows& rows, CostRows& cost, float lateCost) {
    const int32_t count = RowCount(rows);
    const auto at = [&](int32_t row, int32_t lane) { return row >= count ? 0.0f : cost[static_cast<size_t>(row)][static_cast<size_t>(lane)]; };
    for (int32_t row = count - 1; row >= 0; --row) {
        const auto& here = rows[static_cast<size_t>(row)];
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            const Autopilot::Sight& sight = here[static_cast<size_t>(lane)];
            float best = kBlocked;
            if (Standable(sight.cell)) {
                if (sight.cell == Cell::Jump) {
                    // The pad throws the ball over its rows; it may steer a lane a row in the air.
                    const int32_t landing = row + sight.jumpRows;
                    // Flying on along its lane, it takes the pickups waiting in the air over it,
                    // not those on the ground below.
                    float aloft = 0.0f;
                    for (int32_t r = row + 1; r < std::min(landing, count); ++r) {
                        const Autopilot::Sight& over = rows[static_cast<size_t>(r)][static_cast<size_t>(lane)];
                        aloft -= over.aloft && over.cell == Cell::Floor ? Autopilot::PickupGain(over) : 0.0f;
                    }
                    for (int32_t to = std::max(0, lane - sight.jumpRows); to <= std::min(kLanes - 1, lane + sight.jumpRows); ++to) {
                        const float land = landing >= count ? 0.0f : CellCost(rows[static_cast<size_t>(landing)][static_cast<size_t>(to)]);
                        best = std::min(best, land + at(landing, to) + kLaneCost * 0.5f * static_cast<float>(std::abs(to - lane)) +
                                                  (to == lane ? aloft : 0.0f));
                    }
                } else {
                    for (int32_t to = std::max(0, lane - 2); to <= std::min(kLanes - 1, lane + 2); ++to) {
                        if (row + 1 >= count) {
                            best = std::min(best, kLaneCost * static_cast<float>(std::abs(to - lane)));
                            continue;
                        }
                        const auto& next = rows[static_cast<size_t>(row + 1)];
                        // Across on this row, or on the next one after rolling into it.
                        if (to != lane && !SlideClear(here, lane, to) && !(Slidable(next[static_cast<size_t>(lane)].cell) && SlideClear(next, lane, to))) {
                            continue;
                        }
                        best = std::min(best, CellCost(next[static_cast<size_t>(to)]) + at(row + 1, to) +
                                                  kLaneCost * (1.0f + lateCost * static_cast<float>(row)) *
                                                      static_cast<float>(std::abs(to - lane)));
                    }
                }
            }
            cost[static_cast<size_t>(row)][static_cast<size_t>(lane)] = std::min(best, kBlocked);
        }
    }
}

}  // namespace

Autopilot::Autopilot(float skill, uint32_t seed, bool failing)
    : skill_(failing ? 1.0f : skill), failing_(failing), state_(seed * 2654435761u + 1u), seed_(seed) {
    const auto lookAhead = static_cast<size_t>(3 + static_cast<int32_t>(skill_ * static_cast<float>(kMaxLookAhead - 3)));
    rows_.resize(lookAhead);
    tiles_.resize(lookAhead);
    // At most one decision a frame is held for the reaction time: ready for the shortest frame
    // step, so that steering never allocates during a run.
    decisions_.reserve(static_cast<size_t>(kSlowestReaction / AppOptions::kMinDt) + 2);
}

float Autopilot::Draw() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

Autopilot::Sight Autopilot::See(const Tile* tile, bool upperFloor) {
    Sight sight;
    // A hidden tile (world 40's, until its button's light shows it) is no tile to the ball.
    if (tile == nullptr || tile->IsReset() || !tile->IsNotFallen() || !tile->IsNotAirbourne() || tile->IsHidden) {
        return sight;
    }
    const TileReading& reading = TileReading::Of(tile->TypeVal);
    if (reading.carryIn || reading.carryOut) {
        // An exit throws the ball it carried as a pad does.
        sight.cell = tile->IsSecondFloor != upperFloor ? Cell::Other : reading.carryOut ? Cell::Jump : Cell::Floor;
        sight.jumpRows = reading.carryOut ? kNormalJumpRows : 0;
        return sight;
    }
    if (SeeByValue(*tile, sight)) {
        return sight;
    }
    switch (tile->type) {
        case TileType::Air:
            return sight;
        case TileType::Enemy:
            // A turn's part and a door are rolled over; every other enemy is kept off.
            sight.cell = TileReading::Of(tile->TypeVal).rowLane >= 0 || TileReading::Of(tile->TypeVal).gate
                             ? Cell::Floor
                             : Cell::Danger;
            return sight;
        case TileType::BackwardQuery:  // a teleport's start is rolled over, its end kept off
            sight.cell = TileReading::Of(tile->TypeVal).passStart ? Cell::Floor : Cell::Danger;
            return sight;
        case TileType::Jump:
        case TileType::SuperJump:
            sight.cell = Cell::Jump;
            sight.crown = SeesCrown(tile);
            sight.jumpRows = tile->type == TileType::SuperJump ? kSuperJumpRows
                             : tile->TypeVal == static_cast<int32_t>(TileVal::BeanLv34Jump1Tile) ? kSmartJumpRows
                                                                                                   : kNormalJumpRows;
            return sight;
        case TileType::LaserTrigger:  // a button in the floor
        case TileType::Ground:
            // Ground that a mover drags along moves off as the mover does.
            sight.cell = tile->IsSecondFloor != upperFloor || ((tile->IsMover || tile->IsMoverAuto) && !tile->IsMoved)
                             ? Cell::Other
                             : Cell::Floor;
            // Ground an enemy's set-up marked deadly kills as the enemy does, wherever that enemy
            // stands: on the main floor by its danger, up on the second by its second-floor danger.
            if (sight.cell == Cell::Floor &&
                ((tile->IsDangerous && TileReading::CanKill(tile->dangerType)) ||
                 (upperFloor && tile->secondDangerType.value_or(TileSecondDangerType::Null) != TileSecondDangerType::Null))) {
                sight.cell = Cell::Danger;
            }
            sight.gem = tile->HasPickup && tile->IsNotScored();
            sight.crown = SeesCrown(tile);
            sight.aloft = tile->HasPickup && tile->animType == TileAnimType::PickupAirBig;
            return sight;
        default:
            sight.cell = Cell::Other;
            return sight;
    }
}

// The entry takes the ball in and carries it to the first exit it finds ahead, a main-floor exit
// before a second-floor one; the pilot only chooses its lane before.
void Autopilot::SeeCarries(const std::vector<std::array<const Tile*, kLanes>>& tiles, Rows& rows) {
    const int32_t count = std::min({static_cast<int32_t>(tiles.size()), RowCount(rows)});
    for (int32_t row = 0; row < count; ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            const Tile* tile = tiles[static_cast<size_t>(row)][static_cast<size_t>(lane)];
            Sight& sight = rows[static_cast<size_t>(row)][static_cast<size_t>(lane)];
            if (tile == nullptr || sight.cell != Cell::Floor || !TileReading::Of(tile->TypeVal).carryIn) {
                continue;
            }
            int32_t exitRow = -1;
            for (bool upper : {false, true}) {
                for (int32_t r = row; r < std::min(count, row + TileReading::kCarryRows) && exitRow < 0; ++r) {
                    for (const Tile* other : tiles[static_cast<size_t>(r)]) {
                        if (other != nullptr && TileReading::Of(other->TypeVal).carryOut && other->IsSecondFloor == upper) {
                            exitRow = r;
                        }
                    }
                }
            }
            if (exitRow > row) {
                sight.cell = Cell::Jump;
                sight.jumpRows = exitRow - row;
            }
        }
    }
}

// The sweep of each kind of enemy: hammers strike to their side, rollers run along their row
// until a hole, the standing kinds hold their own cell; any other kind is kept clear of on all
// eight neighbours.
void Autopilot::AddSweeps(const std::vector<std::array<const Tile*, kLanes>>& tiles, Rows& rows) {
    std::array<std::array<Sight, kLanes>, kMaxLookAhead> seen;
    const int32_t count = std::min({static_cast<int32_t>(tiles.size()), RowCount(rows)});
    std::copy_n(rows.begin(), count, seen.begin());
    for (int32_t row = 0; row < count; ++row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            const Tile* tile = tiles[static_cast<size_t>(row)][static_cast<size_t>(lane)];
            if (tile == nullptr || tile->type != TileType::Enemy) {
                continue;
            }
            const TileReading& own = TileReading::Of(tile->TypeVal);
            if (seen[static_cast<size_t>(row)][static_cast<size_t>(lane)].cell != Cell::Danger && !own.gate) {
                continue;
            }
            // An enemy read by its own cells reaches its footprint and the cells its set-up marks,
            // whatever its clips show.
            if (own.ownCells) {
                for (const TileReading::Cell& cell : own.reach) {
                    Endanger(rows, row + cell.rows, lane + cell.lanes);
                }
                continue;
            }
            const int32_t side = tile->direction == Direction::Left ? -1 : 1;
            // A beam that fired over the enemy's own cell gave it the beam's heat: it still sweeps
            // as its kind does.
            const bool heated = tile->dangerType == TileDangerType::Heat || tile->dangerType == TileDangerType::SecondHeat;
            const HazardReach reach = HazardReach::Of(heated ? own.danger : tile->dangerType);
            if (reach.alongRow || reach.shape == HazardReach::Shape::Row) {
                for (int32_t step : {-1, 1}) {
                    for (int32_t l = lane + step; l >= 0 && l < kLanes && seen[static_cast<size_t>(row)][static_cast<size_t>(l)].cell != Cell::Hole; l += step) {
                        Endanger(rows, row, l);
                    }
                }
            }
            switch (reach.shape) {
                case HazardReach::Shape::Side:
                    for (int32_t step = 1; step <= reach.length; ++step) {
                        Endanger(rows, row, lane + step * side);
                    }
                    break;
                case HazardReach::Shape::Row:
                    break;  // swept above
                case HazardReach::Shape::Around:
                    for (int32_t r = row - reach.length; r <= row + reach.length; ++r) {
                        for (int32_t l = lane - reach.length; l <= lane + reach.length; ++l) {
                            Endanger(rows, r, l);
                        }
                    }
                    break;
                case HazardReach::Shape::LaneBefore:
                    // A laser burns its lane towards the ball, over the gaps too.
                    for (int32_t r = row - 1; r >= row - reach.length && r >= 0; --r) {
                        rows[static_cast<size_t>(r)][static_cast<size_t>(lane)].cell = Cell::Danger;
                    }
                    break;
                case HazardReach::Shape::Own:
                    break;
            }
        }
    }
}

int32_t Autopilot::Plan(const Rows& rows, int32_t lane, bool landing, float lateCost) {
    if (RowCount(rows) < 2) {
        return lane;
    }
    CostRows cost;
    Costs(rows, cost, lateCost);
    const auto& here = rows[0];
    const auto& next = rows[1];
    int32_t bestLane = lane;
    float best = kBlocked;
    if (landing || !Standable(here[static_cast<size_t>(lane)].cell)) {
        // Coming down here, or already in trouble: the best cell within a few lanes.
        for (int32_t to = 0; to < kLanes; ++to) {
            const float total = CellCost(here[static_cast<size_t>(to)]) + cost[0][static_cast<size_t>(to)] +
                                kLaneCost * 0.5f * static_cast<float>(std::abs(to - lane));
            if (total < best) {
                best = total;
                bestLane = to;
            }
        }
        return bestLane;
    }
    if (here[static_cast<size_t>(lane)].cell == Cell::Jump) {
        return lane;  // about to take off: the landing is planned in the air
    }
    float safest = kBlocked;
    int32_t safeLane = lane;
    for (int32_t to = std::max(0, lane - 2); to <= std::min(kLanes - 1, lane + 2); ++to) {
        if (to != lane && !SlideClear(here, lane, to) && !(Slidable(next[static_cast<size_t>(lane)].cell) && SlideClear(next, lane, to))) {
            continue;
        }
        const float step = CellCost(next[static_cast<size_t>(to)]) + kLaneCost * static_cast<float>(std::abs(to - lane));
        const float total = step + cost[1][static_cast<size_t>(to)];
        if (total < best || (total == best && std::abs(to - lane) < std::abs(bestLane - lane))) {
            best = total;
            bestLane = to;
        }
        if (step < safest) {
            safest = step;
            safeLane = to;
        }
    }
    // No path through the rows seen (the track's end lies among them, holes past the finish):
    // at least onto a safe cell of the next row.
    return best >= kBlocked && safest < kBlocked ? safeLane : bestLane;
}

// The rows ahead as they are shown, from the given row; the next lane of the planned path, and
// that lane only once the ball can slide across on its own row.
int32_t Autopilot::ChooseLane(int32_t row, int32_t lane, bool landing) {
    const int32_t lookAhead = static_cast<int32_t>(rows_.size());
    std::vector<std::array<const Tile*, kLanes>>& tiles = tiles_;
    Rows& rows = rows_;
    const TileGrid& grid = GameManagerState::TileBoard;
    for (int32_t ahead = 0; ahead < lookAhead; ++ahead) {
        for (int32_t l = 0; l < kLanes; ++l) {
            const Tile* tile = grid.IsValidIndex(row + ahead, l) ? grid.Get(row + ahead, l) : nullptr;
            tiles[static_cast<size_t>(ahead)][static_cast<size_t>(l)] = tile;
            rows[static_cast<size_t>(ahead)][static_cast<size_t>(l)] = See(tile, upperFloor_);
            Sight& sight = rows[static_cast<size_t>(ahead)][static_cast<size_t>(l)];
            if (sight.cell == Cell::Floor && FallsWithOtherRows(grid, row + ahead, l, tile)) {
                sight.cell = Cell::Danger;
            }
        }
    }
    SeeCarries(tiles, rows);
    SeeWallsButtonsOpen(tiles, rows);
    SeeLifts(tiles, rows);
    AddSweeps(tiles, rows);
    const Ball* ball = GameManager::theBall();
    SeeCloneLanes(tiles, rows, ball != nullptr && ball->m_IsCloneMode);
    for (int32_t ahead = 1; ahead < lookAhead; ++ahead) {
        for (int32_t l = 0; l < kLanes; ++l) {
            Sight& sight = rows[static_cast<size_t>(ahead)][static_cast<size_t>(l)];
            if ((sight.cell == Cell::Hole || sight.cell == Cell::Danger) && Misses(row + ahead, l)) {
                sight.cell = Cell::Floor;
            }
        }
    }
    // Its reaction lags behind what it decides: a late change of lane would come too late.
    const int32_t to = Plan(rows, lane, landing, (1.0f - skill_) * kSlowestReaction);
    if (landing || to == lane || !Standable(rows[0][static_cast<size_t>(lane)].cell) || SlideClear(rows[0], lane, to)) {
        return to;
    }
    return lane;  // across once on the next row
}

float Autopilot::Hash01(int32_t row, int32_t lane) const {
    uint32_t h = seed_ * 2246822519u ^ static_cast<uint32_t>(row) * 3266489917u ^ static_cast<uint32_t>(lane) * 668265263u;
    h ^= h >> 15;
    h *= 2654435761u;
    h ^= h >> 13;
    return static_cast<float>(h >> 8) / 16777216.0f;
}

bool Autopilot::Misses(int32_t row, int32_t lane) const {
    return skill_ < 1.0f && Hash01(row, lane) < (1.0f - skill_) * kMostMissed;
}

// The rows slipped on are the same at every skill below one for a seed, a lower skill slipping
// on more of them, so that a lower skill never plays a level better by chance.
float Autopilot::Slip(int32_t row) const {
    const float shortfall = 1.0f - skill_;
    const float share = shortfall * shortfall * shortfall * kSlipShare;
    const float draw = Hash01(row, kLanes);
    if (skill_ >= 1.0f || draw >= share) {
        return 0.0f;
    }
    return draw < share * 0.5f ? -1.0f : 1.0f;
}

int32_t Autopilot::Reacted(int32_t decided) {
    if (decisions_.empty() || decisions_.back().second != decided) {
        decisions_.emplace_back(played_, decided);
    }
    const float seen = played_ - (1.0f - skill_) * kSlowestReaction;
    size_t followed = 0;
    while (followed + 1 < decisions_.size() && decisions_[followed + 1].first <= seen) {
        ++followed;
    }
    decisions_.erase(decisions_.begin(), decisions_.begin() + static_cast<std::ptrdiff_t>(followed));
    return decisions_.front().second;
}

void Autopilot::Lift() {
    engine::Input::ClearTouches();
    down_ = false;
    landingRow_ = -1;
    decisions_.clear();
}

void Autopilot::Step() {
    // The gift offer before a run takes no press of the track; the pilot waits until it goes.
    const bool offerOpen = RunExternals::IsViewOpen("StartWelfareViewModule");
    if (!GameManager::runReady || GameManager::GameOver || !GameManager::backKeyEnabled || offerOpen) {
        if (down_) {
            Touch(engine::TouchPhase::Ended, GameInput::screenWidth / 2.0f);
            down_ = false;
        } else {
            engine::Input::ClearTouches();
        }
        landingRow_ = -1;
        return;
    }
    if (!down_) {
        Touch(engine::TouchPhase::Began, GameInput::screenWidth / 2.0f);
        down_ = true;
        ++presses_;
        played_ = 0.0f;
        decisions_.clear();
        return;
    }
    played_ += engine::Time::smoothDeltaTime();
    if (failing_ && played_ > kFailAfterSeconds) {
        Touch(engine::TouchPhase::Moved, GameInput::ScreenX(-2.0f) + GameInput::inputOffset);
        return;
    }
    const engine::Vector3 ball = GameManager::BallPosition();
    const int32_t lane = std::clamp(static_cast<int32_t>(std::floor(ball.x)), 0, kLanes - 1);
    const int32_t row = GameManager::BallRowNum();
    const Ball* theBall = GameManager::theBall();
    const bool flying = theBall != nullptr && theBall->IsJumping();
    upperFloor_ = ball.z <= kUpperFloorZ;
    if (!flying) {
        const TileGrid& grid = GameManagerState::TileBoard;
        lastJumpRows_ = See(grid.IsValidIndex(row, lane) ? grid.Get(row, lane) : nullptr, upperFloor_).jumpRows;
        lastRow_ = row;
        landingRow_ = -1;
    } else if (landingRow_ < 0) {
        // Seen taking off from a pad: it comes down the pad's rows further on.
        landingRow_ = lastJumpRows_ > 0 ? lastRow_ + lastJumpRows_ : row + 1;
    }
    // A pilot of any skill looks now and then; a skilled one on every frame.
    if (Draw() < 0.2f + 0.8f * skill_) {
        targetLane_ = ChooseLane(flying ? std::max(landingRow_, row) : row, lane, flying);
    }
    const float target = static_cast<float>(Reacted(targetLane_)) + 0.5f + Slip(row);
    Touch(engine::TouchPhase::Moved, Steered(GameInput::ScreenX(target) + GameInput::inputOffset));
}

}  // namespace game
