#include <gtest/gtest.h>

#include "RunFixture.h"
#include "run/ArchivePointResurrectionDataModule.h"
#include "run/BackKey.h"
#include "run/InSituResurrectionDataModule.h"
#include "framework/EventDispatcher.h"
#include "framework/IEventHandler.h"
#include "level/LevelInformationDataModule.h"
#include "level/WorldProgressStore.h"
#include "level/animation/AnimRoutines.h"
#include "level/tiles/LevelFragWalls.h"
#include "level/tiles/TileTrackLink.h"

namespace game {
namespace {

std::set<int32_t> s_animatedLanes;  // lanes of the animated tiles that the frame loop stepped

// A level of 90 rows with gems at rows 10 and 15, animated tiles at row 12, a gap at row 30
// and the checkpoints of world 7 at rows 20 and 40.
class GameRunTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        level.Gem(10, 2);
        level.Gem(15, 2);
        level.Animate(12, 1);
        level.Animate(12, 3);
        level.Gap(30);
    }
};

TEST_F(GameRunTest, SetUpHoldsTheStartUntilThePromptAndTheFirstPress) {
    BuildScene();
    Frame();  // creation: the set-up runs on the first frame
    EXPECT_TRUE(GameManager::runReady);
    EXPECT_FALSE(GameManager::GameStarted);
    EXPECT_TRUE(GameManager::PortalStart);  // world 7 is not the tap-prompt level
    EXPECT_EQ(1, Lent(PrefabName::Portal));
    EXPECT_TRUE(GameManager::portalPlaced);
    EXPECT_FLOAT_EQ(engine::Time::maximumDeltaTime, GameManagerConstants::maxDeltaTime);
    EXPECT_TRUE(RunCallLog::Contains("GameHud.Initialize"));
    ASSERT_NE(nullptr, GameManager::theBall());
    EXPECT_EQ(engine::Vector3(2.5f, 2.0f, -0.5f), Ball::Position);
    EXPECT_EQ(1, level.resets);
    EXPECT_EQ(RunLevel::kAhead, level.highestBuilt);  // rows built ahead of the ball
    ASSERT_NE(nullptr, GameManager::m_archivingController);
    EXPECT_EQ(2, GameManager::m_archivingController->CheckpointCount());
    EXPECT_EQ(2u, ArchivingController::m_objects.size());

    Press();  // before the prompt the input does not listen
    EXPECT_FALSE(GameManager::GameStarted);
    FramesUntil([] { return GameInput::m_isListen; });
    EXPECT_EQ(1, RunCallLog::Count("View.Open", "MainViewModule"));
    EXPECT_TRUE(GameManager::backKeyEnabled);
    Press();
    EXPECT_TRUE(GameManager::GameStarted);
    EXPECT_TRUE(RunCallLog::Contains("Music.PlayScencGameMusic"));
    EXPECT_EQ(1, RunCallLog::Count("View.Close", "PromptViewModule"));
    Press();  // a second press only asks the HUD's buttons
    EXPECT_EQ(2, RunCallLog::Count("GameHud.CheckButtons") + RunCallLog::Count("GameHud.OnGameplayStart"));
}

TEST_F(GameRunTest, ARunCountsItsPickupsReachesACheckpointDiesRevivesInPlaceAndEnds) {
    BuildScene();
    Frame();
    FramesUntil([] { return GameInput::m_isListen; });
    Frame(engine::TouchPhase::Began, 360.0f);
    ASSERT_TRUE(GameManager::GameStarted);
    // Steer to lane 2 and hold the finger still there.
    for (int i = 0; i < 20; ++i) {
        Frame(engine::TouchPhase::Stationary, 360.0f);
    }

    s_animatedLanes.clear();
    const auto previous = AnimRoutines::SwapSlotForTests(AnimRoutine::AnimateJump,
                                                         [](int32_t, int32_t, Tile& tile, const AnimArgs&) {
                                                             s_animatedLanes.insert(tile.Index.z);
                                                         });
    FramesUntil([] { return Ball::Position.y >= 21.0f; });
    AnimRoutines::SwapSlotForTests(AnimRoutine::AnimateJump, previous);
    EXPECT_EQ((std::set<int32_t>{1, 3}), s_animatedLanes);  // both queued tiles were stepped
    EXPECT_EQ(0, TileAnimator::ActiveRowCount());  // dropped once their row fell behind
    EXPECT_EQ(2, GameManager::GemsThisGame);
    EXPECT_EQ(2, GemsManager::GetGemsCollected());
    EXPECT_FLOAT_EQ(2.0f, ScoreManager::Vita);  // counted from 0 at the HUD's set-up
    EXPECT_EQ(2, Lent(PrefabName::Particles_PickupBig));
    EXPECT_EQ(2, Lent(PrefabName::PickupText));
    EXPECT_GT(level.displayedRows, 15);
    EXPECT_EQ(level.displayedRows, level.segmentSteps);

    const ArchivingData* checkpoint = GameManager::m_archivingController->m_currentArchivingData();
    ASSERT_NE(nullptr, checkpoint);
    EXPECT_EQ(20, checkpoint->m_rowNumber);
    EXPECT_GT(checkpoint->m_time, 2.0f);  // the music position when it was reached

    const int32_t livesBefore = LivesManager::LivesLeft();
    FramesUntil([] { return GameManager::GameOver; });
    EXPECT_EQ(30, GameManager::BallRowNum());
    EXPECT_EQ(livesBefore - 1, LivesManager::LivesLeft());
    EXPECT_TRUE(RunCallLog::Contains("Music.Stop"));
    EXPECT_TRUE(GameManager::worldNeedsClear);
    const ArchivingInSituData* snapshot = GameManager::m_archivingController->m_archivingInSituData();
    ASSERT_NE(nullptr, snapshot);
    EXPECT_EQ(29, snapshot->m_rowNumber);  // the last safe tile before the gap
    EXPECT_FLOAT_EQ(2.5f, snapshot->m_position.x);

    const int hand = FramesUntil([] { return RunCallLog::Contains("ResultFlow.ShowResult"); });
    EXPECT_EQ(91, hand);  // the first frame after 1.5 s of game over
    EXPECT_EQ(1, GameManager::EnterLevelNum());

    // The in-place revive: the run resumes on the snapshot's tile, paused until the press.
    level.Fill(30);
    GameManager::archivingType = EArchivingType::InSitu;
    GameManager::ArchivingEndGame(false);
    EXPECT_TRUE(GameManager::runReady);
    EXPECT_EQ(26, level.lastResetRow.value_or(-1));
    EXPECT_NEAR(29.5f, Ball::Position.y, 1e-4f);
    Frame();
    EXPECT_TRUE(GameManager::GamePaused);
    FramesUntil([] { return GameInput::m_isListen; });
    Frame(engine::TouchPhase::Began, 360.0f);
    EXPECT_FALSE(GameManager::GamePaused);
    EXPECT_TRUE(GameManager::m_archivingCushion->IsOpen());
    EXPECT_NEAR(snapshot->m_time, MusicPlayer::mInstance().GetTime(), 0.05f);
    EXPECT_EQ(1, GameManager::m_archivingController->m_currentArchivingIndex + 1);  // the checkpoint is kept
    EXPECT_EQ(0, GameManager::m_Archiving_Time);  // an in-place revive is no checkpoint revive

    FramesUntil([] { return GameManager::endOfRunDone; }, 3000);
    EXPECT_TRUE(GameManager::GameOver);
    EXPECT_EQ(2, RunCallLog::Count("ResultFlow.ShowResult"));
    EXPECT_EQ(2, GameManager::EnterLevelNum());
    EXPECT_EQ(livesBefore - 1, LivesManager::LivesLeft());  // a completed level takes no life
    EXPECT_EQ(1, GameManager::m_archivingController->m_currentArchivingIndex);  // the second reached too
    EXPECT_GT(FinishManager::ProgressPercentage(), 0);
    EXPECT_EQ(FinishManager::ProgressPercentage(), WorldProgressStore::GetLastPercent(kWorld - 1));
}

// Counts the fragment event, as the fragment counter of the meta-game does, and puts back what
// the walls' test set.
class WallEvents final : public IEventHandler {
public:
    WallEvents() { Singleton<EventDispatcher>::GetInstance().AddListener(kWallPassed, this); }
    ~WallEvents() override {
        Singleton<EventDispatcher>::GetInstance().RemoveListener(kWallPassed, this);
        LevelInformationDataModule::m_records.clear();
        LevelFragWalls::ResetForTests();
        TileTrackLink::WorldLength = nullptr;
    }
    void HandleEvent(const EventMessage& message) override { passed += message.id == kWallPassed ? 1 : 0; }
    static constexpr int32_t kWallPassed = static_cast<int32_t>(LocalMessageType::CC_PASS_LEVEL_FRAG_WALL);
    int passed = 0;
};

// While a fragment level is still locked, an ordinary level of 90 rows has walls at rows 36 and
// 72: each wall's lines play 8 rows before it and its passing posts the fragment event, once,
// also when the run resumes from the checkpoint of row 40 after a death at row 50.
TEST_F(GameRunTest, FragmentWallsAnnounceThemselvesAndCountOncePerWallAcrossACheckpointResume) {
    WallEvents events;
    level.Fill(30);
    level.Gap(50);
    LevelInformationDataModule info;  // the fragment levels of the shipped table, all locked
    TileTrackLink::WorldLength = [] { return 90; };
    std::vector<std::pair<float, std::string>> played;  // wall row, line
    LevelFragWalls::ScaleTween = [&played](engine::Transform* line, bool play) {
        if (play) {
            played.emplace_back(line->parent()->localPosition().y, line->gameObject()->name);
        }
    };

    StartRun();
    ASSERT_NE(nullptr, GameManager::levelFragManager);
    ASSERT_EQ(2u, LevelFragWalls::s_entries.size());
    EXPECT_FLOAT_EQ(36.5f, LevelFragWalls::s_entries[0].m_row);
    EXPECT_FLOAT_EQ(72.5f, LevelFragWalls::s_entries[1].m_row);

    FramesUntil([] { return GameManager::BallRowNum() >= 27; });
    EXPECT_TRUE(played.empty());
    FramesUntil([] { return GameManager::BallRowNum() >= 28; });
    using Played = std::vector<std::pair<float, std::string>>;
    EXPECT_EQ((Played{{36.5f, "line (1)"}, {36.5f, "line (2)"}}), played);
    FramesUntil([] { return GameManager::BallRowNum() >= 35; });
    EXPECT_EQ(0, events.passed);
    FramesUntil([] { return GameManager::BallRowNum() >= 36; });
    EXPECT_EQ(1, events.passed);
    EXPECT_TRUE(LevelFragWalls::s_entries[0].m_passed);

    FramesUntil([] { return GameManager::GameOver; });
    ASSERT_EQ(50, GameManager::BallRowNum());
    level.Fill(50);
    GameManager::archivingType = EArchivingType::ArchivingPoint;
    GameManager::ArchivingEndGame(false);
    EXPECT_EQ(1, GameManager::m_Archiving_Time);  // one of the run's checkpoint revives
    EXPECT_FALSE(LevelFragWalls::s_wallObjects[0]->activeSelf());  // passed: hidden on the resume
    EXPECT_TRUE(LevelFragWalls::s_wallObjects[1]->activeSelf());
    FramesUntil([] { return GameInput::m_isListen; });
    Press();
    FramesUntil([] { return GameManager::GameOver; }, 3000);
    EXPECT_EQ(2, events.passed);
    EXPECT_EQ(4u, played.size());
    EXPECT_FLOAT_EQ(72.5f, played.back().first);
}

// The back key on the in-place offer after a death past the checkpoint of row 20: the checkpoint
// offer while the run has checkpoint revives left, there the normal result; after six the normal
// result at once. The run's gems are saved on the way to the result only.
TEST_F(GameRunTest, TheBackKeyOnTheInPlaceOfferGoesOnToTheCheckpointOfferOrTheSavedResult) {
    std::set<std::string> open;
    InSituResurrectionDataModule::m_isInteractive = true;
    ArchivePointResurrectionDataModule::m_isInteractive = true;
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        StartRun();
        PropUtil::Set_Fuhuo(1);  // a revive prop: the offer needs no video
        FramesUntil([] { return GameManager::GameOver; });
        ASSERT_EQ(30, GameManager::BallRowNum());
        FramesUntil([] { return GameManager::endOfRunDone; });
        ASSERT_EQ(2, GameManager::GemsThisGame);
        WorldProgressStore::ResetSessionForTests();
        GameManager::m_Archiving_Time = allowed ? 5 : 6;
        RunExternals::OpenViewHook = [&open](std::string_view name) { open.insert(std::string(name)); };
        RunExternals::CloseViewHook = [&open](std::string_view name) { open.erase(std::string(name)); };
        RunExternals::IsViewOpenHook = [&open](std::string_view name) { return open.contains(std::string(name)); };
        open = {"InSituResurrectionViewModule"};
        BackKey::Apply();
        if (allowed) {
            EXPECT_EQ(open, std::set<std::string>{"ArchivePointResurrectionViewModule"});
            EXPECT_EQ(0, WorldProgressStore::GetLastGems(kWorld - 1));
            BackKey::Apply();
        }
        EXPECT_EQ(open, std::set<std::string>{"ResultNormalViewModule"});
        EXPECT_EQ(2, WorldProgressStore::GetLastGems(kWorld - 1));
        Restart();
    }
}

// A locked level with a share of 0.3 playable: the frame loop posts the level's end on the row
// that reaches the share and on every new row after it.
TEST_F(GameRunTest, ALockedLevelPostsItsEndOnEveryNewRowFromTheOneThatReachesItsShare) {
    struct Ends final : IEventHandler {
        std::vector<std::pair<int32_t, float>> at;  // ball row, progress
        void HandleEvent(const EventMessage&) override {
            at.emplace_back(GameManager::BallRowNum(), FinishManager::ProgressPercent());
        }
    } ends;
    constexpr auto kEnd = LocalMessageType::CC_EXPERIENED_LEVEL_END;
    Singleton<EventDispatcher>::GetInstance().AddListener(kEnd, &ends);
    LevelInformationDataModule info;  // the shipped records; level 7 is locked in the unlock table
    LevelInformationRecord record = LevelInformationDataModule::m_records.begin()->second;
    record.m_levelNumber = kWorld;
    record.m_passThreshold = 0.3f;
    LevelInformationDataModule::m_records.insert_or_assign(kWorld, record);
    level.Fill(30);
    StartRun();
    int32_t firstRow = -1;
    while (GameManager::BallRowNum() < 80 && !GameManager::GameOver) {
        const int32_t row = GameManager::BallRowNum();
        const float progress = FinishManager::ProgressPercent();
        Frame();
        // The new row's step reads the progress of the frame before.
        if (GameManager::BallRowNum() != row && firstRow < 0 && progress >= 0.3f) {
            firstRow = GameManager::BallRowNum();
        }
    }
    Singleton<EventDispatcher>::GetInstance().RemoveListener(kEnd, &ends);
    LevelInformationDataModule::m_records.clear();
    ASSERT_GT(firstRow, 0);
    ASSERT_FALSE(ends.at.empty());
    EXPECT_EQ(firstRow, ends.at.front().first);
    EXPECT_EQ(static_cast<size_t>(GameManager::BallRowNum() - firstRow + 1), ends.at.size());
    for (size_t i = 1; i < ends.at.size(); ++i) {
        EXPECT_EQ(ends.at[i - 1].first + 1, ends.at[i].first);  // once a row
    }
}

}  // namespace
}  // namespace game
