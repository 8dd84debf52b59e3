/*
 * Checks the finish line's progress and wall states, and how crowns are dealt out to the crown
 * boxes. The finish manager is static and reaches the game through hooks, so the fixture feeds it
 * a ball position and records what it reports; a test moves the ball, calls UpdateGoals and reads
 * the state. The crown test works on its own object and judges random results by counts over many
 * runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "level/GameManagerState.h"
#include "level/objects/CrownBoxManager.h"
#include "level/objects/FinishManager.h"
#include "level/track/LevelDesigner.h"
#include "support/StoreFixture.h"

namespace {

using game::CrownBoxManager;
using game::FinishManager;
using Wall = game::FinishManager::GoalWall::State;

class FinishManagerTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        engine::Engine::Reset();
        FinishManager::ResetForTests();
        game::GameManagerState::WorldNum = 1;
        // The hooks capture this fixture and are good for one test only. They are set after the
        // reset and before Initialize, so the manager is never started without them.
        FinishManager::BallForward = [this] { return ballY; };
        FinishManager::DisplayProgress = [this](int32_t percent) { shown.push_back(percent); };
        FinishManager::StartEndingWorld = [this] { ++endings; };
        FinishManager::LendWall = [] { return engine::GameObject::Create("FinishLine")->transform(); };
        FinishManager::ReturnWall = [](engine::Transform*) {};
        FinishManager::Initialize(2.5f);
    }
    void TearDown() override {
        FinishManager::ResetForTests();
        engine::Engine::Reset();
        StoreFixture::TearDown();
    }

    float ballY = 2.0f;
    std::vector<int32_t> shown;
    int endings = 0;
};

// Progress is measured from 2, where the ball starts, over the world length less 3. The fraction
// may fall when the ball goes back, but the percentage keeps its highest value and no longer rises
// after death.
TEST_F(FinishManagerTest, ThePercentageOnlyRisesAndStopsAtDeath) {
    const float start = FinishManager::StartingDistance();
    EXPECT_FLOAT_EQ(static_cast<float>(game::LevelDesigner::WorldLength()) - 3.0f, start);
    ballY = 2.0f + start * 0.25f;
    FinishManager::UpdateGoals();
    EXPECT_EQ(25, FinishManager::ProgressPercentage());
    ballY = 2.0f + start * 0.1f;  // backwards: the fraction follows, the percentage stays
    FinishManager::UpdateGoals();
    EXPECT_NEAR(0.1f, FinishManager::ProgressPercent(), 1e-4f);
    EXPECT_EQ(25, FinishManager::ProgressPercentage());
    FinishManager::OnDeath();
    ballY = 2.0f + start * 0.5f;
    FinishManager::UpdateGoals();
    EXPECT_EQ(25, FinishManager::ProgressPercentage());
    // One entry shows that the display is told about changes only, not once per update.
    EXPECT_EQ(std::vector<int32_t>{25}, shown);
}

TEST_F(FinishManagerTest, TheFinishWallBreaksWhenTheBallReachesItAndStartsTheEnding) {
    FinishManager::ShowFinishAt(50);
    EXPECT_EQ(Wall::Waiting, FinishManager::Finish().state);
    struct Step {
        float ballY;
        Wall state;
    };
    // With the wall at 50 it is visible 11 rows away, ready at 2 and still whole at 1.5, and it
    // breaks when 1 row is left.
    for (const Step step : {Step{30.0f, Wall::Waiting}, Step{39.0f, Wall::Visible}, Step{48.0f, Wall::Ready},
                            Step{48.5f, Wall::Ready}, Step{49.0f, Wall::Shattering}}) {
        ballY = step.ballY;
        FinishManager::UpdateGoals();
        EXPECT_EQ(step.state, FinishManager::Finish().state) << step.ballY;
    }
    EXPECT_EQ(1, endings);
    // 130 frames of a thirtieth of a second are about 4.3 s, just over the time the pieces stay.
    // The ball remains at the wall throughout, and the ending must not start a second time.
    for (int frame = 0; frame < 130; ++frame) {
        engine::Engine::Step(1.0f / 30.0f);
        FinishManager::UpdateGoals();
    }
    EXPECT_EQ(Wall::Offscreen, FinishManager::Finish().state);  // cleared after 4 s
    EXPECT_EQ(1, endings);
}

TEST_F(FinishManagerTest, ABallThatDiesOnTheWallsRowDoesNotBreakIt) {
    FinishManager::ShowFinishAt(20);
    // Two updates, 8 and 2 rows away, bring the wall to its ready state while the ball is alive.
    for (float y : {12.0f, 18.0f}) {
        ballY = y;
        FinishManager::UpdateGoals();
    }
    FinishManager::OnDeath();
    // Half a row from the wall, where a living ball would break it.
    ballY = 19.5f;
    FinishManager::UpdateGoals();
    EXPECT_EQ(Wall::Ready, FinishManager::Finish().state);
    EXPECT_EQ(0, endings);
}

TEST(CrownBoxManager, TenShuffledSlotsWithTheBonusCrownMostlyLast) {
    CrownBoxManager crowns;
    crowns.ResetState();
    int slot9Crowns = 0;
    int slot8Crowns = 0;
    for (int run = 0; run < 200; ++run) {
        crowns.m_nextSlot = 0;
        // Each run shuffles the order left by the run before, so the count of three also shows
        // that no crown is lost or doubled along the way.
        crowns.Shuffle(crowns.m_slots, CrownBoxManager::kSlots);
        crowns.MoveBonusCrown();
        int crownCount = 0;
        for (auto slot : crowns.m_slots) {
            crownCount += slot == CrownBoxManager::CrownType::CROWN ? 1 : 0;
        }
        EXPECT_EQ(3, crownCount);
        slot9Crowns += crowns.GetSlot(9) == CrownBoxManager::CrownType::CROWN ? 1 : 0;
        slot8Crowns += crowns.GetSlot(8) == CrownBoxManager::CrownType::CROWN ? 1 : 0;
    }
    // Three crowns in ten slots would put one in the last slot in about 60 of 200 runs by
    // shuffling alone. At least 160 can only come from moving the bonus crown.
    EXPECT_GE(slot9Crowns, 4 * 200 / 5);
    EXPECT_GE(slot8Crowns, 200 / 5);
    EXPECT_EQ(CrownBoxManager::CrownType::NOTHING, crowns.GetSlot(10));
    int32_t index = -1;
    // The runs above read slots without taking them, so these ten calls use up slots 0 to 9. The
    // next one finds nothing but still reports its index.
    for (int place = 0; place < 10; ++place) {
        crowns.NextSlot(index);
    }
    EXPECT_EQ(CrownBoxManager::CrownType::NOTHING, crowns.NextSlot(index));  // an eleventh place
    EXPECT_EQ(10, index);
    int shields = 0;
    for (int box = 0; box < 1000; ++box) {
        shields += crowns.RollBonus() ? 1 : 0;
    }
    // About one roll in five gives a shield. The margin of 50 is roughly four standard deviations,
    // wide enough that chance alone rarely fails the test.
    EXPECT_NEAR(200, shields, 50);
}

}  // namespace
