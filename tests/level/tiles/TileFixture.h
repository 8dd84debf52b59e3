/*
 * Gives tile tests a clean engine, fake surroundings and short ways to build a configured tile. A
 * test fills a Cell, and Make creates a tile, enters it in the grid and passes the cell to
 * Tile::SetAttributes. The TileExternals hooks answer from the fixture's own members, so changing
 * the theme or grid takes effect at the next call. Because tiles, hooks, random draws and
 * preferences rely on static state, both SetUp and TearDown reset it.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/TileVal.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileFrameSwitch.h"

namespace game {

// What SetAttributes is given; by default a plain ground cell at (0, 0, 0).
struct Cell {
    int32_t typeVal = static_cast<int32_t>(TileVal::Ground);
    Tile::Type type = TileType::Ground;
    Tile::GroundType ground = TileGroundType::Standard;
    Tile::PickupType pickup = TilePickupType::Null;
    Tile::DangerType danger = TileDangerType::Danger;
    Tile::AnimType anim = TileAnimType::Null;
    Direction direction = Direction::Null;
    Tile::Edge edge = TileEdge::Null;
    bool flipped = false;
    mathutils::IntTrio index;
    // Stays empty unless a test sets it, so a cell without a value differs from one holding zero.
    std::optional<float> value;
};

inline Cell Enemy(Tile::DangerType danger, Direction direction = Direction::Null) {
    Cell cell;
    cell.type = TileType::Enemy;
    cell.danger = danger;
    cell.direction = direction;
    cell.typeVal = 9;  // any enemy value; the danger type decides
    return cell;
}

// Only the type and raw value are set; the danger type and the rest keep the defaults of Cell.
inline Cell WithValue(Tile::Type type, TileVal value) {
    Cell cell;
    cell.type = type;
    cell.typeVal = static_cast<int32_t>(value);
    return cell;
}

// A frame switch that counts what is asked of it; frame 0 is the first of `frames`.
class FakeSwitch : public TileFrameSwitch {
public:
    // The count must be at least 1, because Next takes a remainder by it.
    explicit FakeSwitch(int frames = 2) : frames_(frames) {}
    // Wraps around: with two frames, 0 goes to 1 and back to 0. After Clear has set -1, the next
    // frame is 0 again.
    void Next() override { current = (current + 1) % frames_; }
    void ShowLast() override { current = frames_ - 1; }
    void Hide() override {}
    bool IsAtFirst() const override { return current == 0; }
    bool IsAtLast() const override { return current == frames_ - 1; }
    void HideOthers() override { hideOthers += 1; }
    void Clear() override {
        cleared += 1;
        current = -1;
    }

    int current = 0;
    int hideOthers = 0;
    int cleared = 0;

private:
    int frames_;
};

// A fresh engine, store and animation engine; tiles made here are the grid the hooks answer
// from. The game log is on and captured; the world theme and switches are what the test sets.
class TileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        GameLog::m_enabled = true;
        GameManagerState::WorldNum = 1;
        TileExternals::ResetForTests();
        TileAnimator::ResetForTests();
        // These statics are shared by all tiles, so sounds counted in one test would otherwise
        // limit playback in the next.
        Tile::isAudioLimitInitialised = false;
        Tile::currentPlayingAudioSources.clear();
        Tile::timePlayLasts.clear();
        Tile::currentMoverPlayingAudioSources = 0;
        Tile::currentMoverPlayLast = 0.0f;
        // Assigned after ResetForTests, which would otherwise undo it. Positions without a tile
        // answer null.
        TileExternals::GetTile = [this](mathutils::IntTrio index) -> Tile* {
            auto found = grid.find(std::make_tuple(index.x, index.y, index.z));
            return found == grid.end() ? nullptr : found->second;
        };
        TileExternals::CurrentWorldThemeNumber = [this] { return theme; };
        TileExternals::GameStarted = [] { return true; };
    }
    void TearDown() override {
        // The hooks capture this fixture, so they must be gone before it is destroyed.
        TileExternals::ResetForTests();
        TileAnimator::ResetForTests();
        // Drops draws that a test queued but did not use.
        engine::Random::ClearForced();
        engine::PlayerPrefs::SetBackend(nullptr);
        GameLog::m_enabled = false;
        GameManagerState::WorldNum = 1;
        engine::Engine::Reset();
    }

    // A tile on a new root object, not configured, placed in the grid at `index`.
    Tile* NewTile(mathutils::IntTrio index = mathutils::IntTrio(0, 0, 0)) {
        auto* root = engine::GameObject::Create("Root");
        Tile* tile = root->AddComponent<Tile>();
        tile->Index = index;
        // A second tile at the same index takes over the entry, and lookups no longer find the
        // first.
        grid[std::make_tuple(index.x, index.y, index.z)] = tile;
        return tile;
    }

    Tile* Make(const Cell& cell) {
        Tile* tile = NewTile(cell.index);
        Configure(*tile, cell);
        return tile;
    }

    // The two positions are cell centres: an index with y 2 and z 5 gives 2.5 and 5.5, passed with
    // z first.
    static void Configure(Tile& tile, const Cell& cell) {
        tile.SetAttributes(tile.gameObject(), 2.0f, cell.index.x, cell.index.y, cell.index.z,
                           static_cast<float>(cell.index.z) + 0.5f, static_cast<float>(cell.index.y) + 0.5f,
                           0.0f, cell.typeVal, cell.flipped, cell.type, cell.ground, cell.pickup, cell.danger,
                           cell.anim, cell.direction, cell.edge, cell.value);
    }

    static void SetSwitch(std::function<bool()>& designSwitch, bool on) {
        // Captures the flag by value, so the switch keeps its answer after this call returns.
        designSwitch = [on] { return on; };
    }

    std::shared_ptr<engine::MemoryStore> store;
    engine::LogCapture log;
    std::map<std::tuple<int32_t, int32_t, int32_t>, Tile*> grid;
    int32_t theme = 0;
};

}  // namespace game
