#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "ball/BallExternals.h"
#include "ball/BallManager.h"
#include "ball/BallTrack.h"
#include "ball/props/PropManager.h"
#include "ball/props/PropUtil.h"
#include "ball/props/PropsShield.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "engine/ui/UIPointer.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "level/animation/TileAnimator.h"
#include "level/objects/FinishManager.h"
#include "level/objects/PortalAnim.h"
#include "level/tiles/Tile.h"
#include "level/tiles/TileExternals.h"
#include "level/track/LevelDesigner.h"
#include "render/CameraControl.h"
#include "render/CameraPostEffectManager.h"
#include "render/CollectionTextAnimator.h"
#include "render/DisplayExternals.h"
#include "render/MidgroundManager.h"
#include "render/ParticleManager.h"
#include "render/effects/ParticleRecycler.h"
#include "run/ArchivingManager.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "run/LivesManager.h"
#include "run/MusicPlayer.h"
#include "run/RunCallLog.h"
#include "run/RunExternals.h"
#include "run/RunTrack.h"
#include "run/RunTuning.h"
#include "run/ScoreManager.h"
#include "content/ServerConfigs.h"
#include "tables/ConfigTables.h"
#include "sheetc/SheetCompiler.h"
#include "tables/SheetSource.h"
#include "BuildPaths.h"

namespace game {

// A small handmade level on real tiles: every lane of every row is ground unless the layout
// says otherwise. Rows are built as the ball comes (a ring of pooled tile objects that is
// reconfigured, so building allocates nothing once the ring exists) and dropped behind it; the
// end segment is appended when its rows are built.
class RunLevel final : public RunTrack, public BallTrack {
public:
    static constexpr int32_t kLanes = 5;
    // Must stay larger than the rows held together, or two of them would share a slot. With 6
    // behind, the ball's own row and 30 ahead that is 37, which leaves 11 to spare.
    static constexpr int32_t kRing = 48;   // rows held at once
    static constexpr int32_t kAhead = 30;  // rows built ahead of the ball
    static constexpr int32_t kBehind = 6;  // rows kept behind it

    // Wishes for one tile, copied into it by Build. A change made later shows once the row is
    // built again.
    struct Cell {
        bool empty = false;
        bool gem = false;
        bool animated = false;
        bool danger = false;
        bool hidden = false;
    };

    // With the defaults the level is rows 0 to 89 and the end segment rows 90 to 95.
    int32_t endRow = 90;     // the first row after the level
    int32_t endLength = 6;   // rows of the end segment
    std::map<std::pair<int32_t, int32_t>, Cell> layout;  // (row, lane); absent: ground

    // What the run asked of the track.
    int32_t resets = 0;
    // Empty until the first reset, which sets it apart from a reset to row 0. It keeps the row as
    // it was asked for, even a negative one that the track then treats as 0.
    std::optional<int32_t> lastResetRow;
    int32_t displayedRows = 0;
    int32_t segmentSteps = 0;
    int32_t highestBuilt = -1;
    int32_t endAppended = 0;
    int32_t pickups = 0;

    // Changes the layout alone: a row already built keeps its tiles. Other marks on the cells,
    // such as a gem, stay in the layout.
    void Gap(int32_t row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            layout[{row, lane}].empty = true;
        }
    }
    // Removes the cells whole, so gems, dangers and hidden marks go along with the gap. The layout
    // has to change first, because the rebuild reads it.
    void Fill(int32_t row) {
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            layout.erase({row, lane});
        }
        Unbuild(row);
    }
    void Gem(int32_t row, int32_t lane) { layout[{row, lane}].gem = true; }
    void Animate(int32_t row, int32_t lane) { layout[{row, lane}].animated = true; }
    void Danger(int32_t row, int32_t lane) { layout[{row, lane}].danger = true; }
    void Hidden(int32_t row, int32_t lane) { layout[{row, lane}].hidden = true; }

    // ---- the run's side ----
    void Reset() override { ResetFromRow(0); }
    // Forgets the held rows and builds anew from the given one: row 40 gives rows 40 to 70, and
    // nothing behind 40 is valid. The ring must exist before that, since Build writes through its
    // tile pointers.
    void ResetFromRow(int32_t row) override {
        ++resets;
        lastResetRow = row;
        EnsureRing();
        for (auto& slot : rowOfSlot_) {
            slot = kUnbuilt;
        }
        firstRow_ = row < 0 ? 0 : row;
        // One below the first row, so that BuildUpTo begins exactly at it.
        highestBuilt = firstRow_ - 1;
        BuildUpTo(firstRow_ + kAhead);
    }
    // With the ball at row 50, rows up to 80 are built and those below 44 dropped. The first row
    // never moves back here, so a ball that returns does not find the dropped rows again.
    void AdvanceTo(int32_t ballRow) override {
        BuildUpTo(ballRow + kAhead);
        firstRow_ = std::max(firstRow_, ballRow - kBehind);
    }
    void DisplayRow() override { ++displayedRows; }
    void SegmentMoveForward() override { ++segmentSteps; }
    // Null has two meanings: the row or lane is not held, or the cell is a gap, whose tile object
    // exists but is not in use.
    Tile* TileAt(int32_t row, int32_t lane) const override {
        if (!IsValidIndex(row, lane)) {
            return nullptr;
        }
        Tile* tile = tiles_[Slot(row)][static_cast<size_t>(lane)];
        return tile != nullptr && tile->IsInUse ? tile : nullptr;
    }
    // The range alone is not enough, since a slot may have passed to another row: rows 2 and 50
    // share slot 2. The stored row number settles which of them is there.
    bool IsValidIndex(int32_t row, int32_t lane) const override {
        return lane >= 0 && lane < kLanes && row >= firstRow_ && row <= highestBuilt && row >= 0 &&
               rowOfSlot_[Slot(row)] == row;
    }
    bool HasTileAt(int32_t row, int32_t lane) const override { return TileAt(row, lane) != nullptr; }
    // Forgets the rows but keeps the tile objects, so the next reset creates none.
    void Clear() override {
        for (auto& slot : rowOfSlot_) {
            slot = kUnbuilt;
        }
        highestBuilt = -1;
    }
    bool CanKillBall(const Tile& tile) const override { return tile.IsDangerous; }
    bool IsHidden(const Tile& tile) const override { return tile.IsHidden; }
    // The danger type is written even when the ball survives, so only the return value tells
    // whether it dies. A jumping ball is spared.
    bool ShouldKillBall(Tile& tile, bool jumping, engine::Vector3, TileDangerType& danger) override {
        danger = tile.dangerType;
        return tile.IsDangerous && !jumping;
    }
    bool IsLaserTriggerPending(const Tile&) const override { return false; }
    void TriggerLaser(Tile&) override {}
    bool IsBeanPending(const Tile&) const override { return false; }
    void EatBean(Tile&) override {}
    bool IsQueryPending(const Tile&) const override { return false; }
    void QueryEnd(Tile&) override {}
    bool IsSafe(const Tile& tile) const override { return !tile.IsDangerous; }
    bool IsMaybeSafe(const Tile&) const override { return false; }
    // A second-floor tile carries only a ball that is on the second floor; a ground tile carries
    // either.
    bool IsSolid(const Tile& tile, bool ballOnSecondFloor) const override {
        return (!tile.IsSecondFloor || ballOnSecondFloor) && tile.IsNotFallen() && tile.IsNotAirbourne();
    }
    void ShowHidden(Tile& tile) override { tile.IsHidden = false; }
    bool TransitionTime(const Tile&, float&) const override { return false; }
    void RestoreTransition(Tile&, float) override {}

    // ---- the ball's side ----
    bool IsHidden(const Tile* tile) const override { return tile->IsHidden; }
    BallTileFacts Facts(const Tile* tile) const override {
        BallTileFacts facts;
        facts.typeVal = static_cast<TileVal>(tile->TypeVal);
        return facts;
    }
    int32_t LaneOf(const Tile* tile) const override { return tile->Index.z; }
    // Here the floor makes no difference, unlike in IsSolid, and a gap is not solid because TileAt
    // gives null for it.
    bool TileIsSolid(int32_t row, int32_t lane, bool) const override {
        const Tile* tile = TileAt(row, lane);
        return tile != nullptr && tile->IsNotFallen() && tile->IsNotAirbourne();
    }
    // Answers from the level's full length, so rows that are not built yet count as well.
    bool IsRowBeforeWorldEnd(int32_t row) const override { return row < endRow + endLength; }
    int32_t LastWorldRow() const override { return endRow + endLength - 1; }
    float VelocityMin() const override { return 6.0f; }
    float GetVelocity(int32_t) const override { return 6.0f; }
    int32_t CurrentWorldThemeNumber() const override { return LevelDesigner::CurrentWorldThemeNumber(); }
    void SetAnimatorBallPos(engine::Vector3 position) override { TileAnimator::BallPos = position; }
    // A pickup is taken only by a rolling ball and not from a tile already scored. Build clears
    // the scored mark, so a row built again offers its gem once more.
    bool TryPickup(Tile* tile, bool rolling, bool) override {
        if (tile == nullptr || !tile->HasPickup || tile->IsScored || !rolling) {
            return false;
        }
        ++pickups;
        tile->ScorePickup();
        return true;
    }
    void TouchFragile(Tile*, float) override {}
    void TouchMover(Tile*, float) override {}
    void JumpFrom(Tile*, bool) override {}
    bool KillsAtTakeOff(Tile*, engine::Vector3, TileDangerType&) override { return false; }

    Tile* TileOfIndex(mathutils::IntTrio index) const { return TileAt(index.y, index.z); }

private:
    static constexpr int32_t kUnbuilt = -1;

    // The second remainder keeps the index in range for negative rows: -1 gives 47, where a plain
    // remainder would give -1.
    static size_t Slot(int32_t row) { return static_cast<size_t>(((row % kRing) + kRing) % kRing); }

    // Creates the 240 tile objects at the first reset and never again for this level object, so
    // later building allocates no tiles.
    void EnsureRing() {
        if (made_) {
            return;
        }
        for (size_t slot = 0; slot < static_cast<size_t>(kRing); ++slot) {
            for (size_t lane = 0; lane < static_cast<size_t>(kLanes); ++lane) {
                auto* object = engine::GameObject::Create("tile");
                tiles_[slot][lane] = object->AddComponent<Tile>();
            }
        }
        made_ = true;
    }

    // A row that is held is rebuilt at once from the present layout. A row further on is left
    // alone, as it will read the layout when its turn comes.
    void Unbuild(int32_t row) {
        if (row >= 0 && rowOfSlot_[Slot(row)] == row) {
            rowOfSlot_[Slot(row)] = kUnbuilt;
            Build(row);
        }
    }

    void BuildUpTo(int32_t last) {
        // Stops at the last row of the end segment, row 95 by default, however far ahead the ball
        // asks.
        last = std::min(last, endRow + endLength - 1);
        for (int32_t row = highestBuilt + 1; row <= last; ++row) {
            Build(row);
            highestBuilt = row;
            // Reached when the ball is at row 60, with 30 rows built ahead. The highest row is
            // already updated, so the end row can be looked up while the finish is placed. A reset
            // that builds past this row again announces the end again and raises the count.
            if (row == endRow) {
                ++endAppended;
                GameManager::SetWorldEnd(endLength, endRow);
                FinishManager::ShowFinishAt(endRow);
            }
        }
    }

    // The tile objects served other rows before, so each mark is written whether set or not; a
    // danger or score left from 48 rows back would otherwise show up here.
    void Build(int32_t row) {
        rowOfSlot_[Slot(row)] = row;
        for (int32_t lane = 0; lane < kLanes; ++lane) {
            Tile* tile = tiles_[Slot(row)][static_cast<size_t>(lane)];
            // Looked up with find because the index operator would add a cell for plain ground,
            // which allocates during play.
            const auto found = layout.find({row, lane});
            const Cell cell = found != layout.end() ? found->second : Cell{};
            tile->IsInUse = !cell.empty;
            tile->IsHidden = cell.hidden;
            tile->IsScored = false;
            tile->HasPickup = cell.gem;
            tile->pickupType = TilePickupType::Big;
            tile->IsDangerous = cell.danger;
            tile->IsAnimated = cell.animated;
            // The row goes into y and the lane into z, which is how TileOfIndex and LaneOf read
            // them back.
            tile->Index = mathutils::IntTrio(0, row, lane);
            // The middle of the cell: row 10, lane 2 lies at (2.5, 10.5).
            tile->position = {static_cast<float>(lane) + 0.5f, static_cast<float>(row) + 0.5f, 0.0f};
            tile->TypeVal = static_cast<int32_t>(TileVal::Ground);
            // A gap gets no animation even when its cell is marked as animated.
            if (!cell.empty && cell.animated) {
                TileAnimator::Add(tile->Index, TileAnimType::Jump);
            }
        }
    }

    std::array<std::array<Tile*, kLanes>, kRing> tiles_{};
    std::array<int32_t, kRing> rowOfSlot_{};
    int32_t firstRow_ = 0;
    bool made_ = false;
};

// A fresh engine and store, the shipped tables, the main scene's objects (the camera rig, the
// background, the game manager) and a handmade level of world 7 (checkpoints at rows 20 and 40
// in the test asset), stepped at a fixed 1/60 s with a scripted finger.
class RunFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;
    static constexpr int32_t kWorld = 7;

    void SetUp() override {
        engine::Engine::Reset();
        // Assigned in place, so its address stays the same while the tile pointers from before the
        // engine reset are dropped. The next track reset then makes a new ring.
        level = RunLevel{};
        lent.clear();
        returned.clear();
        waiting.clear();
        filled.clear();
        // Room is made ahead so that noting a loan or a return during a frame does not allocate,
        // up to 4096 of each.
        lent.reserve(4096);
        returned.reserve(4096);
        engine::Screen::ResetForTests();
        engine::Input::ResetForTests();
        engine::UIPointer::ResetForTests();
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        GameLog::m_enabled = false;
        engine::Resources::ResetForTests();
        engine::Resources::AddRoot(std::filesystem::path(GAME_SOURCE_DIR) / "tests/run/data");
        // Compiles each sheet from its text when it is asked for, so tests use the tables as they
        // stand in the source tree. A missing file gives no value instead of an empty sheet.
        SheetSource::SetLoader([](std::string_view name) -> std::optional<std::vector<uint8_t>> {
            std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "data" / "tables" / (std::string(name) + ".txt"));
            if (!in) {
                return std::nullopt;
            }
            std::stringstream text;
            text << in.rdbuf();
            return SheetCompiler::Compile(text.str(), std::string(name) + ".txt");
        });
        tables = std::make_unique<ConfigTables>();
        LevelExternals::ResetForTests();
        LevelExternals::SetTablesForTests(tables.get());
        // Comes before the hooks and the world number below, because it resets the classes that
        // hold them. The ball prop is likewise set after PropUtil is reset.
        ResetRunStatics();
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        PropUtil::Set_Ball(3);

        GameManager::StoreWorldNum(kWorld);
        GameManager::initializePools = [] {};
        GameManager::reclaimPools = [](bool) {};
        GameManager::lendGeo = [this](PrefabID id) { return Lend(id); };
        GameManager::hasTemplate = [](PrefabID) { return true; };
        // A returned instance waits under its prefab name for the next loan. The list gets its
        // room on first use, so later returns do not allocate while it holds up to 256.
        GameManager::returnGeo = [this](engine::Transform* instance, PrefabID id, bool) {
            returned.push_back(id);
            auto& free = waiting[id.prefabName];
            if (free.capacity() == 0) {
                free.reserve(256);
            }
            free.push_back(instance);
        };
        GameManager::SetTrack(&level, &level);
        TileExternals::GetTile = [this](mathutils::IntTrio index) { return level.TileOfIndex(index); };
        FinishManager::LendWall = [] { return engine::GameObject::Create("FinishLine")->transform(); };
        FinishManager::ReturnWall = [](engine::Transform*) {};
        RunExternals::GetStateMachine = nullptr;
    }

    void TearDown() override {
        // The hooks capture this fixture, and LevelExternals was given a bare pointer to the
        // tables. Both are reset here, before the members they point to are destroyed.
        ResetRunStatics();
        SheetSource::SetLoader({});
        LevelExternals::ResetForTests();
        engine::Resources::ResetForTests();
        engine::Engine::Reset();
        engine::Input::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
        GameLog::m_enabled = false;
    }

    // A second run in the same test, as a new process over a new store would see it.
    void Restart() {
        // The set-up brings a new store, so nothing saved earlier is left. The manager and camera
        // pointers still refer to the old scene until BuildScene runs again.
        TearDown();
        SetUp();
    }

    // Runs before and after each test, since these classes keep process-wide state that would leak
    // into the next one. A class with new static run state needs its reset added here.
    static void ResetRunStatics() {
        GameManager::ResetForTests();
        RunExternals::ResetForTests();
        RunCallLog::Clear();
        MusicPlayer::ResetForTests();
        CameraControl::ResetForTests();
        MidgroundManager::ResetForTests();
        ParticleManager::ResetForTests();
        CollectionTextAnimator::ResetForTests();
        FinishManager::ResetForTests();
        ScoreManager::ResetForTests();
        LivesManager::ResetForTests();
        PropUtil::ResetForTests();
        PropsShield::resetShield();
        PropsShield::m_state = 0;
        Singleton<PropManager>::GetInstance().RemoveProps();
        BallManager::Get().ResetForTests();
        BallExternals::ResetForTests();
        TileExternals::ResetForTests();
        TileAnimator::ResetForTests();
        DisplayExternals::ResetForTests();
        GameInput::ResetForTests();
        ArchivingManager::UnLoadArchivingDatas();
        ArchivingController::m_objects.clear();
        ArchivingInSituData::stateList.clear();
        ServerConfigs::ResetForTests();
        RunTuning::ResetForTests();
        GameManagerState::WorldNum = 1;
    }

    // The main scene: the camera rig, the background and the game manager with its parts.
    GameManager& BuildScene() {
        // The camera hangs under the shake holder, which hangs under the group, so moving either
        // parent moves the camera without touching its own local position.
        auto* group = engine::GameObject::Create("CameraGroup");
        auto* holder = engine::GameObject::Create("ShakeHolder");
        holder->transform()->SetParent(group->transform());
        auto* cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject->tag = "MainCamera";
        cameraObject->transform()->SetParent(holder->transform());
        camera = cameraObject->AddComponent<engine::Camera>();
        cameraObject->AddComponent<CameraPostEffectManager>();
        auto* background = engine::GameObject::Create("Background");
        auto* managerObject = engine::GameObject::Create("GameManager");
        manager = managerObject->AddComponent<GameManager>();
        // These links are filled in by hand and must be there before the first frame steps the
        // manager.
        manager->m_mainCamera = camera;
        manager->background = background->transform();
        CameraControl::SetMainCamera(camera);
        CameraControl::SetBackground(background->transform());
        return *manager;
    }

    // Pools as the game's lend them: filled with a batch of instances on the first request of a
    // template, then a waiting instance each time.
    engine::Transform* Lend(PrefabID id) {
        lent.push_back(id);
        // Waiting instances are kept by prefab name alone, so two ids with the same name and
        // different types share one list.
        auto& free = waiting[id.prefabName];
        // The name is entered in the set only when the list is empty, and the batch is made just
        // once. The first request makes 40 and lends one; a 41st with none returned finds the list
        // empty and makes a single extra instance.
        if (free.empty() && filled.insert(id.prefabName).second) {
            free.reserve(256);
            for (int i = 0; i < kPoolBatch; ++i) {
                free.push_back(Make(id));
            }
        }
        if (!free.empty()) {
            // The instance returned last is lent first, so a test may get back an object that
            // still carries state from its last use.
            engine::Transform* instance = free.back();
            free.pop_back();
            return instance;
        }
        return Make(id);
    }

    // Adds the component that the game expects on each kind of instance. The named ids are tested
    // before the general particle type, so they never receive a recycler as well.
    engine::Transform* Make(PrefabID id) {
        auto* object = engine::GameObject::Create(engine::EnumToString(id.prefabName));
        if (id == GameManager::BallId) {
            object->AddComponent<Ball>();
        } else if (id == GameManager::PortalId) {
            object->AddComponent<PortalAnim>();
        } else if (id == GameManager::PickupTextId) {
            object->AddComponent<engine::TextMesh>();
            object->AddComponent<CollectionTextAnimator>();  // as the game's pools add it
        } else if (id.prefabType == PrefabType::Particles) {
            object->AddComponent<ParticleRecycler>();
        }
        return object->transform();
    }

    // Counts the requests since set-up, including instances that have been returned, and not those
    // out at the moment.
    int32_t Lent(PrefabName name) const {
        int32_t count = 0;
        for (const PrefabID& id : lent) {
            count += id.prefabName == name ? 1 : 0;
        }
        return count;
    }

    // One frame with the finger at x (none: no touch), as the player would give it.
    void Frame(std::optional<engine::TouchPhase> phase = std::nullopt, float x = 360.0f) {
        // Touches are set anew each frame, and no phase means no finger. A finger that is held
        // down must therefore be passed again in each frame.
        if (phase) {
            engine::Touch touch;
            touch.position = {x, 300.0f};
            touch.phase = *phase;
            engine::Input::SetTouches({touch});
        } else {
            engine::Input::SetTouches({});
        }
        engine::Engine::Step(kDt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }
    // The condition is tested before each frame, so one that already holds gives 0. The default
    // limit is 100 s of play. A result equal to the limit does not show whether the condition was
    // met, so a test should check it again.
    template <class Condition>
    int FramesUntil(Condition condition, int limit = 6000) {
        int n = 0;
        while (!condition() && n < limit) {
            Frame();
            ++n;
        }
        return n;
    }
    // Takes two frames, because the start and the end of a touch must arrive in separate steps.
    void Press() {
        Frame(engine::TouchPhase::Began);
        Frame(engine::TouchPhase::Ended);
    }
    // The scene built, the set-up run, the prompt shown and the first press given.
    void StartRun() {
        BuildScene();
        // One frame lets the set-up begin before the wait for the prompt. The press comes after
        // input is being listened for; if that never happens, it is given once the limit runs out.
        Frame();
        FramesUntil([] { return GameInput::m_isListen; });
        Press();
    }

    // Held by value, and its address is given to the game manager, so it must not be moved while a
    // run is going.
    RunLevel level;
    GameManager* manager = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<PrefabID> lent;
    std::vector<PrefabID> returned;
    // Bare pointers into the scene. They are cleared along with the engine reset, or a later loan
    // would hand out an object of the old scene.
    std::map<PrefabName, std::vector<engine::Transform*>> waiting;
    std::set<PrefabName> filled;
    static constexpr int kPoolBatch = 40;
    std::unique_ptr<ConfigTables> tables;
    std::shared_ptr<engine::MemoryStore> store;
};

}  // namespace game
