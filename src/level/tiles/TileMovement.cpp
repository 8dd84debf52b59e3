/*
 * Starts the falls and moves of fragile and mover tiles, alone or as a whole section, and marks
 * their tiles when the motion is over. Fragment and Move hang the section's geometry under the
 * tile that was set off and queue one animation for that tile, so the rest is carried along. Both
 * leave records on it: FallSection reads childrenTileGeos after Fragment, and FinishMove reads
 * tileSection after Move. Move also patches the destination cells and then calls itself for
 * adjoining automatic movers. The working lists are shared statics, so none of this may run on two
 * threads at once.
 */
#include "level/tiles/TileMovement.h"

#include <algorithm>
#include <deque>

#include "foundation/Directions.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileFrameSwitch.h"
#include "level/tiles/TileTrackLink.h"

namespace game {

namespace {

using IntTrio = mathutils::IntTrio;

// Kept lists for the sections a frame asks for: touching and moving tiles allocates nothing once
// they have grown (they are reserved at a run's set-up).
std::vector<IntTrio>& FragileScratch() {
    static std::vector<IntTrio> section;
    return section;
}

std::vector<IntTrio>& NeighbourScratch() {
    static std::vector<IntTrio> section;
    return section;
}

// One list is enough although Move calls itself: it is replayed before the followers are moved, so
// a nested Move clears it only once the outer one has finished with it.
std::vector<Tile::IndexedType>& DeferredScratch() {
    static std::vector<Tile::IndexedType> deferred;
    return deferred;
}

// The automatic movers a move sets off, one kept list per depth of the chain (a move sets off
// the next itself). A deque keeps the lists of the outer moves in place when a deeper one is added.
constexpr size_t kPreparedChainDepth = 8;
std::deque<std::vector<IntTrio>>& AutoMoverScratch() {
    static std::deque<std::vector<IntTrio>> lists;
    return lists;
}
size_t& MoveDepth() {
    static size_t depth = 0;
    return depth;
}
// Counts one running Move for as long as it is in scope, so the depth drops again on every way
// out. Copying is barred because a copy would lower the count a second time.
struct ChainStep {
    ChainStep() { ++MoveDepth(); }
    ~ChainStep() { --MoveDepth(); }
    ChainStep(const ChainStep&) = delete;
    ChainStep& operator=(const ChainStep&) = delete;
};

bool Contains(const std::vector<IntTrio>& list, IntTrio index) {
    return std::find(list.begin(), list.end(), index) != list.end();
}

// The carrier's childrenTileGeos must exist already. A member without geometry is still recorded,
// with a null transform, since FallSection finds tiles by index.
void Carry(Tile& carrier, IntTrio index, Tile& carried) {
    if (carried.m_GeoTransform && carrier.m_GeoTransform) {
        carried.m_GeoTransform->SetParent(carrier.m_GeoTransform.Get());
    }
    carrier.childrenTileGeos->emplace_back(index.x, index.y, index.z, carried.m_GeoTransform.Get());
}

// The tile at `to` after the move: a new copy of `from` on an empty cell, else the one there.
Tile* Occupy(IntTrio from, IntTrio to) {
    Tile* there = TileExternals::TileAt(to);
    if (there != nullptr) {
        return there;
    }
    // Null comes back when no tile could be made, so callers check the result before using it.
    Tile* fake = TileTrackLink::CreateFakeTile ? TileTrackLink::CreateFakeTile(from, to) : nullptr;
    if (fake != nullptr && TileTrackLink::SetTile) {
        TileTrackLink::SetTile(to, fake);
    }
    return fake;
}

}  // namespace

// Only ever grows the lists. A chain deeper than the prepared depth still works, as Move adds the
// missing list itself.
void TileMovement::PrepareSections(size_t cells) {
    FragileScratch().reserve(cells);
    NeighbourScratch().reserve(cells);
    DeferredScratch().reserve(cells);
    auto& lists = AutoMoverScratch();
    while (lists.size() < kPreparedChainDepth) {
        lists.emplace_back();
    }
    for (std::vector<IntTrio>& list : lists) {
        list.reserve(cells);
    }
}

void TileMovement::Fragment(Tile& tile, float animOffset, bool instantFall) {
    // Raises an offset that lies below the root's y to just past it: y 5 with offset 4 gives 2 >
    // 1, so the offset becomes 5.01, while offset 6 gives 0 and stays. An instant fall keeps the
    // offset it was given.
    if (!instantFall && tile.RootTransform) {
        float y = tile.RootTransform->position().y;
        if (y + 1.0f - animOffset > 1.0f) {
            animOffset = (y + 1.01f) - 1.0f;
        }
    }
    tile.ActivateFragile();
    if (!tile.IsIsolated) {
        std::vector<IntTrio>& section = FragileScratch();
        TileTrackLink::SectionOf(tile.Index, section);
        if (tile.childrenTileGeos) {
            tile.childrenTileGeos->clear();  // a pooled tile falls again and again: its list is kept
        } else {
            tile.childrenTileGeos.emplace();
        }
        // The tile itself is not recorded, hence one less. The test for an empty section keeps the
        // unsigned subtraction from wrapping to a huge size.
        tile.childrenTileGeos->reserve(section.empty() ? 0 : section.size() - 1);
        tile.HasChildGeosDisplayed = true;
        for (IntTrio index : section) {
            if (index == tile.Index) {
                continue;
            }
            Tile* other = TileExternals::TileAt(index);
            if (other == nullptr) {
                continue;
            }
            Carry(tile, index, *other);
            other->ActivateFragile();
        }
    }
    // Queued for this tile alone: the other members follow as children of its geometry.
    TileAnimator::Add(tile.Index, TileAnimType::Faller, mathutils::Tri(instantFall), tile.direction,
                      animOffset);
}

// Relies on the list Fragment filled; without one, only the tile itself is marked. Members are
// looked up again by index, so a cell that has since become empty is passed over.
void TileMovement::FallSection(Tile& tile) {
    tile.SetAsFallen();
    if (tile.IsIsolated || !tile.childrenTileGeos) {
        return;
    }
    for (const Tile::IndexedTransform& child : *tile.childrenTileGeos) {
        if (Tile* other = TileExternals::TileAt(child.Index)) {
            other->SetAsFallen();
        }
    }
}

void TileMovement::Move(Tile& tile, float animOffset) {
    // Set before followers are sought, so that a neighbouring automatic mover cannot set this tile
    // off again.
    tile.IsActivated = true;
    if (tile.tileAdditionSwitch) {
        tile.tileAdditionSwitch->ShowLast();
    }
    // The pair's x is a step along z and its y a step along y; the tile's own x never changes.
    mathutils::IntPair d = Directions::ToOffset(tile.direction);
    auto& lists = AutoMoverScratch();
    // Read before ChainStep raises it: the outermost move uses lists[0], its followers lists[1].
    // Adding one list is enough, because each outer move has already made sure of its own.
    const size_t depth = MoveDepth();
    const ChainStep step;
    if (lists.size() <= depth) {
        lists.emplace_back();
    }
    std::vector<IntTrio>& autoMovers = lists[depth];
    autoMovers.clear();
    if (tile.IsIsolated) {
        IntTrio target(tile.Index.x, tile.Index.y + d.y, tile.Index.z + d.x);
        if (TileTrackLink::Valid(target)) {
            Tile* there = TileExternals::TileAt(target);
            if (there == nullptr) {
                there = Occupy(tile.Index, target);
            } else {
                there->SetFakeType(tile.type, tile.dangerType);
            }
            if (there != nullptr) {
                there->SetAsMoved(d, tile.HasPickup);
            }
            StoreAdjacents(tile, target, nullptr, autoMovers);
        }
    } else {
        if (!tile.tileSection) {
            tile.tileSection.emplace();
        }
        // Stored on the tile, not in a scratch list, because FinishMove needs the same cells after
        // the animation.
        TileTrackLink::SectionOf(tile.Index, *tile.tileSection);
        const std::vector<IntTrio>& section = *tile.tileSection;
        if (tile.childrenTileGeos) {
            tile.childrenTileGeos->clear();
        } else {
            tile.childrenTileGeos.emplace();
        }
        tile.childrenTileGeos->reserve(section.empty() ? 0 : section.size() - 1);
        tile.HasChildGeosDisplayed = true;
        // Types for occupied cells wait until every member has been read. With members at z 1 and
        // 2 moving one cell towards z 3, writing at once would put the first one's type on the
        // second, which would then pass it on to z 3.
        std::vector<Tile::IndexedType>& deferred = DeferredScratch();
        deferred.clear();
        for (IntTrio p : section) {
            Tile* member = TileExternals::TileAt(p);
            if (member == nullptr || member->IsHidden) {
                continue;
            }
            if (!(p == tile.Index)) {
                Carry(tile, p, *member);
                // The section moves once, as one body: its members are set off with it.
                member->IsActivated = true;
            }
            IntTrio q(p.x, p.y + d.y, p.z + d.x);
            if (TileTrackLink::Valid(q)) {
                Tile* there = TileExternals::TileAt(q);
                if (there == nullptr) {
                    there = Occupy(p, q);
                } else {
                    Tile::IndexedType record;
                    record.Index = q;
                    record.Type = member->type;
                    record.DangerType = member->dangerType;
                    record.HasPickup = member->HasPickup;
                    deferred.push_back(record);
                }
                if (there != nullptr) {
                    there->SetAsMoved(d, member->HasPickup);
                }
            }
            // Runs for a destination off the grid too, so a member at the border still looks for
            // followers.
            StoreAdjacents(tile, q, &section, autoMovers);
        }
        for (const Tile::IndexedType& record : deferred) {
            if (Tile* there = TileExternals::TileAt(record.Index)) {
                there->SetFakeType(record.Type, record.DangerType);
            }
        }
    }
    TileAnimator::Add(tile.Index, TileAnimType::Mover, mathutils::Tri(false), tile.direction, animOffset);
    for (IntTrio index : autoMovers) {
        // A member already set off by its section's move is not moved again.
        if (!ShouldMoveAutoMover(index)) {
            continue;
        }
        if (Tile* next = TileExternals::TileAt(index)) {
            // Each link of the chain adds 0.35 twice: a move at offset 2 sets off followers at
            // 2.7, and theirs at 3.4.
            Move(*next, animOffset + TileMoverAutoDistance + TileMoverAutoDistance);
        }
    }
}

// Looks at the four cells around the destination, not the start: for (0, 7, 2) these are (0, 6,
// 2), (0, 7, 1), (0, 7, 3) and (0, 8, 2). Results are appended without duplicates, since several
// members may touch the same neighbour; the caller clears the list.
void TileMovement::StoreAdjacents(Tile& tile, IntTrio tileAhead, const std::vector<IntTrio>* tileSection,
                                  std::vector<IntTrio>& adjacentAutoMovers) {
    tile.IsMoved = true;
    const IntTrio neighbours[4] = {IntTrio(tileAhead.x, tileAhead.y - 1, tileAhead.z),
                                   IntTrio(tileAhead.x, tileAhead.y, tileAhead.z - 1),
                                   IntTrio(tileAhead.x, tileAhead.y, tileAhead.z + 1),
                                   IntTrio(tileAhead.x, tileAhead.y + 1, tileAhead.z)};
    auto add = [&adjacentAutoMovers](IntTrio index) {
        if (ShouldMoveAutoMover(index) && !Contains(adjacentAutoMovers, index)) {
            adjacentAutoMovers.push_back(index);
        }
    };
    for (IntTrio n : neighbours) {
        Tile* there = TileExternals::TileAt(n);
        if (there == nullptr) {
            continue;
        }
        if (!tile.IsIsolated && tileSection != nullptr && Contains(*tileSection, n)) {
            continue;
        }
        if (there->IsIsolated) {
            add(n);
        } else {
            // A joined neighbour offers its whole section, so a mover that does not itself touch
            // the destination can still follow.
            std::vector<IntTrio>& section = NeighbourScratch();
            TileTrackLink::SectionOf(n, section);
            for (IntTrio member : section) {
                add(member);
            }
        }
    }
}

// Either flag is enough to rule a tile out, which ends the chain when movers touch each other.
bool TileMovement::ShouldMoveAutoMover(IntTrio tileIndex) {
    Tile* tile = TileExternals::TileAt(tileIndex);
    return tile != nullptr && tile->IsMobileTrigger && tile->IsMoverAuto && !tile->IsActivated &&
           !tile->IsMoved;
}

// Call it after Move. Clearing the section at the end means a second call marks no member.
void TileMovement::FinishMove(Tile& tile) {
    if (tile.IsIsolated) {
        tile.IsAirbourne = true;
        return;
    }
    if (!tile.tileSection) {
        return;
    }
    for (IntTrio index : *tile.tileSection) {
        Tile* member = TileExternals::TileAt(index);
        // A member flagged IsMoveReplaced keeps its airborne state as it is.
        if (member != nullptr && !member->IsMoveReplaced) {
            member->IsAirbourne = true;
        }
    }
    tile.tileSection->clear();  // kept for the tile's next move
}

// Height is stored even without a transform; tile.position itself is not changed.
void TileMovement::SetHeight(Tile& tile, float newHeight) {
    tile.Height = newHeight;
    if (tile.transform() != nullptr) {
        tile.transform()->SetPosition(engine::Vector3(tile.position.x, tile.position.y, newHeight));
    }
}

// Measured from tile.position, not from where the transform stands, so calls do not add up: an
// offset of 0.5 given twice still leaves 0.5.
void TileMovement::Offset(Tile& tile, engine::Vector3 ammount) {
    if (tile.transform() != nullptr) {
        tile.transform()->SetPosition(tile.position + ammount);
    }
}

namespace {

// Looks in the tile's own x, with z from 0 to 4. Null stands for out of range, empty or hidden,
// and the setters below then do nothing.
Tile* AppointedCell(const Tile& tile, int32_t y, int32_t z) {
    if (y < 0 || z < 0 || z > 4) {
        return nullptr;
    }
    Tile* there = TileExternals::TileAt(IntTrio(tile.Index.x, y, z));
    return there != nullptr && !there->IsHidden ? there : nullptr;
}

}  // namespace

void TileMovement::SetAppointTileDanger(Tile& tile, int32_t y, int32_t z, TileDangerType dangerTypt) {
    if (Tile* there = AppointedCell(tile, y, z)) {
        there->dangerType = dangerTypt;
        there->IsDangerous = true;
    }
}

// Leaves dangerType and IsDangerous alone, unlike the setter above.
void TileMovement::SetAppointSecondTileDanger(Tile& tile, int32_t y, int32_t z,
                                              TileSecondDangerType dangerTypt) {
    if (Tile* there = AppointedCell(tile, y, z)) {
        there->secondDangerType = dangerTypt;
    }
}

}  // namespace game
