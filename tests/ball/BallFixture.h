/*
 * Drives a real Ball frame by frame in tests, without the whole game around it. BallFixture resets
 * the process-wide state, compiles the tables from text and sets a ball on a HandmadeTrack;
 * MiniRun then steps that ball and decides from the tile under it whether the run ends.
 * RecordingBall can take the place of the ball's behaviour to show which hooks were called and in
 * what order. The parts meet through global callbacks in BallExternals and PropManager that
 * capture the fixture, so run exists only once a ball has been set up, and TearDown has to undo
 * what SetUp installed.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "HandmadeTrack.h"
#include "ball/Ball.h"
#include "ball/BallBase.h"
#include "ball/BallComponents.h"
#include "ball/BallExternals.h"
#include "ball/BallManager.h"
#include "ball/props/PropManager.h"
#include "ball/props/PropUtil.h"
#include "ball/props/PropsShield.h"
#include "ball/variants/VariantSupport.h"
#include "diagnostics/DebugSettings.h"
#include "diagnostics/DeviceQualityChecker.h"
#include "engine/assets/GameObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "foundation/GameLog.h"
#include "foundation/Singleton.h"
#include "level/GameManagerState.h"
#include "level/LevelExternals.h"
#include "persistence/EncodeConfig.h"
#include "tables/ConfigTables.h"
#include "sheetc/SheetCompiler.h"
#include "tables/SheetSource.h"
#include "BuildPaths.h"

namespace game {

// A behaviour that notes every hook, for the order of the ball's calls.
class RecordingBall final : public BallBase {
public:
    // Notes nothing, so an Initialize call leaves no entry in hooks.
    void Initialize() override {}
    void OnRollingEnter() override { Note("RollingEnter"); }
    void OnRollingWating() override { Note("RollingWating"); }
    void OnRollingUpdate(engine::Vector3, int32_t state, Tile*) override {
        Note("RollingUpdate");
        lastState = state;
    }
    // Only COLLIDE is told apart: a death of another type is noted as FALLING.
    void OnDeathEnter(DeathType type) override { Note(type == DeathType::COLLIDE ? "DeathEnter COLLIDE" : "DeathEnter FALLING"); }
    void OnDeathUpdate(DeathType type) override { Note(type == DeathType::COLLIDE ? "DeathUpdate COLLIDE" : "DeathUpdate FALLING"); }
    void OnJumpEnter(Tile* tile, bool isSuperJump) override {
        Note(isSuperJump ? "JumpEnter super" : "JumpEnter");
        lastJumpTile = tile;
    }
    void OnJumpExit(Tile*) override { Note("JumpExit"); }
    bool DeadToNotDrop() override { return deadToNotDrop; }
    bool IsCanKillBall() override { return canKill; }
    bool IsCanFallBall() override { return canFall; }
    void HandleProp(std::string_view name, PropState state) override {
        // The entry ends in the state's number, not its name, so Count has to be asked for the
        // exact text, name and number included.
        Note(std::string("Prop ") + std::string(name) + " " + std::to_string(static_cast<int>(state)));
    }

    // Compares whole entries: a count of "JumpEnter" does not take in "JumpEnter super".
    int Count(const std::string& hook) const {
        int n = 0;
        for (const auto& h : hooks) {
            n += h == hook ? 1 : 0;
        }
        return n;
    }
    void Note(std::string hook) { hooks.push_back(std::move(hook)); }

    // In order of call and not cleared between frames, so counts cover the time since the recorder
    // was put in.
    std::vector<std::string> hooks;
    // The raw number of the latest update's state; -1 until the first update.
    int32_t lastState = -1;
    Tile* lastJumpTile = nullptr;
    bool deadToNotDrop = false;
    // MiniRun::KillBall asks for this when no passive shield is in use; true brings the shield
    // into use instead of destroying the ball.
    bool canKill = false;
    // The same for FallToDeath and the passive floating prop.
    bool canFall = false;
};

// The game manager's side of a frame as far as the ball's tests need it: the ball's update, the
// props, the kill and fall tests of the tile under the ball (and the clone's), and the velocity.
class MiniRun {
public:
    // The kill test of a tile under the ball: (tile, ball jumping, out danger) -> kills.
    using KillTest = std::function<bool(Tile*, bool, int32_t&)>;

    MiniRun(Ball& ball, BallTrack& track) : ball_(ball), track_(track) {
        // A default that a test may replace. The danger code is written whether or not the cell
        // kills, and Check passes it on only when it does.
        shouldKill = [](Tile* tile, bool jumping, int32_t& danger) {
            const HandCell& cell = HandmadeTrack::Of(tile);
            danger = static_cast<int32_t>(cell.dangerCode);
            return HandmadeTrack::ShouldKill(cell, jumping);
        };
    }

    // The ball moves first, so the checks see the tile it has just reached, and the props are
    // updated before the checks, so these see this frame's prop states. Before Press and after a
    // death only the ball's own update runs, which lets a waiting ball steer and a falling one go
    // on falling.
    void Frame() {
        ball_.UpdateBall();
        if (started && !over) {
            if (PropsShield::IsUseingShield()) {
                PropsShield::UpdateProps();
            }
            Singleton<PropManager>::GetInstance().OnUpdate();
            Check(ball_.CurrentTile(), false);
            // Skipped when the main ball's check has already ended the run, so that one frame
            // cannot record two deaths.
            if (ball_.m_IsCloneMode && !over) {
                const auto clone = ball_.CloneTilePosition();
                Tile* tile = track_.TileAt(clone.y, clone.x);
                // The clone's hidden tile is handed on as no tile, which leaves the answer to
                // CanFall; a hidden tile passed to Check itself falls outright.
                Check(tile != nullptr && track_.IsHidden(tile) ? nullptr : tile, true);
            }
        }
        // Set after the checks, so the velocity of the row just reached first counts in the next
        // frame's step.
        if (started && !over && followVelocity) {
            ball_.SetVelocity(track_.GetVelocity(ball_.RowNum()));
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Frame();
        }
    }
    void Press() {
        started = true;
        ball_.StartRolling();
    }

    // The kill test comes before the fall test, and a kill that a prop absorbs leaves over false,
    // so the same tile can still make the ball fall in the same frame. A clone is judged by the
    // ball's own IsJumping and CanFall; the flag matters only for whether a life is taken.
    void Check(Tile* tile, bool clone) {
        int32_t danger = 0;
        if (tile != nullptr && !track_.IsHidden(tile) && shouldKill && shouldKill(tile, ball_.IsJumping(), danger)) {
            KillBall(danger, clone);
        }
        if (over) {
            return;
        }
        if ((ball_.CanFall(tile) || (tile != nullptr && track_.IsHidden(tile))) && !gameNotDeath) {
            FallToDeath(clone);
        }
    }

    // The defences are asked in a fixed order: snowman, then shield, then passive shield; the
    // first that holds absorbs the hit and returns. Also reached from outside Frame through
    // BallExternals::KillBall.
    void KillBall(int32_t danger, bool clone) {
        // Counted before the early returns, so hits that are ignored or absorbed are included.
        ++killCalls;
        if (gameNotDeath || ball_.state == Ball::State::SecondFloorJumping) {
            return;
        }
        auto& props = Singleton<PropManager>::GetInstance();
        if (ball_.m_snowManModeChanger.IsSnowManMode() || props.IsUsing(PropSnowManShield::kName)) {
            // The first hit leaves the snowman mode but brings its prop into use, so later hits
            // still enter this branch while the prop lasts.
            if (ball_.m_snowManModeChanger.IsSnowManMode()) {
                ball_.m_snowManModeChanger.ReturnToDefault(true);
                props.SwitchPropState(PropSnowManShield::kName, PropState::Using);
            }
            // A prop already triggered is not triggered again: further hits are absorbed without a
            // new state change.
            if (!props.IsTrigger(PropSnowManShield::kName)) {
                props.SwitchPropState(PropSnowManShield::kName, PropState::TriggerEnter);
            }
            return;
        }
        if (PropsShield::IsUseingShield()) {
            PropsShield::TriggerShield();
            return;
        }
        BallBase* behaviour = ball_.Behaviour();
        if (!props.IsUsing(PropPassiveShield::kName) && behaviour != nullptr && behaviour->IsCanKillBall()) {
            props.SwitchPropState(PropPassiveShield::kName, PropState::Using);
        }
        // IsUsing is asked again rather than assumed from the switch above, so if the prop did not
        // come into use the ball is destroyed.
        if (behaviour == nullptr || !props.IsUsing(PropPassiveShield::kName)) {
            ball_.Destroy(danger);
            Died(clone);
            return;
        }
        if (!props.IsTrigger(PropPassiveShield::kName)) {
            props.SwitchPropState(PropPassiveShield::kName, PropState::TriggerEnter);
        }
    }

    void FallToDeath(bool clone) {
        if (gameNotDeath) {
            return;
        }
        auto& props = Singleton<PropManager>::GetInstance();
        // Without a behaviour no prop can catch the ball and it falls at once.
        if (BallBase* behaviour = ball_.Behaviour(); behaviour != nullptr) {
            if (!props.IsUsing(PropPassiveFloating::kName) && behaviour->IsCanFallBall()) {
                props.SwitchPropState(PropPassiveFloating::kName, PropState::Using);
            }
            if (props.IsUsing(PropPassiveFloating::kName)) {
                if (!props.IsTrigger(PropPassiveFloating::kName)) {
                    props.SwitchPropState(PropPassiveFloating::kName, PropState::TriggerEnter);
                }
                return;
            }
        }
        ball_.Fall();
        Died(clone);
        // Done for a fall but not for a kill. GapTest expects track.animatorBallPos to keep
        // advancing at the rolling velocity after it.
        ball_.StartFakingWorldAnimations();
    }

    // A clone's death ends the run like the ball's own, but takes no life. Nothing in this class
    // sets over back; a further run needs a new MiniRun.
    void Died(bool clone) {
        over = true;
        livesTaken += clone ? 0 : 1;
    }

    bool started = false;
    bool over = false;
    bool gameNotDeath = false;
    // Off by default, so a velocity set by a test is not overwritten at the end of each frame.
    bool followVelocity = false;
    int killCalls = 0;
    int livesTaken = 0;
    KillTest shouldKill;

private:
    // Both are references, so ball and track must outlive the run.
    Ball& ball_;
    BallTrack& track_;
};

// A fresh engine, store and tables (the shipped sheets), the ball's hooks reset and a ball on a
// handmade track stepped at a fixed 1/60 s.
class BallFixture : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    void SetUp() override {
        track = HandmadeTrack();
        engine::Engine::Reset();
        engine::Time::maximumDeltaTime = 100.0f;
        // Ownership, trial counts and tags written by one test go into its own store and do not
        // reach the next.
        store = std::make_shared<engine::MemoryStore>();
        engine::PlayerPrefs::SetBackend(store);
        GameLog::m_enabled = true;
        GameManagerState::WorldNum = 1;
        LevelExternals::ResetForTests();
        // Compiles the text sheets on demand; a file that cannot be opened gives no sheet rather
        // than an empty one. Installed before ConfigTables is made, so the tables find it whenever
        // they load.
        SheetSource::SetLoader([](std::string_view name) -> std::optional<std::vector<uint8_t>> {
            std::ifstream in(DataRoot() / "tables" / (std::string(name) + ".txt"));
            if (!in) {
                return std::nullopt;
            }
            std::stringstream text;
            text << in.rdbuf();
            return SheetCompiler::Compile(text.str(), std::string(name) + ".txt");
        });
        tables = std::make_unique<ConfigTables>();
        LevelExternals::SetTablesForTests(tables.get());
        BallExternals::ResetForTests();
        // Reads the member on each call, so a test that changes dt alters the very next frame.
        BallExternals::SmoothDeltaTime = [this] { return dt; };
        PropUtil::ResetForTests();
        PropsShield::resetShield();
        PropsShield::m_state = 0;
        Singleton<PropManager>::GetInstance().RemoveProps();
        // Looks up the behaviour at the time of the call, so a recorder put in later by Record
        // receives the prop changes. The ball is still null until SetUpBall has run.
        PropManager::HandleProp = [this](std::string_view name, PropState state) {
            if (ball != nullptr && ball->Behaviour() != nullptr) {
                ball->Behaviour()->HandleProp(name, state);
            }
        };
        BallManager::Get().ResetForTests();
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
        DebugSettings::m_changeRole = false;
        variant::BallRandom::ClearForced();
    }

    void TearDown() override {
        variant::BallRandom::ClearForced();
        // Cleared before the props are removed, so that their removal cannot call into the ball.
        PropManager::HandleProp = nullptr;
        Singleton<PropManager>::GetInstance().RemoveProps();
        BallExternals::ResetForTests();
        BallManager::Get().ResetForTests();
        LevelExternals::ResetForTests();
        SheetSource::SetLoader({});
        // Dropped before the engine reset, since the ball was made through the engine and the
        // pointer does not own it.
        ball = nullptr;
        engine::Engine::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
        GameLog::m_enabled = false;
        GameManagerState::WorldNum = 1;
        DeviceQualityChecker::SetDeviceQuality(DeviceQuality::High);
    }

    static std::filesystem::path DataRoot() {
        // The environment variable wins over the source tree's data directory.
        const char* root = std::getenv("GAME_DATA_ROOT");
        return root != nullptr ? std::filesystem::path(root) : std::filesystem::path(GAME_SOURCE_DIR) / "data";
    }

    // A ball of the stored current type on the track, set up at (x, y, z).
    Ball& MakeBall(float x = 2.5f, float y = 2.0f, float z = 0.0f) {
        return SetUpBall(engine::GameObject::Create("Ball")->AddComponent<Ball>(), x, y, z);
    }

    // The same from the shipped ball template, as the run's pool makes it.
    Ball& MakeShippedBall(float x = 2.5f, float y = 2.0f, float z = 0.0f) {
        BallComponents::EnsureRegistered();
        const auto shipped = engine::Resources::Load<engine::GameObjectTemplate>("Base/World/Core/02_ball");
        Ball* made = shipped != nullptr ? shipped->Instantiate()->GetComponent<Ball>() : nullptr;
        if (made == nullptr) {
            // A non-fatal failure: the test is marked as failed but goes on with a plain ball, so
            // the returned reference is valid.
            ADD_FAILURE() << "no Ball on the shipped template Base/World/Core/02_ball";
            made = engine::GameObject::Create("Ball")->AddComponent<Ball>();
        }
        return SetUpBall(made, x, y, z);
    }

    Ball& SetUpBall(Ball* made, float x, float y, float z) {
        ball = made;
        // Must precede Initialize, which takes the starting velocity from the track.
        ball->track = &track;
        ball->Initialize(x, y, z);
        run = std::make_unique<MiniRun>(*ball, track);
        // Both callbacks read run when called, so after a second set-up they act on the new run,
        // not on the one just replaced.
        BallExternals::KillBall = [this](int32_t danger, bool clone) { run->KillBall(danger, clone); };
        BallExternals::SetGameNotDeath = [this](bool on) { run->gameNotDeath = on; };
        return *ball;
    }

    // Replaces the behaviour by a recorder that keeps its model.
    RecordingBall& Record() {
        auto recorder = std::make_unique<RecordingBall>();
        BallBase& old = *ball->m_ballBase;
        // Copied while the old behaviour still exists, so the recorder answers for the same ball
        // type, quality and object.
        recorder->m_data = old.m_data;
        recorder->m_ball = ball;
        recorder->m_quality = old.m_quality;
        recorder->m_ballObject = old.m_ballObject;
        RecordingBall& ref = *recorder;
        // Destroys the old behaviour, so old is dangling from here on. The recorder itself does
        // not move, so ref holds as long as the ball keeps this behaviour.
        ball->m_ballBase = std::move(recorder);
        return ref;
    }

    void SetCurrentBall(BallType type) {
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_CURRENT_USER_BALL,
                                       std::to_string(static_cast<int32_t>(type)));
    }
    static void Own(BallType type) { PropUtil::AddBall(BallPropId(type)); }

    // Frames until the condition holds or the limit passes; answers the frames stepped.
    template <class Condition>
    int StepUntil(Condition condition, int limit = 5000) {
        // The condition is tested before the first frame, so 0 means it held already. Reaching the
        // limit is not reported as a failure: callers have to check the outcome themselves.
        int n = 0;
        while (!condition() && n < limit) {
            run->Frame();
            ++n;
        }
        return n;
    }

    float dt = kDt;
    HandmadeTrack track;
    Ball* ball = nullptr;
    // Declared after track, which it refers to, and so destroyed before it.
    std::unique_ptr<MiniRun> run;
    std::unique_ptr<ConfigTables> tables;
    std::shared_ptr<engine::MemoryStore> store;
    engine::LogCapture log;
};

}  // namespace game
