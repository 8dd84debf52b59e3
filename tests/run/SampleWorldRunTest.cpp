#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "RunFixture.h"
#include "level/LevelLoader.h"
#include "level/pools/BufferManager.h"
#include "level/pools/GeoBuffer.h"
#include "level/track/LevelConstructor.h"
#include "level/track/SegmentTracker.h"
#include "level/track/TrackHooks.h"
#include "run/GameManagerLeave.h"

namespace game {
namespace {

// The shipped sample world 1 on the game's own track, pools, templates and level buckets: the
// run builds its rows through the track grid and shows them through the pools.
class SampleWorldRunTest : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        engine::Resources::ResetForTests();
        BufferManager::ResetForTests();
        LevelConstructor::ResetForTests();
        LevelLoader::ClearForTests();
        SegmentTracker::Reset();
        LevelDesigner::InitWorldRhythms();
        InstallTrackHooks();
        GameManager::StoreWorldNum(1);
        GameManager::initializePools = nullptr;
        GameManager::reclaimPools = nullptr;
        // The shipped ball template carries no ball component yet: the test gives it one.
        GameManager::lendGeo = [](PrefabID id) {
            engine::Transform* instance = BufferManager::GetGeo(id);
            if (instance != nullptr && id == GameManager::BallId &&
                instance->gameObject()->GetComponent<Ball>() == nullptr) {
                instance->gameObject()->AddComponent<Ball>();
            }
            return instance;
        };
        GameManager::returnGeo = nullptr;
        GameManager::hasTemplate = nullptr;
        GameManager::SetTrack(nullptr, nullptr);
        FinishManager::LendWall = nullptr;
        FinishManager::ReturnWall = nullptr;
        engine::GameObject::Create("Pools")->AddComponent<BufferManager>();
        BufferManager::Initialize();
        BufferManager::mergeBuffers();
    }
    void TearDown() override {
        BufferManager::ResetForTests();
        LevelConstructor::ResetForTests();
        LevelLoader::ClearForTests();
        RunFixture::TearDown();
    }
};

TEST_F(SampleWorldRunTest, ARunOverTheSampleWorldBuildsItsRowsAheadAndHandsOver) {
    StartRun();
    ASSERT_TRUE(GameManager::GameStarted);
    ASSERT_NE(nullptr, GameManager::theBall());
    EXPECT_TRUE(GameManager::PromptStart);  // world 1 starts with the tap prompt
    int32_t leastAhead = 1 << 20;
    int frames = 0;
    while (!GameManager::endOfRunDone && frames < 12000) {
        Frame(engine::TouchPhase::Stationary, 360.0f);
        ++frames;
        if (!GameManager::GameOver && !GameManagerState::TileBoard.EndSegmentAppended()) {
            leastAhead = std::min(leastAhead, GameManagerState::TileBoard.GetEndRow() - GameManager::BallRowNum());
        }
    }
    EXPECT_TRUE(GameManager::endOfRunDone);
    EXPECT_TRUE(RunCallLog::Contains("ResultFlow.ShowResult"));
    EXPECT_GT(GameManager::BallRowNum(), 5);
    EXPECT_GT(leastAhead, 10);  // until the level's end, the grid held rows well ahead of the ball
    EXPECT_GT(FinishManager::ProgressPercentage(), 0);
    EXPECT_GT(GameManager::GemsThisGame, 0);  // the sample level's gems lie in the middle lane
}

// Each run lends the finish wall from its pool and the next set-up's clear gives it back, so
// the pool's counts stand where they stood before the first run after every run.
TEST_F(SampleWorldRunTest, TheFinishWallGoesBackToItsPoolAfterEveryRun) {
    const std::shared_ptr<BufferManager::GeoBuffer>* found = BufferManager::geoBuffers().Find(PrefabName::FinishLine);
    ASSERT_NE(found, nullptr);
    const BufferManager::GeoBuffer& pool = **found;
    StartRun();
    ASSERT_FALSE(FinishManager::Finish().IsShown);
    const int32_t active = pool.TotalActive;
    const int32_t available = pool.TotalAvailable;
    for (int run = 1; run <= 2; ++run) {
        int32_t mostActive = active;
        for (int frames = 0; !GameManager::endOfRunDone && frames < 12000; ++frames) {
            Frame(engine::TouchPhase::Stationary, 360.0f);
            mostActive = std::max(mostActive, pool.TotalActive);
        }
        ASSERT_TRUE(GameManager::endOfRunDone) << run;
        EXPECT_EQ(mostActive, active + 1) << run;  // the wall was lent
        GameManagerLeave::EndGame(false);  // the same level again, in place
        ASSERT_TRUE(GameManager::runReady) << run;
        EXPECT_EQ(pool.TotalActive, active) << run;
        EXPECT_EQ(pool.TotalAvailable, available) << run;
        EXPECT_FALSE(FinishManager::Finish().IsShown) << run;
        FramesUntil([] { return GameInput::m_isListen; });
        Press();
    }
}

}  // namespace
}  // namespace game
