/*
 * Turns, mirrors and describes the eight compass directions and converts them to and from numbers
 * and grid offsets. Turning is arithmetic on the direction's number, looked up again in a
 * clockwise table, while mirroring and offsets are spelled out case by case. Descriptions of
 * coordinates first become a direction, so they share the sign rules of the matching ToDirection
 * overload. A zero offset becomes Null, which has a description but no offset or mirror image.
 */
#include "foundation/Directions.h"

#include "foundation/MathUtils.h"
#include "foundation/GameLog.h"

namespace game {

const std::array<Direction, 4> Directions::MainDirections = {Direction::Top, Direction::Right,
                                                             Direction::Bottom, Direction::Left};
// Clockwise from Top. The order matters: ToDirection(index) reads by position while ToInt gives
// the enumerator's number, so the two must agree for turns to work.
const std::array<Direction, 8> Directions::AllDirections = {
    Direction::Top,    Direction::TopRight,   Direction::Right, Direction::BottomRight,
    Direction::Bottom, Direction::BottomLeft, Direction::Left,  Direction::TopLeft};
const std::array<Direction, 2> Directions::LeftOrRight = {Direction::Left, Direction::Right};

namespace {
constexpr int32_t kDirectionCount = 8;

// Both bounds are strict and absolute, so the test does not scale with the size of the other
// component.
bool IsNearZero(float value) {
    return value < 0.000001f && value > -0.000001f;
}

// The value's own text form: its name, or its number when it has none.
std::string ValueText(Direction direction) {
    return engine::EnumToString(direction);
}
}  // namespace

int32_t Directions::ToInt(Direction direction) {
    return static_cast<int32_t>(direction);
}

float Directions::ToFloat(Direction direction) {
    return static_cast<float>(ToInt(direction));
}

// The index is passed through Indexed with the count of 8 before the lookup, since turning can
// produce sums beyond the table: Left at slot 6 turned by 3 gives 9, which stands for slot 1,
// TopRight.
Direction Directions::ToDirection(int32_t index) {
    return AllDirections[static_cast<size_t>(MathUtils::Indexed(index, kDirectionCount))];
}

Direction Directions::GetClockwise(Direction direction, int32_t steps) {
    return ToDirection(engine::WrapAdd(ToInt(direction), steps));
}

// A turn to the left is a clockwise turn by the negated count, so both ways share one lookup and
// its wrapping.
Direction Directions::GetCounterClockwise(Direction direction, int32_t steps) {
    return GetClockwise(direction, engine::WrapNeg(steps));
}

// Four of eight steps make a half turn, which swaps both axes: TopRight becomes BottomLeft. The
// horizontal and vertical flips below change one axis each.
Direction Directions::GetFlipped(Direction direction) {
    return GetClockwise(direction, 4);
}

// Mirrors left and right and keeps the vertical part, so Top and Bottom map to themselves.
Direction Directions::GetFlippedHorizontal(Direction direction) {
    switch (direction) {
        case Direction::Top:
        case Direction::Bottom:
            return direction;
        case Direction::TopRight:
            return Direction::TopLeft;
        case Direction::TopLeft:
            return Direction::TopRight;
        case Direction::Right:
            return Direction::Left;
        case Direction::Left:
            return Direction::Right;
        case Direction::BottomRight:
            return Direction::BottomLeft;
        case Direction::BottomLeft:
            return Direction::BottomRight;
        // Null lands here as well: it is logged and handed back unchanged.
        default:
            GameLog::Log("DRTS: ERROR: Recieved unhandled Direction '" + ValueText(direction) +
                         "' in GetFlippedHorizontal's case statement");
            return direction;
    }
}

Direction Directions::GetFlippedX(Direction direction) {
    return GetFlippedHorizontal(direction);
}

// Mirrors up and down and keeps the horizontal part; applied after GetFlippedHorizontal it equals
// GetFlipped for the eight real directions.
Direction Directions::GetFlippedVertical(Direction direction) {
    switch (direction) {
        case Direction::Right:
        case Direction::Left:
            return direction;
        case Direction::Top:
            return Direction::Bottom;
        case Direction::Bottom:
            return Direction::Top;
        case Direction::TopRight:
            return Direction::BottomRight;
        case Direction::BottomRight:
            return Direction::TopRight;
        case Direction::TopLeft:
            return Direction::BottomLeft;
        case Direction::BottomLeft:
            return Direction::TopLeft;
        default:
            GameLog::Log("DRTS: ERROR: Recieved unhandled Direction '" + ValueText(direction) +
                         "' in GetFlippedVertical's case statement. Recheck logic");
            return direction;
    }
}

Direction Directions::GetFlippedY(Direction direction) {
    return GetFlippedVertical(direction);
}

bool Directions::IsCorner(Direction direction) {
    return IsCorner(ToInt(direction));
}

// Corners are the odd slots of AllDirections. The number is not wrapped first, so 9 is no corner
// here although ToDirection(9) is TopRight.
bool Directions::IsCorner(int32_t value) {
    return value == 1 || value == 3 || value == 5 || value == 7;
}

bool Directions::IsNotCorner(Direction direction) {
    return !IsCorner(direction);
}

bool Directions::IsNotCorner(int32_t value) {
    return !IsCorner(value);
}

// Adds the unit step to the coordinates passed in instead of overwriting them, with y growing
// upwards: (3, 5) moved BottomRight becomes (4, 4).
void Directions::ToOffset(Direction direction, int32_t& x, int32_t& y) {
    int32_t dx = 0;
    int32_t dy = 0;
    switch (direction) {
        case Direction::Top:
            dy = 1;
            break;
        case Direction::TopRight:
            dx = 1;
            dy = 1;
            break;
        case Direction::Right:
            dx = 1;
            break;
        case Direction::BottomRight:
            dx = 1;
            dy = -1;
            break;
        case Direction::Bottom:
            dy = -1;
            break;
        case Direction::BottomLeft:
            dx = -1;
            dy = -1;
            break;
        case Direction::Left:
            dx = -1;
            break;
        case Direction::TopLeft:
            dx = -1;
            dy = 1;
            break;
        default:
            GameLog::Log("DRTS: ERROR: Recieved unhandled Direction '" + ValueText(direction) +
                         "' in ToOffset()'s case statement. Recheck logic");
            // Leaves before the additions, so x and y keep their values; Null takes this path and
            // is logged.
            return;
    }
    x = engine::WrapAdd(x, dx);
    y = engine::WrapAdd(y, dy);
}

mathutils::IntPair Directions::ToOffset(Direction direction) {
    // Starts from zero because the overload called below adds to what it is given.
    int32_t x = 0;
    int32_t y = 0;
    ToOffset(direction, x, y);
    return mathutils::IntPair(x, y);
}

mathutils::IntPair Directions::ToOffset(int32_t index) {
    return ToOffset(ToDirection(index));
}

void Directions::ToOffset(int32_t index, int32_t& x, int32_t& y) {
    ToOffset(ToDirection(index), x, y);
}

// Only the signs count, not the angle: (100, 1) is TopRight just as (1, 1) is. Coordinates wanted
// as a neighbouring cell can therefore be any distance apart.
Direction Directions::ToDirection(int32_t x, int32_t y) {
    if (x > 0) {
        return y > 0 ? Direction::TopRight : (y == 0 ? Direction::Right : Direction::BottomRight);
    }
    if (x == 0) {
        // With x at zero, y alone decides, and (0, 0) is the one input that gives Null.
        return y > 0 ? Direction::Top : (y == 0 ? Direction::Null : Direction::Bottom);
    }
    return y > 0 ? Direction::TopLeft : (y == 0 ? Direction::Left : Direction::BottomLeft);
}

Direction Directions::ToDirection(mathutils::IntPair pair) {
    return ToDirection(pair.x, pair.y);
}

// Only x and y take part; two trios that differ elsewhere give the same direction.
Direction Directions::ToDirection(mathutils::IntTrio trio) {
    return ToDirection(trio.x, trio.y);
}

// The float forms mirror x against the int forms: a positive x is Left. Zero is tested with
// an absolute tolerance, so a component of 1e-7 still counts as no offset.
Direction Directions::ToDirection(float x, float y) {
    bool yZero = IsNearZero(y);
    // Near-zero components are settled before the signs are read, so tiny rounding residue does
    // not turn a straight direction into a corner: (0.0000001, 2) is Top, not TopLeft.
    if (IsNearZero(x)) {
        if (yZero) {
            return Direction::Null;
        }
        return y > 0.0f ? Direction::Top : Direction::Bottom;
    }
    if (x > 0.0f) {
        if (yZero) {
            return Direction::Left;
        }
        return y > 0.0f ? Direction::TopLeft : Direction::BottomLeft;
    }
    if (yZero) {
        return Direction::Right;
    }
    return y > 0.0f ? Direction::TopRight : Direction::BottomRight;
}

// Takes the float path, so (1, 0) is Left here while the IntPair (1, 0) is Right.
Direction Directions::ToDirection(engine::Vector2 vector) {
    return ToDirection(vector.x, vector.y);
}

// Depth is ignored: a vector that differs from zero only in z gives Null.
Direction Directions::ToDirection(engine::Vector3 vector) {
    return ToDirection(vector.x, vector.y);
}

std::string Directions::ToDescription(Direction direction) {
    switch (direction) {
        case Direction::Top:
            return "Upper";
        case Direction::TopRight:
            return "Upper Right";
        case Direction::Right:
            return "Right";
        case Direction::BottomRight:
            return "Lower Right";
        case Direction::Bottom:
            return "Lower";
        case Direction::BottomLeft:
            return "Lower Left";
        case Direction::Left:
            return "Left";
        case Direction::TopLeft:
            return "Upper Left";
        // Null is an expected input here, reached when two positions coincide, so it gets a word
        // of its own and no log entry.
        case Direction::Null:
            return "Same";
        default:
            GameLog::Log("DIRC: ERROR: recieved unhandled Direction input of '" + ValueText(direction) +
                         "' for ToDescription()'s case statement.  Check logic");
            return "Error";
    }
}

std::string Directions::ToDescription(int32_t x, int32_t y) {
    return ToDescription(ToDirection(x, y));
}
std::string Directions::ToDescription(mathutils::IntPair pair) {
    return ToDescription(ToDirection(pair));
}
std::string Directions::ToDescription(mathutils::IntTrio trio) {
    return ToDescription(ToDirection(trio));
}
// The argument type picks the horizontal sense: (1.0f, 1.0f) reads "Upper Left", while the
// integers (1, 1) read "Upper Right". Changing a caller's types between int and float changes its
// text.
std::string Directions::ToDescription(float x, float y) {
    return ToDescription(ToDirection(x, y));
}
std::string Directions::ToDescription(engine::Vector2 vector) {
    return ToDescription(ToDirection(vector));
}
std::string Directions::ToDescription(engine::Vector3 vector) {
    return ToDescription(ToDirection(vector));
}

}  // namespace game
