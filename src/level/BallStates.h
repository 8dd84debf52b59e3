/*
 * Numbers the ball's states and jump kinds and gives both enumerations their name lists. The two
 * are scoped, so BackJump can appear in each with its own value: 21 as a state, 6 as a jump kind.
 */
#pragma once
#include <cstdint>

#include "engine/runtime/EnumNames.h"

namespace game {

// The ball's states and jump kinds. They sit with the level because the tiles set and test
// them too; the ball (above the level) uses the same enumerations.
enum class BallState : int32_t {
    Waiting = 0,
    Rolling = 1,
    Jumping = 2,
    Landing = 3,
    Stopped = 4,
    Falling = 5,
    WorldEnd = 6,  // the end-of-world run-out
    // The reserved entries keep the numbering without gaps from 0 to 38, so later states hold
    // their values; removing one would leave a number without an enumerator.
    Reserved7 = 7,
    Reserved8 = 8,
    Exploding = 9,
    Exploded = 10,
    BrideUp = 11,
    BrideDown = 12,
    TeleportingStart = 13,
    Teleportinging = 14,
    TeleportingEnd = 15,
    ShangPoLeft = 16,
    ShangPoLefting = 17,
    ShangPoRight = 18,
    ShangPoRighting = 19,
    ShootBall = 20,
    BackJump = 21,
    Reserved22 = 22,
    Reserved23 = 23,
    Reserved24 = 24,
    Reserved25 = 25,
    Reserved26 = 26,
    Reserved27 = 27,
    Reserved28 = 28,
    StartFlyBall = 29,
    FlyBalling = 30,
    EndFlyBall = 31,
    SecondFloorRolling = 32,
    SecondFloorJumping = 33,
    SecondFloorFallDown = 34,
    SecondFloorWaiting = 35,
    ChangeXPos = 36,
    ChangeSecondXPos = 37,
    SecondJumping = 38,
};

// Independent of BallState: equal numbers mean different things, as 3 is SuperJump here and
// Landing there, so a cast between the two does not translate.
enum class BallJumpState : int32_t {
    Normal = 0,
    SmartJump = 1,
    TripleJump = 2,
    SuperJump = 3,
    SuperJumperFictitious = 4,
    ShootBasketball = 5,
    BackJump = 6,
    Jump10Tile = 7,
    Clown6Tile = 8,
    FLY = 9,
};

}  // namespace game

// Repeats the enumerators in declaration order; a state added above has to be added here as well.
ENGINE_ENUM_NAMES(game::BallState, Waiting, Rolling, Jumping, Landing, Stopped, Falling, WorldEnd, Reserved7,
                  Reserved8, Exploding, Exploded, BrideUp, BrideDown, TeleportingStart, Teleportinging,
                  TeleportingEnd, ShangPoLeft, ShangPoLefting, ShangPoRight, ShangPoRighting, ShootBall, BackJump,
                  Reserved22, Reserved23, Reserved24, Reserved25, Reserved26, Reserved27, Reserved28, StartFlyBall,
                  FlyBalling, EndFlyBall, SecondFloorRolling, SecondFloorJumping, SecondFloorFallDown,
                  SecondFloorWaiting, ChangeXPos, ChangeSecondXPos, SecondJumping)
ENGINE_ENUM_NAMES(game::BallJumpState, Normal, SmartJump, TripleJump, SuperJump, SuperJumperFictitious,
                  ShootBasketball, BackJump, Jump10Tile, Clown6Tile, FLY)
