// One frame of a running level: the game manager's frame and after-frame steps with the ball
// rolling over a flat five-lane track, rows shown and built as it comes, the camera, the
// midground and the input, through the engine's frame loop. The reference is the same scene's
// frame without the run (the engine stepping the track's tiles and the camera rig). "allocs" is
// heap allocations per frame: none on a steady frame; the few counted come from the world's
// recolour when the theme changes (the shared materials' texture set) and from the in-place
// snapshot's one creation.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CountedAllocations.h"
#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "ball/BallTrack.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Input.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "level/LevelExternals.h"
#include "level/animation/TileAnimator.h"
#include "level/tiles/Tile.h"
#include "render/CameraControl.h"
#include "render/CameraPostEffectManager.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/RunTrack.h"
#include "tables/ConfigTables.h"

namespace {

using namespace game;

// Must exceed the rows that are valid at once. AdvanceTo keeps 6 behind and 30 ahead, 37 with the
// current one, so no two valid rows share a slot.
constexpr int kRing = 48;
constexpr int kLanes = 5;

// A flat track on a ring of reused tiles.
class FlatTrack final : public RunTrack, public BallTrack {
public:
    // Creates the 240 tiles (48 rows of 5) that are reused from then on. It must run before Build,
    // which writes through these pointers.
    void Make() {
        for (auto& row : tiles_) {
            for (auto& tile : row) {
                tile = engine::GameObject::Create("tile")->AddComponent<Tile>();
            }
        }
    }
    void Reset() override { ResetFromRow(0); }
    // Starts the window afresh: with built_ one below the start, Build fills row to row + 30,
    // which makes 31 rows.
    void ResetFromRow(int32_t row) override {
        first_ = row;
        built_ = row - 1;
        Build(row + 30);
    }
    // Moves the window forward only. AdvanceTo(10) after a reset to 0 builds rows 31 to 40 and
    // sets first_ to 4; a smaller row later builds nothing, and max keeps first_ where it is.
    void AdvanceTo(int32_t row) override {
        Build(row + 30);
        first_ = std::max(first_, row - 6);
    }
    void DisplayRow() override {}
    void SegmentMoveForward() override {}
    Tile* TileAt(int32_t row, int32_t lane) const override {
        // The check comes first, as a slot is reused: row 50 maps to slot 2, where row 2 was. A
        // negative row would also give a negative remainder, and so a huge index after the cast.
        return IsValidIndex(row, lane) ? tiles_[static_cast<size_t>(row % kRing)][static_cast<size_t>(lane)] : nullptr;
    }
    bool IsValidIndex(int32_t row, int32_t lane) const override {
        return row >= first_ && row <= built_ && row >= 0 && lane >= 0 && lane < kLanes;
    }
    bool HasTileAt(int32_t row, int32_t lane) const override { return TileAt(row, lane) != nullptr; }
    // Empties the window without touching the tiles: built_ below first_ makes IsValidIndex refuse
    // every row, and the next Build starts at first_ again.
    void Clear() override { built_ = first_ - 1; }
    // From here to RestoreTransition the answers are fixed: the tiles don't kill, hide or trigger
    // anything, so the track gives the run no reason to end.
    bool CanKillBall(const Tile&) const override { return false; }
    bool IsHidden(const Tile&) const override { return false; }
    bool ShouldKillBall(Tile&, bool, engine::Vector3, TileDangerType&) override { return false; }
    bool IsLaserTriggerPending(const Tile&) const override { return false; }
    void TriggerLaser(Tile&) override {}
    bool IsBeanPending(const Tile&) const override { return false; }
    void EatBean(Tile&) override {}
    bool IsQueryPending(const Tile&) const override { return false; }
    void QueryEnd(Tile&) override {}
    bool IsSafe(const Tile&) const override { return true; }
    bool IsMaybeSafe(const Tile&) const override { return false; }
    bool IsSolid(const Tile&, bool) const override { return true; }
    void ShowHidden(Tile&) override {}
    bool TransitionTime(const Tile&, float&) const override { return false; }
    void RestoreTransition(Tile&, float) override {}

    bool IsHidden(const Tile*) const override { return false; }
    BallTileFacts Facts(const Tile*) const override { return {}; }
    // Build stores (0, row, lane) in Index, so z is the lane. The tile must not be null.
    int32_t LaneOf(const Tile* tile) const override { return tile->Index.z; }
    bool TileIsSolid(int32_t row, int32_t lane, bool) const override { return TileAt(row, lane) != nullptr; }
    bool IsRowBeforeWorldEnd(int32_t) const override { return true; }
    // 1 << 30 is 1,073,741,824, far beyond the rows a benchmark reaches, so the world doesn't end
    // during the measure.
    int32_t LastWorldRow() const override { return 1 << 30; }
    float VelocityMin() const override { return 6.0f; }
    float GetVelocity(int32_t) const override { return 6.0f; }
    int32_t CurrentWorldThemeNumber() const override { return 1; }
    // Passes the ball's position on to the tile animator's static field, one of the few calls here
    // that has an effect.
    void SetAnimatorBallPos(engine::Vector3 position) override { TileAnimator::BallPos = position; }
    bool TryPickup(Tile*, bool, bool) override { return false; }
    void TouchFragile(Tile*, float) override {}
    void TouchMover(Tile*, float) override {}
    void JumpFrom(Tile*, bool) override {}
    bool KillsAtTakeOff(Tile*, engine::Vector3, TileDangerType&) override { return false; }

private:
    // Fills the rows after built_ up to last, both ends included, by rewriting tiles in place: row
    // 48 takes over the tiles of row 0. It creates no objects, so a frame that shows a new row
    // needn't allocate for it.
    void Build(int32_t last) {
        for (int32_t row = built_ + 1; row <= last; ++row) {
            for (int32_t lane = 0; lane < kLanes; ++lane) {
                Tile* tile = tiles_[static_cast<size_t>(row % kRing)][static_cast<size_t>(lane)];
                tile->IsInUse = true;
                tile->Index = mathutils::IntTrio(0, row, lane);
                // The half puts the position in the middle of its cell: row 10, lane 2 gives (2.5,
                // 10.5, 0).
                tile->position = {static_cast<float>(lane) + 0.5f, static_cast<float>(row) + 0.5f, 0.0f};
            }
            built_ = row;
        }
    }

    std::array<std::array<Tile*, kLanes>, kRing> tiles_{};
    int32_t first_ = 0;
    int32_t built_ = -1;
};

// Instances waiting to be lent, keyed by prefab name alone. The pointers belong to the engine's
// objects, so the map has to be cleared whenever the engine is reset.
std::map<PrefabName, std::vector<engine::Transform*>> g_waiting;

engine::Transform* Make(PrefabID id) {
    auto* object = engine::GameObject::Create("geo");
    if (id == GameManager::BallId) {
        object->AddComponent<Ball>();
    }
    return object->transform();
}

// Pools as the game's fill them: a batch of instances on the first request of a template.
engine::Transform* Lend(PrefabID id) {
    auto& free = g_waiting[id.prefabName];
    // An empty list with no capacity is one that was never filled. Once reserve has run the
    // capacity stays, so a list that is lent out completely doesn't get a second batch but falls
    // through to a single Make below.
    if (free.empty() && free.capacity() == 0) {
        // Room for more than the 40 made here, so that instances coming back through returnGeo
        // don't make the vector grow during the measure.
        free.reserve(256);
        for (int i = 0; i < 40; ++i) {
            free.push_back(Make(id));
        }
    }
    if (!free.empty()) {
        engine::Transform* instance = free.back();
        free.pop_back();
        return instance;
    }
    return Make(id);
}

// Holds what the static managers point to during a run: the track, the tables and the store.
// TearDown must be called before a Scene goes out of scope, and the Scene must not be moved after
// Build.
struct Scene {
    FlatTrack track;
    std::unique_ptr<ConfigTables> tables;
    std::shared_ptr<engine::MemoryStore> store;

    void Build(bool withRun) {
        engine::Engine::Reset();
        // The reset above ends the objects these pointers lead to. Clearing also drops the
        // vectors' capacity, so Lend makes new batches for this scene.
        g_waiting.clear();
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        tables = std::make_unique<ConfigTables>();
        LevelExternals::SetTablesForTests(tables.get());
        GameManager::ResetForTests();
        CameraControl::ResetForTests();
        // A fresh track drops the tile pointers of an earlier scene; Make then creates tiles in
        // the engine that was just reset.
        track = FlatTrack();
        track.Make();
        auto* group = engine::GameObject::Create("CameraGroup");
        auto* holder = engine::GameObject::Create("ShakeHolder");
        holder->transform()->SetParent(group->transform());
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetParent(holder->transform());
        auto* camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<CameraPostEffectManager>();
        // The reference scene stops here, with the tiles and the camera rig but no manager, so
        // nothing advances the track.
        if (!withRun) {
            track.Reset();
            return;
        }
        GameManager::StoreWorldNum(7);
        GameManager::initializePools = [] {};
        GameManager::reclaimPools = [](bool) {};
        // The pool hooks, the track and the prefilled blocks are all in place before the manager
        // is created and the first step runs.
        GameManager::lendGeo = Lend;
        GameManager::returnGeo = [](engine::Transform* instance, PrefabID id, bool) {
            g_waiting[id.prefabName].push_back(instance);
        };
        GameManager::hasTemplate = [](PrefabID) { return false; };
        // One object serves both roles, as the run's track and as the ball's.
        GameManager::SetTrack(&track, &track);
        for (int32_t name : {80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99, 100,
                             233}) {  // the midground's blocks, filled ahead as the pools fill a world
            // Called for the batch it sets off, so the returned instance isn't kept: 40 are made
            // for each of the 22 names and 39 stay waiting.
            Lend(PrefabID(PrefabType::Midground, static_cast<PrefabName>(name)));
        }
        auto* manager = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->m_mainCamera = camera;
        engine::Engine::Step(1.0f / 60.0f);
        // Frames for the manager to settle in before the touch arrives.
        for (int i = 0; i < 40; ++i) {
            engine::Engine::Step(1.0f / 60.0f);
        }
        engine::Touch touch;
        touch.position = {360.0f, 300.0f};
        touch.phase = engine::TouchPhase::Began;
        // The touch is down for a single frame: it begins in this step, and the empty list set
        // after it takes it away again.
        engine::Input::SetTouches({touch});
        engine::Engine::Step(1.0f / 60.0f);
        engine::Input::SetTouches({});
        for (int i = 0; i < 600; ++i) {  // ten seconds: past the intro, every list at its size
            engine::Engine::Step(1.0f / 60.0f);
        }
    }
    void TearDown() {
        // The engine goes first, while the track, tables and store that its components may use
        // still exist; the static references to them are dropped afterwards.
        engine::Engine::Reset();
        GameManager::ResetForTests();
        LevelExternals::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
};

void Run(benchmark::State& state, bool withRun) {
    Scene scene;
    scene.Build(withRun);
    // Read after Build, so the setup and its 600 warm-up frames aren't counted.
    const long long before = bench::Allocations();
    for (auto _ : state) {
        // The step is a fixed sixtieth of a second, so the distance rolled depends on the number
        // of iterations and not on how fast they run.
        engine::Engine::Step(1.0f / 60.0f);
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(bench::Allocations() - before), benchmark::Counter::kAvgIterations);
    // A plain value, not an average: the row reached, which shows whether the ball was really
    // rolling. It has to be read before TearDown resets the manager.
    state.counters["ball_row"] = static_cast<double>(GameManager::BallRowNum());
    scene.TearDown();
}

void BM_RunFrame(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_RunFrame);

void BM_SceneFrameWithoutRun(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_SceneFrameWithoutRun);

}  // namespace
