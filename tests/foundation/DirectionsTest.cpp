#include <gtest/gtest.h>

#include "engine/scene/Debug.h"
#include "foundation/Directions.h"
#include "foundation/GameLog.h"

namespace {
using game::Direction;
using game::Directions;

TEST(DirectionsTest, TurningWrapsOverTheEightDirections) {
    EXPECT_EQ(Direction::Top, Directions::GetClockwise(Direction::TopLeft));
    EXPECT_EQ(Direction::TopLeft, Directions::GetCounterClockwise(Direction::Top));
    EXPECT_EQ(Direction::Bottom, Directions::GetClockwise(Direction::Right, 10));
    EXPECT_EQ(Direction::TopLeft, Directions::GetFlipped(Direction::BottomRight));
    EXPECT_EQ(Direction::TopRight, Directions::GetClockwise(Direction::Null));
    EXPECT_EQ(Direction::Bottom, Directions::GetFlipped(Direction::Null));
    EXPECT_EQ(Direction::TopRight, Directions::ToDirection(9));
    EXPECT_EQ(Direction::TopLeft, Directions::ToDirection(-1));
}

TEST(DirectionsTest, OffsetsAndCorners) {
    EXPECT_EQ(game::mathutils::IntPair(1, 0), Directions::ToOffset(10));
    EXPECT_FALSE(Directions::IsCorner(9));
    EXPECT_TRUE(Directions::IsCorner(Direction::BottomLeft));
    int32_t x = 3;
    int32_t y = 5;
    Directions::ToOffset(Direction::Left, x, y);
    EXPECT_EQ(2, x);
    EXPECT_EQ(5, y);
}

TEST(DirectionsTest, FromOffsetsIntFormsReadPositiveXAsRightFloatFormsAsLeft) {
    EXPECT_EQ(Direction::BottomRight, Directions::ToDirection(3, -7));
    EXPECT_EQ(Direction::Null, Directions::ToDirection(0, 0));
    EXPECT_EQ(Direction::Left, Directions::ToDirection(1.0f, 0.0f));
    EXPECT_EQ(Direction::Null, Directions::ToDirection(0.0f, 0.0000001f));
    EXPECT_EQ(Direction::TopRight, Directions::ToDirection(engine::Vector2(-2.0f, 1.0f)));
}

TEST(DirectionsTest, FlipsAndDescriptionsLogUnhandledValues) {
    engine::LogCapture capture;
    game::GameLog::m_enabled = true;
    EXPECT_EQ(Direction::TopLeft, Directions::GetFlippedX(Direction::TopRight));
    EXPECT_EQ(Direction::BottomLeft, Directions::GetFlippedY(Direction::TopLeft));
    EXPECT_EQ(Direction::Null, Directions::GetFlippedHorizontal(Direction::Null));
    EXPECT_EQ(Direction::Null, Directions::GetFlippedVertical(Direction::Null));
    EXPECT_EQ(game::mathutils::IntPair(0, 0), Directions::ToOffset(Direction::Null));
    EXPECT_EQ("Same", Directions::ToDescription(Direction::Null));
    EXPECT_EQ("Upper Right", Directions::ToDescription(1, 1));
    EXPECT_EQ("Error", Directions::ToDescription(static_cast<Direction>(9)));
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
    EXPECT_EQ(4u, capture.Entries().size());
}

}  // namespace
