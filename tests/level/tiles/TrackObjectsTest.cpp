/*
 * Tests the objects that stand along the track and react to the ball: the finish and highscore
 * walls with run progress, the dealing of crowns, the fragment walls, and the one-frame store of
 * riser values. The tests place the ball by hand, call the update and read the state, while static
 * hooks stand in for the pool, the score and the block graphics. Much of this state is static, so
 * the fixture resets it before and after a test. Events are counted through the real dispatcher.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TrackTileFixture.h"
#include "engine/runtime/Exceptions.h"
#include "engine/scene/Time.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/AudioSource.h"
#include "foundation/Easing.h"
#include "foundation/Singleton.h"
#include "framework/EventDispatcher.h"
#include "framework/EventMessage.h"
#include "framework/IEventHandler.h"
#include "framework/PoolItem.h"
#include "framework/PoolRegistry.h"
#include "level/tiles/BatchAnimator.h"
#include "level/tiles/CrownBoxManager.h"
#include "level/tiles/FinishManager.h"
#include "level/tiles/LevelFragWalls.h"

namespace game {
namespace {

// Counts messages by id. Reading an id that was never posted inserts and returns 0, so a test can
// check for silence in the same way as for a post.
class EventCounter : public IEventHandler {
public:
    void HandleEvent(const EventMessage& message) override { counts[message.id] += 1; }
    std::map<int32_t, int> counts;
};

class TrackObjectsTest : public TrackTileFixture {
protected:
    // The base fixture comes first, then the static state is cleared. Of the two ids, 65 is posted
    // on death and when the finish wall breaks, and 72 when a fragment wall is passed.
    void SetUp() override {
        TrackTileFixture::SetUp();
        FinishManager::ResetForTests();
        LevelFragWalls::ResetForTests();
        for (int32_t id : {65, 72}) {
            Singleton<EventDispatcher>::GetInstance().AddListener(id, &events);
        }
    }
    // The dispatcher is a singleton and holds a pointer to this fixture's counter, so the counter
    // must be taken off before the fixture is destroyed. The base is torn down last, in reverse of
    // the set-up.
    void TearDown() override {
        for (int32_t id : {65, 72}) {
            Singleton<EventDispatcher>::GetInstance().RemoveListener(id, &events);
        }
        FinishManager::ResetForTests();
        LevelFragWalls::ResetForTests();
        CrownBoxManager::LevelKindOf = nullptr;
        TrackTileFixture::TearDown();
    }

    EventCounter events;
};

// ---- finish ----

class RecordingFrames : public FinishManager::BlockFrames {
public:
    // The blocks of a wall share one list, which then holds their frames in the order shown. The
    // list is not owned and must outlive the wall's blocks.
    explicit RecordingFrames(std::vector<int>* shown) : shown_(shown) {}
    void Show(int32_t frame) override { shown_->push_back(frame); }

private:
    std::vector<int>* shown_;
};

TEST_F(TrackObjectsTest, ProgressOnlyRisesAndStopsAtDeath) {
    ball.position.y = 2.0f;
    std::vector<int> shown;
    FinishManager::DisplayProgress = [&shown](int32_t percent) { shown.push_back(percent); };
    FinishManager::Initialize(2.5f);
    // With 100 rows to go, the fraction is 1 - left / 100, so 62 rows left give 0.38.
    FinishManager::SetStartingDistance(100.0f);  // as a checkpoint restores it
    const float goal = FinishManager::GoalAsFloat();
    struct Step {
        float left;  // rows from just past the ball to the goal
        float fraction;
        int percent;
    };
    // The fraction follows the ball back to 0.38, while the whole percentage holds its highest
    // value of 50. It is cut and not rounded, so 0.995 gives 99, and past the goal it stops at
    // 100.
    for (const Step& s : std::vector<Step>{{50.0f, 0.5f, 50}, {62.0f, 0.38f, 50}, {0.5f, 0.995f, 99},
                                           {-0.1f, 1.001f, 100}, {-0.5f, 1.005f, 100}}) {
        // Distance is measured from one row past the ball, hence the extra 1.
        ball.position.y = goal - 1.0f - s.left;
        FinishManager::UpdateGoals();
        EXPECT_NEAR(FinishManager::ProgressPercent(), s.fraction, 1e-3f) << s.left;
        EXPECT_EQ(FinishManager::ProgressPercentage(), s.percent) << s.left;
    }
    EXPECT_TRUE(FinishManager::GoalReached());
    // Five updates give three calls, because the display is told only when the whole percentage
    // changes.
    EXPECT_EQ(shown, std::vector<int>({50, 99, 100}));

    ball.position.y = 2.0f;
    // A second run in the same process: initialising must drop the 100 reached above, or the 25
    // expected below could not appear.
    FinishManager::Initialize(2.5f);
    FinishManager::SetStartingDistance(100.0f);
    ball.position.y = goal - 1.0f - 75.0f;
    FinishManager::UpdateGoals();
    FinishManager::OnDeath();
    EXPECT_EQ(events.counts[65], 1);
    // With 40 rows left the fraction is 0.6 and still follows the ball, but the percentage stays
    // at the 25 it had on death.
    ball.position.y = goal - 1.0f - 40.0f;
    FinishManager::UpdateGoals();
    EXPECT_EQ(FinishManager::ProgressPercentage(), 25);
    EXPECT_GT(FinishManager::ProgressPercent(), 0.5f);
}

TEST_F(TrackObjectsTest, ProgressOfARunSetUpOnTheGoalDividesByNothing) {
    ball.position.y = 2.0f;
    FinishManager::Initialize(2.5f);
    // The start is taken from one row past the ball at 2, which makes the distance the goal less
    // 3.
    EXPECT_FLOAT_EQ(FinishManager::StartingDistance(), FinishManager::GoalAsFloat() - 3.0f);
    // With a starting distance of 0 the ratio has no value, so the result has to be chosen: 0 with
    // the ball at the start and 1 once it is at the goal.
    FinishManager::SetStartingDistance(0.0f);
    FinishManager::UpdateGoals();
    EXPECT_FLOAT_EQ(FinishManager::ProgressPercent(), 0.0f);
    ball.position.y = FinishManager::GoalAsFloat();
    FinishManager::UpdateGoals();
    EXPECT_FLOAT_EQ(FinishManager::ProgressPercent(), 1.0f);
    EXPECT_EQ(FinishManager::ProgressPercentage(), 100);
}

TEST_F(TrackObjectsTest, FinishWallWaitsShowsBreaksAndClears) {
    auto* wallObject = engine::GameObject::Create("FinishLine");
    engine::Transform* anim = Child(wallObject->transform(), "anim");
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        Child(anim, "block" + std::to_string(i))->SetLocalPosition(engine::Vector3(-0.5f - i, 0.0f, 0.0f));
    }
    // A child of the same parent that is not a block. The wall must still count four tiles.
    Child(anim, "frame");
    TileExternals::GetGeo = [wallObject](const PrefabID& id) {
        EXPECT_EQ(id.prefabName, PrefabName::FinishLine);
        return wallObject->transform();
    };
    int returned = 0;
    FinishManager::ReturnWall = [&returned](engine::Transform*) { returned += 1; };
    FinishManager::MakeBlockFrames = [&shown](engine::Transform*) {
        return std::make_unique<RecordingFrames>(&shown);
    };
    int ended = 0;
    FinishManager::StartEndingWorld = [&ended] { ended += 1; };
    ball.position.y = 2.0f;
    FinishManager::Initialize(2.5f);
    FinishManager::ShowFinishAt(50);
    using S = FinishManager::GoalWall::State;
    const auto& wall = FinishManager::Finish();
    EXPECT_EQ(wall.wallTiles.size(), 4u);
    EXPECT_EQ(shown, std::vector<int>({1, 1, 1, 1}));
    // A wall asked for at row 50 stands in the middle of the row before it, at 49.5.
    EXPECT_NEAR(wallObject->transform()->position().y, 49.5f, 1e-5f);
    struct Step {
        float y;
        S state;
    };
    // The limits are counted from row 50: visible from 11 rows before, ready from 2 rows before,
    // and shattering from 1 row before. The values just short of a limit show that the state does
    // not change early.
    for (const Step& s : std::vector<Step>{{38.5f, S::Waiting}, {39.0f, S::Visible}, {47.9f, S::Visible},
                                           {48.0f, S::Ready}, {48.9f, S::Ready}, {49.0f, S::Shattering}}) {
        ball.position.y = s.y;
        FinishManager::UpdateGoals();
        EXPECT_EQ(wall.state, s.state) << s.y;
    }
    // Breaking the finish wall starts the ending once and posts the same event id that a death
    // does.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(events.counts[65], 1);
    // Four frames from when the wall was set up and four more from the hit.
    EXPECT_EQ(shown.size(), 8u);  // every block shows its highlight
    // The block nearest the ball's x rises first.
    EXPECT_LT(wall.wallTiles[2].riseDelay, wall.wallTiles[0].riseDelay);
    // Both heights are taken before time moves. A rising block loses z, so lower means higher up.
    const float farZ = wall.wallTiles[0].transform->position().z;
    const float nearZ = wall.wallTiles[2].transform->position().z;
    engine::Engine::Step(0.05f);
    FinishManager::UpdateGoals();
    EXPECT_FLOAT_EQ(wall.wallTiles[0].transform->position().z, farZ);  // still before its delay
    EXPECT_LT(wall.wallTiles[2].transform->position().z, nearZ);
    // The cap of 200 frames makes a wall that never finishes fail the check below instead of
    // hanging the test.
    for (int frame = 0; frame < 200 && wall.state == S::Shattering; ++frame) {
        engine::Engine::Step(0.05f);
        FinishManager::UpdateGoals();
    }
    EXPECT_EQ(wall.state, S::Offscreen);
    // The wall goes back through the hook exactly once and counts as not shown, which is why the
    // next request at 70 is accepted and only the one at 80 is refused with a warning.
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(wall.IsShown);

    FinishManager::ShowFinishAt(70);
    FinishManager::ShowFinishAt(80);
    EXPECT_TRUE(Logged("FGGW: WARNING: Asked to show finish goal twice, once at 70 and again at 80"));
}

// A highscore wall's block turns over and hops by how far the shatter has passed its distance
// from the ball; it shows its highlight frame when hit and rolls back when the ball jumps.
TEST_F(TrackObjectsTest, HighscoreBlocksTurnAndHopByTheirDistanceFromTheBall) {
    std::vector<int> shown;
    FinishManager::MakeBlockFrames = [&shown](engine::Transform*) {
        return std::make_unique<RecordingFrames>(&shown);
    };
    engine::Transform* block = engine::GameObject::Create("block1")->transform();
    // The fractions in this test fit (x + 2.5) / 5: -1.5 gives 0.2, and the hit point of 1.0
    // further down gives 0.7.
    block->SetLocalPosition(engine::Vector3(-1.5f, 0.0f, 0.0f));  // x fraction 0.2
    FinishManager::WallTile tile(block, 1, true);
    EXPECT_FALSE(tile.fullAnim);
    // A highscore block rests on frame 3 and shows frame 2 when hit, where a finish block rests on
    // frame 1.
    EXPECT_EQ(shown, std::vector<int>({3}));
    for (bool jumping : {false, true}) {
        SCOPED_TRACE(jumping);
        // The same block is used for both directions, so the turn and hop of the first pass must
        // be undone before the second.
        tile.Reset();
        tile.SetHitPoint(-1.5f, jumping);  // the ball right at the block
        EXPECT_FLOAT_EQ(tile.proximityAbs, 0.0f);
        EXPECT_EQ(shown.back(), 2);
        // At proximity 0 this call brings the block exactly halfway: a quarter turn of 90 degrees,
        // and the hop at the sine's value for 0.5, scaled by the height of 0.125.
        tile.Shatter(0.02f, 0.1f, 0.125f);
        // The rotation is compared by where it sends the forward axis, since one rotation can be
        // written as different angles or as a quaternion of either sign.
        const engine::Vector3 forward = block->localRotation() * engine::Vector3(0.0f, 0.0f, 1.0f);
        const engine::Vector3 expected =
            engine::Quaternion::Euler(engine::Vector3(jumping ? -90.0f : 90.0f, 0.0f, 0.0f)) *
            engine::Vector3(0.0f, 0.0f, 1.0f);
        EXPECT_NEAR((forward - expected).magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR(block->localPosition().y, 0.125f * Easing::SineWave01(0.5f), 1e-5f);
        EXPECT_GT(block->localPosition().y, 0.1f);  // the top of the hop
        EXPECT_FLOAT_EQ(block->localPosition().x, -1.5f);
    }
    // A block farther from the ball has not started yet.
    tile.Reset();
    tile.SetHitPoint(1.0f, false);  // proximity 0.2 - 0.7 = -0.5
    tile.Shatter(0.02f, 0.1f, 0.125f);
    EXPECT_FLOAT_EQ(block->localPosition().y, 0.0f);
    // The factory refers to a vector local to this test, so it must not stay in the static hook.
    FinishManager::MakeBlockFrames = nullptr;
}

// The highscore wall stands two rows beyond the row asked, scores a gem instead of ending the
// world when reached, and shatters in one second.
TEST_F(TrackObjectsTest, HighscoreWallScoresAGemAndShattersInASecond) {
    auto* wallObject = engine::GameObject::Create("FinishLine");
    engine::Transform* anim = Child(wallObject->transform(), "anim");
    for (int i = 0; i < 2; ++i) {
        Child(anim, "block" + std::to_string(i))->SetLocalPosition(engine::Vector3(-0.5f - i, 0.0f, 0.0f));
    }
    TileExternals::GetGeo = [wallObject](const PrefabID&) { return wallObject->transform(); };
    FinishManager::ReturnWall = [](engine::Transform*) {};
    std::vector<int> shown;
    FinishManager::MakeBlockFrames = [&shown](engine::Transform*) {
        return std::make_unique<RecordingFrames>(&shown);
    };
    std::vector<std::pair<int32_t, int32_t>> scored;
    FinishManager::ApplyScoreFor = [&scored](int32_t type, int32_t crown) { scored.emplace_back(type, crown); };
    int ended = 0;
    FinishManager::StartEndingWorld = [&ended] { ended += 1; };
    ball.position.y = 2.0f;
    FinishManager::Initialize(2.5f);
    FinishManager::ShowHighscoreAt(30);
    const auto& wall = FinishManager::Highscore();
    // Asked for row 30, the wall is kept at 32 and so stands at 31.5, by the same half-row rule as
    // the finish.
    EXPECT_EQ(wall.Distance, 32);
    EXPECT_NEAR(wallObject->transform()->position().y, 31.5f, 1e-5f);
    EXPECT_EQ(shown, std::vector<int>({3, 3}));
    using S = FinishManager::GoalWall::State;
    // The limits lie 11, 2 and 1 rows before row 32, so the ball is put just short of the first
    // and then on 21, 30 and 31, passing through the states in order.
    for (float y : {20.0f, 21.0f, 30.0f, 31.0f}) {
        ball.position.y = y;
        FinishManager::UpdateGoals();
    }
    EXPECT_EQ(wall.state, S::Shattering);
    // One big pickup with no crown, scored a single time.
    EXPECT_EQ(scored, (std::vector<std::pair<int32_t, int32_t>>{{static_cast<int32_t>(TilePickupType::Big), 0}}));
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(events.counts[65], 0);
    EXPECT_EQ(shown.back(), 2);
    int frames = 0;
    for (; frames < 100 && wall.state == S::Shattering; ++frames) {
        engine::Engine::Step(0.05f);
        FinishManager::UpdateGoals();
    }
    EXPECT_EQ(wall.state, S::Offscreen);
    // Twenty frames of 0.05 s make the one second; one frame either way allows for rounding in the
    // summed time.
    EXPECT_NEAR(frames, 20, 1);
    FinishManager::ShowHighscoreAt(40);
    FinishManager::ShowHighscoreAt(45);
    // The two numbers differ in kind: the first is the stored distance, 40 plus 2, and the second
    // is the row as asked, without the two added.
    EXPECT_TRUE(Logged("FGGW: WARNING: Asked to show highscore goal twice, once at 42 and again at 45"));
    FinishManager::ApplyScoreFor = nullptr;
}

TEST_F(TrackObjectsTest, BallDeadOnTheWallsRowDoesNotBreakIt) {
    auto* wallObject = engine::GameObject::Create("FinishLine");
    Child(wallObject->transform(), "anim");
    TileExternals::GetGeo = [wallObject](const PrefabID&) { return wallObject->transform(); };
    FinishManager::Initialize(2.5f);
    FinishManager::ShowFinishAt(20);
    // For a wall at row 20 these two positions bring it to visible and then to ready, one row
    // short of breaking.
    for (float y : {12.0f, 18.5f}) {
        ball.position.y = y;
        FinishManager::UpdateGoals();
    }
    FinishManager::OnDeath();
    // 19.5 is past the row where a living ball would break the wall, so the state can stay ready
    // only because of the death.
    ball.position.y = 19.5f;
    FinishManager::UpdateGoals();
    EXPECT_EQ(FinishManager::Finish().state, FinishManager::GoalWall::State::Ready);
}

// ---- crowns ----

TEST_F(TrackObjectsTest, CrownSequenceDealsTenSlotsPerRun) {
    // Kind 2 makes a crown level here; the second half of the test uses kind 1, which does not.
    CrownBoxManager::LevelKindOf = [](int32_t) { return 2; };
    CrownBoxManager manager;
    manager.Initialize();
    int crownLast = 0;
    int crownSecondLast = 0;
    int shields = 0;
    // The deal is random, so the fixed counts are checked in each run and the shares over the
    // total of 500.
    const int runs = 500;
    for (int run = 0; run < runs; ++run) {
        manager.PrepareRun();
        std::map<CrownBoxManager::CrownType, int> counts;
        for (int i = 0; i < 10; ++i) {
            int32_t index = -1;
            // Each call moves on by one slot and reports its place through the argument, so the
            // ten calls must give 0 to 9 in order.
            counts[manager.NextSlot(index)] += 1;
            EXPECT_EQ(index, i);
        }
        EXPECT_EQ(counts[CrownBoxManager::CrownType::CROWN], 3);
        EXPECT_EQ(counts[CrownBoxManager::CrownType::BOX], 2);
        int32_t index = -1;
        EXPECT_EQ(manager.NextSlot(index), CrownBoxManager::CrownType::NOTHING);  // the eleventh place
        EXPECT_EQ(index, 10);
        crownLast += manager.GetSlot(9) == CrownBoxManager::CrownType::CROWN;
        crownSecondLast += manager.GetSlot(8) == CrownBoxManager::CrownType::CROWN;
        shields += manager.RollBonus();
    }
    EXPECT_EQ(manager.GetSlot(10), CrownBoxManager::CrownType::NOTHING);
    // Four runs in five put a crown in slot 9, which is 400 of 500, with 25 allowed for chance.
    // The upper limit proves that the other case does occur.
    EXPECT_GE(crownLast, runs * 4 / 5 - 25);
    EXPECT_LT(crownLast, runs);  // one run in five the bonus crown goes to slot 8 instead
    EXPECT_GE(crownSecondLast, runs / 5 - 25);
    // One roll in five is about 100 of 500. The spread of such a count is about 9, so a margin of
    // 40 leaves ample room for chance.
    EXPECT_NEAR(shields, runs / 5, 40);

    CrownBoxManager::LevelKindOf = [](int32_t) { return 1; };
    int iconsReset = 0;
    CrownBoxManager::ResetMoveIcon = [&iconsReset](int32_t) { iconsReset += 1; };
    CrownBoxManager plain;
    plain.Initialize();
    plain.PrepareRun();
    // The hook refers to a counter local to this test, so it is cleared as soon as the preparation
    // has run.
    CrownBoxManager::ResetMoveIcon = nullptr;
    EXPECT_EQ(iconsReset, 0);  // no crown level, no run of crowns to prepare
    int32_t index = -1;
    EXPECT_EQ(plain.NextSlot(index), CrownBoxManager::CrownType::NOTHING);
    EXPECT_FALSE(CrownBoxManager::IsCrownLevel());
}

// ---- fragment walls ----

TEST_F(TrackObjectsTest, FragmentWallsStandAtTheirFractionsAndPostOncePassed) {
    struct Case {
        std::optional<int32_t> set;
        int32_t length;
        std::vector<float> rows;
        bool logged;
    };
    // The rows are fractions of the length plus half a row. Without a set these are 0.4 and 0.8,
    // so 100 gives 40.5 and 80.5; set 4 uses 0.3, 0.6 and 0.9 of 250. Set 9 is unknown and falls
    // back to the first pair with a warning.
    const std::vector<Case> cases = {
        {std::nullopt, 100, {40.5f, 80.5f}, false},
        {4, 250, {75.5f, 150.5f, 225.5f}, false},
        {9, 100, {40.5f, 80.5f}, true},
    };
    PoolItem* pool = Singleton<PoolRegistry>::GetInstance().GetPool(EPoolName::LevelFragWall);
    ASSERT_NE(pool, nullptr);
    for (const Case& c : cases) {
        // Cleared for each case, so that a warning is counted only against the case that caused
        // it.
        log.Clear();
        LevelFragWalls::Clear();
        // Three walls go into the pool, as many as the longest case takes out. The child names
        // matter, because the walls' parts are looked up by them.
        for (int i = 0; i < 3; ++i) {
            auto* wall = engine::GameObject::Create("suipian");
            Child(wall->transform(), "tx_chenkpoint_after");
            auto* sparks = Child(wall->transform(), "lizi")->gameObject()->AddComponent<engine::ParticleSystem>();
            // The sparks must be still at the start, so that finding them playing later can come
            // only from the passing of the wall.
            sparks->main().playOnAwake = false;
            sparks->Stop();
            Child(wall->transform(), "sound")->gameObject()->AddComponent<engine::AudioSource>();
            Child(wall->transform(), "line (1)");
            Child(wall->transform(), "line (2)");
            pool->In(wall);
        }
        // The hooks refer to the case and are used again after the loop, which works because the
        // list of cases lives until the end of the test.
        LevelFragWalls::WallSetOf = [&c](int32_t) { return c.set; };
        TileTrackLink::WorldLength = [&c] { return c.length; };
        LevelFragWalls walls(7);
        walls.Build();
        ASSERT_EQ(LevelFragWalls::s_entries.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_FLOAT_EQ(LevelFragWalls::s_entries[i].m_row, c.rows[i]);
            EXPECT_FLOAT_EQ(LevelFragWalls::s_wallObjects[i]->transform()->localPosition().y, c.rows[i]);
        }
        EXPECT_EQ(Logged("LFWL: WARNING: level 7 names wall set 9"), c.logged);
    }

    // Crossing the walls of the last case, the run not started: events and sparks but no sound.
    auto part = [](size_t wall, const char* name) {
        return LevelFragWalls::s_wallObjects[wall]->transform()->Find(name)->gameObject();
    };
    TileExternals::GameStarted = [] { return false; };
    ball.position.x = 3.7f;
    // A new object without a Build of its own: the entries and wall objects are static and still
    // those of the last case, at 40.5 and 80.5.
    LevelFragWalls walls(7);
    // The check compares whole rows: 39.9 is still in row 39, 40.0 is in the wall's row 40, and
    // 41.0 is already beyond it. Asking does not mark the wall as passed.
    EXPECT_FALSE(walls.IsCrossingNextWall(engine::Vector3(2.5f, 39.9f, 0.0f)));
    EXPECT_TRUE(walls.IsCrossingNextWall(engine::Vector3(2.5f, 40.0f, 0.0f)));
    EXPECT_FALSE(walls.IsCrossingNextWall(engine::Vector3(2.5f, 41.0f, 0.0f)));  // a row beyond
    // Passing posts the event, marks the entry and moves on to the next wall. The mark left behind
    // is placed at the ball's whole column: 3.7 gives 3, less 2 is 1.
    walls.OnWallPassed();
    EXPECT_EQ(events.counts[72], 1);
    EXPECT_TRUE(LevelFragWalls::s_entries[0].m_passed);
    EXPECT_FLOAT_EQ(part(0, "tx_chenkpoint_after")->transform()->localPosition().x, 1.0f);  // whole x - 2
    EXPECT_TRUE(part(0, "lizi")->GetComponent<engine::ParticleSystem>()->isPlaying());
    EXPECT_EQ(part(0, "sound")->GetComponent<engine::AudioSource>()->playCount(), 0);
    LevelFragWalls::HidePassedWalls();  // a restart here hides the first wall only
    EXPECT_FALSE(LevelFragWalls::s_wallObjects[0]->activeSelf());
    EXPECT_TRUE(LevelFragWalls::s_wallObjects[1]->activeSelf());
    // The first wall is done, so the same question is now answered for the wall at 80.5.
    EXPECT_TRUE(walls.IsCrossingNextWall(engine::Vector3(2.5f, 80.4f, 0.0f)));
    TileExternals::GameStarted = [] { return true; };
    std::vector<std::string> tweened;
    // Records which line was tweened and the direction it played, a plus for forward.
    LevelFragWalls::ScaleTween = [&tweened](engine::Transform* line, bool play) {
        tweened.push_back(line->gameObject()->name + (play ? "+" : "-"));
    };
    walls.PlayApproachEffect();  // the next wall's lines play forward
    EXPECT_EQ(tweened, std::vector<std::string>({"line (1)+", "line (2)+"}));
    walls.OnWallPassed();
    EXPECT_EQ(events.counts[72], 2);
    // The run has started by now, so this wall sounds where the first stayed silent.
    EXPECT_EQ(part(1, "sound")->GetComponent<engine::AudioSource>()->playCount(), 1);
    LevelFragWalls::ScaleTween = nullptr;
    EXPECT_FALSE(walls.IsCrossingNextWall(engine::Vector3(2.5f, 80.4f, 0.0f)));  // the last stays passed
    LevelFragWalls::HidePassedWalls();
    EXPECT_FALSE(LevelFragWalls::s_wallObjects[0]->activeSelf());
    tweened.clear();
    LevelFragWalls::ScaleTween = [&tweened](engine::Transform* line, bool play) {
        tweened.push_back(line->gameObject()->name + (play ? "+" : "-"));
    };
    walls.PlayApproachEffect();  // the index stays on the last wall
    LevelFragWalls::ScaleTween = nullptr;
    EXPECT_EQ(tweened, std::vector<std::string>({"line (1)+", "line (2)+"}));
    EXPECT_TRUE(Logged("ReachBefore"));
    LevelFragWalls::Clear();
    EXPECT_TRUE(LevelFragWalls::s_wallObjects.empty());
}

// ---- riser batch ----

TEST_F(TrackObjectsTest, RiserBatchKeepsTheFirstValueForOneFrame) {
    BatchAnimator& batch = BatchAnimator::Instance();
    EXPECT_EQ(&batch, &BatchAnimator::Instance());
    // Asked before anything was batched, the store answers as for any riser not batched.
    EXPECT_THROW(batch.GetBatchedRiser(3, 4), engine::KeyNotFoundException);
    EXPECT_FALSE(batch.RiserBatched(3, 4));
    batch.BatchRiser(3, 4, 1.0f, 2.0f, 3.0f, true);
    // The second value for the same tile goes through the other overload. It is refused with a log
    // entry, and the first value of 1 stays.
    batch.BatchRiser(3, 4, floatTriBool(9.0f, false));
    EXPECT_EQ(log.CountContaining(
                  "Error BRS_RAE - attempt to redundantly batch already existing riser anim values for tile index: 3, 4"),
              1);
    EXPECT_TRUE(batch.RiserBatched(3, 4));
    EXPECT_FLOAT_EQ(batch.GetBatchedRiser(3, 4).i, 1.0f);
    // The order of the two indices is part of the key, so (4, 3) is a different tile from (3, 4).
    EXPECT_THROW(batch.GetBatchedRiser(4, 3), engine::KeyNotFoundException);
    // One engine step ends the frame and empties the store without a call from here.
    engine::Engine::Step(0.02f);
    EXPECT_FALSE(batch.RiserBatched(3, 4));
    EXPECT_THROW(batch.GetBatchedRiser(3, 4), engine::KeyNotFoundException);
    // The same key is accepted again after the frame, so the count of errors stays at the one from
    // before.
    batch.BatchRiser(3, 4, floatTriBool(9.0f, false));
    EXPECT_EQ(log.CountContaining("Error BRS_RAE"), 1);
}

}  // namespace
}  // namespace game
