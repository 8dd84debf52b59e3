/*
 * Checks the life of the half-way wall: it is placed, met by row, reached with its effects, hidden
 * after a restart and handed back to the pool. PlaceWalls comes first and consults the tower
 * module, which may rule the wall out because the half reward is already taken. Reach then marks
 * the placed wall as passed, and HidePassedWalls and Clear work on the same static list. The
 * surroundings (track length, ball place, sound switches and tweens) come in through static hooks
 * that read the fixture's fields.
 */
#include "meta/events/ClimbTowerWalls.h"

#include <gtest/gtest.h>

#include "TowerTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "framework/PoolItem.h"
#include "framework/PoolRegistry.h"
#include "framework/ResourceCache.h"
#include "level/tiles/TileBallLink.h"
#include "level/tiles/TileExternals.h"
#include "level/tiles/TileTrackLink.h"

namespace game {
namespace {

using namespace towertest;

// The walls on the game's own wall template, with the tower module registered and the track's
// length and the ball's place given by the test.
class ClimbTowerWallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryStore>());
        PropUtil::ResetForTests();
        tower = std::make_shared<ClimbingTowerDataModule>();
        Singleton<DataModuleManager>::GetInstance().RegisterModule(tower);
        ClimbTowerWalls::ResetForTests();
        // Writes down each tween request as text in place of running it, for example "line (1)
        // reset", so that tests can compare names and order.
        ClimbTowerWalls::ScaleTween = [this](engine::Transform* line, bool play) {
            tweens.push_back(line->gameObject()->name + (play ? " play" : " reset"));
        };
        // These hooks capture the fixture and read its fields when called, so a test can change
        // length, ball or a switch at any point without installing them again. TearDown has to
        // remove them, since they would outlive the fixture.
        TileTrackLink::WorldLength = [this] { return length; };
        TileBallLink::Position = [this] { return ball; };
        TileBallLink::IsSoundOn = [this] { return soundOn; };
        TileExternals::GameStarted = [this] { return started; };
    }
    void TearDown() override {
        // The wall objects are released before the template is unloaded and the engine reset, as
        // the list still refers to them.
        ClimbTowerWalls::Clear();
        ClimbTowerWalls::ResetForTests();
        TileTrackLink::ResetForTests();
        TileBallLink::ResetForTests();
        TileExternals::ResetForTests();
        Singleton<DataModuleManager>::GetInstance().Remove("ClimbingTowerDataModule");
        ResourceCache::Unload({std::string(PoolItem::TemplatePath(EPoolName::ClimbTowerWall))});
        engine::Engine::Reset();
        engine::Resources::ResetForTests();
        PropUtil::ResetForTests();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    // Uses at(0), so a test that placed no wall gets an exception instead of a bad read.
    engine::GameObject* Wall() const { return ClimbTowerWalls::PlacedWalls().at(0).wallObject.Get(); }
    // Looks directly under the wall first and then under its tx_chenkpoint_after child, so tests
    // can name a part without knowing which level holds it. Gives null when neither has it.
    engine::GameObject* Child(const char* name) const {
        engine::Transform* found = Wall()->transform()->Find(name);
        if (found == nullptr) {
            found = Wall()->transform()->Find(std::string("tx_chenkpoint_after/") + name);
        }
        return found == nullptr ? nullptr : found->gameObject();
    }

    std::shared_ptr<ClimbingTowerDataModule> tower;
    ClimbTowerWalls walls;
    std::vector<std::string> tweens;
    int32_t length = 301;
    engine::Vector3 ball{2.5f, 0.0f, -0.5f};
    bool soundOn = true;
    bool started = true;
};

TEST_F(ClimbTowerWallsTest, TheWallStandsAtHalfTheLevelInItsRow) {
    // Half the length is taken in whole rows and 0.5 is added for the row's middle: 301 and 300
    // both give 150 and so 150.5, and 1201 gives 600.5.
    for (auto [rows, y] : {std::pair{301, 150.5f}, {300, 150.5f}, {1201, 600.5f}}) {
        length = rows;
        tweens.clear();
        walls.PlaceWalls();
        // PlaceWalls runs three times here without Clear in between, and each run has to replace
        // the earlier wall instead of adding another.
        ASSERT_EQ(ClimbTowerWalls::PlacedWalls().size(), 1u);
        EXPECT_FLOAT_EQ(ClimbTowerWalls::PlacedWalls()[0].height, y) << rows;
        EXPECT_EQ(Wall()->transform()->localPosition(), engine::Vector3(2.5f, y, 0.0f));
        EXPECT_FALSE(ClimbTowerWalls::PlacedWalls()[0].passed);
        EXPECT_EQ(tweens, (std::vector<std::string>{"line (1) reset", "line (2) reset"}));
    }
}

TEST_F(ClimbTowerWallsTest, TheWallsRowAndTheRowEightAheadAreMet) {
    walls.PlaceWalls();  // row 150
    struct Case {
        float y;
        bool at, ahead;
    };
    // The ball's height is cut down to its row, so everything from 150.0 up to but not including
    // 151.0 meets the wall. The second check asks about a point 8 rows further on: 142.99 + 8 =
    // 150.99 still meets it, 143.0 + 8 = 151.0 does not.
    const Case cases[] = {{149.99f, false, false}, {150.0f, true, false}, {150.99f, true, false}, {151.0f, false, false},
                          {141.99f, false, false}, {142.0f, false, true}, {142.99f, false, true}, {143.0f, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(walls.IsBallAtNextWall({2.5f, c.y, 0.0f}), c.at) << c.y;
        EXPECT_EQ(walls.IsBallAtNextWall({2.5f, c.y + 8.0f, 0.0f}), c.ahead) << c.y;
    }
}

TEST_F(ClimbTowerWallsTest, AFloorWhoseHalfRewardIsTakenGetsNoWall) {
    tower->SetCurrentTowerLevel(3);
    // State 2 means the half reward is gone and the full one is still to come, so the wall has
    // nothing left to mark.
    SetRewardState(3, 2);
    walls.PlaceWalls();
    EXPECT_TRUE(ClimbTowerWalls::PlacedWalls().empty());
    for (float y : {0.0f, 150.0f, 300.0f}) {
        EXPECT_FALSE(walls.IsBallAtNextWall({2.5f, y, 0.0f}));
    }
    // Both calls have to cope with an empty list; an index into it without a check would fail
    // here.
    walls.ReachBefore();
    walls.Reach();
    EXPECT_TRUE(tweens.empty());
}

// Reaching the wall moves its marker over the ball's lane and bursts; the sound only when
// sounds are on, allowed and the run has started.
TEST_F(ClimbTowerWallsTest, ReachingTheWallMarksTheBallsLaneAndPlaysWhatIsAllowed) {
    struct Case {
        float ballX;
        float markerX;
        bool soundOn, disabled, started, sound;
    };
    // The marker goes to the middle of the ball's lane, measured from the wall at x 2.5. A ball at
    // 3.7 is in the lane centred on 3.5, which gives 1.0; one at 0.2 is in the lane centred on
    // 0.5, which gives -2.0. The last three cases each switch off one of the three conditions for
    // the sound.
    const Case cases[] = {{3.7f, 1.0f, true, false, true, true},
                          {0.2f, -2.0f, true, false, true, true},
                          {2.5f, 0.0f, false, false, true, false},
                          {2.5f, 0.0f, true, true, true, false},
                          {2.5f, 0.0f, true, false, false, false}};
    // The play count goes on rising over the cases, so each one is judged by the difference from
    // the total before it.
    int32_t sounds = 0;
    for (const Case& c : cases) {
        walls.PlaceWalls();
        ball = {c.ballX, 150.2f, -0.5f};
        soundOn = c.soundOn;
        TileExternals::DisableSounds = c.disabled;
        started = c.started;
        walls.ReachBefore();
        walls.Reach();
        EXPECT_TRUE(ClimbTowerWalls::PlacedWalls()[0].passed);
        EXPECT_FLOAT_EQ(Child("tx_chenkpoint_after")->transform()->localPosition().x, c.markerX) << c.ballX;
        EXPECT_TRUE(Child("lizi")->GetComponent<engine::ParticleSystem>()->isPlaying());
        auto* sound = Child("sound")->GetComponent<engine::AudioSource>();
        EXPECT_EQ(sound->playCount() - sounds, c.sound ? 1 : 0) << c.ballX << c.soundOn << c.disabled << c.started;
        sounds = sound->playCount();
        // Stops the burst so that the next case's isPlaying check cannot be met by this one.
        Child("lizi")->GetComponent<engine::ParticleSystem>()->Stop();
    }
    TileExternals::DisableSounds = false;
    // PlaceWalls records resets, so a play as the last entry shows that the lines were set going
    // after the final placement.
    EXPECT_EQ(tweens.back(), "line (2) play");
}

TEST_F(ClimbTowerWallsTest, ThePassedWallStaysNextHidesOnARestartAndGoesBackToThePool) {
    walls.PlaceWalls();
    engine::GameObject* first = Wall();
    walls.Reach();
    // Being passed does not remove the wall from its turn: index 0 stays next, and its row still
    // counts as met.
    EXPECT_EQ(walls.NextWallIndex(), 0);
    EXPECT_TRUE(walls.IsBallAtNextWall({2.5f, 150.0f, 0.0f})) << "met again after a restart before it";
    ClimbTowerWalls::HidePassedWalls();
    EXPECT_FALSE(first->activeSelf());
    ClimbTowerWalls::Clear();
    EXPECT_TRUE(ClimbTowerWalls::PlacedWalls().empty());
    ClimbTowerWalls::Clear();  // nothing more
    walls.PlaceWalls();
    EXPECT_EQ(Wall(), first) << "the pooled object serves again";
    // The object went back to the pool hidden, so placing it again also has to make it active.
    EXPECT_TRUE(Wall()->activeSelf());
}

// A restart from a point saved before the half-way row keeps the wall ahead in sight.
TEST_F(ClimbTowerWallsTest, ARestartBeforeTheWallLeavesItShown) {
    // The ball already stands in the wall's row, which shows that position alone does not hide the
    // wall; Reach has to come first.
    ball = {2.5f, 150.2f, -0.5f};
    walls.PlaceWalls();
    ASSERT_EQ(ClimbTowerWalls::PlacedWalls().size(), 1u);
    ClimbTowerWalls::HidePassedWalls();
    EXPECT_TRUE(Wall()->activeSelf());
    walls.Reach();
    ClimbTowerWalls::HidePassedWalls();
    EXPECT_FALSE(Wall()->activeSelf());
}

}  // namespace
}  // namespace game
