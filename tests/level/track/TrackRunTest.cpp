#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <cstdlib>
#include <algorithm>
#include <vector>
#include <tuple>

#include "engine/assets/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/Randomizer.h"
#include "level/GameManagerState.h"
#include "level/TileVal.h"
#include "level/LevelLoader.h"
#include "level/pools/BufferManager.h"
#include "level/pools/GeoBuffer.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileMovement.h"
#include "level/tiles/TileTrackLink.h"
#include "level/track/LevelConstructor.h"
#include "level/track/TrackFixture.h"
#include "level/track/TrackHooks.h"
#include "level/track/WorldTheme.h"

namespace game {
namespace {

// The sample world 1 built and shown row by row as a run does, on the shipped pools, templates
// and level buckets.
class TrackRunTest : public testing::TrackFixture {
protected:
    void SetUp() override {
        TrackFixture::SetUp();
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        BufferManager::ResetForTests();
        LevelConstructor::ResetForTests();
        LevelLoader::ClearForTests();
        SegmentTracker::Reset();
        InstallTrackHooks();
        engine::GameObject::Create("Pools")->AddComponent<BufferManager>();
        BufferManager::Initialize();
        BufferManager::mergeBuffers();
        BufferManager::Initialize();
        for (const auto& [name, pool] : BufferManager::geoBuffers()) {
            for (int32_t slot = 0; slot < pool->Size; ++slot) {
                poolOf[pool->Slot(slot)] = name;
            }
        }
        ASSERT_TRUE(LevelLoader::ReadLevelBuckets());
    }
    void TearDown() override {
        TileExternals::ResetForTests();
        BufferManager::ResetForTests();
        LevelConstructor::ResetForTests();
        LevelLoader::ClearForTests();
        engine::Engine::Reset();
        TrackFixture::TearDown();
    }

    void StartRun(int32_t seed) {
        Randomizer::SeedRandom(seed);
        LevelDesigner::Reset();
        LevelLoader::LoadLevelBuckets();
        GameManagerState::BallTilePosition = {2, 2};
        GameManagerState::TileBoard.ResetState();
    }

    static void NewRow(int32_t row) {
        GameManagerState::BallTilePosition.y = row;
        BufferManager::DisplayRow();
        GameManagerState::TileBoard.UpdateForBallRow(row);
        SegmentTracker::OnMoveForward();
    }

    // Every tile in use is the grid's tile at its index, every grid tile is a pooled root held
    // once, and every shown piece is its pool's, hung under its tile's root and lent to one tile.
    void CheckInvariants(int32_t ballRow, int32_t firstShown = 0) {
        const TileGrid& grid = GameManagerState::TileBoard;
        ASSERT_GE(grid.CurrentSlot(), 0);
        ASSERT_LE(grid.SegmentCount(), TileGrid::kSlots);
        const BufferManager::GeoBuffer& roots = *BufferManager::geoBuffers().Get(PrefabName::Root);
        for (int32_t slot = 0; slot < roots.Size; ++slot) {
            const Tile* tile = roots.Slot(slot)->gameObject()->GetComponent<Tile>();
            if (tile->IsInUse) {
                ASSERT_EQ(tile, grid.Get(tile->Index))
                    << "row " << ballRow << ": a tile in use outside the grid";
            }
        }
        std::set<const Tile*> tiles;
        std::set<const engine::Transform*> pieces;
        for (int32_t row = grid.FirstRow(); row < grid.GetEndRow(); ++row) {
            for (int32_t lane = 0; lane < 5; ++lane) {
                const Tile* tile = grid.Get(row, lane);
                if (tile == nullptr) {
                    continue;
                }
                ASSERT_TRUE(tiles.insert(tile).second) << "row " << row << ": one root held twice";
                ASSERT_EQ(PrefabName::Root, poolOf.at(tile->transform()));
                const bool inView = row >= firstShown && row <= ballRow + BufferManager::kLeadingRows;
                ASSERT_EQ(inView, tile->IsGeoDisplayed)
                    << "row " << row << " lane " << lane << " ball " << ballRow << " index " << tile->Index.x
                    << "," << tile->Index.y << "," << tile->Index.z << " in use " << tile->IsInUse << " end "
                    << grid.GetEndRow() << " last " << grid.GetLastWorldRow();
                if (engine::Transform* ground = tile->GeoTransform();
                    inView && ground != nullptr && ground->parent() == tile->transform()) {
                    ASSERT_TRUE(pieces.insert(ground).second) << "row " << row << ": one piece lent twice";
                    ++piecesSeen;
                    ASSERT_EQ(tile->PrefabID.prefabName, poolOf.at(ground));
                }
            }
        }
    }

    std::map<const engine::Transform*, PrefabName> poolOf;
    int64_t piecesSeen = 0;
};

TEST_F(TrackRunTest, ASampleLevelIsBuiltAndShownRowByRowWithinItsPools) {
    for (int32_t seed : {1, 7}) {
        SCOPED_TRACE(seed);
        log.Clear();
        StartRun(seed);
        CheckInvariants(2);
        int32_t row = 2;
        for (; GameManagerState::TileBoard.IsRowBeforeWorldEnd(row + 1); ++row) {
            NewRow(row + 1);
            CheckInvariants(row + 1);
            if (HasFatalFailure()) {
                return;
            }
        }
        const TileGrid& grid = GameManagerState::TileBoard;
        EXPECT_GT(piecesSeen, 0);  // the shown tiles hang their ground pieces under their roots
        EXPECT_TRUE(grid.EndSegmentAppended());
        EXPECT_EQ(grid.GetEndRow() - 1, grid.GetLastWorldRow());
        EXPECT_GE(grid.GetLastWorldRow(), LevelDesigner::WorldLength());
        EXPECT_GT(SegmentTracker::CurrentSegmentCount(), 10);
        // The rows shown move the generating theme on: the last segments are built in the last theme.
        EXPECT_EQ(4, LevelDesigner::worldThemes()[0].themeIndexGenerating);
        for (const auto& entry : log.Entries()) {
            EXPECT_EQ(std::string::npos, entry.message.find("not large enough")) << entry.message;
        }
        EXPECT_FALSE(log.Contains("WTF"));
        EXPECT_FALSE(log.Contains("DTY_UFK"));
        EXPECT_EQ(0, log.Count(engine::LogType::Error))
            << (log.Entries().empty() ? "" : log.Entries().back().message);
        BufferManager::Reclaim(false);  // the end of the run: every tile reset
        const BufferManager::GeoBuffer& roots = *BufferManager::geoBuffers().Get(PrefabName::Root);
        for (int32_t slot = 0; slot < roots.Size; ++slot) {
            EXPECT_FALSE(roots.Slot(slot)->gameObject()->GetComponent<Tile>()->IsInUse);
        }
    }
}

// The data check of the shipped pools against the sample level: whatever order the segments
// come in, no pool hands out an instance still in use near the ball.
TEST_F(TrackRunTest, ThePoolsOfWorld1HoldWhatItsSampleLevelShowsInAnyOrder) {
    for (int32_t seed = 2; seed <= 9; ++seed) {
        log.Clear();
        StartRun(seed);
        for (int32_t row = 3; GameManagerState::TileBoard.IsRowBeforeWorldEnd(row); ++row) {
            NewRow(row);
        }
        for (const auto& entry : log.Entries()) {
            EXPECT_EQ(std::string::npos, entry.message.find("not large enough"))
                << seed << ": " << entry.message;
        }
        BufferManager::Reclaim(false);
    }
}

TEST_F(TrackRunTest, ARestartFarIntoTheLevelShowsTheRowsAroundTheBall) {
    StartRun(3);
    GameManagerState::BallTilePosition = {2, 300};
    GameManagerState::TileBoard.ResetFromRow(297);
    const TileGrid& grid = GameManagerState::TileBoard;
    for (int32_t row = 297; row <= 325; ++row) {
        ASSERT_TRUE(grid.HasRow(row)) << row;
        for (int32_t lane = 0; lane < 5; ++lane) {
            if (const Tile* tile = grid.Get(row, lane); tile != nullptr) {
                EXPECT_TRUE(tile->IsGeoDisplayed) << row;
            }
        }
    }
    EXPECT_FALSE(log.Contains("WTF"));
    EXPECT_EQ(0, grid.FirstRow());  // rebuilt from the level start
    // The segments before the restart row go as the ball moves on; their roots, lent again to
    // later cells meanwhile, keep the tiles of those cells.
    for (int32_t row = 301; row <= 320; ++row) {
        NewRow(row);
        CheckInvariants(row, 297);  // the rows before the restart row are built, not shown
        if (HasFatalFailure()) {
            return;
        }
    }
    EXPECT_EQ(0, grid.CurrentSlot());
}

// A restart near the end of a long level builds more segments than the grid holds: the oldest
// go as the newer come, and the rows around the ball are held and shown.
TEST_F(TrackRunTest, ARestartPastTheGridsSegmentsDropsTheOldestWhileItBuilds) {
    StartRun(3);
    GameManagerState::BallTilePosition = {2, 480};
    GameManagerState::TileBoard.ResetFromRow(477);
    const TileGrid& grid = GameManagerState::TileBoard;
    EXPECT_GT(grid.SegmentsBuilt(), TileGrid::kSlots);
    EXPECT_EQ(TileGrid::kSlots, grid.SegmentCount());
    EXPECT_GT(grid.FirstRow(), 0);
    EXPECT_TRUE(log.Contains("ran out of segment space"));
    CheckInvariants(480, 477);
    for (int32_t row = 481; grid.IsRowBeforeWorldEnd(row) && !HasFatalFailure(); ++row) {
        NewRow(row);
        CheckInvariants(row, 477);
    }
}

TEST_F(TrackRunTest, TheGridLocatesRowsAndAnswersNotHeldOutsideThem) {
    const TileGrid fresh;
    EXPECT_EQ(nullptr, fresh.GetCurrentSegmentGrid());  // before a reset: logged, none
    EXPECT_EQ(nullptr, fresh.Get(0, 0));
    TileGrid& grid = GameManagerState::TileBoard;
    StartRun(5);
    EXPECT_EQ(nullptr, grid.Get(-1, 0));
    EXPECT_EQ(nullptr, grid.Get(0, 5));
    EXPECT_EQ(nullptr, grid.Get(grid.GetEndRow(), 0));
    EXPECT_FALSE(grid.Has(grid.GetEndRow() + 10, 2));
    EXPECT_EQ(nullptr, grid.Get(mathutils::IntTrio(99, 0, 0)));
    EXPECT_FALSE(grid.IsValidIndex(mathutils::IntTrio(0, -1, 0)));
    int32_t slot = -1;
    int32_t rowInSegment = -1;
    ASSERT_TRUE(grid.TryLocateRow(grid.GetEndRow() - 1, slot, rowInSegment));
    EXPECT_EQ(grid.SegmentCount() - 1, slot);
    int32_t ahead = -1;
    ASSERT_TRUE(grid.TryGetRowsAround(grid.GetEndRow() - 1, ahead, rowInSegment));
    EXPECT_EQ(0, ahead);
    EXPECT_FALSE(grid.TryGetRowsAround(grid.GetEndRow(), ahead, rowInSegment));
    EXPECT_EQ(-1, ahead);
    // The ball deep into the second segment drops the first; rows 0 to 3 of it do not.
    const int32_t second = grid.SlotGrid(0)->Rows();
    for (int32_t row = 3; row < second + 4; ++row) {
        NewRow(row);
    }
    EXPECT_EQ(0, grid.FirstRow());  // rows 0 to 3 of the second segment keep the first
    NewRow(second + 4);
    EXPECT_EQ(1, grid.SegmentsBuilt() - grid.SegmentCount());
    EXPECT_EQ(second, grid.FirstRow());
    EXPECT_EQ(0, grid.CurrentSlot());
    grid.UpdateForBallRow(-5);  // not held: logged, nothing changes
    EXPECT_EQ(0, grid.CurrentSlot());
    EXPECT_TRUE(log.Contains("TLGD: ERROR: Unable to move the track grid"));
}

// The moving tiles reach the run's grid through the links the track sets: a fragile row of the
// sample level is one section, it falls as one, and copies land in the grid.
TEST_F(TrackRunTest, TheTrackLinksAnswerFromTheRunsGrid) {
    StartRun(1);
    const TileGrid& grid = GameManagerState::TileBoard;
    Tile* fragile = nullptr;
    for (int32_t row = 3; fragile == nullptr && grid.IsRowBeforeWorldEnd(row); ++row) {
        NewRow(row);
        for (int32_t r = row; r < grid.GetEndRow() && fragile == nullptr; ++r) {
            int32_t count = 0;
            for (int32_t lane = 0; lane < 5; ++lane) {
                const Tile* tile = grid.Get(r, lane);
                count += tile != nullptr && tile->IsFragile ? 1 : 0;
            }
            fragile = count == 5 ? grid.Get(r, 2) : nullptr;
        }
    }
    ASSERT_NE(fragile, nullptr) << "the sample level has a whole row of fragile ground";
    const mathutils::IntTrio at = fragile->Index;

    std::vector<mathutils::IntTrio> section{mathutils::IntTrio(9, 9, 9)};  // written over, not added to
    TileTrackLink::SectionOf(at, section);
    ASSERT_EQ(section.size(), 5u);
    EXPECT_EQ(section.front(), at);
    for (const mathutils::IntTrio& member : section) {
        EXPECT_EQ(member.y, at.y);  // its row only: the ground before and after is not fragile
    }
    EXPECT_EQ(LevelConstructor::GetTileSection(at), section);
    LevelConstructor::Section byNumbers;
    LevelConstructor::ConnectTiles(byNumbers, at.x, at.y, at.z);
    EXPECT_EQ(byNumbers, section);
    const mathutils::IntTrio nowhere(at.x, at.y, 7);  // no tile there: only the index itself
    EXPECT_EQ(LevelConstructor::GetTileSection(nowhere), LevelConstructor::Section{nowhere});

    // The side neighbours of the row: first those ahead in column order, then the members
    // beside each other, then those behind; each once and every one held.
    std::vector<Tile*> rowTiles;
    for (const mathutils::IntTrio& member : section) {
        rowTiles.push_back(grid.Get(member));
    }
    const LevelConstructor::Section adjacents = LevelConstructor::GetSectionAdjacents(rowTiles);
    std::set<std::tuple<int32_t, int32_t, int32_t>> seen;
    for (const mathutils::IntTrio& index : adjacents) {
        EXPECT_TRUE(grid.Has(index));
        EXPECT_TRUE(seen.insert({index.x, index.y, index.z}).second) << "listed twice";
        EXPECT_LE(std::abs(index.y - at.y), 1);
    }
    ASSERT_FALSE(adjacents.empty());
    EXPECT_EQ(adjacents.front().y, at.y + 1);
    for (const mathutils::IntTrio& member : section) {
        EXPECT_EQ(seen.count({member.x, member.y, member.z}), 1u);  // each member lies beside another
    }

    const mathutils::IntTrio ahead(at.x, at.y + 1, at.z);
    ASSERT_NE(grid.Get(ahead), nullptr);
    TileTrackLink::SectionOf(ahead, section);
    EXPECT_EQ(std::count(section.begin(), section.end(), at), 0);

    EXPECT_TRUE(TileTrackLink::Valid(at));
    EXPECT_FALSE(TileTrackLink::Valid(mathutils::IntTrio(at.x, at.y, 5)));
    EXPECT_EQ(TileTrackLink::SegmentRows(), grid.GetCurrentSegmentGrid()->Rows());

    TileMovement::Fragment(*fragile, static_cast<float>(at.y), false);
    ASSERT_TRUE(fragile->childrenTileGeos.has_value());
    EXPECT_EQ(fragile->childrenTileGeos->size(), 4u);  // the rest of its row is carried with it
    TileMovement::FallSection(*fragile);
    for (int32_t lane = 0; lane < 5; ++lane) {
        EXPECT_TRUE(grid.Get(mathutils::IntTrio(at.x, at.y, lane))->IsFallen) << lane;
    }
    EXPECT_FALSE(grid.Get(ahead)->IsFallen);

    grid.Get(ahead)->HideRoot(true);  // the copy keeps these two as well
    grid.Get(ahead)->IsSecondFloor = true;
    Tile* copy = TileTrackLink::CreateFakeTile(ahead, mathutils::IntTrio(at.x, at.y, 2));
    ASSERT_NE(copy, nullptr);
    TileTrackLink::SetTile(mathutils::IntTrio(at.x, at.y, 2), copy);
    EXPECT_EQ(grid.Get(mathutils::IntTrio(at.x, at.y, 2)), copy);
    EXPECT_EQ(copy->TypeVal, grid.Get(ahead)->TypeVal);
    EXPECT_EQ(copy->PrefabID, grid.Get(ahead)->PrefabID);
    EXPECT_EQ(copy->MaterialName, grid.Get(ahead)->MaterialName);
    EXPECT_EQ(copy->geoRotations, 0.0f);
    EXPECT_EQ(copy->Index, mathutils::IntTrio(at.x, at.y, 2));
    EXPECT_TRUE(copy->IsHidden);
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(copy->IsSecondFloor);

    // A plain ground copy, as the heat routines make, whatever the old tile was.
    Tile* ground = LevelConstructor::CreateFakeGroundTile(at, mathutils::IntTrio(at.x, at.y, 3));
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->TypeVal, static_cast<int32_t>(TileVal::Ground));
    EXPECT_EQ(ground->PrefabID, PrefabID(PrefabType::Ground, PrefabName::TileX));
    EXPECT_EQ(ground->MaterialName, MaterialName::General);
    EXPECT_NE(grid.Get(mathutils::IntTrio(at.x, at.y, 3)), ground);  // not stored by itself
    EXPECT_EQ(LevelConstructor::CreateFakeGroundTile(nowhere, mathutils::IntTrio(at.x, at.y, 3)), nullptr);
}

}  // namespace
}  // namespace game
