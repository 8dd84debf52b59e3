/*
 * Stands in for the ball, the run and the track around tiles, so that tile code can be tested by
 * itself. SetUp points the static hooks of TileExternals, TileBallLink and TileTrackLink at
 * lambdas, most of which capture the fixture; they answer from grid, ball and theme or write what
 * was asked into ball. A test therefore arranges those members, drives a tile and reads the
 * members back. TearDown resets the same static classes, because the lambdas must not be called
 * once the fixture is gone.
 */
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "foundation/GameLog.h"
#include "level/GameManagerState.h"
#include "level/TileVal.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileFrameSwitch.h"
#include "level/tiles/TileTrackLink.h"

namespace game {

// A frame switch that remembers what it was asked.
class CountingSwitch : public TileFrameSwitch {
public:
    explicit CountingSwitch(int frames = 2) : frames_(frames) {}
    void Next() override {
        // Wraps after the last frame: with two frames current goes 0, 1, 0. The modulo means that
        // frames_ must not be zero.
        current = (current + 1) % frames_;
        nexts += 1;
    }
    // Moves current without raising nexts, so a test can tell a jump to the end from steps taken
    // through Next().
    void ShowLast() override { current = frames_ - 1; }
    void Hide() override { hidden = true; }
    bool IsAtFirst() const override { return current == 0; }
    bool IsAtLast() const override { return current == frames_ - 1; }
    void HideOthers() override {}
    // At -1 neither IsAtFirst() nor IsAtLast() holds, given at least one frame, and a following
    // Next() lands on frame 0.
    void Clear() override { current = -1; }

    int current = 0;
    int nexts = 0;
    // Says that a hide was asked for at some time; showing another frame does not set it back.
    bool hidden = false;

private:
    int frames_;
};

// The ball and the run as tiles see them, recorded.
struct FakeBall {
    TileBallState state = TileBallState::Rolling;
    TileBallJumpState jumpState = TileBallJumpState::Normal;
    bool jumping = false;
    engine::Vector3 position{2.5f, 0.0f, -0.5f};
    int32_t row = 0;
    std::map<TileBallField, float> fields;
    std::vector<std::pair<TileDangerType, bool>> kills;
    int falls = 0;
    int jumps = 0;
    std::vector<TileBallSound> sounds;
    std::vector<std::string> effects;
    std::vector<PrefabName> detonated;
    bool soundOn = true;
    bool reverse = false;
    int endJumps = 0;
    int snowMan = 0;
    std::vector<int32_t> cameraStates;
    std::vector<bool> archivedReverse;  // added (true) or removed
    std::vector<bool> mouseMoves;       // ChangeMouseXPos calls
};

// A fresh engine and animation engine; tiles made here form the grid (two segments of 30 rows
// by five columns) that the hooks answer from.
class TrackTileFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        GameLog::m_enabled = true;
        GameManagerState::WorldNum = 1;
        // The resets come before the hooks are assigned below, so that they cannot undo them.
        TileExternals::ResetForTests();
        TileBallLink::ResetForTests();
        TileTrackLink::ResetForTests();
        TileAnimator::ResetForTests();
        TileExternals::GetTile = [this](mathutils::IntTrio i) -> Tile* {
            // Uses find() rather than operator[], which would add a null entry for an unknown
            // index. A cell without a tile answers nullptr.
            auto found = grid.find(std::make_tuple(i.x, i.y, i.z));
            return found == grid.end() ? nullptr : found->second;
        };
        TileExternals::CurrentWorldThemeNumber = [this] { return theme; };
        TileExternals::GameStarted = [] { return true; };
        // Tells whether an index lies on the track, not whether a tile is there: (1, 29, 4) is
        // valid and (2, 0, 0) is not, yet GetTile may answer nullptr for both.
        TileTrackLink::IsValidIndex = [](mathutils::IntTrio i) {
            return i.x >= 0 && i.x < 2 && i.y >= 0 && i.y < 30 && i.z >= 0 && i.z < 5;
        };
        // Replaces the entry at that index. An older entry for the same tile stays, and the tile's
        // own Index is not changed here.
        TileTrackLink::SetTile = [this](mathutils::IntTrio i, Tile* t) { grid[std::make_tuple(i.x, i.y, i.z)] = t; };
        // Has to agree with the row limit in IsValidIndex and with the factor of 30 in NewTile().
        TileTrackLink::CurrentSegmentRowCount = [] { return 30; };
        TileBallLink::GetState = [this] { return ball.state; };
        TileBallLink::SetState = [this](TileBallState s) { ball.state = s; };
        TileBallLink::GetJumpState = [this] { return ball.jumpState; };
        TileBallLink::SetJumpState = [this](TileBallJumpState s) { ball.jumpState = s; };
        TileBallLink::IsJumping = [this] { return ball.jumping; };
        TileBallLink::Position = [this] { return ball.position; };
        TileBallLink::RowNum = [this] { return ball.row; };
        // A field that was not written reads -1, which sets it apart from one written as 0.
        TileBallLink::GetField = [this](TileBallField f) {
            auto found = ball.fields.find(f);
            return found == ball.fields.end() ? -1.0f : found->second;
        };
        TileBallLink::SetField = [this](TileBallField f, float v) { ball.fields[f] = v; };
        // Records the kill and leaves ball.state as it was; a test that needs another state
        // afterwards must set it.
        TileBallLink::KillBall = [this](TileDangerType d, bool clone) { ball.kills.emplace_back(d, clone); };
        TileBallLink::FallToDeath = [this](bool) { ball.falls += 1; };
        // Counts the call without touching jumping or jumpState; the EndJump hook leaves them
        // alone too.
        TileBallLink::Jump = [this](Tile*, bool, bool) { ball.jumps += 1; };
        TileBallLink::PlayBallSound = [this](TileBallSound s) { ball.sounds.push_back(s); };
        TileBallLink::ShowEffect = [this](const char* name, bool on) {
            // The sign keeps on and off apart in one list: "Glow" switched on is stored as
            // "Glow+", switched off as "Glow-".
            ball.effects.push_back(std::string(name) + (on ? "+" : "-"));
        };
        TileBallLink::Detonate = [this](PrefabName name) { ball.detonated.push_back(name); };
        TileBallLink::IsSoundOn = [this] { return ball.soundOn; };
        TileBallLink::ToggleReverse = [this] { ball.reverse = !ball.reverse; };
        TileBallLink::IsReverse = [this] { return ball.reverse; };
        TileBallLink::EndJump = [this] { ball.endJumps += 1; };
        TileBallLink::EnterSnowManMode = [this] { ball.snowMan += 1; };
        TileBallLink::SwitchCameraState = [this](int32_t s) { ball.cameraStates.push_back(s); };
        TileBallLink::ArchiveReverseState = [this](bool add) { ball.archivedReverse.push_back(add); };
        TileBallLink::ChangeMouseXPos = [this](bool on) { ball.mouseMoves.push_back(on); };
    }

    void TearDown() override {
        TileExternals::ResetForTests();
        TileBallLink::ResetForTests();
        TileTrackLink::ResetForTests();
        TileAnimator::ResetForTests();
        GameLog::m_enabled = false;
        GameManagerState::WorldNum = 1;
        engine::Engine::Reset();
    }

    // An in-use tile on its own root, at world (column, row + segment * 30, 0), in the grid.
    Tile* NewTile(mathutils::IntTrio index = mathutils::IntTrio(0, 0, 0)) {
        auto* root = engine::GameObject::Create("Root");
        // Index (1, 4, 2) means segment 1, row 4, column 2, and lands at (2, 34, 0).
        root->transform()->SetPosition(
            engine::Vector3(static_cast<float>(index.z), static_cast<float>(index.y + index.x * 30), 0.0f));
        Tile* tile = root->AddComponent<Tile>();
        tile->Index = index;
        tile->IsInUse = true;
        tile->RootTransform = root->transform();
        // A second tile at the same index takes over the entry, so tiles that the hooks must find
        // need distinct indexes.
        grid[std::make_tuple(index.x, index.y, index.z)] = tile;
        return tile;
    }

    Tile* NewTile(mathutils::IntTrio index, TileVal value, TileType type = TileType::Ground) {
        Tile* tile = NewTile(index);
        // The value and the type are set independently: a value of another kind needs its matching
        // type passed, or the tile stays Ground.
        tile->TypeVal = static_cast<int32_t>(value);
        tile->type = type;
        return tile;
    }

    // A child object under `parent`, for geometry and parts.
    static engine::Transform* Child(engine::Transform* parent, const std::string& name) {
        auto* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent, false);
        return object->transform();
    }

    // Places the ball `d` rows before the row's start (the row distance is d).
    void BallAt(float y) {
        ball.position.y = y;
        // The animator holds a ball position beside the TileBallLink::Position hook, and setting
        // ball.position alone would leave it behind. ball.row is not derived from y.
        TileAnimator::BallPos = ball.position;
    }

    bool Logged(const std::string& text) const { return log.Contains(text); }

    engine::LogCapture log;
    // Keys are (segment, row, column). The pointers do not own the tiles.
    std::map<std::tuple<int32_t, int32_t, int32_t>, Tile*> grid;
    FakeBall ball;
    // Read when the hook is called, so a test can change it midway.
    int32_t theme = 0;
};

}  // namespace game
