#include <gtest/gtest.h>
#include <utility>

#include "RunFixture.h"
#include "ball/BallBase.h"
#include "foundation/Randomizer.h"
#include "level/animation/HazardLinks.h"
#include "foundation/TransformUtils.h"
#include "level/objects/CrownBoxManager.h"
#include "level/LoginDataModule.h"
#include "level/LevelInfo.h"
#include "level/WorldProgressStore.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"
#include "persistence/PlayerDataModule.h"
#include "persistence/UserSettings.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AudioSource.h"
#include "level/tiles/TileBallLink.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Renderer.h"
#include "render/RendererUtilities.h"
#include "run/GameManagerLeave.h"
#include "run/GameController.h"
#include "run/ViewCalls.h"
#include "run/TrackAdapter.h"

namespace game {
namespace {

using GameManagerTest = RunFixture;

constexpr float kOpening = 3.0f;  // the start portal's opening clip, seconds

// A profiler with the premium purchase.
class PremiumProfiler final : public IPlayerProfiler {
public:
    void OnGameplayStart() override {}
    void OnGameplayEnd() override {}
    void OnDeath() override {}
    void OnRecordingStart() override {}
    void OnTutorial() override {}
    int32_t TutorialNumber() const override { return 0; }
    int32_t GameNumber() const override { return 0; }
    bool HavePurchasedPremium() const override { return true; }
};

TEST_F(GameManagerTest, DeathsAreTakenByShieldsAndCostALifeOnlyWhenTheyShould) {
    struct Case {
        const char* name;
        bool shield;
        bool premium;
        bool clone;
        bool fall;
        bool dies;
        int32_t livesTaken;
    };
    const Case cases[] = {
        {"collision", false, false, false, false, true, 1},
        {"fall", false, false, false, true, true, 1},
        {"shielded collision", true, false, false, false, false, 0},
        {"shielded fall", true, false, false, true, true, 1},  // the shield guards collisions only
        {"premium", false, true, false, false, true, 0},
        {"clone", false, false, true, false, true, 0},
    };
    PremiumProfiler premium;
    for (const Case& c : cases) {
        Restart();
        if (c.premium) {
            RunExternals::SetProfiler(&premium);
        }
        StartRun();
        if (c.shield) {
            PropsShield::UseShieldFree();
        }
        const int32_t lives = PropUtil::Get_Ball();
        if (c.fall) {
            GameManager::FallToDeath(c.clone);
        } else {
            GameManager::KillBall(TileDangerType::Danger, c.clone);
        }
        EXPECT_EQ(c.dies, GameManager::GameOver) << c.name;
        EXPECT_EQ(c.livesTaken, lives - PropUtil::Get_Ball()) << c.name;
        if (c.shield && !c.fall) {
            EXPECT_EQ(2, PropsShield::m_state) << c.name;  // triggered: absorbing
        }
        if (c.dies) {
            EXPECT_TRUE(RunCallLog::Contains("Music.Stop")) << c.name;
            Frames(92);
            EXPECT_TRUE(RunCallLog::Contains("ResultFlow.ShowResult")) << c.name;
        }
    }
}

// Deaths met in one frame, whatever their kind and however many, end the run once.
TEST_F(GameManagerTest, SeveralDeathsInOneFrameEndTheRunOnceAndTakeOneLife) {
    struct Case {
        const char* name;
        int32_t livesTaken;
        std::function<void()> deaths;
    };
    const Case cases[] = {
        {"a wall of tall trees", 1,
         [] {
             Ball::Position.x = -0.2f;  // off the left edge, beside four trees in range
             for (int32_t row = 0; row < 4; ++row) {
                 GameManager::mOutTileDanger.emplace_back(
                     0.5f, Ball::Position.y - 1.0f - static_cast<float>(row), 0.0f);
             }
             EXPECT_TRUE(GameManager::CheckTallTreeHit());
         }},
        {"the ball and its clone", 1,
         [] {
             GameManager::KillBall(TileDangerType::Danger, false);
             GameManager::KillBall(TileDangerType::Danger, true);
         }},
        {"a collision, then a fall", 1,
         [] {
             GameManager::KillBall(TileDangerType::Danger, false);
             GameManager::FallToDeath(false);
         }},
        {"the clone first, then the ball", 0,  // the clone's death ended the run, without a life
         [] {
             GameManager::KillBall(TileDangerType::Danger, true);
             GameManager::KillBall(TileDangerType::Danger, false);
         }},
    };
    for (const Case& c : cases) {
        Restart();
        StartRun();
        Frames(30);
        const int32_t lives = PropUtil::Get_Ball();
        RunCallLog::Clear();
        c.deaths();
        EXPECT_TRUE(GameManager::GameOver) << c.name;
        EXPECT_EQ(1, RunCallLog::Count("Profiler.OnDeath")) << c.name;
        EXPECT_EQ(1, RunCallLog::Count("Music.Stop")) << c.name;
        EXPECT_EQ(c.livesTaken, lives - PropUtil::Get_Ball()) << c.name;
        Frames(92);
        EXPECT_EQ(1, RunCallLog::Count("ResultFlow.ShowResult")) << c.name;
        GameManager::mOutTileDanger.clear();
    }
}

// A tile's missing part is reported once a run: a new set-up reports it again, and a table
// filled in one run does not keep the next run's misses quiet.
TEST_F(GameManagerTest, EachRunReportsTheMissingPartsOfItsTilesAfresh) {
    StartRun();
    Tile* tile = level.TileAt(GameManager::BallRowNum() + 2, 0);
    ASSERT_NE(nullptr, tile);
    std::vector<std::string> parts;
    for (int i = 0; i < 1100; ++i) {
        parts.push_back("part " + std::to_string(i));
    }
    const int32_t before = HazardLinks::MissingReports();
    for (int i = 0; i < 1100; ++i) {
        EXPECT_EQ(nullptr,
                  HazardLinks::Part(nullptr, *tile, parts[static_cast<size_t>(i)].c_str(), "AnimateTest"));
        HazardLinks::Part(nullptr, *tile, parts[static_cast<size_t>(i)].c_str(), "AnimateTest");
    }
    EXPECT_EQ(before + 1024, HazardLinks::MissingReports());  // the table's room; the rest go unreported

    manager->SetUpRun();
    HazardLinks::Part(nullptr, *tile, parts[0].c_str(), "AnimateTest");
    HazardLinks::Part(nullptr, *tile, parts[1099].c_str(), "AnimateTest");
    EXPECT_EQ(before + 1026, HazardLinks::MissingReports());
}

// The props that save the ball: the snowman mode gives way to its shield at the first collision,
// the passive shield takes collisions and the passive floating takes falls; each is triggered,
// and no life goes.
TEST_F(GameManagerTest, TheSavingPropsTakeTheirKindOfDeathAndNoLifeGoes) {
    struct Case {
        const char* what;
        std::function<void()> arm;
        std::string_view prop;
        bool fall;
        bool saved;
    };
    PropManager& props = Singleton<PropManager>::GetInstance();
    const Case cases[] = {
        {"snowman, collision", [] { TileBallLink::EnterSnowManMode(); }, PropSnowManShield::kName, false, true},
        {"passive shield, collision",
         [&props] {
             props.AddProp<PropPassiveShield>(1.0f);
             props.SwitchPropState(PropPassiveShield::kName, PropState::Using);
         },
         PropPassiveShield::kName, false, true},
        {"passive shield, fall",
         [&props] {
             props.AddProp<PropPassiveShield>(1.0f);
             props.SwitchPropState(PropPassiveShield::kName, PropState::Using);
         },
         PropPassiveShield::kName, true, false},
        {"passive floating, fall",
         [&props] {
             props.AddProp<PropPassiveFloating>(1.0f);
             props.SwitchPropState(PropPassiveFloating::kName, PropState::Using);
         },
         PropPassiveFloating::kName, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        StartRun();
        Ball* ball = GameManager::theBall();
        ASSERT_NE(nullptr, ball);
        ASSERT_NE(nullptr, ball->Behaviour());
        c.arm();
        const int32_t lives = PropUtil::Get_Ball();
        for (int hit = 0; hit < 2 && !GameManager::GameOver; ++hit) {
            if (c.fall) {
                GameManager::FallToDeath(false);
            } else {
                GameManager::KillBall(TileDangerType::Danger, false);
            }
        }
        EXPECT_EQ(GameManager::GameOver, !c.saved);
        EXPECT_EQ(PropUtil::Get_Ball(), lives - (c.saved ? 0 : 1));
        if (c.saved) {
            EXPECT_TRUE(props.IsTrigger(c.prop));
            EXPECT_FALSE(ball->m_snowManModeChanger.IsSnowManMode());
        }
    }
}

// A recorder that records and keeps the details the run gives it.
class RecordingRecorder final : public IGameplayRecorder {
public:
    void Initialize() override {}
    void StartRecording() override { ++starts; }
    void StopRecording() override { ++stops; }
    void ResumeRecording() override {}
    bool IsRecording() const override { return true; }
    bool IsRecordingPaused() const override { return false; }
    void SetMetaData(const std::map<std::string, std::string>& data) override { meta = data; }
    std::map<std::string, std::string> meta;
    int starts = 0;
    int stops = 0;
};

// A recording's title says the percent, whether it is a new best, and the gems against the
// level's total; its details carry the same figures.
TEST_F(GameManagerTest, ARecordingIsTitledByThePercentTheBestAndTheGems) {
    const int32_t total = LevelInfo::GetGemCount(kWorld);
    ASSERT_GE(total, 4);
    const std::string world = LevelDesigner::WorldName();
    struct Case {
        int32_t percent;
        int32_t gems;
        std::string title;
    };
    const Case cases[] = {
        {40, 0, "New Highscore of 40% in World " + world},
        {30, 1, "I scored 30% in World " + world + ", with 1 gem"},
        {50, total, "New Highscore of 50% in World " + world + ", with ALL gems!"},
        {20, total - 1, "I scored 20% in World " + world + ", missing only 1 gem!"},
        {20, total - 2, "I scored 20% in World " + world + ", with " + std::to_string(total - 2) + " gems"},
    };
    RecordingRecorder recorder;
    RunExternals::SetRecorder(&recorder);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        WorldProgressStore::RecordRun(kWorld - 1, c.percent, c.gems, 0, false);
        GameManager::OnGameplayEnd();
        EXPECT_EQ(recorder.meta["Title"], c.title + " #Vostrel");
        EXPECT_EQ(recorder.meta["World"], world);
        EXPECT_EQ(recorder.meta["Progress"], std::to_string(c.percent));
        EXPECT_EQ(recorder.meta.count("Gems"), c.gems > 0 ? 1u : 0u);
        if (c.gems > 0) {
            EXPECT_EQ(recorder.meta["Gems"], std::to_string(c.gems));
        }
    }
    GameManager::EndOfRun();
    EXPECT_EQ(recorder.stops, 1);
}

// Going to the background asks for the pause of a run that is on, and of no other; a recorded
// run starts its recording with the gameplay.
TEST_F(GameManagerTest, TheBackgroundPausesARunningRunAndARecordedRunRecordsFromItsStart) {
    struct Pauses final : IEventHandler {
        int count = 0;
        void HandleEvent(const EventMessage&) override { ++count; }
    } pauses;
    auto& events = Singleton<EventDispatcher>::GetInstance();
    events.AddListener(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, &pauses);
    RecordingRecorder recorder;
    RunExternals::SetRecorder(&recorder);
    BuildScene();
    Frame();
    engine::Engine::Pause(true);
    EXPECT_EQ(pauses.count, 0);  // not started yet
    FramesUntil([] { return GameInput::m_isListen; });
    GameManager::SetRecording(true);
    Press();
    EXPECT_EQ(recorder.starts, 1);
    EXPECT_EQ(1, RunCallLog::Count("Profiler.OnRecordingStart"));
    engine::Engine::Pause(false);
    EXPECT_EQ(pauses.count, 0);
    engine::Engine::Pause(true);
    EXPECT_EQ(pauses.count, 1);
    GameManager::KillBall(TileDangerType::Danger, false);
    engine::Engine::Pause(true);
    EXPECT_EQ(pauses.count, 1);  // over
    events.RemoveListener(LocalMessageType::CC_VIEWMODULE_GAMEPAUSE, &pauses);
}

// A checkpoint restart with no life left opens the lives offer instead of the in-game page and
// holds the start; with a life it counts the restart and starts at the press.
TEST_F(GameManagerTest, ACheckpointRestartWithoutALifeHoldsTheStartBehindTheLivesOffer) {
    for (const bool livesLeft : {true, false}) {
        SCOPED_TRACE(livesLeft ? "a life left" : "no life left");
        Restart();
        StartRun();
        FramesUntil([] { return Ball::Position.y >= 22.0f; });
        ASSERT_NE(nullptr, GameManager::m_archivingController->m_currentArchivingData());
        GameManager::KillBall(TileDangerType::Danger, false);
        ASSERT_TRUE(GameManager::GameOver);
        if (!livesLeft) {
            PropUtil::Set_Ball(0);
        }
        RunCallLog::Clear();
        GameManager::archivingType = EArchivingType::ArchivingPoint;
        GameManager::ArchivingEndGame(false);
        FramesUntil([] { return GameInput::m_isListen; });
        EXPECT_EQ(GameManager::m_Archiving_Time, 1);
        EXPECT_EQ(GameManager::PausedStart, !livesLeft);
        EXPECT_EQ(RunCallLog::Count("View.Open", "ResultCountDownViewModule"), livesLeft ? 0 : 1);
        EXPECT_EQ(RunCallLog::Count("View.Open", "MainViewModule"), livesLeft ? 1 : 0);
        EXPECT_EQ(RunCallLog::Contains("GameHud.ShowGetLives"), !livesLeft);
        EXPECT_EQ(RunCallLog::Contains("GameHud.ShowPrompt"), livesLeft);
        RunExternals::IsViewOpenHook = [](std::string_view) { return false; };
        Press();
        EXPECT_EQ(GameManager::GameStarted, livesLeft);
    }
}

// Ending the game restarts the same level in place, or the next level of the list with a reload
// of the main scene; while the start is held (out of lives) the next level too is set up in place.
TEST_F(GameManagerTest, EndingTheGameRestartsInPlaceOrReloadsForTheNextLevel) {
    std::vector<WorldNodeInfo> nodes(2);
    nodes[0].m_levelNumber = kWorld;
    nodes[1].m_levelNumber = 9;
    struct Case {
        const char* what;
        bool nextLevel;
        bool outOfLives;
        int32_t level;
        bool inPlace;
    };
    const Case cases[] = {
        {"the same level", false, false, kWorld, true},
        {"the next level", true, false, 9, false},
        {"the next level, out of lives", true, true, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        LevelExternals::GetWorldNodes = [&nodes] { return &nodes; };
        if (c.outOfLives) {
            PropUtil::Set_Ball(0);
            BuildScene();
            Frame();
            FramesUntil([] { return GameInput::m_isListen; });
            ASSERT_TRUE(GameManager::PausedStart);
        } else {
            StartRun();
            GameManager::KillBall(TileDangerType::Danger, false);
        }
        const int32_t resets = level.resets;
        GameLog::m_enabled = true;
        engine::LogCapture log;
        GameManagerLeave::EndGame(c.nextLevel);
        GameLog::m_enabled = false;
        EXPECT_EQ(GameManager::WorldNum(), c.level);
        EXPECT_EQ(GameManager::runReady, c.inPlace);  // set up again at once, or by the reloaded scene
        EXPECT_EQ(level.resets, resets + (c.inPlace ? 1 : 0));
        EXPECT_EQ(log.Contains("GMMN: DBEUG: Resetting using Restart method"), !c.inPlace);
        EXPECT_EQ(GameManager::worldNeedsClear, !c.inPlace);  // an in-place set-up clears it at once
        LevelExternals::GetWorldNodes = nullptr;
    }
}

// The hand-over comes on the first frame after the game-over delay has passed, not on the frame
// whose count reaches it exactly (frames of 1/32 s add up to 1.5 s exactly in 48 frames).
TEST_F(GameManagerTest, TheResultComesOnTheFirstFrameAfterTheDelayNotOnTheOneThatReachesIt) {
    StartRun();
    GameManager::KillBall(TileDangerType::Danger, false);
    ASSERT_TRUE(GameManager::GameOver);
    ASSERT_FLOAT_EQ(GameManager::GameOverDelay, 1.5f);
    int frames = 0;
    while (!RunCallLog::Contains("ResultFlow.ShowResult") && frames < 200) {
        engine::Engine::Step(1.0f / 32.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 49);
}

// In a climbing-tower run a death costs a tower health instead of a life, for a premium player
// too, and none for the clone's death; outside it the last life's loss starts the recharge.
TEST_F(GameManagerTest, ATowerDeathCostsAHealthAndTheLastLifeStartsTheRecharge) {
    struct Case {
        const char* what;
        bool tower;
        bool premium;
        bool clone;
        int32_t lives;
        int32_t healthTaken;
        int32_t livesTaken;
        bool recharging;
    };
    const Case cases[] = {
        {"tower", true, false, false, 3, 1, 0, false},
        {"tower, premium", true, true, false, 3, 1, 0, false},
        {"tower, clone", true, false, true, 3, 0, 0, false},
        {"the last life", false, false, false, 1, 0, 1, true},
        {"a life left after", false, false, false, 2, 0, 1, false},
    };
    PremiumProfiler premium;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        PropUtil::Set_Ball(c.lives);
        StartRun();
        LevelExternals::IsTowerRun = [&c] { return c.tower; };
        if (c.premium) {
            RunExternals::SetProfiler(&premium);
        }
        PropUtil::Set_health(4);
        GameManager::KillBall(TileDangerType::Danger, c.clone);
        EXPECT_TRUE(GameManager::GameOver);
        EXPECT_EQ(4 - PropUtil::health(), c.healthTaken);
        EXPECT_EQ(c.lives - PropUtil::Get_Ball(), c.livesTaken);
        EXPECT_EQ(LivesManager::LivesAreRechargingNow(), c.recharging);
        LevelExternals::IsTowerRun = nullptr;
    }
}

// The end of a run leaves no shield armed for the next one.
TEST_F(GameManagerTest, TheEndOfARunDisarmsTheShield) {
    level.endRow = 45;
    StartRun();
    PropsShield::UseShieldFree();
    ASSERT_TRUE(PropsShield::IsUseingShield());
    FramesUntil([] { return GameManager::endOfRunDone; });
    EXPECT_FALSE(PropsShield::IsUseingShield());
    EXPECT_FALSE(PropsShield::m_isFree);
    EXPECT_FLOAT_EQ(PropsShield::m_duration, 0.5f);
}

// Each start counts a game of the level until the level is completed once; a start from the
// portal jumps the ball out of it with the portal's burst.
TEST_F(GameManagerTest, StartsCountTheLevelsGamesUntilItIsCompletedAndJumpOutOfThePortal) {
    PlayerDataModule players;
    StartRun();
    EXPECT_EQ(players.GetGamesOfWorld(kWorld), 1);
    ASSERT_TRUE(GameManager::PortalStart);
    EXPECT_TRUE(GameManager::theBall()->IsJumping());
    EXPECT_EQ(Lent(PrefabName::PortalStart), 1);
    for (const bool completed : {false, true}) {
        if (completed) {
            players.SetWorldOverFlag(kWorld, 1);
        }
        GameManager::KillBall(TileDangerType::Danger, false);
        GameManagerLeave::EndGame(false);
        FramesUntil([] { return GameInput::m_isListen; });
        Press();
        ASSERT_TRUE(GameManager::GameStarted);
        EXPECT_EQ(players.GetGamesOfWorld(kWorld), 2) << completed;
    }
}

// Leaving a run for the menu: the tower run is cleared, the checkpoints go, the music stops, the
// pages close behind the cover and the shield is disarmed; after the cover's 0.4 s the run is torn
// down and the cover closes at the end of that frame.
TEST_F(GameManagerTest, LeavingARunTearsItDownBehindTheCoverAndClosesTheCoverAfterIt) {
    level.Animate(5, 2);
    StartRun();
    ASSERT_FALSE(ArchivingController::m_objects.empty());
    // A pooled hazard's clips, paused by the pause page: the next run that lends it must move.
    auto* clips = engine::GameObject::Create("HazardClips")->AddComponent<engine::Animation>();
    clips->AddClip("Hazard", 1.0f);
    level.TileAt(5, 2)->newAnimTrasFromAnimation = clips;
    TileAnimator::AnimationPause(true);
    ASSERT_EQ(0.0f, clips->GetStateAt(0)->speed);
    GameController* controller = GameController::Builder();
    int towerCleared = 0;
    int closedAll = 0;
    GameController::ClearTowerRun = [&towerCleared] { ++towerCleared; };
    LevelExternals::IsTowerRun = [] { return true; };
    ViewCalls::CloseAllViewsHook = [&closedAll] { ++closedAll; };
    PropsShield::UseShieldFree();
    RunCallLog::Clear();
    controller->HandleEvent(EventMessage(LocalMessageType::CC_GAME_ESC));
    LevelExternals::IsTowerRun = nullptr;
    EXPECT_EQ(towerCleared, 1);
    EXPECT_TRUE(ArchivingController::m_objects.empty());
    EXPECT_TRUE(RunCallLog::Contains("GameHud.OnGameplayEnd"));
    EXPECT_TRUE(RunCallLog::Contains("Music.Stop"));
    EXPECT_EQ(closedAll, 1);
    EXPECT_EQ(RunCallLog::Count("View.Open", "TopViewModule"), 1);
    EXPECT_FALSE(PropsShield::IsUseingShield());
    EXPECT_EQ(1.0f, clips->GetStateAt(0)->speed);
    EXPECT_FALSE(GameManager::worldNeedsClear);
    FramesUntil([] { return GameManager::worldNeedsClear; }, 60);
    EXPECT_TRUE(GameManager::worldNeedsClear);
    EXPECT_EQ(RunCallLog::Count("View.Close", "TopViewModule"), 1);  // at the end of that frame
    GameController::ClearTowerRun = nullptr;
    ViewCalls::CloseAllViewsHook = nullptr;
    controller->DestroyLocal();
}

TEST_F(GameManagerTest, NoDeathWhileTheCushionIsOpenOrTheNoDeathSwitchesAreOn) {
    StartRun();
    GameManager::m_archivingCushion->OnStart(3.0f);
    GameManager::KillBall(TileDangerType::Danger, false);
    EXPECT_FALSE(GameManager::GameOver);
    GameManager::archivingType = EArchivingType::InSitu;
    GameManager::FallToDeath(false);
    EXPECT_FALSE(GameManager::GameOver);
    GameManager::m_archivingCushion->Refresh();
    GameManager::Game_Not_Death = true;
    GameManager::KillBall(TileDangerType::Danger, false);
    GameManager::FallToDeath(false);
    EXPECT_FALSE(GameManager::GameOver);
    GameManager::Game_Not_Death = false;
    GameManager::FallToDeath(false);  // the first test after them applies
    EXPECT_TRUE(GameManager::GameOver);
}

// A missing ball must not crash a death: the run's bookkeeping still ends the run.
TEST_F(GameManagerTest, ADeathWithoutABallEndsTheRunWithoutCrashing) {
    StartRun();
    Ball* ball = GameManager::theBall();
    ASSERT_NE(nullptr, ball);
    engine::DestroyImmediate(ball->gameObject());
    EXPECT_EQ(nullptr, GameManager::theBall());
    const int32_t lives = PropUtil::Get_Ball();
    GameManager::KillBall(TileDangerType::Danger, false);
    EXPECT_TRUE(GameManager::GameOver);
    EXPECT_EQ(lives - 1, PropUtil::Get_Ball());
    Frames(100);  // the frame loop goes on without a ball
    EXPECT_TRUE(RunCallLog::Contains("ResultFlow.ShowResult"));
}

// A ball moved on by more than a row in one frame still reaches the checkpoint of a row it skipped.
TEST_F(GameManagerTest, ACheckpointInARowSkippedBetweenFramesIsStillReached) {
    StartRun();
    Ball* ball = GameManager::theBall();
    ASSERT_NE(nullptr, ball);
    FramesUntil([] { return Ball::Position.y >= 18.0f; });
    for (int i = 0; i < 4 && Ball::Position.y < 23.0f; ++i) {
        ball->SetVelocity(150.0f);  // 2.5 rows in the next frame
        Frame();
    }
    ASSERT_GE(Ball::Position.y, 21.0f);
    ASSERT_NE(nullptr, GameManager::m_archivingController->m_currentArchivingData());
    EXPECT_EQ(20, GameManager::m_archivingController->m_currentArchivingData()->m_rowNumber);
}

TEST_F(GameManagerTest, TheLowestQualityTurnsNoPostEffectOnAndHasNoMidground) {
    DeviceQualityChecker::SetDeviceQuality(DeviceQuality::Pour);
    BuildScene();
    Frame();
    EXPECT_FALSE(Tile::isFilmGrain || Tile::isGreenEffect || Tile::isColorEffect || Tile::isRetroEffect);
    EXPECT_FALSE(MidgroundManager::isInitialized);
}

TEST_F(GameManagerTest, PressesStartNothingWhileADialogIsOpenOrThePlayerIsOutOfLives) {
    BuildScene();
    Frame();
    FramesUntil([] { return GameInput::m_isListen; });
    GameManager::isDialogShow = true;
    Press();
    EXPECT_FALSE(GameManager::GameStarted);
    GameManager::isDialogShow = false;

    Restart();
    PropUtil::Set_Ball(0);
    BuildScene();
    Frame();
    FramesUntil([] { return GameInput::m_isListen; });
    EXPECT_TRUE(GameManager::PausedStart);
    EXPECT_EQ(1, RunCallLog::Count("View.Open", "ResultCountDownViewModule"));
    EXPECT_TRUE(RunCallLog::Contains("GameHud.ShowGetLives"));
    RunExternals::IsViewOpenHook = [](std::string_view) { return false; };
    Press();
    EXPECT_FALSE(GameManager::GameStarted);
}

// A profiler with a tutorial number and a count of games played.
class TutorialProfiler final : public IPlayerProfiler {
public:
    TutorialProfiler(int32_t tutorial, int32_t games) : tutorial_(tutorial), games_(games) {}
    void OnGameplayStart() override {}
    void OnGameplayEnd() override {}
    void OnDeath() override {}
    void OnRecordingStart() override {}
    void OnTutorial() override { ++tutorials; }
    int32_t TutorialNumber() const override { return tutorial_; }
    int32_t GameNumber() const override { return games_; }
    bool HavePurchasedPremium() const override { return false; }
    int tutorials = 0;

private:
    int32_t tutorial_;
    int32_t games_;
};

// The pre-game prompt opens the start-welfare offer (which hides the tap prompt) or counts a
// start toward it, opens the role fragments after a test, and shows the first tutorial after
// enough games, which holds the start and makes the role fragments wait for the main page.
TEST_F(GameManagerTest, ThePromptOpensTheWelfareTheRoleFragmentsAndTheFirstTutorial) {
    struct Case {
        const char* what;
        int welfare;  // 0 no offer, 1 the offer, 2 all but the video
        bool fragments;
        bool tower;
        int32_t tutorial;
        int32_t games;
        std::vector<std::string> opened;  // after "MainViewModule"
        bool promptClosed;
        bool counted;
        bool tutorialShown;
        bool fragmentsWait;
    };
    const Case cases[] = {
        {"welfare", 1, false, false, 1, 0, {"StartWelfareViewModule"}, true, false, false, false},
        {"welfare without its video", 2, false, false, 1, 0, {}, false, true, false, false},
        {"fragments after a test", 0, true, false, 1, 0, {"RoleFragCollectViewModule"}, false, false, false, false},
        {"fragments in a tower run", 0, true, true, 1, 0, {}, false, false, false, false},
        {"too few games for the tutorial", 0, false, false, 0, 2, {}, false, false, false, false},
        {"the first tutorial", 0, true, false, 0, 3, {"RoleFragCollectViewModule"}, false, false, true, true},
        {"a tutorial not set up", 0, false, false, -2, 9, {}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        std::set<std::string> open;
        std::vector<std::string> opened;
        bool counted = false;
        int32_t fragmentType = c.fragments ? static_cast<int32_t>(RoleFragOpenType::OutOfTest) : 0;
        RunExternals::OpenViewHook = [&](std::string_view name) {
            open.emplace(name);
            if (name != "MainViewModule" && name != "PromptViewModule") {
                opened.emplace_back(name);
            }
        };
        RunExternals::CloseViewHook = [&](std::string_view name) { open.erase(std::string(name)); };
        RunExternals::IsViewOpenHook = [&](std::string_view name) {
            return open.count(std::string(name)) > 0 ||
                   (name == "TutorialViewModule" && RunCallLog::Contains("GameHud.ShowTutorial"));
        };
        RunExternals::StartWelfareMayShow = [&c] { return c.welfare == 1; };
        RunExternals::StartWelfareMayShowWithoutVideo = [&c] { return c.welfare == 2; };
        RunExternals::StartWelfareAdvanceCounter = [&counted] { counted = true; };
        RunExternals::StartWelfareSetOpenTypeOther = [] {};
        RunExternals::RoleFragPendingOpenType = [&fragmentType] { return fragmentType; };
        RunExternals::SetRoleFragPendingOpenType = [&fragmentType](int32_t type) { fragmentType = type; };
        LevelExternals::IsTowerRun = [&c] { return c.tower; };
        TutorialProfiler profiler(c.tutorial, c.games);
        RunExternals::SetProfiler(&profiler);
        GameLog::m_enabled = true;
        engine::LogCapture log;
        BuildScene();
        Frame();
        FramesUntil([] { return GameInput::m_isListen; });
        EXPECT_EQ(RunCallLog::Count("View.Open", "MainViewModule"), 1);
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(RunCallLog::Count("View.Close", "PromptViewModule") > 0, c.promptClosed);
        EXPECT_EQ(counted, c.counted);
        EXPECT_EQ(profiler.tutorials, c.tutorialShown ? 1 : 0);
        EXPECT_EQ(RunCallLog::Contains("GameHud.ShowTutorial"), c.tutorialShown);
        EXPECT_EQ(GameManager::PausedStart, c.tutorialShown);
        EXPECT_EQ(open.count("RoleFragCollectViewModule") == 0 && c.fragments && !c.tower, c.fragmentsWait);
        if (c.fragmentsWait) {
            EXPECT_EQ(fragmentType, static_cast<int32_t>(RoleFragOpenType::MainUI));
        }
        EXPECT_EQ(log.Contains("GameManager: Error: Attempt to show tutorials number -1, which is not yet setup"),
                  c.tutorial < 0);
        Press();  // the pages opened over the run take the press
        EXPECT_EQ(GameManager::GameStarted, !c.tutorialShown && open.count("RoleFragCollectViewModule") == 0 &&
                                                open.count("StartWelfareViewModule") == 0);
        GameLog::m_enabled = false;
        LevelExternals::IsTowerRun = nullptr;
    }
}

TEST_F(GameManagerTest, CrownPlacesOfACrownLevelScoreByTheirSlot) {
    GameManager::StoreWorldNum(10);  // a crown level of the shipped level table
    StartRun();
    ASSERT_TRUE(CrownBoxManager::IsCrownLevel());
    auto& slots = GameManager::m_CrownRandom.m_slots;
    slots[0] = CrownBoxManager::CrownType::CROWN;
    slots[1] = CrownBoxManager::CrownType::NOTHING;
    slots[2] = CrownBoxManager::CrownType::BOX;
    GameManager::ApplyScoreFor(TilePickupType::Star, 0);
    EXPECT_EQ(1, GameManager::CrownsThisGame);
    EXPECT_EQ(1, RunCallLog::LastValue("GameHud.DisplayCrowns"));
    GameManager::ApplyScoreFor(TilePickupType::StarFloater, 1);  // an empty slot: nothing at all
    EXPECT_EQ(1, GameManager::CrownsThisGame);
    EXPECT_EQ(0, Lent(PrefabName::Particles_PickupBox));
    PropsShield::UseShieldFree();  // a shield runs already: a box's shield counts for the attempt
    for (int box = 0; box < 40; ++box) {
        GameManager::ApplyScoreFor(TilePickupType::AirCrown, 2);
    }
    EXPECT_EQ(40, GameManager::ShieldThisGame + GameManager::BallThisGame);
    EXPECT_GT(GameManager::ShieldThisGame, 0);
    EXPECT_GT(GameManager::BallThisGame, GameManager::ShieldThisGame);
    EXPECT_EQ(40, Lent(PrefabName::Particles_PickupBox));
    GameManager::ApplyScoreFor(TilePickupType::Big, 0);  // a gem is a gem everywhere
    EXPECT_EQ(1, GameManager::GemsThisGame);
}

// Away from crown levels a crown kind counts a crown with the gem's burst and the crown sound; a
// pickup's sound plays only while the player's sound is on and the run has not muted its sounds.
TEST_F(GameManagerTest, PickupsOfAPlainLevelScoreAndSoundAsTheirKind) {
    struct Case {
        const char* what;
        TilePickupType type;
        bool soundOn;
        bool muted;
        int32_t gems;
        int32_t crowns;
        int32_t pickupPlays;
        int32_t crownPlays;
    };
    const Case cases[] = {
        {"gem", TilePickupType::BigSlider, true, false, 1, 0, 1, 0},
        {"crown", TilePickupType::StarSlider, true, false, 0, 1, 0, 1},
        {"air crown, sound off", TilePickupType::AirCrown, false, false, 0, 1, 0, 0},
        {"gem, run muted", TilePickupType::AirBig, true, true, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        StartRun();
        ASSERT_FALSE(CrownBoxManager::IsCrownLevel());
        Ball* ball = GameManager::theBall();
        ASSERT_NE(nullptr, ball);
        ball->pickupSound = ball->gameObject()->AddComponent<engine::AudioSource>();
        ball->crownSound = ball->gameObject()->AddComponent<engine::AudioSource>();
        UserSettings::SetSoundTo(c.soundOn);
        GameManager::DisableSounds = c.muted;
        const int32_t bursts = Lent(PrefabName::Particles_PickupBig);
        GameManager::ApplyScoreFor(c.type, 0);
        EXPECT_EQ(GameManager::GemsThisGame, c.gems);
        EXPECT_EQ(GameManager::CrownsThisGame, c.crowns);
        EXPECT_EQ(Lent(PrefabName::Particles_PickupBig), bursts + 1);
        EXPECT_EQ(Lent(PrefabName::Particles_PickupCrown), 0);
        EXPECT_EQ(Lent(PrefabName::PickupText), c.gems);  // the floating score is a gem's
        EXPECT_EQ(ball->pickupSound->playCount(), c.pickupPlays);
        EXPECT_EQ(ball->crownSound->playCount(), c.crownPlays);
        GameManager::DisableSounds = false;
    }
}

// A box draws from the crown manager's own generator: the game's seeded sequence goes on as if
// no box had been opened, and a shield comes about one box in five.
TEST_F(GameManagerTest, ABoxGivesAShieldOneTimeInFiveWithoutDrawingFromTheGamesSequence) {
    GameManager::StoreWorldNum(10);
    StartRun();
    ASSERT_TRUE(CrownBoxManager::IsCrownLevel());
    GameManager::m_CrownRandom.m_slots[0] = CrownBoxManager::CrownType::BOX;
    PropsShield::UseShieldFree();
    Randomizer::SeedRandom(5);
    const float expected = Randomizer::GetRandom();
    Randomizer::SeedRandom(5);
    constexpr int kBoxes = 5000;
    for (int box = 0; box < kBoxes; ++box) {
        GameManager::ApplyScoreFor(TilePickupType::Star, 0);
    }
    EXPECT_FLOAT_EQ(expected, Randomizer::GetRandom());
    EXPECT_EQ(kBoxes, GameManager::ShieldThisGame + GameManager::BallThisGame);
    EXPECT_NEAR(static_cast<double>(GameManager::ShieldThisGame) / kBoxes, 0.2, 0.02);
}

TEST_F(GameManagerTest, SmallQueriesAnswerAsTheyShould) {
    struct Case {
        int32_t n;
        const char* text;
    };
    for (const Case c : {Case{-1, "MIN"}, Case{0, "A"}, Case{25, "Z"}, Case{26, "MAX"}}) {
        EXPECT_EQ(c.text, GameManager::IntToChar(c.n));
    }
    struct Screen {
        int32_t width;
        int32_t height;
        int32_t setWidth;
        int32_t setHeight;
    };
    for (const Screen s : {Screen{1440, 2560, 1281, 2275}, Screen{1080, 1920, 1080, 1920}}) {
        engine::Screen::SetResolution(s.width, s.height);
        GameManager manager;
        manager.setDesignContentScale();
        EXPECT_EQ(s.setWidth, engine::Screen::width());
        EXPECT_EQ(s.setHeight, engine::Screen::height());
        if (s.setWidth != s.width) {
            manager.setDesignContentScale();
            EXPECT_EQ(1280, engine::Screen::width());  // one pixel back again
        }
    }
}

// A forced segment type left from a debug session is cleared at the set-up: the world's rhythm
// chooses the segments.
TEST_F(GameManagerTest, TheSetUpClearsAForcedSegmentTypeAndTheRhythmChooses) {
    GameManagerState::DebugSegmentType = SegmentType::End;
    GameManager::PreStart();
    EXPECT_FALSE(GameManagerState::DebugSegmentType.has_value());
    GameManagerState::WorldNum = 5;
    EXPECT_EQ(SegmentType::Level, LevelDesigner::GetSegmentChoice(0, 900).Type);
    LevelDesigner::Reset();
}

// The next level is the one after the current in the home page's list, wrapping to the first;
// a level outside the list also goes to the first.
TEST_F(GameManagerTest, TheNextLevelFollowsTheListAndWrapsToItsFirst) {
    std::vector<WorldNodeInfo> nodes(3);
    nodes[0].m_levelNumber = 3;
    nodes[0].m_childLevNums = {4};
    nodes[1].m_levelNumber = 8;  // a reward level: not in the list
    nodes[1].m_levelType = WorldNodeInfo::LevelType::LEVEL_REWARD;
    nodes[2].m_levelNumber = 9;
    LevelExternals::GetWorldNodes = [&nodes] { return &nodes; };
    const std::pair<int32_t, int32_t> cases[] = {{3, 4}, {4, 9}, {9, 3}, {8, 3}};
    for (const auto& [current, next] : cases) {
        GameManager::StoreWorldNum(current);
        EXPECT_EQ(GameManager::GetNextWorldNum(), next) << current;
        EXPECT_EQ(GameManager::GetNextWorldIndex(), next - 1) << current;
    }
    LevelExternals::GetWorldNodes = nullptr;
}

// The look-ahead for a safe tile starts three rows after the ball and gives up after twenty.
TEST_F(GameManagerTest, TheNextSafeTileIsLookedForFromThreeRowsAheadUpToTwenty) {
    StartRun();
    const int32_t row = GameManager::BallRowNum();
    EXPECT_EQ(GameManager::GetDistanceToNextSafeTile(), 3);
    for (int32_t distance = 3; distance <= 6; ++distance) {
        for (int32_t lane = 0; lane < RunLevel::kLanes; ++lane) {
            level.TileAt(row + distance, lane)->IsDangerous = true;
        }
    }
    EXPECT_EQ(GameManager::GetDistanceToNextSafeTile(), 7);
    for (int32_t distance = 7; distance <= 20; ++distance) {
        for (int32_t lane = 0; lane < RunLevel::kLanes; ++lane) {
            level.TileAt(row + distance, lane)->IsDangerous = true;
        }
    }
    EXPECT_EQ(GameManager::GetDistanceToNextSafeTile(), GameManager::JumpDistance);
    EXPECT_TRUE(GameManager::IsValidMapIndex(row, 0));
    EXPECT_FALSE(GameManager::IsValidMapIndex(row, RunLevel::kLanes));
}

// A track set while a ball rolls reaches the ball too; none means the game's own track for both.
TEST_F(GameManagerTest, ATrackSetDuringARunReachesTheBall) {
    StartRun();
    Ball* ball = GameManager::theBall();
    ASSERT_NE(nullptr, ball);
    ASSERT_EQ(ball->track, static_cast<BallTrack*>(&level));
    GameManager::SetTrack(nullptr, nullptr);
    EXPECT_EQ(ball->track, &TrackAdapter::BallView());
    GameManager::SetTrack(&level, &level);
    EXPECT_EQ(ball->track, static_cast<BallTrack*>(&level));
}

// The track queries the ball asks through the run, and the run's small forwarders.
TEST_F(GameManagerTest, TheRunAnswersTheTrackQueriesAndForwardsSpeedAndVideoRewards) {
    level.Gap(12);
    StartRun();
    EXPECT_TRUE(GameManager::TileIsSolid(11, 2));
    EXPECT_FALSE(GameManager::TileIsSolid(12, 2));  // no tile
    EXPECT_FALSE(GameManager::TileIsSolid(11, RunLevel::kLanes));
    level.TileAt(11, 3)->IsFallen = true;
    EXPECT_FALSE(GameManager::TileIsSolid(11, 3));
    level.TileAt(11, 4)->IsSecondFloor = true;  // carries only a ball rolling up there
    EXPECT_FALSE(GameManager::TileIsSolid(11, 4));
    const Ball::State before = GameManager::theBall()->state;
    GameManager::theBall()->state = Ball::State::SecondFloorRolling;
    EXPECT_TRUE(GameManager::TileIsSolid(11, 4));
    GameManager::theBall()->state = before;
    EXPECT_TRUE(GameManager::HasTileAt(11, 2));
    EXPECT_FALSE(GameManager::HasTileAt(12, 2));

    GameManager::SetSpeed(2.0f);
    EXPECT_FLOAT_EQ(GameManager::theBall()->slideSpeed, 8.0f);
    EXPECT_FLOAT_EQ(GameManager::theBall()->slideMargin, 0.4f);
    GameManager::RewardForVideo(true);
    EXPECT_EQ(1, RunCallLog::Count("GameHud.RewardForVideo"));
}

// On the game's own track a tile holds the ball only while it stands (not fallen, not in the
// air), and a second-floor tile only while the ball rolls on the second floor.
TEST_F(GameManagerTest, ATrackTileIsSolidOnlyOnTheBallsFloorAndWhileItStands) {
    struct Case {
        bool secondFloor;
        bool ballOnSecondFloor;
        bool airborne;
        bool fallen;
        bool solid;
    };
    const Case cases[] = {
        {false, false, false, false, true},  {false, true, false, false, true}, {true, false, false, false, false},
        {true, true, false, false, true},    {false, false, true, false, false}, {false, false, false, true, false},
        {true, true, false, true, false},
    };
    Tile* tile = engine::GameObject::Create("tile")->AddComponent<Tile>();
    const RunTrack& track = TrackAdapter::Instance();
    for (const Case& c : cases) {
        tile->IsSecondFloor = c.secondFloor;
        tile->IsAirbourne = c.airborne;
        tile->IsFallen = c.fallen;
        EXPECT_EQ(track.IsSolid(*tile, c.ballOnSecondFloor), c.solid)
            << c.secondFloor << c.ballOnSecondFloor << c.airborne << c.fallen;
    }
}

// The screen's shape is read once, when the game manager first starts, against 9 : 16.
TEST_F(GameManagerTest, TheAspectRecordIsReadOnceAgainstAPortraitScreen) {
    const ScreenAspect& aspect = GameManager::aspectRatio();
    const float first = aspect.Aspect();
    EXPECT_EQ(aspect.Reference(), 0.5625f);
    EXPECT_FLOAT_EQ(aspect.ReferenceOverAspect(), 0.5625f / first);
    engine::Screen::SetResolution(1080, 2160);
    EXPECT_EQ(GameManager::aspectRatio().Aspect(), first);
    EXPECT_EQ(&GameManager::aspectRatio(), &aspect);
}

// Clearing the world gives the ball and the portal back to their pools already hidden.
TEST_F(GameManagerTest, ClearingTheWorldHidesThePortalBeforeItGoesBack) {
    StartRun();
    ASSERT_TRUE(GameManager::portalPlaced);
    engine::Transform* portal = GameManager::portalObject.Get();
    ASSERT_NE(portal, nullptr);
    std::vector<float> xAtGiveBack;
    auto previous = GameManager::returnGeo;
    GameManager::returnGeo = [&](engine::Transform* instance, PrefabID id, bool hide) {
        if (instance == portal) {
            xAtGiveBack.push_back(instance->localPosition().x);
        }
        if (previous) {
            previous(instance, id, hide);
        }
    };
    GameManager::worldNeedsClear = true;
    GameManager::TryClearWorld();
    GameManager::returnGeo = previous;
    ASSERT_EQ(xAtGiveBack.size(), 1u);
    EXPECT_LT(xAtGiveBack[0], TransformUtils::hideCheckDistance);
    EXPECT_FALSE(GameManager::portalPlaced);
}

// The tiles write and read the run's ball through their link: each field reaches its own member
// (counts as whole numbers, switches as on or off), and each sound its own source.
TEST_F(GameManagerTest, TheTilesReachEachFieldAndSoundOfTheRunsBallThroughTheirLink) {
    StartRun();
    Ball* ball = GameManager::theBall();
    ASSERT_NE(nullptr, ball);
    struct Field {
        TileBallField field;
        float written;
        float read;  // what the ball holds and the link reads back
        std::function<float(const Ball&)> member;
    };
    const Field fields[] = {
        {TileBallField::mBallSpeedcoefficient, 1.5f, 1.5f, [](const Ball& b) { return b.mBallSpeedcoefficient; }},
        {TileBallField::mChangeBallXPostion, 2.25f, 2.25f, [](const Ball& b) { return b.mChangeBallXPostion; }},
        {TileBallField::mChangeBallYPostion, 3.75f, 3.75f, [](const Ball& b) { return b.mChangeBallYPostion; }},
        {TileBallField::mBackTileRow, 41.0f, 41.0f, [](const Ball& b) { return static_cast<float>(b.mBackTileRow); }},
        {TileBallField::mBackTileNumber, 3.0f, 3.0f, [](const Ball& b) { return static_cast<float>(b.mBackTileNumber); }},
        {TileBallField::mIsBackJumping, 1.0f, 1.0f, [](const Ball& b) { return b.mIsBackJumping ? 1.0f : 0.0f; }},
        {TileBallField::mRevserBallNumber, 7.0f, 7.0f,
         [](const Ball& b) { return static_cast<float>(b.mRevserBallNumber); }},
        {TileBallField::mTempTime, 0.625f, 0.625f, [](const Ball& b) { return b.mTempTime; }},
        {TileBallField::mPauseBall, 2.0f, 1.0f, [](const Ball& b) { return b.mPauseBall ? 1.0f : 0.0f; }},
        {TileBallField::mShangPoLeftScaleBall, 1.0f, 1.0f,
         [](const Ball& b) { return b.mShangPoLeftScaleBall ? 1.0f : 0.0f; }},
        {TileBallField::mShangPoRightScaleBall, 1.0f, 1.0f,
         [](const Ball& b) { return b.mShangPoRightScaleBall ? 1.0f : 0.0f; }},
        {TileBallField::inSuperJump, 1.0f, 1.0f, [](const Ball& b) { return b.inSuperJump ? 1.0f : 0.0f; }},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(static_cast<int>(f.field));
        std::vector<float> others;
        for (const Field& g : fields) {
            others.push_back(g.member(*ball));
        }
        TileBallLink::SetField(f.field, f.written);
        EXPECT_EQ(f.member(*ball), f.read);
        EXPECT_EQ(TileBallLink::GetField(f.field), f.read);
        for (size_t i = 0; i < std::size(fields); ++i) {
            if (fields[i].field != f.field) {
                EXPECT_EQ(fields[i].member(*ball), others[i]) << "field " << i << " changed too";
            }
        }
        TileBallLink::SetField(f.field, 0.0f);
        EXPECT_EQ(TileBallLink::GetField(f.field), 0.0f);
    }

    engine::AudioSource* sources[4] = {};
    for (auto*& source : sources) {
        source = ball->gameObject()->AddComponent<engine::AudioSource>();
    }
    ball->AccelerateSound = sources[0];
    ball->DecelerationSound = sources[1];
    ball->SuccessiveJumperSound = sources[2];
    ball->TeleportingSound = sources[3];
    const TileBallSound sounds[] = {TileBallSound::AccelerateSound, TileBallSound::DecelerationSound,
                                    TileBallSound::SuccessiveJumperSound, TileBallSound::TeleportingSound};
    for (size_t i = 0; i < std::size(sounds); ++i) {
        TileBallLink::PlayBallSound(sounds[i]);
        for (size_t j = 0; j < std::size(sources); ++j) {
            EXPECT_EQ(sources[j]->playCount(), j <= i ? 1 : 0) << "sound " << i << ", source " << j;
        }
    }

    TileBallLink::ShowEffect("CloneBall", true);
    EXPECT_TRUE(ball->m_IsCloneMode);
    TileBallLink::ShowEffect("CloneBall", false);
    EXPECT_FALSE(ball->m_IsCloneMode);
    // The cloud and the gift ride on the ball while their tiles say so; the collapsing force
    // shows and plays its burst.
    for (const auto& [effect, child] : {std::pair{"XunYun", "XunYunEffect"}, std::pair{"Gift", "GiftObject"}}) {
        SCOPED_TRACE(effect);
        engine::GameObject* shown = ball->transform()->Find(child)->gameObject();
        EXPECT_FALSE(shown->activeSelf());
        TileBallLink::ShowEffect(effect, true);
        EXPECT_TRUE(shown->activeSelf());
        TileBallLink::ShowEffect(effect, false);
        EXPECT_FALSE(shown->activeSelf());
    }
    engine::GameObject* force = ball->transform()->Find("CollapsingForce")->gameObject();
    auto* burst = force->AddComponent<engine::ParticleSystem>();
    burst->main().playOnAwake = false;  // so that only the effect's own play counts
    TileBallLink::ShowEffect("CollapsingForce", true);
    EXPECT_TRUE(force->activeSelf());
    EXPECT_EQ(burst->playCount(), 1);

    // A reversal flips the input's direction and is kept for an in-place revive while it lasts.
    const bool reversed = TileBallLink::IsReverse();
    TileBallLink::ToggleReverse();
    EXPECT_EQ(GameInput::m_IsReverse, !reversed);
    EXPECT_EQ(TileBallLink::IsReverse(), !reversed);
    TileBallLink::ArchiveReverseState(true);
    EXPECT_EQ(ArchivingInSituData::stateList, std::vector<EBallState>{EBallState::reverse});
    TileBallLink::ArchiveReverseState(false);
    EXPECT_TRUE(ArchivingInSituData::stateList.empty());
}

// The ball-fly picture works at High quality only: the set-up hides it at alpha 0; shown, it
// spans the camera's view 2.5 units in front of it and takes the fly's alpha; it hides again.
TEST_F(GameManagerTest, TheBallFlyPictureSpansTheViewAndFadesOnlyAtHighQuality) {
    for (const DeviceQuality quality : {DeviceQuality::High, DeviceQuality::Low}) {
        SCOPED_TRACE(static_cast<int>(quality));
        Restart();
        DeviceQualityChecker::SetDeviceQuality(quality);
        BuildScene();
        camera->SetAspect(0.5f);
        auto* fly = engine::GameObject::Create("BallFlyTx");
        auto* renderer = fly->AddComponent<engine::MeshRenderer>();
        manager->mBallFlyTx = fly->transform();
        MaterialBlockUtils::SetFloat(*renderer, "_AlPha", 1.0f);
        Frame();
        EXPECT_FALSE(fly->activeSelf());
        EXPECT_EQ(renderer->propertyBlock().GetFloat("_AlPha"), 0.0f);

        BallExternals::OpenOrCloseBallFlyTx(false);
        BallExternals::BallFlyTxAlpha(0.4f);
        if (quality == DeviceQuality::High) {
            EXPECT_TRUE(fly->activeSelf());
            EXPECT_EQ(fly->transform()->parent(), camera->transform());
            const engine::Vector3 local = fly->transform()->localPosition();
            EXPECT_NEAR(local.x, 0.0f, 1e-4f);
            EXPECT_NEAR(local.y, 0.0f, 1e-4f);
            EXPECT_NEAR(local.z, 2.5f, 1e-4f);
            const float height = 2.0f * 2.5f * std::tan(30.0f * 3.14159265f / 180.0f);
            const engine::Vector3 scale = fly->transform()->localScale();
            EXPECT_NEAR(scale.x, height * 0.5f + 0.1f, 1e-3f);
            EXPECT_NEAR(scale.y, height + 0.2f, 1e-3f);
            EXPECT_FLOAT_EQ(scale.z, 1.0f);
            EXPECT_FLOAT_EQ(renderer->propertyBlock().GetFloat("_AlPha"), 0.4f);
            BallExternals::OpenOrCloseBallFlyTx(true);
            EXPECT_FALSE(fly->activeSelf());
        } else {
            EXPECT_FALSE(fly->activeSelf());
            EXPECT_EQ(fly->transform()->parent(), nullptr);
            EXPECT_EQ(renderer->propertyBlock().GetFloat("_AlPha"), 0.0f);
        }
    }
}

// The ball's flight blends the run camera's local pose from the floor pose to the cinematic one,
// and its floor changes move the camera to the floor's height.
TEST_F(GameManagerTest, TheBallsFlightBlendsTheCameraToTheCinematicPose) {
    BuildScene();
    Frame();
    CameraControl::SecondFloorPos = {0.0f, -2.0f, 1.0f};
    engine::Transform* view = camera->transform();
    BallExternals::SetCameraFlyBlend(0.0f);
    EXPECT_EQ(view->localPosition(), CameraControl::SecondFloorPos);
    EXPECT_NEAR(engine::Quaternion::Angle(view->localRotation(), CameraControl::normalQuaternion), 0.0f, 0.01f);
    BallExternals::SetCameraFlyBlend(1.0f);
    EXPECT_NEAR(view->localPosition().y, CameraControl::cinematicPosition.y, 1e-5f);
    EXPECT_NEAR(view->localPosition().z, CameraControl::cinematicPosition.z, 1e-5f);
    EXPECT_NEAR(engine::Quaternion::Angle(view->localRotation(), CameraControl::cinematicQuaternion), 0.0f, 0.01f);
    BallExternals::SetCameraFlyBlend(0.5f);
    EXPECT_NEAR(view->localPosition().y, (CameraControl::SecondFloorPos.y + CameraControl::cinematicPosition.y) / 2, 1e-5f);
    BallExternals::SetCameraFloorZ(3.0f);
    EXPECT_FLOAT_EQ(CameraControl::SecondFloorPos.z, 3.0f);
    EXPECT_FLOAT_EQ(view->localPosition().z, 3.0f);
}

// The portal the pool hands the run: its opening clip and its ending clip, neither playing yet.
struct PoolPortal {
    engine::GameObject* object;
    PortalAnim* portal;
    engine::Animation* clips;
};
PoolPortal WaitingPortal(std::map<PrefabName, std::vector<engine::Transform*>>& waiting) {
    auto* object = engine::GameObject::Create("Portal");
    auto* portal = object->AddComponent<PortalAnim>();
    auto* clips = object->AddComponent<engine::Animation>();
    clips->playAutomatically = false;
    clips->AddClip("Portal_Anim02", kOpening);
    clips->AddClip("Portal_Anim03", 1.0f);
    portal->CommonAnim = clips;
    waiting[PrefabName::Portal].push_back(object->transform());
    return {object, portal, clips};
}

// The ball the pool hands the run, with its three looks; at high quality the last one shows.
Ball* WaitingBall(std::map<PrefabName, std::vector<engine::Transform*>>& waiting) {
    auto* object = engine::GameObject::Create("Ball");
    Ball* ball = object->AddComponent<Ball>();
    ball->QuadGroup = engine::GameObject::Create("QuadGroup")->transform();
    ball->GeoLowPoly = engine::GameObject::Create("GeoLowPoly")->transform();
    ball->GeoHighPoly = engine::GameObject::Create("GeoHighPoly")->transform();
    for (engine::Transform* look : {ball->QuadGroup.Get(), ball->GeoLowPoly.Get(), ball->GeoHighPoly.Get()}) {
        look->SetParent(object->transform());
    }
    ball->Initialize();
    waiting[GameManager::BallId.prefabName].push_back(object->transform());
    return ball;
}
bool Shown(const Ball& ball) {
    return ball.GeoHighPoly->localPosition().x > -1000.0f;
}

// The start portal stands at the ball's start and opens; the first press stops its clips and
// none plays again on the way; once the end is built the same portal stands before the end row
// as the ending portal.
TEST_F(GameManagerTest, ThePortalOpensAtTheStartFallsStillAtThePressAndEndsTheLevel) {
    const auto [object, portal, clips] = WaitingPortal(waiting);
    Ball* ball = WaitingBall(waiting);
    ASSERT_TRUE(Shown(*ball));
    level.endRow = 80;
    BuildScene();
    Frame();
    ASSERT_EQ(GameManager::theBall(), ball);
    EXPECT_FALSE(Shown(*ball));  // in the portal until it jumps out
    ASSERT_EQ(GameManager::portalObject.Get(), object->transform());
    EXPECT_EQ(object->transform()->position(), engine::Vector3(2.5f, 2.0f, 0.0f));
    EXPECT_FALSE(portal->m_endingPortal);
    EXPECT_TRUE(clips->IsPlaying("Portal_Anim02"));
    FramesUntil([] { return GameInput::m_isListen; });
    ASSERT_TRUE(clips->IsPlaying("Portal_Anim02"));  // the press comes while it opens
    Press();
    ASSERT_TRUE(GameManager::GameStarted);
    EXPECT_FALSE(clips->isPlaying());
    FramesUntil([] { return GameManager::PlayTime > kOpening + 0.5f; });
    ASSERT_EQ(level.endAppended, 0);
    EXPECT_FALSE(clips->isPlaying());  // the opening's wait ran out meanwhile
    EXPECT_TRUE(Shown(*ball));

    FramesUntil([this] { return level.endAppended > 0; });
    EXPECT_EQ(object->transform()->position(), engine::Vector3(2.5f, 79.0f, 0.0f));
    EXPECT_TRUE(portal->m_endingPortal);
    EXPECT_TRUE(clips->IsPlaying("Portal_Anim03"));
    EXPECT_EQ(clips->PlayCount("Portal_Anim03"), 1);
}

// Out of lives the start portal stands still: it opens only for a player who can play.
TEST_F(GameManagerTest, TheStartPortalStaysClosedForAPlayerOutOfLives) {
    const auto [object, portal, clips] = WaitingPortal(waiting);
    PropUtil::Set_Ball(0);
    BuildScene();
    Frame();
    ASSERT_EQ(GameManager::portalObject.Get(), object->transform());
    EXPECT_EQ(object->transform()->position(), engine::Vector3(2.5f, 2.0f, 0.0f));
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_EQ(clips->playCount(), 0);
}

TEST_F(GameManagerTest, TheEndOfALevelHandsOverAtOnceAndMarksItCompletedOnce) {
    level.endRow = 45;  // beyond the rows the set-up builds
    StartRun();
    FramesUntil([] { return GameManager::endOfRunDone; });
    EXPECT_TRUE(GameManager::GameOver);
    EXPECT_EQ(1, RunCallLog::Count("ResultFlow.ShowResult"));
    EXPECT_FALSE(RunCallLog::Contains("Music.Stop"));  // the end does not stop the music
    EXPECT_EQ(1, level.endAppended);
    EXPECT_TRUE(GameManager::portalPlaced);
    PlayerDataModule players;
    EXPECT_TRUE(players.IsWorldOver(kWorld));
    EXPECT_EQ(1, GameManager::EnterLevelNum());
}

}  // namespace
}  // namespace game
