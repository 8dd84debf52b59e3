/*
 * Gives the tile code its closed sets of choices as scoped enums with fixed 32-bit values, then
 * lists each enum's members by name for the engine's name support. The scoping lets names such as
 * Jump and Null recur without clashing, but equal names need not carry equal numbers. Where a set
 * has a Null member, its number differs from enum to enum, so compare with the named member, never
 * with zero.
 */
#pragma once
#include <cstdint>

#include "engine/runtime/EnumNames.h"

namespace game {

// The small enumerations of a tile; Tile names them Tile::Type, Tile::GroundType and so on.
enum class TileType : int32_t {
    Ground = 0,
    Air = 1,
    Jump = 2,
    SuperJump = 3,
    Enemy = 4,
    Mover = 5,
    MoverAuto = 6,
    LaserTrigger = 7,
    Rotation = 8,
    Bean = 9,
    BackwardQuery = 10,
};

enum class TileGroundType : int32_t {
    Standard = 0,
    Jump = 1,
    Finish = 2,
    Fragile0 = 3,
    Fragile1 = 4,
    Fragile2 = 5,
    FragileChecker = 6,
    FragileRow = 7,
    FragileColumn = 8,
    Speed = 9,
    Null = 10,
};

enum class TilePickupType : int32_t {
    Big = 0,
    BigFloater = 1,
    BigSlider = 2,
    Star = 3,
    StarFloater = 4,
    StarSlider = 5,
    AirBig = 6,
    AirCrown = 7,
    Null = 8,
};

// Null is zero here, so a value-initialised field means no second danger; a zeroed TileGroundType
// would be Standard and a zeroed TilePickupType Big.
enum class TileSecondDangerType : int32_t {
    Null = 0,
    RollOnDeath = 1,
    JumpToDeath = 2,
    NotJumpToDeath = 3,
};

// Combinations are values of their own, not bit flags: Top (0) or-ed with Left (2) gives 2, which
// is Left again, while TopLeft is 4.
enum class TileEdge : int32_t {
    Top = 0,
    Bottom = 1,
    Left = 2,
    Right = 3,
    TopLeft = 4,
    TopRight = 5,
    BottomLeft = 6,
    BottomRight = 7,
    BottomLeftRight = 8,
    TopLeftRight = 9,
    TopBottomRight = 10,
    TopBottomLeft = 11,
    TopBottom = 12,
    LeftRight = 13,
    All = 14,
    Null = 15,
};

// The footprint in which a hazard makes neighbouring cells dangerous.
enum class TileDangerSpreadType : int32_t {
    OneSide = 0,
    BothSides = 1,
    Area = 2,
    Cross = 3,
    Corners = 4,
    Connected = 5,
    Offset = 6,
    // TileEdge numbers its own TopLeftRight 9, which is Triangle here, so a cast between the two
    // enums changes the meaning.
    TopLeftRight = 7,
    BottomLeftRight = 8,
    Triangle = 9,
    Cube6 = 10,
    Cube9 = 11,
    Cube4 = 12,
    Halfround = 13,
    Roller = 14,
    Null = 15,
};

// The one-off sounds a tile plays on a borrowed sound object; the clips come from the run.
enum class AudioName : int32_t {
    Jump = 0,
    BallExplode = 1,
    PickupBig = 2,
    Goal = 3,
    Fragile = 4,
    LaserCharge = 5,
    LaserFire = 6,
    Null = 99,
};

}  // namespace game

// A macro cannot read an enum's members, so a new one must be added both above and here. List
// position is not always the value: AudioName's Null stands eighth but equals 99.
ENGINE_ENUM_NAMES(game::TileType, Ground, Air, Jump, SuperJump, Enemy, Mover, MoverAuto, LaserTrigger,
                  Rotation, Bean, BackwardQuery)
ENGINE_ENUM_NAMES(game::TileGroundType, Standard, Jump, Finish, Fragile0, Fragile1, Fragile2, FragileChecker,
                  FragileRow, FragileColumn, Speed, Null)
ENGINE_ENUM_NAMES(game::TilePickupType, Big, BigFloater, BigSlider, Star, StarFloater, StarSlider, AirBig,
                  AirCrown, Null)
ENGINE_ENUM_NAMES(game::TileSecondDangerType, Null, RollOnDeath, JumpToDeath, NotJumpToDeath)
ENGINE_ENUM_NAMES(game::TileEdge, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight,
                  BottomLeftRight, TopLeftRight, TopBottomRight, TopBottomLeft, TopBottom, LeftRight, All,
                  Null)
ENGINE_ENUM_NAMES(game::TileDangerSpreadType, OneSide, BothSides, Area, Cross, Corners, Connected, Offset,
                  TopLeftRight, BottomLeftRight, Triangle, Cube6, Cube9, Cube4, Halfround, Roller, Null)
ENGINE_ENUM_NAMES(game::AudioName, Jump, BallExplode, PickupBig, Goal, Fragile, LaserCharge, LaserFire, Null)
