/*
 * Drives the tile animation routines one step at a time and checks the transforms, flags, sounds
 * and log lines they leave behind. A test builds a tile, queues it with the animator to get a row
 * index, places the ball and calls the routine on that row, so the result depends on d, the tile's
 * row minus the ball's forward position. Tables of cases sit on both sides of the distances where
 * a routine changes behaviour. The animator, the hooks and the engine clock are shared static
 * state, which is why table loops reset the animator before building the next tile.
 */
#include <gtest/gtest.h>

#include "engine/scene/AudioSource.h"

#include <cmath>
#include <string>
#include <vector>

#include "../tiles/TrackTileFixture.h"
#include "engine/scene/GameObject.h"
#include "level/animation/JumpRoutines.h"
#include "level/animation/MoverRoutines.h"
#include "level/animation/PickupRoutines.h"
#include "level/animation/RiserRoutines.h"
#include "level/tiles/CrownBoxManager.h"

namespace game {
namespace {

class TrackRoutinesTest : public TrackTileFixture {
protected:
    void TearDown() override {
        // The star test installs a hook that captures its loop variable by reference. Clearing it
        // here keeps a later test from calling into a variable that is gone.
        CrownBoxManager::LevelKindOf = nullptr;
        TrackTileFixture::TearDown();
    }

    // Queues the tile and answers its row's index.
    int32_t Queue(Tile& tile, TileAnimType type, Direction direction = Direction::Null,
                  std::optional<float> value = std::nullopt) {
        // Add hands back nothing used here, so the row is found by segment and row number alone,
        // without the column. Two tiles on the same row would give the same index and differ only
        // by entry, and callers that leave the entry at 0 rely on their tile being the first one
        // queued there.
        TileAnimator::Add(tile.Index, type, mathutils::Tri(false), direction, value);
        for (int32_t r = 0; r < TileAnimator::RowCount(); ++r) {
            AnimatedRow& row = TileAnimator::GetRow(r);
            if (row.HasEntries() && row.Segment == tile.Index.x && row.Row == tile.Index.y) {
                return r;
            }
        }
        // Does not stop the test: the caller goes on with index 0, so the checks after this
        // failure may be about another row.
        ADD_FAILURE() << "not queued";
        return 0;
    }

    // One step of `routine` with the ball at forward position y.
    template <class F>
    void Step(F routine, int32_t row, Tile& tile, float ballY, int32_t entry = 0) {
        // The ball is placed before the routine runs because the routines work from its position.
        // EndFrame comes next, so that each call counts as a new frame for the row.
        BallAt(ballY);
        TileAnimator::GetRow(row).EndFrame();
        routine(row, entry, tile, AnimArgs{});
    }

    // A finished entry is only marked, not erased, so it can still be read straight after the step
    // that ended it.
    bool Removing(int32_t row, int32_t entry = 0) { return TileAnimator::GetRow(row).GetEntry(entry).pendingRemoval; }

    Tile* WithGeo(mathutils::IntTrio index) {
        Tile* tile = NewTile(index);
        tile->m_GeoTransform = Child(tile->RootTransform.Get(), "geo");
        return tile;
    }
};

// ---- risers ----

TEST_F(TrackRoutinesTest, RiserPartsRiseInTurnAndFinishBelowTheWindow) {
    // With p = (5.65 - d) / 3 a part's height is (p - start) / (1 - start) of the full height,
    // held between 0 and full. At d = 4.15 p is 0.5: part 0 starts at 0.775 and is still down,
    // part 1 is at 0.275 / 0.775 * 0.625, about 0.222, and part 2 is at 0.3125. At 2.65 p is
    // exactly 1 and the entry stays; it ends just past that.
    struct Case {
        float d;
        int theme;
        std::vector<float> heights;  // parts 0, 1, 2
        bool finished;
    };
    // The full height while rising. On finishing, themes 52 and 53 put the parts at 1.0 instead,
    // which the last two cases pin.
    const float h = 0.625f;
    // p = (5.65 - d) / 3; starts 0.775, 0.225, 0 for three parts.
    const std::vector<Case> cases = {
        {15.01f, 0, {-1.0f, -1.0f, -1.0f}, false},  // untouched (parts keep their marker height)
        {15.0f, 0, {0.0f, 0.0f, 0.0f}, false},
        {5.65f, 0, {0.0f, 0.0f, 0.0f}, false},
        {4.15f, 0, {0.0f, (0.5f - 0.225f) / 0.775f * h, 0.5f * h}, false},
        {2.65f, 0, {h, h, h}, false},
        {2.64f, 0, {h, h, h}, true},
        {2.64f, 52, {1.0f, 1.0f, 1.0f}, true},
        {2.64f, 53, {1.0f, 1.0f, 1.0f}, true},
    };
    for (const Case& c : cases) {
        // The cases reuse the same segment and row, and Queue matches on those alone, so rows of
        // the previous case must be gone before the next tile is queued.
        TileAnimator::ResetForTests();
        theme = c.theme;
        Tile* tile = NewTile(mathutils::IntTrio(0, 10, 2));
        tile->HasAudio = true;
        tile->AudioPlayer = tile->gameObject()->AddComponent<engine::AudioSource>();
        auto* sw = new CountingSwitch(3);
        // The tile takes ownership of the switch; the raw pointer is kept only to read its counter
        // while the tile still holds it.
        tile->tileAdditionSwitch.reset(sw);
        tile->IsAdditionSwitchable = true;
        tile->AnimPartTransforms.clear();
        for (int i = 0; i < 3; ++i) {
            engine::Transform* part = Child(tile->RootTransform.Get(), "part" + std::to_string(i));
            // A height the routine never sets, which tells a part left alone (d = 15.01) from one
            // placed at 0 (d = 15).
            part->SetLocalPosition(engine::Vector3(0.0f, -1.0f, 0.0f));
            tile->AnimPartTransforms.emplace_back(part);
        }
        int32_t row = Queue(*tile, TileAnimType::Riser);
        Step(RiserRoutines::AnimateRiser, row, *tile, 10.0f - c.d);
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(tile->AnimPartTransforms[static_cast<size_t>(i)]->localPosition().y, c.heights[static_cast<size_t>(i)],
                        1e-4f)
                << "d " << c.d << " part " << i;
        }
        EXPECT_EQ(Removing(row), c.finished) << c.d;
        // The addition is switched on and the sound played in the finishing step and not before,
        // so both counts follow the finished flag.
        EXPECT_EQ(sw->nexts, c.finished ? 1 : 0) << c.d;
        EXPECT_EQ(tile->AudioPlayer->playCount(), c.finished ? 1 : 0) << c.d;
    }
}

TEST_F(TrackRoutinesTest, RiserStartsGiveEveryPartASpanOrFullHeight) {
    // Each further part moves the start of part 0 later by 0.225, from 0.325 with one part to
    // 0.775 with three. A fourth brings it to 1.0, which leaves no span to divide by.
    EXPECT_NEAR(RiserRoutines::RiseStart(0, 3), 0.775f, 1e-5f);
    EXPECT_NEAR(RiserRoutines::RiseStart(0, 2), 0.55f, 1e-5f);
    EXPECT_NEAR(RiserRoutines::RiseStart(0, 1), 0.325f, 1e-5f);
    // Four parts: part 0 starts at the end of the rise; it stands at full height, never NaN.
    Tile* tile = NewTile(mathutils::IntTrio(0, 10, 2));
    for (int i = 0; i < 4; ++i) {
        tile->AnimPartTransforms.emplace_back(Child(tile->RootTransform.Get(), "part"));
    }
    int32_t row = Queue(*tile, TileAnimType::Riser);
    // d = 5 gives p = 0.65 / 3, about 0.22, long before the start of part 0. It is expected at
    // full height all the same, because a part with an empty span does not wait for its turn.
    Step(RiserRoutines::AnimateRiser, row, *tile, 10.0f - 5.0f);
    float y0 = tile->AnimPartTransforms[0]->localPosition().y;
    EXPECT_FALSE(std::isnan(y0));
    EXPECT_NEAR(y0, 0.625f, 1e-5f);
}

// ---- sliders ----

TEST_F(TrackRoutinesTest, SlidersSweepOnTheWaveOfTheirColumn) {
    struct Case {
        int32_t column;
        Direction direction;
        float d;
        float phaseShift;
        float x;
    };
    // The sweep runs across the track around x = 2.5 and reaches 0.5 at t = 0.25 and 4.5 at t =
    // 0.75. One full turn of t is one sweep there and back.
    auto wave = [](float t) { return 2.5f - 2.0f * std::sin(6.2831855f * t); };
    // t is d / 20, plus 0.1 for each column left of column 2 or minus 0.1 for each one right of
    // it, plus the phase shift. Column 3 at d = 2 with a shift of 0.0125 gives 0.1 - 0.1 + 0.0125.
    // Left in column 0 gives 1.2, the same place as 0.2 without a direction, so at d = 0 the two
    // agree although their t runs opposite ways as d changes.
    const std::vector<Case> cases = {
        {2, Direction::Null, 0.0f, 0.0f, 2.5f},
        {2, Direction::Null, 5.0f, 0.0f, wave(0.25f)},
        {0, Direction::Null, 0.0f, 0.0f, wave(0.2f)},
        {4, Direction::Null, 0.0f, 0.0f, wave(-0.2f)},
        {0, Direction::Left, 0.0f, 0.0f, wave(1.0f + 0.2f)},  // as column 4, t -> 1 - t
        {3, Direction::Null, 2.0f, 0.0125f, wave(0.1f - 0.1f + 0.0125f)},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = NewTile(mathutils::IntTrio(0, 10, c.column));
        tile->SliderTransform = Child(tile->RootTransform.Get(), "geo");
        int32_t row = Queue(*tile, TileAnimType::Slider, c.direction);
        // Done by hand instead of through Step, because SlideTile takes a spin flag and a phase
        // shift where Step passes AnimArgs.
        BallAt(10.0f - c.d);
        TileAnimator::GetRow(row).EndFrame();
        RiserRoutines::SlideTile(row, 0, *tile, false, c.phaseShift);
        EXPECT_NEAR(tile->SliderTransform->position().x, c.x, 1e-4f) << c.column << " d " << c.d;
    }
}

TEST_F(TrackRoutinesTest, SliderFaultsAreLoggedAndTheInvalidOneRemoved) {
    Tile* outside = NewTile(mathutils::IntTrio(0, 10, 7));  // a column no grid has
    outside->SliderTransform = Child(outside->RootTransform.Get(), "geo");
    int32_t row = Queue(*outside, TileAnimType::Slider);
    // A column outside the grid has no phase of its own. Both messages are expected from this
    // single step, and the entry is marked for removal so that the fault is not repeated frame
    // after frame.
    Step(RiserRoutines::StepSlider, row, *outside, 10.0f);
    EXPECT_TRUE(Logged("TLAN: ERROR: Received unexpected tileIndex of 7 for animated row number 0 10"));
    EXPECT_TRUE(Logged("TLAN: ERROR: Invalid slider tile 0, 10, 7 (0, 0)"));
    EXPECT_TRUE(Removing(row));
    EXPECT_FLOAT_EQ(TileAnimator::GetRow(row).GetValue(0), 0.0f);  // the offset is kept

    Tile* spinner = NewTile(mathutils::IntTrio(0, 11, 2));
    spinner->SliderTransform = Child(spinner->RootTransform.Get(), "geo");
    spinner->AltAnimTransform = Child(spinner->RootTransform.Get(), "alt");
    int32_t row2 = Queue(*spinner, TileAnimType::Slider);
    BallAt(11.0f - 5.0f);
    // With the spin flag set the alternative transform turns along with the slide: 5 rows, a
    // quarter of the sweep, stand for half a turn.
    RiserRoutines::SlideTile(row2, 0, *spinner, true, 0.0f);
    EXPECT_NEAR(spinner->AltAnimTransform->localEulerAngles().z, 180.0f, 1e-3f);
}

// ---- jumps ----

TEST_F(TrackRoutinesTest, JumpPadLiftsAfterTheBallAndEndsTwoRowsOn) {
    // Height is negative z, so the lift shows as -0.5 one row after the ball has passed and is
    // back at 0 after two. The entry survives d = -2 exactly and ends beyond it. A second floor
    // tile makes the same move from a base of -6, giving -6.5 at the top.
    struct Case {
        float d;
        bool secondFloor;
        float z;
        bool ended;
    };
    const std::vector<Case> cases = {
        {3.0f, false, 0.0f, false},  {0.0f, false, 0.0f, false},  {-1.0f, false, -0.5f, false},
        {-2.0f, false, 0.0f, false}, {-2.01f, false, 0.0f, true}, {-1.0f, true, -6.5f, false},
        {3.0f, true, -6.0f, false},  {-9.0f, false, 0.0f, true},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = WithGeo(mathutils::IntTrio(0, 10, 1));
        tile->IsSecondFloor = c.secondFloor;
        // Starting at 3 shows that the routine writes the height outright, also when it is only
        // resting or has just ended.
        tile->m_GeoTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 3.0f));
        int32_t row = Queue(*tile, TileAnimType::Jump);
        Step(JumpRoutines::AnimateJump, row, *tile, 10.0f - c.d);
        EXPECT_NEAR(tile->m_GeoTransform->localPosition().z, c.z, 1e-5f) << c.d;
        EXPECT_EQ(Removing(row), c.ended) << c.d;
    }
}

TEST_F(TrackRoutinesTest, MoveJumpSwingsOneUnitAsideEveryEightRows) {
    // The swing is 0 at d = 16, 8 and 0 and a full unit at 12, 4 and -4, with 2 rows giving half a
    // unit. Left goes toward positive x and Right toward negative x. Beyond 16 rows the marker
    // value 9 has to survive.
    struct Case {
        float d;
        bool left;
        float x;
    };
    const std::vector<Case> cases = {
        {16.01f, true, 9.0f}, {16.0f, true, 0.0f}, {12.0f, true, 1.0f},  {8.0f, true, 0.0f},
        {4.0f, true, 1.0f},   {0.0f, true, 0.0f},  {4.0f, false, -1.0f}, {2.0f, true, 0.5f},
        {-4.0f, true, 1.0f},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = WithGeo(mathutils::IntTrio(0, 20, 1));
        tile->m_GeoTransform->SetLocalPosition(engine::Vector3(9.0f, 0.0f, 0.0f));
        int32_t row = Queue(*tile, c.left ? TileAnimType::MoveJumpLeft : TileAnimType::MoveJumpRight);
        Step(c.left ? JumpRoutines::AnimateMoveJumpLeft : JumpRoutines::AnimateMoveJumpRight, row, *tile, 20.0f - c.d);
        EXPECT_NEAR(tile->m_GeoTransform->localPosition().x, c.x, 1e-5f) << c.d;
        // This routine does not end its own entry, not even when the ball is 4 rows past the tile.
        EXPECT_FALSE(Removing(row));
    }
}

// ---- pickups and stars ----

TEST_F(TrackRoutinesTest, StarsShowSpinAndHideByDistance) {
    // The star is visible for d strictly between -5 and 15, so both limits themselves count as
    // hidden. On a crown level it is shown but does not spin.
    struct Case {
        float d;
        bool crownLevel;
        bool shown;
        bool spun;
    };
    const std::vector<Case> cases = {
        {15.0f, false, false, false}, {14.9f, false, true, true}, {-4.9f, false, true, true},
        {-5.0f, false, false, false}, {-5.01f, false, false, false}, {3.0f, true, true, false},
    };
    engine::Engine::Step(0.1f);  // a frame time to spin by
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        // Replaced in each case, since it refers to that case's own entry in the table.
        CrownBoxManager::LevelKindOf = [&c](int32_t) { return c.crownLevel ? 2 : 0; };
        Tile* tile = NewTile(mathutils::IntTrio(0, 20, 1));
        tile->m_AdditionTransform = Child(tile->RootTransform.Get(), "addition");
        // Starts hidden, so that a visible star proves the routine switched it on.
        tile->m_AdditionTransform->gameObject()->SetActive(false);
        tile->PickupTransform = Child(tile->m_AdditionTransform.Get(), "pickup");
        int32_t row = Queue(*tile, TileAnimType::Star);
        engine::Quaternion before = tile->PickupTransform->localRotation();
        Step(PickupRoutines::AnimateStar, row, *tile, 20.0f - c.d);
        EXPECT_EQ(tile->m_AdditionTransform->gameObject()->activeSelf(), c.shown) << c.d;
        bool spun = engine::Quaternion::Angle(before, tile->PickupTransform->localRotation()) > 0.0f;
        EXPECT_EQ(spun, c.spun) << c.d;
    }
}

TEST_F(TrackRoutinesTest, StarJumpSliderSwingsAtAnyDistance) {
    // No addition or pickup is given to this tile, so the swing must work without them. The
    // positions match the left move jump: 12 rows ahead and 4 rows behind both give a full unit.
    Tile* tile = WithGeo(mathutils::IntTrio(0, 20, 1));
    tile->IsStarJumpSlider = true;
    tile->direction = Direction::Left;
    int32_t row = Queue(*tile, TileAnimType::Star);
    Step(PickupRoutines::AnimateStar, row, *tile, 20.0f - 12.0f);
    EXPECT_NEAR(tile->m_GeoTransform->localPosition().x, 1.0f, 1e-5f);
    Step(PickupRoutines::AnimateStar, row, *tile, 20.0f + 4.0f);
    EXPECT_NEAR(tile->m_GeoTransform->localPosition().x, 1.0f, 1e-5f);
}

TEST_F(TrackRoutinesTest, CollectedPickupFliesIntoTheBallAndIsScoredThere) {
    engine::Engine::Step(0.1f);
    int scored = 0;
    TileExternals::ApplyScoreFor = [&scored](TilePickupType, int32_t) { scored += 1; };
    Tile* tile = NewTile(mathutils::IntTrio(0, 20, 2));
    tile->m_AdditionTransform = Child(tile->RootTransform.Get(), "addition");
    tile->PickupTransform = Child(tile->m_AdditionTransform.Get(), "pickup");
    tile->PickupTransform->SetPosition(engine::Vector3(2.5f, 20.5f, 0.0f));
    int32_t row = Queue(*tile, TileAnimType::PickupCollect);
    ball.position = engine::Vector3(2.5f, 18.0f, -0.5f);
    // The flight is measured to a point at z = 0 and not to the ball's own z of -0.5. The pickup
    // starts 2.5 away, so one step should leave 2.25.
    float before = engine::Vector3::Distance(tile->PickupTransform->position(), engine::Vector3(2.5f, 18.0f, 0.0f));
    Step(PickupRoutines::AnimateCollect, row, *tile, 18.0f);
    float after = engine::Vector3::Distance(tile->PickupTransform->position(), engine::Vector3(2.5f, 18.0f, 0.0f));
    EXPECT_NEAR(after, before * 0.9f, 1e-3f);  // at the row's centre a tenth of the way
    EXPECT_EQ(scored, 0);
    // Now 0.2 from the target, close enough to count as caught: the step scores and marks the
    // entry instead of moving the pickup closer.
    tile->PickupTransform->SetPosition(engine::Vector3(2.5f, 18.2f, 0.0f));
    Step(PickupRoutines::AnimateCollect, row, *tile, 18.0f);
    EXPECT_EQ(scored, 1);
    EXPECT_TRUE(Removing(row));
    EXPECT_NEAR(tile->PickupTransform->position().y, 18.2f, 1e-5f);  // scored without moving

    // A tile without a pickup logs a message and stays queued. The collect and spin routines have
    // different texts, so the same row can serve for both.
    Tile* empty = NewTile(mathutils::IntTrio(0, 21, 2));
    int32_t row2 = Queue(*empty, TileAnimType::PickupCollect);
    Step(PickupRoutines::AnimateCollect, row2, *empty, 18.0f);
    EXPECT_TRUE(Logged("TLAN: DEBUG: Unable to find Pickup to collect on tile"));
    EXPECT_FALSE(Removing(row2));
    Step(PickupRoutines::AnimatePickup, row2, *empty, 18.0f);
    EXPECT_TRUE(Logged("TLAN: DEBUG: Unable to find Pickup to spin on tile"));
}

// ---- movers and fallers ----

TEST_F(TrackRoutinesTest, MoverSlidesOneCellAndFinishesAfterOneRow) {
    // s is how far the ball is past the trigger position 10, which is queued as the entry's value.
    // The full cell is already reached at s = 0.5, while the entry ends only once s exceeds 1.
    // TopRight is not one of the four straight directions and gives no offset.
    struct Case {
        float s;
        Direction direction;
        bool secondFloor;
        engine::Vector3 offset;
        bool finished;
    };
    const std::vector<Case> cases = {
        {0.5f, Direction::Top, false, {0.0f, 1.0f, 0.0f}, false},
        {0.5f, Direction::Right, false, {1.0f, 0.0f, 0.0f}, false},
        {0.5f, Direction::Bottom, false, {0.0f, -1.0f, 0.0f}, false},
        {0.5f, Direction::Left, false, {-1.0f, 0.0f, 0.0f}, false},
        {0.5f, Direction::TopRight, false, {0.0f, 0.0f, 0.0f}, false},
        {1.0f, Direction::Right, false, {1.0f, 0.0f, 0.0f}, false},
        {1.01f, Direction::Right, false, {1.0f, 0.0f, 0.0f}, true},
        {0.5f, Direction::Right, true, {1.0f, 0.0f, -6.0f}, false},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = WithGeo(mathutils::IntTrio(0, 10, 2));
        tile->IsIsolated = true;
        tile->IsSecondFloor = c.secondFloor;
        tile->HasAudio = true;
        tile->AudioPlayer = tile->gameObject()->AddComponent<engine::AudioSource>();
        int32_t row = Queue(*tile, TileAnimType::Mover, c.direction, 10.0f);
        Step(MoverRoutines::AnimateMover, row, *tile, 10.0f + c.s);
        EXPECT_EQ(tile->AudioPlayer->playCount(), 1) << c.s;  // its sound, on the first step only
        // The tile at row 10 and column 2 rests at x = 2, y = 10, and the second floor adds -6 in
        // z through the offset.
        engine::Vector3 expected = engine::Vector3(2.0f, 10.0f, 0.0f) + c.offset;
        engine::Vector3 at = tile->m_GeoTransform->position();
        EXPECT_NEAR(at.x, expected.x, 1e-4f) << c.s;
        EXPECT_NEAR(at.y, expected.y, 1e-4f) << c.s;
        EXPECT_NEAR(at.z, expected.z, 1e-4f) << c.s;
        EXPECT_EQ(Removing(row), c.finished) << c.s;
        // The tile counts as airborne only from the finishing step on, not while it is sliding.
        EXPECT_EQ(tile->IsAirbourne, c.finished) << c.s;
    }
}

TEST_F(TrackRoutinesTest, MoverWaitsForTheBallSilently) {
    Tile* tile = WithGeo(mathutils::IntTrio(0, 10, 2));
    tile->m_GeoTransform->SetLocalPosition(engine::Vector3(0.3f, 0.0f, 0.0f));
    tile->HasAudio = true;
    tile->AudioPlayer = tile->gameObject()->AddComponent<engine::AudioSource>();
    int32_t row = Queue(*tile, TileAnimType::Mover, Direction::Right, 10.0f);
    // At 9.9 the ball is still short of the trigger. The step must leave the first-step mark
    // unused, or the sound would be missing once the slide begins.
    Step(MoverRoutines::AnimateMover, row, *tile, 9.9f);
    EXPECT_EQ(tile->AudioPlayer->playCount(), 0);
    EXPECT_NEAR(tile->m_GeoTransform->localPosition().x, 0.3f, 1e-5f);
    EXPECT_TRUE(TileAnimator::GetRow(row).IsFirstStep(0));  // the first step has not happened
}

TEST_F(TrackRoutinesTest, FallerShakesThenDropsAndTilts) {
    struct Case {
        float s;
        float angle;
        float z;
        bool fallen;
        bool ended;
    };
    // The shake fills the first half row and the fall the next four, eased by 1 - cos. At s = 1
    // the fall is 0.5 / 4 = 0.125 done, which gives z of about 0.19 and a tilt of about 2.2
    // degrees. The extra half degree is present during the fall and dropped at the end, where the
    // tilt settles on exactly 90.
    const std::vector<Case> cases = {
        {-0.1f, 7.0f, 7.0f, false, false},  // untouched
        {0.5f, 0.0f, 0.0f, false, false},   // w = 0 at the end of the shake
        {0.25f, 0.0f, 0.0f, false, false},  // sin(2 pi) = 0 at half the shake
        {1.0f, 90.0f * (1.0f - std::cos(1.5707964f * 0.125f)) + 0.5f, 10.0f * (1.0f - std::cos(1.5707964f * 0.125f)),
         true, false},
        {4.5f, 90.5f, 10.0f, true, false},
        {4.51f, 90.0f, 10.0f, true, true},
    };
    for (const Case& c : cases) {
        TileAnimator::ResetForTests();
        Tile* tile = WithGeo(mathutils::IntTrio(0, 10, 2));
        tile->IsIsolated = true;
        // Markers of 7 for tilt and height, which only the case before the trigger may keep.
        tile->RootTransform->SetLocalEulerAngles(engine::Vector3(7.0f, 0.0f, 0.0f));
        tile->m_GeoTransform->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 7.0f));
        int32_t row = Queue(*tile, TileAnimType::Faller, Direction::Null, 10.0f);
        Step(MoverRoutines::AnimateFaller, row, *tile, 10.0f + c.s);
        engine::Quaternion expected = engine::Quaternion::Euler(engine::Vector3(c.angle, 0.0f, 0.0f));
        // Compared as rotations, since Euler angles at and beyond a pitch of 90 degrees have more
        // than one form. The limit of 0.05 is still fine enough to tell 90.5 from 90.
        EXPECT_LT(engine::Quaternion::Angle(tile->RootTransform->localRotation(), expected), 0.05f) << c.s;
        EXPECT_NEAR(tile->m_GeoTransform->localPosition().z, c.z, 1e-3f) << c.s;
        EXPECT_EQ(tile->IsFallen, c.fallen) << c.s;
        EXPECT_EQ(Removing(row), c.ended) << c.s;
    }
}

// The frame step reaches these routines through the dispatch table.
TEST_F(TrackRoutinesTest, FrameStepRunsTheBuiltRoutines) {
    Tile* riser = NewTile(mathutils::IntTrio(0, 10, 2));
    riser->animType = TileAnimType::Riser;
    riser->AnimPartTransforms.emplace_back(Child(riser->RootTransform.Get(), "part0"));
    Tile* pad = WithGeo(mathutils::IntTrio(0, 12, 1));
    Tile* slider = NewTile(mathutils::IntTrio(0, 14, 2));
    slider->SliderTransform = Child(slider->RootTransform.Get(), "geo");
    TileAnimator::Add(riser->Index, TileAnimType::Riser);
    TileAnimator::Add(pad->Index, TileAnimType::Jump);
    TileAnimator::Add(slider->Index, TileAnimType::RiserSlider);
    // Seen from 9 the three tiles are 1, 3 and 5 rows ahead: the riser is past its end, the pad is
    // waiting and the slider is on its way. The riser slider type adds a phase of 0.0125 to its
    // quarter sweep.
    BallAt(14.0f - 5.0f);  // the slider row 5 rows ahead: a quarter sweep
    TileAnimator::UpdateAnimation();
    EXPECT_NEAR(riser->AnimPartTransforms[0]->localPosition().y, 0.625f, 1e-5f);  // 1 row ahead: risen
    EXPECT_NEAR(slider->SliderTransform->position().x, 2.5f - 2.0f * std::sin(6.2831855f * (0.25f + 0.0125f)), 1e-4f);
    // The pad is now 3 rows behind, more than the 2 it needs to end, while the slider is only 1
    // behind and has no reason to stop.
    BallAt(15.0f);
    TileAnimator::UpdateAnimation();
    EXPECT_EQ(TileAnimator::ActiveRowCount(), 1);  // the riser and the pad have ended; the slider slides on
}

}  // namespace
}  // namespace game
