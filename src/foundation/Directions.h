#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/runtime/EnumNames.h"
#include "engine/scene/Math3D.h"
#include "foundation/IntPair.h"

namespace game {

// The eight neighbours of a grid cell, clockwise from Top; odd values are the corners.
enum class Direction : int32_t {
    Top = 0,
    TopRight = 1,
    Right = 2,
    BottomRight = 3,
    Bottom = 4,
    BottomLeft = 5,
    Left = 6,
    TopLeft = 7,
    Null = 8,
};

// Turning, mirroring and converting grid directions. An int index names a direction by its
// place in AllDirections, wrapped into 0..7 (8 is Top again, -1 TopLeft).
class Directions {
public:
    static const std::array<Direction, 4> MainDirections;
    static const std::array<Direction, 8> AllDirections;
    static const std::array<Direction, 2> LeftOrRight;

    static int32_t ToInt(Direction direction);
    static float ToFloat(Direction direction);
    static Direction ToDirection(int32_t index);
    static Direction GetClockwise(Direction direction, int32_t steps = 1);
    static Direction GetCounterClockwise(Direction direction, int32_t steps = 1);
    static Direction GetFlipped(Direction direction);  // the opposite direction
    static Direction GetFlippedHorizontal(Direction direction);
    static Direction GetFlippedX(Direction direction);
    static Direction GetFlippedVertical(Direction direction);
    static Direction GetFlippedY(Direction direction);
    static bool IsCorner(Direction direction);
    static bool IsCorner(int32_t value);  // does not wrap
    static bool IsNotCorner(Direction direction);
    static bool IsNotCorner(int32_t value);
    static void ToOffset(Direction direction, int32_t& x, int32_t& y);  // adds the offset
    static mathutils::IntPair ToOffset(Direction direction);
    static mathutils::IntPair ToOffset(int32_t index);
    static void ToOffset(int32_t index, int32_t& x, int32_t& y);
    static Direction ToDirection(int32_t x, int32_t y);  // by the signs; (0, 0) is Null
    static Direction ToDirection(mathutils::IntPair pair);
    static Direction ToDirection(mathutils::IntTrio trio);  // z ignored
    static Direction ToDirection(float x, float y);         // a positive x reads as Left
    static Direction ToDirection(engine::Vector2 vector);
    static Direction ToDirection(engine::Vector3 vector);
    static std::string ToDescription(Direction direction);  // "Upper Right", ..., "Same"
    static std::string ToDescription(int32_t x, int32_t y);
    static std::string ToDescription(mathutils::IntPair pair);
    static std::string ToDescription(mathutils::IntTrio trio);
    static std::string ToDescription(float x, float y);
    static std::string ToDescription(engine::Vector2 vector);
    static std::string ToDescription(engine::Vector3 vector);
};

}  // namespace game

ENGINE_ENUM_NAMES(game::Direction, Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft, Null)
