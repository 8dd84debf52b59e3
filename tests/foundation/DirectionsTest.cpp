/*
 * Checks the arithmetic on the eight compass-like directions: turning, mirroring, corner tests,
 * texts, and conversion to and from numbers and x/y offsets. The numbers run clockwise and y
 * points up. Single tests cover wrapping, Null and logged errors, and a table then runs each
 * direction through the whole set of conversions. Integer offsets read positive x as right,
 * whereas float offsets read it as left, so the two kinds must not be mixed.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/scene/Debug.h"
#include "foundation/Directions.h"
#include "foundation/GameLog.h"

namespace {
using game::Direction;
using game::Directions;

TEST(DirectionsTest, TurningWrapsOverTheEightDirections) {
    EXPECT_EQ(Direction::Top, Directions::GetClockwise(Direction::TopLeft));
    EXPECT_EQ(Direction::TopLeft, Directions::GetCounterClockwise(Direction::Top));
    // Right is 2, and 2 + 10 = 12 wraps to 4, which is Bottom.
    EXPECT_EQ(Direction::Bottom, Directions::GetClockwise(Direction::Right, 10));
    EXPECT_EQ(Direction::TopLeft, Directions::GetFlipped(Direction::BottomRight));
    // Null turns as if it were Top: one step gives TopRight and a half turn gives Bottom.
    EXPECT_EQ(Direction::TopRight, Directions::GetClockwise(Direction::Null));
    EXPECT_EQ(Direction::Bottom, Directions::GetFlipped(Direction::Null));
    EXPECT_EQ(Direction::TopRight, Directions::ToDirection(9));
    EXPECT_EQ(Direction::TopLeft, Directions::ToDirection(-1));
}

TEST(DirectionsTest, OffsetsAndCorners) {
    // Offsets wrap the number first, so 10 is read as 2, Right. The corner test below does not
    // wrap: 9 is no corner, although ToDirection(9) is the corner TopRight.
    EXPECT_EQ(game::mathutils::IntPair(1, 0), Directions::ToOffset(10));
    EXPECT_FALSE(Directions::IsCorner(9));
    EXPECT_TRUE(Directions::IsCorner(Direction::BottomLeft));
    int32_t x = 3;
    int32_t y = 5;
    // This form adds the offset to the coordinates passed in instead of overwriting them: x goes
    // from 3 to 3 - 1 = 2.
    Directions::ToOffset(Direction::Left, x, y);
    EXPECT_EQ(2, x);
    EXPECT_EQ(5, y);
}

TEST(DirectionsTest, FromOffsetsIntFormsReadPositiveXAsRightFloatFormsAsLeft) {
    // Just the signs count, so 3 and -7 give a plain diagonal.
    EXPECT_EQ(Direction::BottomRight, Directions::ToDirection(3, -7));
    EXPECT_EQ(Direction::Null, Directions::ToDirection(0, 0));
    EXPECT_EQ(Direction::Left, Directions::ToDirection(1.0f, 0.0f));
    // A float this close to zero is treated as zero, so tiny rounding residue yields no direction.
    EXPECT_EQ(Direction::Null, Directions::ToDirection(0.0f, 0.0000001f));
    EXPECT_EQ(Direction::TopRight, Directions::ToDirection(engine::Vector2(-2.0f, 1.0f)));
}

TEST(DirectionsTest, FlipsAndDescriptionsLogUnhandledValues) {
    engine::LogCapture capture;
    game::GameLog::m_enabled = true;
    EXPECT_EQ(Direction::TopLeft, Directions::GetFlippedX(Direction::TopRight));
    EXPECT_EQ(Direction::BottomLeft, Directions::GetFlippedY(Direction::TopLeft));
    // Null has no mirror image or offset. The calls log an error and return a neutral result, Null
    // or (0, 0), instead of failing.
    EXPECT_EQ(Direction::Null, Directions::GetFlippedHorizontal(Direction::Null));
    EXPECT_EQ(Direction::Null, Directions::GetFlippedVertical(Direction::Null));
    EXPECT_EQ(game::mathutils::IntPair(0, 0), Directions::ToOffset(Direction::Null));
    EXPECT_EQ("Same", Directions::ToDescription(Direction::Null));
    EXPECT_EQ("Upper Right", Directions::ToDescription(1, 1));
    EXPECT_EQ("Error", Directions::ToDescription(static_cast<Direction>(9)));
    // The switch is static and would stay on for later tests. EXPECT macros do not leave the test
    // on failure, so this line is reached even when a check above fails.
    game::GameLog::m_enabled = false;
    EXPECT_TRUE(capture.Contains(
        "DRTS: ERROR: Recieved unhandled Direction 'Null' in GetFlippedHorizontal's case statement"));
    EXPECT_TRUE(capture.Contains(
        "DRTS: ERROR: Recieved unhandled Direction 'Null' in ToOffset()'s case statement. Recheck logic"));
    EXPECT_TRUE(
        capture.Contains("DRTS: ERROR: Recieved unhandled Direction 'Null' in GetFlippedVertical's case "
                         "statement. Recheck logic"));
    EXPECT_TRUE(
        capture.Contains("DIRC: ERROR: recieved unhandled Direction input of '9' for ToDescription()'s case "
                         "statement.  Check logic"));
    // The four errors come from the two flips of Null, the offset of Null and the description of
    // 9. Describing Null as "Same" is a regular case and adds no entry.
    EXPECT_EQ(4u, capture.Entries().size());
}

// One row per direction: its offset, turns, mirrors, corner test and text, and the way back from
// its offset (the float forms read the mirrored x).
TEST(DirectionsTest, EveryDirectionRow) {
    using D = Direction;
    struct Row {
        D direction;
        int32_t x, y;
        // The horizontal mirror swaps left and right, so Top stays Top; the vertical one swaps top
        // and bottom, so Right stays Right.
        D clockwise, counter, horizontal, vertical;
        bool corner;
        const char* text;
    };
    const Row rows[] = {
        {D::Top, 0, 1, D::TopRight, D::TopLeft, D::Top, D::Bottom, false, "Upper"},
        {D::TopRight, 1, 1, D::Right, D::Top, D::TopLeft, D::BottomRight, true, "Upper Right"},
        {D::Right, 1, 0, D::BottomRight, D::TopRight, D::Left, D::Right, false, "Right"},
        {D::BottomRight, 1, -1, D::Bottom, D::Right, D::BottomLeft, D::TopRight, true, "Lower Right"},
        {D::Bottom, 0, -1, D::BottomLeft, D::BottomRight, D::Bottom, D::Top, false, "Lower"},
        {D::BottomLeft, -1, -1, D::Left, D::Bottom, D::BottomRight, D::TopLeft, true, "Lower Left"},
        {D::Left, -1, 0, D::TopLeft, D::BottomLeft, D::Right, D::Left, false, "Left"},
        {D::TopLeft, -1, 1, D::Top, D::Left, D::TopRight, D::BottomLeft, true, "Upper Left"},
    };
    for (const Row& r : rows) {
        const int32_t value = static_cast<int32_t>(r.direction);
        // Names the row in any failure message from this pass of the loop.
        SCOPED_TRACE(r.text);
        EXPECT_EQ(value, Directions::ToInt(r.direction));
        EXPECT_EQ(static_cast<float>(value), Directions::ToFloat(r.direction));
        // The number doubles as the index into AllDirections, so reordering either one breaks this
        // check.
        EXPECT_EQ(r.direction, Directions::AllDirections[value]);
        EXPECT_EQ(r.direction, Directions::ToDirection(value + 8));
        EXPECT_EQ(game::mathutils::IntPair(r.x, r.y), Directions::ToOffset(r.direction));
        // Subtracting a full turn makes the number negative, which a bare % 8 in C++ would leave
        // negative; the result must still match.
        EXPECT_EQ(game::mathutils::IntPair(r.x, r.y), Directions::ToOffset(value - 8));
        int32_t x = 10;
        int32_t y = 20;
        Directions::ToOffset(value + 16, x, y);
        EXPECT_EQ(10 + r.x, x);
        EXPECT_EQ(20 + r.y, y);
        EXPECT_EQ(r.clockwise, Directions::GetClockwise(r.direction));
        EXPECT_EQ(r.counter, Directions::GetCounterClockwise(r.direction));
        EXPECT_EQ(r.direction, Directions::GetCounterClockwise(r.direction, 8));
        // A negative step count reverses the turn, so -1 counter-clockwise is 1 clockwise.
        EXPECT_EQ(r.clockwise, Directions::GetCounterClockwise(r.direction, -1));
        EXPECT_EQ(r.horizontal, Directions::GetFlippedHorizontal(r.direction));
        EXPECT_EQ(r.vertical, Directions::GetFlippedVertical(r.direction));
        EXPECT_EQ(r.vertical, Directions::GetFlippedY(r.direction));
        EXPECT_EQ(r.corner, Directions::IsCorner(r.direction));
        EXPECT_EQ(r.corner, Directions::IsCorner(value));
        EXPECT_EQ(!r.corner, Directions::IsNotCorner(r.direction));
        EXPECT_EQ(!r.corner, Directions::IsNotCorner(value));
        EXPECT_EQ(r.text, Directions::ToDescription(r.direction));

        // Unequal factors show that a diagonal needs no equal sides.
        EXPECT_EQ(r.direction, Directions::ToDirection(3 * r.x, 5 * r.y));
        EXPECT_EQ(r.direction, Directions::ToDirection(game::mathutils::IntPair(r.x, r.y)));
        // The third component is ignored, whatever its value.
        EXPECT_EQ(r.direction, Directions::ToDirection(game::mathutils::IntTrio(r.x, r.y, -4)));
        EXPECT_EQ(r.text, Directions::ToDescription(game::mathutils::IntPair(r.x, r.y)));
        EXPECT_EQ(r.text, Directions::ToDescription(game::mathutils::IntTrio(r.x, r.y, 9)));
        // Negating x cancels the mirrored reading, so the row's own direction comes back: TopRight
        // is passed as (-0.5, 0.5). Where x is 0 this produces -0.0, which must still count as
        // zero.
        const float fx = -0.5f * static_cast<float>(r.x);
        const float fy = 0.5f * static_cast<float>(r.y);
        EXPECT_EQ(r.direction, Directions::ToDirection(fx, fy));
        EXPECT_EQ(r.direction, Directions::ToDirection(engine::Vector2(fx, fy)));
        EXPECT_EQ(r.direction, Directions::ToDirection(engine::Vector3(fx, fy, 7.0f)));
        EXPECT_EQ(r.text, Directions::ToDescription(fx, fy));
        EXPECT_EQ(r.text, Directions::ToDescription(engine::Vector2(fx, fy)));
        EXPECT_EQ(r.text, Directions::ToDescription(engine::Vector3(fx, fy, 7.0f)));
    }
    // -1 would wrap to TopLeft, a corner, but the corner test takes the number as it is.
    EXPECT_FALSE(Directions::IsCorner(-1));
    EXPECT_FALSE(Directions::IsCorner(Direction::Null));
    EXPECT_TRUE(Directions::IsNotCorner(8));
    EXPECT_EQ("Same", Directions::ToDescription(0.0f, 0.0f));
    EXPECT_EQ(Direction::Null, Directions::ToDirection(engine::Vector3(0, 0, 5)));
    EXPECT_EQ((std::array<Direction, 4>{Direction::Top, Direction::Right, Direction::Bottom, Direction::Left}),
              Directions::MainDirections);
    EXPECT_EQ((std::array<Direction, 2>{Direction::Left, Direction::Right}), Directions::LeftOrRight);
}

}  // namespace
